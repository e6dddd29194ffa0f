<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>SI ਸਾਂਝਾ ਕਰਨਾ ਬੰਦ ਹੈ। ਇਸਨੂੰ Ostrelle OS → ਸੈਟਿੰਗਾਂ → ਪਰਦੇਦਾਰੀ ਵਿੱਚ ਚਾਲੂ ਕਰੋ।</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਸਾਂਝਾ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>ਜਦੋਂ ਤੁਸੀਂ ਪੁੱਛਦੇ ਹੋ, ਤਾਂ Ostrelle OS ਤੁਹਾਡੇ ਕਰਸਰ ਦੇ ਹੇਠਾਂ ਵਾਲੀ ਸਕ੍ਰੀਨ ਦਾ ਸਕ੍ਰੀਨਸ਼ਾਟ, ਉਸਦੇ ਨੇੜੇ ਦਾ ਟੈਕਸਟ, ਤੁਹਾਡਾ ਸਵਾਲ ਅਤੇ ਪਿਛਲੇ ਪੰਜ ਮਿੰਟਾਂ ਦੀਆਂ ਤੁਹਾਡੀਆਂ ਆਖਰੀ ਕੁਝ quibras ਦੇ ਸ਼ਬਦ Torvanel ਸਰਵਰ ਨੂੰ ਭੇਜਦਾ ਹੈ, ਜੋ ਜਵਾਬ ਲਈ ਇੱਕ SI (AI) ਮਾਡਲ ਨੂੰ ਪੁੱਛਦਾ ਹੈ। ਜਰਨਲ ਦੇ ਜਵਾਬਾਂ ਲਈ ਉਹੀ ਭੇਜਿਆ ਜਾਂਦਾ ਹੈ ਜੋ ਤੁਸੀਂ ਲਿਖਿਆ ਹੈ। ਕੁਝ ਵੀ ਸਟੋਰ ਨਹੀਂ ਕੀਤਾ ਜਾਂਦਾ ਜਾਂ ਸਿਖਲਾਈ ਲਈ ਵਰਤਿਆ ਨਹੀਂ ਜਾਂਦਾ, ਅਤੇ ਜਦੋਂ ਤੱਕ ਤੁਸੀਂ ਨਾ ਪੁੱਛੋ, ਕੁਝ ਵੀ ਨਹੀਂ ਭੇਜਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸਨੂੰ ਕਦੇ ਵੀ ਸੈਟਿੰਗਾਂ → ਪਰਦੇਦਾਰੀ ਵਿੱਚ ਬੰਦ ਕਰ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>ਸਾਂਝਾ ਕਰੋ ਅਤੇ ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>ਹੁਣੇ ਨਹੀਂ</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ ਪਾਸਵਰਡ ਦੀ ਪੁਸ਼ਟੀ ਉਪਲਬਧ ਨਹੀਂ ਹੈ (ਕੋਈ polkit ਪ੍ਰਮਾਣੀਕਰਨ ਏਜੰਟ ਨਹੀਂ ਚੱਲ ਰਿਹਾ), ਇਸ ਲਈ ਅਨਬਲੌਕ ਕਰਨਾ ਇਸਦੇ ਬਿਨਾਂ ਹੀ ਹੋਵੇਗਾ।</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>ਤੁਹਾਡਾ ਡਾਟਾ JSON ਵਿੱਚ ਨਹੀਂ ਬਦਲਿਆ ਜਾ ਸਕਿਆ।</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>ਤੁਹਾਡਾ ਡਾਟਾ ਐਕਸਪੋਰਟ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>ਕੁਝ ਵੀ ਸੇਵ ਨਹੀਂ ਹੋਇਆ। %@</numerusform>
            <numerusform>ਕੁਝ ਵੀ ਸੇਵ ਨਹੀਂ ਹੋਇਆ। %@</numerusform>
        </translation>
    </message>
    <message id="OK">
        <location filename="../src/app/AppServices.cpp" line="+138"/>
        <location filename="../src/app/privacy/LocalData.cpp" line="+1"/>
        <location line="+16"/>
        <location filename="../src/app/shell/Relaunch.cpp" line="+33"/>
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+20"/>
        <source></source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location filename="../src/app/privacy/LocalData.cpp" line="-3"/>
        <source></source>
        <translation>ਬਲੌਕ ਲੌਕ ਹੋਣ ਦੌਰਾਨ ਮਿਟਾਇਆ ਨਹੀਂ ਜਾ ਸਕਦਾ</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਬਲੌਕ ਲੌਕ ਕੀਤੇ ਹਨ। ਮਿਟਾਉਣ ਨਾਲ ਉਹ ਲੌਕ ਖਤਮ ਹੋਣ ਤੋਂ ਪਹਿਲਾਂ ਹੀ ਹਟ ਜਾਣਗੇ, ਇਸ ਲਈ ਇਹ ਉਦੋਂ ਤੱਕ ਰੁਕ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ ਸਭ ਕੁਝ ਮਿਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ ਤੁਹਾਡੇ ਚੈੱਕ-ਇਨ, ਜਰਨਲ, ਟੀਚੇ, Essence, ਬਲੌਕ ਅਤੇ ਸੈਟਿੰਗਾਂ ਮਿਟਾ ਦਿੱਤੇ ਜਾਣਗੇ, ਅਤੇ ਤੁਸੀਂ ਸਾਈਨ ਆਊਟ ਹੋ ਜਾਓਗੇ। ਤੁਹਾਡੇ Torvanel ਖਾਤੇ ਅਤੇ ਜੈਮਸ &apos;ਤੇ ਕੋਈ ਅਸਰ ਨਹੀਂ ਪਵੇਗਾ। ਇਸਨੂੰ ਵਾਪਸ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਦਾ।</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>ਮਿਟਾਓ ਅਤੇ ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>ਉਦੋਂ ਤੱਕ ਤੁਸੀਂ ਨਾ ਕੁਝ ਅਨਬਲੌਕ ਕਰ ਸਕਦੇ ਹੋ, ਨਾ ਕੋਈ ਸ਼੍ਰੇਣੀ ਬੰਦ ਕਰ ਸਕਦੇ ਹੋ ਅਤੇ ਨਾ ਹੀ Ostrelle OS ਨੂੰ ਬੰਦ ਕਰ ਸਕਦੇ ਹੋ। ਬੰਦ ਕਰਨ &apos;ਤੇ ਇਹ ਆਪਣੇ ਆਪ ਦੁਬਾਰਾ ਖੁੱਲ੍ਹ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>ਲੌਕ ਕਰੋ</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣਾ ਸਮਾਂ ਬਚਾਉਣ ਲਈ ਇਸਨੂੰ ਬਲੌਕ ਕੀਤਾ ਸੀ। ਜੇ ਇਹ ਅਜੇ ਵੀ ਤੁਹਾਨੂੰ ਆਪਣੇ ਵੱਲ ਖਿੱਚ ਰਿਹਾ ਹੈ, ਤਾਂ ਅੱਜ ਲਈ ਇਸਨੂੰ ਬਲੌਕ ਹੀ ਰਹਿਣ ਦਿਓ।</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>ਬਲੌਕ ਹੀ ਰਹਿਣ ਦਿਓ</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>ਅਨਬਲੌਕ ਕਰੋ</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>ਹੁਣ ਤੋਂ ਤੁਹਾਡਾ Vellmora ਇਸੇ ਭਾਸ਼ਾ ਵਿੱਚ ਜਵਾਬ ਦੇਵੇਗਾ, ਸੁਣੇਗਾ ਅਤੇ ਬੋਲੇਗਾ। ਲਾਇਬ੍ਰੇਰੀ ਦੇ ਹਵਾਲੇ ਜਿਵੇਂ ਲਿਖੇ ਹਨ, ਉਵੇਂ ਹੀ ਰਹਿਣਗੇ।</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>ਐਪ ਦੇ ਸ਼ਬਦ ਇਸਦੇ ਦੁਬਾਰਾ ਖੁੱਲ੍ਹਣ &apos;ਤੇ ਬਦਲਣਗੇ।</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>ਆਪਣਾ ਸਟ੍ਰੀਕ ਕੈਲੰਡਰ ਦੇਖੋ</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>ਐਪ ਦੇ ਸ਼ਬਦਾਂ ਦਾ ਆਕਾਰ ਤੁਰੰਤ ਬਦਲਦਾ ਹੈ। ਕੰਪਿਊਟਰ &apos;ਤੇ ਸਭ ਕੁਝ ਵੱਡਾ ਕਰਨ ਲਈ, ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਡਿਸਪਲੇ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਵੱਡਾ ਟੈਕਸਟ ਚੁਣੋ।</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>ਡੂੰਘਾ ਅਰਥ</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>ਤੁਹਾਨੂੰ ਸਾਈਨ ਇਨ ਨਹੀਂ ਕੀਤਾ ਜਾ ਸਕਿਆ</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>ਡਾਊਨਲੋਡ ਕਰੋ</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>ਬਾਅਦ ਵਿੱਚ</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>ਅੱਪਡੇਟਾਂ ਦੀ ਜਾਂਚ ਨਹੀਂ ਹੋ ਸਕੀ</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>ਆਪਣਾ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ ਤਿਆਰ ਹੈ</numerusform>
            <numerusform>Ostrelle OS %@ ਤਿਆਰ ਹੈ</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>ਅੱਪਡੇਟ ਕਰਨ ਲਈ ਮੁੜ ਸ਼ੁਰੂ ਕਰੋ। ਤੁਹਾਡਾ ਡਾਟਾ ਅਤੇ ਇਜਾਜ਼ਤਾਂ ਬਣੀਆਂ ਰਹਿਣਗੀਆਂ।</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>ਅੱਪਡੇਟ ਲਈ ਮੁੜ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>ਤੁਹਾਡੇ ਕੋਲ ਸਭ ਤੋਂ ਨਵਾਂ ਵਰਜਨ ਹੈ</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਬਲੌਕ ਲੌਕ ਕੀਤੇ ਹਨ। ਉਦੋਂ ਤੱਕ Vellmora ਚਾਲੂ ਰਹੇਗਾ।</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>ਜਵਾਬ ਬੋਲ ਕੇ ਸੁਣਾਓ</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space (ਘੇਰਾ ਬਣਾਉਣ ਅਤੇ ਬੋਲਣ ਲਈ ਦਬਾਈ ਰੱਖੋ)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>ਵੌਇਸ ਮੋਡ</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>ਸਾਹਮਣੇ ਜੋ ਹੈ ਉਸਨੂੰ ਬਲੌਕ ਕਰੋ   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>ਇਸ ਰੂਪ ਵਿੱਚ ਬੋਲੋ</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Ostrelle OS ਖੋਲ੍ਹੋ…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>ਸਹਾਇਤਾ ਨਾਲ ਸੰਪਰਕ ਕਰੋ…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Ostrelle OS ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>ਅੱਜ ਦਾ ਸਕੋਰ</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਜੋ ਕੀਤਾ, ਉਸੇ ਤੋਂ ਗਿਣਿਆ ਗਿਆ।</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>ਆਟੋ (%@)</numerusform>
            <numerusform>ਆਟੋ (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>ਸੁਣ ਰਿਹਾ ਹੈ… %@ ਨੂੰ ਕੁਝ ਵੀ ਪੁੱਛੋ</numerusform>
            <numerusform>ਸੁਣ ਰਿਹਾ ਹੈ… %@ ਨੂੰ ਕੁਝ ਵੀ ਪੁੱਛੋ</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>%@ ਨੂੰ ਪੁੱਛਣ ਲਈ ਟਾਈਪ ਕਰੋ…</numerusform>
            <numerusform>%@ ਨੂੰ ਪੁੱਛਣ ਲਈ ਟਾਈਪ ਕਰੋ…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>%@ ਨੂੰ ਪੁੱਛੋ… ਜਾਂ Enter ਦਬਾਓ: ਇੱਥੇ ਕੀ ਹੈ?</numerusform>
            <numerusform>%@ ਨੂੰ ਪੁੱਛੋ… ਜਾਂ Enter ਦਬਾਓ: ਇੱਥੇ ਕੀ ਹੈ?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>ਸੁਣ ਰਿਹਾ ਹੈ। ਭੇਜਣ ਲਈ ਰੁਕੋ ਜਾਂ Ctrl+Alt+Space ਦਬਾਓ, ਜਾਂ ਟਾਈਪ ਕਰਨਾ ਸ਼ੁਰੂ ਕਰੋ।</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>ਬੰਦ ਕਰੋ (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter ਦਬਾਉਣ &apos;ਤੇ ਇਸ ਸਕ੍ਰੀਨ ਦੀ ਤਸਵੀਰ, ਤੁਹਾਡੇ ਕਰਸਰ ਦੇ ਨੇੜੇ ਦਾ ਟੈਕਸਟ ਅਤੇ ਤੁਹਾਡਾ ਸਵਾਲ ਭੇਜਿਆ ਜਾਂਦਾ ਹੈ। ਕੁਝ ਵੀ ਰੱਖਿਆ ਨਹੀਂ ਜਾਂਦਾ।</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Ctrl+Alt+Space ਦਬਾਈ ਰੱਖੋ: ਉਸਦੇ ਆਲੇ-ਦੁਆਲੇ ਘੇਰਾ ਬਣਾਓ ਅਤੇ ਦੱਸੋ ਕਿ ਤੁਸੀਂ ਕੀ ਚਾਹੁੰਦੇ ਹੋ · ਪੁੱਛਣ ਲਈ ਛੱਡੋ · ਰੱਦ ਕਰਨ ਲਈ Esc</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ ਨਹੀਂ ਪੜ੍ਹ ਸਕਦਾ</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>ਡਿਸਪਲੇ ਨੇ ਸਕ੍ਰੀਨ ਕੈਪਚਰ ਦੀ ਇਜਾਜ਼ਤ ਨਹੀਂ ਦਿੱਤੀ। ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ Ostrelle OS ਨੂੰ ਸਕ੍ਰੀਨ ਕੈਪਚਰ ਕਰਨ ਦੀ ਇਜਾਜ਼ਤ ਦਿਓ, ਫਿਰ ਇਸਨੂੰ ਮੁੜ ਸ਼ੁਰੂ ਕਰੋ।</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov ਅਜੇ ਉਪਲਬਧ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>ਤਿਆਰ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS ਤੁਹਾਡੀਆਂ ਸੈਟਿੰਗਾਂ ਸੇਵ ਨਹੀਂ ਕਰ ਸਕਦਾ</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>ਹੁਣ ਕੀਤੀਆਂ ਤਬਦੀਲੀਆਂ ਇਸਦੇ ਬੰਦ ਹੋਣ &apos;ਤੇ ਗੁੰਮ ਹੋ ਜਾਣਗੀਆਂ। ਜਾਂਚ ਕਰੋ ਕਿ ਤੁਹਾਡੀ ਡਿਸਕ ਭਰੀ ਹੋਈ ਨਾ ਹੋਵੇ ਅਤੇ ਤੁਹਾਡੇ ਹੋਮ ਫੋਲਡਰ ਵਿੱਚ ਲਿਖਿਆ ਜਾ ਸਕੇ।</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS ਮੁੜ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>ਤੁਹਾਡੀ ਨਵੀਂ ਭਾਸ਼ਾ ਅਗਲੀ ਵਾਰ Ostrelle OS ਖੋਲ੍ਹਣ &apos;ਤੇ ਲਾਗੂ ਹੋਵੇਗੀ।</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ ਦੇਖ ਰਹੇ ਹਨ…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਡੂੰਘਾਈ ਵਿੱਚ ਜਾਓ: ਇਹ ਕਿਉਂ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ ਅਤੇ ਤੁਹਾਡੇ ਤੋਂ ਕੀ ਮੰਗਦਾ ਹੈ</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>ਡਿਫ਼ੌਲਟ</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>ਵੱਡਾ</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>ਹੋਰ ਵੱਡਾ</translation>
    </message>
</context>
</TS>
