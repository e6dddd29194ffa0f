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
        <translation>अब से आपका Vellmora इसी भाषा में जवाब देगा, सुनेगा और बोलेगा। पुस्तकालय के उद्धरण जैसे लिखे हैं, वैसे ही रहेंगे।</translation>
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
        <translation>%@ देख रहा है…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>बंद करें</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>अपने Vellmora के साथ गहराई में जाएँ: यह क्यों मायने रखता है और आपसे क्या माँगता है</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>नई बातचीत</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>अपने Vellmora से बात करने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>इस महीने की बातचीत पूरी हो गई है।</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>इसमें बहुत देर लग गई। फिर से कोशिश करें।</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>आपके Vellmora से कोई कनेक्शन नहीं है। अपना नेटवर्क जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>बहुत सारे संदेश। एक गहरी साँस लें और थोड़ी देर में फिर से कोशिश करें।</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>आपका Vellmora अभी जवाब नहीं दे सका। फिर से कोशिश करें।</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>आज</translation>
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
        <translation>जर्नल</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>आदतें</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>ज्ञान पत्र</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>प्रार्थनाएँ</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>साँस लें</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>विचारक</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>मार्गदर्शिकाएँ</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>मूल्य</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>लक्ष्य</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>धर्म</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>ऋतु</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>दृष्टि</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>जवाबदेही</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>समीक्षाएँ</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>पहरा</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>खाता</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>बातचीत</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>सीमाएँ</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>लोग</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>पुस्तकालय</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>आप</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>आपका संकल्प और आपका दिन</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>बात करें, कॉल करें या साथ मिलकर अपनी स्क्रीन देखें</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>ज्ञान पत्र, प्रार्थनाएँ, श्वास, विचारक और मार्गदर्शिकाएँ</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>मूल्य, लक्ष्य, धर्म और लोग</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>स्पेस</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>पिन किए गए</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>एक पेज पिन करें</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>क्लासिक साइडबार इस्तेमाल करें</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>स्पेस साइडबार इस्तेमाल करें</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>साइडबार से अनपिन करें</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>साइडबार में पिन करें</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>साइडबार का क्रम रीसेट करें</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>%@ को साइडबार में पिन करें</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>किसी भी पेज या क्रिया पर जाएँ (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>वयस्क सामग्री</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>सोशल मीडिया</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>जुआ और सट्टेबाज़ी</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>वीडियो और स्ट्रीमिंग</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>ट्रेडिंग और क्रिप्टो</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>शराब</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>तंबाकू और वेपिंग</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>हुकअप और अफ़ेयर साइटें</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>पोर्न और कैम साइटें, साथ ही कोई भी पता जिसमें xxx, hentai, nsfw या ऐसा कुछ हो।</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>ऐसी फ़ीड जो आपको स्क्रॉल करते रहने के लिए बनी हैं: Instagram, TikTok, X, Facebook, Snapchat, Reddit और भी।</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>स्पोर्ट्सबुक, कसीनो और पोकर: bet365, DraftKings, FanDuel, Stake और अन्य।</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>कभी न ख़त्म होने वाले वीडियो: YouTube, Twitch, Netflix, Kick और ऐसे ही।</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>एक्सचेंज, चार्ट और कॉइन फ़ीड जो आपको बार-बार दाम देखने खींच लाते हैं।</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>शराब की दुकानें और डिलीवरी: Drizly, Total Wine, ReserveBar, Minibar और ऐसी ही।</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>वेप और स्मोक शॉप: Element Vape, Juul, VaporFi, Smokingpipes और अन्य।</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>कैज़ुअल सेक्स और अफ़ेयर ऐप: Tinder, Grindr, Feeld, Ashley Madison और ऐसे ही।</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>काम-वासना</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>ईर्ष्या · अहंकार</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>लोभ</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>आलस्य</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>लोलुपता · नशा</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>लोलुपता · लत</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>भटकाव</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>वह इच्छा जो सम्मान के बजाय इस्तेमाल करती है। सिख धर्म में काम; बौद्ध धर्म में तीसरा शील।</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>तन और मन की बेवफ़ाई। सिख धर्म में व्यभिचार एक कुरहित है और सभी अब्राहमी धर्मों में वर्जित है।</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>तुलना करना और दिखना। सिख धर्म में अहंकार; इस्लाम में हसद (ईर्ष्या)।</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>बिना कुछ किए और ज़्यादा चाहना। सिख धर्म में लोभ; इस्लाम में मैसिर।</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>बार-बार देखने, पीछा करने और जमा करने की खिंचावट। सिख धर्म में लोभ; बौद्ध धर्म में तृष्णा।</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>घंटों को यूँ ही बीत जाने देना। आरंभिक संन्यासियों के लिए ऐकेडिया; हिंदू चिंतन में तमस।</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>मन पर धुंध छा जाना। इस्लाम में ख़म्र; बौद्ध धर्म में पाँचवाँ शील।</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>तलब के वश में शरीर। सिख धर्म में एक कुरहित।</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>जो आपको उस इंसान से दूर खींचता है जो आप बन रहे हैं।</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>इस्लाम</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>ईसाई धर्म</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>यहूदी धर्म</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>सिख धर्म</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>बौद्ध धर्म</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>हिंदू धर्म</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>कई मुसलमान जिन पहरों को रखते हैं: नज़र नीची रखने से लेकर ख़म्र और मैसिर से बचने तक।</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>कई ईसाई जिन पहरों को रखते हैं: हृदय की पवित्रता से लेकर सब्त के विश्राम तक।</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>कई यहूदी जिन पहरों को रखते हैं: त्ज़नियूत (शालीनता), और शब्बात को अलग दिन के रूप में।</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>सिख रहत मर्यादा से पहरे, जिनमें चार कुरहितों में से दो शामिल हैं।</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>पंचशील और गृहस्थ अनुयायियों को बुद्ध की सलाह से पहरे।</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>कई हिंदू जिन पहरों को रखते हैं, जिनकी जड़ें संयम (ब्रह्मचर्य) और पवित्रता (शौच) में हैं।</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>सब्त का विश्राम</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>शब्बात</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>उपोसथ दिवस</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>स्क्रीन से दूर एक दिन, उपासना, परिवार और विश्राम के लिए।</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>इसे मोमबत्ती जलाने से पहले शुरू करें। यह लगभग 25 घंटे बाद, रात होने पर ख़त्म होता है।</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>चंद्र कैलेंडर के व्रत-दिवस, जिन्हें अक्सर कम भटकाव के साथ मनाया जाता है।</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>नज़र नीची रखना और लज्जा की रक्षा करना (क़ुरआन 24:30–31)।</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>ख़म्र, नशीले पदार्थ (क़ुरआन 5:90)।</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>मैसिर, जुए के खेल (क़ुरआन 5:90)।</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>ज़िना और जो उसकी ओर ले जाए (क़ुरआन 17:32)।</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>हृदय और आँखों की पवित्रता (मत्ती 5:8, 5:28)।</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>विवाह में निष्ठा (इब्रानियों 13:4)।</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>कई संप्रदाय इससे दूर रहने की सलाह देते हैं: लाभ से बढ़कर संतोष (1 तीमुथियुस 6:6–10)।</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>त्ज़नियूत, शालीनता, और आँखों की रक्षा (गिनती 15:39)।</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>रिश्तों में निष्ठा और पवित्रता (निर्गमन 20:13)।</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>कई लोग शब्बात और पवित्र दिनों में फ़ीड से दूर रहते हैं।</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>तंबाकू, चार कुरहितों में से एक (सिख रहत मर्यादा)।</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>व्यभिचार, चार कुरहितों में से एक (सिख रहत मर्यादा)।</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>नशीले पदार्थ नहीं लेने चाहिए (सिख रहत मर्यादा)।</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>काम, पाँच चोरों में से एक।</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>पाँचवाँ शील: मन को धुंधला करने वाले नशीले पदार्थों से दूर रहना।</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>तीसरा शील: अनुचित यौन आचरण से दूर रहना।</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>धन गँवाने के एक रास्ते के रूप में बताया गया है (सिगालोवाद सुत्त, दीघ निकाय 31)।</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>सम्यक स्मृति: इंद्रियों को अंतहीन तृष्णा से बचाना।</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>ब्रह्मचर्य, इच्छा पर विजय।</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>कई परंपराएँ स्पष्टता और पवित्रता (शौच) के लिए नशीले पदार्थों से बचती हैं।</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>महाभारत के द्यूत-क्रीड़ा प्रसंग और ऋग्वेद के अक्ष सूक्त (10.34) में इसके विरुद्ध चेताया गया है।</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>वैकल्पिक</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>ख़ाली</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld पहरा चालू</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld पहरे चालू</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld ऐप</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld ऐप</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld साइट</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld साइटें</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>%@ तक लॉक</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora चालू · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>तैयार</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>अभी कोई संकल्प नहीं</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSENCE</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>या अपना खाता बनाएँ</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>आपका खाता</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>खाता और प्लान</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>मुफ़्त</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>किसी पेज पर जाएँ या कुछ करें…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>क्रिया</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>क्रिया · Ctrl+Alt+Space</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>आज का संकल्प तय करें</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>दिन पूरा करें</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>अपने Vellmora को कॉल करें</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>मेरी स्क्रीन पर Quibra</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>मेरी रैंक और अनलॉक</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>कीबोर्ड शॉर्टकट</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>तब तक न अनब्लॉक, न बंद करना। टिके रहें और Essence कमाएँ।</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>अपने ब्लॉक लॉक करें</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>समय पूरा होने तक न अनब्लॉक, न बंद करना। टिके रहें और Essence कमाएँ।</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>यहाँ से शुरू करें</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>अपना पहला पहरा चालू करें</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>जो आपको रास्ते से भटकाता है उसे चुनें: नीचे कोई पहरा चालू करें, या कोई ऐप ब्लॉक करें। हर पहरा आपकी अपनी पसंद रहता है।</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>%@ के सभी पहरे चालू</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>%@ के सभी पहरे चालू करें</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>%@ रखें</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>%@ को %lld घंटे तक रखें?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>सोशल, वीडियो और मेरे ब्लॉक %lld घंटे के लिए लॉक करें</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>ऐप ब्लॉक करने के लिए X11 सेशन चाहिए। इस सेशन में ब्लॉक किए गए ऐप छिपाए नहीं जाते; ब्लॉक की गई साइटें और लॉक फिर भी काम करते हैं।</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>अनब्लॉक करने के लिए आपका पासवर्ड पूछना बंद करें</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>लॉक है</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>ब्लॉक करने के लिए ऐप चुनें</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>हो गया</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>इधर-उधर जाएँ</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>आपका Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>किसी पेज पर</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>विंडो</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>किसी भी पेज या क्रिया पर जाएँ</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>आज, Vellmora, पुस्तकालय, आप</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>अगला या पिछला स्पेस</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>अगला टैब</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>पिछला टैब</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>आपके पिन किए गए पेज</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>पीछे और आगे</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>अपने Vellmora से बात करें</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>कहीं से भी, आपकी स्क्रीन पर Quibra</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>ज्ञान पत्र में आगे-पीछे जाएँ</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Vellmoras में आगे-पीछे जाएँ</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>पेज की मुख्य क्रिया</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>शीट बंद करें या पूर्ण स्क्रीन से बाहर आएँ</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>ये शॉर्टकट</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>जब आपके डेस्कटॉप की सेटिंग्स में कीबोर्ड नेविगेशन चालू हो, तो Tab बटनों और फ़ील्ड के बीच ले जाता है।</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>यह पेज जल्द आ रहा है।</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>शुरू करें</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>ऐप खोजें</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>वह सँभालें जो आपकी आस्था सँभालने को कहती है। यह वैकल्पिक है, और हर पहरा आपकी अपनी पसंद रहता है।</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>आचरण समुदाय और व्यक्ति के अनुसार अलग होता है। ये आम पहरे हैं, कोई फ़तवे नहीं।</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>मुझे इनसे बचाएँ</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>ब्लॉक किए गए ऐप खुलते ही छिप जाते हैं। ब्लॉक की गई साइटें बंद हो जाती हैं। Vellmora आपको सही राह पर लाने आगे आता है।</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>सुबह तक</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld घं.</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>कोई ऐप ब्लॉक करें…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>आस्था के पहरे</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>आपकी अपनी सूची</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>ब्लॉक करने के लिए ऐप चुनें…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>या दबाएँ</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>किसी भी चीज़ पर</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>साइट जोड़ें, जैसे %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>ब्लॉक करें</translation>
    </message>
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>साइट ब्लॉक करने के लिए ब्राउज़र नियंत्रण चाहिए: सेटिंग्स → अनुमतियाँ → ब्राउज़र नियंत्रण।</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>दीपक</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>सम्राट</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>ज्ञान का उल्लू</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>बाज़</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>देवदूत</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>सफ़ेद खरगोश</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>मेमना</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>ऑक्टोपस</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>बिल्ली</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>कुत्ता</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>हस्की</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>समोयड</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>सैल्मन मछली</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>महादेवदूत</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>पवित्र प्रकाश</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>यरूशलेम का सिंह</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>साहस और सेवा</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>धर्म मृग</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>प्राचीन ज्ञान</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>यूनानी Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>यूनानी आकाश Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>नॉर्स सर्वपिता</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>ज्ञान के मिस्री देवता</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>स्नेही &amp; हौसला बढ़ाने वाला</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>शांत &amp; स्थिर</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>बुद्धिमान &amp; सजग</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>साहसी &amp; रक्षक</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>स्पष्ट &amp; चौकस</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>कोमल &amp; जिज्ञासु</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>दयालु &amp; अडिग</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>लचीला &amp; सहज-बोधी</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>कोमल &amp; पारखी</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>स्थिर &amp; सूक्ष्मदर्शी</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>शांतिप्रिय &amp; वफ़ादार</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>साफ़ नज़र &amp; अडिग</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>जुझारू &amp; लौट आने वाला</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>स्पष्ट &amp; मार्गदर्शक</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>कोमल &amp; उपचारक</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>निश्चल &amp; प्रकाशमान</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>निडर &amp; समर्पित</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>अडिग &amp; स्मरणशील</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>शांत &amp; जाग्रत</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>विवेकी &amp; शांत</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>रणनीतिक &amp; दीप्तिमान</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>रक्षक &amp; दृढ़</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>बुद्धिमान &amp; दूरदर्शी</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>विद्वान &amp; सटीक</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>बुज़ुर्ग</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>युवा</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>मधुर</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>दृढ़</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>कोच</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>दादी</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>भिक्षु</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>योद्धा</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>धीमे, गहरे, सब कुछ देख चुके</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>उज्ज्वल, फुर्तीले, जिज्ञासु</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>कोमल, स्नेहिल, भरोसा देने वाले</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>स्थिर, दृढ़, सीधे</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>ऊर्जावान, आपको कदम उठाने को प्रेरित करते</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>धैर्यवान, प्यार भरी, थोड़ी चंचल</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>शांत, संयमित, वर्तमान में</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>प्रचंड, अनुशासित, वफ़ादार</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>आइलैंड डेमो</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>बदला गया</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>दिन अभी पूरा करें</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>कल तक छिपाएँ</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>शाम की समीक्षा</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>संकल्प बदलें…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>आज खोलें</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>आपका Vellmora अभी जवाब नहीं दे सका (HTTP %lld)।</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>खाता में साइन इन करें ताकि आपका Vellmora जवाब दे सके।</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Torvanel सर्वर तक नहीं पहुँच पा रहे।</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>सुबह का संकल्प</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>प्रार्थना</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>आज के लिए एक संकल्प तय करें। बस एक साँस जितना समय लगेगा।</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>दिन पूरा करें: निभाया, आधा, या छोड़ दिया?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>प्रार्थना का एक मिनट आपके लिए तैयार है।</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>खोलें</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>छोड़ देना भी ठीक है। मैं पूछूँगा कि रास्ते में क्या आया।</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>पहले “निभाया”, “आधा” या “छोड़ दें” चुनें।</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>आपने इसे निभाया। +%lld Essence।</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>आपने इसे निभाया।</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>आप आधे रास्ते तक पहुँचे। +%lld Essence।</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>आप आधे रास्ते तक पहुँचे।</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>आपने इसे छोड़ दिया और कारण बताया। कल सुबह फिर पूछा जाएगा।</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>यह %@ तक आपकी स्क्रीन के ऊपर रहेगा, जब आप दिन पूरा करेंगे।</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>इसे तय करने के लिए ऊपर एक पंक्ति लिखें।</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>कल निभाया</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>कल आधा निभाया</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>कल छोड़ दिया</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>कल</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>सुप्रभात।</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>आज के लिए एक संकल्प</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>आज का दिन किस बात से शानदार बनेगा?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>यह काम आता है</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>पहले मेरे साथ एक साँस: 4 तक अंदर, 6 तक बाहर।</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>मेरा संकल्प तय करें</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>आज नहीं</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>क्या आज का दिन संकल्प के अनुसार रहा?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>आज सुबह आप चाहते थे</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>निभाया</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>आधा</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>छोड़ दें</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>रास्ते में क्या आया?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>क्या आपने यह काम के लिए किया, या इससे जो मिलेगा उसके लिए?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>काम</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>जो मुझे मिलेगा</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>आज की ईमानदार समीक्षा?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>दिन पूरा हुआ</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>सुबह तक मैं शांत रहूँगा।</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>शुभ रात्रि</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>आज रात छोड़ें</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>आपका Vellmora जवाब नहीं दे सका। फिर से कोशिश करने के लिए क्लिक करें।</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 %2 बजे, %3 में</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>वॉइस मोड दिखाएँ</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>वॉइस मोड समाप्त करें</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>वॉइस बटन छिपाएँ</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>वॉइस बटन छिपाएँ (सेटिंग्स में वापस लाएँ)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>%1 से बात करें</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 सुन रहा है · खोलने के लिए क्लिक करें</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>शुरू हो रहा है…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>सुन रहा है</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>सोच रहा है</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>बोल रहा है · बीच में बोलने के लिए क्लिक करें</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>रुका हुआ · बोलने के लिए क्लिक करें</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>फिर से कोशिश करने के लिए क्लिक करें</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>चैट खोलें</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>आवाज़ · %1</translation>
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
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · जो मायने रखता है उसे याद रखता है, सिर्फ़ इस कंप्यूटर पर</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld चुने गए</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld चुने गए · कम से कम 3 चुनें</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>20 मिनट और</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Council of 33 से पूछें</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Council से पूछें…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>साँस अंदर लें, फिर लंबी साँस बाहर छोड़ें। अपने पैरों को ज़मीन पर महसूस करें।</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>कॉल</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>चुनें…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>बातचीत</translation>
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
        <translation>इसे 20 मिनट दें।</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>फ़ैसला करने में मदद करें</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>नमस्ते, मैं %@ हूँ। मैं आपको क्या कहकर बुलाऊँ?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>नंबर छिपाएँ</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>मैं इसे टालता रहता हूँ</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>मैं बार-बार टालता हूँ: </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>मैं इनमें से फ़ैसला करने की कोशिश कर रहा हूँ: </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>अगर आप अभी किसी से बात करना चाहें:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>अगर आप ख़तरे में हैं, तो अपने स्थानीय आपातकालीन नंबर पर कॉल करें।</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>मैं इससे निकल गया</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>सिर्फ़ Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>आइए, साथ मिलकर एक धीमी साँस लें।</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>अपने Vellmora को संदेश लिखें…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>चुनें कि कौन शामिल हो। हर सवाल के लिए आपके दायरे से तीन चुने जाते हैं।</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>भेजने के लिए Return · नई पंक्ति के लिए Shift+Return · आपका Vellmora SI (AI) है, कोई थेरेपिस्ट, डॉक्टर या काउंसलर नहीं। संकट में हैं? 988 (अमेरिका) पर कॉल या मैसेज करें, या स्थानीय आपातकालीन सेवाओं से संपर्क करें।</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>स्थिर रहना</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>प्लान देखें</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>शामिल: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>छोड़ें</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>मेरे मन में कुछ है: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>20 मिनट शुरू करें</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>बात शुरू करें</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>इसके साथ बने रहें। यह चरम पर पहुँचता है, फिर कम हो जाता है।</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>खुलकर बात करें</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>अभी किसी से बात करें</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>%@ के बारे में बात</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council विचार कर रही है…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>तलब उठती है और उतर जाती है। आपको बस इस एक को पार करना है।</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>शुरुआती दायरा इस्तेमाल करें</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>आवाज़</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>जो मुझे याद है</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>आपने इसे पार कर लिया।</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>आपके 20 मिनट पूरे हो गए। अब आप कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>आपकी Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>आपका Vellmora सोच रहा है…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>आपकी बातचीत इसी कंप्यूटर पर एन्क्रिप्टेड रहती है।</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>आपका पहला नाम</translation>
    </message>
</context>
</TS>
