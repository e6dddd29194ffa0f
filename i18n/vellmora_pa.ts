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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>torvanel.app ਤੋਂ ਨਵਾਂ ਸੰਸਕਰਣ ਡਾਊਨਲੋਡ ਕਰੋ ਅਤੇ ਇਸਨੂੰ ਬਦਲਣ ਲਈ ਉਸਨੂੰ ਖੋਲ੍ਹੋ। ਤੁਹਾਡਾ ਡਾਟਾ ਅਤੇ ਇਜਾਜ਼ਤਾਂ ਬਣੀਆਂ ਰਹਿਣਗੀਆਂ।</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) ਨਵੀਨਤਮ ਸੰਸਕਰਣ ਹੈ।</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>ਡਾਊਨਲੋਡ ਕੀਤਾ ਅੱਪਡੇਟ ਜਾਂਚ ਤੋਂ ਬਾਅਦ ਬਦਲ ਗਿਆ ਸੀ, ਇਸ ਲਈ ਇਸਨੂੰ ਹਟਾ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>ਇਸਨੂੰ ਡਾਊਨਲੋਡ ਕਰਨ ਲਈ ਸੈਟਿੰਗਾਂ › ਜਾਣਕਾਰੀ ਖੋਲ੍ਹੋ।</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>ਹਾਲੇ ਛੱਡੋ</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ਵਰਤਣਾ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>ਕਦਮ %lld / %lld</translation>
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
        <translation>%@ ਦੇਖ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਡੂੰਘਾਈ ਵਿੱਚ ਜਾਓ: ਇਹ ਕਿਉਂ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ ਅਤੇ ਤੁਹਾਡੇ ਤੋਂ ਕੀ ਮੰਗਦਾ ਹੈ</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>ਨਵੀਂ ਗੱਲਬਾਤ</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਗੱਲ ਕਰਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>ਇਸ ਮਹੀਨੇ ਦੀਆਂ ਗੱਲਬਾਤਾਂ ਪੂਰੀਆਂ ਹੋ ਗਈਆਂ ਹਨ।</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>ਇਸ ਵਿੱਚ ਬਹੁਤ ਸਮਾਂ ਲੱਗ ਗਿਆ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>ਤੁਹਾਡੇ Vellmora ਨਾਲ ਕੋਈ ਕਨੈਕਸ਼ਨ ਨਹੀਂ ਹੈ। ਆਪਣਾ ਨੈੱਟਵਰਕ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>ਬਹੁਤ ਸਾਰੇ ਸੁਨੇਹੇ। ਇੱਕ ਡੂੰਘਾ ਸਾਹ ਲਓ ਅਤੇ ਥੋੜ੍ਹੀ ਦੇਰ ਵਿੱਚ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਵੇਲੇ ਜਵਾਬ ਨਹੀਂ ਦੇ ਸਕਿਆ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>ਅੱਜ</translation>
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
        <translation>ਜਰਨਲ</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>ਆਦਤਾਂ</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>ਗਿਆਨ ਪੱਤਰੀ</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>ਅਰਦਾਸਾਂ</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>ਸਾਹ ਲਓ</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>ਚਿੰਤਕ</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>ਗਾਈਡ</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>ਮੁੱਲ</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>ਟੀਚੇ</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>ਧਰਮ</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>ਰੁੱਤ</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>ਦ੍ਰਿਸ਼ਟੀ</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>ਜਵਾਬਦੇਹੀ</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>ਸਮੀਖਿਆਵਾਂ</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>ਪਹਿਰਾ</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>ਖਾਤਾ</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>ਗੱਲਬਾਤ</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>ਹੱਦਾਂ</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>ਲੋਕ</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>ਤੁਸੀਂ</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਸੰਕਲਪ ਅਤੇ ਤੁਹਾਡਾ ਦਿਨ</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>ਗੱਲ ਕਰੋ, ਕਾਲ ਕਰੋ ਜਾਂ ਮਿਲ ਕੇ ਆਪਣੀ ਸਕ੍ਰੀਨ ਦੇਖੋ</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>ਗਿਆਨ ਪੱਤਰੀ, ਅਰਦਾਸਾਂ, ਸਾਹ, ਚਿੰਤਕ ਅਤੇ ਗਾਈਡ</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>ਮੁੱਲ, ਟੀਚੇ, ਧਰਮ ਅਤੇ ਲੋਕ</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>ਸਪੇਸ</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>ਪਿੰਨ ਕੀਤੇ</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>ਇੱਕ ਪੰਨਾ ਪਿੰਨ ਕਰੋ</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>ਕਲਾਸਿਕ ਸਾਈਡਬਾਰ ਵਰਤੋ</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>ਸਪੇਸ ਸਾਈਡਬਾਰ ਵਰਤੋ</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>ਸਾਈਡਬਾਰ ਤੋਂ ਅਨਪਿੰਨ ਕਰੋ</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>ਸਾਈਡਬਾਰ ਵਿੱਚ ਪਿੰਨ ਕਰੋ</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>ਸਾਈਡਬਾਰ ਦਾ ਕ੍ਰਮ ਰੀਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>%@ ਨੂੰ ਸਾਈਡਬਾਰ ਵਿੱਚ ਪਿੰਨ ਕਰੋ</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਪੰਨੇ ਜਾਂ ਕਾਰਵਾਈ ’ਤੇ ਜਾਓ (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>%@ ਤੱਕ ਲੌਕ</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora ਚਾਲੂ · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>ਤਿਆਰ</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>ਹਾਲੇ ਕੋਈ ਸੰਕਲਪ ਨਹੀਂ</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSENCE</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>ਜਾਂ ਆਪਣਾ ਖਾਤਾ ਬਣਾਓ</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਖਾਤਾ</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>ਖਾਤਾ ਅਤੇ ਪਲਾਨ</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>ਮੁਫ਼ਤ</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>ਕਿਸੇ ਪੰਨੇ ’ਤੇ ਜਾਓ ਜਾਂ ਕੁਝ ਕਰੋ…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>ਕਾਰਵਾਈ</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>ਕਾਰਵਾਈ · Ctrl+Alt+Space</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਸੰਕਲਪ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>ਦਿਨ ਪੂਰਾ ਕਰੋ</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨੂੰ ਕਾਲ ਕਰੋ</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>ਮੇਰੀ ਸਕ੍ਰੀਨ ’ਤੇ Quibra</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>ਮੇਰਾ ਦਰਜਾ ਅਤੇ ਅਨਲੌਕ</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>ਕੀਬੋਰਡ ਸ਼ਾਰਟਕੱਟ</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>ਬਾਲਗ ਸਮੱਗਰੀ</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>ਸੋਸ਼ਲ ਮੀਡੀਆ</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>ਜੂਆ ਅਤੇ ਸੱਟੇਬਾਜ਼ੀ</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>ਵੀਡੀਓ ਅਤੇ ਸਟ੍ਰੀਮਿੰਗ</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>ਟ੍ਰੇਡਿੰਗ ਅਤੇ ਕ੍ਰਿਪਟੋ</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>ਸ਼ਰਾਬ</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>ਤੰਬਾਕੂ ਅਤੇ ਵੇਪਿੰਗ</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>ਹੁੱਕਅੱਪ ਅਤੇ ਅਫ਼ੇਅਰ ਸਾਈਟਾਂ</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>ਪੋਰਨ ਅਤੇ ਕੈਮ ਸਾਈਟਾਂ, ਨਾਲ ਹੀ ਕੋਈ ਵੀ ਪਤਾ ਜਿਸ ਵਿੱਚ xxx, hentai, nsfw ਜਾਂ ਅਜਿਹਾ ਕੁਝ ਹੋਵੇ।</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>ਤੁਹਾਨੂੰ ਸਕ੍ਰੋਲ ਕਰਦੇ ਰੱਖਣ ਲਈ ਬਣੀਆਂ ਫ਼ੀਡਾਂ: Instagram, TikTok, X, Facebook, Snapchat, Reddit ਅਤੇ ਹੋਰ।</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>ਸਪੋਰਟਸਬੁੱਕ, ਕੈਸੀਨੋ ਅਤੇ ਪੋਕਰ: bet365, DraftKings, FanDuel, Stake ਅਤੇ ਹੋਰ।</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>ਕਦੇ ਨਾ ਮੁੱਕਣ ਵਾਲੇ ਵੀਡੀਓ: YouTube, Twitch, Netflix, Kick ਅਤੇ ਅਜਿਹੇ ਹੋਰ।</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>ਐਕਸਚੇਂਜ, ਚਾਰਟ ਅਤੇ ਕੌਇਨ ਫ਼ੀਡਾਂ ਜੋ ਤੁਹਾਨੂੰ ਵਾਰ-ਵਾਰ ਕੀਮਤਾਂ ਦੇਖਣ ਖਿੱਚ ਲਿਆਉਂਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>ਸ਼ਰਾਬ ਦੀਆਂ ਦੁਕਾਨਾਂ ਅਤੇ ਡਿਲੀਵਰੀ: Drizly, Total Wine, ReserveBar, Minibar ਅਤੇ ਅਜਿਹੀਆਂ ਹੋਰ।</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>ਵੇਪ ਅਤੇ ਸਮੋਕ ਸ਼ਾਪਾਂ: Element Vape, Juul, VaporFi, Smokingpipes ਅਤੇ ਹੋਰ।</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>ਕੈਜ਼ੂਅਲ ਸੈਕਸ ਅਤੇ ਅਫ਼ੇਅਰ ਐਪਾਂ: Tinder, Grindr, Feeld, Ashley Madison ਅਤੇ ਅਜਿਹੀਆਂ ਹੋਰ।</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>ਕਾਮ</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>ਈਰਖਾ · ਹੰਕਾਰ</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>ਲੋਭ</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>ਆਲਸ</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>ਪੇਟੂਪਣ · ਨਸ਼ਾ</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>ਪੇਟੂਪਣ · ਲਤ</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>ਭਟਕਾਅ</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>ਉਹ ਇੱਛਾ ਜੋ ਇੱਜ਼ਤ ਕਰਨ ਦੀ ਥਾਂ ਵਰਤਦੀ ਹੈ। ਸਿੱਖੀ ਵਿੱਚ ਕਾਮ; ਬੁੱਧ ਧਰਮ ਵਿੱਚ ਤੀਜਾ ਸ਼ੀਲ।</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>ਤਨ ਅਤੇ ਮਨ ਦੀ ਬੇਵਫ਼ਾਈ। ਸਿੱਖੀ ਵਿੱਚ ਪਰ-ਨਾਰੀ/ਪਰ-ਪੁਰਖ ਗਮਨ ਇੱਕ ਕੁਰਹਿਤ ਹੈ ਅਤੇ ਅਬਰਾਹਮੀ ਧਰਮਾਂ ਵਿੱਚ ਵਰਜਿਤ ਹੈ।</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>ਤੁਲਨਾ ਕਰਨਾ ਅਤੇ ਦਿਖਣਾ। ਸਿੱਖੀ ਵਿੱਚ ਹੰਕਾਰ; ਇਸਲਾਮ ਵਿੱਚ ਹਸਦ (ਈਰਖਾ)।</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>ਬਿਨਾਂ ਕੁਝ ਕੀਤੇ ਹੋਰ ਚਾਹੁਣਾ। ਸਿੱਖੀ ਵਿੱਚ ਲੋਭ; ਇਸਲਾਮ ਵਿੱਚ ਮੈਸਿਰ।</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>ਵਾਰ-ਵਾਰ ਦੇਖਣ, ਪਿੱਛਾ ਕਰਨ ਅਤੇ ਜੋੜਨ ਦੀ ਖਿੱਚ। ਸਿੱਖੀ ਵਿੱਚ ਲੋਭ; ਬੁੱਧ ਧਰਮ ਵਿੱਚ ਤ੍ਰਿਸ਼ਨਾ।</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>ਘੰਟਿਆਂ ਨੂੰ ਐਵੇਂ ਲੰਘ ਜਾਣ ਦੇਣਾ। ਸ਼ੁਰੂਆਤੀ ਸੰਨਿਆਸੀਆਂ ਲਈ ਐਕੇਡੀਆ; ਹਿੰਦੂ ਚਿੰਤਨ ਵਿੱਚ ਤਮਸ।</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>ਮਨ ਉੱਤੇ ਧੁੰਦ ਛਾ ਜਾਣਾ। ਇਸਲਾਮ ਵਿੱਚ ਖ਼ਮਰ; ਬੁੱਧ ਧਰਮ ਵਿੱਚ ਪੰਜਵਾਂ ਸ਼ੀਲ।</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>ਤਲਬ ਦੇ ਵੱਸ ਸਰੀਰ। ਸਿੱਖੀ ਵਿੱਚ ਇੱਕ ਕੁਰਹਿਤ।</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>ਜੋ ਤੁਹਾਨੂੰ ਉਸ ਇਨਸਾਨ ਤੋਂ ਦੂਰ ਖਿੱਚਦਾ ਹੈ ਜੋ ਤੁਸੀਂ ਬਣ ਰਹੇ ਹੋ।</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>ਇਸਲਾਮ</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>ਈਸਾਈ ਧਰਮ</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>ਯਹੂਦੀ ਧਰਮ</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>ਸਿੱਖੀ</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>ਬੁੱਧ ਧਰਮ</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>ਹਿੰਦੂ ਧਰਮ</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>ਕਈ ਮੁਸਲਮਾਨ ਜਿਹੜੇ ਪਹਿਰੇ ਰੱਖਦੇ ਹਨ: ਨਜ਼ਰ ਨੀਵੀਂ ਰੱਖਣ ਤੋਂ ਲੈ ਕੇ ਖ਼ਮਰ ਅਤੇ ਮੈਸਿਰ ਤੋਂ ਬਚਣ ਤੱਕ।</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>ਕਈ ਈਸਾਈ ਜਿਹੜੇ ਪਹਿਰੇ ਰੱਖਦੇ ਹਨ: ਦਿਲ ਦੀ ਪਵਿੱਤਰਤਾ ਤੋਂ ਲੈ ਕੇ ਸਬਤ ਦੇ ਆਰਾਮ ਤੱਕ।</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>ਕਈ ਯਹੂਦੀ ਜਿਹੜੇ ਪਹਿਰੇ ਰੱਖਦੇ ਹਨ: ਤਜ਼ਨੀਊਤ (ਸ਼ਾਲੀਨਤਾ), ਅਤੇ ਸ਼ਬਾਤ ਇੱਕ ਵੱਖਰੇ ਦਿਨ ਵਜੋਂ।</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>ਸਿੱਖ ਰਹਿਤ ਮਰਯਾਦਾ ਵਿੱਚੋਂ ਪਹਿਰੇ, ਜਿਨ੍ਹਾਂ ਵਿੱਚ ਚਾਰ ਕੁਰਹਿਤਾਂ ਵਿੱਚੋਂ ਦੋ ਸ਼ਾਮਲ ਹਨ।</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>ਪੰਜ ਸ਼ੀਲਾਂ ਅਤੇ ਗ੍ਰਹਿਸਥ ਪੈਰੋਕਾਰਾਂ ਨੂੰ ਬੁੱਧ ਦੀ ਸਲਾਹ ਵਿੱਚੋਂ ਪਹਿਰੇ।</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>ਕਈ ਹਿੰਦੂ ਜਿਹੜੇ ਪਹਿਰੇ ਰੱਖਦੇ ਹਨ, ਜਿਨ੍ਹਾਂ ਦੀਆਂ ਜੜ੍ਹਾਂ ਸੰਜਮ (ਬ੍ਰਹਮਚਰਯ) ਅਤੇ ਪਵਿੱਤਰਤਾ (ਸ਼ੌਚ) ਵਿੱਚ ਹਨ।</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>ਸਬਤ ਦਾ ਆਰਾਮ</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>ਸ਼ਬਾਤ</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>ਉਪੋਸਥ ਦਿਨ</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>ਸਕ੍ਰੀਨਾਂ ਤੋਂ ਦੂਰ ਇੱਕ ਦਿਨ, ਉਪਾਸਨਾ, ਪਰਿਵਾਰ ਅਤੇ ਆਰਾਮ ਲਈ।</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>ਇਸਨੂੰ ਮੋਮਬੱਤੀਆਂ ਜਗਾਉਣ ਤੋਂ ਪਹਿਲਾਂ ਸ਼ੁਰੂ ਕਰੋ। ਇਹ ਲਗਭਗ 25 ਘੰਟੇ ਬਾਅਦ, ਰਾਤ ਪੈਣ ਤੋਂ ਬਾਅਦ ਖ਼ਤਮ ਹੁੰਦਾ ਹੈ।</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>ਚੰਦਰ ਕੈਲੰਡਰ ਦੇ ਵਰਤ-ਦਿਨ, ਜੋ ਅਕਸਰ ਘੱਟ ਭਟਕਾਅ ਨਾਲ ਮਨਾਏ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>ਨਜ਼ਰ ਨੀਵੀਂ ਰੱਖਣਾ ਅਤੇ ਲਾਜ ਦੀ ਰਾਖੀ ਕਰਨਾ (ਕੁਰਆਨ 24:30–31)।</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>ਖ਼ਮਰ, ਨਸ਼ੀਲੇ ਪਦਾਰਥ (ਕੁਰਆਨ 5:90)।</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>ਮੈਸਿਰ, ਜੂਏ ਦੀਆਂ ਖੇਡਾਂ (ਕੁਰਆਨ 5:90)।</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>ਜ਼ਿਨਾ ਅਤੇ ਜੋ ਉਸ ਵੱਲ ਲੈ ਜਾਵੇ (ਕੁਰਆਨ 17:32)।</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>ਦਿਲ ਅਤੇ ਅੱਖਾਂ ਦੀ ਪਵਿੱਤਰਤਾ (ਮੱਤੀ 5:8, 5:28)।</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>ਵਿਆਹ ਵਿੱਚ ਵਫ਼ਾਦਾਰੀ (ਇਬਰਾਨੀਆਂ 13:4)।</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>ਕਈ ਸੰਪ੍ਰਦਾਇ ਇਸ ਤੋਂ ਦੂਰ ਰਹਿਣ ਦੀ ਸਲਾਹ ਦਿੰਦੇ ਹਨ: ਲਾਭ ਨਾਲੋਂ ਸੰਤੋਖ (1 ਤਿਮੋਥਿਉਸ 6:6–10)।</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>ਤਜ਼ਨੀਊਤ, ਸ਼ਾਲੀਨਤਾ, ਅਤੇ ਅੱਖਾਂ ਦੀ ਰਾਖੀ (ਗਿਣਤੀ 15:39)।</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>ਰਿਸ਼ਤਿਆਂ ਵਿੱਚ ਵਫ਼ਾਦਾਰੀ ਅਤੇ ਪਵਿੱਤਰਤਾ (ਕੂਚ 20:13)।</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>ਕਈ ਲੋਕ ਸ਼ਬਾਤ ਅਤੇ ਪਵਿੱਤਰ ਦਿਨਾਂ ਵਿੱਚ ਫ਼ੀਡਾਂ ਤੋਂ ਦੂਰ ਰਹਿੰਦੇ ਹਨ।</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>ਤੰਬਾਕੂ, ਚਾਰ ਕੁਰਹਿਤਾਂ ਵਿੱਚੋਂ ਇੱਕ (ਸਿੱਖ ਰਹਿਤ ਮਰਯਾਦਾ)।</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>ਪਰ-ਗਮਨ, ਚਾਰ ਕੁਰਹਿਤਾਂ ਵਿੱਚੋਂ ਇੱਕ (ਸਿੱਖ ਰਹਿਤ ਮਰਯਾਦਾ)।</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>ਨਸ਼ੀਲੇ ਪਦਾਰਥ ਨਹੀਂ ਲੈਣੇ ਚਾਹੀਦੇ (ਸਿੱਖ ਰਹਿਤ ਮਰਯਾਦਾ)।</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>ਕਾਮ, ਪੰਜ ਚੋਰਾਂ ਵਿੱਚੋਂ ਇੱਕ।</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>ਪੰਜਵਾਂ ਸ਼ੀਲ: ਮਨ ਨੂੰ ਧੁੰਦਲਾ ਕਰਨ ਵਾਲੇ ਨਸ਼ਿਆਂ ਤੋਂ ਦੂਰ ਰਹਿਣਾ।</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>ਤੀਜਾ ਸ਼ੀਲ: ਗ਼ਲਤ ਜਿਨਸੀ ਵਿਹਾਰ ਤੋਂ ਦੂਰ ਰਹਿਣਾ।</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>ਧਨ ਗਵਾਉਣ ਦੇ ਇੱਕ ਰਾਹ ਵਜੋਂ ਦੱਸਿਆ ਗਿਆ ਹੈ (ਸਿਗਾਲੋਵਾਦ ਸੁੱਤ, ਦੀਘ ਨਿਕਾਯ 31)।</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>ਸਹੀ ਸੁਰਤ: ਇੰਦਰੀਆਂ ਨੂੰ ਬੇਅੰਤ ਤ੍ਰਿਸ਼ਨਾ ਤੋਂ ਬਚਾਉਣਾ।</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>ਬ੍ਰਹਮਚਰਯ, ਇੱਛਾ ਉੱਤੇ ਕਾਬੂ।</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>ਕਈ ਪਰੰਪਰਾਵਾਂ ਸਪਸ਼ਟਤਾ ਅਤੇ ਪਵਿੱਤਰਤਾ (ਸ਼ੌਚ) ਲਈ ਨਸ਼ਿਆਂ ਤੋਂ ਬਚਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>ਮਹਾਂਭਾਰਤ ਦੀ ਪਾਸਿਆਂ ਦੀ ਖੇਡ ਅਤੇ ਰਿਗਵੇਦ ਦੇ ਜੁਆਰੀ ਦੇ ਵਿਰਲਾਪ (10.34) ਵਿੱਚ ਇਸ ਵਿਰੁੱਧ ਚੇਤਾਵਨੀ ਦਿੱਤੀ ਗਈ ਹੈ।</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>ਵਿਕਲਪਿਕ</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>ਖ਼ਾਲੀ</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld ਪਹਿਰਾ ਚਾਲੂ</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld ਪਹਿਰੇ ਚਾਲੂ</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld ਐਪ</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld ਐਪਾਂ</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld ਸਾਈਟ</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld ਸਾਈਟਾਂ</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>ਤਦ ਤੱਕ ਨਾ ਅਨਬਲੌਕ, ਨਾ ਬੰਦ ਕਰਨਾ। ਟਿਕੇ ਰਹੋ ਅਤੇ Essence ਕਮਾਓ।</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>ਆਪਣੇ ਬਲੌਕ ਲੌਕ ਕਰੋ</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>ਸਮਾਂ ਪੂਰਾ ਹੋਣ ਤੱਕ ਨਾ ਅਨਬਲੌਕ, ਨਾ ਬੰਦ ਕਰਨਾ। ਟਿਕੇ ਰਹੋ ਅਤੇ Essence ਕਮਾਓ।</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>ਇੱਥੋਂ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>ਆਪਣਾ ਪਹਿਲਾ ਪਹਿਰਾ ਚਾਲੂ ਕਰੋ</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>ਜੋ ਤੁਹਾਨੂੰ ਰਾਹ ਤੋਂ ਭਟਕਾਉਂਦਾ ਹੈ ਉਹ ਚੁਣੋ: ਹੇਠਾਂ ਕੋਈ ਪਹਿਰਾ ਚਾਲੂ ਕਰੋ, ਜਾਂ ਕੋਈ ਐਪ ਬਲੌਕ ਕਰੋ। ਹਰ ਪਹਿਰਾ ਤੁਹਾਡੀ ਆਪਣੀ ਚੋਣ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>%@ ਦੇ ਸਾਰੇ ਪਹਿਰੇ ਚਾਲੂ</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>%@ ਦੇ ਸਾਰੇ ਪਹਿਰੇ ਚਾਲੂ ਕਰੋ</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>%@ ਰੱਖੋ</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>%@ ਨੂੰ %lld ਘੰਟਿਆਂ ਲਈ ਰੱਖਣਾ ਹੈ?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>ਸੋਸ਼ਲ, ਵੀਡੀਓ ਅਤੇ ਮੇਰੇ ਬਲੌਕ %lld ਘੰਟਿਆਂ ਲਈ ਲੌਕ ਕਰੋ</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>ਐਪਾਂ ਬਲੌਕ ਕਰਨ ਲਈ X11 ਸੈਸ਼ਨ ਚਾਹੀਦਾ ਹੈ। ਇਸ ਸੈਸ਼ਨ ਵਿੱਚ ਬਲੌਕ ਕੀਤੀਆਂ ਐਪਾਂ ਲੁਕਾਈਆਂ ਨਹੀਂ ਜਾਂਦੀਆਂ; ਬਲੌਕ ਕੀਤੀਆਂ ਸਾਈਟਾਂ ਅਤੇ ਲੌਕ ਫਿਰ ਵੀ ਕੰਮ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>ਅਨਬਲੌਕ ਕਰਨ ਲਈ ਤੁਹਾਡਾ ਪਾਸਵਰਡ ਪੁੱਛਣਾ ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>ਲੌਕ ਹੈ</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>ਬਲੌਕ ਕਰਨ ਲਈ ਐਪਾਂ ਚੁਣੋ</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>ਹੋ ਗਿਆ</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>ਘੁੰਮੋ-ਫਿਰੋ</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>ਕਿਸੇ ਪੰਨੇ ’ਤੇ</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>ਵਿੰਡੋ</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਪੰਨੇ ਜਾਂ ਕਾਰਵਾਈ ’ਤੇ ਜਾਓ</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>ਅੱਜ, Vellmora, ਲਾਇਬ੍ਰੇਰੀ, ਤੁਸੀਂ</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>ਅਗਲੀ ਜਾਂ ਪਿਛਲੀ ਸਪੇਸ</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>ਅਗਲੀ ਟੈਬ</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>ਪਿਛਲੀ ਟੈਬ</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਪਿੰਨ ਕੀਤੇ ਪੰਨੇ</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>ਪਿੱਛੇ ਅਤੇ ਅੱਗੇ</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>ਕਿਤੋਂ ਵੀ, ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ ’ਤੇ Quibra</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>ਗਿਆਨ ਪੱਤਰੀ ਵਿੱਚ ਅੱਗੇ-ਪਿੱਛੇ ਜਾਓ</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Vellmoras ਵਿੱਚ ਅੱਗੇ-ਪਿੱਛੇ ਜਾਓ</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>ਪੰਨੇ ਦੀ ਮੁੱਖ ਕਾਰਵਾਈ</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>ਸ਼ੀਟ ਬੰਦ ਕਰੋ ਜਾਂ ਪੂਰੀ ਸਕ੍ਰੀਨ ਤੋਂ ਬਾਹਰ ਆਓ</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>ਇਹ ਸ਼ਾਰਟਕੱਟ</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>ਜਦੋਂ ਤੁਹਾਡੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਕੀਬੋਰਡ ਨੈਵੀਗੇਸ਼ਨ ਚਾਲੂ ਹੋਵੇ, ਤਾਂ Tab ਬਟਨਾਂ ਅਤੇ ਖੇਤਰਾਂ ਵਿਚਕਾਰ ਲੈ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>ਇਹ ਪੰਨਾ ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ।</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>ਐਪਾਂ ਖੋਜੋ</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>ਉਹ ਸੰਭਾਲੋ ਜੋ ਤੁਹਾਡੀ ਆਸਥਾ ਸੰਭਾਲਣ ਨੂੰ ਕਹਿੰਦੀ ਹੈ। ਇਹ ਵਿਕਲਪਿਕ ਹੈ, ਅਤੇ ਹਰ ਪਹਿਰਾ ਤੁਹਾਡੀ ਆਪਣੀ ਚੋਣ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>ਅਮਲ ਭਾਈਚਾਰੇ ਅਤੇ ਵਿਅਕਤੀ ਅਨੁਸਾਰ ਵੱਖਰਾ ਹੁੰਦਾ ਹੈ। ਇਹ ਆਮ ਪਹਿਰੇ ਹਨ, ਕੋਈ ਫ਼ੈਸਲੇ ਨਹੀਂ।</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>ਮੈਨੂੰ ਇਨ੍ਹਾਂ ਤੋਂ ਬਚਾਓ</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>ਬਲੌਕ ਕੀਤੀਆਂ ਐਪਾਂ ਖੁੱਲ੍ਹਦੇ ਹੀ ਲੁਕ ਜਾਂਦੀਆਂ ਹਨ। ਬਲੌਕ ਕੀਤੀਆਂ ਸਾਈਟਾਂ ਬੰਦ ਹੋ ਜਾਂਦੀਆਂ ਹਨ। Vellmora ਤੁਹਾਨੂੰ ਸਹੀ ਰਾਹ ਵੱਲ ਮੋੜਨ ਲਈ ਅੱਗੇ ਆਉਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>ਸਵੇਰ ਤੱਕ</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld ਘੰ.</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>ਕੋਈ ਐਪ ਬਲੌਕ ਕਰੋ…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>ਆਸਥਾ ਦੇ ਪਹਿਰੇ</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਆਪਣੀ ਸੂਚੀ</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>ਬਲੌਕ ਕਰਨ ਲਈ ਐਪਾਂ ਚੁਣੋ…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>ਜਾਂ ਦਬਾਓ</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਚੀਜ਼ ਉੱਤੇ</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>ਸਾਈਟ ਜੋੜੋ, ਜਿਵੇਂ %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>ਬਲੌਕ ਕਰੋ</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>ਸਾਈਟਾਂ ਬਲੌਕ ਕਰਨ ਲਈ ਸਾਡਾ ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਚਾਹੀਦਾ ਹੈ। ਆਪਣੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ Ostrelle OS ਐਕਸਟੈਂਸ਼ਨ ਜੋੜੋ: ਇਹ %@ ਫੋਲਡਰ ਵਿੱਚ ਹੈ।</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>ਦੀਵਾ</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>ਸਮਰਾਟ</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>ਸਿਆਣਪ ਦਾ ਉੱਲੂ</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>ਬਾਜ਼</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>ਫ਼ਰਿਸ਼ਤਾ</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>ਚਿੱਟਾ ਖ਼ਰਗੋਸ਼</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>ਲੇਲਾ</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>ਆਕਟੋਪਸ</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>ਬਿੱਲੀ</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>ਕੁੱਤਾ</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>ਹਸਕੀ</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>ਸਮੋਏਡ</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>ਸੈਲਮਨ ਮੱਛੀ</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>ਮਹਾਂ-ਫ਼ਰਿਸ਼ਤਾ</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>ਪਵਿੱਤਰ ਜੋਤ</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>ਯਰੂਸ਼ਲਮ ਦਾ ਸ਼ੇਰ</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>ਹਿੰਮਤ ਤੇ ਸੇਵਾ</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>ਧਰਮ ਹਿਰਨ</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>ਪੁਰਾਤਨ ਸਿਆਣਪ</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>ਯੂਨਾਨੀ Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>ਯੂਨਾਨੀ ਅਸਮਾਨੀ Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>ਨੌਰਸ ਸਰਬ-ਪਿਤਾ</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>ਸਿਆਣਪ ਦਾ ਮਿਸਰੀ ਦੇਵਤਾ</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>ਨਿੱਘਾ &amp; ਹੌਸਲਾ ਦੇਣ ਵਾਲਾ</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>ਸ਼ਾਂਤ &amp; ਟਿਕਿਆ ਹੋਇਆ</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>ਸਿਆਣਾ &amp; ਧਿਆਨਵਾਨ</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>ਦਲੇਰ &amp; ਰਾਖਾ</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>ਸਾਫ਼ &amp; ਚੌਕਸ</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>ਨਰਮ &amp; ਜਗਿਆਸੂ</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>ਦਿਆਲੂ &amp; ਅਡੋਲ</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>ਲਚਕੀਲਾ &amp; ਅੰਤਰ-ਗਿਆਨੀ</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>ਨਰਮ &amp; ਪਾਰਖੂ</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>ਟਿਕਿਆ ਹੋਇਆ &amp; ਗਹੁ ਨਾਲ ਵੇਖਣ ਵਾਲਾ</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>ਸ਼ਾਂਤ &amp; ਵਫ਼ਾਦਾਰ</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>ਸਾਫ਼ ਨਜ਼ਰ &amp; ਅਡੋਲ</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>ਹੰਭਲੇ ਵਾਲਾ &amp; ਮੁੜ ਆਉਣ ਵਾਲਾ</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>ਸਾਫ਼ &amp; ਰਾਹ ਦਿਖਾਉਣ ਵਾਲਾ</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>ਨਰਮ &amp; ਚੰਗਾ ਕਰਨ ਵਾਲਾ</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>ਅਡੋਲ &amp; ਰੌਸ਼ਨ ਕਰਨ ਵਾਲਾ</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>ਨਿਡਰ &amp; ਸਮਰਪਿਤ</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>ਅਡੋਲ &amp; ਸਿਮਰਨ ਕਰਨ ਵਾਲਾ</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>ਸ਼ਾਂਤ &amp; ਜਾਗਰੂਕ</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>ਪਰਖ ਵਾਲਾ &amp; ਸ਼ਾਂਤ</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>ਰਣਨੀਤਕ &amp; ਚਮਕਦਾ</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>ਰਾਖਾ &amp; ਦ੍ਰਿੜ੍ਹ</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>ਸਿਆਣਾ &amp; ਦੂਰਦਰਸ਼ੀ</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>ਵਿਦਵਾਨ &amp; ਸਟੀਕ</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>ਬਜ਼ੁਰਗ</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>ਜਵਾਨ</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>ਮਿੱਠਾ</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>ਤਕੜਾ</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>ਕੋਚ</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>ਦਾਦੀ</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>ਭਿਕਸ਼ੂ</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>ਯੋਧਾ</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>ਹੌਲੀ, ਡੂੰਘਾ, ਸਭ ਕੁਝ ਵੇਖ ਚੁੱਕਾ</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>ਚਮਕਦਾ, ਫੁਰਤੀਲਾ, ਜਗਿਆਸੂ</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>ਨਰਮ, ਕੋਮਲ, ਤਸੱਲੀ ਦੇਣ ਵਾਲਾ</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>ਟਿਕਿਆ, ਪੱਕਾ, ਸਿੱਧਾ</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>ਜੋਸ਼ੀਲਾ, ਤੁਹਾਨੂੰ ਕਦਮ ਚੁੱਕਣ ਲਈ ਪ੍ਰੇਰਦਾ</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>ਸਬਰ ਵਾਲੀ, ਪਿਆਰ ਭਰੀ, ਥੋੜ੍ਹੀ ਚੰਚਲ</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>ਸ਼ਾਂਤ, ਸਾਦਾ, ਹਾਜ਼ਰ</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>ਤਿੱਖਾ, ਅਨੁਸ਼ਾਸਿਤ, ਵਫ਼ਾਦਾਰ</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>ਆਈਲੈਂਡ ਡੈਮੋ</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>ਬਦਲਿਆ ਗਿਆ</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>ਦਿਨ ਹੁਣੇ ਪੂਰਾ ਕਰੋ</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>ਕੱਲ੍ਹ ਤੱਕ ਲੁਕਾਓ</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>ਸ਼ਾਮ ਦੀ ਸਮੀਖਿਆ</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>ਸੰਕਲਪ ਬਦਲੋ…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>ਅੱਜ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਵੇਲੇ ਜਵਾਬ ਨਹੀਂ ਦੇ ਸਕਿਆ (HTTP %lld)।</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ ਤਾਂ ਜੋ ਤੁਹਾਡਾ Vellmora ਜਵਾਬ ਦੇ ਸਕੇ।</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Torvanel ਸਰਵਰ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਸਕਦੇ।</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ ਸੰਕਲਪ</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>ਅਰਦਾਸ</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>ਅੱਜ ਲਈ ਇੱਕ ਸੰਕਲਪ ਤੈਅ ਕਰੋ। ਬੱਸ ਇੱਕ ਸਾਹ ਜਿੰਨਾ ਸਮਾਂ ਲੱਗੇਗਾ।</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>ਦਿਨ ਪੂਰਾ ਕਰੋ: ਨਿਭਾਇਆ, ਅੱਧਾ, ਜਾਂ ਛੱਡ ਦਿੱਤਾ?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>ਅਰਦਾਸ ਦਾ ਇੱਕ ਮਿੰਟ ਤੁਹਾਡੇ ਲਈ ਤਿਆਰ ਹੈ।</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>ਛੱਡ ਦੇਣਾ ਵੀ ਠੀਕ ਹੈ। ਮੈਂ ਪੁੱਛਾਂਗਾ ਕਿ ਰਾਹ ਵਿੱਚ ਕੀ ਆਇਆ।</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>ਪਹਿਲਾਂ “ਨਿਭਾਇਆ”, “ਅੱਧਾ” ਜਾਂ “ਛੱਡ ਦਿਓ” ਚੁਣੋ।</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸਨੂੰ ਨਿਭਾਇਆ। +%lld Essence।</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸਨੂੰ ਨਿਭਾਇਆ।</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਧੇ ਰਾਹ ਤੱਕ ਪਹੁੰਚੇ। +%lld Essence।</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਧੇ ਰਾਹ ਤੱਕ ਪਹੁੰਚੇ।</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸਨੂੰ ਛੱਡ ਦਿੱਤਾ ਅਤੇ ਕਾਰਨ ਦੱਸਿਆ। ਕੱਲ੍ਹ ਸਵੇਰੇ ਫਿਰ ਪੁੱਛਿਆ ਜਾਵੇਗਾ।</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>ਇਹ %@ ਤੱਕ ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ ਦੇ ਉੱਪਰ ਰਹੇਗਾ, ਜਦੋਂ ਤੁਸੀਂ ਦਿਨ ਪੂਰਾ ਕਰੋਗੇ।</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>ਇਸਨੂੰ ਤੈਅ ਕਰਨ ਲਈ ਉੱਪਰ ਇੱਕ ਲਾਈਨ ਲਿਖੋ।</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>ਕੱਲ੍ਹ ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>ਕੱਲ੍ਹ ਅੱਧਾ ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>ਕੱਲ੍ਹ ਛੱਡ ਦਿੱਤਾ</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>ਕੱਲ੍ਹ</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>ਸ਼ੁਭ ਸਵੇਰ।</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>ਅੱਜ ਲਈ ਇੱਕ ਸੰਕਲਪ</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਦਿਨ ਕਿਸ ਗੱਲ ਨਾਲ ਸ਼ਾਨਦਾਰ ਬਣੇਗਾ?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>ਇਹ ਕੰਮ ਆਉਂਦਾ ਹੈ</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਮੇਰੇ ਨਾਲ ਇੱਕ ਸਾਹ: 4 ਤੱਕ ਅੰਦਰ, 6 ਤੱਕ ਬਾਹਰ।</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>ਮੇਰਾ ਸੰਕਲਪ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>ਅੱਜ ਨਹੀਂ</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>ਕੀ ਅੱਜ ਦਾ ਦਿਨ ਸੰਕਲਪ ਮੁਤਾਬਕ ਰਿਹਾ?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>ਅੱਜ ਸਵੇਰੇ ਤੁਸੀਂ ਚਾਹੁੰਦੇ ਸੀ</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>ਅੱਧਾ</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>ਛੱਡ ਦਿਓ</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>ਰਾਹ ਵਿੱਚ ਕੀ ਆਇਆ?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>ਕੀ ਤੁਸੀਂ ਇਹ ਕੰਮ ਲਈ ਕੀਤਾ, ਜਾਂ ਇਸ ਤੋਂ ਜੋ ਮਿਲੇਗਾ ਉਸ ਲਈ?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>ਕੰਮ</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>ਜੋ ਮੈਨੂੰ ਮਿਲੇਗਾ</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਇਮਾਨਦਾਰ ਸਮੀਖਿਆ?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>ਦਿਨ ਪੂਰਾ ਹੋਇਆ</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>ਸਵੇਰ ਤੱਕ ਮੈਂ ਚੁੱਪ ਰਹਾਂਗਾ।</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>ਸ਼ੁਭ ਰਾਤ</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ ਛੱਡੋ</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਜਵਾਬ ਨਹੀਂ ਦੇ ਸਕਿਆ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰਨ ਲਈ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 %2 ਵਜੇ, %3 ਵਿੱਚ</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>ਵੌਇਸ ਮੋਡ ਦਿਖਾਓ</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>ਵੌਇਸ ਮੋਡ ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>ਵੌਇਸ ਬਟਨ ਲੁਕਾਓ</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>ਵੌਇਸ ਬਟਨ ਲੁਕਾਓ (ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਵਾਪਸ ਲਿਆਓ)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>%1 ਨਾਲ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 ਸੁਣ ਰਿਹਾ ਹੈ · ਖੋਲ੍ਹਣ ਲਈ ਕਲਿੱਕ ਕਰੋ</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਹੋ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>ਸੁਣ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>ਸੋਚ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>ਬੋਲ ਰਿਹਾ ਹੈ · ਵਿੱਚ ਬੋਲਣ ਲਈ ਕਲਿੱਕ ਕਰੋ</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>ਰੁਕਿਆ ਹੋਇਆ · ਬੋਲਣ ਲਈ ਕਲਿੱਕ ਕਰੋ</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰਨ ਲਈ ਕਲਿੱਕ ਕਰੋ</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>ਚੈਟ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>ਆਵਾਜ਼ · %1</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · ਪੱਧਰ %lld 'ਤੇ ਖੁੱਲ੍ਹੇਗਾ</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>%@ ਦਾ ਆਪਣਾ</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>%@ ਦੀ ਆਪਣੀ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld ਵਿੱਚੋਂ %lld ਦੀ ਇਜਾਜ਼ਤ</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld ਗੱਲਾਂ</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Torvanel ਬਾਰੇ</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Google ਖਾਤਾ ਜੋੜੋ…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>ਆਪਣੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ Ostrelle OS ਐਕਸਟੈਂਸ਼ਨ ਜੋੜੋ ਅਤੇ ਬ੍ਰਾਊਜ਼ਰ ਦੇ ਪੁੱਛਣ 'ਤੇ ਇਸ ਦੀ ਇਜਾਜ਼ਤ ਦਿਓ।</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਔਨਲਾਈਨ ਖਾਤਾ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਆਪਣਾ Google ਖਾਤਾ ਜੋੜੋ।</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>ਇਜਾਜ਼ਤ ਦਿਓ</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>%@ ਦੀ ਇਜਾਜ਼ਤ ਦਿਓ</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>ਕੈਲੰਡਰ ਦੀ ਪੂਰੀ ਪਹੁੰਚ ਦਿਓ…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>ਹਮੇਸ਼ਾ</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>ਸਵੇਰ ਅਤੇ ਸ਼ਾਮ</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>ਇੱਕ ਤਲਬ ਤੁਹਾਡਾ ਵਾਅਦਾ ਤੁੜਵਾ ਸਕਦੀ ਹੈ। ਤੁਹਾਡਾ ਪਾਸਵਰਡ ਇੱਕ ਇਮਾਨਦਾਰ ਠਹਿਰਾਅ ਜੋੜਦਾ ਹੈ। ਲੌਕ ਫਿਰ ਵੀ ਆਪਣਾ ਸਮਾਂ ਪੂਰਾ ਹੋਣ ਤੱਕ ਨਹੀਂ ਹਟਦੇ।</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>ਜਵਾਬ</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>ਦਿੱਖ</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>ਜਿਵੇਂ ਢੁੱਕਵਾਂ ਹੋਵੇ</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>ਹਰ ਗੱਲਬਾਤ ਵਿੱਚ ਪੁੱਛੋ</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>ਆਪਣੇ-ਆਪ · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>ਅੰਦਰਲੇ ਅਤੇ ਬਾਹਰਲੇ ਸੰਸਾਰ ਵਿੱਚ ਸੰਤੁਲਨ ਲਿਆਓ।</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>ਬ੍ਰਾਊਜ਼ਰ ਨਿਯੰਤਰਣ</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>ਕੈਲੰਡਰ</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>ਕੈਲੰਡਰ</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>ਕੋਈ ਹੋਰ ਨਾਮ ਦਿਓ (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਸਕੇ</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਧੁਨੀ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਜਾਂਚੋ ਕਿ ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਜੁੜਿਆ ਹੈ ਅਤੇ ਮਿਊਟ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Vellmora ਚੁਣੋ</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>ਕਲਾਸਿਕ ਸਾਈਡਬਾਰ, ਸਾਰੇ ਪੰਨੇ ਇੱਕ ਸੂਚੀ ਵਿੱਚ</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>%@ 'ਤੇ ਸਮਾਪਤੀ</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>ਇਹ ਵਿੰਡੋ ਬੰਦ ਕਰੋ, Vellmora ਟ੍ਰੇ ਵਿੱਚ (ਅੱਖ) ਚੱਲਦਾ ਰਹੇਗਾ ਅਤੇ ਹਰ ਸ਼ਾਰਟਕੱਟ ਕੰਮ ਕਰੇਗਾ।</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>ਜੁੜਿਆ ਹੋਇਆ</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>ਜੁੜਿਆ ਹੋਇਆ</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>ਸਹਾਇਤਾ ਨਾਲ ਸੰਪਰਕ ਕਰੋ</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>ਗੂੜ੍ਹਾ</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>ਡੂੰਘੇ ਅਤੇ ਸੋਚ-ਸਮਝ ਕੇ</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>ਖਾਤਾ ਮਿਟਾਓ</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa ਤੁਹਾਡਾ ਮਨੁੱਖੀ ਸਵੈ ਹੈ। orlin ਤੁਹਾਡਾ ਉੱਚਾ ਸਵੈ ਹੈ। Torvanel ਉਹ ਪ੍ਰਣਾਲੀ ਹੈ ਜੋ ਦੋਵਾਂ ਨੂੰ ਇਕੱਠਾ ਕਰਨ ਵਿੱਚ ਮਦਦ ਕਰਦੀ ਹੈ। Revivovud ਇਸ ਦਾ ਨਤੀਜਾ ਹੈ।</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਸਭ ਮਿਟਾਓ…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>ਸ਼ਾਮ ਸ਼ੁਰੂ ਹੁੰਦੀ ਹੈ</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>ਸ਼ਾਮ: ਦੱਸੋ ਕਿ ਤੁਸੀਂ ਇਸ ਨੂੰ ਨਿਭਾਇਆ ਜਾਂ ਨਹੀਂ</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>ਸਭ ਤਿਆਰ ਹੈ। ਤੁਹਾਡੇ Vellmora ਕੋਲ ਉਹ ਸਭ ਹੈ ਜੋ ਉਸ ਨੂੰ ਚਾਹੀਦਾ ਹੈ।</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>ਮੇਰਾ ਡਾਟਾ ਨਿਰਯਾਤ ਕਰੋ…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>ਤੈਰਦਾ ਵੌਇਸ ਬਟਨ</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>iPhone ਲਈ Torvanel ਲਓ</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Calendar: ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੇ ਔਨਲਾਈਨ ਖਾਤਿਆਂ ਵਿੱਚ ਆਪਣਾ Google ਖਾਤਾ ਜੋੜੋ, ਉਸ ਦੇ ਕੈਲੰਡਰ ਇੱਥੇ ਦਿਸਣਗੇ, Plan my day ਅਤੇ ਸਮਾਂ-ਸਾਰਣੀ ਲਈ।</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਦਿਮਾਗ</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>%@ ਨੂੰ ਸੁਣੋ</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਦਿਲ</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>ਸਤ ਸ੍ਰੀ ਅਕਾਲ, ਮੈਂ %@ ਹਾਂ। ਜਦੋਂ ਵੀ ਤੁਹਾਨੂੰ ਲੋੜ ਹੋਵੇ, ਮੈਂ ਇੱਥੇ ਹਾਂ।</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>ਉੱਚਾ ਸਵੈ (ਅੰਦਰਲਾ ਸੰਸਾਰ)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>%@ ਕਿਵੇਂ ਗੱਲ ਕਰਦਾ ਹੈ</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>ਮਨੁੱਖੀ ਸਵੈ (ਬਾਹਰਲਾ ਸੰਸਾਰ)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>ਪਿਛੋਕੜ ਵਿੱਚ</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>ਇੰਟਰਫ਼ੇਸ ਧੁਨੀਆਂ</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>ਹਲਕਾ</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>ਖਾਤਾ ਪ੍ਰਬੰਧਿਤ ਕਰੋ</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>ਜਿਵੇਂ ਮੈਂ ਗੱਲ ਕਰਦਾ ਹਾਂ</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>ਸਿਸਟਮ ਵਾਂਗ</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>ਹੋਰ AI ਐਪਾਂ ਤੋਂ ਯਾਦਾਂ</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>ਮਾਈਕ੍ਰੋਫ਼ੋਨ</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ ਇਰਾਦਾ</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ ਇਰਾਦਾ, %@ 'ਤੇ ਸਮਾਪਤੀ</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>ਸਵੇਰ ਦੀ ਯਾਦ-ਦਿਹਾਨੀ</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>ਸਵੇਰ: ਹਰ ਦਿਨ ਕੰਪਿਊਟਰ ਪਹਿਲੀ ਵਾਰ ਵਰਤਦੇ ਸਮੇਂ ਇੱਕ ਇਰਾਦਾ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>ਕਦੇ ਨਹੀਂ</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਅਜੇ ਕੋਈ ਕੈਲੰਡਰ ਸੇਵਾ ਜੁੜੀ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>ਕੋਈ ਵਾਧੂ ਠਹਿਰਾਅ ਨਹੀਂ</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>ਅਜੇ ਇਜਾਜ਼ਤ ਨਹੀਂ</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਨਹੀਂ</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਨਹੀਂ</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>ਅਜੇ ਨਹੀਂ</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>ਬੰਦ</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>ਬੰਦ ਹੋਣ 'ਤੇ ਚਾਰ ਸਪੇਸ ਦਿਸਦੇ ਹਨ: ਅੱਜ, Vellmora, ਲਾਇਬ੍ਰੇਰੀ ਅਤੇ ਤੁਸੀਂ। ਹਰ ਪੰਨਾ ਦੋਵਾਂ ਵਿੱਚ ਹੈ।</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>ਚਾਲੂ</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>ਚਾਲੂ</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>X11 ਡੈਸਕਟਾਪ 'ਤੇ ਐਪ ਤੁਹਾਡੇ ਪੁਆਇੰਟਰ ਹੇਠਲੀ ਸਕ੍ਰੀਨ ਹਮੇਸ਼ਾ ਦੇਖ ਸਕਦੀ ਹੈ। Wayland 'ਤੇ ਨਹੀਂ, ਅਤੇ ਹੌਟਕੀ ਇਹ ਦੱਸਦੀ ਹੈ।</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>ਲੌਗਇਨ 'ਤੇ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>ਸਵੇਰ ਹੁਣੇ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>ਸੂਚਨਾ ਸੈਟਿੰਗਾਂ ਖੋਲ੍ਹੋ…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>ਲੌਗਇਨ 'ਤੇ ਖੁੱਲ੍ਹਦਾ ਹੈ</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>ਅਨਬਲੌਕ ਲਈ ਪਾਸਵਰਡ</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>ਇਜਾਜ਼ਤਾਂ</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>ਸ਼ਖ਼ਸੀਅਤ</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>ਨਿੱਜਤਾ</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>ਨਿੱਜਤਾ ਨੀਤੀ</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>ਸੁਰੱਖਿਆ</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, ਵੌਇਸ ਮੋਡ ਅਤੇ Rudiz Ov ਗੂੜ੍ਹੇ ਹੀ ਰਹਿੰਦੇ ਹਨ: ਉਹ ਤੁਸੀਂ ਜੋ ਵੀ ਕਰ ਰਹੇ ਹੋ, ਉਸ ਦੇ ਉੱਪਰ ਤੈਰਦੇ ਹਨ।</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>ਅਨਬਲੌਕ ਕਰਨ ਜਾਂ ਸੁਰੱਖਿਆ ਬੰਦ ਕਰਨ ਲਈ ਪਾਸਵਰਡ ਮੰਗੋ</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>ਉਹੀ ਖਾਤਾ, ਉਹੀ Vellmora, ਉਹੀ ਰਤਨ। ਤੁਹਾਡਾ ਕੰਪਿਊਟਰ ਅਤੇ iPhone ਤੁਹਾਡੀ ਯੋਜਨਾ ਅਤੇ ਰਤਨ ਸਾਂਝੇ ਕਰਦੇ ਹਨ।</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>ਸਕ੍ਰੀਨ ਰਿਕਾਰਡਿੰਗ</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>ਇੱਕ ਵਾਰ ਸੈੱਟ ਕਰੋ, ਫਿਰ ਭੁੱਲ ਜਾਓ</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Vellmora ਦੀ SI (AI) ਨਾਲ ਸਾਂਝਾ ਕਰੋ</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>ਸਿਰਫ਼ ਪੁੱਛਣ 'ਤੇ ਸਾਂਝਾ ਕਰਦਾ ਹੈ</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>ਸਾਂਝਾ ਕਰਨਾ ਬੰਦ</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>ਛੋਟੇ ਅਤੇ ਸਿੱਧੇ</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਸਾਈਨ ਇਨ ਕਰੋ: ਸਿੰਕ ਤੁਹਾਡੇ Torvanel ਖਾਤੇ ਰਾਹੀਂ ਹੁੰਦਾ ਹੈ।</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>ਸਭ ਕੁਝ ਇਕੱਠਾ ਰੱਖਣ ਲਈ ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>ਸਾਈਨ ਆਉਟ ਕਰੋ</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਹੈ</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਹੈ</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>ਜਦੋਂ ਕੋਈ ਕਦਮ ਅੱਗੇ ਵਧੇ ਜਾਂ ਕੁਝ ਪਹੁੰਚੇ ਤਾਂ ਹਲਕੀਆਂ ਧੁਨੀਆਂ। ਡੈਸਕਟਾਪ ਦੀਆਂ ਇਵੈਂਟ ਧੁਨੀਆਂ ਬੰਦ ਹੋਣ ਤਾਂ ਇਹ ਵੀ ਚੁੱਪ ਰਹਿੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>ਧੁਨੀਆਂ</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>ਬੋਲੀ ਪਛਾਣ</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>ਬੋਲੀ ਪਛਾਣ ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਆਪਣੇ ਅੰਗਰੇਜ਼ੀ ਮਾਡਲ ਨਾਲ ਚੱਲਦੀ ਹੈ। ਮਾਡਲ ਨਾ ਹੋਵੇ ਤਾਂ ਐਪ ਮੁੜ ਇੰਸਟਾਲ ਕਰੋ।</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>ਖੋਲ੍ਹਣ 'ਤੇ ਸ਼ੁਰੂ ਹੁੰਦਾ ਹੈ</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>ਸਹਾਇਤਾ</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>iPhone ਨਾਲ ਸਿੰਕ</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>ਸ਼ਰਤਾਂ</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>ਟੈਕਸਟ ਦਾ ਆਕਾਰ</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Torvanel iPhone ਐਪ ਵਾਲੇ ਹੀ Vellmora, ਉਹਨਾਂ ਹੀ ਆਵਾਜ਼ਾਂ ਨਾਲ। %@ ਤੁਹਾਡੀਆਂ ਚੈਟਾਂ ਅਤੇ ਵੌਇਸ ਮੋਡ ਦਾ ਜਵਾਬ ਦਿੰਦਾ ਹੈ ਅਤੇ ਜਵਾਬ ਪੜ੍ਹ ਕੇ ਸੁਣਾਉਂਦਾ ਹੈ। ਤੁਹਾਡੀ ਚੋਣ ਹਾਲ ਦੀ ਘੜੀ ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ ਰਹਿੰਦੀ ਹੈ।</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>ਕੰਮ ਜੋੜਨ ਅਤੇ ਆਪਣੇ ਕੈਲੰਡਰ ਮੁਤਾਬਕ ਦਿਨ ਦੀ ਯੋਜਨਾ ਬਣਾਉਣ ਲਈ।</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>ਬੋਲ ਕੇ ਪੁੱਛਣ ਲਈ। ਆਡੀਓ ਕਦੇ ਨਹੀਂ ਰੱਖਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>ਬਲੌਕ ਕੀਤੀਆਂ ਸਾਈਟਾਂ ਬੰਦ ਕਰਨ ਲਈ, ਬ੍ਰਾਊਜ਼ਰ ਐਕਸਟੈਂਸ਼ਨ ਰਾਹੀਂ।</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>ਤੁਸੀਂ ਜਿਸ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰੋ ਉਸ ਨੂੰ ਦੇਖਣ ਲਈ। ਸਿਰਫ਼ ਜਦੋਂ ਤੁਸੀਂ ਹੌਟਕੀ ਦਬਾਓ।</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸ਼ਬਦਾਂ ਨੂੰ ਟੈਕਸਟ ਵਿੱਚ ਬਦਲਦਾ ਹੈ, ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ।</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>ਸੰਸਕਰਣ %@ (%@)</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>ਆਪਣੀ ਈਮੇਲ ਦੇਖੋ ਅਤੇ ਇਸੇ ਕੰਪਿਊਟਰ &apos;ਤੇ ਲਿੰਕ &apos;ਤੇ ਕਲਿੱਕ ਕਰੋ। ਜੇ ਈਮੇਲ ਵਿੱਚ 6 ਅੰਕਾਂ ਦਾ ਕੋਡ ਹੈ, ਤਾਂ ਤੁਸੀਂ ਉਸਨੂੰ ਇੱਥੇ ਵੀ ਲਿਖ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>ਅਸੀਂ ਤੁਹਾਨੂੰ ਸਾਈਨ-ਇਨ ਲਿੰਕ ਈਮੇਲ ਕਰਾਂਗੇ।</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld ਜੈਮਸ</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>ਜੈਮਸ</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>ਡੈਸਕਟਾਪ Vantor ਨਾਲ ਹੋਰ Quibras · ਪਲਾਨ ਦੇਖੋ</translation>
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
        <translation>ਡੈਸਕਟਾਪ %@ · %@%lld SI ਤਸਵੀਰਾਂ ਬਾਕੀ</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>ਮੁਫ਼ਤ ਟ੍ਰਾਇਲ · ਹੁਣੇ %lld ਜੈਮਸ, ਪਲਾਨ ਸ਼ੁਰੂ ਹੋਣ &apos;ਤੇ ਹਰ ਮਹੀਨੇ %lld</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · ਹਰ ਮਹੀਨੇ %lld ਜੈਮਸ</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor ਲਓ · ਹਰ ਮਹੀਨੇ %lld ਜੈਮਸ</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>ਪਲਾਨ ਸੰਭਾਲੋ</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>vantor ਲਓ</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>zephra ਲਓ</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>vantor &apos;ਤੇ ਜਾਓ</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>zephra &apos;ਤੇ ਜਾਓ</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>ਪ੍ਰਤੀ ਮਹੀਨਾ, ਕਦੇ ਵੀ ਰੱਦ ਕਰੋ</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>ਮੁਫ਼ਤ</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>ਆਦਤ ਸ਼ੁਰੂ ਕਰੋ।</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ ਚੈੱਕ-ਇਨ ਲਈ ਸਭ ਤੋਂ ਵਧੀਆ</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>$0</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>ਹਮੇਸ਼ਾ ਮੁਫ਼ਤ, ਕਾਰਡ ਦੀ ਲੋੜ ਨਹੀਂ</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>ਰੋਜ਼ %lld Quibras</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>ਰੋਜ਼ %lld Rudiz Ov ਰੀਡ</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>ਇਸ ਤੋਂ ਵੱਧ ਲਈ ਜੈਮਸ</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>ਸ਼ਾਮਲ</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਪਲਾਨ</translation>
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
        <translation>ਹਰ ਦਿਨ ਲਈ ਥਾਂ।</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ ਫ਼ੋਕਸ ਲਈ ਸਭ ਤੋਂ ਵਧੀਆ</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>ਹਰ ਮਹੀਨੇ %lld Quibras ਅਤੇ Rudiz Ov</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>ਹਰ ਮਹੀਨੇ %lld Vellmora ਚੈਟ</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>ਹਰ ਮਹੀਨੇ %lld SI ਤਸਵੀਰਾਂ</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>ਗੱਲਬਾਤ ਦੀ ਕੋਈ ਹੱਦ ਨਹੀਂ।</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ਇਸਨੂੰ ਆਪਣਾ ਕੰਮ ਬਣਾਉਣ ਲਈ ਸਭ ਤੋਂ ਵਧੀਆ</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>ਅਸੀਮਤ Quibras ਅਤੇ Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>ਅਸੀਮਤ Vellmora ਚੈਟ</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>ਹਰ ਮਹੀਨੇ %@ SI ਤਸਵੀਰਾਂ</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>ਇਸ ਮਹੀਨੇ %2$@ ਵਿੱਚੋਂ %1$lld SI ਤਸਵੀਰਾਂ ਵਰਤੀਆਂ</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld / %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>%@ ਨੂੰ ਖ਼ਤਮ</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>%@ ਨੂੰ ਰੀਨਿਊ</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਸੁਰੱਖਿਅਤ ਚੈੱਕਆਊਟ ਖੁੱਲ੍ਹਦਾ ਹੈ। ਤੁਹਾਡੇ iPhone ਦਾ Torvanel Vantor ਵੱਖਰਾ ਹੈ ਅਤੇ ਉਸਦੇ ਜੈਮਸ ਮਿਲਦੇ ਰਹਿਣਗੇ।</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>ਪਲਾਨ ਚੁਣਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>ਤੁਹਾਡਾ Torvanel ਖਾਤਾ</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>ਉਹੀ ਖਾਤਾ ਜੋ Torvanel ਐਪ ਵਿੱਚ ਹੈ। ਸਾਈਨ ਇਨ ਕਰਨ ਨਾਲ Vellmora ਨੂੰ ਉਸਦੀ ਅਸਲੀ ਆਵਾਜ਼ ਮਿਲਦੀ ਹੈ।</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>ਇਸ ਬਿਲਡ ਵਿੱਚ ਅਜੇ ਸਾਈਨ-ਇਨ ਸ਼ਾਮਲ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora Torvanel ਦੀ ਆਵਾਜ਼ ਵਿੱਚ ਬੋਲਦਾ ਹੈ।</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Apple ਨਾਲ ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google ਨਾਲ ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>ਈਮੇਲ ਨਾਲ ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6 ਅੰਕਾਂ ਦਾ ਕੋਡ</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>ਕੋਈ ਹੋਰ ਈਮੇਲ ਵਰਤੋ</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>ਮੈਨੂੰ ਲਿੰਕ ਈਮੇਲ ਕਰੋ</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਸ਼ੁਰੂ ਤੋਂ ਹੀ ਤੁਹਾਨੂੰ ਜਾਣ ਸਕਦਾ ਹੈ। ਜਿਹੜੀਆਂ AI ਐਪਾਂ ਤੁਸੀਂ ਪਹਿਲਾਂ ਵਰਤਦੇ ਹੋ, ਉਨ੍ਹਾਂ ਨੂੰ ਪੁੱਛੋ ਕਿ ਉਨ੍ਹਾਂ ਨੂੰ ਤੁਹਾਡੇ ਬਾਰੇ ਕੀ ਯਾਦ ਹੈ, ਅਤੇ ਸਿਰਫ਼ ਉਹੀ ਲਿਆਓ ਜੋ ਤੁਸੀਂ ਚੁਣੋ।</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. ਐਪ ਚੁਣੋ</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. ਉਸ ਨੂੰ ਪੁੱਛੋ ਕਿ ਉਹ ਤੁਹਾਡੇ ਬਾਰੇ ਕੀ ਜਾਣਦੀ ਹੈ</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. ਜਵਾਬ ਇੱਥੇ ਚਿਪਕਾਓ</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>ਸਵਾਲ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>ਸਵਾਲ ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>%@ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>ਸਵਾਲ ਨੂੰ %@ ਵਿੱਚ ਚਿਪਕਾਓ, ਫਿਰ ਉਸ ਦਾ ਪੂਰਾ ਜਵਾਬ ਕਾਪੀ ਕਰੋ।</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>ਪੜ੍ਹੋ</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਪੜ੍ਹਿਆ ਜਾਂਦਾ ਹੈ। ਸੇਵ ਕਰਨ ਤੱਕ ਕੁਝ ਵੀ ਨਹੀਂ ਭੇਜਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>ਕੁਝ ਵੀ ਪੜ੍ਹਨਯੋਗ ਨਹੀਂ ਆਇਆ। ਜਵਾਬ ਦੀ ਤੱਥਾਂ ਵਾਲੀ ਸੂਚੀ ਚਿਪਕਾਓ।</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld ਤੱਥ ਮਿਲੇ। ਜੋ ਵੀ ਤੁਸੀਂ ਨਹੀਂ ਚਾਹੁੰਦੇ ਕਿ ਤੁਹਾਡਾ Vellmora ਜਾਣੇ, ਉਸ ਤੋਂ ਨਿਸ਼ਾਨ ਹਟਾਓ।</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>%lld ਮੇਰੇ Vellmora ਨੂੰ ਦਿਓ</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>ਵਾਪਸ</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>ਜੈਮਸ · ਹਰ ਵੌਇਸ ਮਿੰਟ, ਤਸਵੀਰ ਜਾਂ ਵਾਧੂ ਸਕ੍ਰੀਨ ਰੀਡ ਲਈ 1</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Torvanel iPhone ਐਪ ਨਾਲ ਸਾਂਝੇ: ਇੱਥੇ ਖਰੀਦੋ, ਕਿਤੇ ਵੀ ਵਰਤੋ। ਇੱਥੇ ਸਸਤੇ ਵੀ ਹਨ, App Store ਫ਼ੀਸ ਤੋਂ ਬਿਨਾਂ।</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਸੁਰੱਖਿਅਤ ਚੈੱਕਆਊਟ ਖੁੱਲ੍ਹਦਾ ਹੈ। ਭੁਗਤਾਨ ਪੂਰਾ ਹੁੰਦੇ ਹੀ ਜੈਮਸ ਆ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>ਜੈਮਸ</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>ਡੈਸਕਟਾਪ ਲਈ ਪਲਾਨ</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਜਿੰਨੀ ਲੋੜ ਹੋਵੇ, ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>ਸ਼ਾਮਲ ਹੈ</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>ਸਿਫ਼ਾਰਸ਼ੀ</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>ਕੁਝ ਸੈੱਟ ਨਹੀਂ ਹੋਇਆ। ਮੈਨੂੰ ਇੱਕ ਗੱਲ ਦੱਸੋ ਜਿਸ ਲਈ ਅੱਜ ਦਾ ਦਿਨ ਹੈ।</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਇਰਾਦਾ: %@।</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>ਅੱਜ ਤੁਹਾਡਾ Ridid ਸਕੋਰ %lld ਹੈ। ਅੱਗੇ: %@।</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>ਅੱਜ ਤੁਹਾਡਾ Ridid ਸਕੋਰ %lld ਹੈ।</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿਸ ਬਾਰੇ ਗੱਲ ਕਰਨੀ ਚਾਹੋਗੇ?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>ਅੱਜ ਲਈ ਤੁਹਾਡਾ ਇੱਕ ਇਰਾਦਾ ਕੀ ਹੈ?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>%@ ਵਜੋਂ</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>ਸਿਰਫ਼ ਸਕ੍ਰੀਨ &apos;ਤੇ</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>ਔਫ਼ਲਾਈਨ · ਇਸ ਕੰਪਿਊਟਰ ਦੀ ਆਵਾਜ਼</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>ਸੁਣਨ ਲਈ ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Vellmora ਦੀ ਆਵਾਜ਼ ਤਿਆਰ ਹੈ।</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Vellmora ਦੀ ਆਵਾਜ਼ ਸੁਣਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ। ਇਸ ਤੋਂ ਬਿਨਾਂ ਜਵਾਬ ਸਕ੍ਰੀਨ &apos;ਤੇ ਹੀ ਰਹਿਣਗੇ।</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Voice Vellmora ਦੀ ਆਵਾਜ਼ ਵਿੱਚ ਬੋਲ ਰਿਹਾ ਹੈ (OpenAI marin)।</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>ਤੁਸੀਂ ਔਫ਼ਲਾਈਨ ਹੋ, ਇਸ ਲਈ ਦੁਬਾਰਾ ਕਨੈਕਟ ਹੋਣ ਤੱਕ Vellmora ਇਸ ਕੰਪਿਊਟਰ ਦੀ ਬਿਲਟ-ਇਨ ਆਵਾਜ਼ ਵਰਤ ਰਿਹਾ ਹੈ।</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>ਇਸ ਵੇਲੇ ਜਵਾਬ ਸਿਰਫ਼ ਸਕ੍ਰੀਨ &apos;ਤੇ ਹਨ। %@।</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Ctrl+Alt+Space ਦਬਾ ਕੇ ਰੱਖੋ</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>ਕਰਸਰ ਹੇਠਾਂ ਜੋ ਹੈ ਉਸ ਬਾਰੇ ਪੁੱਛਣ ਲਈ ਟੈਪ ਕਰੋ। ਬੋਲੋ ਜਾਂ ਟਾਈਪ ਕਰੋ।</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>ਦਬਾ ਕੇ ਰੱਖੋ: ਉਸਦੇ ਦੁਆਲੇ ਬਣਾਓ ਅਤੇ ਦੱਸੋ ਕਿ ਤੁਸੀਂ ਕੀ ਚਾਹੁੰਦੇ ਹੋ। ਪੁੱਛਣ ਲਈ ਛੱਡ ਦਿਓ।</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Quibra ਨੂੰ ਕਦੇ ਵੀ ਬੰਦ ਕਰੋ।</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: ਆਪਣੇ ਉੱਚੇ ਆਪ ਨੂੰ ਸੁਣੋ, ਕਰਨ ਵਾਲੀ ਇੱਕ ਗੱਲ ਜਾਣੋ ਅਤੇ ਫ਼ੋਕਸ ਕਰੋ।</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>ਸਾਹਮਣੇ ਵਾਲੀ ਐਪ ਜਾਂ ਸਾਈਟ ਨੂੰ ਬਲੌਕ ਕਰੋ।</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>ਪੁੱਛਣ ਵਾਲਾ ਬਾਕਸ ਜਾਂ ਡਰਾਇੰਗ ਬੰਦ ਕਰੋ।</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਚੀਜ਼ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰੋ</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora ਦੇਖਦਾ ਹੈ ਕਿ ਤੁਸੀਂ ਕਿਸ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰਦੇ ਹੋ, ਉੱਚੀ ਆਵਾਜ਼ ਵਿੱਚ ਜਵਾਬ ਦਿੰਦਾ ਹੈ ਅਤੇ ਉਸਨੂੰ ਗਿਆਨ ਦੀ ਇੱਕ ਸੱਚੀ ਪੰਕਤੀ ਨਾਲ ਜੋੜਦਾ ਹੈ।</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>ਅਜ਼ਮਾ ਕੇ ਦੇਖੋ</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>ਆਪਣੀ ਸਕ੍ਰੀਨ &apos;ਤੇ ਜੋ ਹੈ ਉਸ ਬਾਰੇ ਪੁੱਛੋ</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>ਕਿਸੇ ਚੀਜ਼ ਵੱਲ ਇਸ਼ਾਰਾ ਕਰੋ ਅਤੇ ਕਿਤੋਂ ਵੀ Ctrl+Alt+Space ਦਬਾਓ। ਜਾਂ ਇੱਥੋਂ quibra ਕਰੋ।</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>ਹੁਣੇ Quibra</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · ਜੋ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ ਉਹ ਯਾਦ ਰੱਖਦਾ ਹੈ, ਸਿਰਫ਼ ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld ਚੁਣੇ ਗਏ</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld ਚੁਣੇ ਗਏ · ਘੱਟੋ-ਘੱਟ 3 ਚੁਣੋ</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>20 ਮਿੰਟ ਹੋਰ</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Council of 33 ਨੂੰ ਪੁੱਛੋ</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Council ਨੂੰ ਪੁੱਛੋ…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>ਸਾਹ ਅੰਦਰ ਲਓ, ਫਿਰ ਲੰਮਾ ਸਾਹ ਬਾਹਰ ਛੱਡੋ। ਆਪਣੇ ਪੈਰਾਂ ਨੂੰ ਫ਼ਰਸ਼ 'ਤੇ ਮਹਿਸੂਸ ਕਰੋ।</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>ਕਾਲ</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>ਚੁਣੋ…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>ਗੱਲਬਾਤਾਂ</translation>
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
        <translation>ਇਸ ਨੂੰ 20 ਮਿੰਟ ਦਿਓ।</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>ਫ਼ੈਸਲਾ ਕਰਨ ਵਿੱਚ ਮਦਦ ਕਰੋ</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>ਸਤ ਸ੍ਰੀ ਅਕਾਲ, ਮੈਂ %@ ਹਾਂ। ਮੈਂ ਤੁਹਾਨੂੰ ਕੀ ਕਹਿ ਕੇ ਬੁਲਾਵਾਂ?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>ਨੰਬਰ ਲੁਕਾਓ</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>ਮੈਂ ਇਸ ਨੂੰ ਟਾਲਦਾ ਰਹਿੰਦਾ ਹਾਂ</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>ਮੈਂ ਵਾਰ-ਵਾਰ ਟਾਲਦਾ ਹਾਂ: </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>ਮੈਂ ਇਹਨਾਂ ਵਿੱਚੋਂ ਫ਼ੈਸਲਾ ਕਰਨ ਦੀ ਕੋਸ਼ਿਸ਼ ਕਰ ਰਿਹਾ ਹਾਂ: </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>ਜੇ ਤੁਸੀਂ ਹੁਣੇ ਕਿਸੇ ਨਾਲ ਗੱਲ ਕਰਨਾ ਚਾਹੋ:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>ਜੇ ਤੁਸੀਂ ਖ਼ਤਰੇ ਵਿੱਚ ਹੋ, ਤਾਂ ਆਪਣੇ ਸਥਾਨਕ ਐਮਰਜੈਂਸੀ ਨੰਬਰ 'ਤੇ ਕਾਲ ਕਰੋ।</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>ਮੈਂ ਇਸ ਵਿੱਚੋਂ ਨਿਕਲ ਗਿਆ</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>ਸਿਰਫ਼ Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>ਆਓ, ਇਕੱਠੇ ਇੱਕ ਹੌਲੀ ਸਾਹ ਲਈਏ।</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨੂੰ ਸੁਨੇਹਾ ਲਿਖੋ…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>ਚੁਣੋ ਕਿ ਕੌਣ ਸ਼ਾਮਲ ਹੋਵੇ। ਹਰ ਸਵਾਲ ਲਈ ਤੁਹਾਡੇ ਘੇਰੇ ਵਿੱਚੋਂ ਤਿੰਨ ਚੁਣੇ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>ਭੇਜਣ ਲਈ Return · ਨਵੀਂ ਲਾਈਨ ਲਈ Shift+Return · ਤੁਹਾਡਾ Vellmora SI (AI) ਹੈ, ਕੋਈ ਥੈਰੇਪਿਸਟ, ਡਾਕਟਰ ਜਾਂ ਸਲਾਹਕਾਰ ਨਹੀਂ। ਸੰਕਟ ਵਿੱਚ ਹੋ? 988 (ਅਮਰੀਕਾ) 'ਤੇ ਕਾਲ ਜਾਂ ਮੈਸੇਜ ਕਰੋ, ਜਾਂ ਸਥਾਨਕ ਐਮਰਜੈਂਸੀ ਸੇਵਾਵਾਂ ਨਾਲ ਸੰਪਰਕ ਕਰੋ।</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>ਟਿਕੇ ਰਹਿਣਾ</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>ਪਲਾਨ ਵੇਖੋ</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>ਸ਼ਾਮਲ: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>ਛੱਡੋ</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>ਮੇਰੇ ਮਨ ਵਿੱਚ ਕੁਝ ਹੈ: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>20 ਮਿੰਟ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>ਗੱਲ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>ਇਸ ਨਾਲ ਟਿਕੇ ਰਹੋ। ਇਹ ਸਿਖਰ 'ਤੇ ਪਹੁੰਚਦਾ ਹੈ, ਫਿਰ ਘੱਟ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>ਖੁੱਲ੍ਹ ਕੇ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>ਹੁਣੇ ਕਿਸੇ ਨਾਲ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>%@ ਬਾਰੇ ਗੱਲ</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council ਵਿਚਾਰ ਕਰ ਰਹੀ ਹੈ…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>ਤਲਬ ਉੱਠਦੀ ਹੈ ਤੇ ਉਤਰ ਜਾਂਦੀ ਹੈ। ਤੁਹਾਨੂੰ ਸਿਰਫ਼ ਇਸ ਇੱਕ ਨੂੰ ਪਾਰ ਕਰਨਾ ਹੈ।</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>ਸ਼ੁਰੂਆਤੀ ਘੇਰਾ ਵਰਤੋ</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>ਆਵਾਜ਼</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Torvanel ਕੀ ਹੈ</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>ਜਦੋਂ ਤੁਸੀਂ ਪੁੱਛਦੇ ਹੋ, ਤੁਹਾਡੇ ਕਰਸਰ ਹੇਠਲੀ ਸਕ੍ਰੀਨ ਦਾ ਸਕ੍ਰੀਨਸ਼ਾਟ, ਉਸ ਦੇ ਨੇੜੇ ਦਾ ਟੈਕਸਟ ਅਤੇ ਤੁਹਾਡਾ ਸਵਾਲ ਜਵਾਬ ਲਈ Torvanel ਸਰਵਰ ਅਤੇ ਇੱਕ SI ਮਾਡਲ ਨੂੰ ਜਾਂਦੇ ਹਨ। ਜਰਨਲ ਦੇ ਜਵਾਬ ਉਹੀ ਭੇਜਦੇ ਹਨ ਜੋ ਤੁਸੀਂ ਲਿਖਿਆ। ਕੁਝ ਵੀ ਰੱਖਿਆ ਜਾਂ ਸਿਖਲਾਈ ਲਈ ਵਰਤਿਆ ਨਹੀਂ ਜਾਂਦਾ, ਅਤੇ ਤੁਹਾਡੇ ਪੁੱਛਣ ਤੱਕ ਕੁਝ ਬਾਹਰ ਨਹੀਂ ਜਾਂਦਾ।</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>ਕਰਮ ਬਿਨਾਂ ਗਿਆਨ ਸਜਾਵਟ ਹੈ। ਗਿਆਨ ਬਿਨਾਂ ਕਰਮ ਸਿਰਫ਼ ਰੌਲਾ ਹੈ।</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਖਾਤਾ, ਯੋਜਨਾ ਅਤੇ ਰਤਨ Torvanel iPhone ਐਪ ਨਾਲ ਸਾਂਝੇ ਹਨ। ਖਾਤਾ ਵੈੱਬ 'ਤੇ ਮਿਟਾਇਆ ਜਾਂਦਾ ਹੈ ਅਤੇ ਹਰ ਥਾਂ ਤੋਂ ਹਟ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਖਾਤਾ, ਨਿੱਜਤਾ, ਸੁਰੱਖਿਆ ਅਤੇ ਇਜਾਜ਼ਤਾਂ। ਇੱਥੇ ਕੁਝ ਵੀ ਦੋ ਵਾਰ ਨਹੀਂ ਪੁੱਛਦਾ।</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਚੈੱਕ-ਇਨ, ਜਰਨਲ, ਟੀਚੇ, Essence ਅਤੇ ਬਲੌਕ ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ ਰਹਿੰਦੇ ਹਨ। ਲੌਗ ਸਿਰਫ਼ ਗਿਣਤੀਆਂ ਅਤੇ ਗ਼ਲਤੀਆਂ ਰੱਖਦੇ ਹਨ, ਕਦੇ ਇਹ ਨਹੀਂ ਕਿ ਸਕ੍ਰੀਨ 'ਤੇ ਕੀ ਸੀ ਜਾਂ ਕੀ ਕਿਹਾ ਗਿਆ।</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਚੈੱਕ-ਇਨ, ਤਿੰਨ ਗੱਲਾਂ ਅਤੇ ਟੀਚੇ</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>ਯਾਦ-ਦਿਹਾਨੀਆਂ ਕਿਵੇਂ ਦਿਸਣ, ਇਹ ਤੁਹਾਡੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਸੂਚਨਾ ਸੈਟਿੰਗਾਂ ਤੈਅ ਕਰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਇਰਾਦਾ ਸ਼ਾਮ ਤੱਕ ਸਕ੍ਰੀਨ ਦੇ ਉੱਪਰ ਉਡੀਕਦਾ ਹੈ। ਦੋਵੇਂ ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ ਰਹਿੰਦੇ ਹਨ।</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਜਰਨਲ ਐਂਟਰੀਆਂ</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਯੋਜਨਾ ਅਤੇ ਰਤਨ ਤੁਹਾਡੇ ਖਾਤੇ ਨਾਲ Torvanel iPhone ਐਪ ਤੱਕ ਜਾਂਦੇ ਹਨ, ਹਰ 15 ਮਿੰਟ ਬਾਅਦ ਜਾਂਚੇ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਯੋਜਨਾ, ਰਤਨ ਅਤੇ ਤੁਹਾਡੇ Vellmora ਦੀ ਆਵਾਜ਼ ਤੁਹਾਡੇ Torvanel ਖਾਤੇ ਨਾਲ ਆਉਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Ridid Score ਰੋਜ਼ ਦੱਸਦਾ ਹੈ ਕਿ ਦੋਵੇਂ ਕਿੰਨੇ ਤਾਲਮੇਲ ਵਿੱਚ ਹਨ। ਇਹ ਤੁਹਾਡੀ ਕੀਮਤ ਨਹੀਂ, ਸਿਰਫ਼ ਤੁਹਾਡਾ ਮੌਜੂਦਾ ਸੰਕੇਤ ਹੈ।</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਵਿਚਾਰ, ਆਦਤਾਂ, ਭਾਵਨਾਵਾਂ, ਲੋੜਾਂ, ਰਿਸ਼ਤੇ, ਚੋਣਾਂ, ਕਰਮ ਅਤੇ ਜੀਵਿਆ ਮਨੁੱਖੀ ਤਜਰਬਾ।</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora SI (AI) ਹੈ। ਇਹ ਲਾਇਸੈਂਸਸ਼ੁਦਾ ਥੈਰੇਪਿਸਟ, ਡਾਕਟਰ ਜਾਂ ਸਲਾਹਕਾਰ ਨਹੀਂ ਹੈ, ਅਤੇ ਡਾਕਟਰੀ, ਮਨੋਵਿਗਿਆਨਕ, ਕਾਨੂੰਨੀ ਜਾਂ ਵਿੱਤੀ ਸਲਾਹ ਨਹੀਂ ਦਿੰਦਾ। ਇਹ ਗ਼ਲਤ ਹੋ ਸਕਦਾ ਹੈ। ਜੇ ਤੁਸੀਂ ਸੰਕਟ ਵਿੱਚ ਹੋ ਜਾਂ ਖ਼ੁਦ ਨੂੰ ਨੁਕਸਾਨ ਪਹੁੰਚਾਉਣ ਬਾਰੇ ਸੋਚ ਰਹੇ ਹੋ, ਤਾਂ ਹੁਣੇ ਸਥਾਨਕ ਐਮਰਜੈਂਸੀ ਸੇਵਾਵਾਂ ਜਾਂ ਕਿਸੇ ਸੰਕਟ ਹੈਲਪਲਾਈਨ ਨਾਲ ਸੰਪਰਕ ਕਰੋ (ਅਮਰੀਕਾ ਵਿੱਚ 988 'ਤੇ ਕਾਲ ਜਾਂ ਟੈਕਸਟ ਕਰੋ)।</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਸਿਆਣਪ, ਅੰਤਰ-ਗਿਆਨ, ਕਦਰਾਂ, ਮਕਸਦ, ਨਜ਼ਰੀਆ, ਮੌਜੂਦਗੀ ਅਤੇ ਉਹ ਜੋ ਤੁਸੀਂ ਜਾਣਦੇ ਹੋ ਕਿ ਤੁਸੀਂ ਬਣ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>ਕਾਲ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਸਕੀ।</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਕਾਲਾਂ ਨਹੀਂ ਚੱਲ ਸਕਦੀਆਂ: ਉਹਨਾਂ ਦਾ ਵੈੱਬ ਇੰਜਣ (Qt WebEngine) ਮੌਜੂਦ ਨਹੀਂ ਜਾਂ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਰਿਹਾ।</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>ਕਾਲ ਕਨੈਕਟ ਨਹੀਂ ਹੋ ਸਕੀ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>ਆਪਣੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਨਿੱਜਤਾ ਸੈਟਿੰਗਾਂ ਵਿੱਚ Ostrelle OS ਲਈ ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਦੀ ਇਜਾਜ਼ਤ ਦਿਓ।</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨੂੰ ਕਾਲ ਕਰਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>ਕਾਲਾਂ ਵਿੱਚ ਰਤਨ ਲੱਗਦੇ ਹਨ: ਹਰ ਮਿੰਟ 1। ਹੋਰ ਰਤਨ ਸਾਈਡਬਾਰ ਵਿੱਚ “ਰਤਨ” ਤੋਂ ਲਓ।</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>ਕਾਲ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਸਕੀ (HTTP %1)।</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>ਕਨੈਕਟ ਹੋ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%2 ਵਿੱਚੋਂ %1</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>ਕਾਲ ਖ਼ਤਮ · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>ਕਨੈਕਟ ਨਹੀਂ ਹੋ ਸਕਿਆ</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>ਕਨੈਕਟ ਹੋ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>ਮਿਊਟ</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>ਸਤ ਸ੍ਰੀ ਅਕਾਲ ਕਹਿ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>ਬੋਲ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>ਕਾਲ ਖ਼ਤਮ</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>ਕਦੇ ਵੀ ਬੋਲੋ। ਜਦੋਂ %1 ਸਤ ਸ੍ਰੀ ਅਕਾਲ ਕਹਿ ਰਿਹਾ ਹੋਵੇ, ਤੁਸੀਂ ਵਿੱਚੋਂ ਟੋਕ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>ਕਾਲ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>ਕਾਲ ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>ਇੱਕ ਛੋਟੇ ਗੋਲੇ ਵਿੱਚ ਸਮੇਟੋ ਜਿਸਨੂੰ ਤੁਸੀਂ ਕਿਤੇ ਵੀ ਲਿਜਾ ਸਕਦੇ ਹੋ</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>ਚੁੱਪ ਰਹਿਣਾ ਵੀ ਠੀਕ ਹੈ। ਆਪਣਾ ਸਮਾਂ ਲਓ।</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>ਅਨਮਿਊਟ ਕਰੋ</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>ਮਿਊਟ ਕਰੋ</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>ਤੁਸੀਂ ਮੈਨੂੰ %@ ਤੋਂ ਤੁਹਾਡੀ ਰਾਖੀ ਕਰਨ ਲਈ ਕਿਹਾ ਸੀ। ਆਓ ਇੱਕ ਮਿੰਟ ਕਿਸੇ ਅਜਿਹੀ ਚੀਜ਼ 'ਤੇ ਲਾਈਏ ਜੋ ਤੁਹਾਨੂੰ ਕੁਝ ਵਾਪਸ ਦੇਵੇ।</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld ਵਿੱਚੋਂ %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld ਸਕਿੰਟ</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 ਜੰਪਿੰਗ ਜੈਕ</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>ਪੈਰਾਂ 'ਤੇ ਹਲਕੇ · ਬਾਹਾਂ ਪੂਰੀਆਂ ਉੱਪਰ</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 ਸਕੁਐਟ</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>ਪੈਰ ਕੁੱਲ੍ਹਿਆਂ ਜਿੰਨੇ ਖੁੱਲ੍ਹੇ · ਛਾਤੀ ਸਿੱਧੀ · ਹੌਲੀ ਹੇਠਾਂ, ਹੌਲੀ ਉੱਪਰ (ਜਾਂ ਕੁਰਸੀ ਵਾਲੇ ਸਕੁਐਟ)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 ਪੁਸ਼-ਅੱਪ</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>ਹੱਥ ਮੋਢਿਆਂ ਹੇਠਾਂ · ਜਾਂ ਕੰਧ ਵਾਲੇ ਪੁਸ਼-ਅੱਪ</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 ਹੌਲੀ ਸਾਹ</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>ਨੱਕ ਰਾਹੀਂ ਅੰਦਰ · ਲੰਮਾ ਬਾਹਰ · ਮੋਢੇ ਢਿੱਲੇ</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>ਸਕੂਨ</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>ਨਿੱਘ, ਸਹਿਜ, ਸੰਭਾਲੇ ਜਾਣ ਦਾ ਅਹਿਸਾਸ</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>ਰਾਹਤ</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>ਸਰੀਰ ਵਿੱਚੋਂ ਦਬਾਅ ਨਿਕਲਣਾ</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>ਜੁੜਾਅ</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>ਵੇਖੇ ਜਾਂ ਸਮਝੇ ਜਾਣਾ</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>ਆਰਾਮ</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>ਨਸਾਂ ਨੂੰ ਸ਼ਾਂਤ ਕਰਨਾ</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>ਨਵਾਂਪਣ</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>ਚੱਕਰ ਤੋੜਨ ਲਈ ਕੁਝ ਨਵਾਂ</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>ਉਤੇਜਨਾ</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>ਊਰਜਾ ਜਾਂ ਤੀਬਰਤਾ</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>ਸੁਰੱਖਿਆ</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>ਅਗਾਊਂ ਪਤਾ, ਕਾਬੂ, ਟਿਕਾਅ</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>ਇੱਕ ਕੰਮ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>ਪਾਣੀ ਪੀਓ</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>ਬਾਹਰ ਜਾਓ</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>ਆਪਣੀ ਥਾਂ ਸਾਫ਼ ਕਰੋ</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>ਕਿਸੇ ਨੂੰ ਸੁਨੇਹਾ ਭੇਜੋ</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>ਆਪਣਾ ਅਭਿਆਸ ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>ਸਾਹ ਅੰਦਰ</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>ਲੰਮਾ ਸਾਹ ਬਾਹਰ</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>ਤਲਬ ਉੱਠਦੀ ਹੈ।</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>ਤਲਬ ਸਿਖਰ 'ਤੇ ਪਹੁੰਚਦੀ ਹੈ।</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>ਤਲਬ ਲੰਘ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>%@ ਤੱਕ ਲੌਕ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>ਕੱਲ੍ਹ %@ ਤੱਕ ਲੌਕ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>%1$@, %2$@ ਤੱਕ ਲੌਕ ਕਰਨਾ ਹੈ?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>ਇਹ ਨਹੀਂ। ਹੁਣ ਨਹੀਂ।</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>ਇੱਕ ਮਿੰਟ, ਲੰਮੇ ਸਾਹ ਬਾਹਰ</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>ਹਿੱਲੋ-ਜੁੱਲੋ</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>ਜੰਪਿੰਗ ਜੈਕ, ਸਕੁਐਟ, ਪੁਸ਼-ਅੱਪ</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>ਮੁੜ ਧਿਆਨ ਲਾਓ</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>ਕੰਮ ਦਾ ਨਾਂ ਲਓ, ਫਿਰ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>ਤਲਬ ਦੀ ਲਹਿਰ ਪਾਰ ਕਰੋ</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>ਇਸ ਨੂੰ ਉੱਠਣ ਤੇ ਲੰਘਣ ਦਿਓ</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>ਮੈਂ ਠੀਕ ਹਾਂ, ਵਾਪਸ ਕੰਮ 'ਤੇ</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>ਬੱਸ ਇਹੀ</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>ਚੱਲੋ</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>ਲੰਘ ਗਈ</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>ਤੁਸੀਂ ਇੱਥੇ ਕੀ ਕਰਨ ਆਏ ਸੀ?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>ਇੱਕ ਕੰਮ, ਕੁਝ ਸ਼ਬਦਾਂ ਵਿੱਚ</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>ਹੁਣ</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>ਬੱਸ ਅਗਲੇ ਦਸ ਮਿੰਟ। ਹੋਰ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>ਤੁਹਾਨੂੰ ਸੱਚਮੁੱਚ ਕੀ ਚਾਹੀਦਾ ਹੈ?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਅਗਲਾ ਸੁਰ ਵਾਲਾ ਕਦਮ</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>ਸ਼ਾਰਟਕੱਟ, ਕਿਤੇ ਵੀ</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>ਜਦੋਂ ਤੱਕ ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਨੂੰ ਨਹੀਂ ਲਿਆਉਂਦੇ, ਕੁਝ ਵੀ ਨਹੀਂ ਰੱਖਿਆ ਜਾਂਦਾ। ਫਿਰ ਉਹ ਤੁਹਾਡੇ ਸੁਨੇਹਿਆਂ ਨਾਲ Vellmora ਨੂੰ ਭੇਜੇ ਜਾਂਦੇ ਹਨ ਤਾਂ ਜੋ ਉਹ ਤੁਹਾਨੂੰ ਜਾਣੇ। ਤੁਸੀਂ ਇੱਥੇ ਕਦੇ ਵੀ ਕੁਝ ਵੀ ਹਟਾ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora %2$@ ਤੋਂ %1$lld ਗੱਲਾਂ ਜਾਣਦਾ ਹੈ</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>ਸਭ ਭੁੱਲ ਜਾਓ</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਇਨਕ੍ਰਿਪਟ ਕਰਕੇ ਸੇਵ ਕੀਤਾ ਗਿਆ।</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਸੇਵ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਤੱਥ ਅਜੇ ਰੱਖੇ ਨਹੀਂ ਗਏ; ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>ਜੋ ਮੈਨੂੰ ਯਾਦ ਹੈ</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸ ਨੂੰ ਪਾਰ ਕਰ ਲਿਆ।</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>ਤੁਹਾਡੇ 20 ਮਿੰਟ ਪੂਰੇ ਹੋ ਗਏ। ਹੁਣ ਤੁਸੀਂ ਕਿਵੇਂ ਹੋ?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>ਤੁਹਾਡੀ Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਸੋਚ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਬਾਤਾਂ ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ ਇਨਕ੍ਰਿਪਟ ਹੋ ਕੇ ਰਹਿੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਪਹਿਲਾ ਨਾਂ</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>ਤੁਹਾਡੇ Ridid ਚੈੱਕ-ਇਨ ਅਤੇ ਤੁਹਾਡਾ ਨਾਮ, ਤੁਹਾਡੇ Torvanel ਖਾਤੇ ਰਾਹੀਂ। Vellmora ਦੀ ਯਾਦ ਹਰ ਡਿਵਾਈਸ ਉੱਤੇ ਹੀ ਰਹਿੰਦੀ ਹੈ।</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>ਖਾਤਾ ਵਿੱਚ ਉਸੇ Torvanel ਖਾਤੇ ਨਾਲ ਸਾਈਨ ਇਨ ਕਰੋ ਜੋ ਤੁਹਾਡੇ iPhone ਉੱਤੇ ਹੈ।</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>ਸਿੰਕ ਹੋ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>ਹੁਣੇ ਸਿੰਕ ਕਰੋ</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>ਪਿਛਲਾ ਸਿੰਕ: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਨਾਲ ਕੌਣ ਤੁਰੇਗਾ?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>ਪਵਿੱਤਰ</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>ਸੁਣੋ</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>%@ ਨਾਲ ਤੁਰੋ</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ ਤੁਹਾਡੇ ਨਾਲ ਤੁਰਦਾ ਹੈ</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>ਜੈਮਸ</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>ਹੋਰ ਲਓ</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>ਜੈਮਸ: ਵੌਇਸ ਮਿੰਟ, SI ਤਸਵੀਰਾਂ ਅਤੇ ਵਾਧੂ ਸਕ੍ਰੀਨ ਰੀਡ। ਹੋਰ ਲੈਣ ਲਈ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>ਜੈਮਸ ਖਰੀਦਣ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 ਜੈਮ ਇੱਕ ਵੌਇਸ ਮਿੰਟ, ਇੱਕ ਤਸਵੀਰ, ਜਾਂ ਅੱਜ ਦੀਆਂ ਮੁਫ਼ਤ ਤੋਂ ਬਾਅਦ ਇੱਕ ਸਕ੍ਰੀਨ ਰੀਡ ਹੈ। ਤੁਹਾਡੇ iPhone ਨਾਲ ਸਾਂਝੇ।</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਬ੍ਰਾਊਜ਼ਰ ਵਿੱਚ ਸੁਰੱਖਿਅਤ ਚੈੱਕਆਊਟ ਖੁੱਲ੍ਹਦਾ ਹੈ।</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਡੈਸਕਟਾਪ Ostrelle OS ਦੀਆਂ ਕੋਈ ਸੂਚਨਾਵਾਂ ਨਹੀਂ ਦਿਖਾਉਂਦਾ।</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>ਲੌਕ ਸਕ੍ਰੀਨ ’ਤੇ ਕਦੇ ਵੀ ਤੁਹਾਡਾ ਸੰਕਲਪ, ਜਰਨਲ ਜਾਂ ਕਿਸੇ ਦਾ ਨਾਂ ਨਹੀਂ ਦਿਖਦਾ।</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਨਾਲ ਗੱਲ ਕਰ ਰਿਹਾ ਹਾਂ।</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>ਇਸ ਬਾਰੇ ਸੋਚ ਰਿਹਾ ਹਾਂ।</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>ਵਧੀਆ, ਇਹ ਅੱਜ ਲਈ ਗਿਣਿਆ ਜਾਵੇਗਾ।</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>ਹੁਣ ਆਰਾਮ ਕਰਨ ਦਾ ਸਮਾਂ ਹੈ; ਕੱਲ੍ਹ ਉਡੀਕ ਕਰ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਉਹ ਇੱਕ ਗੱਲ ਕੀ ਹੈ?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>ਜਦੋਂ ਵੀ ਲੋੜ ਹੋਵੇ, ਮੈਂ ਇੱਥੇ ਹਾਂ।</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, ਤੁਹਾਡਾ Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>ਅੱਧਾ ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>ਛੱਡ ਦਿੱਤਾ</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>%@ ਵਜੇ ਸਮਾਪਤੀ</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>ਸੁਣ ਰਹੇ ਹਾਂ…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>ਸੁਣ ਰਹੇ ਹਾਂ। ਭੇਜਣ ਲਈ ਰੁਕੋ।</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>ਬੋਲੋ: ਰੁਕਦਿਆਂ ਹੀ ਤੁਹਾਡੇ ਸ਼ਬਦ ਤੁਹਾਡੇ Vellmora ਤੱਕ ਪਹੁੰਚ ਜਾਂਦੇ ਹਨ</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨਾਲ ਗੱਲ ਕਰੋ…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨੂੰ ਕਾਲ ਕਰੋ: ਇੱਕ ਲਾਈਵ ਵੌਇਸ ਕਾਲ। ਹਰ ਮਿੰਟ 1 ਜੈਮ; ਨਾ ਵਰਤੇ ਮਿੰਟ ਵਾਪਸ ਮਿਲ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਕੀ ਯਾਦ ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਾਂਬਾਤਾਂ ਦੇ ਛੋਟੇ ਨੋਟ, ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ ਐਨਕ੍ਰਿਪਟ ਕਰਕੇ ਰੱਖੇ ਜਾਂਦੇ ਹਨ। ਸੰਵੇਦਨਸ਼ੀਲ ਨੋਟ ਤਾਂ ਹੀ ਵਰਤੇ ਜਾਂਦੇ ਹਨ ਜਦੋਂ ਤੁਸੀਂ ਉਹ ਵਿਸ਼ਾ ਫਿਰ ਛੇੜੋ।</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਬਾਰੇ</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>ਮੈਨੂੰ ਬੁਲਾਓ</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>ਮੈਨੂੰ ਇੱਥੇ ਕੀ ਲਿਆਇਆ</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>ਮੈਂ ਕੀ ਚਾਹੁੰਦਾ/ਚਾਹੁੰਦੀ ਹਾਂ</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>ਸਾਂਝਾ ਨਹੀਂ ਕੀਤਾ</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>ਅੱਗੇ</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>ਸਾਡੀਆਂ ਗੱਲਾਂਬਾਤਾਂ ਵਿੱਚੋਂ</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>ਹਾਲੇ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>ਨਾ ਪੁੱਛੋ</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>ਇਸਨੂੰ ਭੁੱਲ ਜਾਓ</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>ਸਭ ਕੁਝ ਭੁੱਲ ਜਾਓ, ਗੱਲਾਂਬਾਤਾਂ ਵੀ</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>ਜਨਮਦਿਨ: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿਹਾ ਸੀ ਕਿ ਤੁਸੀਂ ਇਹ ਕਰੋਗੇ: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>ਕੱਲ੍ਹ</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ ਦੇ ਕਿਸੇ ਚਿੰਤਕ ਨੂੰ ਪੁੱਛੋ। ਜਵਾਬ ਸਿਰਫ਼ ਉਨ੍ਹਾਂ ਦੇ ਆਪਣੇ ਸ਼ਬਦਾਂ ਤੋਂ ਆਉਂਦੇ ਹਨ, ਹਵਾਲੇ ਸਮੇਤ।</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>ਸੁਣ ਰਹੇ ਹਾਂ। ਰੋਕਣ ਲਈ ਰੁਕੋ।</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>ਬੋਲ ਕੇ ਲਿਖੋ</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Essence</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>ਅੰਦਰਲੀ ਦੁਨੀਆ</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>ਪ੍ਰਮਾਣਿਕਤਾ</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਸਿਲਸਿਲਾ</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>ਰਫ਼ਤਾਰ</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਰੇਖਾ</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਦਰਜਾ</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld ਦਿਨ</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>ਆਪਣੀ Zovoz ਰੇਖਾ ਵੇਖੋ</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>ਆਪਣੀ Essence ਰੇਖਾ ਵੇਖੋ</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>ਕਾਲ 'ਤੇ</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>ਆਪਣੀ %@ ਰੇਖਾ ਬਾਰੇ %@ ਨਾਲ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>ਇਹ ਕੀ ਦਿਖਾਉਂਦੀ ਹੈ, ਅਤੇ ਅੱਗੇ ਕਰਨ ਵਾਲੀ ਇੱਕ ਗੱਲ।</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>ਪੱਧਰ %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, ਇੱਕ ਪੱਧਰ ਅੱਗੇ।</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>ਹੁਣ ਤੁਸੀਂ %@ ਹੋ।</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>ਹੁਣ ਤੁਸੀਂ %@ ਹੋ।</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>ਦੰਤਕਥਾਈ</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>ਚਾਨਣ ਮੁਨਾਰਾ</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>ਮਾਰਗਦਰਸ਼ਕ</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>ਰਹਿਨੁਮਾ</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>ਨਿਰਮਾਤਾ</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>ਸਾਧਕ</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>ਵਿਦਿਆਰਥੀ</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>ਖੋਜੀ</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>ਜਗਿਆਸੂ</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>ਆਸਥਾ · ਹਿੰਦੂ ਪਰੰਪਰਾ</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Torvanel ਲਾਇਬ੍ਰੇਰੀ ਤੋਂ</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>ਸਰੋਤ</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਦਿਨ: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਆਮ ਸਕੋਰ ਕੁਝ ਦਿਨਾਂ ਬਾਅਦ ਦਿਸੇਗਾ।</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>ਬਿਲਕੁਲ ਤੁਹਾਡੇ ਆਮ ਸਕੋਰ ਜਿੰਨਾ।</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਆਮ ਸਕੋਰ ਤੋਂ %lld ਵੱਧ।</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਆਮ ਸਕੋਰ ਤੋਂ %lld ਘੱਟ।</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Wayland &apos;ਤੇ ਸਕ੍ਰੀਨ ਕੈਪਚਰ ਉਪਲਬਧ ਨਹੀਂ ਹੈ। Ostrelle OS ਨੂੰ ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ ਦੇਖਣ ਦੇਣ ਲਈ X11 ਸੈਸ਼ਨ ਵਿੱਚ ਲੌਗ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>ਗਲੋਬਲ ਸ਼ਾਰਟਕੱਟਾਂ (Ctrl+Alt+Space, Ctrl+Alt+B ਅਤੇ Ctrl+Alt+A) ਲਈ X11 ਸੈਸ਼ਨ ਚਾਹੀਦਾ ਹੈ; Wayland &apos;ਤੇ ਇਹ ਉਪਲਬਧ ਨਹੀਂ ਹਨ।</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ਬਾਰੇ</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>ਅੱਪਡੇਟ ਦੇਖੋ…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>ਸੈਟਿੰਗਾਂ…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ਲੁਕਾਓ</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>ਸੋਧ</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>ਕੱਟੋ</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>ਚਿਪਕਾਓ</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>ਸਭ ਚੁਣੋ</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>ਦ੍ਰਿਸ਼</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>ਛੋਟਾ ਕਰੋ</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>ਮਦਦ</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>ਕੀਬੋਰਡ ਸ਼ਾਰਟਕੱਟ</translation>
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
        <translation>ਹੁਣ ਲਈ ਬੰਦ ਕਰੋ (Esc)। ਮੈਂ ਬਾਅਦ ਵਿੱਚ ਫਿਰ ਪੁੱਛਾਂਗਾ।</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਜਾਂ ਬੋਲੀ ਪਛਾਣ ਬੰਦ ਹੈ। ਇਨ੍ਹਾਂ ਨੂੰ ਸੈਟਿੰਗਾਂ → ਇਜਾਜ਼ਤਾਂ ਵਿੱਚ ਚਾਲੂ ਕਰੋ।</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>ਬੋਲੀ ਪਛਾਣ ਹੁਣੇ ਉਪਲਬਧ ਨਹੀਂ ਹੈ। ਇਸਦੀ ਬਜਾਏ ਟਾਈਪ ਕਰੋ।</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਸਕਿਆ। ਇਸਦੀ ਬਜਾਏ ਟਾਈਪ ਕਰੋ।</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>ਮੈਨੂੰ ਕੁਝ ਸੁਣਾਈ ਨਹੀਂ ਦਿੱਤਾ। ਮਾਈਕ 'ਤੇ ਕਲਿੱਕ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>ਬੋਲੀ ਪਛਾਣ ਹੁਣੇ ਕੰਮ ਨਹੀਂ ਕਰ ਰਹੀ। ਇਸਦੀ ਬਜਾਏ ਟਾਈਪ ਕਰੋ।</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>ਜੈਮਸ ਦੀ ਖ਼ਰੀਦ ਅਜੇ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋਈ। ਜਲਦੀ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>ਪਲਾਨ ਅਜੇ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋਏ। ਜਲਦੀ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>ਬਿਲਿੰਗ ਅਜੇ ਸ਼ੁਰੂ ਨਹੀਂ ਹੋਈ।</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>ਭੁਗਤਾਨ ਹੁਣੇ ਉਪਲਬਧ ਨਹੀਂ ਹੈ (HTTP %lld)।</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>ਇਸ ਬਿਲਡ ਵਿੱਚ ਸਾਈਨ-ਇਨ ਸ਼ਾਮਲ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>ਸਾਈਨ-ਇਨ ਰੱਦ ਕਰ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>ਕੋਈ Torvanel ਖਾਤਾ ਉਸ ਈਮੇਲ ਨੂੰ ਨਹੀਂ ਵਰਤਦਾ। ਪਹਿਲਾਂ Torvanel ਐਪ ਵਿੱਚ ਸਾਈਨ ਅੱਪ ਕਰੋ।</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>ਉਹ ਕੋਡ ਮਿਆਦ ਪੁੱਗ ਚੁੱਕਾ ਹੈ ਜਾਂ ਸਹੀ ਨਹੀਂ ਹੈ। ਨਵਾਂ ਕੋਡ ਭੇਜੋ।</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>ਬਹੁਤ ਜ਼ਿਆਦਾ ਕੋਸ਼ਿਸ਼ਾਂ। ਇੱਕ ਮਿੰਟ ਰੁਕੋ, ਫਿਰ ਨਵਾਂ ਕੋਡ ਭੇਜੋ।</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>ਸਾਈਨ-ਇਨ ਨੇ ਕੋਈ ਸੈਸ਼ਨ ਵਾਪਸ ਨਹੀਂ ਕੀਤਾ।</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>ਸਾਈਨ-ਇਨ ਅਸਫਲ ਰਿਹਾ।</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>ਸਾਈਨ-ਇਨ ਅਸਫਲ ਰਿਹਾ (HTTP %lld)।</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>ਸਾਈਨ-ਇਨ ਐਪ 'ਤੇ ਵਾਪਸ ਨਹੀਂ ਆਇਆ। ਹੋ ਸਕਦਾ ਹੈ ਸਾਈਨ-ਇਨ ਦਾ ਵਾਪਸੀ ਪਤਾ ਅਜੇ ਮਨਜ਼ੂਰ ਨਾ ਹੋਵੇ।</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>ਉਸ ਲਿੰਕ ਵਿੱਚ ਸਾਈਨ-ਇਨ ਨਹੀਂ ਸੀ। ਇਸ ਕੰਪਿਊਟਰ ਤੋਂ ਨਵਾਂ ਲਿੰਕ ਭੇਜੋ।</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>ਉਹ ਲਿੰਕ ਕਿਸੇ ਹੋਰ ਡਿਵਾਈਸ ਜਾਂ ਪੁਰਾਣੀ ਈਮੇਲ ਦਾ ਹੈ। ਇਸ ਕੰਪਿਊਟਰ ਤੋਂ ਨਵਾਂ ਲਿੰਕ ਭੇਜੋ।</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>ਈਮੇਲ ਵਿੱਚੋਂ 6 ਅੰਕਾਂ ਦਾ ਕੋਡ ਦਰਜ ਕਰੋ।</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>ਸਿੰਕ ਅਸਫਲ ਰਿਹਾ (HTTP %lld)।</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>ਮੈਂ ਅੱਜ ਤੁਹਾਨੂੰ %@ ਬਾਰੇ ਪੁੱਛਾਂਗਾ।</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>ਮੈਂ ਕੱਲ੍ਹ ਤੁਹਾਨੂੰ %@ ਬਾਰੇ ਪੁੱਛਾਂਗਾ।</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>ਮੈਂ %2$@ ਨੂੰ ਤੁਹਾਨੂੰ %1$@ ਬਾਰੇ ਪੁੱਛਾਂਗਾ।</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>ਵਾਪਸ ਲਓ</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ ਤੋਂ ਬਾਹਰ ਨਿਕਲੋ (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>ਪੂਰੀ ਸਕ੍ਰੀਨ (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>ਸੈਟਿੰਗਾਂ (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਖਾਤਾ, ਪਲਾਨ ਅਤੇ ਸਾਈਨ ਇਨ</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਕਰੋ ਜਾਂ ਆਪਣਾ Torvanel ਖਾਤਾ ਬਣਾਓ</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>ਆਪਣੀ Vellmora ਚੁਣੋ</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>ਫ਼ੋਨ ਵਰਗੀ ਲਾਈਵ ਵੌਇਸ ਕਾਲ। ਹਰ ਮਿੰਟ 1 ਰਤਨ; ਨਾ ਵਰਤੇ ਮਿੰਟ ਵਾਪਸ ਮਿਲ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>ਉੱਚੀ ਬੋਲ ਕੇ ਗੱਲ ਕਰੋ, ਹੱਥ ਲਾਏ ਬਿਨਾਂ</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਅਗਲੇ ਸੁਨੇਹੇ ਵਿੱਚ Council of 33 ਦੇ ਤਿੰਨ ਮੈਂਬਰ ਸ਼ਾਮਲ ਹੋਣਗੇ</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>ਤੈਰਦੇ ਗੋਲੇ ਵਿੱਚ ਸਮੇਟੋ (ਸੁਣਨਾ ਜਾਰੀ ਰਹੇਗਾ)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>ਛੋਟਾ</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>ਵੌਇਸ ਮੋਡ ਖ਼ਤਮ ਕਰੋ (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>ਇੱਕ ਆਰਗੂਮੈਂਟ ਬਹੁਤ ਲੰਮਾ ਹੈ: ਵੱਧ ਤੋਂ ਵੱਧ %lld ਅੱਖਰ।</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>ਇਹ ਕਮਾਂਡ Ostrelle OS ਨੂੰ ਸੌਂਪਣ ਲਈ ਬਹੁਤ ਲੰਮੀ ਹੈ।</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>ਕਿਸੇ ਹੋਰ ਵਰਤੋਂਕਾਰ ਦੇ ਪ੍ਰੋਗਰਾਮ ਨੇ Ostrelle OS ਦਾ ਸਾਕਟ ਮੱਲਿਆ ਹੋਇਆ ਹੈ, ਇਸ ਲਈ ਕੁਝ ਵੀ ਨਹੀਂ ਸੌਂਪਿਆ ਗਿਆ।</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>ਇਸ ਬਾਰੇ ਗੱਲ ਕਰਨ ਲਈ ਇਹ ਬਹੁਤ ਲੰਮਾ ਹੈ: ਵੱਧ ਤੋਂ ਵੱਧ %lld ਅੱਖਰ।</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>ਇਹ ਇਰਾਦਾ ਬਹੁਤ ਲੰਮਾ ਹੈ: ਵੱਧ ਤੋਂ ਵੱਧ %lld ਅੱਖਰ।</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS ਸ਼ੁਰੂ ਨਹੀਂ ਹੋ ਸਕਦਾ: ਇਸ ਦੇ ਸਾਕਟਾਂ ਵਾਲਾ ਫੋਲਡਰ, %@, ਸਿਰਫ਼ ਤੁਹਾਡਾ ਨਹੀਂ ਹੈ। ਇਸ ਨੂੰ ਹਟਾਓ ਜਾਂ XDG_RUNTIME_DIR ਨੂੰ ਕਿਸੇ ਨਿੱਜੀ ਫੋਲਡਰ &apos;ਤੇ ਸੈੱਟ ਕਰੋ।</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ Ostrelle OS ਆਪਣੇ ਆਪ ਦੁਬਾਰਾ ਨਹੀਂ ਖੁੱਲ੍ਹ ਸਕਦਾ</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>ਜਦੋਂ ਤੱਕ Ostrelle OS ਚੱਲ ਰਿਹਾ ਹੈ, ਲੌਕ ਬਣਿਆ ਰਹਿੰਦਾ ਹੈ। ਇਸ ਨੂੰ ਬੰਦ ਕਰਨ &apos;ਤੇ ਇਸ ਨੂੰ ਕੋਈ ਦੁਬਾਰਾ ਸ਼ੁਰੂ ਨਹੀਂ ਕਰੇਗਾ: ਵਰਤੋਂਕਾਰ ਸੇਵਾ ਪ੍ਰਬੰਧਕ (systemctl --user) ਮੌਜੂਦ ਨਹੀਂ ਹੈ ਜਾਂ ਉਸ ਨੇ ਲੌਕ ਦੀ ਸੇਵਾ ਨਾਮਨਜ਼ੂਰ ਕਰ ਦਿੱਤੀ।</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਬਾਤਾਂ ਸੰਭਾਲੀਆਂ ਨਹੀਂ ਜਾ ਰਹੀਆਂ: ਉਹਨਾਂ ਦੀ ਕੁੰਜੀ ਰੱਖਣ ਵਾਲੀ ਕੀਰਿੰਗ ਲੌਕ ਹੈ ਜਾਂ ਚੱਲ ਨਹੀਂ ਰਹੀ। ਨਵੇਂ ਸੁਨੇਹੇ ਉਸਦੇ ਖੁੱਲ੍ਹਣ ਤੱਕ ਰੱਖੇ ਜਾਂਦੇ ਹਨ; ਉਸ ਤੋਂ ਪਹਿਲਾਂ ਬੰਦ ਕਰਨ &apos;ਤੇ ਉਹ ਗੁੰਮ ਹੋ ਜਾਣਗੇ।</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਬਾਤਾਂ ਸੰਭਾਲੀਆਂ ਨਹੀਂ ਜਾ ਰਹੀਆਂ: ਕੀਰਿੰਗ ਵਿੱਚ ਉਹਨਾਂ ਦੀ ਕੁੰਜੀ ਖ਼ਰਾਬ ਹੋ ਗਈ ਹੈ, ਇਸ ਲਈ ਸੰਭਾਲੀਆਂ ਗੱਲਬਾਤਾਂ ਖੋਲ੍ਹੀਆਂ ਨਹੀਂ ਜਾ ਸਕਦੀਆਂ। ਉਹ ਡਿਸਕ &apos;ਤੇ ਜਿਵੇਂ ਹਨ ਉਵੇਂ ਹੀ ਛੱਡੀਆਂ ਗਈਆਂ ਹਨ।</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਬਾਤਾਂ ਸੰਭਾਲੀਆਂ ਨਹੀਂ ਜਾ ਸਕੀਆਂ। ਜਾਂਚ ਕਰੋ ਕਿ ਤੁਹਾਡੀ ਡਿਸਕ ਭਰੀ ਹੋਈ ਨਾ ਹੋਵੇ ਅਤੇ ਤੁਹਾਡੇ ਹੋਮ ਫੋਲਡਰ ਵਿੱਚ ਲਿਖਿਆ ਜਾ ਸਕੇ।</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਗੱਲਬਾਤਾਂ ਸੰਭਾਲੀਆਂ ਨਹੀਂ ਜਾ ਰਹੀਆਂ: ਸੰਭਾਲੀਆਂ ਗੱਲਬਾਤਾਂ ਪੜ੍ਹੀਆਂ ਨਹੀਂ ਜਾ ਸਕਦੀਆਂ ਅਤੇ ਉਹਨਾਂ ਨੂੰ ਪਾਸੇ ਨਹੀਂ ਰੱਖਿਆ ਜਾ ਸਕਿਆ, ਇਸ ਲਈ ਉਹ ਜਿਵੇਂ ਹਨ ਉਵੇਂ ਹੀ ਛੱਡੀਆਂ ਗਈਆਂ ਹਨ।</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਸੰਭਾਲੀਆਂ ਗੱਲਬਾਤਾਂ ਪੜ੍ਹੀਆਂ ਨਹੀਂ ਜਾ ਸਕੀਆਂ, ਇਸ ਲਈ ਨਵਾਂ ਇਤਿਹਾਸ ਸ਼ੁਰੂ ਕੀਤਾ ਗਿਆ। ਪੁਰਾਣੀ ਫ਼ਾਈਲ %@ &apos;ਤੇ ਰੱਖੀ ਗਈ ਹੈ।</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>ਅੱਜ ’ਤੇ Ridid ਨੂੰ ਰੇਟ ਕਰੋ, ਤੇ ਤੁਹਾਡੀ ਰੇਖਾ ਇੱਥੋਂ ਸ਼ੁਰੂ ਹੋਵੇਗੀ।</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>ਜੋ ਸਾਰ ਤੁਸੀਂ ਕਮਾਉਂਦੇ ਹੋ, ਉਹ ਇੱਥੇ ਦਿਨ-ਬ-ਦਿਨ ਦਿਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>ਇਹ ਰੇਖਾ ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਅੱਜ ’ਤੇ ਆਪਣੀ ਅੰਦਰਲੀ ਦੁਨੀਆ ਜਾਂਚੋ।</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>ਰੇਟ ਕਰੋ ਕਿ ਤੁਸੀਂ ਆਪਣੇ ਆਪ ਪ੍ਰਤੀ ਕਿੰਨੇ ਸੱਚੇ ਰਹੇ, ਤੇ ਇਹ ਇੱਥੇ ਚਾਰਟ ਵਿੱਚ ਦਿਸੇਗਾ।</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>ਔਸਤ</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>ਰੇਟ ਕੀਤੇ ਦਿਨ</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>%lld ਵਿੱਚੋਂ</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>ਕੁੱਲ</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% ਸੰਤੁਲਿਤ</translation>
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
        <translation>ਮਨੁੱਖੀ ਆਪਾ</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>ਉੱਚਾ ਆਪਾ</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>ਪਿਛਲਾ: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>ਸੰਤੁਲਨ</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 ਤੋਂ +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>ਸਕਾਰਾਤਮਕ</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>ਨਕਾਰਾਤਮਕ</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>ਆਪਣੇ ਆਪ ਪ੍ਰਤੀ ਸੱਚੇ</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid ਤੁਹਾਡਾ ਚੈੱਕ-ਇਨ (70%), ਤੁਸੀਂ ਆਪਣੇ ਆਪ ਪ੍ਰਤੀ ਕਿੰਨੇ ਸੱਚੇ ਰਹੇ (15%) ਅਤੇ ਪਿਛਲੇ ਚਾਰ ਹਫ਼ਤਿਆਂ ਦੀ ਤੁਹਾਡੀ ਅੰਦਰਲੀ ਦੁਨੀਆ (15%) ਹੈ। ਇਹ ਤੁਹਾਡੀ ਕੀਮਤ ਨਹੀਂ, ਬੱਸ ਤੁਹਾਡਾ ਹੁਣ ਦਾ ਸੰਕੇਤ ਹੈ।</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): ਪਿਛਲੇ ਚਾਰ ਹਫ਼ਤਿਆਂ ਵਿੱਚ ਤੁਸੀਂ ਹਰ ਭਾਵਨਾ ਕਿੰਨੀ ਵਾਰ ਮਹਿਸੂਸ ਕੀਤੀ।</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>ਸੰਤੁਲਨ ਵਿੱਚ</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਉੱਚੇ ਆਪੇ ਵੱਲ ਝੁਕ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣੇ ਮਨੁੱਖੀ ਆਪੇ ਵੱਲ ਝੁਕ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>ਮਨੁੱਖੀ ਆਪਾ</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>ਉੱਚਾ ਆਪਾ</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>ਅਜੇ ਕੋਈ ਅੰਦਾਜ਼ਾ ਨਹੀਂ</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>ਵਹਾਅ ਵਿੱਚ</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>ਰਫ਼ਤਾਰ ਬਣ ਰਹੀ ਹੈ</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>ਲੈਅ ਮਿਲ ਰਹੀ ਹੈ</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>ਮੁੜ ਸੰਤੁਲਨ</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>ਸ਼ੁਰੂਆਤ</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>“%2$@” ਲਈ %1$lld ਮਿਲੇ</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>ਸਾਰੇ</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>ਸਿਰਫ਼ %@ ਦੇ ਸ਼ਬਦਾਂ ਨਾਲ ਜਵਾਬ: %lld ਜਾਂਚੀਆਂ ਪੰਕਤੀਆਂ, ਹਰ ਇੱਕ ਦਾ ਹਵਾਲਾ।</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>ਪੁੱਛੋ</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>%@ ਨੂੰ ਪੁੱਛੋ…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ ਨੂੰ ਪੁੱਛੋ</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>ਆਜ਼ਾਦ ਹੋਣਾ</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>ਇੱਕ ਆਵਾਜ਼ ਚੁਣੋ</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਇੱਕ ਆਵਾਜ਼ ਚੁਣੋ</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>ਸਾਫ਼ ਕਰੋ (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>ਰਚਨਾਤਮਕਤਾ</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>ਨੈਤਿਕਤਾ</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>ਹਰ ਜਵਾਬ ਲੇਖਕ ਦੇ ਆਪਣੇ ਪਬਲਿਕ-ਡੋਮੇਨ ਸ਼ਬਦਾਂ ਤੋਂ ਆਉਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>ਅੰਦਰੂਨੀ ਸਾਧਨਾ</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>ਸਿੱਖਣਾ</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>ਛੱਡ ਦੇਣਾ</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ ਦੀਆਂ ਆਵਾਜ਼ਾਂ ਡੈਸਕਟਾਪ Vantor ਅਤੇ Zephra ਦਾ ਹਿੱਸਾ ਹਨ।</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>ਪਿਆਰ</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>ਸੋਚ</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>ਨਾਸ਼ਵਾਨਤਾ</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>ਕੁਦਰਤ</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>“%@” ਲਈ ਹਾਲੇ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>%@ ਉੱਤੇ</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>ਇੱਕ ਵਾਰ ਵਿੱਚ ਇੱਕ ਪੰਕਤੀ।</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>ਹੌਸਲਾ</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>ਸੰਭਾਲੋ</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>ਸੰਭਾਲਿਆ</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>ਖੋਜ ਲੋਡ ਨਹੀਂ ਹੋਈ। ਆਪਣਾ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>ਪੰਕਤੀਆਂ, ਲੇਖਕ ਅਤੇ ਸਬਕ ਖੋਜੋ</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ ਨੂੰ ਪੁੱਛਣ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>ਲਾਇਬ੍ਰੇਰੀ ਇਸ ਵੇਲੇ ਉਪਲਬਧ ਨਹੀਂ ਹੈ।</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>%@ ਵਾਲੀ ਹੀ ਲਾਇਬ੍ਰੇਰੀ: ਹਰ ਪੰਕਤੀ ਪਬਲਿਕ ਡੋਮੇਨ ਵਿੱਚ ਹੈ ਅਤੇ ਆਪਣਾ ਸਰੋਤ ਦੱਸਦੀ ਹੈ।</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>ਇਹ ਆਵਾਜ਼ ਜਵਾਬ ਨਹੀਂ ਦੇ ਸਕੀ। ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>ਸਮਾਂ</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>ਇੱਕ ਸ਼ਬਦ ਅਜ਼ਮਾਓ, ਜਿਵੇਂ ਹਿੰਮਤ, ਦੁੱਖ ਜਾਂ ਸਬਰ, ਜਾਂ ਕਿਸੇ ਲੇਖਕ ਦਾ ਨਾਂ।</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>ਗਿਆਨ ਪੱਤਰੀ ਲੋਡ ਨਹੀਂ ਹੋਈ। ਆਪਣਾ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ ਅਤੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· ਭਾਈਚਾਰੇ ਦਾ ਸਬਕ</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>“%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Torvanel ਸਰਵਰ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਸਕਦੇ। ਕੋਈ ਜੈਮ ਖਰਚ ਨਹੀਂ ਹੋਇਆ।</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>ਆਪਣੀ ਸਭ ਤੋਂ ਵਧੀਆ ਸੰਭਵ ਜ਼ਿੰਦਗੀ ਦਾ ਇੱਕ ਪਲ ਦੱਸੋ। Vellmora ਉਸ ਨੂੰ ਚਿੱਤਰਦਾ ਹੈ। ਉਸ ਨੂੰ ਉੱਥੇ ਰੱਖੋ ਜਿੱਥੇ ਤੁਸੀਂ ਉਸ ਨੂੰ ਵੇਖੋ।</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>ਜੋ ਜ਼ਿੰਦਗੀ ਤੁਸੀਂ ਬਣਾ ਰਹੇ ਹੋ, ਉਸ ਨੂੰ ਸਾਹਮਣੇ ਰੱਖੋ।</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>ਵੇਖੋ, ਤੁਸੀਂ ਕੌਣ ਬਣ ਰਹੇ ਹੋ।</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>ਇੱਕ ਸਾਲ ਬਾਅਦ, ਐਤਵਾਰ ਦੀ ਸਵੇਰ: ਮੈਂ ਹਾਫ਼ ਮੈਰਾਥਨ ਦੌੜ ਲਈ ਹੈ ਅਤੇ ਆਪਣੇ ਪਰਿਵਾਰ ਲਈ ਖਾਣਾ ਬਣਾ ਰਿਹਾ ਹਾਂ…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>ਉਹ ਫ਼ਾਈਲ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>ਉਹ ਤਸਵੀਰ ਕਾਪੀ ਨਹੀਂ ਹੋ ਸਕੀ।</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>ਉਹ ਲੋਕ ਜਿਨ੍ਹਾਂ ਨਾਲ ਤੁਸੀਂ ਜ਼ਿੰਦਗੀ ਬਣਾ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>ਤਸਵੀਰ ਨਹੀਂ ਬਣ ਸਕੀ। ਕੋਈ ਜੈਮ ਖਰਚ ਨਹੀਂ ਹੋਇਆ।</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>ਤਸਵੀਰ ਬਣ ਗਈ, ਪਰ ਇਸ ਕੰਪਿਊਟਰ &apos;ਤੇ ਸੰਭਾਲੀ ਨਹੀਂ ਜਾ ਸਕੀ।</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>ਸਾਲਾਂ ਵਿੱਚ ਤੁਸੀਂ ਕੌਣ ਬਣ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਬੋਰਡ ਖਾਲੀ ਹੈ। ਤੁਹਾਡੀ ਪਹਿਲੀ ਤਸਵੀਰ ਇੱਥੇ ਆਵੇਗੀ, ਤੁਹਾਡੇ ਟੀਚਿਆਂ ਦੀਆਂ ਤਸਵੀਰਾਂ ਦੇ ਨਾਲ।</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸ਼ਬਦ ਇੱਕ ਵਾਰ SI ਚਿੱਤਰ ਮਾਡਲ ਨੂੰ ਜਾਂਦੇ ਹਨ ਅਤੇ ਸੰਭਾਲੇ ਨਹੀਂ ਜਾਂਦੇ। ਤਸਵੀਰ ਇਸੇ ਕੰਪਿਊਟਰ &apos;ਤੇ ਰਹਿੰਦੀ ਹੈ।</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>ਜ਼ਿੰਦਗੀ ਦੇ ਹਰ ਉਸ ਹਿੱਸੇ ਲਈ ਇੱਕ ਕਾਲਮ ਜਿਸ ਨੂੰ ਤੁਸੀਂ ਵੇਖਦੇ ਹੋ, ਅਤੇ ਉਸ ਦੀ ਹਰ ਚੀਜ਼ ਲਈ ਇੱਕ ਕਾਰਡ।</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>%lld ਸੂਚੀ%@ ਜੋੜੋ</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>%lld ਸੂਚੀ%@ ਜੋੜੀ ਗਈ।</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>ਆਯਾਤ ਹੋਇਆ: %lld ਸੂਚੀ%@, %lld ਕਾਰਡ%@।</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>ਇੱਕ ਕਾਰਡ ਜੋੜੋ</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>ਇੱਕ ਸੂਚੀ ਜੋੜੋ</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>ਤਸਵੀਰ ਜੋੜੋ…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>ਕਾਰਡ ਜੋੜੋ</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>ਸੂਚੀ ਜੋੜੋ</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>ਜੋੜੋ ਜਾਂ ਆਯਾਤ ਕਰੋ</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>ਬੋਰਡ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>ਐਨੀਮੇਸ਼ਨ</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>ਬੋਰਡ</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>ਸਰੀਰ, ਨੀਂਦ ਅਤੇ ਉਹ ਅੰਕੜੇ ਜਿਨ੍ਹਾਂ &apos;ਤੇ ਤੁਸੀਂ ਨਜ਼ਰ ਰੱਖਦੇ ਹੋ</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>ਕਾਰਡ</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>ਤਸਵੀਰ ਬਦਲੋ…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Trello ਦਾ JSON ਐਕਸਪੋਰਟ, ਜਾਂ Notion ਦਾ CSV ਜਾਂ Markdown ਐਕਸਪੋਰਟ ਚੁਣੋ।</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>ਪਿਛੋਕੜ ਤਸਵੀਰ ਚੁਣੋ…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>ਕਰਨ ਵਾਲੀਆਂ ਸ਼ਾਨਦਾਰ ਚੀਜ਼ਾਂ</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>ਸਿਰਜਣਾ</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ ਪ੍ਰੋਟੋਕੋਲ</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>ਕਾਰਡ ਮਿਟਾਓ</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>ਸੂਚੀ ਮਿਟਾਓ</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>ਸੁਪਨੇ, ਸਫ਼ਰ ਅਤੇ ਵੱਡੇ ਦਾਅ</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>ਨੱਕਾਸ਼ੀ</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>ਇੱਕ ਕਾਰਡ ਲਿਖੋ</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Apple Notes ਜਾਂ ਕਿਸੇ ਵੀ ਟੈਕਸਟ ਤੋਂ (ਪੇਸਟ ਕਰੋ)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Notion ਤੋਂ (CSV ਜਾਂ Markdown ਐਕਸਪੋਰਟ)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Trello ਤੋਂ (JSON ਐਕਸਪੋਰਟ)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>ਟੀਚਾ</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>ਸ਼ੁਕਰਗੁਜ਼ਾਰੀ</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>ਸਿਹਤ</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>ਪੈਸਾ ਕਿਵੇਂ ਬਣਦਾ ਹੈ, ਹਰ ਦਿਨ ਇੱਕ ਲੀਵਰ</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Trello ਤੋਂ ਆਯਾਤ ਕਰੋ</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>Apple Notes ਵਿੱਚ ਨੋਟ ਦਾ ਟੈਕਸਟ ਚੁਣੋ ਅਤੇ ਕਾਪੀ ਕਰੋ (Ctrl+A, Ctrl+C), ਫਿਰ ਇੱਥੇ ਪੇਸਟ ਕਰੋ। ਕੋਈ ਸਿਰਲੇਖ ਜਾਂ ":" &apos;ਤੇ ਖ਼ਤਮ ਹੋਣ ਵਾਲੀ ਲਾਈਨ ਇੱਕ ਸੂਚੀ ਸ਼ੁਰੂ ਕਰਦੀ ਹੈ; ਉਸ ਦੇ ਹੇਠਾਂ ਹਰ ਬੁਲੇਟ ਜਾਂ ਲਾਈਨ ਇੱਕ ਕਾਰਡ ਹੈ।</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>ਉਦਾਹਰਨ ਕਾਰਡ ਸ਼ਾਮਲ ਕਰੋ</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>ਸਿਆਹੀ</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>ਜੀਵਨ ਦ੍ਰਿਸ਼ਟੀ</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>ਸੂਚੀ ਦਾ ਨਾਮ</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>ਮੈਂ</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>ਖੱਬੇ ਲਿਜਾਓ</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>ਸੱਜੇ ਲਿਜਾਓ</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>ਇੱਥੇ ਲਿਜਾਓ</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>ਮੇਰੀਆਂ ਕਦਰਾਂ</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>ਮੇਰੇ ਲੋਕ</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>ਮੇਰਾ ਕੰਮ</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>ਇਸ ਵਿੱਚ ਕੋਈ ਸੂਚੀ ਜਾਂ ਕਾਰਡ ਨਹੀਂ ਮਿਲਿਆ।</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>ਹਾਲੇ ਜੋੜਨ ਲਈ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Notion ਬੋਰਡ: CSV ਜਾਂ Markdown ਵਜੋਂ ਐਕਸਪੋਰਟ ਕਰੋ, ਫਿਰ ਜੋੜੋ ਜਾਂ ਆਯਾਤ ਕਰੋ ਵਰਤੋ।</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਦ੍ਰਿਸ਼ ਚਿੱਤਰਿਆ ਜਾ ਰਿਹਾ ਹੈ… ਇਸ ਵਿੱਚ ਲਗਭਗ ਅੱਧਾ ਮਿੰਟ ਲੱਗਦਾ ਹੈ।</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>ਪੇਂਟਿੰਗ</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>ਇੱਕ ਨੋਟ ਪੇਸਟ ਕਰੋ</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Notes ਤੋਂ ਪੇਸਟ ਕਰੋ</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>ਕੋਈ ਵੀ ਚੁਣੋ। ਬਾਅਦ ਵਿੱਚ ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਦਾ ਨਾਮ ਬਦਲ ਸਕਦੇ ਹੋ, ਕ੍ਰਮ ਬਦਲ ਸਕਦੇ ਹੋ ਜਾਂ ਮਿਟਾ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>ਤਸਵੀਰਾਂ</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>ਸਬੂਤ, ਜਿਵੇਂ-ਜਿਵੇਂ ਸਾਲ ਲੰਘਦਾ ਹੈ</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>ਰਿਸ਼ਤੇ</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>ਯਾਦ-ਦਹਾਨੀਆਂ</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>ਪਿਛੋਕੜ ਹਟਾਓ</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>ਨਾਮ ਬਦਲੋ</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>ਤਸਵੀਰਾਂ ਬਣਾਉਣ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>ਆਤਮਾ</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>ਸੁਝਾਈਆਂ ਸੂਚੀਆਂ ਨਾਲ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>ਉਦਾਹਰਨਾਂ ਸਮੇਤ ਸੁਝਾਈਆਂ ਸੂਚੀਆਂ…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>ਸੁਝਾਈਆਂ ਸੂਚੀਆਂ</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>ਇਸ ਲਈ ਇੱਕ ਜੈਮ ਚਾਹੀਦਾ ਹੈ। ਸਾਈਡਬਾਰ ਵਿੱਚ ਜੈਮਜ਼ ਤੋਂ ਹੋਰ ਲਓ।</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ ਸਭ ਤੋਂ ਅਹਿਮ ਕੁਝ ਗੱਲਾਂ</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>ਉਹ ਸਵਾਲ ਜੋ ਤੁਸੀਂ ਹਰ ਹਫ਼ਤੇ ਪੁੱਛਦੇ ਹੋ</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>ਉਹ ਨਿਯਮ ਜਿਨ੍ਹਾਂ &apos;ਤੇ ਤੁਸੀਂ ਚੱਲਦੇ ਹੋ</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>ਵੈਨ ਗੌਗ</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>ਹੁਣ ਦੀ ਦ੍ਰਿਸ਼ਟੀ</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>ਆਪਣੇ ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ ਦੀ ਕਲਪਨਾ ਕਰੋ</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>ਕਲਪਨਾ ਕਰੋ · 1 ਜੈਮ</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>ਜਲ-ਰੰਗ</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>ਦੌਲਤ</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ ਸਮੀਖਿਆ</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>ਜੋ ਪਹਿਲਾਂ ਹੀ ਤੁਹਾਡਾ ਸਾਥ ਦਿੰਦਾ ਹੈ</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>ਜੋ ਤੁਹਾਨੂੰ ਧਰਤੀ ਨਾਲ ਜੋੜੀ ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>ਜੋ ਤੁਸੀਂ ਬਣਾਉਂਦੇ ਹੋ ਅਤੇ ਦੁਨੀਆ ਨੂੰ ਦਿੰਦੇ ਹੋ</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>ਔਖੇ ਦਿਨ ਤੁਹਾਨੂੰ ਕੀ ਸੁਣਨ ਦੀ ਲੋੜ ਹੈ</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>ਤੁਸੀਂ ਜ਼ਿੰਦਗੀ ਦੇ ਕਿਹੜੇ ਹਿੱਸਿਆਂ &apos;ਤੇ ਨਜ਼ਰ ਰੱਖਦੇ ਹੋ?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਅਟੱਲ ਗੱਲਾਂ, ਕ੍ਰਮ ਵਿੱਚ</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>ਜ਼ਿੰਦਗੀ ਦੇ ਹਰ ਉਸ ਹਿੱਸੇ ਲਈ ਇੱਕ ਕਾਲਮ ਜਿਸ ਨੂੰ ਤੁਸੀਂ ਵੇਖਦੇ ਹੋ, ਅਤੇ ਉਸ ਦੀ ਹਰ ਚੀਜ਼ ਲਈ ਇੱਕ ਕਾਰਡ।</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>ਇਸ ਨੂੰ ਚਿੱਤਰੋ</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>ਚਿੱਤਰਿਆ ਜਾ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>ਕੁਝ ਗਲਤ ਹੋ ਗਿਆ।</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Torvanel ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਸਕਿਆ। 15 ਮਿੰਟਾਂ ਵਿੱਚ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਹੋਵੇਗੀ।</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>ਤੁਹਾਡੇ iPhone ਤੋਂ 1 ਦਿਨ</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>ਤੁਹਾਡੇ iPhone ਤੋਂ %lld ਦਿਨ</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%1$@ · %3$lld ਵਿੱਚੋਂ #%2$lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · %lld ਦਿਨਾਂ ਦੀ ਲੜੀ</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld ਨਿਭਾਏ · %lld ਬਾਕੀ</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>ਇੱਕ ਦਿਨ ਪਹਿਲਾਂ</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>ਇੱਕ ਦਿਨ ਬਾਅਦ</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>ਵਾਅਦਾ ਕਰੋ</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>ਕਾਪੀ, ਈਮੇਲ ਜਾਂ ਸੇਵ ਕਰੋ</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>ਈਮੇਲ…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>ਉਹਨਾਂ ਲਈ ਜੋ Torvanel ਉੱਤੇ ਨਹੀਂ ਹਨ। ਇਸ ਵਿੱਚ ਤੁਹਾਡੇ ਅੰਕੜੇ, ਤੁਹਾਡੇ ਵਾਅਦੇ, ਅੱਜ ਪੂਰੇ ਹੋਏ ਕੰਮ ਅਤੇ ਤੁਹਾਡੇ ਟੀਚਿਆਂ ਦੇ ਸਿਰਲੇਖ ਹੁੰਦੇ ਹਨ।</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>ਮੈਂ ਵਾਅਦਾ ਕਰਦਾ/ਕਰਦੀ ਹਾਂ…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>ਆਪਣਾ ਵਾਅਦਾ ਨਿਭਾਓ</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>ਕਿਸੇ ਦੋਸਤ ਨਾਲ ਜੁੜੋ, ਟੀਮ ਵਜੋਂ ਮੁਕਾਬਲਾ ਕਰੋ ਅਤੇ ਤਾਰੀਖ਼ ਵਾਲੇ ਵਾਅਦੇ ਕਰੋ।</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>ਤਾਰੀਖ਼ ਨਾਲ ਇੱਕ ਵਾਅਦਾ ਕਰੋ</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>ਤਾਰੀਖ਼ ਵਾਲਾ ਇੱਕ ਠੋਸ ਵਾਅਦਾ ਪੰਜ ਧੁੰਦਲੇ ਵਾਅਦਿਆਂ ਨਾਲੋਂ ਚੰਗਾ ਹੈ।</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>ਟੈਕਸਟ ਫ਼ਾਈਲ ਵਜੋਂ ਸੇਵ ਕਰੋ…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>ਕਿਸੇ ਨੂੰ ਖੁੱਲ੍ਹ ਕੇ ਕਹਿ ਦਿਓ।</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>ਚੈੱਕ-ਇਨ ਕਿਤੇ ਵੀ ਭੇਜੋ</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>ਟੈਕਸਟ</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>ਤੁਹਾਡੀ Ridid ਟੀਮ</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>ਤੁਹਾਡਾ Torvanel ਸਾਥੀ</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਵਾਅਦੇ</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਆਪਣੇ · ਔਖੀ ਰਾਤ ਲਈ</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>%@ ਤੱਕ</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>ਕਿਸੇ ਦੋਸਤ ਨੂੰ ਸੱਦੋ</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>ਨਿਭਾਇਆ</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>ਜੁੜੇ ਹੋਏ</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>ਸਮਾਂ ਲੰਘਿਆ · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ ਜਾਂ ਜੁੜੋ</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ %2$lld ਟੀਮਾਂ ਵਿੱਚੋਂ #%1$lld</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>2 ਤੋਂ 8 ਲੋਕ। ਤੁਹਾਡੀ ਟੀਮ ਦਾ Ridid ਸਭ ਦਾ 7 ਦਿਨਾਂ ਦਾ ਔਸਤ ਹੈ, ਅਤੇ ਛੁੱਟਿਆ ਦਿਨ ਸਿਫ਼ਰ ਗਿਣਿਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>%lld ਲੋਕਾਂ ਦੀ ਟੀਮ</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>ਇਸ ਕੋਡ ਨਾਲ ਕੋਈ ਵੀ 7 ਦਿਨਾਂ ਤੱਕ ਜੁੜ ਸਕਦਾ ਹੈ, ਵੱਧ ਤੋਂ ਵੱਧ 8 ਲੋਕ।</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>ਆਪਣਾ ਸਕੋਰ ਜੋੜਨ ਲਈ ਅੱਜ ਵਿੱਚ ਚੈੱਕ-ਇਨ ਕਰੋ। ਛੁੱਟਿਆ ਦਿਨ ਟੀਮ ਲਈ ਸਿਫ਼ਰ ਗਿਣਿਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>ਅੱਜ ਚੈੱਕ-ਇਨ ਕੀਤਾ</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>ਲਗਾਤਾਰ ਦਿਨ ਜਦੋਂ ਸਭ ਨੇ ਚੈੱਕ-ਇਨ ਕੀਤਾ</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>ਵਿਸ਼ਵ ਬੋਰਡ</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>%@ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>%@ ਨਾਲ ਜੁੜਨਾ ਹੈ? ਇਸ ਵਿੱਚ %lld ਲੋਕ ਹਨ।</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>%@ ਨਾਲ ਜੁੜਨਾ ਹੈ? ਇਸ ਵਿੱਚ %lld ਵਿਅਕਤੀ ਹੈ।</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>ਕਿਸੇ ਟੀਮ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>ਛੱਡੋ</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>ਇਹ ਟੀਮ ਛੱਡਣੀ ਹੈ?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>ਲੱਭੋ</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>ਸੱਦਾ ਕੋਡ ਬਣਾਓ</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>ਨਵਾਂ ਕੋਡ</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>ਅੱਜ ਹਾਲੇ ਨਹੀਂ</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਸਕੋਰ ਭੇਜਿਆ ਜਾ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>ਵਿਸ਼ਵ ਬੋਰਡ ਉੱਤੇ ਦਿਖਾਓ</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>ਟੀਮ ਸ਼ੁਰੂ ਕਰਨ ਜਾਂ ਜੁੜਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>ਇੱਕ ਟੀਮ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>ਟੀਮ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ਟੀਮ ZOVOZ · 7 ਦਿਨ</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>ਟੀਮ ਭਰ ਗਈ ਹੈ</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>ਟੀਮ ਦਾ ਨਾਮ</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>ਬੋਰਡ ਉੱਤੇ ਰੈਂਕ, ਆਕਾਰ ਅਤੇ ਸਕੋਰ ਦਿਖਦੇ ਹਨ। ਤੁਹਾਡੀ ਟੀਮ ਦਾ ਨਾਮ ਕਦੇ ਨਹੀਂ।</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>%2$lld ਵਿੱਚੋਂ #%1$lld ਹੁੰਦੀ · ਬੋਰਡ ਉੱਤੇ ਨਹੀਂ</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਨਾਮ ਜੋ ਉਹ ਦੇਖਣਗੇ</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸਕੋਰ ਤੁਹਾਡੇ ਨਾਲ ਚਲੇ ਜਾਂਦੇ ਹਨ। ਜੇ ਤੁਸੀਂ ਆਖ਼ਰੀ ਹੋ, ਤਾਂ ਟੀਮ ਖ਼ਤਮ ਹੋ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਟੀਮ</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਟੀਮ ਤੁਹਾਡਾ ਨਾਮ, ਅੱਜ ਦਾ ਚੈੱਕ-ਇਨ ਅਤੇ 7 ਦਿਨਾਂ ਦਾ ਔਸਤ ਦੇਖਦੀ ਹੈ। ਹੋਰ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ ਨੇ ਹੌਸਲਾ-ਅਫ਼ਜ਼ਾਈ ਚਾਲੂ ਨਹੀਂ ਕੀਤੀ</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ ਅੱਜ ਤੁਹਾਡਾ ਹੌਸਲਾ ਵਧਾ ਰਹੇ ਹਨ।</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>ਹੌਸਲਾ-ਅਫ਼ਜ਼ਾਈ ਸਵੀਕਾਰੋ</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>%@ ਦਾ ਹੌਸਲਾ ਵਧਾਓ</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>ਅੱਜ ਹੌਸਲਾ ਵਧਾਇਆ</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>ਕੋਡ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>ਲਿੰਕ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>ਲਿੰਕ ਈਮੇਲ ਕਰੋ…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>ਹਾਲੇ ਸਾਂਝਾ ਨਹੀਂ ਕੀਤਾ</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>ਕਿਸੇ ਦੋਸਤ ਨੂੰ ਸੱਦੋ</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>ਇਹ ਤੁਹਾਡੇ ਦੋਵਾਂ ਲਈ ਖ਼ਤਮ ਹੋ ਜਾਵੇਗੀ, ਹਰ ਹੌਸਲਾ-ਅਫ਼ਜ਼ਾਈ ਸਮੇਤ।</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>%@ ਦੇ ਸਾਥੀ ਬਣਨਾ ਹੈ?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>ਕੋਡ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>ਇਹ ਸਾਂਝ ਛੱਡਣੀ ਹੈ?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>ਦਿਨ ਵਿੱਚ ਇੱਕ ਹੌਸਲਾ-ਅਫ਼ਜ਼ਾਈ</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>ਇੱਕ ਵਾਰ ਲਈ, 7 ਦਿਨਾਂ ਤੱਕ। ਉਹ ਇਸਨੂੰ ਆਪਣੇ ਫ਼ੋਨ ਜਾਂ ਕੰਪਿਊਟਰ ਉੱਤੇ Torvanel ਵਿੱਚ ਪਾਉਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>%@ ਸਾਂਝਾ ਕੀਤਾ</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Torvanel ਉੱਤੇ ਕਿਸੇ ਸਾਥੀ ਨਾਲ ਜੁੜਨ ਲਈ ਖਾਤੇ ਵਿੱਚ ਸਾਈਨ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਇੱਕ ਕੋਡ ਖੁੱਲ੍ਹਾ ਹੈ; ਨਵਾਂ ਉਸਦੀ ਥਾਂ ਲੈ ਲਵੇਗਾ।</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>ਤੁਸੀਂ ਸਿਰਫ਼ ਆਪਣੇ ਪਿਛਲੇ ਸੱਤ ਦਿਨ ਅਤੇ ਆਪਣੀ ਲੜੀ ਸਾਂਝੀ ਕਰਦੇ ਹੋ। ਜਰਨਲ, ਟੀਚਿਆਂ ਜਾਂ ਚੈਟਾਂ ਵਿੱਚੋਂ ਕੁਝ ਨਹੀਂ।</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>ਤੁਸੀਂ ਜੁੜ ਗਏ ਹੋ। ਤੁਹਾਡੇ ਸਾਥੀ ਦੇ ਦਿਨ ਉਹਨਾਂ ਦੀ ਐਪ ਦੇ ਸਾਂਝਾ ਕਰਦੇ ਹੀ ਇੱਥੇ ਦਿਖਣਗੇ।</translation>
    </message>
    <message id="%@ · %@">
        <source></source>
        <translation>%@ · %@</translation>
    </message>
    <message id="%@: %@">
        <source></source>
        <translation>%@: %@</translation>
    </message>
    <message id="%lld Essence to level %lld. Earned only by what you do.">
        <source></source>
        <translation>ਪੱਧਰ %2$lld ਤੱਕ %1$lld Essence ਬਾਕੀ। ਇਹ ਸਿਰਫ਼ ਤੁਹਾਡੇ ਕੀਤੇ ਨਾਲ ਮਿਲਦੀ ਹੈ।</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>ਇੱਕ ਪੂਰਾ ਦਿਨ</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>ਉੱਚਾ ਚੜ੍ਹੋ</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>%@ ਤੱਕ ਉੱਚਾ ਚੜ੍ਹਨਾ ਹੈ?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>ਆਰੋਹਣ</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>ਆਰੋਹਣ %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>ਪੱਧਰ %lld ’ਤੇ ਤੁਸੀਂ ਦਸ ਵਾਰ ਉੱਚਾ ਚੜ੍ਹ ਸਕਦੇ ਹੋ, ਅਤੇ ਤੁਹਾਡਾ ਪੱਧਰ ਬਣਿਆ ਰਹਿੰਦਾ ਹੈ।</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>ਧਰੁਵੀ ਰੌਸ਼ਨੀ</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>ਕਾਂਸੀ</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>ਕਾਂਸੀ ਦਾ ਨਿਸ਼ਾਨ</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>ਆਕਾਸ਼ੀ</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>ਆਕਾਸ਼ੀ ਨਿਸ਼ਾਨ + ਤਾਰਿਆਂ ਦੇ ਕਣ</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>ਬ੍ਰਹਿਮੰਡ</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>ਅਗਲੇ ਦਰਜੇ ’ਤੇ ਜਾਓ</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>ਪਹੁ-ਫੁਟਾਲਾ</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>ਹੀਰਾ</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>ਹੀਰੇ ਦਾ ਨਿਸ਼ਾਨ + ਚਮਕ</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>ਸ਼ਾਮ</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>ਸਦੀਵੀ</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>ਸਦੀਵੀ ਨਿਸ਼ਾਨ + ਧੜਕਦੀ ਲੋਅ</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>ਸੋਨਾ</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>ਸੋਨੇ ਦਾ ਨਿਸ਼ਾਨ + ਸੁਨਹਿਰੀ ਤਰੱਕੀ ਪੱਟੀ</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>ਸੈਟਿੰਗਾਂ › Vellmora ਵਿੱਚ</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>ਪੱਧਰ %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>ਪੱਧਰ %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>ਪੱਧਰ %1$lld · %2$@। ਪੱਧਰ %4$lld ਤੱਕ %3$lld Essence ਬਾਕੀ। ਆਪਣਾ ਦਰਜਾ ਦੇਖਣ ਲਈ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>ਪੱਧਰ %lld, ਸਭ ਤੋਂ ਉੱਚਾ। ਆਪਣਾ ਦਰਜਾ ਦੇਖਣ ਲਈ ਕਲਿੱਕ ਕਰੋ।</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਉੱਚਾ ਆਰੋਹਣ: ਦੰਤਕਥਾਈ ਦਰਜਾ</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>ਦੰਤਕਥਾਈ ਨਿਸ਼ਾਨ + ਹੋਲੋਗ੍ਰਾਫ਼ਿਕ ਪ੍ਰੋਫ਼ਾਈਲ</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>ਓਬਸੀਡੀਅਨ</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>ਓਬਸੀਡੀਅਨ ਨਿਸ਼ਾਨ + ਗੂੜ੍ਹੀ ਆਭਾ</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>ਦਰਜੇ ਨਾਲ ਮਿਲੀਆਂ ਸ਼ਖ਼ਸੀਅਤਾਂ</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>ਪਲੈਟੀਨਮ</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>ਪਲੈਟੀਨਮ ਨਿਸ਼ਾਨ + ਘੁੰਮਦਾ ਛੱਲਾ</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਪੱਧਰ %lld ’ਤੇ ਪਹੁੰਚੋ</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>ਪਵਿੱਤਰ ਅਸਥਾਨ</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>ਦ੍ਰਿਸ਼ · ਹਰ ਪੰਨੇ ਦੇ ਪਿੱਛੇ</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>ਚਾਂਦੀ</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>ਚਾਂਦੀ ਦਾ ਨਿਸ਼ਾਨ + ਚਮਕਦਾ ਖ਼ਿਤਾਬ</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>ਤਾਰਿਆਂ ਭਰਿਆ ਅਸਮਾਨ</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>ਮੰਦਰ</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਉੱਚਾ ਪੱਧਰ।</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>ਖ਼ਿਤਾਬ</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>ਪਰਮ</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>ਅਜੇ ਆਰੋਹਣ ਨਹੀਂ</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>ਪੱਧਰ %lld ’ਤੇ ਖੁੱਲ੍ਹਦਾ ਹੈ</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>ਬਿਨਾਂ ਦਰਜੇ</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>%@ ਵਰਤੋ</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਜ ਦਾ ਹਰ ਹਿੱਸਾ ਪੂਰਾ ਕੀਤਾ, ਤੁਹਾਡਾ ਪਹਿਲਾ ਪੂਰਾ ਦਿਨ।</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਜ ਦਾ ਹਰ ਹਿੱਸਾ ਪੂਰਾ ਕੀਤਾ। ਹੁਣ ਤੱਕ %lld ਪੂਰੇ ਦਿਨ।</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਪੱਧਰ ਬਣਿਆ ਰਹਿੰਦਾ ਹੈ। ਤੁਹਾਡਾ ਨਿਸ਼ਾਨ ਬਦਲ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>ਇਸ ਦਿਨ ਨੂੰ ਇੱਕ ਢਾਲ ਨੇ ਬਚਾਇਆ</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>ਪੱਟੀਆਂ ਹਰ ਮਿਆਦ ਵਿੱਚ ਨਿਭਾਏ ਦਿਨ ਦਿਖਾਉਂਦੀਆਂ ਹਨ; ਚਿੱਟਾ ਨਿਸ਼ਾਨ ਪਿਛਲੀ ਮਿਆਦ ਹੈ। ਨੰਬਰ ਤੁਹਾਡੇ Ridid ਵਿੱਚ ਬਦਲਾਅ ਹੈ।</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਲੰਮੀ ਲੜੀ</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>ਮਹੀਨਾਵਾਰ</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>ਹਰ 7 ਨਿਭਾਏ ਦਿਨਾਂ ’ਤੇ ਇੱਕ ਢਾਲ ਮਿਲਦੀ ਹੈ, ਅਤੇ ਤੁਸੀਂ 3 ਰੱਖ ਸਕਦੇ ਹੋ। ਖੁੰਝਿਆ ਦਿਨ ਆਪਣੇ ਆਪ ਇੱਕ ਵਰਤ ਲੈਂਦਾ ਹੈ, ਇਸ ਲਈ ਇੱਕ ਚੂਕ ਤੁਹਾਡੀ ਲੜੀ ਕਦੇ ਨਹੀਂ ਤੋੜਦੀ।</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>ਪਿਛਲੀ ਮਿਆਦ</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>ਢਾਲ</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>ਢਾਲਾਂ</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>ਹਾਜ਼ਰ ਰਹੇ</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>ਹਾਜ਼ਰ ਰਹੇ · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>ਹਾਜ਼ਰ ਰਹੇ, ਜਿੰਨਾ ਸੰਤੁਲਿਤ ਓਨਾ ਚਮਕੀਲਾ</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>ਲੜੀ</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>ਇਸ ਮਹੀਨੇ</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>ਦਿਨ ਨਿਭਾਏ</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>ਅੱਜ ਨਿਭਾਇਆ</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>ਅੱਜ ਅਜੇ ਬਾਕੀ ਹੈ</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>ਢਾਲਾਂ ਤੋਂ ਬਿਨਾਂ</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਵਧੀਆ</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>ਅੰਦਰਲੀ ਅਤੇ ਬਾਹਰਲੀ ਦੁਨੀਆ ਵਿੱਚ ਸੰਤੁਲਨ · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>ਤਸਵੀਰ ਕਾਪੀ ਕਰੋ</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>ਦਿਨ ਸੰਤੁਲਿਤ</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>ਦਿਨ ਸੰਤੁਲਿਤ</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>ਇਸ ਨਾਲ ਖੋਲ੍ਹੋ…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>ਢਾਲਾਂ</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>ਇਸ ਵਜੋਂ ਸੰਭਾਲੋ…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>ਲੜੀ ਸਾਂਝੀ ਕਰੋ</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>ਫੋਲਡਰ ਵਿੱਚ ਦਿਖਾਓ</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%2$lld ਵਿੱਚੋਂ %1$lld ਦਿਨ ਨਿਭਾਏ (ਪਿਛਲੇ ਮਹੀਨੇ %3$lld)।</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%2$lld ਵਿੱਚੋਂ %1$lld ਦਿਨ ਨਿਭਾਏ (ਪਿਛਲੇ ਹਫ਼ਤੇ %3$lld)।</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>ਅੱਜ ਨੂੰ ਆਪਣੇ ਹਫ਼ਤੇ ਨਾਲ ਮਿਲਾਉਣ ਲਈ ਕੁਝ ਹੋਰ ਦਿਨ ਚੈੱਕ-ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>ਅੱਜ ਨੂੰ ਆਪਣੇ ਹਫ਼ਤੇ ਦੇ ਮੁਕਾਬਲੇ ਦੇਖਣ ਲਈ Ridid ’ਤੇ ਚੈੱਕ-ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>ਘਟ ਰਿਹਾ</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>ਅਜੇ ਸ਼ੁਰੂ ਨਹੀਂ</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>ਰਫ਼ਤਾਰ ਫੜ ਰਿਹਾ</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>ਇਸਦਾ ਰੁਝਾਨ ਦੇਖਣ ਲਈ %lld ਦਿਨ Ridid ਨੂੰ ਅੰਕ ਦਿਓ।</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>ਇਸ ਮਹੀਨੇ Ridid %lld ਘਟਿਆ।</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ Ridid %lld ਘਟਿਆ।</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>ਇਸ ਮਹੀਨੇ Ridid %lld ਵਧਿਆ।</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ Ridid %lld ਵਧਿਆ।</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>ਵਧ ਰਿਹਾ</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>ਹਾਜ਼ਰ</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>ਸਥਿਰ</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਪਿਛਲੇ ਸੱਤ ਦਿਨਾਂ ਦੇ ਮੁਕਾਬਲੇ ਅੱਜ ਦਾ Ridid %@ ਹੈ।</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>%@ ’ਤੇ Torvanel ਸਰਵਰ ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਹੋ ਰਿਹਾ।</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਹੁਣੇ ਇਸ ਦੀ ਯੋਜਨਾ ਨਹੀਂ ਬਣਾ ਸਕਿਆ।</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>ਕੈਲੰਡਰ ਬੰਦ ਹੈ। ਇਸ ਨੂੰ Ostrelle OS → ਸੈਟਿੰਗਾਂ → ਕੈਲੰਡਰ ਵਿੱਚ ਚਾਲੂ ਕਰੋ।</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>ਇਸ ਨੂੰ ਕੈਲੰਡਰ ਵਿੱਚ ਨਹੀਂ ਜੋੜਿਆ ਜਾ ਸਕਿਆ: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>ਕੋਈ ਵੀ ਕੈਲੰਡਰ ਨਵੇਂ ਇਵੈਂਟ ਨਹੀਂ ਲੈਂਦਾ।</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>ਕੀ Ostrelle OS ਤੁਹਾਡੇ ਕੈਲੰਡਰ ਵਰਤ ਸਕਦਾ ਹੈ?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS ਅੱਜ ਦੇ ਇਵੈਂਟ ਪੜ੍ਹਦਾ ਹੈ ਤਾਂ ਜੋ ਉਨ੍ਹਾਂ ਦੇ ਆਲੇ-ਦੁਆਲੇ ਯੋਜਨਾ ਬਣਾ ਸਕੇ, ਅਤੇ ਤੁਹਾਡੇ ਚੁਣੇ ਬਲਾਕ, ਹਰ ਇੱਕ ਰੀਮਾਈਂਡਰ ਨਾਲ, ਸੈਟਿੰਗਾਂ → ਕੈਲੰਡਰ ਵਿੱਚ ਚੁਣੇ ਕੈਲੰਡਰ ਵਿੱਚ ਜੋੜਦਾ ਹੈ। ਤੁਸੀਂ ਇਸ ਨੂੰ ਉੱਥੇ ਕਦੇ ਵੀ ਬਦਲ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>ਡਿਫ਼ੌਲਟ ਕੈਲੰਡਰ</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>ਨਵੇਂ ਇਵੈਂਟ ਇੱਥੇ ਜੋੜੋ</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>ਤਾਓ ਧਰਮ</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>ਅੰਤਰ-ਧਾਰਮਿਕ</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>ਛੱਡ ਦੇਣਾ</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>ਸਟੋਇਕ</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>ਆਮੀਨ</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>ਦਬਾਈ ਰੱਖੋ…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>ਆਮੀਨ ਲਈ ਦਬਾਈ ਰੱਖੋ</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>ਅਰਦਾਸ ਪੂਰੀ ਕਰਨ ਲਈ ਦਬਾਈ ਰੱਖੋ। ਇਸ ਨਾਲ ਅੱਜ ਦੀ ਲੜੀ ਬਣੀ ਰਹਿੰਦੀ ਹੈ।</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਅਰਦਾਸ</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ ਦੀ ਅਰਦਾਸ</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>ਅੱਜ ਅਰਦਾਸ ਕੀਤੀ</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>ਇੱਕ ਮਿੰਟ ਤੋਂ ਘੱਟ</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>%@ ਲਈ ਅਗਲੀ ਅਰਦਾਸ</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>ਇਹ ਅਰਦਾਸ ਸੰਭਾਲੋ</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essence · ਅਰਦਾਸ ਦੇ ਦਿਨ: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>ਤੁਹਾਨੂੰ ਕੀ ਚਾਹੀਦਾ ਹੈ?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>ਹੋਰ</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>ਅਰਦਾਸਾਂ ਐਪ ਬਿਲਡ ਨਾਲ ਲੋਡ ਹੁੰਦੀਆਂ ਹਨ।</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਜ ਅਰਦਾਸ ਕੀਤੀ</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>ਅਰਦਾਸ ਦੇ ਦਿਨ: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>ਸੰਭਾਲੀਆਂ · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਅਰਦਾਸ</numerusform>
            <numerusform>%n ਅਰਦਾਸਾਂ</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>ਜੋ ਤੁਸੀਂ ਚੁੱਕੀ ਫਿਰਦੇ ਹੋ ਉਸ ਲਈ</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>ਪਵਿੱਤਰ ਪਰੰਪਰਾਵਾਂ</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>ਅਰਦਾਸ ਅਤੇ ਸਮਰਪਣ</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>ਇਸਨੂੰ ਰੱਬ ਕੋਲ, ਸਰੋਤ ਕੋਲ, ਆਪਣੇ ਉੱਚੇ ਆਪੇ ਕੋਲ ਲੈ ਜਾਓ।</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>ਹਰ ਰੋਜ਼ ਇੱਕ ਅਰਬ ਤੋਂ ਵੱਧ ਲੋਕ ਅਰਦਾਸ ਕਰਦੇ ਹਨ। ਅੱਜ ਤੁਸੀਂ ਵੀ ਉਨ੍ਹਾਂ ਵਿੱਚੋਂ ਇੱਕ ਹੋ।</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>ਅਰਦਾਸ ਕਿਸ ਅੱਗੇ</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>ਪ੍ਰਭੂ</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>ਰੱਬ</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>ਬ੍ਰਹਿਮੰਡ</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>ਇਸ ਨਾਲ ਘਰ ਦੀਆਂ ਅਰਦਾਸਾਂ ਦੀ ਸ਼ੁਰੂਆਤ ਬਦਲਦੀ ਹੈ।</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>ਜਨਤਕ ਖੇਤਰ ਦੇ ਅਨੁਵਾਦ; ਹਰ ਇੱਕ ਆਪਣੇ ਸੰਸਕਰਣ ਦਾ ਨਾਮ ਦੱਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>ਕਿਸੇ ਅਰਦਾਸ ਨੂੰ ਇੱਥੇ ਰੱਖਣ ਲਈ ਬੁੱਕਮਾਰਕ ਕਰੋ।</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>%@ ਬਾਕੀ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld ਮਿੰਟ</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਮਿੰਟ ਦਾ ਤਾਲਮੇਲ।</numerusform>
            <numerusform>%n ਮਿੰਟ ਦਾ ਤਾਲਮੇਲ।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਮਿੰਟ ਦਾ ਬਾਕਸ ਸਾਹ।</numerusform>
            <numerusform>%n ਮਿੰਟ ਦਾ ਬਾਕਸ ਸਾਹ।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਮਿੰਟ ਤੱਕ ਲੰਮਾ ਸਾਹ ਬਾਹਰ।</numerusform>
            <numerusform>%n ਮਿੰਟ ਤੱਕ ਲੰਮਾ ਸਾਹ ਬਾਹਰ।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਮਿੰਟ ਦੀ 4-7-8 ਸ਼ਾਂਤੀ।</numerusform>
            <numerusform>%n ਮਿੰਟ ਦੀ 4-7-8 ਸ਼ਾਂਤੀ।</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>4-7-8 ਸ਼ਾਂਤੀ</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>ਕੁਝ ਮਿੰਟ ਟਿਕਵਾਂ ਸਾਹ। ਇਸ ਨਾਲ ਤੁਹਾਡੀ ਲੜੀ ਬਣੀ ਰਹਿੰਦੀ ਹੈ ਅਤੇ Essence ਮਿਲਦਾ ਹੈ।</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>ਬਾਕਸ ਸਾਹ</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>ਫਿਰ ਸਾਹ ਲਓ</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>ਸਾਹ ਛੱਡੋ</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>ਤਾਲਮੇਲ</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>ਆਪਣੇ ਸਰੀਰ ਵਿੱਚ ਵਾਪਸ ਆਓ।</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>ਪੰਜ ਅੰਦਰ, ਪੰਜ ਬਾਹਰ। ਟਿਕਵਾਂ ਅਤੇ ਇੱਕਸਾਰ।</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>ਚਾਰ ਅੰਦਰ, ਰੋਕੋ, ਬਾਹਰ, ਰੋਕੋ। ਮਨ ਸਾਫ਼ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>ਰੋਕੋ</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>ਚਾਰ ਅੰਦਰ, ਸੱਤ ਰੋਕੋ, ਅੱਠ ਬਾਹਰ। ਢਿੱਲੇ ਹੋਣ ਲਈ।</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>ਲੰਬਾਈ</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>ਅੰਦਰ ਨਾਲੋਂ ਵੱਧ ਬਾਹਰ। ਸਰੀਰ ਨੂੰ ਸ਼ਾਂਤ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਲੜੀ ਬਣੀ ਰਹੀ।</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Vellmora ਮਾਰਗਦਰਸ਼ਨ</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>ਇਹ ਇਸੇ ਕੰਪਿਊਟਰ 'ਤੇ ਰਹਿੰਦਾ ਹੈ। %@ ਸਿਰਫ਼ ਉਹਨਾਂ ਤੱਕ ਪਹੁੰਚਣ ਵਿੱਚ ਤੁਹਾਡੀ ਮਦਦ ਦੀ ਪੇਸ਼ਕਸ਼ ਕਰਦਾ ਹੈ, ਅਤੇ ਕਦੇ ਕਿਸੇ ਨਾਲ ਸੰਪਰਕ ਨਹੀਂ ਕਰਦਾ।</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>ਦੋ ਹਫ਼ਤਿਆਂ ਵਿੱਚ %lld%@ ਦਿਨ</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld ਵਿੱਚੋਂ %lld ਚੁਣੇ</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>ਜੋੜੋ</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>ਇੱਕ ਸੁਨੇਹਾ ਕਾਪੀ ਕਰਦਾ ਹੈ ਅਤੇ ਜੇ ਕੋਈ ਮੇਲ ਜਾਂ ਮੈਸੇਜਿੰਗ ਐਪ ਹੋਵੇ ਤਾਂ ਉਸਨੂੰ ਖੋਲ੍ਹਦਾ ਹੈ। ਭੇਜਦੇ ਤੁਸੀਂ ਹੀ ਹੋ।</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>ਇਮਾਨਦਾਰੀ</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>ਹੌਸਲਾ</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>ਪਰਿਵਾਰ</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>ਸ਼ਰਧਾ</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>ਹੁਨਰ</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>ਆਜ਼ਾਦੀ</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>ਦਇਆ</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>ਅਨੁਸ਼ਾਸਨ</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>ਸ਼ਾਂਤੀ</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>ਵਿਕਾਸ</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>ਸੇਵਾ</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>ਜਦੋਂ ਤੁਹਾਡੇ ਸੰਕਲਪ %@ ਦੀ ਸੇਵਾ ਕਰਦੇ ਹਨ ਅਤੇ ਤੁਸੀਂ ਉਹਨਾਂ ਨੂੰ ਨਿਭਾਉਂਦੇ ਹੋ, ਇਹ ਭਰਦਾ ਹੈ। ਸੱਤ ਨਿਭਾਏ ਦਿਨ ਇਸਨੂੰ ਭਰ ਦਿੰਦੇ ਹਨ।</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>%@ ਨੂੰ ਸੁਨੇਹਾ</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>ਨਾਮ</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>ਆਪਣੇ orlin ਨੂੰ ਨਾਮ ਦਿਓ।</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>ਹਾਲੇ ਸੇਵਾ ਨਹੀਂ ਹੋਈ</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>ਜਾਂ ਆਪਣੇ ਸ਼ਬਦਾਂ ਵਿੱਚ</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>ਫ਼ੋਨ ਜਾਂ ਈਮੇਲ (ਵਿਕਲਪਿਕ)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>ਤਿੰਨ ਗੱਲਾਂ, ਜਿਨ੍ਹਾਂ ਲਈ ਤੁਸੀਂ ਚਾਹੁੰਦੇ ਹੋ ਕਿ ਤੁਹਾਡੇ ਦਿਨ ਖੜ੍ਹੇ ਹੋਣ। ਹਰ ਸਵੇਰ ਦਾ ਸੰਕਲਪ ਇਹਨਾਂ ਵਿੱਚੋਂ ਇੱਕ ਦੀ ਸੇਵਾ ਕਰ ਸਕਦਾ ਹੈ।</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>ਤੁਸੀਂ · ਮੁੱਲ</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>ਤੁਹਾਡਾ orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>ਇੱਕ ਅੰਤ</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>ਵਿਚਕਾਰਲਾ ਸਮਾਂ</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>ਇੱਕ ਨਵੀਂ ਸ਼ੁਰੂਆਤ</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ ਤੁਹਾਡੀਆਂ ਦੱਸੀਆਂ ਗੱਲਾਂ ਤੋਂ ਸ਼ਬਦ ਸੁਝਾਅ ਸਕਦੀ ਹੈ। ਜੋ ਸ਼ਬਦ ਤੁਸੀਂ ਸੰਭਾਲਦੇ ਹੋ ਉਹ ਤੁਹਾਡੇ ਹਨ, ਅਤੇ ਉਹ ਉਹਨਾਂ ਨੂੰ ਜਿਵੇਂ ਲਿਖੇ ਹਨ ਉਵੇਂ ਹੀ ਵਰਤਦੀ ਹੈ।</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>ਕੋਈ ਨੌਕਰੀ, ਕੋਈ ਰਿਸ਼ਤਾ, ਕੋਈ ਥਾਂ, ਜਾਂ ਆਪਣਾ ਕੋਈ ਰੂਪ ਜੋ ਹੁਣ ਢੁਕਦਾ ਨਹੀਂ। ਇਸ ਦੌਰ ਨੂੰ ਨਾਮ ਦੇਣ ਨਾਲ %@ ਦਾ ਤੁਹਾਡੇ ਨਾਲ ਗੱਲ ਕਰਨ ਦਾ ਢੰਗ ਬਦਲ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>ਬਦਲਾਅ ਦਾ ਇੱਕ ਦੌਰ</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>ਕੋਈ ਪਛਾਣ, ਕੋਈ ਭੂਮਿਕਾ, ਕੋਈ ਆਦਤ…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>ਅਰਜੁਨ ਆਪਣੇ ਰਥ ਦੇ ਆਸਣ ਉੱਤੇ ਬੈਠ ਗਿਆ,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>ਅਤੇ ਧਨੁਸ਼-ਬਾਣ ਡਿੱਗਣ ਦਿੱਤੇ, ਦਿਲੋਂ ਦੁਖੀ ਹੋ ਕੇ।</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>ਕੀ ਤੁਸੀਂ ਕਿਸੇ ਚੀਜ਼ ਤੋਂ ਅੱਗੇ ਵਧ ਰਹੇ ਹੋ?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>ਆਪਣਾ ਕਰਮ ਚੰਗਾ ਹੈ, ਭਾਵੇਂ ਉਸ ਵਿੱਚ ਦੋਸ਼ ਹੋਵੇ,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>ਭਗਵਦ ਗੀਤਾ %@ · ਸਰ ਐਡਵਿਨ ਆਰਨਲਡ, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>ਕੁਝ ਦਿਨ ਸ਼ਾਮ ਨਾਲ ਬੰਦ ਕਰੋ ਅਤੇ ਇਹ ਭਰ ਜਾਵੇਗਾ: ਤੁਸੀਂ ਕੀ ਨਿਭਾਇਆ, ਕੀ ਛੱਡਿਆ, ਅਤੇ ਕੀ ਤੁਸੀਂ ਇਹ ਕੰਮ ਲਈ ਹੀ ਕੀਤਾ।</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>ਉੱਭਰਦਾ ਹੋਇਆ</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>ਇਸ ਦੌਰ ਨੂੰ ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>%@ ਨਾਲ ਲੱਭੋ</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>ਭਗਵਦ ਗੀਤਾ ਵਿੱਚੋਂ</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ 'ਤੇ ਤੁਹਾਡੇ ਸ਼ਾਮ ਦੇ ਜਵਾਬਾਂ ਤੋਂ।</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>ਮੇਰਾ ਧਰਮ ਲੱਭਣ ਵਿੱਚ ਮੇਰੀ ਮਦਦ ਕਰੋ। ਇੱਕ ਵਾਰ ਵਿੱਚ ਇੱਕ ਹੀ ਸਵਾਲ ਪੁੱਛੋ।</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>ਇਹ ਪਰਖਣ ਵਿੱਚ ਮੇਰੀ ਮਦਦ ਕਰੋ ਕਿ ਕੀ ਇਹੀ ਸੱਚਮੁੱਚ ਮੇਰਾ ਧਰਮ ਹੈ।</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>ਪਿਛਲੇ ਖਰੜੇ ਲੁਕਾਓ</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>ਆਪਣਾ ਫ਼ਰਜ਼ ਜਿਵੇਂ ਵੀ ਹੋ ਸਕੇ, ਭਾਵੇਂ ਉਹ ਅਸਫ਼ਲ ਹੋਵੇ,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>ਜੋ ਟਿਕਿਆ ਹੈ</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>ਇਹ ਕਿਵੇਂ ਬਦਲਿਆ</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>ਮੈਨੂੰ ਲੱਗਦਾ ਹੈ ਕਿ ਸ਼ਾਇਦ ਮੈਂ ਕਿਸੇ ਚੀਜ਼ ਤੋਂ ਅੱਗੇ ਵਧ ਰਿਹਾ ਹਾਂ। ਇਹ ਸਮਝਣ ਵਿੱਚ ਮਦਦ ਕਰੋ ਕਿ ਕੀ ਇਹ ਬਦਲਾਅ ਦਾ ਦੌਰ ਹੈ।</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>ਮੈਂ ਬਦਲਾਅ ਦੇ ਦੌਰ ਵਿੱਚ ਹਾਂ। ਮੈਂ ਇਸ ਵਿੱਚ ਜਿੱਥੇ ਹਾਂ, ਉੱਥੇ ਮੇਰੀ ਮਦਦ ਕਰੋ।</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸ਼ਬਦਾਂ ਵਿੱਚ</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸ਼ਬਦਾਂ ਵਿੱਚ · ਖਰੜਾ %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>ਸਹੀ ਕਰਮ ਹੀ</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>ਮੇਰਾ ਧਰਮ</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>ਮੇਰਾ ਬਦਲਾਅ ਦਾ ਦੌਰ</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>ਇਸਨੂੰ ਨਾਮ ਤਾਂ ਹੀ ਦਿਓ ਜੇ ਇਹ ਢੁਕਦਾ ਹੋਵੇ।</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>ਗੀਤਾ ਦੀ ਸਿੱਖਿਆ ਵਜੋਂ, ਇੱਕ ਪਰੰਪਰਾ ਦੇ ਨਕਸ਼ੇ ਵਾਂਗ ਪੇਸ਼। ਸ਼ਾਮ ਦਾ ਸਵਾਲ, ਕੰਮ ਲਈ ਜਾਂ ਉਸ ਤੋਂ ਮਿਲਣ ਵਾਲੇ ਫਲ ਲਈ, 2.47 ਤੋਂ ਆਉਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>ਜਿਸ ਤੋਂ ਅੱਗੇ ਵਧ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>ਬਦਲਾਅ ਦਾ ਦੌਰ</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>ਬਦਲਾਅ ਦਾ ਦੌਰ · %@ ਤੋਂ</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>ਹਾਂ ਕਹੋ ਤਾਂ %@ ਵੱਧ ਪੁੱਛੇਗੀ ਅਤੇ ਘੱਟ ਦਬਾਅ ਪਾਏਗੀ, ਤੁਹਾਡੇ ਨਾਲ ਪੁਰਾਣੇ ਆਪ ਦਾ ਸੋਗ ਮਨਾਏਗੀ, ਅਤੇ ਸ਼ਾਮਲ ਲੋਕਾਂ ਬਾਰੇ ਕਿਸੇ ਦਾ ਪੱਖ ਨਹੀਂ ਲਏਗੀ।</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>%@ ਨਾਲ ਇਸ ਬਾਰੇ ਗੱਲ ਕਰੋ</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਗੱਲ ਕਰ ਕੇ ਵੇਖੋ</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>ਦੂਜਿਆਂ ਦਾ ਕਰਮ ਕਰਨ ਨਾਲੋਂ, ਭਾਵੇਂ ਉੱਤਮ ਢੰਗ ਨਾਲ ਕੀਤਾ ਜਾਵੇ।</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>ਬਜਾਏ ਉਹਨਾਂ ਕੰਮਾਂ ਦੇ ਜੋ ਉਸਦੇ ਨਹੀਂ, ਭਾਵੇਂ ਉਹ ਚੰਗੇ ਲੱਗਣ।</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>ਗੀਤਾ ਨਿਰਾਸ਼ਾ ਤੋਂ, ਮੋੜ ਦੇ ਪਲ 'ਤੇ ਸ਼ੁਰੂ ਹੁੰਦੀ ਹੈ। ਸਿੱਖਿਆ ਉਸ ਤੋਂ ਬਾਅਦ, ਇੱਕ ਲੰਬੀ ਗੱਲਬਾਤ ਰਾਹੀਂ ਆਉਂਦੀ ਹੈ।</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>ਜੋ ਕੰਮ ਮੇਰਾ ਹੈ, ਉਹ ਹੈ…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>ਤੇਰੀ ਪ੍ਰੇਰਨਾ ਹੋਣ, ਉਹਨਾਂ ਤੋਂ ਮਿਲਣ ਵਾਲਾ ਫਲ ਨਹੀਂ।</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਕਰਨ ਵਾਲਾ ਕੰਮ ਕੀ ਹੈ?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>ਜੋ ਸੱਚ ਬਣਿਆ ਰਹਿੰਦਾ ਹੈ…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਸ਼ਾਮਾਂ ਕੀ ਦਿਖਾਉਂਦੀਆਂ ਹਨ · ਪਿਛਲੇ 30 ਦਿਨ</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>ਤੁਸੀਂ ਕੌਣ ਬਣ ਰਹੇ ਹੋ…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>ਵਿਲੀਅਮ ਬ੍ਰਿਜਿਜ਼ ਨੇ ਤਬਦੀਲੀ ਨੂੰ ਪਹਿਲਾਂ ਇੱਕ ਅੰਤ, ਫਿਰ ਉਲਝਣ ਭਰਿਆ ਵਿਚਕਾਰਲਾ ਸਮਾਂ, ਅਤੇ ਫਿਰ ਇੱਕ ਨਵੀਂ ਸ਼ੁਰੂਆਤ ਦੱਸਿਆ। ਵਿਚਕਾਰਲੇ ਸਮੇਂ ਵਿੱਚ ਹੀ ਨਵਾਂ ਆਪ ਬਣਦਾ ਹੈ।</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>ਹਾਂ, ਮੈਂ ਇਸੇ ਦੌਰ ਵਿੱਚ ਹਾਂ</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>ਤੁਸੀਂ · ਧਰਮ</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>ਤੁਸੀਂ · ਦੌਰ</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਮੁੱਲ ਦੱਸਦੇ ਹਨ ਕਿ ਕੀ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ। ਤੁਹਾਡਾ ਧਰਮ ਉਹ ਕੰਮ ਹੈ ਜੋ ਤੁਹਾਡਾ ਹੈ, ਅਤੇ ਤੁਸੀਂ ਉਸਨੂੰ ਆਪਣੇ ਹੀ ਦਿਨਾਂ ਵਿੱਚ ਲੱਭਦੇ ਹੋ।</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>ਕੰਮ ਲਈ</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>ਜੋ ਮਿਲਿਆ ਉਸ ਲਈ</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>ਅੱਧਾ</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>ਛੱਡਿਆ</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>ਇਹੀ ਚੰਗਾ ਹੈ ਕਿ ਮਨੁੱਖ ਕਰੇ</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 ਮਿੰਟ</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 ਮਿੰਟ</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 ਘੰਟਾ</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 ਮਿੰਟ</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 ਘੰਟੇ</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>%1$@ ਨੂੰ %2$@ ਵਜੇ ਲਈ ਜੋੜਿਆ ਗਿਆ, 10 ਮਿੰਟ ਪਹਿਲਾਂ ਇੱਕ ਯਾਦ-ਸੂਚਨਾ ਦੇ ਨਾਲ।</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>ਪਿਛਲਾ ਮਹੀਨਾ</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>ਅਗਲਾ ਮਹੀਨਾ</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>ਕੈਲੰਡਰ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>ਸਮਾਂ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>ਕਦੋਂ</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>ਮਿਆਦ</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Vellmora ਦੀ ਰਹਿਨੁਮਾਈ</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਸਾਹ ਲਓ</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>ਹੁਣ ਨਹੀਂ · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਮੇਰੇ ਨਾਲ ਸਾਹ ਲਓ।</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld ਮਿੰਟ · ਬਾਕੀ ਸਭ ਕੁਝ ਪਿੱਛੇ ਹਟ ਜਾਂਦਾ ਹੈ</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>ਫ਼ੋਕਸ ਖ਼ਤਮ ਕਰੋ</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>ਬਾਕੀ ਐਪਾਂ ਜਿਵੇਂ ਹਨ ਉਵੇਂ ਹੀ ਰਹਿਣਗੀਆਂ: ਇਹ ਡੈਸਕਟਾਪ Ostrelle OS ਨੂੰ ਉਨ੍ਹਾਂ ਨੂੰ ਲੁਕਾਉਣ ਨਹੀਂ ਦਿੰਦਾ।</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>ਸੁਣੋ ਕਿ ਸਭ ਤੋਂ ਵੱਧ ਕੀ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ, ਫਿਰ ਬਾਕੀ ਸਭ ਬਲੌਕ ਕਰੋ। %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld ਬਾਕੀ, ਤੁਹਾਡੇ ਕੈਲੰਡਰ ਦੇ ਹਿਸਾਬ ਨਾਲ ਫਿੱਟ ਕੀਤੇ</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>ਆਪਣੀਆਂ 3 ਚੀਜ਼ਾਂ ਨੂੰ ਆਪਣੇ ਕੈਲੰਡਰ ਦੇ ਹਿਸਾਬ ਨਾਲ ਫਿੱਟ ਕਰੋ</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>ਹੁਣ ਕੀ?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਕੰਮਾਂ, ਟੀਚਿਆਂ ਅਤੇ ਤੁਸੀਂ ਕਿਵੇਂ ਮਹਿਸੂਸ ਕਰਦੇ ਹੋ, ਉਸ ਤੋਂ ਇੱਕ ਅਗਲਾ ਕਦਮ</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਅਗਲਾ ਕਦਮ</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>ਮੇਰੀਆਂ 3 ਚੀਜ਼ਾਂ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 ਮਿੰ.</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 ਮਿੰ.</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 ਮਿੰ.</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 ਘੰ.</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 ਮਿੰ.</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ 3 ਚੀਜ਼ਾਂ ਵਿੱਚੋਂ ਇੱਕ।</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>ਇਸ ਵੱਲ ਕਦਮ: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>ਰੱਖਣ ਲਈ ਕੁਝ ਨਹੀਂ: ਪਹਿਲਾਂ ਅੱਜ ਦੀਆਂ 3 ਚੀਜ਼ਾਂ ਜਾਂ ਟੀਚੇ ਦੇ ਕਦਮ ਜੋੜੋ।</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Plan my day ਨੂੰ ਤੁਹਾਡੇ ਰੁੱਝੇ ਸਮੇਂ ਦੇਖਣ ਦੀ ਲੋੜ ਹੈ। ਇਸਨੂੰ Ostrelle OS → ਸੈਟਿੰਗਾਂ → ਕੈਲੰਡਰ ਵਿੱਚ ਚਾਲੂ ਕਰੋ।</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld ਰਾਤ 9 ਵਜੇ ਤੋਂ ਪਹਿਲਾਂ ਫਿੱਟ ਨਹੀਂ ਹੋਏ। ਕੱਲ੍ਹ ਵੀ ਠੀਕ ਹੈ।</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਕੈਲੰਡਰ ਵਿੱਚ %lld ਬਲੌਕ ਜੋੜੇ ਗਏ।</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS ਨਾਲ ਯੋਜਨਾ ਬਣਾਈ।</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਬਾਕੀ ਕੰਮ ਅਤੇ ਟੀਚੇ ਦੇ ਕਦਮ, ਤੁਹਾਡੇ ਕੈਲੰਡਰ ਵਿੱਚ ਪਹਿਲਾਂ ਤੋਂ ਮੌਜੂਦ ਚੀਜ਼ਾਂ ਦੇ ਹਿਸਾਬ ਨਾਲ ਫਿੱਟ ਕੀਤੇ।</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>ਯੋਜਨਾ ਲਈ ਕੋਈ ਕੰਮ ਜੋੜੋ…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>ਸਭ ਕੈਲੰਡਰ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ ਇਸਨੂੰ ਪੜ੍ਹ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld ਆਦਤਾਂ</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld ਸੂਚੀਆਂ</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 ਆਦਤ</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 ਸੂਚੀ</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ ਵਿੱਚ ਜੋੜੋ</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>ਇਸ ਕੰਪਿਊਟਰ ਵਿੱਚ ਜੋੜਿਆ ਗਿਆ</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>ਜੋੜਿਆ ਗਿਆ · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>ਆਵਾਜ਼ ਨਾਲ ਜਵਾਬ ਦਿਓ</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>ਚਿੰਤਕ ਵਿੱਚ %@ ਨੂੰ ਪੁੱਛੋ</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>ਦਿਨ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>ਸਰੀਰ</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>ਸ਼ਾਂਤੀ</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>ਗਾਈਡ ਕੈਟਾਲਾਗ ਤੱਕ ਨਹੀਂ ਪਹੁੰਚ ਸਕੇ। ਐਪ ਨਾਲ ਆਉਣ ਵਾਲੀਆਂ ਗਾਈਡਾਂ ਦਿਖਾਈਆਂ ਜਾ ਰਹੀਆਂ ਹਨ।</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ ਪ੍ਰੋਟੋਕੋਲ, ਤੁਹਾਡੇ ਬੋਰਡ ਉੱਤੇ ਇੱਕ ਸੂਚੀ ਵਜੋਂ</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>ਹਰ ਇੱਕ ਤੁਹਾਡੇ Vellmora ਨੂੰ ਆਵਾਜ਼ ਦੇ ਸਕਦੀ ਹੈ, ਤੁਹਾਡੇ ਬੋਰਡ ਵਿੱਚ ਰੋਜ਼ਾਨਾ ਪ੍ਰੋਟੋਕੋਲ ਅਤੇ ਸੂਚੀਆਂ ਜੋੜ ਸਕਦੀ ਹੈ, ਅਤੇ ਆਪਣੇ ਜਰਨਲ ਸਵਾਲ ਲਿਆ ਸਕਦੀ ਹੈ। ਇਹ ਜੋ ਵੀ ਜੋੜੇ, ਤੁਸੀਂ ਉਸਨੂੰ ਬਦਲ ਜਾਂ ਹਟਾ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>ਸ਼ਾਮ ਪੂਰੀ ਹੋਈ</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>ਸ਼ਾਮ ਦੀ ਸਮੀਖਿਆ</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>ਸ਼ਾਮ · ਜਰਨਲ</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>ਸ਼ਾਮ: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>ਪੂਰਾ ਕਰੋ</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>ਧਿਆਨ</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>ਮੁਫ਼ਤ। ਤੁਸੀਂ ਇਸਨੂੰ ਕਦੇ ਵੀ ਹਟਾ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>ਇਸਦੇ ਸਵਾਲ ਜਰਨਲ ਪੰਨੇ ਉੱਤੇ</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>ਇਸਦੀ ਆਵਾਜ਼ ਅਤੇ ਜਰਨਲ ਸਵਾਲ ਬੰਦ ਹੋ ਜਾਂਦੇ ਹਨ। ਇਸ ਵੱਲੋਂ ਜੋੜੀਆਂ ਬੋਰਡ ਸੂਚੀਆਂ ਰਹਿੰਦੀਆਂ ਹਨ, ਜਦ ਤੱਕ ਤੁਸੀਂ ਉਨ੍ਹਾਂ ਨੂੰ ਵੀ ਨਾ ਹਟਾਓ।</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>ਜਰਨਲ ਸਵਾਲ</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਵਿਜ਼ਨ ਬੋਰਡ ਲਈ ਸੂਚੀਆਂ</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>ਇਸਨੂੰ ਮੁੜ ਵੇਖੋ</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Torvanel ਟੀਮ ਵੱਲੋਂ ਬਣਾਈਆਂ ਅਤੇ ਦਿਖਣ ਤੋਂ ਪਹਿਲਾਂ ਜਾਂਚੀਆਂ ਗਈਆਂ।</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Torvanel ਟੀਮ ਵੱਲੋਂ ਬਣਾਈਆਂ। ਕੈਟਾਲਾਗ ਖੁੱਲ੍ਹਣ ਤੇ ਹੋਰ ਆਉਣਗੀਆਂ।</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>ਸਵੇਰ ਪੂਰੀ ਹੋਈ</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ ਸੰਕਲਪ ਅਤੇ ਸ਼ਾਮ ਦੀ ਸਮੀਖਿਆ, ਤੁਹਾਡੇ Vellmora ਦੇ ਜਵਾਬ ਨਾਲ। ਕਦੇ ਵੀ ਆਵਾਜ਼ ਨਾਲ ਜਵਾਬ ਦਿਓ।</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>ਸਵੇਰ · ਜਰਨਲ</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>ਸਵੇਰ: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>ਅੱਗੇ</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>ਹਾਲੇ ਕੋਈ ਗਾਈਡ ਨਹੀਂ।</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>ਬੋਰਡ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>ਪ੍ਰੋਗਰਾਮ ਜੋ ਤੁਹਾਡੇ ਕੰਪਿਊਟਰ ਦੇ ਅੰਦਰ ਚੱਲਦੇ ਹਨ।</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>ਮਕਸਦ</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>ਪੜ੍ਹਨ ਲਈ</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>ਗਾਈਡ ਅਤੇ ਇਸ ਦੀਆਂ ਬੋਰਡ ਸੂਚੀਆਂ ਹਟਾਓ</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>ਗਾਈਡ ਹਟਾਓ, ਇਸ ਦੇ ਕਾਰਡ ਰੱਖੋ</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>ਇਹ ਗਾਈਡ ਹਟਾਉਣੀ ਹੈ?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>ਦਿਨ ਤੈਅ ਕਰੋ। ਦਿਨ ਪੂਰਾ ਕਰੋ।</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>ਆਵਾਜ਼ ਰੋਕੋ</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>ਵਰਜਨ %lld ਤੇ ਅੱਪਡੇਟ ਕਰੋ</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>ਜਿੰਨਾ ਚਾਹੋ ਘੱਟ ਜਾਂ ਵੱਧ ਲਿਖੋ</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>ਇੱਥੇ ਲਿਖੋ</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੱਜ ਨੂੰ ਪੂਰਾ ਹੋਣ ਦੇ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਹਰ ਸਵਾਲ ਬੋਲ ਕੇ ਪੁੱਛਦਾ ਹੈ; ਬੋਲ ਕੇ ਜਵਾਬ ਦਿਓ।</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਆਪਣੇ ਸੁਰੱਖਿਆ ਨਿਯਮ ਅਤੇ ਸੰਕਟ ਦੀ ਦੇਖਭਾਲ ਕਾਇਮ ਰੱਖਦਾ ਹੈ। ਗਾਈਡ ਸਿਰਫ਼ ਲਹਿਜਾ ਅਤੇ ਧਿਆਨ ਤੈਅ ਕਰਦੀ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora %@ ਵਜੋਂ ਬੋਲਦਾ ਹੈ</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora, %@ ਵਜੋਂ</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਦਿਸ਼ਾ ਤੈਅ ਹੈ।</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ ਪਿਛਲੀਆਂ ਸਵੇਰਾਂ ਅਤੇ ਸ਼ਾਮਾਂ ਇੱਥੇ ਦਿਖਣਗੀਆਂ।</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>ਜੋੜੀ ਗਈ</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>ਸ਼ਾਮ</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>ਜਰਨਲ</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>ਰਹਿ ਗਿਆ? ਹੁਣੇ ਲਿਖੋ</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>ਸਵੇਰ</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>ਤੁਹਾਡੇ Vellmora ਰਾਹੀਂ ਬੋਲ ਰਹੀ ਹੈ</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>ਲਿਖਿਆ ਗਿਆ</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>ਚੁਣੋ ਕਿ ਅੱਜ ਕੀ ਮਹੱਤਵਪੂਰਨ ਹੈ।</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>ਸ਼ਾਮ ਦਾ ਚਿੰਤਨ</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਸਮੀਖਿਆ ਕਰੋ ਅਤੇ ਚੁਣੋ ਕਿ ਅੱਗੇ ਕੀ ਹੈ।</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>ਤੁਸੀਂ ਇਸ ਵੇਲੇ ਕਿਵੇਂ ਮਹਿਸੂਸ ਕਰ ਰਹੇ ਹੋ?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>ਭਾਰੀ</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>ਫਿੱਕਾ</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>ਜਿਊਂਦਾ-ਜਾਗਦਾ</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>ਤੁਸੀਂ ਆਪਣੀ ਜ਼ਿੰਦਗੀ ਵਿੱਚ ਕਿਸ ਦੀ ਕਦਰ ਕਰਦੇ ਹੋ?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਆਪਣੀ ਸ਼ਾਂਤੀ ਕਿਵੇਂ ਬਣਾਈ ਰੱਖੋਗੇ?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿਸ ਵੱਲ ਉਸਾਰੀ ਕਰ ਰਹੇ ਹੋ?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>ਕਿਹੜੇ 3 ਕੰਮ ਪੂਰੇ ਕਰਕੇ ਮੈਨੂੰ ਪ੍ਰਾਪਤੀ ਦਾ ਅਹਿਸਾਸ ਹੋਵੇਗਾ?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>ਮੇਰੇ ਵੱਸ ਵਿੱਚ ਕੀ ਹੈ?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>ਮੇਰੇ ਵੱਸ ਵਿੱਚ ਕੀ ਨਹੀਂ ਹੈ?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>ਦਿਨ ਸ਼ੁਰੂ ਕਰਨ ਤੋਂ ਪਹਿਲਾਂ ਮੈਂ ਕਿਹੜਾ ਵਿਚਾਰ ਛੱਡਣਾ ਚਾਹਾਂਗਾ?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਕੌਣ ਬਣਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>ਅੱਜ ਦੇ ਦਿਨ ਨੇ ਤੁਹਾਨੂੰ ਕਿਵੇਂ ਛੱਡਿਆ?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਕਿੱਥੇ ਆਪਣੇ ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ ਵਿੱਚ ਸੀ?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>ਕੀ ਕੋਈ ਪਲ ਹੈ ਜਿਸਨੂੰ ਤੁਸੀਂ ਵੱਖਰੇ ਢੰਗ ਨਾਲ ਸੰਭਾਲਦੇ?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>ਕੀ ਕੋਈ ਜ਼ਰੂਰੀ ਕੰਮ ਅਧੂਰਾ ਰਹਿ ਗਿਆ?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>ਕੀ ਤੁਸੀਂ ਜ਼ਿਆਦਾਤਰ ਸੋਚ ਕੇ ਜਵਾਬ ਦਿੱਤਾ ਜਾਂ ਬੱਸ ਪ੍ਰਤੀਕਿਰਿਆ ਕੀਤੀ?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਹਾਡੇ ਫ਼ੈਸਲਿਆਂ ਦੀ ਅਗਵਾਈ ਕਿਸ ਨੇ ਕੀਤੀ?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>ਕੀ ਇਹ ਉਸ ਇਨਸਾਨ ਨੂੰ ਦਰਸਾਉਂਦਾ ਹੈ ਜੋ ਤੁਸੀਂ ਬਣਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>ਕੱਲ੍ਹ ਤੁਸੀਂ ਕਿਹੜਾ ਇੱਕ ਕੰਮ ਕਰੋਗੇ?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>ਤੁਸੀਂ ਕੀ ਛੱਡ ਦੇਣਾ ਚਾਹੋਗੇ?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>ਮਖੌਟੇ ਵਿੱਚ</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>ਸੁਚੇਤ</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>ਰਲਿਆ-ਮਿਲਿਆ</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>ਜ਼ਿਆਦਾਤਰ ਮੈਂ</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>ਪੂਰੀ ਤਰ੍ਹਾਂ ਮੈਂ</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>ਆਪਣੀਆਂ ਹੱਦਾਂ ਬਾਰੇ ਇਮਾਨਦਾਰ, ਕੋਈ ਮਖੌਟਾ ਨਹੀਂ, ਕੋਈ ਦਿਖਾਵਾ ਨਹੀਂ।</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>ਸਵੇਰ</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>ਦੁਪਹਿਰ</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>ਸ਼ਾਮ</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>ਕਦੇ ਵੀ</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>ਪਾਣੀ + ਇਲੈਕਟ੍ਰੋਲਾਈਟ</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>ਪਹਿਲੇ 15 ਮਿੰਟ ਫ਼ੋਨ ਨਹੀਂ</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>ਅਰਦਾਸ, ਚੁੱਪ ਜਾਂ ਟਿਕਾਅ</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>ਹਿੱਲੋ, ਤੁਰੋ ਜਾਂ ਸਟ੍ਰੈੱਚ ਕਰੋ</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>ਕਸਰਤ</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>ਇੱਕ ਸਿੱਖਿਆ ਪੜ੍ਹੋ</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>ਦੁਪਹਿਰ 3:30 ਤੋਂ ਬਾਅਦ ਕੈਫ਼ੀਨ ਨਹੀਂ</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>ਇੱਕ ਅਰਥਪੂਰਨ ਸਾਂਝ</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>ਨੀਂਦ ਦੇ ਸਮੇਂ ਦੀ ਰਾਖੀ ਕਰੋ</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>ਰੋਜ਼ %lld</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>ਰੋਜ਼ 1</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · ਆਰਾਮ ਦਾ ਦਿਨ</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · %lld ਦਿਨਾਂ ਦੀ ਲੜੀ · ਸਭ ਤੋਂ ਵਧੀਆ %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · ਸਭ ਤੋਂ ਵਧੀਆ %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%2$lld ਵਿੱਚੋਂ %1$lld ਪੂਰੇ</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>ਹੋ ਗਿਆ। ਵਾਪਸ ਲੈਣ ਲਈ ਦੁਬਾਰਾ ਟੈਪ ਕਰੋ।</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>ਇੱਕ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਆਪਣੇ ਆਪ ਪ੍ਰਤੀ ਕਿੰਨੇ ਸੱਚੇ ਰਹੇ?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>ਸੋਧੋ…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>ਆਦਤ ਮਿਟਾਓ</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>ਅੱਜ</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>ਆਦਤ, ਜਿਵੇਂ 8–12 ਹਜ਼ਾਰ ਕਦਮ ਤੁਰਨਾ</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>ਤੈਅ ਦਿਨ</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>ਨਵੀਆਂ ਆਦਤਾਂ</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>ਤੁਸੀਂ ਹਰ ਦਿਨ ਕੀ ਕਰੋਗੇ?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>ਜਾਂ ਆਪਣੀ ਖ਼ੁਦ ਦੀ</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>ਆਦਤ ਸੋਧੋ</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>ਮਿਟਾਓ</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>ਹੁਣ ਕਰਨਾ ਹੈ</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>ਨਵੀਂ ਆਦਤ</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>ਕੁਝ ਛੋਟੀਆਂ ਆਦਤਾਂ ਨਾਲ ਸ਼ੁਰੂ ਕਰੋ।</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਕਰਨ ਲਈ ਕੁਝ ਚੁਣੋ। ਹਰ ਇੱਕ ਦਾ ਇੱਕ ਟੀਚਾ, ਤੈਅ ਦਿਨ ਅਤੇ ਦਿਨ ਦਾ ਇੱਕ ਸਮਾਂ ਹੁੰਦਾ ਹੈ।</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>ਆਪਣੀਆਂ ਆਦਤਾਂ ਚੁਣੋ</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>ਦਿਨ</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>ਹਫ਼ਤਾ</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>ਮਹੀਨਾ</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>ਸਾਲ</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ zovoz ਸਮੀਖਿਆ</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ zovoz ਸਮੀਖਿਆ</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>ਮਹੀਨਾਵਾਰ zovoz ਸਮੀਖਿਆ</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>ਸਾਲਾਨਾ zovoz ਸਮੀਖਿਆ</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld ਪੂਰੇ</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld ਸ਼ੁਕਰਾਨੇ</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld ਮੋੜ</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>ਅਗਲਾ ਦਿਨ</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>ਅਗਲਾ ਹਫ਼ਤਾ</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>ਅਗਲਾ ਸਾਲ</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਦਿਨ ਦੇ ਚੈੱਕ-ਇਨ, ਪੂਰੇ ਕੀਤੇ ਕੰਮ ਅਤੇ ਸ਼ੁਕਰਾਨੇ ਪੜ੍ਹਦਾ ਹੈ, ਫਿਰ ਤੁਹਾਡੀਆਂ ਜਿੱਤਾਂ, ਇੱਕ ਬਦਲਾਅ ਅਤੇ ਤੁਹਾਡਾ ਧਿਆਨ ਦੱਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਹਫ਼ਤੇ ਦੇ ਚੈੱਕ-ਇਨ, ਪੂਰੇ ਕੀਤੇ ਕੰਮ ਅਤੇ ਸ਼ੁਕਰਾਨੇ ਪੜ੍ਹਦਾ ਹੈ, ਫਿਰ ਤੁਹਾਡੀਆਂ ਜਿੱਤਾਂ, ਇੱਕ ਬਦਲਾਅ ਅਤੇ ਤੁਹਾਡਾ ਧਿਆਨ ਦੱਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਮਹੀਨੇ ਦੇ ਚੈੱਕ-ਇਨ, ਪੂਰੇ ਕੀਤੇ ਕੰਮ ਅਤੇ ਸ਼ੁਕਰਾਨੇ ਪੜ੍ਹਦਾ ਹੈ, ਫਿਰ ਤੁਹਾਡੀਆਂ ਜਿੱਤਾਂ, ਇੱਕ ਬਦਲਾਅ ਅਤੇ ਤੁਹਾਡਾ ਧਿਆਨ ਦੱਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora ਇਸ ਸਾਲ ਦੇ ਚੈੱਕ-ਇਨ, ਪੂਰੇ ਕੀਤੇ ਕੰਮ ਅਤੇ ਸ਼ੁਕਰਾਨੇ ਪੜ੍ਹਦਾ ਹੈ, ਫਿਰ ਤੁਹਾਡੀਆਂ ਜਿੱਤਾਂ, ਇੱਕ ਬਦਲਾਅ ਅਤੇ ਤੁਹਾਡਾ ਧਿਆਨ ਦੱਸਦਾ ਹੈ।</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>ਮੇਰਾ ਦਿਨ Ridid ਕਰੋ</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>ਮੇਰਾ ਹਫ਼ਤਾ Ridid ਕਰੋ</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>ਮੇਰਾ ਮਹੀਨਾ Ridid ਕਰੋ</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>ਮੇਰਾ ਸਾਲ Ridid ਕਰੋ</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>ਜਿੱਤਾਂ</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>ਬਦਲਾਅ</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>ਦੁਬਾਰਾ ਸਮੀਖਿਆ ਕਰੋ</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>ਪਿੱਛੇ ਦੇਖੋ, ਫਿਰ zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>ਰੋਜ਼ਾਨਾ, ਹਫ਼ਤਾਵਾਰੀ, ਮਹੀਨਾਵਾਰ, ਸਾਲਾਨਾ। ਤੁਸੀਂ ਕੀ ਕੀਤਾ, ਇੱਕ ਇਮਾਨਦਾਰ ਬਦਲਾਅ, ਅਤੇ ਅੱਗੇ ਕਿਸ ਪਾਸੇ ਜਾਣਾ ਹੈ।</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>ਜਦੋਂ ਇਹ ਸੱਚ ਹੋ ਜਾਵੇ ਤਾਂ ਕਿਹੋ ਜਿਹਾ ਲੱਗੇਗਾ, ਉਸਦੀ ਇੱਕ ਤਸਵੀਰ ਜੋੜੋ</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>ਜੋ ਤੁਸੀਂ ਬਣਾ ਰਹੇ ਹੋ, ਉਸਨੂੰ ਨਾਮ ਦਿਓ।</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ 3 ਚੀਜ਼ਾਂ ਭਰ ਚੁੱਕੀਆਂ ਹਨ। ਪਹਿਲਾਂ ਇੱਕ ਪੂਰੀ ਕਰੋ ਜਾਂ ਹਟਾਓ।</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>ਤੁਸੀਂ ਕੀ ਬਣ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>ਇੱਥੇ ਟੀਚਾ ਆਪਣੇ ਆਪ ਨਾਲ ਕੀਤਾ ਇੱਕ ਵਾਅਦਾ ਹੈ, ਇੱਕ ਕਾਰਨ ਅਤੇ ਅੱਜ ਦੇ ਪਹਿਲੇ ਕਦਮ ਨਾਲ।</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>ਟੀਚਾ ਜੋੜੋ</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>ਆਪਣਾ ਪਹਿਲਾ ਟੀਚਾ ਜੋੜੋ</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>ਕਿਉਂਕਿ %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ ਕਦਮਾਂ ਵਿੱਚ ਵੰਡੋ</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>"%@" ਲਈ ਇੱਕ ਤਸਵੀਰ ਚੁਣੋ</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>ਪੂਰਾ: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>ਹਾਸਲ</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>ਅੱਜ ਕਿਵੇਂ</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>ਹਾਸਲ ਵਜੋਂ ਨਿਸ਼ਾਨ ਲਾਓ</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>ਪੂਰਾ ਨਿਸ਼ਾਨ ਲਾਓ: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>ਅਧੂਰਾ ਨਿਸ਼ਾਨ ਲਾਓ</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>ਨਵਾਂ ਟੀਚਾ</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>ਤਰੱਕੀ</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>ਕਦਮ ਮੁੜ ਬਣਾਓ</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>ਟੀਚਾ ਹਟਾਓ</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>ਕੰਮ ਤੋਂ ਬਾਅਦ 3 ਕਿਮੀ ਦੌੜੋ</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>ਹਾਫ਼ ਮੈਰਾਥਨ ਦੌੜੋ</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>ਤਾਂ ਜੋ ਮੇਰਾ ਸਰੀਰ ਜ਼ਿੰਦਗੀ ਤੋਂ ਮੇਰੀਆਂ ਚਾਹਤਾਂ ਦੇ ਨਾਲ ਚੱਲ ਸਕੇ</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>ਕਦਮ</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>ਟੀਚਾ</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>ਵੱਧ ਤੋਂ ਵੱਧ ਤਿੰਨ। ਇਸਨੂੰ ਦੇਖੋ, ਦੱਸੋ ਕਿ ਇਹ ਕਿਉਂ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ, ਫਿਰ ਅੱਜ ਇਸਨੂੰ ਸੱਚ ਕਰੋ।</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>ਤੁਸੀਂ ਕੀ ਬਣਾ ਰਹੇ ਹੋ?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>ਇਹ ਕਿਉਂ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਸਾਰੇ ਟੀਚਿਆਂ ਵਿੱਚ</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ ਪੂਰੇ</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>3 ਵਿੱਚੋਂ</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS ਤੋਂ।</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>ਇਹ ਕਿਉਂ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>ਸਭ ਤਿਆਰ ਹੈ</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>ਸਭ ਦੀ ਇਜਾਜ਼ਤ ਦਿਓ</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਹੀ Torvanel ਐਪ ਹੈ? ਉਹੀ ਸਾਈਨ-ਇਨ ਵਰਤੋ।</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>ਜੋ ਤੁਹਾਨੂੰ ਭਟਕਾਉਂਦਾ ਹੈ ਉਸਨੂੰ ਬਲੌਕ ਕਰੋ। ਜਦੋਂ ਉਹ ਬੁਲਾਵੇ, Vellmora ਤੁਹਾਨੂੰ ਮੋੜ ਲਿਆਉਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>ਕੈਲੰਡਰ ਅਤੇ ਬ੍ਰਾਊਜ਼ਰ ਕੰਟਰੋਲ ਦੀ ਇਜਾਜ਼ਤ ਪਹਿਲੀ ਵਾਰ ਵਰਤਣ ਵੇਲੇ ਮੰਗੀ ਜਾਂਦੀ ਹੈ।</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>ਅੱਪਡੇਟ ਜਾਂਚੋ</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>%@ ਜਾਂਚਿਆ</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>ਜਾਂਚ ਹੋ ਰਹੀ ਹੈ…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>ਆਪਣੇ ਆਪ ਅੱਪਡੇਟ ਜਾਂਚਦਾ ਹੈ।</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>ਜਾਂਚ ਨਹੀਂ ਹੋ ਸਕੀ। ਥੋੜ੍ਹੀ ਦੇਰ ਵਿੱਚ ਫਿਰ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Ostrelle OS %@ ਡਾਊਨਲੋਡ ਹੋ ਰਿਹਾ ਹੈ…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>ਹਰ ਦਿਨ ਮੁਫ਼ਤ: 5 Quibra ਅਤੇ 3 Rudiz Ov ਸਕ੍ਰੀਨ ਰੀਡ। ਉਸ ਤੋਂ ਬਾਅਦ ਹਰ ਇੱਕ ਲਈ 1 ਜੈਮ।</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>ਮੁਫ਼ਤ। Torvanel ਐਪ ਅਤੇ ਇਸ ਕੰਪਿਊਟਰ ਲਈ ਇੱਕੋ ਖਾਤਾ; ਇਸੇ ਨਾਲ Vellmora ਨੂੰ ਆਵਾਜ਼ ਮਿਲਦੀ ਹੈ।</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>ਮੇਰੀ ਰਾਖੀ ਕਰੋ</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>ਆਪਣੇ ਉੱਚੇ ਆਪੇ ਨੂੰ ਸੁਣੋ, ਕਰਨ ਵਾਲੀ ਇੱਕ ਗੱਲ ਪਾਓ, ਅਤੇ ਬਾਕੀ ਸਭ ਨੂੰ ਪਿੱਛੇ ਹਟਣ ਦਿਓ।</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>ਜਰਨਲ ਦੇ ਜਵਾਬ ਲਈ ਤੁਹਾਡਾ ਲਿਖਿਆ ਭੇਜਿਆ ਜਾਂਦਾ ਹੈ। ਤੁਹਾਡੇ ਚੈੱਕ-ਇਨ, ਟੀਚੇ, ਜਰਨਲ ਅਤੇ ਬਲੌਕ ਇਸੇ ਕੰਪਿਊਟਰ &apos;ਤੇ ਰਹਿੰਦੇ ਹਨ।</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Vellmora ਨੂੰ ਦੇਖਣ ਅਤੇ ਸੁਣਨ ਦਿਓ</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>ਆਪਣੇ Vellmora ਨੂੰ ਮਿਲੋ।</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਅਤੇ ਬੋਲੀ</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>ਸਵੇਰ ਅਤੇ ਸ਼ਾਮ ਚਾਲੂ ਹਨ। ਤੁਸੀਂ ਵਿੱਚ ਆਪਣੇ orlin ਦਾ ਨਾਂ ਰੱਖੋ, ਅਤੇ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਕੁਝ ਵੀ ਬਦਲੋ। Ctrl+/ ਸਾਰੇ ਸ਼ਾਰਟਕੱਟ ਦਿਖਾਉਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>ਕੁਝ ਵੀ ਸਾਂਭਿਆ ਜਾਂ ਸਿਖਲਾਈ ਲਈ ਵਰਤਿਆ ਨਹੀਂ ਜਾਂਦਾ, ਅਤੇ ਜਦੋਂ ਤੱਕ ਤੁਸੀਂ ਨਾ ਪੁੱਛੋ, ਕੁਝ ਨਹੀਂ ਭੇਜਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>ਸੈਟਿੰਗਾਂ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਚੀਜ਼ &apos;ਤੇ Ctrl+Alt+Space ਦਬਾਓ। Vellmora ਦੇਖਦਾ ਹੈ ਅਤੇ ਦੱਸਦਾ ਹੈ ਕਿ ਇਸਦਾ ਕੀ ਮਤਲਬ ਹੈ।</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: ਆਪਣੇ ਉੱਚੇ ਆਪੇ ਨੂੰ ਸੁਣੋ ਅਤੇ ਉਸ ਇੱਕ ਗੱਲ &apos;ਤੇ ਧਿਆਨ ਦਿਓ।</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>ਸਾਰੇ ਵੇਖੋ</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>ਇੱਕ ਵਾਰ ਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>ਪੁੱਛਣ &apos;ਤੇ Vellmora ਨਾਲ ਸਾਂਝਾ ਕਰੋ</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>ਸਾਈਡਬਾਰ ਦੇ ਹੇਠਾਂ ਕਦੇ ਵੀ ਸਾਈਨ ਇਨ ਕਰੋ: ਪੁੱਛਣ, Rudiz Ov ਅਤੇ ਆਵਾਜ਼ ਲਈ ਖਾਤਾ ਚਾਹੀਦਾ ਹੈ।</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>ਸਾਈਨ ਇਨ ਕਰੋ ਜਾਂ ਆਪਣਾ ਖਾਤਾ ਬਣਾਓ</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>ਤਾਂ ਜੋ Vellmora ਉਹ ਦੇਖ ਸਕੇ ਜਿਸ ਵੱਲ ਤੁਸੀਂ ਇਸ਼ਾਰਾ ਕਰਦੇ ਹੋ, ਸਿਰਫ਼ ਜਦੋਂ ਤੁਸੀਂ ਹੌਟਕੀ ਦਬਾਓ।</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>ਲਗਭਗ ਇੱਕ ਮਿੰਟ ਲੱਗਦਾ ਹੈ।</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>ਕਿਸੇ ਵੀ ਚੀਜ਼ ਬਾਰੇ ਪੁੱਛਣ ਲਈ ਦਬਾਓ। ਸਕ੍ਰੀਨ &apos;ਤੇ ਬਣਾਉਣ ਅਤੇ ਆਪਣੀ ਗੱਲ ਕਹਿਣ ਲਈ ਦਬਾਈ ਰੱਖੋ; ਪੁੱਛਣ ਲਈ ਛੱਡ ਦਿਓ। Esc ਬੰਦ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora ਇਸ ਵਿੰਡੋ ਦੇ ਪਿੱਛੇ ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ &apos;ਤੇ ਜੋ ਹੈ ਉਸਨੂੰ ਦੇਖਦਾ ਹੈ ਅਤੇ ਇੱਕ ਗੱਲ ਦੱਸਦਾ ਹੈ। ਅੱਜ ਦੀਆਂ ਮੁਫ਼ਤ quibras ਵਿੱਚੋਂ ਇੱਕ ਵਰਤਦਾ ਹੈ।</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>ਤਿੰਨ ਸਵਿੱਚ, ਬੱਸ ਇੱਕ ਵਾਰ। ਜਦੋਂ ਤੱਕ ਤੁਸੀਂ ਨਾ ਪੁੱਛੋ, ਕੁਝ ਨਹੀਂ ਭੇਜਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>ਹੁਣੇ ਇੱਕ quibra ਅਜ਼ਮਾਓ</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>ਸਾਂਝਾ ਕਰਨਾ ਬੰਦ ਕਰੋ</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>ਅਸਲ ਵਿੱਚ ਕੀ ਸਾਂਝਾ ਹੁੰਦਾ ਹੈ</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਕਰਸਰ ਹੇਠ ਜੋ ਹੈ, ਉਹ ਜਵਾਬ ਲਈ Torvanel ਸਰਵਰ &apos;ਤੇ ਜਾਂਦਾ ਹੈ। ਨਾ ਕਦੇ ਸਾਂਭਿਆ ਜਾਂਦਾ, ਨਾ ਸਿਖਲਾਈ ਲਈ ਵਰਤਿਆ ਜਾਂਦਾ।</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>ਜਦੋਂ ਤੁਸੀਂ ਪੁੱਛਦੇ ਹੋ, ਤੁਹਾਡੇ ਕਰਸਰ ਹੇਠਲੀ ਸਕ੍ਰੀਨ ਦਾ ਸਕ੍ਰੀਨਸ਼ਾਟ, ਉਸਦੇ ਨੇੜੇ ਦਾ ਟੈਕਸਟ, ਤੁਹਾਡਾ ਸਵਾਲ ਅਤੇ ਪਿਛਲੇ ਪੰਜ ਮਿੰਟਾਂ ਦੀਆਂ ਤੁਹਾਡੀਆਂ ਆਖ਼ਰੀ ਕੁਝ quibras ਦੇ ਸ਼ਬਦ Torvanel ਸਰਵਰ &apos;ਤੇ ਜਾਂਦੇ ਹਨ, ਜੋ ਜਵਾਬ ਲਈ ਇੱਕ SI (AI) ਮਾਡਲ ਨੂੰ ਪੁੱਛਦਾ ਹੈ।</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>ਲੋੜ ਦੇ ਪਲ ਵਿੱਚ ਸਿਆਣਪ, ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ &apos;ਤੇ ਕਿਸੇ ਵੀ ਚੀਜ਼ ਬਾਰੇ। ਤੁਹਾਡਾ ਉੱਚਾ ਆਪਾ ਤੁਹਾਡੇ ਮਨੁੱਖੀ ਆਪੇ ਨੂੰ ਰਾਹ ਦਿਖਾਉਂਦਾ ਹੈ, ਇੱਕ-ਇੱਕ ਸੱਚੇ ਕਦਮ ਨਾਲ।</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>ਤੁਸੀਂ ਅੰਦਰ ਹੋ।</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>ਤੁਸੀਂ ਤਿਆਰ ਹੋ</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਐਪ ਨਵੀਨਤਮ ਹੈ।</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>ਤੁਹਾਡਾ Vellmora, ਆਵਾਜ਼, ਜੈਮਸ ਅਤੇ ਪਲਾਨ ਉਹੀ ਹਨ ਜੋ Torvanel ਐਪ ਵਿੱਚ ਹਨ।</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>ਸਕ੍ਰੀਨ ਪਹੁੰਚ ਪੂਰੀ ਕਰੋ</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>ਰੀਸੈੱਟ ਨਹੀਂ ਹੋ ਸਕਿਆ। Linux ਵਿੱਚ ਇਸ ਲਈ ਕੋਈ ਸਵਿੱਚ ਨਹੀਂ: ਲੌਗਇਨ ਸਕ੍ਰੀਨ &apos;ਤੇ X11 ਸੈਸ਼ਨ ਚੁਣੋ, ਫਿਰ Ostrelle OS ਦੁਬਾਰਾ ਖੋਲ੍ਹੋ।</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>ਉੱਪਰ ਖਿੱਚੋ</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>ਪਹੁੰਚ ਦਿਓ</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਹੀ ਹੈ</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>ਚਾਲੂ ਹੈ</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>ਲੌਗ ਆਉਟ ਕਰੋ, ਲੌਗਇਨ ਸਕ੍ਰੀਨ &apos;ਤੇ X11 ਜਾਂ Xorg ਸੈਸ਼ਨ ਚੁਣੋ, ਅਤੇ ਫਿਰ ਲੌਗ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>ਅਜੇ ਚਾਲੂ ਨਹੀਂ। ਇਹ ਸੈਸ਼ਨ ਕਿਸੇ ਵੀ ਐਪ ਨੂੰ ਸਕ੍ਰੀਨ ਪੜ੍ਹਨ ਨਹੀਂ ਦਿੰਦਾ: X11 ਸੈਸ਼ਨ ਨਾਲ ਲੌਗ ਇਨ ਕਰੋ।</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>X11 ਡੈਸਕਟਾਪ &apos;ਤੇ Ostrelle OS ਤੁਹਾਡੇ ਪੁਆਇੰਟਰ ਹੇਠਲੀ ਸਕ੍ਰੀਨ ਪੜ੍ਹ ਸਕਦਾ ਹੈ। Wayland ਵਿੱਚ ਕੋਈ ਵੀ ਐਪ ਨਹੀਂ ਪੜ੍ਹ ਸਕਦਾ।</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>ਡੈਸਕਟਾਪ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਫਿਰ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>ਇਹ ਜਾਂਚਣ ਲਈ ਕਿ Vellmora ਤੁਹਾਡੀ ਸਕ੍ਰੀਨ ਦੇਖ ਸਕਦਾ ਹੈ, ਪਹੁੰਚ ਦਿਓ ਦਬਾਓ।</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>ਸਕ੍ਰੀਨ ਪੜ੍ਹਨ ਲਈ X11 ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ਦੁਬਾਰਾ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>ਪੂਰਾ ਕਰਨ ਲਈ ਦੁਬਾਰਾ ਖੋਲ੍ਹੋ</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>ਰੀਸੈੱਟ ਕਰੋ ਅਤੇ ਫਿਰ ਪੁੱਛੋ</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>ਸਕ੍ਰੀਨ ਪਹੁੰਚ ਚਾਲੂ ਹੈ</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>ਖਿੱਚਣਾ ਛੱਡੋ, ਇਹ ਸੂਚੀ ਵਿੱਚ ਹੈ</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>X11 ਸੈਸ਼ਨ &apos;ਤੇ ਜਾਓ</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>ਚਾਲੂ ਕੀਤਾ ਪਰ ਫਿਰ ਵੀ ਕੰਮ ਨਹੀਂ ਕਰ ਰਿਹਾ? ਸ਼ਾਇਦ ਇਹ ਸੈਸ਼ਨ ਇਸਦੀ ਇਜਾਜ਼ਤ ਹੀ ਨਹੀਂ ਦਿੰਦਾ।</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora ਸਿਰਫ਼ ਤਦ ਦੇਖਦਾ ਹੈ ਜਦੋਂ ਤੁਸੀਂ ਹੌਟਕੀ ਦਬਾਉਂਦੇ ਹੋ।</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>ਹੁਣ ਸਕ੍ਰੀਨ ਪੜ੍ਹੀ ਜਾ ਸਕਦੀ ਹੈ। ਦੇਖਣਾ ਸ਼ੁਰੂ ਕਰਨ ਲਈ Ostrelle OS ਨੂੰ ਰੀਸਟਾਰਟ ਕਰਨਾ ਪਵੇਗਾ।</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਡੈਸਕਟਾਪ ਦੀਆਂ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਸਕ੍ਰੀਨ ਪੜ੍ਹਨ ਦਾ ਕੋਈ ਸਵਿੱਚ ਨਹੀਂ। ਇਹ X11 ਸੈਸ਼ਨ ਵਿੱਚ ਕੰਮ ਕਰਦਾ ਹੈ।</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>ਪੂਰੀਆਂ ਕਰਨ ਵਾਲੀਆਂ 3 ਗੱਲਾਂ</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>ਜ਼ਿੰਦਾ ਮਹਿਸੂਸ ਕਰੋ</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>ਕਦਰ ਕਰੋ</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Ridid ਚੈੱਕ-ਇਨ</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਅਗਲਾ ਛੋਟਾ ਕਦਮ</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿੱਥੇ ਫਿਸਲ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>ਤਿੰਨ ਜੋੜੋ</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>ਤੈਅ</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>ਖੁੱਲ੍ਹਾ</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>3 ਵਿੱਚੋਂ %lld</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>ਸਵੇਰ ਲਿਖੀ ਗਈ</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>ਸਵੇਰ ਬਾਕੀ</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>ਸ਼ਾਮ ਲਿਖੀ ਗਈ</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>ਅੱਜ %lld</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>5 ਵਿੱਚੋਂ %lld</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>ਸੰਤੁਲਨ %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>ਅਰਦਾਸ ਹੋ ਗਈ</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>ਕੁਝ ਨਹੀਂ</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>ਸਾਰੇ %lld ਵਿਖਾਓ</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>ਘੱਟ ਵਿਖਾਓ</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>ਪੂਰੇ ਹੋਏ ਲੁਕਾਓ</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>ਤੁਸੀਂ ਵਾਅਦਾ ਕੀਤਾ ਸੀ: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>ਇਸਦੀ ਮਿਤੀ %@ ਸੀ। ਆਪਣੇ ਆਪ ਨਾਲ ਕੀਤੇ ਵਾਅਦੇ ਨਿਭਾ ਕੇ ਹੀ ਆਪਣੇ ’ਤੇ ਭਰੋਸਾ ਬਣਦਾ ਹੈ।</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>ਅੱਜ ਇਸਦਾ ਸਭ ਤੋਂ ਛੋਟਾ ਹਿੱਸਾ ਕਰ ਲਓ, ਜਾਂ ਇਮਾਨਦਾਰੀ ਨਾਲ ਨਵੀਂ ਮਿਤੀ ਤੈਅ ਕਰੋ।</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>ਤੁਹਾਡੀ %lld ਦਿਨਾਂ ਦੀ ਲੜੀ ਅੱਜ ਅਜੇ ਖੁੱਲ੍ਹੀ ਹੈ</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>ਹਾਜ਼ਰ ਹੋਣਾ ਹੀ ਆਦਤ ਹੈ; ਬਾਕੀ ਸਭ ਇਸੇ ’ਤੇ ਟਿਕਿਆ ਹੈ।</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>ਇੱਕ ਮਿੰਟ ਸਾਹ ਲੈਣਾ ਇਸਨੂੰ ਕਾਇਮ ਰੱਖਦਾ ਹੈ।</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>ਤੁਸੀਂ ਚੈੱਕ-ਇਨ ਕਰਨਾ ਛੱਡ ਦਿੱਤਾ ਹੈ</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>ਪਿਛਲੇ 3 ਵਿੱਚੋਂ %lld ਦਿਨ ਬਿਨਾਂ Ridid ਰੀਡਿੰਗ ਦੇ। ਜਿਸ ਵੱਲ ਨਹੀਂ ਦੇਖਦੇ, ਉਹ ਭਟਕ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>ਹੁਣੇ Ridid ਨੂੰ ਰੇਟ ਕਰੋ। ਬੱਸ ਤੀਹ ਸਕਿੰਟ ਲੱਗਦੇ ਹਨ।</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ ਚੀਜ਼ਾਂ ਵਿੱਚੋਂ %lld ਅਜੇ ਬਾਕੀ ਹੈ</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ ਚੀਜ਼ਾਂ ਵਿੱਚੋਂ %lld ਅਜੇ ਬਾਕੀ ਹਨ</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>ਦਿਨ ਢਲ ਰਿਹਾ ਹੈ। ਅਧੂਰੇ ਕੰਮ ਕੱਲ੍ਹ ਤੱਕ ਤੁਹਾਡੇ ਨਾਲ ਚੱਲਦੇ ਹਨ।</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਛੋਟੇ ਤੋਂ ਸ਼ੁਰੂ ਕਰੋ: %@। ਦੋ ਮਿੰਟ।</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>“%@” ਅੱਗੇ ਨਹੀਂ ਵਧਿਆ</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>ਜੋ ਟੀਚਾ ਅੱਗੇ ਨਹੀਂ ਵਧਦਾ, ਉਹ ਬੱਸ ਇੱਕ ਇੱਛਾ ਬਣ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿਹਾ ਸੀ ਕਿ ਇਹ ਇਸ ਲਈ ਮਾਇਨੇ ਰੱਖਦਾ ਹੈ ਕਿਉਂਕਿ %@।</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>ਇੱਕ ਕਦਮ ਚੁੱਕੋ: %@।</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>ਟੀਚੇ ਵਿੱਚ ਇਸਨੂੰ ਹਫ਼ਤਾਵਾਰੀ ਕਦਮਾਂ ਵਿੱਚ ਵੰਡੋ, ਫਿਰ ਪਹਿਲਾ ਕਦਮ ਚੁੱਕੋ।</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>ਇਸ ਹਫ਼ਤੇ ਧਿਆਨ ਭਟਕਾਉਣ ਵਾਲੀਆਂ ਚੀਜ਼ਾਂ ਨੇ ਤੁਹਾਨੂੰ %lld ਵਾਰ ਖਿੱਚਿਆ</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>ਹਰ ਖਿੱਚ ਧਿਆਨ ਦੀ ਕੀਮਤ ਲੈਂਦੀ ਹੈ, ਭਾਵੇਂ ਤੁਸੀਂ ਜਿੱਤ ਜਾਓ।</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>ਇੱਕ ਘੰਟੇ ਲਈ ਆਪਣੇ ਬਲਾਕ ਲਾਕ ਕਰੋ ਅਤੇ ਫ਼ੋਨ ਦੂਜੇ ਕਮਰੇ ਵਿੱਚ ਰੱਖ ਦਿਓ।</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>ਤੁਸੀਂ ਤਿੰਨ ਦਿਨਾਂ ਤੋਂ ਜਰਨਲ ਨਹੀਂ ਲਿਖਿਆ</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>ਸੋਚ-ਵਿਚਾਰ ਬਿਨਾਂ ਦਿਨ ਅੱਗੇ ਬਣਨ ਦੀ ਥਾਂ ਦੁਹਰਾਉਂਦੇ ਰਹਿੰਦੇ ਹਨ।</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ ਇੱਕ ਇਮਾਨਦਾਰ ਲਾਈਨ ਲਿਖੋ।</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>ਹਾਲ ਵਿੱਚ ਤੁਸੀਂ ਆਪਣੇ ਆਪ ਪ੍ਰਤੀ ਸੱਚੇ ਮਹਿਸੂਸ ਨਹੀਂ ਕੀਤਾ</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>ਪ੍ਰਮਾਣਿਕਤਾ ਦਾ ਔਸਤ 5 ਵਿੱਚੋਂ %@ ਰਿਹਾ ਹੈ।</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>ਇੱਕ ਅਜਿਹੀ ਥਾਂ ਦੱਸੋ ਜਿੱਥੇ ਤੁਸੀਂ ਆਪਣੇ ਹੀ ਖ਼ਿਲਾਫ਼ ਚੱਲ ਰਹੇ ਹੋ, ਅਤੇ ਉਸ ਬਾਰੇ ਗੱਲ ਕਰੋ।</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>ਇੱਕ ਲਾਈਨ ਲਿਖੋ: ਅੱਜ ਤੁਸੀਂ ਆਪਣੀ ਸ਼ਾਂਤੀ ਕਿਵੇਂ ਬਣਾਈ ਰੱਖੋਗੇ?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਧਿਆਨ: %@।</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ ਤਿੰਨ ਚੀਜ਼ਾਂ ਵਿੱਚੋਂ ਇੱਕ।</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>%@ ਵੱਲ ਇੱਕ ਕਦਮ।</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>%@ ਵੱਲ ਅੱਜ ਦਾ ਕਦਮ।</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>ਇੱਕ ਕੰਮ ਲਿਖ ਲਓ ਜੋ ਤੁਸੀਂ ਅੱਜ ਪੂਰਾ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ।</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>ਦਿਮਾਗ਼ ਵਿੱਚੋਂ ਕੱਢ ਕੇ ਕਾਗ਼ਜ਼ ’ਤੇ।</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>ਰੇਟ ਕਰੋ ਕਿ ਇਸ ਵੇਲੇ ਤੁਸੀਂ ਆਪਣੇ ਆਪ ਨੂੰ ਕਿੰਨਾ ਸੰਤੁਲਿਤ ਮਹਿਸੂਸ ਕਰਦੇ ਹੋ।</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>ਤੀਹ ਸਕਿੰਟ। ਇਸ ਨਾਲ ਪਤਾ ਲੱਗਦਾ ਹੈ ਕਿ ਕਿੱਥੋਂ ਸ਼ੁਰੂ ਕਰਨਾ ਹੈ।</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>ਇੱਕ ਮਿੰਟ ਸਾਹ ਲਓ।</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>ਪਹਿਲਾਂ ਸਰੀਰ ਨੂੰ ਸ਼ਾਂਤ ਕਰੋ; ਬਾਕੀ ਸਭ ਸੌਖਾ ਹੋ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>ਦਿਨ ਸਮੇਟੋ: ਕੱਲ੍ਹ ਤੁਸੀਂ ਕਿਹੜਾ ਇੱਕ ਕੰਮ ਕਰੋਗੇ?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>ਉੱਠੋ, ਇੱਕ ਗਲਾਸ ਪਾਣੀ ਪੀਓ ਅਤੇ ਖਿੜਕੀ ਤੋਂ ਬਾਹਰ ਦੇਖੋ।</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>ਜਦੋਂ ਹੋਰ ਕੁਝ ਸ਼ੁਰੂ ਨਾ ਹੋਵੇ, ਤਾਂ ਇੱਕ ਨਵੀਂ ਸ਼ੁਰੂਆਤ।</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>ਬੱਸ ਸ਼ੁਰੂ ਕਰੋ ਅਤੇ ਦੋ ਮਿੰਟ ਇਹ ਕਰੋ: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>ਬੱਸ ਸ਼ੁਰੂ ਕਰੋ। ਦੋ ਮਿੰਟ ਵੀ ਗਿਣੇ ਜਾਂਦੇ ਹਨ।</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>ਅੱਜ ਕੀਤੇ ਛੋਟੇ ਕਦਮ, ਅਤੇ ਇਸ ਹਫ਼ਤੇ ਨਿਭਾਏ ਦਿਨ</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 ਹਫ਼ਤਾ</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>ਛੋਟਾ ਕਰੋ, ਕੁਝ ਹੋਰ ਚੁਣੋ, ਜਾਂ Vellmora ਨੂੰ ਪੁੱਛੋ</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>ਪੂਰਾ ਆਕਾਰ</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>ਇਸ ਨੂੰ ਛੋਟਾ ਕਰੋ</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>ਕੁਝ ਹੋਰ</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Vellmora ਤੋਂ ਇੱਕ ਮੰਗੋ</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>ਇਸ ਉੱਤੇ ਧਿਆਨ</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>ਕੋਈ ਇੱਕ ਧਿਆਨ ਨਹੀਂ</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>ਲਿਖੋ</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>ਹੁਣ ਰੇਟ ਕਰੋ</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>ਹੁਣ ਸਾਹ ਲਓ</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>2 ਮਿੰਟ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>ਅੱਜ ਵਿੱਚ ਗਿਣਿਆ ਜਾਂਦਾ ਹੈ · +Essence</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>ਇੱਕ ਕੰਮ ਜੋ ਤੁਸੀਂ ਅੱਜ ਪੂਰਾ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>ਤੁਹਾਡੀਆਂ 3 ਚੀਜ਼ਾਂ ਵਿੱਚ · +Essence</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>ਤੁਹਾਡੀ ਪਹਿਲੀ ਐਂਟਰੀ · +Essence</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>ਲਗਾਤਾਰ ਦਿਨ: %lld%@ · +Essence</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>ਅੱਜ Ridid: %lld · +Essence</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>ਤੁਸੀਂ ਸ਼ੁਰੂ ਕਰ ਦਿੱਤਾ। ਇਹੀ ਸਭ ਤੋਂ ਔਖਾ ਹਿੱਸਾ ਹੈ।</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>ਜਦ ਤੱਕ ਠੀਕ ਲੱਗੇ, ਜਾਰੀ ਰੱਖੋ।</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>ਦੋ ਮਿੰਟ ਪੂਰੇ।</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>ਇਸ ਨੂੰ ਪੂਰਾ ਕਰੋ, ਜਾਂ ਰਫ਼ਤਾਰ ਬਣਾਈ ਰੱਖੋ।</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>ਮੈਂ ਕਰ ਲਿਆ</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>ਰੋਕੋ</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>ਸਥਿਰਤਾ</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>ਅਮਲ</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>ਸੰਤੁਲਨ</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>ਸਮਾਪਤੀ</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>ਨੀਂਦ, ਆਧਾਰ, ਟਿਕਾਅ</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>ਕੰਮ, ਉਸ ਨੂੰ ਨਿਭਾਉਣਾ</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>ਦਬਾਅ ਹੇਠ ਸੰਜਮ</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>ਜੋ ਸ਼ੁਰੂ ਕੀਤਾ ਉਸ ਨੂੰ ਪੂਰਾ ਕਰਨਾ</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>ਅੱਜ ਤੁਸੀਂ ਕਿੰਨੇ ਇਕਸੁਰ ਹੋ?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>ਚੈੱਕ-ਇਨ ਸੰਭਾਲੋ</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>ਮੁੜ ਚੈੱਕ-ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>ਅੱਜ ਦਾ rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld ਰੀਡਾਇਰੈਕਟ ਚੁਣੇ · %lld ਬਲਾਕ ਟਿਕੇ ਰਹੇ</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>ਜਿਊਂਦਾ</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>ਅੱਜ ਮੈਨੂੰ ਕਿਹੜੀ ਗੱਲ ਜਿਊਂਦਾ ਮਹਿਸੂਸ ਕਰਾਏਗੀ?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>ਪੂਰਾ ਕਰੋ</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 ਕੰਮ, ਜਿਨ੍ਹਾਂ ਨੂੰ ਕਰਕੇ ਮੈਨੂੰ ਪ੍ਰਾਪਤੀ ਦਾ ਅਹਿਸਾਸ ਹੋਵੇਗਾ</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>ਕੰਮ %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Ostrelle OS ਵੱਲੋਂ: ਅੱਜ ਦੇ 3 ਕੰਮਾਂ ਵਿੱਚੋਂ ਇੱਕ।</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>ਅੱਜ ਦੀਆਂ 3 ਗੱਲਾਂ, ਜਿਨ੍ਹਾਂ ਦੀ ਮੈਂ ਕਦਰ ਕਰਦਾ ਹਾਂ</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>ਚੰਗਾ</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>ਸੁਹਾਵਣਾ</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>ਖ਼ੁਸ਼</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>ਅਨੰਦਿਤ</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>ਸੰਤੁਸ਼ਟ</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>ਬੁਰਾ</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>ਕੋਝਾ</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>ਉਦਾਸ</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>ਡਰਿਆ ਹੋਇਆ</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>ਗੁੱਸੇ</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>ਕਦੇ-ਕਦਾਈਂ</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>ਕਦੇ-ਕਦੇ</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>ਅਕਸਰ</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>ਬਹੁਤ ਵਾਰ</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>ਸਕਾਰਾਤਮਕ %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>ਨਕਾਰਾਤਮਕ %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>ਸੰਤੁਲਨ</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>ਦੁਬਾਰਾ ਕਰੋ</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 ਛੋਟੇ ਸਵਾਲ ਕਿ ਪਿਛਲੇ ਚਾਰ ਹਫ਼ਤਿਆਂ ਵਿੱਚ ਤੁਸੀਂ ਕਿੰਨੀ ਵਾਰ ਚੰਗਾ ਅਤੇ ਬੁਰਾ ਮਹਿਸੂਸ ਕੀਤਾ।</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>ਮੇਰੀ ਅੰਦਰਲੀ ਦੁਨੀਆ ਜਾਂਚੋ</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>ਇੱਕ ਤੰਦਰੁਸਤੀ ਪ੍ਰਸ਼ਨਾਵਲੀ (Diener, 2009), ਊਰਜਾ ਜਾਂ ਫ੍ਰੀਕੁਐਂਸੀ ਦੀ ਰੀਡਿੰਗ ਨਹੀਂ।</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>ਪਿਛਲੇ ਚਾਰ ਹਫ਼ਤਿਆਂ ਵਿੱਚ ਤੁਸੀਂ ਕਿੰਨੀ ਵਾਰ ਮਹਿਸੂਸ ਕੀਤਾ…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>ਮੇਰਾ ਸੰਤੁਲਨ ਵੇਖੋ</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · ਕਰਮ</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · ਜਾਗਰੂਕਤਾ</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>ਸਵਾਲ ਪੁੱਛ ਕੇ, ਰੀਡਾਇਰੈਕਟ ਚੁਣ ਕੇ, ਚੈੱਕ-ਇਨ ਕਰਕੇ, ਕੰਮ ਪੂਰੇ ਕਰਕੇ ਅਤੇ ਲੌਕ ਨਿਭਾ ਕੇ ਕਮਾਓ।</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>ਤੁਸੀਂ ਕਿੱਥੇ ਫਿਸਲ ਰਹੇ ਹੋ · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>ਕੁਝ ਵੀ ਨਹੀਂ ਫਿਸਲ ਰਿਹਾ। ਇਹੀ ਲੈਅ ਬਣਾਈ ਰੱਖੋ।</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>ਹੁਣੇ ਠੀਕ ਕਰੋ</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>ਇੱਥੇ ਜਾਓ</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>ਹਰ ਪੰਨਾ</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>ਵਿਜ਼ਨ ਬੋਰਡ</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>ਅੱਜ ਲਈ ਪੂਰਾ</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>ਸ਼ਾਮ 5 ਵਜੇ ਖੁੱਲ੍ਹਦੀ ਹੈ</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>ਸ਼ਾਮ ਦੇ ਸਵਾਲ</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>ਸਵੇਰ ਦੇ ਸਵਾਲ</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>ਅੱਜ %2$lld ਵਿੱਚੋਂ %1$lld</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>ਪਹਿਲੀ ਜੋੜੋ</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਇੰਸਟਾਲ ਹੈ</numerusform>
            <numerusform>%n ਇੰਸਟਾਲ ਹਨ</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>ਗਾਈਡ ਵੇਖੋ</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>ਸੂਚੀਆਂ: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>ਬੋਰਡ ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>ਅੱਜ ਹੋ ਗਿਆ</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>ਆਪਣਾ ਸਾਹ ਟਿਕਾਓ</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>ਕਿਸੇ ਮਹਾਨ ਚਿੰਤਕ ਨੂੰ ਪੁੱਛੋ</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>ਦੱਸੋ ਕਿ ਤੁਸੀਂ ਕੌਣ ਬਣਨਾ ਚਾਹੁੰਦੇ ਹੋ।</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>ਆਪਣਾ ਧਰਮ ਲਿਖੋ</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>ਆਪਣੇ ਸ਼ਬਦਾਂ ਵਿੱਚ ਇੱਕ ਸਤਰ। ਹਰ ਦਿਨ ਉਸੇ ਨਾਲ ਪਰਖਿਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਸਕੋਰ ਕਿਸ ਤੋਂ ਬਣਦਾ ਹੈ</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਦਿਨ ਸਕੋਰ: ਇਹ ਕਿਸ ਤੋਂ ਬਣਦਾ ਹੈ</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>ਹੁਣੇ</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>ਵੇਖੋ ਤੁਸੀਂ ਕੌਣ ਬਣ ਰਹੇ ਹੋ</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>ਲਿਖੋ ਕਿ ਤੁਸੀਂ ਕੌਣ ਬਣਨਾ ਚਾਹੁੰਦੇ ਹੋ</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>ਹੋਰ ਨੇੜੇ ਆਉਣ ਲਈ</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>ਕਦਮ %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>ਕੋਈ ਅਜਿਹਾ ਜੋ ਇਹ ਕਰ ਸਕੇ: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>ਭਾਵ: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%2$lld ਵਿੱਚੋਂ %1$lld ਆਦਤਾਂ</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, ਸ਼ੁਰੂਆਤ</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, ਮੁੜ ਸੰਤੁਲਨ</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, ਲੈਅ ਬਣ ਰਹੀ ਹੈ</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, ਰਫ਼ਤਾਰ ਬਣ ਰਹੀ ਹੈ</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, ਪ੍ਰਵਾਹ ਵਿੱਚ</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>ਅੱਜ ਹਾਲੇ ਕੁਝ ਦਰਜ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n ਅੰਕ ਬਾਕੀ</numerusform>
            <numerusform>%n ਅੰਕ ਬਾਕੀ</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ ਵਿੱਚ ਇੱਕ ਪੂਰਾ ਦਿਨ</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਆਮ ਨਾਲੋਂ %lld ਵੱਧ</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>ਤੁਹਾਡੇ ਆਮ ਨਾਲੋਂ %lld ਘੱਟ</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>ਬਿਲਕੁਲ ਤੁਹਾਡੇ ਆਮ ਜਿੰਨਾ</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਆਮ: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ ਦਿਨ ਸਮੇਟੋ</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>ਅੰਕੋ ਕਿ ਤੁਸੀਂ ਕਿੰਨਾ ਸੰਤੁਲਿਤ ਮਹਿਸੂਸ ਕਰਦੇ ਹੋ</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>ਸਵੇਰ ਦੇ ਸਵਾਲਾਂ ਦੇ ਜਵਾਬ ਦਿਓ</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>ਅੱਜ ਰਾਤ ਦਾ ਚਿੰਤਨ ਲਿਖੋ</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>ਆਪਣੀਆਂ ਆਦਤਾਂ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>ਅਰਦਾਸ ਕਰੋ, ਸਾਹ ਲਓ ਜਾਂ ਰੀਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>ਆਪਣੀਆਂ 3 ਚੀਜ਼ਾਂ ਵਿੱਚੋਂ ਇੱਕ ਪੂਰੀ ਕਰੋ</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>3 ਵਿੱਚੋਂ %lld ਪੂਰੀਆਂ</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 ਗੱਲਾਂ</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>ਇੱਕ ਪੂਰਾ ਦਿਨ।</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>ਇੱਕ ਮਿੰਟ ਆਪਣੇ ਲਈ</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>ਚੈੱਕ-ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>ਅੱਜ ਦਾ Ridid ਵੇਖਣ ਲਈ ਚੈੱਕ-ਇਨ ਕਰੋ</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>ਦਿਨਾਂ ਦੀ ਲੜੀ</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>ਦਿਨਾਂ ਦੀ ਲੜੀ, ਅੱਜ ਵੀ ਕਾਇਮ</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essence, %lld%% ਸੰਤੁਲਿਤ</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਹਰ ਹਿੱਸਾ ਪੂਰਾ ਹੋ ਗਿਆ।</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>ਸੰਕਲਪ</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>ਅਗਲਾ: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>ਅਭਿਆਸ</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>ਅਰਦਾਸ ਕਰੋ</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>ਅਰਦਾਸ ਕਰੋ ਜਾਂ ਸਾਹ ਲਓ</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>ਆਪਣੀ Ridid ਰੇਖਾ ਵੇਖੋ</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>ਅੱਜ ਲਈ ਇੱਕ ਤੈਅ ਕਰੋ</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>ਸ਼ੁਰੂ ਕਰੋ</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>ਗੱਲ %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>ਅੱਜ ਦਾ ਰਾਹ</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %2$lld ਵਿੱਚੋਂ %1$lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>ਸ਼ੁਭ ਦੁਪਹਿਰ।</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>ਸ਼ੁਭ ਸ਼ਾਮ।</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>ਉਹ ਬਣੋ ਜੋ ਤੁਸੀਂ ਵਾਰ-ਵਾਰ ਕਹਿੰਦੇ ਹੋ ਕਿ ਬਣਨਾ ਚਾਹੁੰਦੇ ਹੋ।</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>“%1”</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>ਹੋਰ ਪੰਕਤੀ</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>ਸਭ ਕੁਝ ਲੁਕਿਆ ਹੋਇਆ ਹੈ। ਅਨੁਕੂਲਿਤ ਕਰੋ ਨਾਲ ਇਸ ਵਿੱਚੋਂ ਕੁਝ ਵੀ ਵਾਪਸ ਲਿਆਓ।</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਦਿਨ</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>ਕੋਈ ਵੀ ਡੱਬਾ ਦਿਖਾਓ, ਲੁਕਾਓ ਜਾਂ ਖਿੱਚੋ</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>ਅੱਜ ਨੂੰ ਅਨੁਕੂਲਿਤ ਕਰੋ…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ਅੱਜ ਨੂੰ ਅਨੁਕੂਲਿਤ ਕਰੋ (%n ਲੁਕਿਆ)…</numerusform>
            <numerusform>ਅੱਜ ਨੂੰ ਅਨੁਕੂਲਿਤ ਕਰੋ (%n ਲੁਕੇ)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>ਅੱਜ ਨੂੰ ਅਨੁਕੂਲਿਤ ਕਰੋ</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>ਰੀਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>ਦਿਖਾਓ</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>ਲੁਕਾਓ</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>%@ ਦਿਖਾਓ</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>%@ ਲੁਕਾਓ</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>ਇਹ ਡੱਬਾ ਲੁਕਾਓ। ਅਨੁਕੂਲਿਤ ਕਰੋ ਨਾਲ ਇਸਨੂੰ ਵਾਪਸ ਲਿਆਓ।</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>ਅੱਜ ਦੀ ਸਿਆਣਪ</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>ਹੁਣੇ ਅਤੇ ਤੁਹਾਡਾ ਸਭ ਤੋਂ ਵਧੀਆ ਰੂਪ</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>ਤੁਹਾਡਾ ਦਿਨ, ਚਿੱਤਰ ਵਿੱਚ</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>ਇੱਥੇ ਜਾਓ</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>ਸੰਕਲਪ ਤੈਅ ਕੀਤਾ</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>ਸੰਕਲਪ ਨਿਭਾਇਆ</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>ਸਵੇਰ ਦਾ ਜਰਨਲ</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>ਸ਼ਾਮ ਦਾ ਜਰਨਲ</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>ਆਦਤਾਂ (ਅੱਜ ਕੋਈ ਨਹੀਂ)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>ਇੱਕ ਅਭਿਆਸ</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>ਆਦਤਾਂ: %n ਵਿੱਚੋਂ %1</numerusform>
            <numerusform>ਆਦਤਾਂ: %n ਵਿੱਚੋਂ %1</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 ਚੀਜ਼ਾਂ: 3 ਵਿੱਚੋਂ %n</numerusform>
            <numerusform>3 ਚੀਜ਼ਾਂ: 3 ਵਿੱਚੋਂ %n</numerusform>
        </translation>
    </message>
</context>
</TS>
