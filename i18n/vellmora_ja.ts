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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>サイトのブロックにはブラウザ制御が必要です：設定 → 権限 → ブラウザ制御。</translation>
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
    <message id="Voice">
        <source></source>
        <translation>音声</translation>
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
</context>
</TS>
