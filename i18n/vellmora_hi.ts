<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>SI शेयरिंग बंद है। इसे Ostrelle OS → सेटिंग्स → गोपनीयता में चालू करें।</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>अपने Vellmora के साथ शेयर करें?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>जब आप पूछते हैं, तो Ostrelle OS आपके कर्सर के नीचे की स्क्रीन का स्क्रीनशॉट, उसके पास का टेक्स्ट, आपका सवाल और पिछले पाँच मिनट की आपकी आख़िरी कुछ quibras के शब्द Torvanel सर्वर को भेजता है, जो जवाब के लिए एक SI (AI) मॉडल से पूछता है। जर्नल के जवाबों के लिए वही भेजा जाता है जो आपने लिखा है। कुछ भी स्टोर नहीं किया जाता या ट्रेनिंग के लिए इस्तेमाल नहीं होता, और जब तक आप न पूछें, कुछ भी नहीं भेजा जाता।</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>आप इसे कभी भी सेटिंग्स → गोपनीयता में बंद कर सकते हैं।</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>शेयर करें और जारी रखें</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>अभी नहीं</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>इस कंप्यूटर पर पासवर्ड की पुष्टि उपलब्ध नहीं है (कोई polkit प्रमाणीकरण एजेंट नहीं चल रहा है), इसलिए अनब्लॉक करना इसके बिना ही होगा।</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>आपका डेटा JSON में नहीं बदला जा सका।</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>आपका डेटा एक्सपोर्ट नहीं हो सका</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>कुछ भी सेव नहीं हुआ। %@</numerusform>
            <numerusform>कुछ भी सेव नहीं हुआ। %@</numerusform>
        </translation>
    </message>
    <message id="OK">
        <location filename="../src/app/AppServices.cpp" line="+138"/>
        <location filename="../src/app/privacy/LocalData.cpp" line="+1"/>
        <location line="+16"/>
        <location filename="../src/app/shell/Relaunch.cpp" line="+33"/>
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+20"/>
        <source></source>
        <translation>ठीक है</translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location filename="../src/app/privacy/LocalData.cpp" line="-3"/>
        <source></source>
        <translation>ब्लॉक लॉक रहते हुए मिटाया नहीं जा सकता</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>आपने अपने ब्लॉक लॉक किए हैं। मिटाने से वे लॉक ख़त्म होने से पहले ही हट जाएँगे, इसलिए यह तब तक रुक सकता है।</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>इस कंप्यूटर पर सब कुछ मिटाएँ?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>इस कंप्यूटर पर आपके चेक-इन, जर्नल, लक्ष्य, Essence, ब्लॉक और सेटिंग्स मिटा दिए जाएँगे, और आप साइन आउट हो जाएँगे। आपके Torvanel खाते और जेम्स पर कोई असर नहीं पड़ेगा। इसे पहले जैसा नहीं किया जा सकता।</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>मिटाएँ और बंद करें</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>तब तक आप न कुछ अनब्लॉक कर सकते हैं, न कोई श्रेणी बंद कर सकते हैं और न ही Ostrelle OS से बाहर निकल सकते हैं। बंद करने पर यह अपने आप फिर से खुल जाता है।</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>रद्द करें</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>लॉक करें</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>आपने अपना समय बचाने के लिए इसे ब्लॉक किया था। अगर यह अब भी आपको अपनी ओर खींच रहा है, तो आज के लिए इसे ब्लॉक ही रहने दें।</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>ब्लॉक ही रहने दें</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>अब से आपका Vellmora इसी भाषा में जवाब देगा, सुनेगा और बोलेगा। लाइब्रेरी के उद्धरण जैसे लिखे हैं, वैसे ही रहेंगे।</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>ऐप के शब्द इसके दोबारा खुलने पर बदलेंगे।</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>अपना स्ट्रीक कैलेंडर देखें</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>ऐप के शब्दों का आकार तुरंत बदलता है। कंप्यूटर पर सब कुछ बड़ा करने के लिए, अपने डेस्कटॉप की डिस्प्ले सेटिंग्स में बड़ा टेक्स्ट चुनें।</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>गहरा अर्थ</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>आपको साइन इन नहीं किया जा सका</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>बाद में</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>अपडेट की जाँच नहीं हो सकी</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ तैयार है</numerusform>
            <numerusform>Ostrelle OS %@ तैयार है</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>अपडेट करने के लिए दोबारा शुरू करें। आपका डेटा और अनुमतियाँ बनी रहेंगी।</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>अपडेट के लिए दोबारा शुरू करें</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>आपके पास सबसे नया संस्करण है</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>आपने अपने ब्लॉक लॉक किए हैं। तब तक Vellmora चालू रहेगा।</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>जवाब बोलकर सुनाएँ</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space (घेरा बनाने और बोलने के लिए दबाए रखें)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>वॉइस मोड</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>सामने जो है उसे ब्लॉक करें   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>इस रूप में बोलें</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Ostrelle OS खोलें…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>सहायता से संपर्क करें…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Ostrelle OS बंद करें</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>आज का स्कोर</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>आज आपने जो किया, उसी से गिना गया।</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>ऑटो (%@)</numerusform>
            <numerusform>ऑटो (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>सुन रहा है… %@ से कुछ भी पूछें</numerusform>
            <numerusform>सुन रहा है… %@ से कुछ भी पूछें</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>%@ से पूछने के लिए टाइप करें…</numerusform>
            <numerusform>%@ से पूछने के लिए टाइप करें…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>%@ से पूछें… या Enter दबाएँ: यहाँ क्या है?</numerusform>
            <numerusform>%@ से पूछें… या Enter दबाएँ: यहाँ क्या है?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>सुन रहा है। भेजने के लिए रुकें या Ctrl+Alt+Space दबाएँ, या टाइप करना शुरू करें।</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>बंद करें (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter दबाने पर इस स्क्रीन की तस्वीर, आपके कर्सर के पास का टेक्स्ट और आपका सवाल भेजा जाता है। कुछ भी रखा नहीं जाता।</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Ctrl+Alt+Space दबाए रखें: उसके चारों ओर घेरा बनाएँ और बताएँ कि आप क्या चाहते हैं · पूछने के लिए छोड़ें · रद्द करने के लिए Esc</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS आपकी स्क्रीन नहीं पढ़ पा रहा है</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>डिस्प्ले ने स्क्रीन कैप्चर की अनुमति नहीं दी। अपने डेस्कटॉप की सेटिंग्स में Ostrelle OS को स्क्रीन कैप्चर करने की अनुमति दें, फिर इसे दोबारा शुरू करें।</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov अभी उपलब्ध नहीं है।</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>तैयार नहीं है।</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS आपकी सेटिंग्स सेव नहीं कर पा रहा है</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>अभी किए गए बदलाव इसके बंद होने पर खो जाएँगे। जाँच लें कि आपकी डिस्क भरी हुई न हो और आपके होम फ़ोल्डर में लिखा जा सके।</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS दोबारा शुरू नहीं हो सका</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>आपकी नई भाषा अगली बार Ostrelle OS खोलने पर लागू होगी।</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ देख रहे हैं…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>बंद करें</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>अपने Vellmora के साथ गहराई में जाएँ: यह क्यों मायने रखता है और आपसे क्या माँगता है</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>बड़ा</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>और बड़ा</translation>
    </message>
</context>
</TS>
