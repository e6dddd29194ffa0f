<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/DeviceAuth.cpp" line="+18"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/LocalData.cpp" line="+123"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Nothing was saved. %1">
        <location line="+1"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="OK">
        <location line="+1"/>
        <location line="+16"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location line="-3"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
    <message id="Cancel">
        <location line="+0"/>
        <source></source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
