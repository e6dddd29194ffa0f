<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>SI 共享已关闭。请在 Ostrelle OS → 设置 → 隐私中开启。</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>要与你的 Vellmora 共享吗？</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>当你提问时，Ostrelle OS 会将光标下方屏幕的截图、附近的文字、你的问题，以及过去五分钟内最近几次 quibra 的文字发送到 Torvanel 服务器，由服务器向 SI（AI）模型获取答案。日记回复会发送你写的内容。任何内容都不会被存储或用于训练，除非你提问，否则不会发送任何内容。</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>你可以随时在设置 → 隐私中关闭此功能。</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>共享并继续</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>以后再说</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>此电脑无法使用密码确认（没有正在运行的 polkit 认证代理），因此将直接解除屏蔽。</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>无法将你的数据转换为 JSON。</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>无法导出你的数据</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>未保存任何内容。%@</numerusform>
        </translation>
    </message>
    <message id="OK">
        <location filename="../src/app/AppServices.cpp" line="+138"/>
        <location filename="../src/app/privacy/LocalData.cpp" line="+1"/>
        <location line="+16"/>
        <location filename="../src/app/shell/Relaunch.cpp" line="+33"/>
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+20"/>
        <source></source>
        <translation>好</translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location filename="../src/app/privacy/LocalData.cpp" line="-3"/>
        <source></source>
        <translation>屏蔽已锁定，无法抹掉</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>你已锁定屏蔽。现在抹掉会在锁定结束前移除它们，所以请等到锁定结束后再操作。</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>要抹掉此电脑上的所有内容吗？</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>此电脑上的签到、日记、目标、精华、屏蔽和设置将被删除，你也会被退出登录。你的 Torvanel 账户和宝石不受影响。此操作无法撤销。</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>抹掉并退出</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>在此之前，你无法解除任何屏蔽、关闭任何类别或退出 Ostrelle OS。即使被关闭，它也会自动重新打开。</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>取消</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>锁定</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>你屏蔽它是为了守护自己的时间。如果它仍在吸引你，今天就继续屏蔽吧。</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>继续屏蔽</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>解除屏蔽</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>从现在起，你的 Vellmora 将用这种语言回答、聆听和说话。文库中的引文保持原文。</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>应用的文字将在重新打开后更改。</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>查看连续记录日历</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>立即调整应用的文字大小。如需放大电脑上的所有内容，请在桌面的显示设置中选择“大号文字”。</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>更深层的含义</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>无法登录</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>下载</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>稍后</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>无法检查更新</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>请检查网络连接，然后重试。</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ 已准备就绪</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>重新启动以完成更新。你的数据和权限都会保留。</translation>
    </message>
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>从 torvanel.app 下载新版本并打开它以替换当前版本。你的数据和权限都会保留。</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) 已是最新版本。</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>下载的更新在检查后被更改，因此已将其删除。</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>打开“设置 › 关于”即可下载。</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>开始使用</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>继续</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>暂时跳过</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>开始使用 Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>第 %lld 步，共 %lld 步</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>重新启动以更新</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>已是最新版本</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>你已锁定屏蔽。在此之前 Vellmora 会保持开启。</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>朗读回答</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space（按住可圈画和说话）</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>语音模式</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>屏蔽眼前的内容   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>说话声音</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>打开 Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>联系支持…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>退出 Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>今日得分</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>根据你今天的行动计算。</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>自动（%@）</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>正在聆听… 向 %@ 问任何问题</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>输入内容向 %@ 提问…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>向 %@ 提问… 或按 Enter：这里是什么？</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>正在聆听。停顿或按 Ctrl+Alt+Space 即可发送，也可以直接开始输入。</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>关闭（Esc）</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>按 Enter 会发送此屏幕的图片、光标附近的文字和你的问题。不会保留任何内容。</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>继续按住 Ctrl+Alt+Space：圈出目标并说出你的需求 · 松开即提问 · 按 Esc 取消</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS 无法读取你的屏幕</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>显示服务拒绝了屏幕捕获。请在桌面设置中允许 Ostrelle OS 捕获屏幕，然后重新启动。</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov 暂不可用。</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>尚未就绪。</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS 无法保存你的设置</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>现在所做的更改将在退出后丢失。请检查磁盘是否已满，以及你的主文件夹是否可以写入。</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS 无法重新启动</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>新语言将在你下次打开 Ostrelle OS 时生效。</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ 正在看…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>与你的 Vellmora 深入探讨：这为何重要，又要求你做什么</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>新对话</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>请在“账户”中登录，以便与你的 Vellmora 交谈。</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>本月的对话次数已用完。</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>耗时太久。请再试一次。</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>无法连接到你的 Vellmora。请检查网络后再试一次。</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>消息太多了。深呼吸一下，稍后再试。</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>你的 Vellmora 暂时无法回答。请再试一次。</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>今天</translation>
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
        <translation>日记</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>习惯</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>智慧卷轴</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>祈祷</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>呼吸</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>思想家</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>指南</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>价值观</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>目标</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>达摩</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>季节</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>愿景</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>问责</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>回顾</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>防护</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>账户</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>设置</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>交谈</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>边界</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>伙伴</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>文库</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>你</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>你的意图和你的一天</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>交谈、通话，或一起看你的屏幕</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>智慧卷轴、祈祷、呼吸、思想家和指南</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>价值观、目标、达摩和伙伴</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>空间</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>已固定</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>固定一个页面</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>使用经典侧边栏</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>使用空间侧边栏</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>从侧边栏取消固定</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>固定到侧边栏</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>重置侧边栏顺序</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>将 %@ 固定到侧边栏</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>前往任意页面或操作（Ctrl+K）</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>全屏</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>成人内容</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>社交媒体</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>赌博与投注</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>视频与流媒体</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>交易与加密货币</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>酒精</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>烟草与电子烟</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>约炮与婚外情网站</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>色情和直播网站，以及任何包含 xxx、hentai、nsfw 之类字样的地址。</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>让你停不下来的信息流：Instagram、TikTok、X、Facebook、Snapchat、Reddit 等。</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>体育博彩、赌场和扑克：bet365、DraftKings、FanDuel、Stake 等。</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>看不完的视频：YouTube、Twitch、Netflix、Kick 之类。</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>交易所、行情图和币圈资讯，总让你回去看价格。</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>酒类商店和外送：Drizly、Total Wine、ReserveBar、Minibar 等。</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>电子烟和烟草商店：Element Vape、Juul、VaporFi、Smokingpipes 等。</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>随意性关系和婚外情应用：Tinder、Grindr、Feeld、Ashley Madison 等。</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>色欲</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>嫉妒 · 骄傲</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>贪婪</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>懒惰</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>暴食 · 沉醉</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>暴食 · 依赖</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>分心</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>利用而非尊重的欲望。锡克教称之为 Kaam；佛教的第三戒。</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>身心的不忠。通奸在锡克教中是 kurehit（重罪），在亚伯拉罕诸教中也被禁止。</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>攀比与炫耀。锡克教称 Ahankar（我执）；伊斯兰教称 hasad（嫉妒）。</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>不劳而想多得。锡克教称 Lobh；伊斯兰教称 maysir。</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>忍不住去看、去追、去囤。锡克教称 Lobh；佛教称 tanha（渴爱）。</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>任时光白白流走。早期修士称之为 acedia（怠惰）；印度教思想称之为 tamas（惰性）。</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>让头脑昏沉。伊斯兰教称 khamr；佛教的第五戒。</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>被渴求支配的身体。锡克教的 kurehit（重罪）之一。</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>把你从正在成为的自己身边拉走的东西。</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>伊斯兰教</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>基督教</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>犹太教</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>锡克教</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>佛教</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>印度教</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>许多穆斯林坚守的防护：从低垂目光，到远离 khamr（酒）与 maysir（赌）。</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>许多基督徒坚守的防护：从清心到安息日的休息。</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>许多犹太人坚守的防护：tzniut（端庄），以及作为分别之日的安息日。</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>出自《锡克行为准则》（Sikh Rehat Maryada）的防护，包括四大 kurehit 中的两条。</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>出自五戒以及佛陀对在家信众之教诲的防护。</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>许多印度教徒坚守的防护，根植于自制（brahmacharya）与洁净（shaucha）。</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>安息日休息</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>安息日</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>布萨日</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>远离屏幕的一天，用于敬拜、家人和休息。</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>在点燃蜡烛之前开始。大约 25 小时后，入夜时结束。</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>农历中的斋戒日，人们常在这些日子里减少分心之事。</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>低垂目光，守护贞洁（《古兰经》24:30–31）。</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Khamr，致醉之物（《古兰经》5:90）。</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir，赌博（《古兰经》5:90）。</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>Zina（通奸）及其诱因（《古兰经》17:32）。</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>清心与洁目（《马太福音》5:8，5:28）。</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>婚姻中的忠诚（《希伯来书》13:4）。</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>许多教派劝诫远离赌博：知足胜过得利（《提摩太前书》6:6–10）。</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Tzniut（端庄）与守护双眼（《民数记》15:39）。</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>关系中的忠诚与圣洁（《出埃及记》20:13）。</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>许多人在安息日和圣日远离信息流。</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>烟草，四大 kurehit 之一（《锡克行为准则》）。</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>通奸，四大 kurehit 之一（《锡克行为准则》）。</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>不可服用致醉之物（《锡克行为准则》）。</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>色欲（kaam），五贼之一。</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>第五戒：不饮用令心智昏沉的致醉之物。</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>第三戒：不邪淫。</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>被列为挥霍财富的途径之一（《善生经》，长部 31）。</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>正念：守护诸根，远离无尽的渴爱。</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya，驾驭欲望。</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>许多传统为保持清明与洁净（shaucha）而远离致醉之物。</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>《摩诃婆罗多》的掷骰之局和《梨俱吠陀》的《赌徒之叹》（10.34）都对此发出警示。</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>可选</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>空</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>已开启 %lld 项防护</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>已开启 %lld 项防护</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld 个应用</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld 个应用</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld 个网站</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld 个网站</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>锁定至 %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora 已开启 · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>就绪</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>还没有意图</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>精华</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>登录</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>或创建你的账户</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>你的账户</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>账户和方案</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>免费</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>前往页面或执行操作…</translation>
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
        <translation>设定今天的意图</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>结束今天</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>呼叫你的 Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>在我的屏幕上 Quibra</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>我的等级与解锁</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>键盘快捷键</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>在此之前不能解除屏蔽，也不能退出。坚持下去，赚取精华。</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>锁定你的屏蔽</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>时间结束前不能解除屏蔽，也不能退出。坚持下去，赚取精华。</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>从这里开始</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>开启你的第一项防护</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>选出让你偏离方向的东西：在下面开启一项防护，或屏蔽一个应用。每项防护都由你决定。</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>%@ 的防护已全部开启</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>开启 %@ 的全部防护</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>守 %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>守 %@ %lld 小时吗？</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>锁定社交、视频和我的屏蔽 %lld 小时</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>屏蔽应用需要 X11 会话。在当前会话中，被屏蔽的应用不会被隐藏；被屏蔽的网站和锁定仍然有效。</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>解除屏蔽时不再要求输入密码</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>已锁定</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>选择要屏蔽的应用</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>四处浏览</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>你的 Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>在页面上</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>窗口</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>前往任意页面或操作</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>今天、Vellmora、文库、你</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>下一个或上一个空间</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>下一个标签页</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>上一个标签页</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>你固定的页面</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>后退和前进</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>和你的 Vellmora 交谈</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>随时随地，在你的屏幕上 Quibra</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>逐条浏览智慧卷轴</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>逐个浏览 Vellmora</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>页面的主要操作</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>关闭面板或退出全屏</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>这些快捷键</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>在桌面设置中开启键盘导航后，Tab 键可在按钮和输入框之间切换。</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>此页面即将推出。</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>搜索应用</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>守护你的信仰要你守护的。这是可选的，每项防护都由你决定。</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>实践因群体和个人而异。这些是常见的防护，并非教规裁定。</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>帮我远离</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>被屏蔽的应用一打开就会隐藏，被屏蔽的网站会关闭。Vellmora 会介入，把你引回正轨。</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>到早上</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld 小时</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>屏蔽应用…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>信仰防护</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>你自己的清单</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>选择要屏蔽的应用…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>或按</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>即可屏蔽眼前的内容</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>添加网站，例如 %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>屏蔽</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>屏蔽网站需要我们的浏览器扩展。请将 Ostrelle OS 扩展添加到你的浏览器：它位于文件夹 %@ 中。</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>灯</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>皇帝</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>智慧之鸮</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>鹰</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>天使</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>白兔</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>羔羊</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>章鱼</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>猫</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>狗</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>哈士奇</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>萨摩耶</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>鲑鱼</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>大天使</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>神圣之光</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>耶路撒冷之狮</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>勇气与服务</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>法之鹿</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>古老智慧</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>希腊 Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>希腊天空 Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>北欧众神之父</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>埃及智慧之神</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>温暖 &amp; 鼓舞人心</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>平静 &amp; 踏实</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>睿智 &amp; 专注</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>勇敢 &amp; 守护</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>清醒 &amp; 警觉</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>温柔 &amp; 好奇</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>善良 &amp; 坚定</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>灵活 &amp; 直觉敏锐</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>温柔 &amp; 敏锐</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>踏实 &amp; 善于观察</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>安宁 &amp; 忠诚</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>目光清明 &amp; 坚定</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>坚韧 &amp; 不忘归途</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>清晰 &amp; 指引方向</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>温柔 &amp; 疗愈</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>宁静 &amp; 照亮</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>勇敢 &amp; 虔诚</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>坚定 &amp; 铭记</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>安宁 &amp; 觉醒</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>明辨 &amp; 沉着</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>善谋 &amp; 光明</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>守护 &amp; 果决</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>睿智 &amp; 高瞻远瞩</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>博学 &amp; 精确</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>长者</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>年轻人</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>甜美</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>坚强</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>教练</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>奶奶</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>僧人</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>战士</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>缓慢、深沉、阅尽世事</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>明快、敏捷、好奇</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>柔和、温柔、令人安心</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>沉稳、坚定、直接</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>充满活力，推动你行动</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>耐心、慈爱、略带俏皮</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>安静、简朴、专注当下</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>刚烈、自律、忠诚</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>灵动岛演示</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>已替换</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>现在结束今天</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>隐藏到明天</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>晚间回顾</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>更改意图…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>打开“今天”</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>你的 Vellmora 现在无法回答（HTTP %lld）。</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>请在“账户”中登录，以便你的 Vellmora 回答。</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>无法连接 Torvanel 服务器。</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>早晨的意图</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>祈祷</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>为今天定下一个意图，只需一次呼吸的时间。</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>结束今天：做到了、一半，还是放下？</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>一分钟的祈祷已为你准备好。</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>打开</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>放下也没关系。我会问问是什么挡住了你。</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>请先选择“做到了”“一半”或“放下”。</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>你做到了。+%lld 精华。</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>你做到了。</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>你完成了一部分。+%lld 精华。</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>你完成了一部分。</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>你放下了它，并说明了原因。明天早上再问你。</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>它会一直显示在屏幕顶部，直到 %@ 你结束今天。</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>在上方写一行即可设定。</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>昨天做到了</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>昨天做到一半</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>昨天放下了</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>昨天</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>早上好。</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>今天的一个意图</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>什么会让今天很棒？</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>它服务于</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>先和我一起做一次呼吸：吸气数到 4，呼气数到 6。</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>设定我的意图</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>今天不了</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>今天如你所愿吗？</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>今天早上你打算</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>做到了</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>一半</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>放下</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>是什么挡住了你？</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>你做这件事是为了事情本身，还是为了它带来的东西？</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>事情本身</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>它带来的东西</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>对今天的诚实回顾？</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>今天已结束</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>我会安静到明天早上。</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>晚安</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>今晚跳过</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>你的 Vellmora 无法回答。点按以重试。</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 %2，还剩 %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>显示语音模式</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>结束语音模式</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>隐藏语音按钮</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>隐藏语音按钮（可在设置中恢复）</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>和 %1 交谈</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 正在聆听 · 点按以打开</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>正在开始…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>正在聆听</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>正在思考</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>正在说话 · 点按以打断</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>已暂停 · 点按以说话</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>点按以重试</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>打开聊天</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>语音 · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>默认</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>大</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>更大</translation>
    </message>
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · 第 %lld 级解锁</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>%@ 本色</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>%@ 本声 · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>已允许 %lld / %lld 项</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld 条</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>关于 Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>添加 Google 账户…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>在浏览器中添加 Ostrelle OS 扩展，并在浏览器询问时允许它。</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>请在桌面设置的“在线账户”中添加你的 Google 账户。</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>允许</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>允许%@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>允许完整访问日历…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>始终</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>早晚</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>一时的冲动可能让你放弃承诺。密码会加上一次诚实的停顿。锁定在时间结束前仍无法解除。</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>回答</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>外观</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>视情况而定</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>每次对话时询问</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>自动 · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>平衡内在与外在的世界。</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>浏览器控制</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>日历</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>日历</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>换个称呼（可选）</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>无法连接 Torvanel</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>无法连接 Torvanel</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>请在桌面的声音设置中确认麦克风已连接且未静音。</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>选择 Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>经典侧边栏，所有页面列在一处</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>%@ 收尾</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>关闭此窗口后，Vellmora 仍在托盘（眼睛图标）中运行，所有快捷键照常可用。</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>已连接</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>已连接</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>联系支持</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>深色</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>深入而周到</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>删除账户</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa 是你的人性自我。orlin 是你的高我。Torvanel 是帮助你把两者结合起来的体系。Revivovud 是它的成果。</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>抹掉此电脑上的所有内容…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>晚间开始于</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>晚上：说说是否做到了</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>一切就绪。你的 Vellmora 已拥有所需的一切。</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>导出我的数据…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>悬浮语音按钮</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>获取 iPhone 版 Torvanel</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google 日历：在桌面的在线账户中添加你的 Google 账户，它的日历就会出现在这里，可用于“Plan my day”和日程安排。</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>理性优先</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>试听 %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>感性优先</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>你好，我是 %@。你需要时我随时都在。</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>高我（内在世界）</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>%@ 的说话方式</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>人性自我（外在世界）</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>后台运行</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>界面音效</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>语言</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>浅色</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>管理账户</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>跟随我的说话方式</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>跟随系统</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>来自其他 AI 应用的记忆</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>麦克风</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>早晨意图</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>早晨意图，%@ 收尾</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>早晨提醒时间</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>早晨：每天第一次使用电脑时设定一个意图</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>从不</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>此电脑尚未连接任何日历服务。</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>无额外停顿</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>尚未允许</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>未登录</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>未登录</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>暂无</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>通知</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>关闭</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>关闭时显示四个空间：今天、Vellmora、资料库和你。每个页面在两种方式中都有。</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>开启</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>开启</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>在 X11 桌面上，应用始终可以看到指针下方的屏幕。在 Wayland 下不行，快捷键会提示这一点。</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>登录时打开</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>立即打开早晨</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>打开通知设置…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>登录时打开</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>解除需密码</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>权限</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>性格</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>隐私</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>隐私政策</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>保护</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra、语音模式和 Rudiz Ov 保持深色：它们浮在你正在做的事情之上。</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>解除屏蔽或关闭保护时需要密码</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>同一账户、同一个 Vellmora、同样的宝石。你的电脑和 iPhone 共享套餐和宝石。</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>屏幕录制</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>设置一次，然后忘掉</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>与 Vellmora 的 SI（AI）共享</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>仅在你提问时共享</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>共享已关闭</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>简短直接</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>请先登录</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>请先登录：同步通过你的 Torvanel 账户进行。</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>登录以便一切都在一起</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>请查看你的邮件，并在这台电脑上点击链接。如果邮件里有 6 位验证码，也可以在这里输入。</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>我们会通过邮件发送登录链接给你。</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld 宝石</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>宝石</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>桌面版 Vantor 提供更多 Quibra · 查看方案</translation>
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
        <translation>桌面版 %@ · %@剩余 %lld 张 SI 图片</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>免费试用 · 现在 %lld 宝石，方案开始后每月 %lld 宝石</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · 每月 %lld 宝石</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>获取 Vantor · 每月 %lld 宝石</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>管理方案</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>选择 vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>选择 zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>切换到 vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>切换到 zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>每月，可随时取消</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>免费</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>从养成习惯开始。</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>适合每天签到</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>$0</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>永久免费，无需银行卡</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>每天 %lld 次 Quibra</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>每天 %lld 次 Rudiz Ov 解读</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>更多用量使用宝石</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>已包含</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>你的方案</translation>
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
        <translation>每天都够用。</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>适合日常专注</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>每月 %lld 次 Quibra 和 Rudiz Ov</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>每月 %lld 次 Vellmora 聊天</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>每月 %lld 张 SI 图片</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>畅聊无限制。</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>适合把它变成你的工作</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>无限次 Quibra 和 Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>无限次 Vellmora 聊天</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>每月 %@ 张 SI 图片</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>本月已用 %lld / %@ 张 SI 图片</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>Quibra %lld / %lld 次，</translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>%@ 结束</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>%@ 续订</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>会在浏览器中打开安全结账页面。你 iPhone 上的 Torvanel Vantor 是独立的，仍会照常带来它的宝石。</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>请在“账户”中登录以选择方案。</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>你的 Torvanel 账户</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>与 Torvanel 应用是同一个账户。登录后，Vellmora 会用它真正的声音说话。</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>此版本尚未包含登录功能。</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>你的 Vellmora 会用 Torvanel 的声音说话。</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>退出登录</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>已登录</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>已登录</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>步骤推进或有内容到达时会有轻柔的提示音。桌面的事件声音关闭时它们也保持安静。</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>声音</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>语音识别</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>语音识别在此电脑上使用其英语模型运行。如果缺少模型，请重新安装应用。</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>打开时启动</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>支持</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>与 iPhone 同步</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>条款</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>文字大小</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>与 Torvanel iPhone 应用相同的 Vellmora，相同的声音。%@ 会回复你的聊天和语音模式，并朗读回复。你的选择目前只保存在这台电脑上。</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>用于添加任务，并围绕日历规划你的一天。</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>用于出声提问。音频从不保存。</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>通过浏览器扩展关闭被屏蔽的网站。</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>用于查看你指向的内容。仅在你按下快捷键时。</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>在这台电脑上把你的话转成文字。</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>版本 %@ (%@)</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>声音</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>什么是 Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>当你提问时，光标下方屏幕的截图、附近的文字和你的问题会发送到 Torvanel 服务器和一个 SI 模型以获取回答。日记回复会发送你写的内容。不会存储任何内容，也不会用于训练；在你提问之前，什么都不会发出。</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>没有行动的智慧只是装饰。没有智慧的行动只是噪音。</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>你的账户、套餐和宝石与 Torvanel iPhone 应用共享。账户需在网页上删除，删除后各处都会移除。</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>你的账户、隐私、保护和权限。这里不会重复询问。</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>你的签到、日记、目标、精华和屏蔽都保存在这台电脑上。日志只记录次数和错误，从不记录屏幕内容或说过的话。</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>你的签到、三件事和目标</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>提醒的显示方式由桌面的通知设置决定。</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>你的意图会在屏幕顶部等到晚上。两者都保存在这台电脑上。</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>你的日记条目</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>你的套餐和宝石随账户同步到 Torvanel iPhone 应用，每 15 分钟检查一次。</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>你的套餐、宝石和 Vellmora 的声音都随你的 Torvanel 账户而来。</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>你的 Ridid Score 是每天对两者同步程度的读数。它不是你的价值，只是你当下的信号。</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>你的想法、习惯、情绪、需求、关系、选择、行动，以及亲历的人生经验。</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>你的 Vellmora 是 SI（AI）。它不是持证的治疗师、医生或咨询师，也不提供医疗、心理、法律或财务建议。它可能出错。如果你正处于危机中或有伤害自己的念头，请立即联系当地紧急服务或危机热线（在美国，可拨打或发短信至 988）。</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>你的智慧、直觉、价值观、目标、视角、临在，以及你知道自己可以成为的人。</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>通话无法开始。</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>此电脑无法进行通话：通话所用的网页引擎（Qt WebEngine）缺失或无法启动。</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>通话无法接通。请再试一次。</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>请在桌面的隐私设置中允许 Ostrelle OS 使用麦克风。</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>请在“账户”中登录，以便给你的 Vellmora 打电话。</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>通话会消耗宝石：每分钟 1 颗。可在侧边栏的“宝石”中获取更多。</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>通话无法开始（HTTP %1）。</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>正在连接…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 / %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>通话已结束 · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>无法连接</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>正在连接</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>已静音</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>正在问好</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>正在说话</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>通话已结束</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>随时都可以说话。%1 问好时，你也可以打断。</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>打开通话</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>结束通话</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>收起为可随意移动的小球</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>安静也没关系。慢慢来。</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>取消静音</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>静音</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>结束</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>你让我帮你挡住 %@。我们花一分钟，做点能给你带来回馈的事吧。</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>第 %lld 个，共 %lld 个</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld 秒</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 个开合跳</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>脚步轻盈 · 手臂举到最高</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 个深蹲</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>双脚与髋同宽 · 挺胸 · 慢慢下，慢慢起（或扶椅深蹲）</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 个俯卧撑</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>双手在肩膀正下方 · 或扶墙俯卧撑</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 次缓慢呼吸</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>用鼻子吸气 · 呼气更长 · 放松肩膀</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>安慰</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>温暖、自在、被拥抱</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>释放</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>压力离开身体</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>连结</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>被看见或被回应</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>休息</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>让神经系统慢下来</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>新鲜感</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>用新东西打破循环</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>刺激</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>能量或强度</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>安全感</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>可预期、可掌控、脚踏实地</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>开始一项任务</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>喝水</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>出门走走</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>整理我的空间</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>给某人发消息</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>继续我的修习</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>吸气</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>长长呼气</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>冲动升起。</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>冲动到顶。</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>冲动消退。</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>锁定至 %@？</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>锁定至明天 %@？</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>锁定至 %1$@ %2$@？</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>不是这个。不是现在。</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>一分钟，长长呼气</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>动一动</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>开合跳、深蹲、俯卧撑</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>重新聚焦</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>说出任务，然后开始</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>驾驭冲动</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>让它升起，再让它过去</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>我没事，回去做事</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>就是这个</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>过去了</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>你来这里本来要做什么？</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>一项任务，几个字就好</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>现在</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>只管接下来的十分钟。别的都不管。</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>你真正需要的是什么？</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>你下一个契合自己的行动</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>通过 Apple 继续</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>通过 Google 继续</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>通过邮箱继续</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6 位验证码</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>使用其他邮箱</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>给我发送链接</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>你的 Vellmora 可以一开始就了解你。问问你已经在用的 AI 应用记得你什么，然后只带来你选择的内容。</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. 选择应用</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. 问它对你了解多少</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. 把回答粘贴到这里</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>复制问题</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>问题已复制</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>打开 %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>把问题粘贴到 %@，然后复制它的完整回答。</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>读取</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>在这台电脑上读取。保存之前不会发送任何内容。</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>没有读到可用的内容。请粘贴回答中的事实列表。</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>找到 %lld 条事实。取消勾选你不想让你的 Vellmora 知道的内容。</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>把 %lld 条带给我的 Vellmora</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>返回</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>宝石 · 每分钟语音、每张图片或每次额外读屏消耗 1 个</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>与 Torvanel iPhone 应用共享：在这里购买，随处使用。这里也更划算，没有 App Store 手续费。</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>会在浏览器中打开安全结账页面。付款完成后宝石会立即到账。</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>宝石</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>桌面版方案</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>想和你的 Vellmora 聊多久都可以</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>包含</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>推荐</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>什么都没设置。告诉我今天为了哪一件事。</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>今天的意图：%@。</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>你今天的 Ridid 分数是 %lld。下一步：%@。</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>你今天的 Ridid 分数是 %lld。</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>你想聊些什么？</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>你今天的一个意图是什么？</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>以 %@ 的身份</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>仅在屏幕上显示</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>离线 · 这台电脑的声音</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>登录后即可收听</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Vellmora 的声音已就绪。</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>请在“账户”中登录以收听 Vellmora 的声音。未登录时，回答只显示在屏幕上。</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>正在使用 Voice Vellmora 的声音（OpenAI marin）。</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>你已离线，Vellmora 会先使用这台电脑的内置声音，直到你重新联网。</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>目前回答只显示在屏幕上。%@。</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>按住 Ctrl+Alt+Space</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>轻按即可询问光标下的内容。说话或打字都可以。</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>继续按住：圈出它并说出你想要什么。松开即提问。</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>随时关闭 Quibra。</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov：倾听更高的自我，得到唯一要做的事，然后专注。</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>屏蔽你面前的应用或网站。</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>关闭提问框或涂画。</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>指向任何东西</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora 会看到你指向的内容，大声回答，并以一句真正的智慧之言为依据。</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>试一试</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>询问屏幕上的内容</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>指向某个内容，然后在任何地方按 Ctrl+Alt+Space。也可以从这里开始 Quibra。</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>立即 Quibra</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>快捷键，随处可用</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>在你带来之前不会保留任何内容。之后它们会随你的消息一起发送给 Vellmora，让它了解你。你随时可以在这里删除任何一条。</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>你的 Vellmora 从 %2$@ 了解了 %1$lld 件事</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>全部忘记</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>已加密保存在这台电脑上。</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>无法保存在这台电脑上。这些事实尚未保留；请重试。</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · 记住重要的事，只保存在这台电脑上</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>已选 %lld 位</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>已选 %lld 位 · 请至少选 3 位</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>再来20分钟</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>问问 Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>问问 Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>吸一口气，再慢慢地长长呼出。感受双脚踩在地上。</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>通话</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>选择…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>对话</translation>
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
        <translation>给它20分钟。</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>帮我做决定</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>你好，我是 %@。我该怎么称呼你？</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>隐藏号码</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>我总在拖延</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>我一直在拖延：</translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>我在纠结该选哪个：</translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>如果你现在想找人聊聊：</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>如果你身处危险，请拨打当地的紧急电话。</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>我挺过来了</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>只问 Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>我们一起慢慢地呼吸一次。</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>给你的 Vellmora 发消息…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>选择谁来参与。每个问题会从你的圈子里选出三位。</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>按 Return 发送 · 按 Shift+Return 换行 · 你的 Vellmora 是 SI（AI），不是心理治疗师、医生或咨询师。遇到危机？请拨打或发短信到 988（美国），或联系当地紧急服务。</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>稳住</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>查看方案</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>参与：%@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>跳过</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>我心里有件事：</translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>开始20分钟</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>开始聊天</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>坚持住。它会到达顶点，然后慢慢减弱。</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>聊一聊</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>现在找人聊聊</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>正在聊：%@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council 正在商议…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>重试</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>冲动会涨起，也会退去。你只需要熬过这一次。</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>使用初始圈子</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>我记得的事</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>你挺过来了。</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>20分钟到了。你现在感觉怎么样？</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>你的 Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>你的 Vellmora 正在思考…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>你的对话加密保存在这台电脑上。</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>你的名字</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>你的 Ridid 打卡和你的名字，通过你的 Torvanel 账户同步。Vellmora 的记忆留在各自的设备上。</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>请在“账户”中登录与你 iPhone 上相同的 Torvanel 账户。</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>正在同步…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>立即同步</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>上次同步：%@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>谁与你同行？</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmora</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>神圣</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>试听</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>与 %@ 同行</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ 与你同行</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>宝石</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>获取更多</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>宝石：用于语音分钟、SI 图片和额外读屏。点按获取更多。</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>请在“账户”中登录以购买宝石。</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 个宝石可用于 1 分钟语音、1 张图片，或超出今日免费次数的 1 次读屏。与你的 iPhone 共享。</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>会在浏览器中打开安全结账页面。</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>你的桌面不显示 Ostrelle OS 的通知。</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>锁屏文字从不显示你的意图、日记或任何人的名字。</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>正在和你说话。</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>正在仔细想想。</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>很好，这一项算进今天了。</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>该放松下来了，明天的事明天再说。</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>今天最重要的一件事是什么？</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>你需要我时，我就在这里。</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@，你的 Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>已守住</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>守住一半</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>已放下</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>%@ 收尾</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>设定</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>正在聆听…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>正在聆听。停顿一下即可发送。</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>说出来：你一停顿，你的话就会发给你的 Vellmora</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>和你的 Vellmora 说说…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>给你的 Vellmora 打电话：实时语音通话。每分钟 1 个宝石；未用完的分钟会退回。</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>你的 Vellmora 记得的事</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>来自你们对话的简短笔记，加密保存在这台电脑上。敏感的笔记只在你再次提起该话题时才会用到。</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>关于你</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>称呼我</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>我为什么来这里</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>我希望的</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>未填写</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>即将到来</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>来自我们的对话</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>还没有内容。</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>不要问</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>忘掉这条</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>忘掉一切，包括对话</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>生日：%@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>你说过要：%@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>明天</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>复制</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>向图书馆里的一位思想者提问。回答只来自他们自己的话，并注明出处。</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>正在聆听。停顿一下即可结束。</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>听写</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>精华</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>内心世界</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>真实度</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>你的连续记录</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>势头</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>你的曲线</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>你的等级</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld 天</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>查看你的 Zovoz 曲线</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>查看你的精华曲线</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>通话中</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>和%2$@聊聊你的%1$@曲线</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>它说明了什么，以及下一步该做的一件事。</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>等级 %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@，又进一级。</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>你现在是%@了。</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>你现在是%@了。</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>传奇</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>明灯</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>导师</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>向导</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>建设者</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>践行者</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>学徒</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>探索者</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>求索者</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>信仰 · 印度教传统</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>来自 Torvanel 文库</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>出处</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>你的一天：%lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>几天后会显示你的平常水平。</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>正好是你的平常水平。</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>比平常高 %lld。</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>比平常低 %lld。</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Wayland 下无法截取屏幕。请登录 X11 会话，让 Ostrelle OS 能看到你的屏幕。</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>全局快捷键（Ctrl+Alt+Space、Ctrl+Alt+B 和 Ctrl+Alt+A）需要 X11 会话；在 Wayland 下不可用。</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>关于 Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>检查更新…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>设置…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>打开 Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>隐藏 Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>编辑</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>剪切</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>粘贴</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>全选</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>显示</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>全屏幕</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>最小化</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>帮助</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>键盘快捷键</translation>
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
        <translation>暂时关闭（Esc）。我稍后再问。</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>麦克风或语音识别已关闭。请在 设置 → 权限 中开启。</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>语音识别暂时不可用。请改为输入文字。</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>无法启动麦克风。请改为输入文字。</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>我没有听到任何内容。请点按麦克风再试一次。</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>语音识别暂时无法使用。请改为输入文字。</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>宝石购买尚未开放。请稍后再试。</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>套餐尚未开放。请稍后再试。</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>账单管理尚未开放。</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>付款页面暂时不可用（HTTP %lld）。</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>请先登录。</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>此版本不包含登录功能。</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>登录已取消。</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>没有 Torvanel 账户使用该邮箱。请先在 Torvanel 应用中注册。</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>该验证码已过期或不正确。请发送一个新的。</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>尝试次数过多。请等待一分钟，然后发送新的验证码。</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>登录没有返回会话。</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>登录失败。</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>登录失败（HTTP %lld）。</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>登录没有返回应用。登录返回地址可能尚未获准。</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>该链接不包含登录信息。请从这台电脑发送一个新的。</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>该链接来自另一台设备或较早的邮件。请从这台电脑发送一个新的。</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>请输入邮件中的 6 位验证码。</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>同步失败（HTTP %lld）。</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>我今天会问问你%@的事。</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>我明天会问问你%@的事。</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>我会在%2$@问问你%1$@的事。</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>撤销</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>知道了</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>退出全屏幕（Esc）</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>全屏幕（%@）</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>设置（%@）</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>你的账户、方案和登录</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>登录或创建你的 Torvanel 账户</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>选择你的 Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>像打电话一样的实时语音通话。每分钟 1 颗宝石；未用完的分钟会退回。</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>大声说出来，无需动手</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Council of 33 中的三位会加入你的下一条消息</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>收起为悬浮小球（继续聆听）</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>更小</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>结束语音模式（Esc）</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>有一个参数太长：最多 %lld 个字符。</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>该命令太长，无法交给 Ostrelle OS。</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>另一个用户的程序占用了 Ostrelle OS 的套接字，因此没有交出任何内容。</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>内容太长，无法用来交谈：最多 %lld 个字符。</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>这个意图太长：最多 %lld 个字符。</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS 无法启动：它的套接字文件夹 %@ 并非仅归你所有。请删除它，或将 XDG_RUNTIME_DIR 设为一个私有文件夹。</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS 无法在这台电脑上自动重新打开</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>只要 Ostrelle OS 在运行，锁定就会保持。但如果它被关闭，没有任何东西会重新启动它：用户服务管理器（systemctl --user）不存在，或拒绝了锁定的服务。</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>你的对话没有被保存：保管其密钥的密钥环已锁定或未在运行。新消息会保留到它打开为止；在此之前退出会丢失它们。</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>你的对话没有被保存：密钥环中的对话密钥已损坏，因此无法打开已保存的对话。它们在磁盘上保持原样。</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>无法保存你的对话。请检查磁盘是否已满，以及你的主文件夹是否可以写入。</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>你的对话没有被保存：已保存的对话无法读取，也无法移到一旁，因此保持原样。</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>无法读取你保存的对话，因此已开始新的历史记录。旧文件保存在 %@。</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>在“今天”为 Ridid 打分，你的曲线就从这里开始。</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>你获得的精华会逐日显示在这里。</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>在“今天”检查你的内在世界，开始这条曲线。</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>为你有多忠于自己打分，图表就会显示在这里。</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>平均</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>已评分天数</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>共 %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>总计</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>平衡度 %lld%%</translation>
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
        <translation>人性自我</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>更高自我</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>最近：%@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>平衡</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 至 +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>积极</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>消极</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>忠于自己</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid 由你的签到（70%）、你有多忠于自己（15%）以及过去四周的内在世界（15%）组成。它不是你的价值，只是你当前的信号。</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE（%@ et al., 2009）：过去四周里你体会每种感受的频率。</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>保持平衡</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>偏向你的更高自我</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>偏向你的人性自我</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>人性自我</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>更高自我</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>暂无读数</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>状态流畅</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>势头渐起</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>找到节奏</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>重新校准</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>起步阶段</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>找到 %lld 条：“%@”</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>全部</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>只用 %@ 的原话回答：%lld 句经过核实，句句注明出处。</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>提问</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>向 %@ 提问…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>问问书库</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>挣脱束缚</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>选择一位声音</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>请先选择一位声音</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>清除 (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>已复制</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>创造力</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>伦理</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>每个回答都出自作者本人已进入公有领域的原话。</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>内在功课</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>学习</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>放下</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>书库之声包含在桌面版 Vantor 和 Zephra 中。</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>爱</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>心态</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>生死</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>自然</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>暂无“%@”的结果。</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>在 %@ 上</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>一次一句。</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>韧性</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>收藏</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>已收藏</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>搜索未能加载。请检查网络连接后重试。</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>搜索语句、作者和心得</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>请在“账户”中登录后再向书库提问。</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>暂时无法连接书库。</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>与 %@ 相同的书库：每一句都属于公有领域，并注明出处。</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>这位声音未能回答。请重试。</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>时间</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>试试一个词，比如勇气、悲伤或耐心，或者一位作者的名字。</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>智慧卷轴未能加载。请检查网络连接后重试。</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· 社区心得</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>“%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>无法连接 Torvanel 服务器。没有花费宝石。</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>描述你最理想人生中的一个瞬间。Vellmora 会把它画出来。把它放在你看得见的地方。</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>把你正在创造的生活铺展开来。</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>看看你正在成为谁。</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>一年后的周日早晨：我跑完了半程马拉松，正在为家人做饭……</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>无法复制该图片。</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>与你共建生活的人</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>图片没有生成。没有花费宝石。</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>图片已画好，但无法保存到这台电脑。</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>几年后，你会成为谁</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>你的看板是空的。你的第一张图片会出现在这里，旁边是你目标的图片。</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>你的文字只会发送一次给 SI 图像模型，不会被保存。图片保留在这台电脑上。</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>你关注的每个生活领域一列，其中每件事一张卡片。</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>添加 %lld 个列表%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>已添加 %lld 个列表%@。</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>已导入：%lld 个列表%@，%lld 张卡片%@。</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>添加卡片</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>添加列表</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>添加图片…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>添加</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>添加</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>添加或导入</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>添加到看板</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>动画</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>看板</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>身体、睡眠和你关注的数字</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>卡片</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>更换图片…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>选择 Trello 的 JSON 导出文件，或 Notion 的 CSV 或 Markdown 导出文件。</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>选择背景图片…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>想做的酷事</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>创作</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>每日规程</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>删除卡片</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>删除列表</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>梦想、旅行和大胆尝试</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>版画</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>输入卡片</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>从 Apple Notes 或任意文本（粘贴）…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>从 Notion（CSV 或 Markdown 导出）…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>从 Trello（JSON 导出）…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>目标</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>感恩</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>健康</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>财富如何积累，每天一个杠杆</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>从 Trello 导入</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>在 Apple Notes 中选中备忘录的文字并复制（Ctrl+A、Ctrl+C），然后粘贴到这里。标题或以“:”结尾的行会开始一个列表；其下的每个项目符号或每一行都是一张卡片。</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>包含示例卡片</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>水墨</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>人生愿景</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>列表名称</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>我</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>左移</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>右移</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>移动到</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>我的价值观</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>我的人</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>我的工作</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>其中没有找到列表或卡片。</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>暂时没有可添加的内容。</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Notion 看板：导出为 CSV 或 Markdown，然后使用“添加或导入”。</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>正在绘制你的场景……大约需要半分钟。</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>油画</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>粘贴一条笔记</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>从备忘录粘贴</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>随意选择。之后可以重命名、调整顺序或删除。</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>图片</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>一年来的证明</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>人际关系</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>提醒</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>移除背景</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>移除</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>重命名</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>请在“账户”中登录以生成图片。</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>心灵</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>从推荐列表开始</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>带示例的推荐列表…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>推荐列表</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>这需要 1 个宝石。可在侧边栏的“宝石”中获取更多。</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>今天最重要的几件事</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>你每周都会问自己的问题</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>你奉行的准则</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>梵高</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>当下愿景</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>想象最好的自己</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>生成 · 1 个宝石</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>水彩</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>财富</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>每周回顾</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>已经在支持你的一切</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>让你脚踏实地的东西</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>你创造并带给世界的东西</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>艰难的日子里你需要听到的话</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>你关注生活的哪些方面？</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>你雷打不动的事，按顺序</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>你关注的每个生活领域一列，其中每件事一张卡片。</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>画出来</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>正在绘制…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>出了点问题。</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>无法连接 Torvanel，将在 15 分钟后重试。</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>来自你的 iPhone 的 1 天</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>来自你的 iPhone 的 %lld 天</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · 第 %lld 名，共 %lld 个</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · 连续 %lld 天</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>已兑现 %lld 个 · 进行中 %lld 个</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>提前一天</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>推后一天</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>承诺</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>复制、发邮件或保存</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>电子邮件…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>给不在 Torvanel 上的人。内容包括你的数据、你的承诺、今天完成的任务和你的目标标题。</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>我承诺…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>信守承诺</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>与朋友结对，组队比拼，并许下有日期的承诺。</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>许下一个有日期的承诺</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>一个具体且有日期的承诺，胜过五个含糊的承诺。</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>另存为文本文件…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>大声说给某个人听。</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>把打卡发到任何地方</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>文本</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>本周</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>你的 Ridid 团队</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>你的 Torvanel 伙伴</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>你的承诺</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>你身边的人 · 难熬的夜里</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>截止 %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>邀请朋友</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>已兑现</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>已结对</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>已逾期 · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>创建或加入</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>本周 %2$lld 支团队中的第 %1$lld 名</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>2 到 8 人。团队的 Ridid 是所有人的 7 天平均值，缺席的一天按零计算。</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>%lld 人的团队</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>任何持有此代码的人都可在 7 天内加入，最多 8 人。</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>在“今天”中打卡即可计入你的分数。缺席的一天对团队按零计算。</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>今天已打卡</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>全员连续打卡的天数</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>全球榜</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>加入 %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>加入 %@？已有 %lld 人。</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>加入 %@？已有 %lld 人。</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>加入团队</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>退出</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>退出这个团队？</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>查找</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>生成邀请码</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>新代码</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>今天还没有</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>正在发送今天的分数…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>在全球榜上显示</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>在“账户”中登录即可创建或加入团队。</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>创建团队</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>创建团队</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>团队 ZOVOZ · 7 天</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>团队已满</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>团队名称</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>榜单只显示排名、人数和分数，从不显示你的团队名称。</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>本应为第 %lld 名，共 %lld 支 · 未上榜</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>对方看到的你的名字</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>你的分数会随你离开。如果你是最后一人，团队将结束。</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>你的团队</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>团队只能看到你的名字、今天的打卡和你的 7 天平均值，其他都看不到。</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ 没有开启加油</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ 今天在为你加油。</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>接受加油</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>为 %@ 加油</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>今天已加油</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>复制代码</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>复制链接</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>通过电子邮件发送链接…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>尚未分享</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>邀请朋友</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>这将对你们双方结束，所有加油也会一并清除。</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>成为 %@ 的伙伴？</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>用代码加入</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>退出这段伙伴关系？</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>每天一次加油</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>仅限使用一次，7 天内有效。对方在手机或电脑上的 Torvanel 中输入。</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>%@分享</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>在“账户”中登录，即可在 Torvanel 上与伙伴结对。</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>你有一个未使用的代码；新代码会替换它。</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>你只分享最近七天和连续记录，不包括日记、目标或聊天内容。</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>你们已结对。对方的应用分享后，他们的每一天会显示在这里。</translation>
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
        <translation>距离等级 %2$lld 还差 %1$lld 精华。只能靠你的行动获得。</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>圆满的一天</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>晋升</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>晋升为%@？</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>晋升</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>晋升 %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>到达等级 %lld 后可以晋升，最多十次，等级保持不变。</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>极光</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>青铜</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>青铜徽章</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>天穹</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>天穹徽章＋星尘</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>宇宙</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>进入下一个段位</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>黎明</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>钻石</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>钻石徽章＋闪光</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>黄昏</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>永恒</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>永恒徽章＋脉动光晕</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>黄金</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>黄金徽章＋金色经验条</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>在 设置 › Vellmora 中</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>LV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>等级 %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>等级 %1$lld · %2$@。距离等级 %4$lld 还差 %3$lld 精华。点击查看你的段位。</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>等级 %lld，已达顶峰。点击查看你的段位。</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>最高晋升：传奇地位</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>传奇徽章＋全息资料卡</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>黑曜石</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>黑曜石徽章＋暗色光环</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>随段位获得的性格</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>铂金</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>铂金徽章＋动态光环</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>请先达到等级 %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>圣所</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>场景 · 每个页面的背景</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>白银</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>白银徽章＋称号光晕</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>星野</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>神殿</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>最高等级。</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>称号</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>超凡</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>尚未晋升</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>等级 %lld 解锁</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>无段位</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>使用%@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>今天的每一项你都完成了，这是你的第一个圆满的一天。</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>今天的每一项你都完成了。圆满的日子已有 %lld 天。</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>等级保持不变，徽章会改变。</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>这一天由护盾补上了</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>色条显示每个时段坚持的天数；白色标记是上一个时段。数字是你的 Ridid 变化。</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>最长连续</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>每日</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>每周</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>每月</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>每坚持 7 天获得一个护盾，最多可持有 3 个。错过的一天会自动用掉一个，所以一次失误永远不会打断你的连续记录。</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>上一时段</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>护盾</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>护盾</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>到场</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>到场 · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>到场，越契合越明亮</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>连续</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>本月</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>天坚持</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>今天已坚持</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>今天还未完成</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>不含护盾</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>最佳</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>平衡内在与外在的世界 · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>复制图片</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>天 契合</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>天 契合</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>打开方式…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>护盾</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>另存为…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>分享连续记录</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>本周</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%2$lld 天中坚持了 %1$lld 天（上个月 %3$lld 天）。</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%2$lld 天中坚持了 %1$lld 天（上周 %3$lld 天）。</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>再签到几天，就能把今天和你的一周作比较。</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>在 Ridid 签到，看看今天与你这一周相比如何。</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>放缓</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>尚未开始</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>渐入佳境</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>为 Ridid 评分满 %lld 天，即可看到趋势。</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>本月 Ridid 下降了 %lld。</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>本周 Ridid 下降了 %lld。</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>本月 Ridid 上升了 %lld。</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>本周 Ridid 上升了 %lld。</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>上升</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>保持到场</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>平稳</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>与过去七天相比，今天的 Ridid 为 %@。</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>无法连接到位于 %@ 的 Torvanel 服务器。</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>你的 Vellmora 暂时无法规划这件事。</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>日历已关闭。请在 Ostrelle OS → 设置 → 日历 中打开。</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>无法添加到日历：%@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>没有可添加新日程的日历。</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>允许 Ostrelle OS 使用你的日历吗？</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS 会读取今天的日程以便围绕它们做计划，并把你选择的时间块（各带一个提醒）添加到在 设置 → 日历 中选定的日历。你可以随时在那里更改。</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>默认日历</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>新日程添加到</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>道教</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>跨信仰</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>放下</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>斯多葛</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>阿门</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>按住…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>按住说阿门</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>按住以结束祈祷，今天的连续记录就能保持。</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>今日祈祷</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>今晚祈祷</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>今天已祈祷</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>不到一分钟</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>下一篇祈祷：%@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>收藏这篇祈祷</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ 精华 · 祈祷天数：%lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>你需要什么？</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>换一篇</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>祈祷随应用版本一起加载。</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>你今天已祈祷</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>祈祷天数：%lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>已收藏 · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 篇祈祷</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>为你所背负的</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>神圣传统</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>祈祷与交托</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>把它交给上帝，交给本源，交给更高的自己。</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>每天有超过十亿人祈祷。今天，你也是其中之一。</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>向谁祈祷</translation>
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
        <translation>改变自家祈祷的开头称呼。</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>公有领域译本；每篇都注明其版本。</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>收藏一篇祈祷，它就会留在这里。</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>剩余 %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld 分钟</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分钟和谐呼吸。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分钟箱式呼吸。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分钟长长呼气。</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n 分钟 4-7-8 静心。</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>4-7-8 静心</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>几分钟平稳的呼吸。保持你的连续记录，还能获得精华。</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>箱式呼吸</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>再来一次</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>呼气</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>和谐呼吸</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>回到你的身体。</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>提前结束</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>吸五秒，呼五秒。平稳均匀。</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>吸四秒，屏住，呼气，屏住。让头脑清爽。</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>屏息</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>吸四秒，屏七秒，呼八秒。帮助放松下来。</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>时长</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>呼气比吸气长。让身体平静。</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>今天的连续记录保住了。</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Vellmora 指引</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>只保存在这台电脑上。%@ 只会提出帮你联系他们，从不主动联系任何人。</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>两周内 %lld%@ 天</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>已选 %lld / %lld</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>添加</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>复制一条消息，并在有邮件或短信应用时打开它。由你自己发送。</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>诚实</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>勇气</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>家庭</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>信仰</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>技艺</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>自由</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>善良</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>自律</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>平和</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>成长</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>奉献</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>当你的意图服务于%@并且你做到时，它就会填满。做到七天即可填满。</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>给 %@ 发消息</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>名字</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>为你的 orlin 命名。</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>尚未践行</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>或者用你自己的话</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>电话或邮箱（可选）</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>你希望自己的每一天所代表的三件事。每天早晨的意图都可以服务于其中之一。</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>你 · 价值观</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>你的 orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>结束</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>过渡之间</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>新的开始</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ 可以根据你告诉她的内容建议措辞。你保存的文字属于你，她会按原样使用。</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>一份工作、一段关系、一个地方，或一个不再合适的自己。给这个阶段命名，会改变 %@ 和你说话的方式。</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>一个转折期</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>一种身份、一个角色、一个习惯…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>阿周那颓然坐在战车座上，</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>弓箭从手中落下，心中悲苦。</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>你是否正在走出某些东西？</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>宁做自己的事，纵有过失，</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>《薄伽梵歌》%@ · 埃德温·阿诺德爵士译，1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>用晚上的回顾结束几天之后，这里会填上：你做到了什么、放下了什么，以及你是否为了工作本身而做。</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>正在生长的</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>结束这个阶段</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>和 %@ 一起找到它</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>出自《薄伽梵歌》</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>来自你在这台电脑上的晚间回答。</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>帮我找到我的正法（dharma）。一次只问我一个问题。</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>帮我检验这是否真的是我的正法（dharma）。</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>隐藏早先的草稿</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>尽力去做自己的本分，即便失败，</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>保持不变的</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>它如何变化</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>我觉得自己可能正在走出某些东西。帮我判断这是否是一个转折期。</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>我正处在转折期。帮我看看我现在走到了哪里。</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>用你自己的话</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>用你自己的话 · 第 %lld 稿</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>让正当的行为</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>我的正法</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>我的转折期</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>只有真的符合时才这样称呼它。</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>这里呈现的是《薄伽梵歌》的教导，一种传统的地图。晚间的问题——为了工作本身，还是为了它带给你的——出自 2.47。</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>正在走出的</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>转折期</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>转折期 · 自 %@ 起</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>选择“是”后，%@ 会多问少推，陪你告别过去的自己，也不会在相关的人之间选边站。</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>和 %@ 聊聊</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>先聊一聊</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>也胜过出色地去做别人的事。</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>也胜过去承担并非自己的事，哪怕它们看似美好。</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>《薄伽梵歌》始于绝望，始于转折之时。教导随后才到来，在一场漫长的对话中。</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>属于我的工作是…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>成为你的动机，而非由此而来的果实。</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>什么是你该做的事？</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>依然真实的…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>你的晚间记录显示 · 最近 30 天</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>你正在成为的人…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>威廉·布里奇斯把转变描述为：先是结束，然后是令人困惑的过渡之间，最后是新的开始。新的自己正是在过渡之间形成的。</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>是的，我正处在其中</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>你 · 正法</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>你 · 阶段</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>价值观说明什么重要。你的正法是属于你的工作，你会在自己的日子所呈现的事物中找到它。</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>为了工作</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>为了回报</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>一半</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>放下</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>这样更好：一个人去做</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 分钟</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 分钟</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 小时</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 分钟</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 小时</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>已添加到 %1$@ %2$@，提前 10 分钟提醒。</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>上个月</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>下个月</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>添加到日历</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>安排</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>时间</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>时长</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Vellmora 指引</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>先呼吸</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>以后再说 · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>先和我一起呼吸。</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld 分钟 · 其余一切都先退后</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>结束专注</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>其他应用保持原样：此桌面不允许 Ostrelle OS 隐藏它们。</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>听听最重要的是什么，然后屏蔽其他一切。%@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld 项未完成，按你的日历安排</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>把你的 3 件事安排进日历</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>现在做什么？</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>根据你的任务、目标和感受给出下一步</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>你的下一步</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>加入我的 3 件事</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 分钟</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 分钟</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 分钟</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 小时</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 分钟</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>今天的 3 件事之一。</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>迈向：%@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>没有可安排的内容：请先添加今天的 3 件事或目标步骤。</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>“Plan my day”需要查看你的忙碌时间。请在 Ostrelle OS → 设置 → 日历 中开启。</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>有 %lld 项在晚上 9 点前排不下。明天也可以。</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>已将 %lld 个时间块添加到你的日历。</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>由 Ostrelle OS 规划。</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>你未完成的任务和目标步骤，按日历中已有的安排排进空闲时间。</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>添加要安排的任务…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>全部添加到日历</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ 正在阅读…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld 个习惯</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld 个清单</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 个习惯</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 个清单</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>添加到这台电脑</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>已添加到这台电脑</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>已添加 · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>用语音回答</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>在思想家中请教%@</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>开始这一天</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>身体</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>平静</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>无法连接指南目录。正在显示应用自带的指南。</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>每日流程，作为你看板上的一个清单</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>每个指南都可以给你的 Vellmora 一个声音，在你的看板上加入每日流程和清单，并带来自己的日记问题。它添加的任何内容你都可以修改或删除。</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>晚间完成</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>晚间回顾</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>晚间 · 日记</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>晚间：%@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>专注</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>免费。你随时可以删除它。</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>它的问题显示在日记页面</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>它的声音和日记问题会停止。它添加到看板的清单会保留，除非你也把它们移除。</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>日记问题</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>给你愿景板的清单</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>回头看看</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>由 Torvanel 团队制作，上架前经过审核。</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>由 Torvanel 团队制作。目录开放后会有更多。</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>早晨完成</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>早晨的意向和晚间的回顾，附上你的 Vellmora 的回复。随时可以用语音回答。</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>早晨 · 日记</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>早晨：%@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>下一步</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>还没有指南。</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>打开看板</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>在你电脑里运行的程序。</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>目标</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>阅读</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>移除指南及其看板清单</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>移除指南，保留卡片</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>移除这个指南？</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>开启这一天，收尾这一天。</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>停止语音</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>更新到版本 %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>想写多少就写多少</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>写在这里</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>你可以让今天就此圆满。</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>你的 Vellmora 会把每个问题读出来；开口回答即可。</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>你的 Vellmora 保留自己的安全规则和危机关怀。指南只设定语气和重点。</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>你的 Vellmora 以%@的身份说话</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>你的 Vellmora，化身%@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>你的方向已经定好。</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>你过去的早晨和晚上会显示在这里。</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>已添加</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>晚间</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>日记</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>错过了？现在写</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>早晨</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>正通过你的 Vellmora 说话</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>今晚</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>已写</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>早晨的 Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>选择今天重要的事。</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>晚间反思</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>回顾今天，选择接下来要做的事。</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>你现在感觉如何？</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>沉重</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>平淡</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>充满活力</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>你珍惜生活中的什么？</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>今天你将如何保持内心的平静？</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>你在朝什么方向努力？</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>完成哪 3 件事会让我有成就感？</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>什么在我的掌控之中？</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>什么不在我的掌控之中？</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>开始这一天之前，我想放下什么念头？</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>今天你想成为怎样的人？</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>今天过后你感觉怎样？</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>今天你在哪里表现出了最好的自己？</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>有没有哪个时刻你会换种方式处理？</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>有重要的事没完成吗？</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>你大多是从容回应，还是本能反应？</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>今天是什么在引导你的选择？</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>这反映出你想成为的那个人吗？</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>明天你要做的一件事是什么？</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>你想放下什么？</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>戴着面具</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>有所保留</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>一半一半</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>基本是我</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>完全是我</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>坦然面对自己的极限，不戴面具，不做表演。</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>早上</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>下午</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>晚上</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>随时</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>补水 + 电解质</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>起床后 15 分钟不碰手机</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>祈祷、静默或扎根练习</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>活动、散步或拉伸</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>训练</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>读一条心得</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>下午 3:30 后不摄入咖啡因</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>一次有意义的交流</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>守住睡眠时间</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>每天 %lld 次</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>每天 1 次</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · 休息日</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · 连续 %lld 天 · 最佳 %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · 最佳 %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>已完成 %lld / %lld</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>已完成。再点一次可撤销。</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>记一次</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>今天你有多忠于自己？</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>编辑…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>删除习惯</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>今天</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>习惯，例如：步行 8–12k 步</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>执行日</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>新习惯</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>你每天要做什么？</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>或者自定义</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>编辑习惯</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>删除</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>现在该做</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>新习惯</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>从几个小习惯开始。</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>先挑几个开始。每个习惯都有目标、执行日和时段。</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>选择你的习惯</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>日</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>周</translation>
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
        <translation>每日 zovoz 回顾</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>每周 zovoz 回顾</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>每月 zovoz 回顾</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>每年 zovoz 回顾</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>完成 %lld 项</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>感恩 %lld 条</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>转向 %lld 次</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>下一天</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>下一周</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>下一年</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>你的 Vellmora 会读取这一天的签到、完成的任务和感恩，然后说出你的收获、一个改变和你的重点。</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>你的 Vellmora 会读取本周的签到、完成的任务和感恩，然后说出你的收获、一个改变和你的重点。</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>你的 Vellmora 会读取本月的签到、完成的任务和感恩，然后说出你的收获、一个改变和你的重点。</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>你的 Vellmora 会读取今年的签到、完成的任务和感恩，然后说出你的收获、一个改变和你的重点。</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid 我的这一天</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid 我的这一周</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid 我的这个月</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid 我的这一年</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>收获</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>调整</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>重新回顾</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>回头看，然后 zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>每日、每周、每月、每年。你做了什么，一个诚实的改变，以及下一步的方向。</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>添加一张它实现时的样子的图片</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>说出你正在建立的东西。</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>今天的 3 件事已满。请先完成或清空一件。</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>你正在成为的人</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>在这里，目标是对自己的承诺：有理由，也有今天的第一步。</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>添加目标</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>添加你的第一个目标</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>因为%@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>拆成每周步骤</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>为“%@”选择一张图片</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>已完成：%@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>已达成</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>今天怎么做</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>标记为已达成</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>标记完成：%@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>标记为未完成</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>新目标</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>进度</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>重新规划步骤</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>移除目标</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>下班后跑 3 公里</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>跑一次半程马拉松</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>让我的身体跟得上我对生活的期望</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>步骤</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>目标</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>最多三个。看见它，说出它为何重要，然后今天就让它成真。</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>你在建立什么？</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>为什么重要</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>所有目标合计</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>本周完成</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>共 3 个</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>来自 Ostrelle OS。</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>为什么重要：%@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>全部就绪</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>全部允许</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>已经有 Torvanel 应用？用同一个账户登录即可。</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>屏蔽让你分心的东西。它一召唤，Vellmora 就会把你引回来。</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>日历和浏览器控制会在你第一次使用时再询问。</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>检查更新</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>已于%@检查</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>正在检查…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>会自动检查更新。</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>无法检查。请稍后再试。</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>正在下载 Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>每天免费：5 次 Quibra 和 3 次 Rudiz Ov 屏幕读取。之后每次 1 颗宝石。</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>免费。Torvanel 应用和这台电脑共用一个账户；它让 Vellmora 拥有声音。</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>守护我</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>倾听更高的自我，得到唯一要做的事，让其余一切退后。</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>日记回复会发送你写的内容。你的签到、目标、日记和屏蔽设置都留在这台电脑上。</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>让 Vellmora 看见、听见</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>认识你的 Vellmora。</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>麦克风与语音</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>早晨和夜晚已开启。在“你”中给你的 orlin 起名，任何设置都可在“设置”中更改。Ctrl+/ 显示所有快捷键。</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>不会存储任何内容，也不会用于训练；除非你提问，否则不会发送任何内容。</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>打开设置</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>在任何内容上按 Ctrl+Alt+Space。Vellmora 会看一看，告诉你它的含义。</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov：倾听更高的自我，专注于那一件事。</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>查看全部</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>设置一次</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>提问时与 Vellmora 共享</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>随时可在侧边栏底部登录：提问、Rudiz Ov 和语音都需要账户。</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>登录或创建账户</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>让 Vellmora 看到你指向的内容，仅在你按下快捷键时。</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>大约需要一分钟。</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>轻按即可询问任何内容。按住可在屏幕上绘画并说出你的需求；松开即提问。Esc 关闭。</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora 会查看这个窗口后面屏幕上的内容，并指出一件事。会用掉今天的一次免费 quibra。</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>三个开关，设置一次。除非你提问，否则不会发送任何内容。</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>现在试一次 quibra</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>关闭共享</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>具体共享哪些内容</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>光标下的内容会发送到 Torvanel 服务器以获得回答。绝不存储，也不用于训练。</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>当你提问时，光标下屏幕的截图、附近的文字、你的问题以及过去五分钟内最近几次 quibra 的文字会发送到 Torvanel 服务器，由它向 SI（AI）模型获取回答。</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>在你需要的时刻，为屏幕上的任何内容带来智慧。更高的自我引导着人性的自我，一次一个真实的行动。</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>你已登录。</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>准备好了</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>已是最新版本。</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>你的 Vellmora、声音、宝石和套餐与 Torvanel 应用中的相同。</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>完成屏幕访问设置</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>无法重置。Linux 没有这个开关：请在登录界面选择 X11 会话，然后重新打开 Ostrelle OS。</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>向上拖动</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>授予访问权限</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>已经在了</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>已开启</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>注销，在登录界面选择 X11 或 Xorg 会话，然后重新登录。</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>尚未开启。此会话不允许任何应用读取屏幕：请使用 X11 会话登录。</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>在 X11 桌面上，Ostrelle OS 可以读取指针下的屏幕。在 Wayland 下，任何应用都不能。</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>再次打开桌面设置</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>按“授予访问权限”，检查 Vellmora 能否看到你的屏幕。</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>读取屏幕需要 X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>重新打开 Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>重新打开以完成</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>重置并再次询问</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>屏幕访问已开启</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>跳过拖动，已在列表中</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>切换到 X11 会话</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>已开启但仍然无效？这个会话可能根本不允许。</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>只有在你按下快捷键时，Vellmora 才会看。</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>现在可以读取屏幕了。Ostrelle OS 需要重启才能开始查看。</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>桌面设置中没有读取屏幕的开关。它在 X11 会话中可用。</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>要完成的 3 件事</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>感受活力</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>感恩</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Ridid 签到</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>你的下一小步</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>你在哪里松懈了</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>添加三件</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>已设定</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>未完成</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld / 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>早晨已写</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>早晨未写</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>晚间已写</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>今天 %lld</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld / 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>平衡 %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>已祈祷</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>没有</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>全部显示（%lld）</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>收起</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>隐藏已完成</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>你答应过：%@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>截止时间是%@。对自己守信，才能建立对自己的信任。</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>今天先做其中最小的一部分，或者诚实地定一个新日期。</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>你连续 %lld 天的记录今天还没完成</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>坚持出现本身就是习惯，其他一切都靠它。</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>呼吸一分钟就能保住它。</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>你已经不再打卡了</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>过去 3 天里有 %lld 天没有 Ridid 读数。你不关注的东西会慢慢偏离。</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>现在就给 Ridid 打分吧，只要三十秒。</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>今天的事情还有 %lld 件没完成</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>今天的事情还有 %lld 件没完成</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>一天过半了。没做完的事会跟着你到明天。</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>从最小的开始：%@。两分钟。</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>“%@”没有进展</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>没有行动的目标只是愿望。</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>你说过它重要，因为%@。</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>走一步：%@。</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>在“目标”里把它拆成每周的步骤，然后完成第一步。</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>这周分心的事拉扯了你 %lld 次</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>每一次拉扯都消耗专注力，哪怕你赢了。</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>把屏蔽锁定一小时，把手机放到另一个房间。</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>你已经三天没写日记了</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>没有反思，日子只会重复，而不会累积。</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>今晚写下一句真心话。</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>你最近没觉得自己忠于自己</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>真实感平均为 %@ 分（满分 5 分）。</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>说出一个你在违背自己的地方，然后好好聊一聊。</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>写一句：今天你要怎样保持内心的平静？</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>你的焦点：%@。</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>今天三件事中的一件。</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>朝着“%@”迈出的一步。</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>今天朝着“%@”的一步行动。</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>写下一件你今天想完成的事。</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>从脑子里拿出来，写到纸上。</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>给此刻的自己打个分：你感觉有多协调？</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>三十秒，告诉你该从哪里开始。</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>呼吸一分钟。</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>先让身体平静下来，其余的就容易了。</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>为今天收尾：明天你要做的一件事是什么？</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>站起来，喝一杯水，看看窗外。</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>当别的都开不了头时，先重置一下。</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>打开它，只做两分钟：%@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>开始就好。两分钟也算数。</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>今天完成的小步，以及本周坚持的天数</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>本周 %lld/7</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>缩小一点、换一个，或问问 Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>完整大小</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>缩小一点</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>换一个</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>让 Vellmora 给一个</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>专注于</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>不专注单一目标</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>写下来</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>现在打分</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>现在呼吸</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>开始 2 分钟</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>计入今天 · +精华</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>今天想完成的一件事</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>已加入你的 3 件事 · +精华</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>你的第一条记录 · +精华</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>连续天数：%lld%@ · +精华</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>今天的 Ridid：%lld · +精华</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>你已经开始了。这是最难的一步。</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>只要感觉对，就继续下去。</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>两分钟完成了。</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>把它做完，或者趁势继续。</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>我做到了</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>停止</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>稳定</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>执行</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>调节</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>收尾</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>睡眠、基础、平稳</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>行动、坚持到底</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>压力下的沉着</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>完成你开了头的事</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>今天你有多同频？</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>保存签到</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>重新签到</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>今日 rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>选择转向 %lld 次 · 守住屏蔽 %lld 次</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>鲜活</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>今天什么会让我感到鲜活？</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>完成</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>做完会让我有成就感的 3 件事</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>任务 %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>来自 Ostrelle OS：今天的 3 件事之一。</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>今天我感激的 3 件事</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>好</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>愉快</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>快乐</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>喜悦</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>满足</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>糟糕</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>不愉快</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>悲伤</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>害怕</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>愤怒</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>很少</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>有时</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>经常</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>非常频繁</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>积极 %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>消极 %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>平衡</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>重新测评</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 个简短问题，了解过去四周里你感觉好和不好的频率。</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>查看我的内心世界</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>一份幸福感问卷（Diener，2009），不是能量或频率读数。</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>过去四周里，你多常感到……</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>查看我的平衡</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · 行动</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · 觉察</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>通过提问、选择转向、签到、完成任务和坚持锁定来获得。</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>你在哪里松懈了 · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>没有松懈。保持节奏。</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>立即解决</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>跳转到</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>所有页面</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>愿景板</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>今天已完成</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>傍晚 5 点开放</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>傍晚的问题</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>早晨的问题</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>今天 %lld / %lld</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>添加第一个</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>已安装 %n 个</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>浏览指南</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>列表：%lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>创建看板</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>今天已完成</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>平稳呼吸</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>请教一位伟大的思想家</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>最好的自己</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>写下你想成为怎样的人。</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>写下你的法</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>用你自己的话写一句。每一天都以它来衡量。</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>今天的分数由什么组成</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>今天的每日分数：由什么组成</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>此刻</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>看看你正在成为的样子</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>写下你想成为的人</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>最好的自己</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>更进一步</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>第 %lld 步</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>一个能够%@的人</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>感受：%@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>习惯 %lld / %lld</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld，刚刚起步</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld，正在调整</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld，找到节奏</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld，势头渐起</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld，心流之中</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>今天还没有记录</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>还差 %n 分</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>作为最好的自己度过完整的一天</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>比平常高 %lld</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>比平常低 %lld</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>与平常持平</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>你的平常分数：%lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>今晚为这一天收尾</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>评一评你感觉有多契合</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>回答早晨的问题</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>写下今晚的反思</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>记录你的习惯</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>祈祷、呼吸或做一次重置</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>完成三件事中的一件</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>已完成 %lld/3</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 件事</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>圆满的一天。</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>留给自己的一分钟</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>签到</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>签到以查看今天的 Ridid</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>连续天数</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>连续天数，今天已保持</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>精华，平衡度 %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>今天的每一部分都完成了。</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>意图</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>下一步：%@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>练习</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>祈祷</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>祈祷或呼吸</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>查看你的 Ridid 曲线</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>为今天设定一个</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>开始</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>第 %lld 件事</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>今天的路径</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld / %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>下午好。</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>晚上好。</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>成为你一直说想成为的那个人。</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>“%1”</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>—— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>换一句</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>所有内容都已隐藏。可通过“自定义”恢复任意一项。</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>你的一天</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>显示、隐藏或拖动任意方框</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>自定义今天…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>自定义今天（已隐藏 %n 个）…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>自定义今天</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>重置</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>显示</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>隐藏</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>显示%@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>隐藏%@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>隐藏此方框。可通过“自定义”恢复。</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>今日箴言</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>此刻与最好的自己</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>画出你的一天</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>跳转到</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>已设定意图</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>已守住意图</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>早晨日记</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>晚间日记</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>习惯（今天没有安排）</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>一次修习</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>习惯：%1/%n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 件事：%n/3</numerusform>
        </translation>
    </message>
</context>
</TS>
