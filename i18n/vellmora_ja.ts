<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>SI 共有はオフになっています。Ostrelle OS → 設定 → プライバシー でオンにしてください。</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Vellmora と共有しますか？</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>質問すると、Ostrelle OS はカーソルの下にある画面のスクリーンショット、その周辺のテキスト、あなたの質問、そして過去 5 分間の直近のいくつかの quibra の言葉を Torvanel サーバーに送信し、サーバーが SI（AI）モデルに回答を求めます。ジャーナルへの返信では、あなたが書いた内容が送信されます。データが保存されたりトレーニングに使われたりすることはなく、質問しない限り何も送信されません。</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>この設定は、設定 → プライバシー でいつでもオフにできます。</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>共有して続ける</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>今はしない</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>このコンピューターではパスワードの確認を利用できません（polkit 認証エージェントが実行されていません）。そのため、確認なしでブロックを解除します。</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>データを JSON に変換できませんでした。</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>データを書き出せませんでした</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>何も保存されていません。%@</numerusform>
        </translation>
    </message>
    <message id="OK">
        <location filename="../src/app/AppServices.cpp" line="+138"/>
        <location filename="../src/app/privacy/LocalData.cpp" line="+1"/>
        <location line="+16"/>
        <location filename="../src/app/shell/Relaunch.cpp" line="+33"/>
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+20"/>
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location filename="../src/app/privacy/LocalData.cpp" line="-3"/>
        <source></source>
        <translation>ブロックのロック中は消去できません</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>ブロックをロックしています。今消去するとロックの終了前にブロックが削除されるため、ロックが終わるまでお待ちください。</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>このコンピューター上のすべてを消去しますか？</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>このコンピューター上のチェックイン、ジャーナル、目標、エッセンス、ブロック、設定が削除され、サインアウトされます。Torvanel アカウントとジェムには影響しません。この操作は取り消せません。</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>消去して終了</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>それまでは、ブロックの解除、カテゴリのオフ、Ostrelle OS の終了はできません。閉じても自動的に再び開きます。</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>キャンセル</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>ロック</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>時間を守るためにこれをブロックしました。まだ気になるなら、今日はブロックしたままにしましょう。</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>ブロックしたままにする</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>ブロックを解除</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>今後、Vellmora はこの言語で答え、聞き取り、話します。ライブラリの引用は原文のままです。</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>アプリの表示言語は、次に開いたときに変わります。</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>連続記録カレンダーを見る</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>アプリの文字サイズをすぐに変更します。コンピューター全体の表示を大きくするには、デスクトップのディスプレイ設定で「大きな文字」を選んでください。</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>さらに深い意味</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>サインインできませんでした</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>ダウンロード</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>後で</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ の準備ができました</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>再起動してアップデートします。データと権限はそのまま残ります。</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>再起動してアップデート</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>最新の状態です</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>ブロックをロックしています。それまで Vellmora はオンのままです。</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>回答を読み上げる</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space（長押しで描いて話す）</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>音声モード</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>目の前のものをブロック   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>話す声</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Ostrelle OS を開く…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>サポートに問い合わせる…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Ostrelle OS を終了</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>今日のスコア</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>今日の行動をもとに算出しています。</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>自動（%@）</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>聞き取り中… %@ に何でも聞いてください</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>入力して %@ に質問…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>%@ に質問… または Enter キー：ここには何がある？</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>聞き取り中です。送信するには話すのを止めるか Ctrl+Alt+Space を押してください。入力を始めることもできます。</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>閉じる（Esc）</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter キーを押すと、この画面の画像、カーソル周辺のテキスト、あなたの質問が送信されます。何も保存されません。</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Ctrl+Alt+Space を押したまま：対象を囲んで、したいことを話してください · 離すと質問 · Esc でキャンセル</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS が画面を読み取れません</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>ディスプレイが画面キャプチャを拒否しました。デスクトップの設定で Ostrelle OS に画面キャプチャを許可してから、再起動してください。</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov はまだ利用できません。</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>準備ができていません。</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS で設定を保存できません</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>今行った変更は、終了すると失われます。ディスクがいっぱいになっていないか、ホームフォルダーに書き込めるかを確認してください。</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS を再起動できませんでした</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>新しい言語は、次に Ostrelle OS を開いたときに適用されます。</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ が見ています…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>閉じる</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Vellmora と深く掘り下げる：なぜ大切なのか、あなたに何を求めているのか</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>標準</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>大</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>特大</translation>
    </message>
</context>
</TS>
