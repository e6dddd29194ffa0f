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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>torvanel.app から新しいバージョンをダウンロードし、開いてこのバージョンと置き換えてください。データと権限はそのまま残ります。</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) は最新バージョンです。</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>ダウンロードしたアップデートが確認後に変更されたため、削除しました。</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>設定 › 情報 を開いてダウンロードしてください。</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>はじめる</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>続ける</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>今はスキップ</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS を使いはじめる</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>ステップ %lld / %lld</translation>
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
    <message id="New conversation">
        <source></source>
        <translation>新しい会話</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Vellmora と話すには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>今月の会話はここまでです。</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>時間がかかりすぎました。もう一度お試しください。</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Vellmora に接続できません。ネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>メッセージが多すぎます。ひと息ついてから、少し待ってもう一度お試しください。</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Vellmora は今は答えられませんでした。もう一度お試しください。</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="Vellmora">
        <source></source>
        <translation>Vellmora</translation>
    </message>
    <message id="Quibra">
        <source></source>
        <translation>Quibra</translation>
    </message>
    <message id="Rudiz Ov">
        <source></source>
        <translation>Rudiz Ov</translation>
    </message>
    <message id="ZOVOZ">
        <source></source>
        <translation>ZOVOZ</translation>
    </message>
    <message id="Journal">
        <source></source>
        <translation>ジャーナル</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>習慣</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>知恵の巻物</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>祈り</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>呼吸</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>賢人</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>ガイド</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>価値観</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>目標</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>ダルマ</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>季節</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>ビジョン</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>アカウンタビリティ</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>振り返り</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>ガード</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>アカウント</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>設定</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>話す</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>境界</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>仲間</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>ライブラリ</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>あなた</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>今日の意図と一日</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>話す、通話する、一緒に画面を見る</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>知恵の巻物、祈り、呼吸、賢人、ガイド</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>価値観、目標、ダルマ、仲間</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>スペース</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>ピン留め</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>ページをピン留め</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>クラシックサイドバーを使う</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>スペースのサイドバーを使う</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>サイドバーからピンを外す</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>サイドバーにピン留め</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>サイドバーの順序をリセット</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>%@ をサイドバーにピン留め</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>任意のページや操作へ移動（Ctrl+K）</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>フルスクリーン</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>アダルトコンテンツ</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>ソーシャルメディア</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>ギャンブルと賭け</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>動画とストリーミング</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>トレードと暗号資産</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>アルコール</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>たばことベイプ</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>出会い系・不倫サイト</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>ポルノサイトやライブカムサイト、それに xxx、hentai、nsfw などを含むすべてのアドレス。</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>スクロールをやめさせないためのフィード：Instagram、TikTok、X、Facebook、Snapchat、Reddit など。</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>スポーツベッティング、カジノ、ポーカー：bet365、DraftKings、FanDuel、Stake など。</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>終わりのない動画：YouTube、Twitch、Netflix、Kick など。</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>何度も価格を確かめに戻らせる取引所、チャート、コイン情報。</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>酒類の販売と配達：Drizly、Total Wine、ReserveBar、Minibar など。</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>ベイプ・たばこショップ：Element Vape、Juul、VaporFi、Smokingpipes など。</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>気軽な性関係や不倫のためのアプリ：Tinder、Grindr、Feeld、Ashley Madison など。</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>色欲</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>嫉妬 · 傲慢</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>強欲</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>怠惰</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>暴食 · 酩酊</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>暴食 · 依存</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>気晴らし</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>敬うかわりに利用する欲望。シク教ではカーム、仏教では第三の戒。</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>体と心の不誠実。姦淫はシク教のクレーヒトであり、アブラハムの宗教すべてで禁じられている。</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>比べること、見られること。シク教ではアハンカール（我執）、イスラームではハサド（妬み）。</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>何もせずにもっと欲しがること。シク教ではローブ、イスラームではマイスィル。</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>確かめ、追いかけ、ため込みたくなる衝動。シク教ではローブ、仏教ではタンハー（渇愛）。</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>時間をただ過ぎ去らせること。初期の修道士にとってのアケーディア、ヒンドゥー思想のタマス。</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>心を曇らせること。イスラームではハムル、仏教では第五の戒。</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>渇望に支配された体。シク教のクレーヒトのひとつ。</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>なりつつある自分から、あなたを引き離すもの。</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>イスラーム</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>キリスト教</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>ユダヤ教</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>シク教</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>仏教</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>ヒンドゥー教</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>多くのムスリムが守るガード。視線を落とすことから、ハムルやマイスィルを避けることまで。</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>多くのキリスト者が守るガード。心の清さから安息日の休みまで。</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>多くのユダヤ人が守るガード。ツニウト（慎み）と、特別な日としてのシャバット。</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>シク・レハト・マルヤーダに基づくガード。四つのクレーヒトのうち二つを含む。</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>五戒と、在家の信者へのブッダの教えに基づくガード。</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>多くのヒンドゥー教徒が守るガード。自制（ブラフマチャリヤ）と清浄（シャウチャ）に根ざす。</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>安息日の休み</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>シャバット</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>布薩の日</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>画面から離れる一日。礼拝と家族と休息のために。</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>ろうそくを灯す前に始めましょう。約 25 時間後、日が暮れてから終わります。</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>太陰暦の斎日。気を散らすものを減らして過ごすことが多い日です。</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>視線を落とし、慎みを守ること（クルアーン 24:30–31）。</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>ハムル、酔わせるもの（クルアーン 5:90）。</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>マイスィル、賭け事（クルアーン 5:90）。</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>ズィナー（姦淫）と、それに近づくもの（クルアーン 17:32）。</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>心と目の清さ（マタイ 5:8、5:28）。</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>結婚における誠実（ヘブライ人への手紙 13:4）。</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>多くの教派が戒めています。利得より満ち足りる心を（テモテへの手紙一 6:6–10）。</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>ツニウト（慎み）と、目を守ること（民数記 15:39）。</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>関係における誠実さと聖さ（出エジプト記 20:13）。</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>シャバットや祝祭日にはフィードから離れる人が多くいます。</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>たばこ、四つのクレーヒトのひとつ（シク・レハト・マルヤーダ）。</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>姦淫、四つのクレーヒトのひとつ（シク・レハト・マルヤーダ）。</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>酔わせるものは口にしない（シク・レハト・マルヤーダ）。</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>色欲（カーム）、五つの盗賊のひとつ。</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>第五の戒：心を曇らせる酔わせるものを控えること。</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>第三の戒：邪淫を控えること。</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>財産を浪費する道のひとつとして挙げられています（シンガーラ経、長部 31）。</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>正念：終わりのない渇愛から感覚を守ること。</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>ブラフマチャリヤ、欲望を制すること。</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>多くの伝統は、明晰さと清浄（シャウチャ）のために酔わせるものを避けます。</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>マハーバーラタの賽の勝負や、リグ・ヴェーダの「賭博者の嘆き」（10.34）で戒められています。</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>任意</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>空</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld 件のガードがオン</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld 件のガードがオン</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld 個のアプリ</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld 個のアプリ</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld 件のサイト</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld 件のサイト</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>%@ までロック中</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora オン · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>準備完了</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>まだ意図がありません</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>エッセンス</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>サインイン</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>またはアカウントを作成</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>あなたのアカウント</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>アカウントとプラン</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>無料</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>ページへ移動、または操作を実行…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>操作</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>操作 · Ctrl+Alt+Space</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>今日の意図を決める</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>アイランドのデモ</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>入れ替え</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>今すぐ一日を締めくくる</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>明日まで隠す</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>夜のふり返り</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>意図を変更…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>今日を開く</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Vellmora は今は答えられませんでした（HTTP %lld）。</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Vellmora が答えられるように「アカウント」でサインインしてください。</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Torvanel サーバーに接続できません。</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>朝の意図</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>祈り</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>今日の意図をひとつ決めましょう。ひと呼吸で済みます。</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>一日を締めくくりましょう：守れた、半分、それとも手放す？</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>1分間の祈りの準備ができています。</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>開く</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>手放してもかまいません。何が妨げになったかをお聞きします。</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>まず「守れた」「半分」「手放す」のどれかを選んでください。</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>守れました。+%lld エッセンス。</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>守れました。</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>途中まで進みました。+%lld エッセンス。</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>途中まで進みました。</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>手放して、その理由も言葉にしました。また明日の朝に聞きます。</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>%@ に一日を締めくくるまで、画面の上部に表示されます。</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>上に一行書くと設定できます。</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>昨日は守れた</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>昨日は半分守れた</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>昨日は手放した</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>昨日</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>おはようございます。</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>今日の意図をひとつ</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>今日を素晴らしい日にするものは？</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>役立てる先</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>まずは一緒にひと呼吸：4で吸って、6で吐いて。</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>意図を決める</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>今日はやめておく</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>一日を締めくくる</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Vellmora に電話する</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>画面で Quibra</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>ランクと解放</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>それまでブロック解除も終了もできません。守り抜いてエッセンスを獲得しましょう。</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>ブロックをロックする</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>時間になるまでブロック解除も終了もできません。守り抜いてエッセンスを獲得しましょう。</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>ここから始めましょう</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>最初のガードをオンにしましょう</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>道を外れさせるものを選びましょう。下のガードをオンにするか、アプリをブロックします。どのガードも、選ぶのはあなたです。</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>%@ のガードはすべてオン</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>%@ のガードをすべてオンにする</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>%@ を守る</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>%@ を %lld 時間守りますか？</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>ソーシャル、動画、自分のブロックを %lld 時間ロックする</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>アプリのブロックには X11 セッションが必要です。このセッションではブロックしたアプリは隠れませんが、ブロックしたサイトとロックは引き続き機能します。</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>ブロック解除時のパスワード確認をやめる</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>ロック中</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>ブロックするアプリを選ぶ</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完了</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>移動</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>あなたの Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>ページ内</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>ウインドウ</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>任意のページや操作へ移動</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>今日、Vellmora、ライブラリ、あなた</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>次または前のスペース</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>次のタブ</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>前のタブ</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>ピン留めしたページ</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>戻る・進む</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Vellmora は答えられませんでした。クリックしてもう一度お試しください。</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 %2（あと %3）</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>音声モードを表示</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Vellmora と話す</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>どこからでも画面で Quibra</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>知恵の巻物を順にめくる</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Vellmora を順に切り替える</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>ページの主な操作</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>シートを閉じる、またはフルスクリーンを終了</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>このショートカット一覧</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>デスクトップの設定でキーボード操作がオンのとき、Tab でボタンと入力欄を移動します。</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>このページは準備中です。</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>はじめる</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>アプリを検索</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>信仰が守るよう求めるものを守りましょう。任意であり、どのガードも選ぶのはあなたです。</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>実践は共同体や人によって異なります。これらは一般的なガードであり、戒律の裁定ではありません。</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>守ってほしいもの</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>ブロックしたアプリは開いた瞬間に隠れます。ブロックしたサイトは閉じます。Vellmora が割って入り、あなたの向きを変えます。</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>朝まで</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld時間</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>アプリをブロック…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>信仰のガード</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>自分のリスト</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>ブロックするアプリを選ぶ…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>または</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>を何の上でも押す</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>サイトを追加（例：%@）</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>ブロック</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>サイトのブロックには専用のブラウザ拡張機能が必要です。Ostrelle OS 拡張機能をブラウザに追加してください：フォルダー %@ にあります。</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>ランプ</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>皇帝</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>知恵のフクロウ</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>ワシ</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>天使</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>白ウサギ</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>子羊</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>タコ</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>ネコ</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>イヌ</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>ハスキー</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>サモエド</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>サケ</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>大天使</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>聖なる光</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>エルサレムの獅子</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>勇気と奉仕</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>ダルマの鹿</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>いにしえの知恵</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>ギリシャの Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>ギリシャの天空の Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>北欧の全父</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>エジプトの知恵の神</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>あたたか &amp; 励まし上手</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>穏やか &amp; 地に足のついた</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>賢明 &amp; 注意深い</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>勇敢 &amp; 守ってくれる</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>明晰 &amp; 見守る</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>やさしい &amp; 好奇心旺盛</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>親切 &amp; ゆるがない</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>柔軟 &amp; 直感的</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>やさしい &amp; 洞察が鋭い</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>地に足のついた &amp; よく気づく</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>穏やか &amp; 忠実</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>曇りない目 &amp; ゆるがない</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>しなやか &amp; 何度でも戻る</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>明晰 &amp; 道を示す</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>やさしい &amp; 癒やす</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>静か &amp; 照らす</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>勇気ある &amp; ひたむき</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>ゆるがない &amp; 忘れない</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>穏やか &amp; 目覚めた</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>見極める &amp; 落ち着いた</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>戦略的 &amp; 輝く</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>守る &amp; 断固とした</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>賢明 &amp; 先を見通す</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>博識 &amp; 正確</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>長老</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>年下の友</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>やさしさ</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>強さ</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>コーチ</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>おばあちゃん</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>僧</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>戦士</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>ゆっくり、深く、すべてを見てきた</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>明るく、素早く、好奇心旺盛</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>やわらかく、やさしく、安心させる</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>落ち着き、揺るがず、率直</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>エネルギッシュで、行動へと背中を押す</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>辛抱強く、愛情深く、少しおちゃめ</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>静かで、簡素で、今ここに</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>激しく、規律正しく、忠実</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>今日は思いどおりでしたか？</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>今朝のあなたの意図</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>守れた</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>半分</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>手放す</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>何が妨げになりましたか？</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>それは仕事そのもののため？それとも得られるもののため？</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>仕事そのもの</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>得られるもの</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>今日の正直なふり返りは？</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>一日を締めくくりました</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>朝まで静かにしています。</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>おやすみなさい</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>今夜はスキップ</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>音声モードを終了</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>音声ボタンを隠す</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>音声ボタンを隠す（設定で再表示できます）</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>%1 と話す</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 が聞いています · クリックして開く</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>開始しています…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>聞いています</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>考えています</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>話しています · クリックして割り込む</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>一時停止中 · クリックして話す</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>クリックしてもう一度試す</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>チャットを開く</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>音声 · %1</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · レベル%lldで解放</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>%@らしさ</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>%@の声 · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld / %lld 件を許可済み</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld 件</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Torvanel について</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Google アカウントを追加…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>ブラウザに Ostrelle OS の拡張機能を追加し、ブラウザに尋ねられたら許可してください。</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>デスクトップの設定の「オンラインアカウント」で Google アカウントを追加してください。</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>許可</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>%@を許可</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>カレンダーへのフルアクセスを許可…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>常に</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>朝と夜</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>衝動は約束を破らせることがあります。パスワードが正直なひと呼吸を加えます。ロックは時間が来るまで解除できません。</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>答え方</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>外観</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>状況に合わせて</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>会話ごとに確認</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>自動 · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>内なる世界と外の世界のバランスを。</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>ブラウザの操作</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>カレンダー</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>カレンダー</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>別の呼び名（任意）</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel に接続できません</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel に接続できません</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>デスクトップのサウンド設定で、マイクが接続されミュートになっていないか確認してください。</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Vellmora を選ぶ</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>クラシックサイドバー（全ページを一覧表示）</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>%@に締めくくり</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>このウィンドウを閉じても、Vellmora はトレイ（目のアイコン）で動き続け、すべてのショートカットが使えます。</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>接続済み</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>接続済み</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>サポートに連絡</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>ダーク</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>深く丁寧に</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa は人としての自己。orlin は高次の自己。Torvanel はふたつを結びつける手助けをする仕組みです。Revivovud はその成果です。</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>このコンピュータ上のすべてを消去…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>夜の開始時刻</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>夜：守れたかどうかを振り返る</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>準備完了。Vellmora に必要なものはそろっています。</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>データを書き出す…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>フローティング音声ボタン</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>iPhone 版 Torvanel を入手</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google カレンダー：デスクトップのオンラインアカウントに Google アカウントを追加すると、そのカレンダーがここに表示され、「Plan my day」や予定作成に使えます。</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>頭から</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>%@の声を聞く</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>心から</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>こんにちは、%@です。必要なときはいつでもここにいます。</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>高次の自己（内なる世界）</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>%@の話し方</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>人としての自己（外の世界）</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>バックグラウンド</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>操作音</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>言語</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>ライト</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>アカウントを管理</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>私の話し方に合わせる</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>システムに合わせる</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>他の AI アプリからの記憶</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>マイク</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>朝の意図</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>朝の意図、%@に締めくくり</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>朝のリマインダー</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>朝：その日初めてコンピュータを使うときに意図をひとつ決める</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>しない</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>このコンピュータにはまだカレンダーサービスが接続されていません。</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>追加の間なし</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>まだ許可されていません</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>サインインしていません</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>サインインしていません</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>まだありません</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>オフ</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>オフにすると「今日」「Vellmora」「ライブラリ」「あなた」の 4 つのスペースを表示します。どのページも両方にあります。</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>オン</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>X11 のデスクトップでは、アプリはいつでもポインタの下の画面を見られます。Wayland では見られず、ホットキーがそのことを知らせます。</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>ログイン時に開く</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>今すぐ朝を開く</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>通知設定を開く…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>ログイン時に開く</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>解除にパスワード</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>アクセス許可</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>性格</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>プライバシー</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>保護</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra、音声モード、Rudiz Ov はダークのままです。作業中の画面の上に浮かぶためです。</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>ブロック解除や保護のオフにパスワードを求める</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>同じアカウント、同じ Vellmora、同じジェム。コンピュータと iPhone でプランとジェムを共有します。</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>画面収録</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>一度決めたら、あとはおまかせ</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Vellmora の SI（AI）と共有</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>尋ねたときだけ共有</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>共有オフ</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>短く率直に</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>先にサインイン</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>先にサインインしてください。同期は Torvanel アカウントを通じて行われます。</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>サインインしてすべてをひとつに</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>メールを確認し、このコンピューターでリンクをクリックしてください。メールに6桁のコードがある場合は、ここに入力することもできます。</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>サインイン用のリンクをメールでお送りします。</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld ジェム</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>ジェム</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>デスクトップ版 Vantor でもっと Quibra を · プランを見る</translation>
    </message>
    <message id="Zephra">
        <source></source>
        <translation>Zephra</translation>
    </message>
    <message id="Vantor">
        <source></source>
        <translation>Vantor</translation>
    </message>
    <message id="Desktop %@ · %@%lld SI pictures left">
        <source></source>
        <translation>デスクトップ %@ · %@SI 画像 残り %lld 枚</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>無料トライアル · 今すぐ %lld ジェム、プラン開始後は毎月 %lld ジェム</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · 毎月 %lld ジェム</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor を入手 · 毎月 %lld ジェム</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>プランを管理</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>vantor にする</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>zephra にする</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>vantor に変更</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>zephra に変更</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>月額、いつでも解約可能</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>無料</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>習慣を始めましょう。</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>毎日のチェックインに最適</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>$0</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>ずっと無料、カード不要</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>1日 %lld 回の Quibra</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>1日 %lld 回の Rudiz Ov</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>それ以上はジェムで</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>含まれています</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>現在のプラン</translation>
    </message>
    <message id="vantor">
        <source></source>
        <translation>vantor</translation>
    </message>
    <message id="zephra">
        <source></source>
        <translation>zephra</translation>
    </message>
    <message id="Room for every day.">
        <source></source>
        <translation>毎日にゆとりを。</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>日々の集中に最適</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>月 %lld 回の Quibra と Rudiz Ov</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>月 %lld 回の Vellmora チャット</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>月 %lld 枚の SI 画像</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>会話に上限なし。</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>仕事の一部にするなら最適</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibra と Rudiz Ov が無制限</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>Vellmora チャットが無制限</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>月 %@ 枚の SI 画像</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>今月は SI 画像 %lld / %@ 枚を使用</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>Quibra %lld / %lld 回、</translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>%@ に終了</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>%@ に更新</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>ブラウザーで安全な購入ページが開きます。iPhone の Torvanel Vantor は別のもので、そのジェムも引き続き届きます。</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>プランを選ぶには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Torvanel アカウント</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Torvanel アプリと同じアカウントです。サインインすると Vellmora が本来の声で話します。</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>このビルドにはまだサインイン機能が含まれていません。</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Vellmora は Torvanel の声で話します。</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>サインアウト</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>サインイン済み</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>サインイン済み</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>ステップが進んだときや何かが届いたときに、やさしいチャイムが鳴ります。デスクトップのイベント音がオフなら鳴りません。</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>サウンド</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>音声認識</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>音声認識はこのコンピュータ上で英語モデルを使って動きます。モデルがない場合はアプリを再インストールしてください。</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>開いたときに起動</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>サポート</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>iPhone と同期</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>利用規約</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>文字サイズ</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Torvanel の iPhone アプリと同じ Vellmora、同じ声です。%@がチャットと音声モードに答え、返事を読み上げます。選択は今のところこのコンピュータにだけ保存されます。</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>タスクを追加し、カレンダーに合わせて一日を計画するため。</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>声に出して尋ねるため。音声は保存されません。</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>ブラウザ拡張機能を通じて、ブロックしたサイトを閉じるため。</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>指しているものを見るため。ホットキーを押したときだけ。</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>このコンピュータ上で、話した言葉を文字にします。</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>バージョン %@ (%@)</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>声</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Torvanel とは</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>尋ねたときだけ、カーソルの下の画面のスクリーンショット、その近くのテキスト、質問が、回答のために Torvanel サーバーと SI モデルに送られます。日記への返事は書いた内容を送ります。何も保存されず、学習にも使われません。尋ねるまでは何も送られません。</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>行動なき知恵は飾り。知恵なき行動はただの雑音。</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>アカウント、プラン、ジェムは Torvanel の iPhone アプリと共有されます。アカウントの削除はウェブで行い、すべての場所から削除されます。</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>アカウント、プライバシー、保護、アクセス許可。ここで二度聞かれることはありません。</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>チェックイン、日記、目標、エッセンス、ブロックはこのコンピュータに残ります。ログには件数とエラーだけが残り、画面の内容や話した内容は残りません。</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>チェックイン、3 つのこと、目標</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>リマインダーの表示方法は、デスクトップの通知設定で決まります。</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>意図は夜まで画面の上で待っています。どちらもこのコンピュータに残ります。</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>日記の記録</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>プランとジェムはアカウントとともに Torvanel の iPhone アプリへ引き継がれ、15 分ごとに確認されます。</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>プラン、ジェム、Vellmora の声は Torvanel アカウントとともに使えます。</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid Score は、ふたつがどれだけそろっているかを毎日読み取ったものです。あなたの価値ではなく、今のシグナルです。</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>思考、習慣、感情、欲求、人間関係、選択、行動、そして人として生きてきた経験。</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Vellmora は SI（AI）です。資格を持つセラピスト、医師、カウンセラーではなく、医療・心理・法律・金融の助言はしません。間違えることもあります。危機的な状況にある、または自分を傷つけることを考えているなら、今すぐ地域の緊急サービスや相談窓口に連絡してください（米国では 988 に電話またはテキスト）。</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>知恵、直感、価値観、目的、視点、存在感、そしてなれるとわかっている自分。</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>通話を開始できませんでした。</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>このコンピューターでは通話を利用できません。通話に使う Web エンジン（Qt WebEngine）がないか、起動できません。</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>通話を接続できませんでした。もう一度お試しください。</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>デスクトップのプライバシー設定で Ostrelle OS にマイクを許可してください。</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Vellmora に電話するには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>通話にはジェムを使います（1 分につき 1 個）。サイドバーの「ジェム」で入手できます。</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>通話を開始できませんでした（HTTP %1）。</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>接続中…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 / %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>通話終了 · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>接続できませんでした</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>接続中</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>ミュート中</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>あいさつ中</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>話しています</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>通話終了</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>いつでも話しかけてください。%1 のあいさつ中でも割り込めます。</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>通話を開く</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>通話を終了</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>どこにでも動かせる小さな球にたたむ</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>黙っていても大丈夫。ゆっくりどうぞ。</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>ミュート解除</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>ミュート</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>終了</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>%@ から守ってほしいと頼まれました。1 分だけ、あなたに何かを返してくれることに使いましょう。</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld / %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld秒</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>ジャンピングジャック 20 回</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>足は軽やかに · 腕は上まで伸ばして</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>スクワット 10 回</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>足は腰幅 · 胸を張って · ゆっくり下りて、ゆっくり上がる（椅子スクワットでも）</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>腕立て伏せ 10 回</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>手は肩の真下に · 壁腕立て伏せでも</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>ゆっくり 10 呼吸</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>鼻から吸って · 長く吐いて · 肩を下ろして</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>安らぎ</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>ぬくもり、くつろぎ、包まれる感覚</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>解放</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>体から圧が抜けていくこと</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>つながり</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>見てもらうこと、受け止めてもらうこと</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>休息</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>神経を落ち着かせる</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>新しさ</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>ループを断ち切る新しい何か</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>刺激</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>エネルギーや強さ</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>安心</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>見通し、コントロール、足場</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>タスクを一つ始める</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>水を飲む</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>外に出る</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>身の回りを片づける</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>誰かにメッセージを送る</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>習慣の続きをする</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>吸って</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>長く吐いて</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>衝動は高まる。</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>衝動は頂点に達する。</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>衝動は過ぎ去る。</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>%@ までロックしますか？</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>明日の %@ までロックしますか？</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>%1$@ %2$@ までロックしますか？</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>これじゃない。今じゃない。</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>1 分間、長く吐く呼吸</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>体を動かす</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>ジャンピングジャック、スクワット、腕立て伏せ</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>集中し直す</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>タスクを言葉にして、始める</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>衝動の波に乗る</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>高まって過ぎるのを待つ</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>大丈夫、戻ります</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>これにする</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>始める</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>過ぎ去った</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>ここで何をするつもりでしたか？</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>タスクを一つ、短い言葉で</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>今</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>次の 10 分だけ。ほかには何も。</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>本当に必要なものは何ですか？</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>次の、自分に沿った行動</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Apple で続ける</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google で続ける</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>メールで続ける</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6桁のコード</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>別のメールを使う</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>リンクをメールで送る</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Vellmora は最初からあなたのことを知っておけます。すでに使っている AI アプリに、あなたについて覚えていることを尋ね、選んだものだけを持ってきましょう。</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. アプリを選ぶ</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. あなたについて知っていることを尋ねる</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. ここに回答を貼り付ける</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>質問をコピー</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>質問をコピーしました</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>%@ を開く</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>質問を %@ に貼り付けてから、回答全体をコピーしてください。</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>読み取る</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>このコンピュータ上で読み取ります。保存するまで何も送信されません。</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>読み取れる内容がありませんでした。回答の事実リストを貼り付けてください。</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld 件の事実が見つかりました。Vellmora に知られたくないものはチェックを外してください。</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>%lld 件を Vellmora に渡す</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>戻る</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>ジェム · 音声1分、画像1枚、追加の画面読み取り1回ごとに1</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Torvanel の iPhone アプリと共有されます。ここで購入して、どこでも使えます。App Store の手数料がないので、こちらの方がお得です。</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>ブラウザーで安全な購入ページが開きます。支払いが完了するとすぐにジェムが届きます。</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>ジェム</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>デスクトップ版のプラン</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>必要なだけ Vellmora と話しましょう</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>含まれるもの</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>おすすめ</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>何も設定されていません。今日は何のための日か、ひとつ教えてください。</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>今日の意図：%@。</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>今日の Ridid スコアは %lld です。次は：%@。</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>今日の Ridid スコアは %lld です。</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>何について話したいですか？</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>今日のひとつの意図は何ですか？</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>%@ として</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>画面表示のみ</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>オフライン · このコンピューターの音声</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>聞くにはサインイン</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Vellmora の声の準備ができました。</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Vellmora の声を聞くには「アカウント」でサインインしてください。サインインしない場合、回答は画面にのみ表示されます。</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Voice Vellmora の声で話しています（OpenAI marin）。</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>オフラインのため、再接続するまで Vellmora はこのコンピューターの内蔵音声を使います。</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>現在、回答は画面にのみ表示されます。%@。</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Ctrl+Alt+Space を長押し</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>カーソルの下にあるものについて尋ねるにはタップ。話すか入力します。</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>押したまま：周りを囲んで、したいことを話します。離すと質問します。</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Quibra をいつでも閉じます。</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov：高次の自分の声を聞き、やるべきひとつを受け取り、集中します。</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>手前のアプリやサイトをブロックします。</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>質問ボックスや描画を閉じます。</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>何でも指してみましょう</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora は指したものを見て声に出して答え、本物の知恵の一節に結びつけます。</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>試してみる</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>画面に表示されているものについて尋ねる</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>何かを指して、どこからでも Ctrl+Alt+Space を押します。ここから Quibra することもできます。</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>今すぐ Quibra</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>どこでも使えるショートカット</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>持ってくるまで何も保存されません。その後、あなたを知るためにメッセージと一緒に Vellmora に送信されます。ここでいつでも削除できます。</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Vellmora は %2$@ から %1$lld 件のことを知っています</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>すべて忘れる</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>このコンピュータに暗号化して保存しました。</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>このコンピュータに保存できませんでした。事実はまだ保存されていません。もう一度お試しください。</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · 大切なことを覚えています（このコンピュータの中だけに）</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld 人を選択中</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld 人を選択中 · 3 人以上選んでください</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>もう20分</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Council of 33 に聞く</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Council に聞く…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>息を吸って、それから長く吐き出しましょう。床についた足を感じてください。</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>通話</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>選ぶ…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>会話</translation>
    </message>
    <message id="Council of 33">
        <source></source>
        <translation>Council of 33</translation>
    </message>
    <message id="Council · %@">
        <source></source>
        <translation>Council · %@</translation>
    </message>
    <message id="Give it 20 minutes.">
        <source></source>
        <translation>20分だけ待ってみましょう。</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>決めるのを手伝って</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>こんにちは、%@ です。なんとお呼びすればいいですか？</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>番号を隠す</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>ずっと先延ばしにしている</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>ずっと先延ばしにしているのは </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>どちらにするか迷っています：</translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>今すぐ誰かと話したいときは：</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>危険が迫っているときは、地域の緊急通報番号に電話してください。</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>乗り越えた</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Vellmora だけ</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>一緒にゆっくり一回、呼吸しましょう。</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Vellmora にメッセージ…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>参加するメンバーを選んでください。質問ごとにあなたのサークルから3人が選ばれます。</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Return で送信 · Shift+Return で改行 · Vellmora は SI（AI）であり、セラピスト、医師、カウンセラーではありません。危機的な状況なら、988（米国）に電話かテキストをするか、地域の緊急サービスに連絡してください。</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>踏みとどまる</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>プランを見る</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>参加：%@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>スキップ</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>気になっていることがあって：</translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>20分を始める</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>話しはじめる</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>そのまま続けて。ピークを越えれば、やわらいでいきます。</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>じっくり話す</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>今すぐ誰かと話す</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>%@ について</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council が検討しています…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>もう一度試す</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>衝動は高まっては引いていきます。乗り越えるのは、この一回だけでいいのです。</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>最初のサークルを使う</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>覚えていること</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>乗り切りましたね。</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>20分が経ちました。いまの気分はどうですか？</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>あなたの Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Vellmora が考えています…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>会話は暗号化されて、このコンピュータの中だけに保存されます。</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>あなたの名前</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Ridid のチェックインとあなたの名前を、Torvanel アカウント経由で同期します。Vellmora の記憶はそれぞれのデバイスに残ります。</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>「アカウント」で、iPhone と同じ Torvanel アカウントにサインインしてください。</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>同期中…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>今すぐ同期</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>前回の同期：%@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>誰と歩みますか？</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>聖なる存在</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>聞く</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>%@ と歩む</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ があなたと歩んでいます</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>ジェム</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>追加する</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>ジェム：音声の時間、SI 画像、追加の画面読み取りに使えます。クリックして追加できます。</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>ジェムを購入するには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 ジェムで、音声 1 分、画像 1 枚、または今日の無料分を超えた画面読み取り 1 回。iPhone と共有されます。</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>ブラウザーで安全な購入ページが開きます。</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>デスクトップに Ostrelle OS の通知が表示されません。</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>ロック画面のテキストに、あなたの意図やジャーナル、誰かの名前が表示されることはありません。</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>あなたと話しています。</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>じっくり考えています。</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>いいですね、それは今日の分になります。</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>そろそろ力を抜く時間です。明日のことは明日に。</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>今日のいちばん大事なことは何ですか？</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>必要なときはいつでもここにいます。</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@（あなたの Vellmora）</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>守れた</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>半分守れた</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>手放した</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>%@ に締めくくり</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>決める</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>聞いています…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>聞いています。少し間をあけると送信します。</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>話してください。間をあけると、あなたの言葉が Vellmora に届きます</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Vellmora に話しかける…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Vellmora に電話：ライブ音声通話です。1 分ごとに 1 ジェム。使わなかった分は戻ります。</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Vellmora が覚えていること</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>会話から残した短いメモです。このコンピューターに暗号化して保存されます。デリケートなメモは、あなたがその話題をもう一度持ち出したときだけ使われます。</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>あなたについて</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>呼び名</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>ここに来たきっかけ</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>願っていること</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>未記入</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>これから</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>これまでの会話から</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>まだありません。</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>聞かない</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>これを忘れる</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>会話も含めてすべて忘れる</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>誕生日：%@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>やると言っていたこと：%@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>明日</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>コピー</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>ライブラリーの賢人に尋ねましょう。答えはその人自身の言葉だけから、出典付きで返ってきます。</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>聞いています。少し間をあけると止まります。</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>音声入力</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>エッセンス</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>内なる世界</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>自分らしさ</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>あなたの連続記録</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>勢い</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>あなたの推移</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>あなたのランク</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld日</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Zovozの推移を見る</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>エッセンスの推移を見る</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>通話中</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>%@の推移について%@と話す</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>何を示しているか、そして次にやるべきひとつのこと。</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>レベル %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@、さらに一段上へ。</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>これであなたは%@です。</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>これであなたは%@です。</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>伝説</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>光明</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>メンター</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>ガイド</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>築き手</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>実践者</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>学び手</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>探求者</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>求道者</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>信仰 · ヒンドゥー教の伝統</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Torvanel ライブラリより</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>出典</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>あなたの一日：%lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>いつもの値は数日後に表示されます。</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>いつもどおりです。</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>いつもより %lld 高めです。</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>いつもより %lld 低めです。</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Wayland では画面をキャプチャできません。Ostrelle OS が画面を見られるように、X11 セッションでログインしてください。</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>グローバルショートカット（Ctrl+Alt+Space、Ctrl+Alt+B、Ctrl+Alt+A）には X11 セッションが必要です。Wayland では使えません。</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS について</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>アップデートを確認…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>設定…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS を開く</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS を隠す</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>編集</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>カット</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>ペースト</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>すべてを選択</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>表示</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>フルスクリーン</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>最小化</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>ヘルプ</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>キーボードショートカット</translation>
    </message>
    <message id="Ctrl">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Shift">
        <source></source>
        <translation>Shift</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Space</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>今は閉じる（Esc）。あとでもう一度聞きます。</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>マイクまたは音声認識がオフになっています。設定 → アクセス許可 でオンにしてください。</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>音声認識は現在利用できません。代わりに入力してください。</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>マイクを起動できませんでした。代わりに入力してください。</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>何も聞き取れませんでした。マイクをクリックしてもう一度お試しください。</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>音声認識が現在動作していません。代わりに入力してください。</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>ジェムの購入はまだ始まっていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>プランはまだ始まっていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>お支払いの管理はまだ始まっていません。</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>購入ページは現在利用できません（HTTP %lld）。</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>先にサインインしてください。</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>このビルドにはサインイン機能が含まれていません。</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>サインインはキャンセルされました。</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>このメールアドレスを使う Torvanel アカウントはありません。先に Torvanel アプリで登録してください。</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>このコードは期限切れか、正しくありません。新しいコードを送信してください。</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>試行回数が多すぎます。1 分待ってから新しいコードを送信してください。</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>サインインでセッションが返されませんでした。</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>サインインに失敗しました。</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>サインインに失敗しました（HTTP %lld）。</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>サインインからアプリに戻りませんでした。サインインの戻り先アドレスがまだ許可されていない可能性があります。</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>このリンクにはサインイン情報が含まれていませんでした。このコンピューターから新しいリンクを送信してください。</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>このリンクは別のデバイスか古いメールのものです。このコンピューターから新しいリンクを送信してください。</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>メールに記載された 6 桁のコードを入力してください。</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>同期に失敗しました（HTTP %lld）。</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>今日、%@についてお聞きします。</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>明日、%@についてお聞きします。</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>%2$@に%1$@についてお聞きします。</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>取り消す</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>了解</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>フルスクリーンを終了（Esc）</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>フルスクリーン（%@）</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>設定（%@）</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>アカウント、プラン、サインイン</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>サインイン、または Torvanel アカウントを作成</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>あなたの Vellmora を選ぶ</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>電話のようなライブ音声通話。1 分につきジェム 1 個。使わなかった分は戻ります。</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>声に出して話そう、手を使わずに</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>次のメッセージに Council of 33 から 3 人が加わります</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>浮かぶ球にたたむ（聞き続けます）</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>小さく</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>音声モードを終了（Esc）</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>引数が長すぎます。最大 %lld 文字までです。</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>コマンドが長すぎるため、Ostrelle OS に渡せません。</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>別のユーザーのプログラムが Ostrelle OS のソケットを使っているため、何も渡していません。</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>話題が長すぎます。最大 %lld 文字までです。</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>意図が長すぎます。最大 %lld 文字までです。</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS を起動できません。ソケット用のフォルダー %@ があなた専用になっていません。削除するか、XDG_RUNTIME_DIR に専用のフォルダーを設定してください。</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>このコンピューターでは Ostrelle OS は自動で再び開けません</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>ロックは Ostrelle OS の実行中は有効です。閉じると再び起動するものがありません。ユーザーのサービスマネージャー（systemctl --user）がないか、ロックのサービスを拒否しました。</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>会話は保存されていません。会話の鍵を保管するキーリングがロックされているか、実行されていません。新しいメッセージはキーリングが開くまで保持されますが、それまでに終了すると失われます。</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>会話は保存されていません。キーリング内の会話の鍵が壊れているため、保存された会話を開けません。ディスク上の会話はそのまま残されています。</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>会話を保存できませんでした。ディスクがいっぱいになっていないか、ホームフォルダーに書き込めるかを確認してください。</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>会話は保存されていません。保存された会話を読み込めず、別の場所に移すこともできなかったため、そのまま残されています。</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>保存された会話を読み込めなかったため、新しい履歴を開始しました。以前のファイルは %@ に保管されています。</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>「今日」でRididを記録すると、ここにあなたのラインが始まります。</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>獲得したエッセンスが、日ごとにここに表示されます。</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>このラインを始めるには、「今日」で内なる世界をチェックしましょう。</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>どれだけ自分らしくいられたかを記録すると、ここにグラフが表示されます。</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>平均</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>記録した日数</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>%lld 中</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>合計</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>バランス %lld%%</translation>
    </message>
    <message id="Dusa">
        <source></source>
        <translation>Dusa</translation>
    </message>
    <message id="Orlin">
        <source></source>
        <translation>Orlin</translation>
    </message>
    <message id="human self">
        <source></source>
        <translation>人間としての自分</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>より高い自分</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>最新: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>バランス</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24〜+24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>ポジティブ</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>ネガティブ</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>自分らしさ</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Rididは、チェックイン（70%）、どれだけ自分らしくいられたか（15%）、過去4週間の内なる世界（15%）からなります。あなたの価値ではなく、今のシグナルです。</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE（%@ et al., 2009）：過去4週間にそれぞれの気持ちをどれくらい感じたか。</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>バランスが取れています</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>より高い自分に傾いています</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>人間としての自分に傾いています</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>人間としての自分</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>より高い自分</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>まだ読み取りなし</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>フロー状態</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>勢いがついてきた</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>リズムをつかみ中</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>立て直し中</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>はじめの一歩</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld 件見つかりました：「%@」</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>すべて</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>%@ の言葉だけで答えます。確認済みの %lld 行、すべて出典付き。</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>尋ねる</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>%@ に尋ねる…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>ライブラリに尋ねる</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>解き放たれる</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>声を選んでください</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>まず声を選んでください</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>クリア (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>コピーしました</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>創造性</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>倫理</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>答えはすべて、著者自身のパブリックドメインの言葉から。</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>内なる取り組み</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>学び</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>手放す</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>ライブラリの声はデスクトップ版 Vantor と Zephra に含まれます。</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>愛</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>心構え</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>死生観</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>自然</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>「%@」はまだ見つかりません。</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>%@ で見る</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>一度に一行ずつ。</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>レジリエンス</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>保存</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>保存済み</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>検索を読み込めませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>言葉・著者・レッスンを検索</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>ライブラリに尋ねるには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>現在ライブラリに接続できません。</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>%@ と同じライブラリ。どの言葉もパブリックドメインで、出典を明記しています。</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>この声は答えられませんでした。もう一度お試しください。</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>時間</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>「勇気」「悲しみ」「忍耐」のような一語か、著者の名前で試してください。</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>知恵の巻物を読み込めませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· コミュニティのレッスン</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>「%@」</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Torvanel サーバーに接続できません。ジェムは使われていません。</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>最高の人生のひとときを書いてください。Vellmora がそれを描きます。目に入る場所に置いておきましょう。</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>築いている人生を描き出しましょう。</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>なりつつある自分を見よう。</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>1 年後の日曜の朝：ハーフマラソンを走り終えて、家族のために料理をしている…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>そのファイルを読み込めませんでした。</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>その画像をコピーできませんでした。</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>ともに人生を築いている人たち</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>画像ができませんでした。ジェムは使われていません。</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>画像は描かれましたが、このコンピュータに保存できませんでした。</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>数年後に、なっていく自分</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>ボードは空です。最初の画像はここに、目標の画像と並んで表示されます。</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>あなたの言葉は一度だけ SI 画像モデルに送られ、保存されません。画像はこのコンピュータに残ります。</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>追いかける人生の領域ごとに 1 列、その中の一つひとつに 1 枚のカード。</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>%lld 件のリスト%@を追加</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>%lld 件のリスト%@を追加しました。</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>読み込みました：リスト %lld%@ 件、カード %lld%@ 枚。</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>カードを追加</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>リストを追加</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>画像を追加…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>カードを追加</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>リストを追加</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>追加または読み込み</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>ボードに追加</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>アニメーション</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>ボード</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>体、睡眠、そして気にかけている数字</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>カード</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>画像を変更…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Trello の JSON エクスポート、または Notion の CSV か Markdown エクスポートを選んでください。</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>背景画像を選ぶ…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>やってみたいこと</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>創作</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>毎日のプロトコル</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>カードを削除</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>リストを削除</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>夢、旅、そして大きな挑戦</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>版画</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>カードを入力</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Apple Notes または任意のテキストから（貼り付け）…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Notion から（CSV または Markdown エクスポート）…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Trello から（JSON エクスポート）…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>目標</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>感謝</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>健康</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>お金の築き方、1 日 1 つのレバー</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Trello から読み込む</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>Apple Notes でメモのテキストを選択してコピーし（Ctrl+A、Ctrl+C）、ここに貼り付けてください。見出し、または「:」で終わる行でリストが始まり、その下の箇条書きや行がそれぞれカードになります。</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>例のカードを含める</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>墨</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>人生のビジョン</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>リスト名</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>自分</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>左へ移動</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>右へ移動</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>移動先</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>私の価値観</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>大切な人たち</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>仕事</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>リストもカードも見つかりませんでした。</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>まだ追加するものはありません。</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Notion のボード：CSV か Markdown でエクスポートして、「追加または読み込み」を使ってください。</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>シーンを描いています… 30 秒ほどかかります。</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>絵画</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>メモを貼り付ける</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>メモから貼り付け</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>好きなものを選んでください。あとで名前の変更、並べ替え、削除ができます。</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>画像</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>1 年を通じた証し</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>人間関係</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>リマインダー</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>背景を外す</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>名前を変更</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>画像を作るには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>心</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>おすすめのリストから始める</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>例つきのおすすめリスト…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>おすすめのリスト</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>ジェムが 1 つ必要です。サイドバーの「ジェム」から追加できます。</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>今日いちばん大切な、いくつかのこと</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>毎週自分に問いかけること</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>自分を動かすルール</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>ゴッホ</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>今のビジョン</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>最高の自分を思い描く</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>描く · 1 ジェム</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>水彩</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>お金</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>週のふり返り</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>すでにあなたを支えているもの</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>あなたを地に足つけておくもの</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>あなたが作り、世に出すもの</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>つらい日に聞きたい言葉</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>人生のどの領域を追いかけますか？</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>譲れないこと、順番に</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>追いかける人生の領域ごとに 1 列、その中の一つひとつに 1 枚のカード。</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>描いてもらう</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>描いています…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>問題が発生しました。</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Torvanel に接続できませんでした。15 分後にもう一度試します。</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>iPhone から 1 日分</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>iPhone から %lld 日分</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · %lld 位 / %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · %lld 日連続</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld 件達成 · %lld 件進行中</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>1 日前へ</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>1 日後へ</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>約束する</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>コピー、メール、保存</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>メール…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Torvanel を使っていない人向けです。あなたの数値、約束、今日終えたタスク、目標のタイトルが含まれます。</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>約束すること…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>約束を守ろう</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>友達とつながり、チームで競い、日付つきの約束をしよう。</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>日付つきの約束をひとつ</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>日付のある具体的な約束ひとつは、あいまいな約束五つに勝ります。</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>テキストファイルとして保存…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>誰かに声に出して伝えよう。</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>チェックインをどこへでも送る</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>テキスト</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>今週</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>あなたの Ridid チーム</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>あなたの Torvanel パートナー</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>あなたの約束</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>あなたの大切な人 · つらい夜のために</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>%@ まで</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>友達を招待</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>達成</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>リンク済み</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>期限切れ · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>作成または参加</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>今週 %2$lld チーム中 %1$lld 位</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>2〜8 人。チームの Ridid は全員の 7 日間平均で、抜けた日はゼロとして数えます。</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>%lld 人のチーム</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>このコードがあれば 7 日間、最大 8 人まで参加できます。</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>「今日」でチェックインするとスコアが加わります。抜けた日はチームにとってゼロです。</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>今日チェックイン済み</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>全員がチェックインした連続日数</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>グローバルボード</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>%@ に参加</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>%@ に参加しますか？ %lld 人がいます。</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>%@ に参加しますか？ %lld 人がいます。</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>チームに参加</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>退出</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>このチームを退出しますか？</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>調べる</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>招待コードを作成</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>新しいコード</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>今日はまだ</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>今日のスコアを送信中…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>グローバルボードに表示</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>チームを作成・参加するには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>チームを作る</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>チームを作成</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>チーム ZOVOZ · 7 日間</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>チームは満員です</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>チーム名</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>ボードには順位、人数、スコアだけが表示され、チーム名は表示されません。</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>%2$lld 中 %1$lld 位相当 · ボード非表示</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>相手に表示される名前</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>スコアはあなたと一緒に消えます。最後の一人ならチームは終了します。</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>あなたのチーム</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>チームに見えるのは名前、今日のチェックイン、7 日間平均だけです。</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ は応援をオンにしていません</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ が今日あなたを応援しています。</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>応援を受け取る</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>%@ を応援する</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>今日は応援済み</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>コードをコピー</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>リンクをコピー</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>リンクをメールで送る…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>まだ共有していません</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>友達を招待</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>二人ともに終了し、応援もすべて消えます。</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>%@ のパートナーになりますか？</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>コードで参加</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>このパートナーシップを解消しますか？</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>応援は 1 日 1 回</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>1 回限り、7 日間有効。相手はスマートフォンかコンピュータの Torvanel で入力します。</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>%@に共有</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Torvanel でパートナーとつながるには「アカウント」でサインインしてください。</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>有効なコードがあります。新しいコードを作るとそれに置き換わります。</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>共有するのは直近 7 日間と連続記録だけです。日記、目標、チャットは共有されません。</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>つながりました。相手のアプリが共有すると、ここに日々が表示されます。</translation>
    </message>
    <message id="%@ · %@">
        <source></source>
        <translation>%@ · %@</translation>
    </message>
    <message id="%@: %@">
        <source></source>
        <translation>%@：%@</translation>
    </message>
    <message id="%lld Essence to level %lld. Earned only by what you do.">
        <source></source>
        <translation>レベル%2$lldまであと%1$lldエッセンス。得られるのは、あなたの行動からだけです。</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>やりきった一日</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>アセンド</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>%@にアセンドしますか？</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>アセンダンス</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>アセンダンス %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>レベル%lldに達すると、レベルを保ったまま10回までアセンドできます。</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>オーロラ</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>ブロンズ</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>ブロンズの紋章</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>セレスティアル</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>セレスティアルの紋章＋星の粒子</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>コスモス</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>次のランクへ進む</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>夜明け</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>ダイヤモンド</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>ダイヤモンドの紋章＋きらめき</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>黄昏</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>エターナル</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>エターナルの紋章＋脈打つ光</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>ゴールド</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>ゴールドの紋章＋金色の経験値バー</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>設定 › Vellmora で</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>LV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>レベル %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>レベル %1$lld · %2$@。レベル%4$lldまであと%3$lldエッセンス。クリックでランクを表示。</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>レベル %lld、最高レベルです。クリックでランクを表示。</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>最高アセンダンス：伝説のステータス</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>伝説の紋章＋ホログラムのプロフィール</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>オブシディアン</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>オブシディアンの紋章＋闇のオーラ</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>ランクで得たパーソナリティ</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>プラチナ</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>プラチナの紋章＋動くリング</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>まずレベル%lldに到達してください</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>聖域</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>シーン · すべてのページの背景に</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>シルバー</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>シルバーの紋章＋称号の輝き</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>星空</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>神殿</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>最高レベルです。</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>称号</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>トランセンデント</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>未アセンド</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>レベル%lldで解放</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>ランクなし</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>%@を使う</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>今日のすべてをやりきりました。初めての「やりきった一日」です。</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>今日のすべてをやりきりました。これで%lld日目の「やりきった一日」です。</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>レベルはそのまま。紋章が変わります。</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>シールドがこの日を守りました</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>バーは各期間に続けられた日数、白い印は前の期間を示します。数字はRididの変化です。</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>最長ストリーク</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>日</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>週</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>月</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>7日続けるごとにシールドを1つ獲得し、3つまで持てます。できなかった日は自動で1つ使うので、1度のつまずきでストリークが途切れることはありません。</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>前の期間</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>シールド</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>シールド</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>取り組んだ日</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>取り組んだ日 · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>取り組んだ日（整っているほど明るく）</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>ストリーク</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>今月</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>日続けた</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>今日も続けた</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>今日はまだこれから</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>シールドなし</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>最長</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>内と外の世界のバランスを · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>画像をコピー</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>日 整った</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>日 整った</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>アプリで開く…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>シールド</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>ストリークを共有</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>フォルダで表示</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>今週</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%2$lld日中%1$lld日続けました（前の月は%3$lld日）。</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%2$lld日中%1$lld日続けました（前の週は%3$lld日）。</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>今日を1週間と比べるには、あと数日チェックインしましょう。</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Rididでチェックインすると、今日を1週間と比べられます。</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>下降中</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>まだこれから</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>上向き</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>傾向を見るには、Rididを%lld日評価しましょう。</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>今月のRididは%lld下がりました。</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>今週のRididは%lld下がりました。</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>今月のRididは%lld上がりました。</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>今週のRididは%lld上がりました。</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>上昇中</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>継続中</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>安定</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>今日のRididは、直近7日間と比べて%@です。</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>%@ の Torvanel サーバーに接続できません。</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Vellmora は今これを計画できませんでした。</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>カレンダーはオフです。Ostrelle OS → 設定 → カレンダー でオンにしてください。</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>カレンダーに追加できませんでした: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>新しい予定を追加できるカレンダーがありません。</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Ostrelle OS にカレンダーの使用を許可しますか？</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS は今日の予定を読み取ってその合間を計画し、選んだブロックをそれぞれリマインダー付きで、設定 → カレンダー で選んだカレンダーに追加します。これはいつでもそこで変更できます。</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>デフォルトのカレンダー</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>新しい予定の追加先</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>道教</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>宗教を超えて</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>手放す</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>ストア派</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>アーメン</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>長押し中…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>長押しでアーメン</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>長押しして祈りを終えましょう。今日の連続記録が続きます。</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>今日の祈り</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>今夜の祈り</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>今日は祈りました</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>1分以内</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>%@ の次の祈り</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>この祈りを保存</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ エッセンス · 祈った日数: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>何が必要ですか？</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>別の祈り</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>祈りはアプリのビルドと一緒に読み込まれます。</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>今日は祈りました</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>祈った日数: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>保存済み · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 件の祈り</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>抱えているものに</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>聖なる伝統</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>祈りと委ねること</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>神へ、源へ、より高い自分へ委ねましょう。</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>毎日、10億人を超える人が祈っています。今日はあなたもその一人です。</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>祈る相手</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>主</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>神</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>宇宙</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>ハウスの祈りの呼びかけが変わります。</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>パブリックドメインの翻訳です。それぞれに版を記しています。</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>祈りをブックマークするとここに残ります。</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>残り %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld分</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n分間のコヒーレンス。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n分間のボックス呼吸。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n分間、長く吐いて。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n分間の4-7-8 呼吸法。</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>4-7-8 呼吸法</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>数分間の落ち着いた呼吸。連続記録が続き、エッセンスがたまります。</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>ボックス呼吸</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>もう一度呼吸する</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>吐いて</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>コヒーレンス</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>からだに戻りましょう。</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>早めに終える</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>5秒吸って、5秒吐く。安定して均等に。</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>4秒吸って、止めて、吐いて、止める。頭がすっきりします。</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>止めて</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>4秒吸って、7秒止め、8秒吐く。気持ちを落ち着けるために。</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>長さ</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>吸うより長く吐く。体を落ち着けます。</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>今日の連続記録は続いています。</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Vellmoraのガイダンス</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>このコンピュータの中だけに保存されます。%@ は連絡する手助けを申し出るだけで、誰かに連絡することはありません。</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>2週間で%lld%@日</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld / %lld 選択済み</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>追加</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>メッセージをコピーし、メールやメッセージのアプリがあれば開きます。送信するのはあなたです。</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>誠実</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>勇気</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>家族</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>信仰</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>技</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>自由</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>優しさ</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>規律</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>平安</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>成長</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>奉仕</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>意図が %@ に役立ち、それを守るほど満ちていきます。守れた日が7日あれば満ちます。</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>%@ にメッセージ</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名前</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>あなたの orlin に名前を。</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>まだ生かされていません</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>または自分の言葉で</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>電話番号またはメール（任意）</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>あなたの毎日に大切にしてほしい3つのこと。毎朝の意図は、そのどれかに役立てられます。</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>あなた · 価値観</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>あなたの orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>終わり</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>はざま</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>新しい始まり</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ はあなたの話から言葉を提案できます。保存した言葉はあなたのもので、彼女は書かれたとおりに使います。</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>仕事、人間関係、場所、あるいはもう合わなくなった自分。この時期に名前をつけると、%@ の話し方が変わります。</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>転機の季節</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>アイデンティティ、役割、習慣…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>アルジュナは戦車の座に崩れ落ち、</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>弓と矢を手から落とした、心を病んで。</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>何かから卒業しつつありますか？</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>自らの務めは、欠けがあっても勝る、</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>バガヴァッド・ギーター %@ · エドウィン・アーノルド訳、1885年</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>夜の振り返りで何日か締めくくると、ここが埋まります。守れたこと、手放したこと、そして仕事そのもののためにしたかどうか。</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>芽生えつつあるもの</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>この季節を終える</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>%@ と見つける</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>バガヴァッド・ギーターより</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>このコンピュータでの夜の回答から。</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>私のダルマを見つける手助けをして。質問は一度にひとつずつ。</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>これが本当に私のダルマなのか、確かめる手助けをして。</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>以前の下書きを隠す</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>たとえしくじろうとも、できるかぎり自らの務めを、</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>揺るがないもの</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>変遷を見る</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>何かから卒業しつつあるのかもしれません。これが転機の季節かどうか見極める手助けをして。</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>私はいま転機の季節にいます。今いる段階での手助けをして。</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>あなたの言葉で</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>あなたの言葉で · 第%lld稿</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>正しい行いこそを</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>私のダルマ</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>私の転機の季節</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>当てはまるときだけ名前をつけて。</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>ギーターの教え、ひとつの伝統の地図として紹介しています。夜の問い「仕事そのもののためか、得るもののためか」は 2.47 に由来します。</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>卒業しつつあるもの</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>転機の季節</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>転機の季節 · %@ から</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>「はい」と答えると、%@ は押すより多く問いかけ、古い自分を一緒に悼み、関わる人たちについてどちらの側にも立ちません。</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>%@ と話す</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>まず話してみる</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>他者の務めを見事に果たすよりも。</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>自分のものでない務めを、それがよく見えても引き受けるよりは。</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>ギーターは絶望から、転機の瞬間に始まります。教えはその後、長い対話を通して訪れます。</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>私がなすべき仕事は…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>動機とせよ、そこから生じる果実ではなく。</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>あなたのなすべきことは？</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>変わらず確かなこと…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>夜の記録が示すこと · 直近30日</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>なりつつある自分…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>ウィリアム・ブリッジズは、移行を「終わり」、戸惑いの「はざま」、そして「新しい始まり」と表しました。新しい自分は、はざまで形づくられます。</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>はい、その最中です</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>あなた · ダルマ</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>あなた · 季節</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>価値観は何が大切かを語ります。ダルマはあなたがなすべき仕事で、それはあなた自身の日々が示すものの中に見つかります。</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>仕事のため</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>得るもののため</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>半分</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>手放した</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>こちらがよい、人がなすのは</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15分</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30分</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1時間</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90分</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2時間</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>%1$@ %2$@に追加しました。10分前にリマインダーが届きます。</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>前の月</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>次の月</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>カレンダーに追加</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>予定に入れる</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>日時</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>長さ</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Vellmora のガイダンス</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>先に呼吸する</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>今はしない · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>まず一緒に呼吸しましょう。</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld 分 · ほかのことはすべて脇へ</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>集中を終える</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>ほかのアプリはそのままです。このデスクトップでは Ostrelle OS がそれらを隠せません。</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>いちばん大切なことを聞いて、ほかはすべてブロックします。%@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>未完了 %lld 件をカレンダーの空き時間に配置</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>3つのことをカレンダーの空き時間に配置</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>次は何？</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>タスク、目標、いまの気分から次の一手をひとつ</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>次の一手</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>3つのことに追加</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15分</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30分</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45分</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1時間</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90分</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>今日の3つのことのひとつ。</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>目標への一歩：%@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>配置するものがありません。先に今日の3つのことか目標のステップを追加してください。</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>「Plan my day」には予定の入っている時間を読む必要があります。Ostrelle OS → 設定 → カレンダーでオンにしてください。</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld 件は21時までに収まりませんでした。明日でも大丈夫です。</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>%lld 件のブロックをカレンダーに追加しました。</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS で計画しました。</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>未完了のタスクと目標のステップを、カレンダーにある予定の合間に配置します。</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>計画するタスクを追加…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>すべてカレンダーに追加</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@が読んでいます…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>習慣 %lld 個</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>リスト %lld 個</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>習慣 1 個</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>リスト 1 個</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>このコンピュータに追加</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>このコンピュータに追加済み</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>追加済み · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>声で答える</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>賢人で%@に尋ねる</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>一日を始める</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>からだ</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>落ち着き</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>ガイドのカタログに接続できませんでした。アプリに付属のガイドを表示しています。</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>毎日のプロトコル（ボードのリストとして）</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>それぞれのガイドは、Vellmoraに声を与え、ボードに毎日のプロトコルとリストを加え、独自のジャーナルの質問を持ってきます。加えられたものはすべて変更・削除できます。</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>夜のふり返り完了</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>夜のふり返り</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>夜 · ジャーナル</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>夜：%@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>終える</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>集中</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>無料です。いつでも削除できます。</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>ジャーナルのページに質問を表示</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>声とジャーナルの質問は止まります。ボードに追加されたリストは、一緒に削除しない限り残ります。</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>ジャーナルの質問</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>ビジョンボードのリスト</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>ふり返って見る</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Torvanelチームが作成し、公開前に確認しています。</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Torvanelチームが作成。カタログが公開されると、さらに追加されます。</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>朝のふり返り完了</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>朝の意図と夜のふり返りに、Vellmoraが返事をします。いつでも声で答えられます。</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>朝 · ジャーナル</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>朝：%@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>次へ</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>ガイドはまだありません。</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>ボードを開く</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>あなたのコンピュータの中で動くプログラム。</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>目的</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>読みもの</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>ガイドとボードのリストを削除</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>ガイドを削除し、カードは残す</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>このガイドを削除しますか？</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>一日を定め、一日を閉じる。</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>声を止める</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>バージョン %lld に更新</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>好きなだけ、少しでも書いてください</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>ここに書く</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>今日はもう、これで十分です。</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Vellmoraが質問を一つずつ読み上げます。話して答えてください。</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Vellmoraは独自の安全ルールと危機時のケアを守ります。ガイドが決めるのは口調と焦点だけです。</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Vellmoraが%@として話します</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>%@としてのVellmora</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>進む方向が決まりました。</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>これまでの朝と夜がここに表示されます。</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>追加済み</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>夜</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>ジャーナル</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>書きそびれた？ 今書く</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>朝</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>Vellmoraを通して話しています</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>今夜</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>記入済み</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>朝のRevivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>今日大切なことを選びましょう。</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>夜のふり返り</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>今日をふり返り、次に進むことを選びましょう。</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>今、どんな気分ですか？</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>重い</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>平坦</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>生き生き</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>人生で感謝していることは何ですか？</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>今日はどうやって心の平穏を保ちますか？</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>何に向かって積み上げていますか？</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>終えたら達成感を得られる3つのタスクは何？</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>自分でどうにかできることは？</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>自分ではどうにもできないことは？</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>一日を始める前に手放したい考えは？</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>今日はどんな自分でいたいですか？</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>今日を終えて、どんな気持ちですか？</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>今日、いちばん良い自分でいられたのはどこ？</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>違う対応をしたかった瞬間はありますか？</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>大事なことでやり残したことは？</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>主に落ち着いて応じましたか、それとも反射的に反応しましたか？</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>今日の選択を導いたものは何ですか？</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>それはなりたい自分を映していますか？</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>明日やることを一つ挙げるなら？</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>手放したいものは何ですか？</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>仮面</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>用心深い</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>半々</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>ほぼ自分</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>完全に自分</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>自分の限界に正直に。仮面も演技もなしで。</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>朝</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>午後</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>夜</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>いつでも</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>水分＋電解質</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>最初の15分はスマホなし</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>祈り、静けさ、グラウンディング</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>動く、歩く、ストレッチする</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>トレーニング</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>ひとつ学びを読む</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>カフェインは15:30まで</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>意味のあるつながりをひとつ</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>睡眠時間を守る</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>1日%lld回</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1日1回</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · 休みの日</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · %lld日連続 · 最高 %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · 最高 %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld / %lld 完了</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>完了。もう一度タップで取り消し。</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>1回記録</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>今日はどれだけ自分らしくいられましたか？</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>編集…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>習慣を削除</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>今日</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>習慣（例：8〜1.2万歩歩く）</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>実施日</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>新しい習慣</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>毎日、何をしますか？</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>または自分で</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>習慣を編集</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>削除</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>今やること</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>新しい習慣</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>小さな習慣をいくつかから始めましょう。</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>まずはいくつか選びましょう。それぞれに目標、実施日、時間帯があります。</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>習慣を選ぶ</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>日</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>週</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>月</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>年</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>毎日の zovoz ふりかえり</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>毎週の zovoz ふりかえり</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>毎月の zovoz ふりかえり</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>毎年の zovoz ふりかえり</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld 件完了</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>感謝 %lld 件</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>方向転換 %lld 回</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>次の日</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>次の週</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>次の年</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>あなたの Vellmora がこの日のチェックイン、終えたタスク、感謝を読み、うまくいったこと、ひとつの変化、次の焦点を伝えます。</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>あなたの Vellmora が今週のチェックイン、終えたタスク、感謝を読み、うまくいったこと、ひとつの変化、次の焦点を伝えます。</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>あなたの Vellmora が今月のチェックイン、終えたタスク、感謝を読み、うまくいったこと、ひとつの変化、次の焦点を伝えます。</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>あなたの Vellmora が今年のチェックイン、終えたタスク、感謝を読み、うまくいったこと、ひとつの変化、次の焦点を伝えます。</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>今日を Ridid する</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>今週を Ridid する</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>今月を Ridid する</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>今年を Ridid する</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>うまくいったこと</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>調整</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>もう一度ふりかえる</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>ふりかえって、それから zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>毎日、毎週、毎月、毎年。やったこと、正直なひとつの変化、そして次に向かう先。</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>実現したときの姿の写真を追加</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>築いているものに名前をつけよう。</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>今日の3つはいっぱいです。先にどれかを終えるか消してください。</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>なりつつある自分</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>ここでの目標は、理由と今日の最初の一歩を持つ、自分との約束です。</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>目標を追加</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>最初の目標を追加</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>なぜなら %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>週ごとのステップに分ける</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>「%@」の写真を選ぶ</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>完了：%@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>達成</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>今日どうする</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>達成にする</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>完了にする：%@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>未達成に戻す</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>新しい目標</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>進み具合</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>ステップを立て直す</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>目標を削除</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>仕事の後に3km走る</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>ハーフマラソンを走る</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>人生に望むことに体がついていけるように</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>ステップ</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>目標</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>最大3つ。思い描き、大切な理由を言葉にし、今日それを形にしましょう。</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>何を築いていますか？</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>大切な理由</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>すべての目標で</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>今週完了</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>/ 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS から。</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>大切な理由：%@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>準備完了</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>すべて許可</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Torvanel アプリをお持ちですか？同じ方法でサインインしてください。</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>気をそらすものをブロック。誘惑が来たら、Vellmora が向きを変えてくれます。</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>カレンダーとブラウザの操作は、初めて使うときに確認します。</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>%@に確認済み</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>確認中…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>アップデートは自動で確認します。</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>確認できませんでした。少し待ってからもう一度お試しください。</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Ostrelle OS %@ をダウンロード中…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>毎日無料：Quibra 5 回と Rudiz Ov の画面読み取り 3 回。それ以降は各 1 ジェム。</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>無料です。Torvanel アプリとこのコンピューターで共通のアカウントで、Vellmora に声を与えます。</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>守って</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>高次の自分の声を聞き、やるべきひとつを受け取り、ほかはすべて後ろに下げましょう。</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>日記への返信では、書いた内容が送信されます。チェックイン、目標、日記、ブロックはこのコンピューターに残ります。</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Vellmora に見て聞いてもらう</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>あなたの Vellmora です。</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>マイクと音声認識</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>朝と夜はオンです。「あなた」で orlin に名前をつけ、何でも「設定」で変更できます。Ctrl+/ ですべてのショートカットを表示します。</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>何も保存されず、学習にも使われません。尋ねない限り何も送信されません。</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>設定を開く</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>何にでも Ctrl+Alt+Space。Vellmora が見て、その意味を教えてくれます。</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov：高次の自分の声を聞き、ひとつのことに集中します。</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>すべて見る</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>一度だけ設定</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>尋ねたときに Vellmora と共有する</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>サイドバーの下からいつでもサインインできます。質問、Rudiz Ov、音声にはアカウントが必要です。</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>サインインまたはアカウントを作成</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>ショートカットを押したときだけ、指している場所を Vellmora が見られるように。</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>1 分ほどで終わります。</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>押すと何でも質問できます。長押しで画面に描きながら話し、離すと質問します。Esc で閉じます。</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora がこのウィンドウの後ろの画面を見て、ひとつのことを伝えます。今日の無料 quibra を 1 回使います。</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>3 つのスイッチを一度だけ。尋ねない限り何も送信されません。</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>今すぐ quibra を試す</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>共有をオフにする</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>共有される内容の詳細</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>カーソルの下にあるものが回答のために Torvanel サーバーへ送られます。保存も学習への利用もされません。</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>尋ねると、カーソルの下の画面のスクリーンショット、その近くのテキスト、質問、そして過去 5 分間の最近の quibra の言葉が Torvanel サーバーへ送られ、サーバーが SI（AI）モデルに答えを求めます。</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>必要なときに、画面上のどんなものにも知恵を。高次の自分が人としての自分を導きます。本当の一歩をひとつずつ。</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>サインインしました。</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>準備ができました</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>最新の状態です。</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Vellmora、声、ジェム、プランは Torvanel アプリと同じです。</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>画面へのアクセスを完了</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>リセットできませんでした。Linux にはこのためのスイッチがありません。ログイン画面で X11 セッションを選び、Ostrelle OS をもう一度開いてください。</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>上へドラッグ</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>アクセスを許可</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>もうあります</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>オンにしました</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>ログアウトし、ログイン画面で X11 または Xorg のセッションを選んで、もう一度ログインしてください。</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>まだオンではありません。このセッションではどのアプリも画面を読み取れません。X11 セッションでログインしてください。</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>X11 のデスクトップでは、Ostrelle OS はポインターの下の画面を読み取れます。Wayland ではどのアプリもできません。</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>デスクトップの設定をもう一度開く</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>「アクセスを許可」を押して、Vellmora が画面を見られるか確認します。</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>画面の読み取りには X11 が必要です</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS を開き直す</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>開き直して完了</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>リセットしてもう一度確認</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>画面へのアクセスはオンです</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>ドラッグは省略、もう一覧にあります</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>X11 セッションに切り替える</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>オンにしたのに動きませんか？このセッションではそもそも許可されていない可能性があります。</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora が見るのは、ショートカットを押したときだけです。</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>画面を読み取れるようになりました。見えるようにするには Ostrelle OS の再起動が必要です。</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>デスクトップの設定には画面の読み取りのスイッチがありません。X11 セッションなら動作します。</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>達成する3つのこと</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>生きている実感</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>感謝</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Ridid チェックイン</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>次の小さな一歩</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>つまずいているところ</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>3つ追加</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>設定済み</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>未完了</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld / 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>朝を記入済み</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>朝は未記入</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>夜を記入済み</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>今日 %lld</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld / 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>バランス %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>祈りました</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>なし</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>すべて表示（%lld）</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>表示を減らす</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>完了を隠す</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>約束したこと：%@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>期限は%@でした。自分との約束を守ることで、自分への信頼が築かれます。</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>今日そのいちばん小さな部分をやるか、正直に新しい日付を決めましょう。</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>%lld日のストリークは今日まだ続いていません</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>続けて顔を出すことこそが習慣です。ほかのすべてはその上に成り立ちます。</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>1分間の呼吸で続けられます。</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>チェックインが止まっています</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>直近3日のうち%lld日はRididの記録がありません。目を向けないものは流されていきます。</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>今すぐRididを記録しましょう。30秒で終わります。</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>今日やることのうち%lld件がまだ残っています</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>今日やることのうち%lld件がまだ残っています</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>一日が傾いてきました。終わらなかったことは明日までついてきます。</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>いちばん小さいことから：%@。2分だけ。</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>「%@」が進んでいません</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>動きのない目標は、ただの願いになってしまいます。</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>大切な理由として、こう書いていました：%@。</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>ひとつ進めましょう：%@。</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>「目標」で週ごとのステップに分けて、最初のひとつをやりましょう。</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>今週、気を散らすものに%lld回引っ張られました</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>たとえ勝っても、引っ張られるたびに集中力は削られます。</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>ブロックを1時間ロックして、スマホを別の部屋に置きましょう。</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>3日間ジャーナルを書いていません</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>振り返りがないと、日々は積み重ならずに繰り返すだけになります。</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>今夜、正直な一行を書きましょう。</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>最近、自分らしくいられていないようです</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>自分らしさの平均は5段階中%@です。</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>自分に背いて行動しているところをひとつ挙げて、話してみましょう。</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>一行書きましょう：今日、どうやって心の平穏を保ちますか？</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>あなたのフォーカス：%@。</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>今日の3つのうちのひとつ。</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>%@に向けた一歩。</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>%@に向けた今日の一手。</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>今日やり遂げたいことをひとつ書き出しましょう。</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>頭の中から紙の上へ。</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>今どれくらい整っていると感じるか記録しましょう。</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>30秒で、どこから始めればいいかがわかります。</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>1分間、呼吸しましょう。</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>まず体を落ち着かせましょう。あとは楽になります。</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>一日を締めくくりましょう：明日やることをひとつ挙げるなら？</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>立ち上がって、水を一杯飲み、窓の外を眺めましょう。</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>ほかに何も始められないときのリセット。</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>とりあえず開いて、2分だけやってみましょう：%@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>とにかく始めましょう。2分でも立派な一歩です。</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>今日できた小さな一歩と、今週続けられた日数</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>今週 %lld/7</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>小さくする、別のことにする、または Vellmora に聞く</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>元の大きさ</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>もっと小さく</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>別のことにする</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Vellmora に一つ提案してもらう</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>フォーカスする目標</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>特に絞らない</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>書く</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>今すぐ記録</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>今すぐ呼吸する</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>2分間はじめる</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>今日の一歩になります · +エッセンス</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>今日終わらせたいことを一つ</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>3つのことに追加 · +エッセンス</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>はじめての記録 · +エッセンス</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>連続日数: %lld%@ · +エッセンス</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>今日の Ridid: %lld · +エッセンス</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>始められました。そこがいちばん難しいところです。</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>しっくりくる間は続けましょう。</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>2分、達成です。</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>仕上げるか、この勢いのまま続けましょう。</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>やった</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>止める</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>安定</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>実行</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>調整</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>区切り</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>睡眠、土台、落ち着き</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>行動、やり抜く力</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>負荷がかかっても落ち着いていること</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>始めたことをやり終える</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>今日はどれくらい整っていますか？</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>チェックインを保存</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>もう一度チェックイン</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>今日の rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>リダイレクトを選択 %lld 回 · ブロックを維持 %lld 回</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>生きている</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>今日、何があれば生きていると感じられる？</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>達成</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>やり遂げたと感じられる今日の3つのこと</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>タスク %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Ostrelle OS より：今日の3つのことのひとつ。</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>今日ありがたいと思う3つのこと</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>よい</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>心地よい</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>幸せ</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>喜び</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>満ち足りた</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>悪い</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>不快</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>悲しい</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>怖い</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>怒り</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>めったにない</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>ときどき</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>よくある</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>とてもよくある</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>ポジティブ %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>ネガティブ %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>バランス</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>もう一度</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>この4週間で、気分がよかったとき・悪かったときがどれくらいあったかを尋ねる12の短い質問。</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>内なる世界をチェック</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>ウェルビーイングの質問票（Diener, 2009）であり、エネルギーや周波数の測定ではありません。</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>この4週間で、どれくらいの頻度で感じましたか…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>バランスを見る</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · 行動</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · 気づき</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>質問する、リダイレクトを選ぶ、チェックインする、タスクを終える、ロックを守ることで貯まります。</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>つまずいているところ · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>つまずきはありません。このリズムを続けましょう。</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>今すぐ直す</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>ジャンプ</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>すべてのページ</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>ビジョンボード</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>今日は完了</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>夕方の質問は17時から</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>夕方の質問</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>朝の質問</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>今日 %2$lld 件中 %1$lld 件</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>最初の習慣を追加</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 件インストール済み</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>ガイドを見る</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>リスト: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>ボードを始める</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>今日は完了</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>呼吸を整える</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>賢人に聞く</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>最高の自分</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>なりたい自分を言葉にしよう。</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>ダルマを書く</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>自分の言葉で一行。毎日がその一行に照らして測られます。</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>今日のスコアの内訳</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>今日のデイスコア：その内訳</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>いま</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>なりつつある自分を見る</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>なりたい自分を書く</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>最高の自分</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>近づくために</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>ステップ %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>%@ ことができる人</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>気分：%@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>習慣 %2$lld 件中 %1$lld 件</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld、始まったばかり</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld、調整中</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld、リズムをつかみ中</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld、勢いがついてきた</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld、フロー状態</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>今日はまだ記録がありません</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>あと %n ポイント</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>最高の自分で過ごした一日</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>いつもより %lld 高い</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>いつもより %lld 低い</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>いつも通り</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>いつものスコア：%lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>今夜、一日を締めくくる</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>どれだけ整っているかを評価する</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>朝の質問に答える</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>今夜の振り返りを書く</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>習慣を記録する</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>祈る、呼吸する、またはリセットする</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>3つのことのうち1つを終える</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>3つ中 %lld つ完了</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3つのこと</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>満ちた一日。</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>自分のための1分</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>チェックイン</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>チェックインして今日のRididを見る</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>連続日数</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>連続日数、今日も継続</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>エッセンス、バランス %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>今日のすべてが終わりました。</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>意図</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>次：%@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>実践</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>祈る</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>祈るか、呼吸する</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Ridid の推移を見る</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>今日の意図を決める</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>始める</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>こと %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>今日の道のり</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %2$lld 中 %1$lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>こんにちは。</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>こんばんは。</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>なりたいと言い続けている自分になろう。</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>「%1」</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>—— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>別の一文</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>すべて非表示です。カスタマイズからいつでも戻せます。</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>あなたの一日</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>どのボックスも表示・非表示・ドラッグできます</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>今日をカスタマイズ…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>今日をカスタマイズ（%n 件非表示）…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>今日をカスタマイズ</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>リセット</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>表示</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>非表示</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>%@を表示</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>%@を非表示</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>このボックスを非表示にします。「カスタマイズ」で戻せます。</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>今日の言葉</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>今と、最高の自分</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>あなたの一日を描いて</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>移動先</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>意図を決めた</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>意図を守った</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>朝のジャーナル</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>夜のジャーナル</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>習慣（今日の予定なし）</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>実践をひとつ</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>習慣：%1/%n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3つのこと：%n/3</numerusform>
        </translation>
    </message>
</context>
</TS>
