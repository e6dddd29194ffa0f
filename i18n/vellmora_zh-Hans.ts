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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>屏蔽网站需要浏览器控制权限：设置 → 权限 → 浏览器控制。</translation>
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
    <message id="Voice">
        <source></source>
        <translation>语音</translation>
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
</context>
</TS>
