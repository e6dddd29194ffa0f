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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>torvanel.app से नया संस्करण डाउनलोड करें और इसे बदलने के लिए उसे खोलें। आपका डेटा और अनुमतियाँ बनी रहेंगी।</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) नवीनतम संस्करण है।</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>डाउनलोड किया गया अपडेट जाँच के बाद बदल गया था, इसलिए उसे हटा दिया गया।</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>इसे डाउनलोड करने के लिए सेटिंग्स › परिचय खोलें।</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>शुरू करें</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>जारी रखें</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>अभी छोड़ें</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS का उपयोग शुरू करें</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>चरण %lld / %lld</translation>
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
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>साइट ब्लॉक करने के लिए हमारा ब्राउज़र एक्सटेंशन चाहिए। अपने ब्राउज़र में Ostrelle OS एक्सटेंशन जोड़ें: यह %@ फ़ोल्डर में है।</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · स्तर %lld पर खुलेगा</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>%@ का अपना</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>%@ की अपनी · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld में से %lld की अनुमति</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld बातें</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Torvanel के बारे में</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Google खाता जोड़ें…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>अपने ब्राउज़र में Ostrelle OS एक्सटेंशन जोड़ें और ब्राउज़र के पूछने पर उसे अनुमति दें।</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>अपने डेस्कटॉप की ऑनलाइन खाता सेटिंग में अपना Google खाता जोड़ें।</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>अनुमति दें</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>%@ की अनुमति दें</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>कैलेंडर की पूरी पहुँच दें…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>हमेशा</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>सुबह और शाम</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>एक तलब आपसे वादा तुड़वा सकती है। आपका पासवर्ड एक ईमानदार ठहराव जोड़ता है। लॉक फिर भी अपना समय पूरा होने तक नहीं हटते।</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>जवाब</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>रूप</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>जैसा उचित हो</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>हर बातचीत में पूछें</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>स्वचालित · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>भीतरी और बाहरी दुनिया में संतुलन लाएँ।</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>ब्राउज़र नियंत्रण</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>कैलेंडर</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>कैलेंडर</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>कोई और नाम दें (वैकल्पिक)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel तक नहीं पहुँच पा रहे</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel तक नहीं पहुँच</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>अपने डेस्कटॉप की ध्वनि सेटिंग में जाँचें कि माइक्रोफ़ोन जुड़ा है और म्यूट नहीं है।</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Vellmora चुनें</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>क्लासिक साइडबार, सभी पेज एक सूची में</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>%@ पर समापन</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>यह विंडो बंद करें, Vellmora ट्रे में (आँख) चलता रहेगा और हर शॉर्टकट काम करेगा।</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>जुड़ा हुआ</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>जुड़ा हुआ</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>सहायता से संपर्क करें</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>गहरा</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>गहरे और सोच-समझकर</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa आपका मानवीय स्व है। orlin आपका उच्च स्व है। Torvanel वह प्रणाली है जो दोनों को साथ लाने में मदद करती है। Revivovud इसका परिणाम है।</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>इस कंप्यूटर पर सब मिटाएँ…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>शाम शुरू होती है</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>शाम: बताएँ कि आपने इसे निभाया या नहीं</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>सब तैयार है। आपके Vellmora के पास वह सब है जो उसे चाहिए।</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>मेरा डेटा निर्यात करें…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>तैरता वॉइस बटन</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>iPhone के लिए Torvanel पाएँ</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Calendar: अपने डेस्कटॉप के ऑनलाइन खातों में अपना Google खाता जोड़ें, उसके कैलेंडर यहाँ दिखेंगे, Plan my day और शेड्यूलिंग के लिए।</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>पहले दिमाग</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>%@ को सुनें</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>पहले दिल</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>नमस्ते, मैं %@ हूँ। जब भी आपको ज़रूरत हो, मैं यहाँ हूँ।</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>उच्च स्व (भीतरी दुनिया)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>%@ कैसे बात करता है</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>मानवीय स्व (बाहरी दुनिया)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>पृष्ठभूमि में</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>इंटरफ़ेस ध्वनियाँ</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>भाषा</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>हल्का</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>खाता प्रबंधित करें</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>जैसे मैं बात करता हूँ</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>सिस्टम जैसा</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>दूसरे AI ऐप्स से स्मृति</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>माइक्रोफ़ोन</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>सुबह का इरादा</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>सुबह का इरादा, %@ पर समापन</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>सुबह का रिमाइंडर</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>सुबह: हर दिन कंप्यूटर पहली बार इस्तेमाल करते समय एक इरादा तय करें</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>कभी नहीं</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>इस कंप्यूटर पर अभी कोई कैलेंडर सेवा जुड़ी नहीं है।</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>कोई अतिरिक्त ठहराव नहीं</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>अभी अनुमति नहीं</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>साइन इन नहीं</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>साइन इन नहीं</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>अभी नहीं</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>सूचनाएँ</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>बंद</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>बंद</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>बंद होने पर चार स्पेस दिखते हैं: आज, Vellmora, लाइब्रेरी और आप। हर पेज दोनों में है।</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>चालू</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>चालू</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>X11 डेस्कटॉप पर ऐप आपके पॉइंटर के नीचे की स्क्रीन हमेशा देख सकता है। Wayland पर नहीं, और हॉटकी यह बताती है।</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>लॉगिन पर खोलें</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>सुबह अभी खोलें</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>सूचना सेटिंग खोलें…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>लॉगिन पर खुलता है</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>अनब्लॉक के लिए पासवर्ड</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>व्यक्तित्व</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>गोपनीयता</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, वॉइस मोड और Rudiz Ov गहरे ही रहते हैं: वे आप जो भी कर रहे हों, उसके ऊपर तैरते हैं।</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>अनब्लॉक करने या सुरक्षा बंद करने के लिए पासवर्ड माँगें</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>वही खाता, वही Vellmora, वही रत्न। आपका कंप्यूटर और iPhone आपकी योजना और रत्न साझा करते हैं।</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>स्क्रीन रिकॉर्डिंग</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>एक बार सेट करें, फिर भूल जाएँ</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Vellmora की SI (AI) के साथ साझा करें</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>केवल पूछने पर साझा करता है</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>साझा करना बंद</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>छोटे और सीधे</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>पहले साइन इन करें</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>पहले साइन इन करें: सिंक आपके Torvanel खाते से होता है।</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>सब कुछ एक साथ रखने के लिए साइन इन करें</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>साइन आउट करें</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>साइन इन है</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>साइन इन है</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>कोई कदम आगे बढ़े या कुछ आए तो हल्की ध्वनियाँ। डेस्कटॉप की इवेंट ध्वनियाँ बंद हों तो ये भी चुप रहती हैं।</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>ध्वनियाँ</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>वाक् पहचान</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>वाक् पहचान इस कंप्यूटर पर अपने अंग्रेज़ी मॉडल के साथ चलती है। मॉडल न हो तो ऐप फिर से इंस्टॉल करें।</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>खोलने पर शुरू होता है</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>सहायता</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>iPhone के साथ सिंक</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>शर्तें</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>टेक्स्ट का आकार</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Torvanel iPhone ऐप जैसे ही Vellmora, उन्हीं आवाज़ों के साथ। %@ आपकी चैट और वॉइस मोड का जवाब देता है और जवाब पढ़कर सुनाता है। आपकी पसंद फ़िलहाल इसी कंप्यूटर पर रहती है।</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>काम जोड़ने और अपने कैलेंडर के हिसाब से दिन की योजना बनाने के लिए।</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>बोलकर पूछने के लिए। ऑडियो कभी नहीं रखा जाता।</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>ब्लॉक की गई साइटें बंद करने के लिए, ब्राउज़र एक्सटेंशन के ज़रिए।</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>आप जिस पर इशारा करें उसे देखने के लिए। केवल जब आप हॉटकी दबाएँ।</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>आपके शब्दों को टेक्स्ट में बदलता है, इसी कंप्यूटर पर।</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>संस्करण %@ (%@)</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>अपना ईमेल देखें और इसी कंप्यूटर पर लिंक पर क्लिक करें। अगर ईमेल में 6 अंकों का कोड है, तो आप उसे यहाँ भी लिख सकते हैं।</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>हम आपको साइन-इन लिंक ईमेल करेंगे।</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld जेम्स</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>जेम्स</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>डेस्कटॉप Vantor के साथ ज़्यादा Quibras · प्लान देखें</translation>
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
        <translation>डेस्कटॉप %@ · %@%lld SI तस्वीरें बाकी</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>मुफ़्त ट्रायल · अभी %lld जेम्स, प्लान शुरू होने पर हर महीने %lld</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · हर महीने %lld जेम्स</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor लें · हर महीने %lld जेम्स</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>प्लान मैनेज करें</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>vantor लें</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>zephra लें</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>vantor पर जाएँ</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>zephra पर जाएँ</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>प्रति माह, कभी भी रद्द करें</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>मुफ़्त</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>आदत की शुरुआत करें।</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>रोज़ के चेक-इन के लिए सबसे अच्छा</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>$0</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>हमेशा मुफ़्त, कार्ड की ज़रूरत नहीं</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>रोज़ %lld Quibras</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>रोज़ %lld Rudiz Ov रीड</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>इससे ज़्यादा के लिए जेम्स</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>शामिल</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>आपका प्लान</translation>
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
        <translation>हर दिन के लिए जगह।</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>रोज़ के फ़ोकस के लिए सबसे अच्छा</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>हर महीने %lld Quibras और Rudiz Ov</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>हर महीने %lld Vellmora चैट</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>हर महीने %lld SI तस्वीरें</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>बात करने की कोई सीमा नहीं।</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>इसे अपना काम बनाने के लिए सबसे अच्छा</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>असीमित Quibras और Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>असीमित Vellmora चैट</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>हर महीने %@ SI तस्वीरें</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>इस महीने %2$@ में से %1$lld SI तस्वीरें इस्तेमाल हुईं</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld / %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>%@ को खत्म</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>%@ को रिन्यू</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>आपके ब्राउज़र में सुरक्षित चेकआउट खुलता है। आपके iPhone का Torvanel Vantor अलग है और उसके जेम्स मिलते रहेंगे।</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>प्लान चुनने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>आपका Torvanel खाता</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>वही खाता जो Torvanel ऐप में है। साइन इन करने से Vellmora को उसकी असली आवाज़ मिलती है।</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>इस बिल्ड में अभी साइन-इन शामिल नहीं है।</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>आपका Vellmora Torvanel की आवाज़ में बोलता है।</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Apple के साथ जारी रखें</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Google के साथ जारी रखें</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>ईमेल के साथ जारी रखें</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6 अंकों का कोड</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>दूसरा ईमेल इस्तेमाल करें</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>मुझे लिंक ईमेल करें</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>आपका Vellmora शुरू से ही आपको जान सकता है। जिन AI ऐप्स का आप पहले से उपयोग करते हैं, उनसे पूछें कि उन्हें आपके बारे में क्या याद है, और सिर्फ़ वही लाएँ जो आप चुनें।</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. ऐप चुनें</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. उससे पूछें कि वह आपके बारे में क्या जानता है</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. जवाब यहाँ चिपकाएँ</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>सवाल कॉपी करें</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>सवाल कॉपी हो गया</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>%@ खोलें</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>सवाल को %@ में चिपकाएँ, फिर उसका पूरा जवाब कॉपी करें।</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>पढ़ें</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>इस कंप्यूटर पर पढ़ा जाता है। सहेजने तक कुछ भी नहीं भेजा जाता।</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>कुछ भी पढ़ने लायक नहीं आया। जवाब की तथ्यों वाली सूची चिपकाएँ।</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld तथ्य मिले। जो कुछ भी आप नहीं चाहते कि आपका Vellmora जाने, उस पर से निशान हटा दें।</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>%lld मेरे Vellmora को दें</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>वापस</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>जेम्स · हर वॉइस मिनट, तस्वीर या अतिरिक्त स्क्रीन रीड पर 1</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Torvanel iPhone ऐप के साथ साझा: यहाँ खरीदें, कहीं भी इस्तेमाल करें। यहाँ सस्ते भी हैं, App Store शुल्क के बिना।</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>आपके ब्राउज़र में सुरक्षित चेकआउट खुलता है। भुगतान पूरा होते ही जेम्स आ जाते हैं।</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>जेम्स</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>डेस्कटॉप के प्लान</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>अपने Vellmora से जितनी ज़रूरत हो, बात करें</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>शामिल है</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>सुझाया गया</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>कुछ सेट नहीं हुआ। मुझे एक बात बताइए जिसके लिए आज का दिन है।</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>आज का इरादा: %@।</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>आज आपका Ridid स्कोर %lld है। आगे: %@।</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>आज आपका Ridid स्कोर %lld है।</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>आप किस बारे में बात करना चाहेंगे?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>आज के लिए आपका एक इरादा क्या है?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>%@ के रूप में</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>सिर्फ़ स्क्रीन पर</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>ऑफ़लाइन · इस कंप्यूटर की आवाज़</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>सुनने के लिए साइन इन करें</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Vellmora की आवाज़ तैयार है।</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Vellmora की आवाज़ सुनने के लिए खाता में साइन इन करें। इसके बिना जवाब स्क्रीन पर ही रहेंगे।</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Voice Vellmora की आवाज़ में बोल रहा है (OpenAI marin)।</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>आप ऑफ़लाइन हैं, इसलिए दोबारा कनेक्ट होने तक Vellmora इस कंप्यूटर की बिल्ट-इन आवाज़ इस्तेमाल कर रहा है।</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>अभी जवाब सिर्फ़ स्क्रीन पर हैं। %@।</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Ctrl+Alt+Space दबाए रखें</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>कर्सर के नीचे जो है उसके बारे में पूछने के लिए टैप करें। बोलें या टाइप करें।</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>दबाए रखें: उसके चारों ओर बनाएँ और बताएँ कि आप क्या चाहते हैं। पूछने के लिए छोड़ दें।</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Quibra को कभी भी बंद करें।</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: अपने उच्च स्व को सुनें, करने लायक एक बात जानें और फ़ोकस करें।</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>सामने वाले ऐप या साइट को ब्लॉक करें।</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>पूछने का बॉक्स या ड्रॉइंग बंद करें।</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>किसी भी चीज़ की ओर इशारा करें</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora देखता है कि आप किस ओर इशारा करते हैं, ज़ोर से जवाब देता है और उसे ज्ञान की एक सच्ची पंक्ति पर टिकाता है।</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>आज़माकर देखें</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>अपनी स्क्रीन पर मौजूद चीज़ के बारे में पूछें</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>किसी चीज़ की ओर इशारा करें और कहीं से भी Ctrl+Alt+Space दबाएँ। या यहीं से quibra करें।</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>अभी Quibra</translation>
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
    <message id="What is Torvanel">
        <source></source>
        <translation>Torvanel क्या है</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>जब आप पूछते हैं, तो आपके कर्सर के नीचे की स्क्रीन का स्क्रीनशॉट, उसके पास का टेक्स्ट और आपका सवाल जवाब के लिए Torvanel सर्वर और एक SI मॉडल को जाते हैं। जर्नल के जवाब वही भेजते हैं जो आपने लिखा। कुछ भी रखा या ट्रेनिंग में इस्तेमाल नहीं होता, और आपके पूछने तक कुछ बाहर नहीं जाता।</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>कर्म के बिना ज्ञान सजावट है। ज्ञान के बिना कर्म बस शोर है।</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>आपका खाता, योजना और रत्न Torvanel iPhone ऐप के साथ साझा होते हैं। खाता वेब पर हटाया जाता है और हर जगह से हट जाता है।</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>आपका खाता, गोपनीयता, सुरक्षा और अनुमतियाँ। यहाँ कुछ भी दो बार नहीं पूछता।</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>आपके चेक-इन, जर्नल, लक्ष्य, Essence और ब्लॉक इसी कंप्यूटर पर रहते हैं। लॉग केवल गिनती और त्रुटियाँ रखते हैं, स्क्रीन पर क्या था या क्या कहा गया, कभी नहीं।</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>आपके चेक-इन, तीन बातें और लक्ष्य</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>रिमाइंडर कैसे दिखें, यह आपके डेस्कटॉप की सूचना सेटिंग तय करती है।</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>आपका इरादा शाम तक स्क्रीन के ऊपर इंतज़ार करता है। दोनों इसी कंप्यूटर पर रहते हैं।</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>आपकी जर्नल प्रविष्टियाँ</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>आपकी योजना और रत्न आपके खाते के साथ Torvanel iPhone ऐप तक जाते हैं, हर 15 मिनट में जाँचे जाते हैं।</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>आपकी योजना, रत्न और आपके Vellmora की आवाज़ आपके Torvanel खाते के साथ आते हैं।</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>आपका Ridid Score रोज़ बताता है कि दोनों कितने तालमेल में हैं। यह आपकी कीमत नहीं, बस आपका मौजूदा संकेत है।</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>आपके विचार, आदतें, भावनाएँ, ज़रूरतें, रिश्ते, चुनाव, कर्म और जिया हुआ मानवीय अनुभव।</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>आपका Vellmora SI (AI) है। यह लाइसेंसधारी थेरेपिस्ट, डॉक्टर या परामर्शदाता नहीं है, और चिकित्सा, मनोवैज्ञानिक, कानूनी या वित्तीय सलाह नहीं देता। यह गलत हो सकता है। अगर आप संकट में हैं या खुद को नुकसान पहुँचाने के बारे में सोच रहे हैं, तो अभी स्थानीय आपातकालीन सेवाओं या किसी संकट हेल्पलाइन से संपर्क करें (अमेरिका में 988 पर कॉल या टेक्स्ट करें)।</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>आपकी समझ, अंतर्ज्ञान, मूल्य, उद्देश्य, दृष्टिकोण, उपस्थिति और वह जो आप जानते हैं कि आप हो सकते हैं।</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>कॉल शुरू नहीं हो सकी।</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>इस कंप्यूटर पर कॉल नहीं चल सकतीं: उनका वेब इंजन (Qt WebEngine) मौजूद नहीं है या शुरू नहीं हो पा रहा।</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>कॉल कनेक्ट नहीं हो सकी। फिर से कोशिश करें।</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>अपने डेस्कटॉप की निजता सेटिंग्स में Ostrelle OS के लिए माइक्रोफ़ोन की अनुमति दें।</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>अपने Vellmora को कॉल करने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>कॉल में रत्न लगते हैं: हर मिनट 1। और रत्न साइडबार में “रत्न” से पाएँ।</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>कॉल शुरू नहीं हो सकी (HTTP %1)।</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>कनेक्ट हो रहा है…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%2 में से %1</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>कॉल समाप्त · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>कनेक्ट नहीं हो सका</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>म्यूट</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>नमस्ते कह रहा है</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>बोल रहा है</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>कॉल समाप्त</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>कभी भी बोलें। जब %1 नमस्ते कह रहा हो, तब भी आप बीच में बोल सकते हैं।</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>कॉल खोलें</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>कॉल समाप्त करें</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>एक छोटे गोले में समेटें जिसे आप कहीं भी ले जा सकते हैं</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>चुप रहना भी ठीक है। अपना समय लें।</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>अनम्यूट करें</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>म्यूट करें</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>समाप्त करें</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>आपने मुझसे %@ से आपकी रक्षा करने को कहा था। आइए एक मिनट किसी ऐसी चीज़ पर लगाएँ जो आपको कुछ लौटाए।</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld में से %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld से॰</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 जंपिंग जैक</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>पैरों पर हल्के · बाँहें पूरी ऊपर तक</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 स्क्वैट</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>पैर कूल्हों की चौड़ाई पर · सीना सीधा · धीरे नीचे, धीरे ऊपर (या कुर्सी वाले स्क्वैट)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 पुश-अप</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>हाथ कंधों के नीचे · या दीवार पर पुश-अप</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 धीमी साँसें</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>नाक से अंदर · लंबी साँस बाहर · कंधे ढीले</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>सुकून</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>गर्माहट, सहजता, थामे जाने का एहसास</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>राहत</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>शरीर से दबाव निकलना</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>जुड़ाव</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>देखा या समझा जाना</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>आराम</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>तंत्रिका तंत्र को धीमा करना</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>नयापन</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>चक्र तोड़ने के लिए कुछ नया</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>उत्तेजना</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>ऊर्जा या तीव्रता</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>पूर्वानुमान, नियंत्रण, ठहराव</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>एक काम शुरू करें</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>पानी पिएँ</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>बाहर जाएँ</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>अपनी जगह साफ़ करें</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>किसी को संदेश भेजें</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>अपना अभ्यास जारी रखें</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>साँस अंदर</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>लंबी साँस बाहर</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>इच्छा उठती है।</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>इच्छा चरम पर पहुँचती है।</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>इच्छा गुज़र जाती है।</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>%@ तक लॉक करें?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>कल %@ तक लॉक करें?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>%1$@, %2$@ तक लॉक करें?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>यह नहीं। अभी नहीं।</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>एक मिनट, लंबी साँस बाहर</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>हिलें-डुलें</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>जंपिंग जैक, स्क्वैट, पुश-अप</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>फिर से ध्यान दें</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>काम का नाम लें, फिर शुरू करें</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>इच्छा की लहर पार करें</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>उसे उठने और गुज़रने दें</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>मैं ठीक हूँ, वापस काम पर</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>बस यही</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>चलिए</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>गुज़र गई</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>आप यहाँ क्या करने आए थे?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>एक काम, कुछ शब्दों में</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>अभी</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>बस अगले दस मिनट। और कुछ नहीं।</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>आपको सच में क्या चाहिए?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>आपका अगला सधा हुआ कदम</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>शॉर्टकट, कहीं भी</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>जब तक आप उन्हें नहीं लाते, कुछ भी नहीं रखा जाता। उसके बाद वे आपके संदेशों के साथ Vellmora को भेजे जाते हैं ताकि वह आपको जाने। आप यहाँ कभी भी कुछ भी हटा सकते हैं।</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>आपका Vellmora %2$@ से %1$lld बातें जानता है</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>सब भूल जाएँ</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>इस कंप्यूटर पर एन्क्रिप्ट करके सहेजा गया।</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>इस कंप्यूटर पर सहेजा नहीं जा सका। तथ्य अभी रखे नहीं गए हैं; फिर से कोशिश करें।</translation>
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
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>आपके Ridid चेक-इन और आपका नाम, आपके Torvanel खाते के ज़रिए। Vellmora की यादें हर डिवाइस पर ही रहती हैं।</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>खाता में उसी Torvanel खाते से साइन इन करें जो आपके iPhone पर है।</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>सिंक हो रहा है…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>अभी सिंक करें</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>पिछला सिंक: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>आपके साथ कौन चलेगा?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>पवित्र</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>सुनें</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>%@ के साथ चलें</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ आपके साथ चलता है</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>जेम्स</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>और पाएँ</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>जेम्स: वॉइस मिनट, SI तस्वीरें और अतिरिक्त स्क्रीन रीड। और पाने के लिए क्लिक करें।</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>जेम्स खरीदने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 जेम यानी एक वॉइस मिनट, एक तस्वीर, या आज की मुफ़्त सीमा के बाद एक स्क्रीन रीड। आपके iPhone के साथ साझा।</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>आपके ब्राउज़र में सुरक्षित चेकआउट खुलता है।</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>आपका डेस्कटॉप Ostrelle OS की कोई सूचना नहीं दिखाता।</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>लॉक स्क्रीन पर कभी आपका संकल्प, जर्नल या किसी का नाम नहीं दिखता।</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>आपसे बात कर रहा हूँ।</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>इस पर सोच रहा हूँ।</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>बढ़िया, यह आज के लिए गिना जाएगा।</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>अब धीमे होने का समय है; कल इंतज़ार कर सकता है।</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>आज की वह एक बात क्या है?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>जब भी ज़रूरत हो, मैं यहाँ हूँ।</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, आपका Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>निभाया</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>आधा निभाया</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>छोड़ दिया</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>%@ पर समापन</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>तय करें</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>सुन रहे हैं…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>सुन रहे हैं। भेजने के लिए रुकें।</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>बोलिए: रुकते ही आपके शब्द आपके Vellmora तक पहुँच जाते हैं</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>अपने Vellmora से बात करें…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>अपने Vellmora को कॉल करें: एक लाइव वॉइस कॉल। हर मिनट 1 जेम; बिना इस्तेमाल हुए मिनट वापस मिल जाते हैं।</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>आपका Vellmora क्या याद रखता है</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>आपकी बातचीत के छोटे नोट्स, इस कंप्यूटर पर एन्क्रिप्ट करके रखे जाते हैं। संवेदनशील नोट्स तभी इस्तेमाल होते हैं जब आप वह विषय फिर से छेड़ें।</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>आपके बारे में</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>मुझे बुलाएँ</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>मुझे यहाँ क्या लाया</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>मैं क्या चाहता/चाहती हूँ</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>साझा नहीं किया</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>आगे</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>हमारी बातचीत से</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>अभी कुछ नहीं।</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>न पूछें</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>इसे भूल जाएँ</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>सब कुछ भूल जाएँ, बातचीत भी</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>जन्मदिन: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>आपने कहा था कि आप यह करेंगे: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>कल</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>लाइब्रेरी के किसी विचारक से पूछें। जवाब सिर्फ़ उनके अपने शब्दों से आते हैं, स्रोत के साथ।</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>सुन रहे हैं। रोकने के लिए रुकें।</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>बोलकर लिखें</translation>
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
        <translation>भीतरी दुनिया</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>प्रामाणिकता</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>आपका सिलसिला</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>गति</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>आपकी रेखा</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>आपकी रैंक</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld दिन</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>अपनी Zovoz रेखा देखें</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>अपनी Essence रेखा देखें</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>कॉल पर</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>अपनी %@ रेखा पर %@ से बात करें</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>यह क्या दिखाती है, और आगे करने की एक बात।</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>स्तर %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, एक स्तर आगे।</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>अब आप %@ हैं।</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>अब आप %@ हैं।</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>पौराणिक</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>प्रकाशपुंज</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>मार्गदर्शक</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>पथप्रदर्शक</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>निर्माता</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>साधक</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>विद्यार्थी</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>अन्वेषक</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>जिज्ञासु</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>आस्था · हिंदू परंपरा</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Torvanel पुस्तकालय से</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>स्रोत</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>आपका दिन: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>आपका सामान्य स्कोर कुछ दिनों बाद दिखेगा।</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>बिल्कुल आपके सामान्य स्कोर पर।</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>आपके सामान्य स्कोर से %lld ऊपर।</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>आपके सामान्य स्कोर से %lld नीचे।</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Wayland पर स्क्रीन कैप्चर उपलब्ध नहीं है। Ostrelle OS को आपकी स्क्रीन देखने देने के लिए X11 सत्र में लॉग इन करें।</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>ग्लोबल शॉर्टकट (Ctrl+Alt+Space, Ctrl+Alt+B और Ctrl+Alt+A) के लिए X11 सत्र चाहिए; Wayland पर ये उपलब्ध नहीं हैं।</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS के बारे में</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>अपडेट देखें…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>सेटिंग्स…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS खोलें</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS छिपाएँ</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>संपादन</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>काटें</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>चिपकाएँ</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>दृश्य</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>पूर्ण स्क्रीन</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>छोटा करें</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>सहायता</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>कीबोर्ड शॉर्टकट</translation>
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
        <translation>अभी के लिए बंद करें (Esc)। मैं बाद में फिर पूछूँगा।</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>माइक्रोफ़ोन या वाक् पहचान बंद है। इन्हें सेटिंग्स → अनुमतियाँ में चालू करें।</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>वाक् पहचान अभी उपलब्ध नहीं है। इसके बजाय टाइप करें।</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>माइक्रोफ़ोन शुरू नहीं हो सका। इसके बजाय टाइप करें।</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>मुझे कुछ सुनाई नहीं दिया। माइक पर क्लिक करके फिर से कोशिश करें।</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>वाक् पहचान अभी काम नहीं कर रही है। इसके बजाय टाइप करें।</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>जेम्स की खरीदारी अभी शुरू नहीं हुई है। जल्द ही फिर से कोशिश करें।</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>प्लान अभी शुरू नहीं हुए हैं। जल्द ही फिर से कोशिश करें।</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>बिलिंग अभी शुरू नहीं हुई है।</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>भुगतान अभी उपलब्ध नहीं है (HTTP %lld)।</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>पहले साइन इन करें।</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>इस बिल्ड में साइन-इन शामिल नहीं है।</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>साइन-इन रद्द कर दिया गया।</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>कोई Torvanel खाता उस ईमेल का उपयोग नहीं करता। पहले Torvanel ऐप में साइन अप करें।</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>वह कोड समाप्त हो गया है या सही नहीं है। नया कोड भेजें।</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>बहुत अधिक प्रयास। एक मिनट रुकें, फिर नया कोड भेजें।</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>साइन-इन ने कोई सत्र नहीं लौटाया।</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>साइन-इन विफल रहा।</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>साइन-इन विफल रहा (HTTP %lld)।</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>साइन-इन ऐप पर वापस नहीं लौटा। हो सकता है साइन-इन का वापसी पता अभी अनुमत न हो।</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>उस लिंक में साइन-इन नहीं था। इस कंप्यूटर से नया लिंक भेजें।</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>वह लिंक किसी दूसरे डिवाइस या पुराने ईमेल का है। इस कंप्यूटर से नया लिंक भेजें।</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>ईमेल में आया 6 अंकों का कोड दर्ज करें।</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>सिंक विफल रहा (HTTP %lld)।</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>मैं आज आपसे %@ के बारे में पूछूँगा।</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>मैं कल आपसे %@ के बारे में पूछूँगा।</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>मैं %2$@ को आपसे %1$@ के बारे में पूछूँगा।</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>ठीक है</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>पूर्ण स्क्रीन से बाहर निकलें (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>पूर्ण स्क्रीन (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>सेटिंग्स (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>आपका खाता, प्लान और साइन इन</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>साइन इन करें या अपना Torvanel खाता बनाएँ</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>अपनी Vellmora चुनें</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>फ़ोन जैसी लाइव वॉइस कॉल। हर मिनट 1 रत्न; बिना इस्तेमाल हुए मिनट वापस मिल जाते हैं।</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>खुलकर बोलकर बात करें, बिना हाथ लगाए</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>आपके अगले संदेश में Council of 33 के तीन सदस्य शामिल होंगे</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>तैरते गोले में समेटें (सुनना जारी रहेगा)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>छोटा</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>वॉइस मोड समाप्त करें (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>एक आर्ग्युमेंट बहुत लंबा है: अधिकतम %lld वर्ण।</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>यह कमांड Ostrelle OS को सौंपने के लिए बहुत लंबा है।</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>किसी दूसरे उपयोगकर्ता के प्रोग्राम ने Ostrelle OS का सॉकेट ले रखा है, इसलिए कुछ भी नहीं सौंपा गया।</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>इस बारे में बात करने के लिए यह बहुत लंबा है: अधिकतम %lld वर्ण।</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>यह इरादा बहुत लंबा है: अधिकतम %lld वर्ण।</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS शुरू नहीं हो सकता: इसके सॉकेट का फ़ोल्डर, %@, सिर्फ़ आपका नहीं है। इसे हटाएँ या XDG_RUNTIME_DIR को किसी निजी फ़ोल्डर पर सेट करें।</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>इस कंप्यूटर पर Ostrelle OS अपने आप दोबारा नहीं खुल सकता</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>जब तक Ostrelle OS चल रहा है, लॉक बना रहता है। इसे बंद करने पर इसे दोबारा कोई शुरू नहीं करेगा: उपयोगकर्ता सेवा प्रबंधक (systemctl --user) मौजूद नहीं है या उसने लॉक की सेवा अस्वीकार कर दी।</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>आपकी बातचीत सहेजी नहीं जा रही हैं: उनकी कुंजी रखने वाली कीरिंग लॉक है या चल नहीं रही है। नए संदेश उसके खुलने तक रखे जाते हैं; उससे पहले बंद करने पर वे खो जाएँगे।</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>आपकी बातचीत सहेजी नहीं जा रही हैं: कीरिंग में उनकी कुंजी खराब हो गई है, इसलिए सहेजी गई बातचीत खोली नहीं जा सकतीं। वे डिस्क पर जैसी हैं वैसी ही छोड़ दी गई हैं।</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>आपकी बातचीत सहेजी नहीं जा सकीं। जाँच लें कि आपकी डिस्क भरी हुई न हो और आपके होम फ़ोल्डर में लिखा जा सके।</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>आपकी बातचीत सहेजी नहीं जा रही हैं: सहेजी गई बातचीत पढ़ी नहीं जा सकतीं और उन्हें अलग नहीं रखा जा सका, इसलिए वे जैसी हैं वैसी ही छोड़ दी गई हैं।</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>आपकी सहेजी गई बातचीत पढ़ी नहीं जा सकीं, इसलिए नया इतिहास शुरू किया गया। पुरानी फ़ाइल %@ पर रखी गई है।</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>आज पर Ridid को रेट करो, और तुम्हारी रेखा यहीं से शुरू होगी।</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>जो सार तुम कमाते हो, वह यहाँ दिन-ब-दिन दिखता है।</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>इस रेखा को शुरू करने के लिए आज पर अपनी भीतरी दुनिया जाँचो।</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>रेट करो कि तुम खुद के प्रति कितने सच्चे रहे, और वह यहाँ चार्ट में दिखेगा।</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>औसत</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>रेट किए गए दिन</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>%lld में से</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>कुल</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% संतुलित</translation>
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
        <translation>मानवीय स्व</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>उच्चतर स्व</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>पिछला: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>संतुलन</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 से +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>सकारात्मक</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>नकारात्मक</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>खुद के प्रति सच्चे</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid तुम्हारा चेक-इन (70%), तुम खुद के प्रति कितने सच्चे रहे (15%) और पिछले चार हफ़्तों की तुम्हारी भीतरी दुनिया (15%) है। यह तुम्हारा मूल्य नहीं, बस तुम्हारा अभी का संकेत है।</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): पिछले चार हफ़्तों में तुमने हर भावना कितनी बार महसूस की।</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>संतुलन में</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>तुम अपने उच्चतर स्व की ओर झुक रहे हो</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>तुम अपने मानवीय स्व की ओर झुक रहे हो</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>मानवीय स्व</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>उच्चतर स्व</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>अभी कोई आकलन नहीं</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>प्रवाह में</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>गति बन रही है</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>लय मिल रही है</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>फिर से संतुलन</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>शुरुआत</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>“%2$@” के लिए %1$lld मिले</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>सभी</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>सिर्फ़ %@ के शब्दों से जवाब: %lld जाँची हुई पंक्तियाँ, हर एक का हवाला।</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>पूछें</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>%@ से पूछें…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>पुस्तकालय से पूछें</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>मुक्त होना</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>एक आवाज़ चुनें</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>पहले एक आवाज़ चुनें</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>साफ़ करें (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>रचनात्मकता</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>नैतिकता</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>हर जवाब लेखक के अपने सार्वजनिक-डोमेन शब्दों से आता है।</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>आंतरिक साधना</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>सीखना</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>छोड़ देना</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>पुस्तकालय की आवाज़ें डेस्कटॉप Vantor और Zephra का हिस्सा हैं।</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>प्रेम</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>मानसिकता</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>नश्वरता</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>प्रकृति</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>“%@” के लिए अभी कुछ नहीं।</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>%@ पर</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>एक बार में एक पंक्ति।</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>दृढ़ता</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>सहेजें</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>सहेजा गया</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>खोज लोड नहीं हुई। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>पंक्तियाँ, लेखक और सबक खोजें</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>पुस्तकालय से पूछने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>पुस्तकालय अभी उपलब्ध नहीं है।</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>%@ वाला ही पुस्तकालय: हर पंक्ति सार्वजनिक डोमेन में है और अपना स्रोत बताती है।</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>यह आवाज़ जवाब नहीं दे सकी। फिर से कोशिश करें।</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>समय</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>एक शब्द आज़माएँ, जैसे साहस, शोक या धैर्य, या किसी लेखक का नाम।</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>ज्ञान पत्र लोड नहीं हुआ। अपना कनेक्शन जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· समुदाय का सबक</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>“%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Torvanel सर्वर तक नहीं पहुँच पा रहे। कोई जेम खर्च नहीं हुआ।</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>अपने सबसे अच्छे संभव जीवन का एक पल बताइए। Vellmora उसे चित्रित करता है। उसे वहाँ रखिए जहाँ वह आपको दिखे।</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>जो जीवन आप बना रहे हैं, उसे सामने रखिए।</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>देखिए, आप कौन बन रहे हैं।</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>एक साल बाद, रविवार की सुबह: मैंने हाफ़ मैराथन दौड़ ली है और अपने परिवार के लिए खाना बना रहा हूँ…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>वह फ़ाइल पढ़ी नहीं जा सकी।</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>वह तस्वीर कॉपी नहीं हो सकी।</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>वे लोग जिनके साथ आप जीवन बना रहे हैं</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>तस्वीर नहीं बन पाई। कोई जेम खर्च नहीं हुआ।</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>तस्वीर बन गई, लेकिन इस कंप्यूटर पर सहेजी नहीं जा सकी।</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>बरसों में आप कौन बन रहे हैं</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>आपका बोर्ड खाली है। आपकी पहली तस्वीर यहाँ आएगी, आपके लक्ष्यों की तस्वीरों के साथ।</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>आपके शब्द एक बार SI इमेज मॉडल को जाते हैं और सहेजे नहीं जाते। तस्वीर इसी कंप्यूटर पर रहती है।</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>जीवन के हर उस हिस्से के लिए एक कॉलम जिसे आप देखते हैं, और उसकी हर चीज़ के लिए एक कार्ड।</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>%lld सूची%@ जोड़ें</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>%lld सूची%@ जोड़ी गई।</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>आयात हुआ: %lld सूची%@, %lld कार्ड%@।</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>एक कार्ड जोड़ें</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>एक सूची जोड़ें</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>तस्वीर जोड़ें…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>कार्ड जोड़ें</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>सूची जोड़ें</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>जोड़ें या आयात करें</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>बोर्ड में जोड़ें</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>एनिमेशन</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>बोर्ड</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>शरीर, नींद और वे आँकड़े जिन पर आप नज़र रखते हैं</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>कार्ड</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>तस्वीर बदलें…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Trello का JSON एक्सपोर्ट, या Notion का CSV या Markdown एक्सपोर्ट चुनें।</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>पृष्ठभूमि तस्वीर चुनें…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>करने लायक शानदार चीज़ें</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>सृजन</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>दैनिक प्रोटोकॉल</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>कार्ड हटाएँ</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>सूची हटाएँ</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>सपने, यात्राएँ और बड़े दाँव</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>एनग्रेविंग</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>एक कार्ड लिखें</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Apple Notes या किसी भी टेक्स्ट से (पेस्ट करें)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Notion से (CSV या Markdown एक्सपोर्ट)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Trello से (JSON एक्सपोर्ट)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>लक्ष्य</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>कृतज्ञता</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>स्वास्थ्य</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>पैसा कैसे बनता है, हर दिन एक लीवर</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Trello से आयात करें</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>Apple Notes में नोट का टेक्स्ट चुनें और कॉपी करें (Ctrl+A, Ctrl+C), फिर यहाँ पेस्ट करें। कोई शीर्षक या ":" पर ख़त्म होने वाली पंक्ति एक सूची शुरू करती है; उसके नीचे का हर बुलेट या पंक्ति एक कार्ड है।</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>उदाहरण कार्ड शामिल करें</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>स्याही</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>जीवन दृष्टि</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>सूची का नाम</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>मैं</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>बाएँ ले जाएँ</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>दाएँ ले जाएँ</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>यहाँ ले जाएँ</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>मेरे मूल्य</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>मेरे लोग</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>मेरा काम</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>इसमें कोई सूची या कार्ड नहीं मिला।</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>अभी जोड़ने को कुछ नहीं है।</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Notion बोर्ड: CSV या Markdown के रूप में एक्सपोर्ट करें, फिर जोड़ें या आयात करें का उपयोग करें।</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>आपका दृश्य चित्रित हो रहा है… इसमें लगभग आधा मिनट लगता है।</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>पेंटिंग</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>एक नोट पेस्ट करें</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Notes से पेस्ट करें</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>कोई भी चुनें। बाद में आप उनका नाम बदल सकते हैं, क्रम बदल सकते हैं या हटा सकते हैं।</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>तस्वीरें</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>सबूत, जैसे-जैसे साल बीतता है</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>रिश्ते</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>याद दिलाने वाली बातें</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>पृष्ठभूमि हटाएँ</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>हटाएँ</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>तस्वीरें बनाने के लिए खाता में साइन इन करें।</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>आत्मा</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>सुझाई गई सूचियों से शुरू करें</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>उदाहरणों के साथ सुझाई गई सूचियाँ…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>सुझाई गई सूचियाँ</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>इसके लिए एक जेम चाहिए। साइडबार में जेम्स से और लें।</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>आज की सबसे ज़रूरी कुछ बातें</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>वे सवाल जो आप हर हफ़्ते पूछते हैं</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>वे नियम जिन पर आप चलते हैं</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>वैन गॉग</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>अभी की दृष्टि</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>अपने सबसे अच्छे रूप की कल्पना करें</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>कल्पना करें · 1 जेम</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>जलरंग</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>धन</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>साप्ताहिक समीक्षा</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>जो पहले से आपका साथ देता है</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>जो आपको ज़मीन से जोड़े रखता है</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>जो आप बनाते हैं और दुनिया को देते हैं</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>किसी मुश्किल दिन आपको क्या सुनना चाहिए</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>आप जीवन के किन हिस्सों पर नज़र रखते हैं?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>आपकी अटल बातें, क्रम से</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>जीवन के हर उस हिस्से के लिए एक कॉलम जिसे आप देखते हैं, और उसकी हर चीज़ के लिए एक कार्ड।</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>इसे चित्रित करें</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>चित्रित हो रहा है…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>कुछ गड़बड़ हो गई।</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Torvanel से संपर्क नहीं हो सका। 15 मिनट में फिर से कोशिश होगी।</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>आपके iPhone से 1 दिन</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>आपके iPhone से %lld दिन</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%1$@ · %3$lld में से #%2$lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · %lld दिन की लय</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld निभाए · %lld बाकी</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>एक दिन पहले</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>एक दिन बाद</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>वादा करें</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>कॉपी, ईमेल या सेव करें</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>ईमेल…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>उनके लिए जो Torvanel पर नहीं हैं। इसमें आपके आँकड़े, आपके वादे, आज पूरे हुए काम और आपके लक्ष्यों के शीर्षक होते हैं।</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>मैं वादा करता/करती हूँ…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>अपना वादा निभाएँ</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>किसी दोस्त से जुड़ें, टीम में मुकाबला करें और तारीख़ वाले वादे करें।</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>तारीख़ के साथ एक वादा करें</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>तारीख़ वाला एक ठोस वादा पाँच अस्पष्ट वादों से बेहतर है।</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>टेक्स्ट फ़ाइल के रूप में सेव करें…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>किसी से खुलकर कह दें।</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>चेक-इन कहीं भी भेजें</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>टेक्स्ट</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>इस हफ़्ते</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>आपकी Ridid टीम</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>आपका Torvanel साथी</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>आपके वादे</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>आपके अपने · मुश्किल रात के लिए</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>%@ तक</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>किसी दोस्त को बुलाएँ</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>निभाया</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>जुड़े हुए</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>समय बीता · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>शुरू करें या जुड़ें</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>इस हफ़्ते %2$lld टीमों में #%1$lld</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>2 से 8 लोग। आपकी टीम का Ridid सबका 7 दिन का औसत है, और छूटा हुआ दिन शून्य गिना जाता है।</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>%lld लोगों की टीम</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>इस कोड से कोई भी 7 दिनों तक जुड़ सकता है, अधिकतम 8 लोग।</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>अपना स्कोर जोड़ने के लिए आज में चेक-इन करें। छूटा हुआ दिन टीम के लिए शून्य गिना जाता है।</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>आज चेक-इन किया</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>लगातार दिन जब सबने चेक-इन किया</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>वैश्विक बोर्ड</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>%@ से जुड़ें</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>%@ से जुड़ें? इसमें %lld लोग हैं।</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>%@ से जुड़ें? इसमें %lld व्यक्ति है।</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>किसी टीम से जुड़ें</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>छोड़ें</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>यह टीम छोड़ें?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>खोजें</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>आमंत्रण कोड बनाएँ</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>नया कोड</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>आज अभी नहीं</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>आज का स्कोर भेजा जा रहा है…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>वैश्विक बोर्ड पर दिखाएँ</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>टीम शुरू करने या जुड़ने के लिए खाते में साइन इन करें।</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>एक टीम शुरू करें</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>टीम शुरू करें</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>टीम ZOVOZ · 7 दिन</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>टीम भर गई है</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>टीम का नाम</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>बोर्ड पर रैंक, आकार और स्कोर दिखते हैं। आपकी टीम का नाम कभी नहीं।</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>%2$lld में #%1$lld होती · बोर्ड पर नहीं</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>आपका नाम जो वे देखेंगे</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>आपके स्कोर आपके साथ चले जाते हैं। अगर आप आख़िरी हैं, तो टीम ख़त्म हो जाती है।</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>आपकी टीम</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>आपकी टीम आपका नाम, आज का चेक-इन और 7 दिन का औसत देखती है। और कुछ नहीं।</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ ने चीयर्स चालू नहीं किए हैं</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ आज आपका हौसला बढ़ा रहे हैं।</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>चीयर्स स्वीकारें</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>%@ का हौसला बढ़ाएँ</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>आज हौसला बढ़ाया</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>कोड कॉपी करें</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>लिंक कॉपी करें</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>लिंक ईमेल करें…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>अभी तक साझा नहीं किया</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>किसी दोस्त को बुलाएँ</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>यह आप दोनों के लिए ख़त्म हो जाएगी, सभी चीयर्स के साथ।</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>%@ के साथी बनें?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>कोड से जुड़ें</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>यह साझेदारी छोड़ें?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>दिन में एक चीयर</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>एक बार के लिए, 7 दिनों तक। वे इसे अपने फ़ोन या कंप्यूटर पर Torvanel में डालते हैं।</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>%@ साझा किया</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Torvanel पर किसी साथी से जुड़ने के लिए खाते में साइन इन करें।</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>आपका एक कोड खुला है; नया कोड उसकी जगह ले लेगा।</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>आप केवल अपने पिछले सात दिन और अपनी लय साझा करते हैं। जर्नल, लक्ष्यों या चैट से कुछ नहीं।</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>आप जुड़ गए हैं। आपके साथी के दिन उनके ऐप के साझा करते ही यहाँ दिखेंगे।</translation>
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
        <translation>स्तर %2$lld तक %1$lld Essence बाक़ी। यह सिर्फ़ आपके किए से मिलती है।</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>एक पूरा दिन</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>आरोहण करें</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>%@ तक आरोहण करें?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>आरोहण</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>आरोहण %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>स्तर %lld पर आप दस बार आरोहण कर सकते हैं, और आपका स्तर बना रहता है।</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>ध्रुवज्योति</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>कांस्य</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>कांस्य प्रतीक</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>दिव्य</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>दिव्य प्रतीक + तारों के कण</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>ब्रह्मांड</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>अगले पद तक जाएँ</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>भोर</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>हीरा</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>हीरे का प्रतीक + चमक</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>संध्या</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>शाश्वत</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>शाश्वत प्रतीक + धड़कती आभा</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>स्वर्ण</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>स्वर्ण प्रतीक + सुनहरी प्रगति पट्टी</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>सेटिंग्स › Vellmora में</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>स्तर %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>स्तर %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>स्तर %1$lld · %2$@। स्तर %4$lld तक %3$lld Essence बाक़ी। अपना पद देखने के लिए क्लिक करें।</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>स्तर %lld, सबसे ऊँचा। अपना पद देखने के लिए क्लिक करें।</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>सर्वोच्च आरोहण: पौराणिक दर्जा</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>पौराणिक प्रतीक + होलोग्राफ़िक प्रोफ़ाइल</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>ओब्सीडियन</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>ओब्सीडियन प्रतीक + गहरी आभा</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>पद के साथ मिले व्यक्तित्व</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>प्लैटिनम</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>प्लैटिनम प्रतीक + घूमता छल्ला</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>पहले स्तर %lld तक पहुँचें</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>गर्भगृह</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>दृश्य · हर पेज के पीछे</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>रजत</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>रजत प्रतीक + चमकती उपाधि</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>तारामंडल</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>मंदिर</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>सबसे ऊँचा स्तर।</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>उपाधियाँ</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>परात्पर</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>अभी आरोहण नहीं</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>स्तर %lld पर खुलता है</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>बिना पद</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>%@ लगाएँ</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>आपने आज का हर हिस्सा पूरा किया, आपका पहला पूरा दिन।</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>आपने आज का हर हिस्सा पूरा किया। अब तक %lld पूरे दिन।</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>आपका स्तर बना रहता है। आपका प्रतीक बदल जाता है।</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>इस दिन को एक कवच ने बचाया</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>पट्टियाँ हर अवधि में निभाए गए दिन दिखाती हैं; सफ़ेद निशान पिछली अवधि है। संख्या आपके Ridid में बदलाव है।</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>सबसे लंबी लय</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>दैनिक</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>साप्ताहिक</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>मासिक</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>हर 7 निभाए गए दिनों पर एक कवच मिलता है, और आप 3 रख सकते हैं। छूटा हुआ दिन अपने-आप एक कवच ख़र्च कर देता है, इसलिए एक चूक से आपकी लय कभी नहीं टूटती।</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>पिछली अवधि</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>कवच</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>कवच</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>हाज़िर रहे</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>हाज़िर रहे · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>हाज़िर रहे, जितना सधा उतना चमकीला</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>लय</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>इस महीने</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>दिन निभाए</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>आज निभाया</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>आज अभी बाक़ी है</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>कवच के बिना</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>सर्वश्रेष्ठ</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>भीतरी और बाहरी दुनिया में संतुलन · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>चित्र कॉपी करें</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>दिन सधा</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>दिन सधे</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>इसके साथ खोलें…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>कवच</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>इस रूप में सहेजें…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>लय साझा करें</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>फ़ोल्डर में दिखाएँ</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>इस हफ़्ते</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%2$lld में से %1$lld दिन निभाए (पिछले महीने %3$lld)।</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%2$lld में से %1$lld दिन निभाए (पिछले हफ़्ते %3$lld)।</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>आज को अपने हफ़्ते से मिलाने के लिए कुछ और दिन चेक-इन करें।</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>आज को अपने हफ़्ते के सामने देखने के लिए Ridid पर चेक-इन करें।</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>ढलान पर</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>अभी शुरू नहीं</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>रफ़्तार पकड़ रहा</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>इसका रुझान देखने के लिए %lld दिन Ridid आँकें।</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>इस महीने Ridid %lld घटा।</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>इस हफ़्ते Ridid %lld घटा।</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>इस महीने Ridid %lld बढ़ा।</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>इस हफ़्ते Ridid %lld बढ़ा।</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>बढ़त पर</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>हाज़िर</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>स्थिर</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>आपके पिछले सात दिनों के मुक़ाबले आज का Ridid %@ है।</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>%@ पर Torvanel सर्वर से संपर्क नहीं हो पा रहा।</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>आपका Vellmora अभी इसकी योजना नहीं बना सका।</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>कैलेंडर बंद है। इसे Ostrelle OS → सेटिंग्स → कैलेंडर में चालू करें।</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>इसे कैलेंडर में नहीं जोड़ा जा सका: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>कोई भी कैलेंडर नए इवेंट नहीं लेता।</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>क्या Ostrelle OS आपके कैलेंडर इस्तेमाल करे?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS आज के इवेंट पढ़ता है ताकि उनके आसपास योजना बना सके, और आपके चुने हुए ब्लॉक, हर एक रिमाइंडर के साथ, सेटिंग्स → कैलेंडर में चुने गए कैलेंडर में जोड़ता है। आप इसे वहाँ कभी भी बदल सकते हैं।</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>डिफ़ॉल्ट कैलेंडर</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>नए इवेंट यहाँ जोड़ें</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>ताओ धर्म</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>अंतरधार्मिक</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>छोड़ देना</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>स्टोइक</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>आमीन</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>दबाए रखें…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>आमीन के लिए दबाए रखें</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>प्रार्थना पूरी करने के लिए दबाए रखें। इससे आज का सिलसिला बना रहता है।</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>आज की प्रार्थना</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>आज रात की प्रार्थना</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>आज प्रार्थना की</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>एक मिनट से कम</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>%@ के लिए अगली प्रार्थना</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>यह प्रार्थना सहेजें</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essence · प्रार्थना के दिन: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>आपको क्या चाहिए?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>दूसरी</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>प्रार्थनाएँ ऐप बिल्ड के साथ लोड होती हैं।</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>आपने आज प्रार्थना की</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>प्रार्थना के दिन: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>सहेजी गईं · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n प्रार्थना</numerusform>
            <numerusform>%n प्रार्थनाएँ</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>जो आप ढो रहे हैं, उसके लिए</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>पवित्र परंपराएँ</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>प्रार्थना और समर्पण</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>इसे ईश्वर के पास, स्रोत के पास, अपने उच्च स्व के पास ले जाएँ।</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>हर दिन एक अरब से ज़्यादा लोग प्रार्थना करते हैं। आज आप भी उनमें से एक हैं।</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>प्रार्थना किससे</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>प्रभु</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>ईश्वर</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>ब्रह्मांड</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>इससे घर की प्रार्थनाओं की शुरुआत बदलती है।</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>सार्वजनिक डोमेन के अनुवाद; हर एक अपने संस्करण का नाम बताता है।</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>किसी प्रार्थना को यहाँ रखने के लिए बुकमार्क करें।</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>%@ बाकी · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld मिनट</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n मिनट का सामंजस्य।</numerusform>
            <numerusform>%n मिनट का सामंजस्य।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n मिनट की बॉक्स श्वास।</numerusform>
            <numerusform>%n मिनट की बॉक्स श्वास।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n मिनट तक लंबी साँस बाहर।</numerusform>
            <numerusform>%n मिनट तक लंबी साँस बाहर।</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n मिनट की 4-7-8 शांति।</numerusform>
            <numerusform>%n मिनट की 4-7-8 शांति।</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>4-7-8 शांति</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>कुछ मिनट की स्थिर साँस। इससे आपका सिलसिला बना रहता है और Essence मिलता है।</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>बॉक्स श्वास</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>फिर से साँस लें</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>साँस छोड़ें</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>सामंजस्य</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>अपने शरीर में लौट आइए।</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>पहले ही खत्म करें</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>पाँच अंदर, पाँच बाहर। स्थिर और एक समान।</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>चार अंदर, रोकें, बाहर, रोकें। मन साफ़ करता है।</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>रोकें</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>चार अंदर, सात रोकें, आठ बाहर। सुकून के लिए।</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>अवधि</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>अंदर से ज़्यादा देर बाहर। शरीर को शांत करता है।</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>आज का सिलसिला बना रहा।</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Vellmora मार्गदर्शन</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>यह इसी कंप्यूटर पर रहता है। %@ बस उन तक पहुँचने में आपकी मदद की पेशकश करता है, और कभी किसी से संपर्क नहीं करता।</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>दो हफ़्तों में %lld%@ दिन</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld में से %lld चुने गए</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>जोड़ें</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>एक संदेश कॉपी करता है और अगर कोई मेल या मैसेजिंग ऐप है तो उसे खोलता है। भेजते आप ही हैं।</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>ईमानदारी</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>साहस</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>परिवार</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>आस्था</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>हुनर</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>स्वतंत्रता</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>दयालुता</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>अनुशासन</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>शांति</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>विकास</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>सेवा</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>जब आपके संकल्प %@ की सेवा करते हैं और आप उन्हें निभाते हैं, तब यह भरता है। सात निभाए गए दिन इसे भर देते हैं।</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>%@ को संदेश भेजें</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>नाम</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>अपने orlin को नाम दें।</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>अभी तक सेवा नहीं हुई</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>या अपने शब्दों में</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>फ़ोन या ईमेल (वैकल्पिक)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>तीन बातें, जिनके लिए आप चाहते हैं कि आपके दिन जाने जाएँ। हर सुबह का संकल्प इनमें से किसी एक की सेवा कर सकता है।</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>आप · मूल्य</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>आपका orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>एक अंत</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>बीच का समय</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>एक नई शुरुआत</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ आपकी बताई बातों से शब्द सुझा सकती है। जो शब्द आप सहेजते हैं वे आपके हैं, और वह उन्हें वैसे ही इस्तेमाल करती है जैसे लिखे गए हैं।</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>कोई नौकरी, कोई रिश्ता, कोई जगह, या खुद का कोई रूप जो अब ठीक नहीं बैठता। इस दौर को नाम देने से %@ के आपसे बात करने का तरीका बदल जाता है।</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>बदलाव का एक दौर</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>कोई पहचान, कोई भूमिका, कोई आदत…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>अर्जुन अपने रथ के आसन पर बैठ गया,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>और धनुष-बाण गिरा दिए, मन से दुखी होकर।</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>क्या आप किसी चीज़ से आगे निकल रहे हैं?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>अपना कर्म बेहतर है, भले ही उसमें दोष हो,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>भगवद्गीता %@ · सर एडविन आर्नल्ड, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>कुछ दिन शाम से बंद करें, फिर यह भर जाएगा: आपने क्या निभाया, क्या छोड़ा, और क्या आपने वह काम के लिए ही किया।</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>उभरता हुआ</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>इस दौर को समाप्त करें</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>%@ के साथ खोजें</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>भगवद्गीता से</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>इस कंप्यूटर पर आपके शाम के जवाबों से।</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>मेरा धर्म खोजने में मेरी मदद करो। एक बार में एक ही सवाल पूछो।</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>यह परखने में मेरी मदद करो कि क्या यही सच में मेरा धर्म है।</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>पिछले मसौदे छिपाएँ</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>अपना कर्तव्य जैसे भी हो, चाहे वह असफल हो,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>जो स्थिर है</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>यह कैसे बदला</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>मुझे लगता है कि शायद मैं किसी चीज़ से आगे निकल रहा हूँ। यह समझने में मदद करो कि क्या यह बदलाव का दौर है।</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>मैं बदलाव के दौर में हूँ। मैं इसमें जहाँ हूँ, वहाँ मेरी मदद करो।</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>आपके शब्दों में</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>आपके शब्दों में · मसौदा %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>सत्कर्म ही</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>मेरा धर्म</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>मेरा बदलाव का दौर</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>इसे नाम तभी दें जब यह सच में ठीक लगे।</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>गीता की शिक्षा के रूप में, एक परंपरा के नक्शे की तरह प्रस्तुत। शाम का सवाल, काम के लिए या उससे मिलने वाले फल के लिए, 2.47 से आता है।</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>जिससे आगे निकल रहे हैं</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>बदलाव का दौर</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>बदलाव का दौर · %@ से</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>हाँ कहें, तो %@ ज़्यादा पूछेगी और कम दबाव डालेगी, आपके पुराने स्व का शोक आपके साथ मनाएगी, और इसमें शामिल लोगों को लेकर किसी का पक्ष नहीं लेगी।</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>%@ से इस बारे में बात करें</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>पहले बात करके देखें</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>दूसरों के कर्म से, चाहे वह उत्तम ढंग से किया जाए।</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>बजाय उन कामों के जो उसके नहीं, चाहे वे अच्छे लगें।</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>गीता निराशा से, मोड़ के क्षण पर शुरू होती है। शिक्षा उसके बाद, एक लंबी बातचीत के ज़रिए आती है।</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>जो काम मेरा है, वह है…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>तुम्हारी प्रेरणा हों, उनसे मिलने वाला फल नहीं।</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>आपका करने का काम क्या है?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>जो सच बना रहता है…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>आपकी शामें क्या दिखाती हैं · पिछले 30 दिन</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>आप कौन बन रहे हैं…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>विलियम ब्रिजेस ने बदलाव को पहले एक अंत, फिर उलझन भरा बीच का समय, और फिर एक नई शुरुआत बताया। बीच के समय में ही नया स्व बनता है।</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>हाँ, मैं इसी दौर में हूँ</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>आप · धर्म</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>आप · दौर</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>आपके मूल्य बताते हैं कि क्या मायने रखता है। आपका धर्म वह काम है जो आपका है, और आप उसे अपने ही दिनों में देखते हैं।</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>काम के लिए</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>जो मिला उसके लिए</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>आधा</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>छोड़ा</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>यही श्रेष्ठ है कि मनुष्य करे</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 मिनट</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 मिनट</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 घंटा</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 मिनट</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 घंटे</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>%1$@ को %2$@ बजे के लिए जोड़ा गया, 10 मिनट पहले एक रिमाइंडर के साथ।</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>पिछला महीना</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>अगला महीना</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>कैलेंडर में जोड़ें</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>शेड्यूल करें</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>कब</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>अवधि</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Vellmora का मार्गदर्शन</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>पहले साँस लें</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>अभी नहीं · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>पहले मेरे साथ साँस लें।</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld मिनट · बाकी सब पीछे हट जाता है</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>फ़ोकस समाप्त करें</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>बाकी ऐप्स जैसे हैं वैसे ही रहेंगे: यह डेस्कटॉप Ostrelle OS को उन्हें छिपाने नहीं देता।</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>सुनें कि सबसे ज़्यादा क्या मायने रखता है, फिर बाकी सब ब्लॉक करें। %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld बाकी, आपके कैलेंडर के हिसाब से फिट किए गए</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>अपनी 3 चीज़ों को अपने कैलेंडर के हिसाब से फिट करें</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>अब क्या?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>आपके कामों, लक्ष्यों और आप कैसा महसूस करते हैं, उससे एक अगला कदम</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>आपका अगला कदम</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>मेरी 3 चीज़ों में जोड़ें</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 मि.</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 मि.</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 मि.</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 घं.</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 मि.</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>आज की 3 चीज़ों में से एक।</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>इस ओर कदम: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>रखने के लिए कुछ नहीं: पहले आज की 3 चीज़ें या लक्ष्य के कदम जोड़ें।</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Plan my day को आपका व्यस्त समय देखना होगा। इसे Ostrelle OS → सेटिंग्स → कैलेंडर में चालू करें।</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld रात 9 बजे से पहले फिट नहीं हुए। कल भी ठीक है।</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>आपके कैलेंडर में %lld ब्लॉक जोड़े गए।</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS के साथ योजना बनाई गई।</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>आपके बाकी काम और लक्ष्य के कदम, आपके कैलेंडर में पहले से मौजूद चीज़ों के हिसाब से फिट किए गए।</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>योजना के लिए कोई काम जोड़ें…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>सब कैलेंडर में जोड़ें</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ इसे पढ़ रहा है…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld आदतें</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld सूचियाँ</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 आदत</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 सूची</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>इस कंप्यूटर में जोड़ें</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>इस कंप्यूटर में जोड़ा गया</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>जोड़ा गया · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>आवाज़ से जवाब दें</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>विचारक में %@ से पूछें</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>दिन शुरू करें</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>शरीर</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>शांति</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>मार्गदर्शिका कैटलॉग तक नहीं पहुँच सके। ऐप के साथ आने वाली मार्गदर्शिकाएँ दिखाई जा रही हैं।</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>दैनिक प्रोटोकॉल, आपके बोर्ड पर एक सूची के रूप में</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>हर एक आपके Vellmora को एक आवाज़ दे सकती है, आपके बोर्ड में एक दैनिक प्रोटोकॉल और सूचियाँ जोड़ सकती है, और अपने जर्नल प्रश्न ला सकती है। वह जो कुछ भी जोड़े, आप उसे बदल या हटा सकते हैं।</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>शाम पूरी हुई</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>शाम की समीक्षा</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>शाम · जर्नल</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>शाम: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>पूरा करें</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>एकाग्रता</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>मुफ़्त। आप इसे कभी भी हटा सकते हैं।</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>इसके प्रश्न जर्नल पेज पर</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>इसकी आवाज़ और जर्नल प्रश्न बंद हो जाते हैं। इसके जोड़ी गई बोर्ड सूचियाँ बनी रहती हैं, जब तक आप उन्हें भी न हटाएँ।</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>जर्नल प्रश्न</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>आपके विज़न बोर्ड के लिए सूचियाँ</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>इसे फिर से देखें</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Torvanel टीम द्वारा बनाई गईं और दिखने से पहले जाँची गईं।</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Torvanel टीम द्वारा बनाई गईं। कैटलॉग खुलने पर और आएँगी।</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>सुबह पूरी हुई</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>सुबह का संकल्प और शाम की समीक्षा, आपके Vellmora के जवाब के साथ। कभी भी आवाज़ से जवाब दें।</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>सुबह · जर्नल</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>सुबह: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>आगे</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>अभी कोई मार्गदर्शिका नहीं।</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>बोर्ड खोलें</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>प्रोग्राम जो आपके कंप्यूटर के भीतर चलते हैं।</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>उद्देश्य</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>पढ़ने के लिए</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>मार्गदर्शिका और उसकी बोर्ड सूचियाँ हटाएँ</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>मार्गदर्शिका हटाएँ, उसके कार्ड रखें</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>यह मार्गदर्शिका हटाएँ?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>दिन तय करें। दिन पूरा करें।</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>आवाज़ रोकें</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>संस्करण %lld पर अपडेट करें</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>जितना चाहें उतना कम या ज़्यादा लिखें</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>यहाँ लिखें</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>आप आज को पूरा होने दे सकते हैं।</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>आपका Vellmora हर प्रश्न बोलकर पूछता है; बोलकर जवाब दें।</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>आपका Vellmora अपने सुरक्षा नियम और संकट में देखभाल बनाए रखता है। मार्गदर्शिका केवल लहजा और ध्यान तय करती है।</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>आपका Vellmora %@ के रूप में बोलता है</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>आपका Vellmora, %@ के रूप में</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>आपकी दिशा तय है।</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>आपकी पिछली सुबहें और शामें यहाँ दिखेंगी।</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>जोड़ी गई</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>शाम</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>जर्नल</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>छूट गया? अभी लिखें</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>सुबह</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>आपके Vellmora के ज़रिए बोल रही है</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>आज रात</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>लिखा गया</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>सुबह का Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>चुनें कि आज क्या मायने रखता है।</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>शाम का चिंतन</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>आज की समीक्षा करें और चुनें कि आगे क्या है।</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>आप अभी कैसा महसूस कर रहे हैं?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>भारी</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>फीका</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>जीवंत</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>आप अपने जीवन में किस बात की कद्र करते हैं?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>आज आप अपनी शांति कैसे बनाए रखेंगे?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>आप किस ओर निर्माण कर रहे हैं?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>कौन से 3 काम पूरे करके मुझे उपलब्धि का एहसास होगा?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>मेरे नियंत्रण में क्या है?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>मेरे नियंत्रण में क्या नहीं है?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>दिन शुरू करने से पहले मैं कौन-सा विचार छोड़ना चाहूँगा?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>आज आप कौन बनना चाहते हैं?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>आज के दिन ने आपको कैसा छोड़ा?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>आज आप कहाँ अपने सबसे अच्छे रूप में थे?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>क्या कोई पल है जिसे आप अलग तरह से संभालते?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>क्या कुछ ज़रूरी अधूरा रह गया?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>क्या आपने ज़्यादातर सोचकर जवाब दिया या बस प्रतिक्रिया की?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>आज आपके फ़ैसलों का मार्गदर्शन किसने किया?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>क्या यह उस व्यक्ति को दर्शाता है जो आप बनना चाहते हैं?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>कल आप कौन-सा एक काम करेंगे?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>आप क्या छोड़ देना चाहेंगे?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>मुखौटे में</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>सतर्क</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>मिला-जुला</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>ज़्यादातर मैं</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>पूरी तरह मैं</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>अपनी सीमाओं के बारे में ईमानदार, कोई मुखौटा नहीं, कोई दिखावा नहीं।</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>सुबह</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>दोपहर</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>शाम</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>कभी भी</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>पानी + इलेक्ट्रोलाइट</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>पहले 15 मिनट फ़ोन नहीं</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>प्रार्थना, मौन या स्थिरता</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>हिलें-डुलें, टहलें या स्ट्रेच करें</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>कसरत</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>एक सीख पढ़ें</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>दोपहर 3:30 के बाद कैफ़ीन नहीं</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>एक सार्थक जुड़ाव</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>नींद के समय की रक्षा करें</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>रोज़ %lld</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>रोज़ 1</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · आराम का दिन</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · %lld दिन की लय · सर्वश्रेष्ठ %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · सर्वश्रेष्ठ %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%2$lld में से %1$lld पूरे</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>हो गया। वापस लेने के लिए फिर से टैप करें।</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>एक दर्ज करें</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>आज आप ख़ुद के प्रति कितने सच्चे रहे?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>संपादित करें…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>आदत हटाएँ</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>आज</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>आदत, जैसे 8–12 हज़ार क़दम चलना</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>तय दिन</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>नई आदतें</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>आप हर दिन क्या करेंगे?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>या अपनी ख़ुद की</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>आदत संपादित करें</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>हटाएँ</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>अभी करना है</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>नई आदत</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>कुछ छोटी आदतों से शुरुआत करें।</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>शुरुआत के लिए कुछ चुनें। हर एक का एक लक्ष्य, तय दिन और दिन का एक समय होता है।</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>अपनी आदतें चुनें</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>दिन</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>सप्ताह</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>महीना</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>वर्ष</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>दैनिक zovoz समीक्षा</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>साप्ताहिक zovoz समीक्षा</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>मासिक zovoz समीक्षा</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>वार्षिक zovoz समीक्षा</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld पूरे</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld आभार</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld मोड़</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>अगला दिन</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>अगला सप्ताह</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>अगला वर्ष</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>आपका Vellmora इस दिन के चेक-इन, पूरे किए काम और आभार पढ़ता है, फिर आपकी जीतें, एक बदलाव और आपका फ़ोकस बताता है।</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>आपका Vellmora इस सप्ताह के चेक-इन, पूरे किए काम और आभार पढ़ता है, फिर आपकी जीतें, एक बदलाव और आपका फ़ोकस बताता है।</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>आपका Vellmora इस महीने के चेक-इन, पूरे किए काम और आभार पढ़ता है, फिर आपकी जीतें, एक बदलाव और आपका फ़ोकस बताता है।</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>आपका Vellmora इस वर्ष के चेक-इन, पूरे किए काम और आभार पढ़ता है, फिर आपकी जीतें, एक बदलाव और आपका फ़ोकस बताता है।</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>मेरा दिन Ridid करें</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>मेरा सप्ताह Ridid करें</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>मेरा महीना Ridid करें</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>मेरा वर्ष Ridid करें</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>जीतें</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>बदलाव</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>फिर से समीक्षा करें</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>पीछे देखें, फिर zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>दैनिक, साप्ताहिक, मासिक, वार्षिक। आपने क्या किया, एक ईमानदार बदलाव, और आगे किस ओर बढ़ना है।</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>जब यह सच हो जाए तो कैसा दिखेगा, उसकी एक तस्वीर जोड़ें</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>जो आप बना रहे हैं, उसे नाम दें।</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>आज की 3 चीज़ें भर चुकी हैं। पहले एक पूरी करें या हटाएँ।</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>आप क्या बन रहे हैं</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>यहाँ लक्ष्य ख़ुद से किया एक वादा है, एक वजह और आज के पहले क़दम के साथ।</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>लक्ष्य जोड़ें</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>अपना पहला लक्ष्य जोड़ें</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>क्योंकि %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>साप्ताहिक क़दमों में बाँटें</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>"%@" के लिए एक तस्वीर चुनें</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>पूरा: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>हासिल</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>आज कैसे</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>हासिल के रूप में चिह्नित करें</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>पूरा चिह्नित करें: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>अधूरा चिह्नित करें</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>नया लक्ष्य</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>प्रगति</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>क़दम फिर से बनाएँ</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>लक्ष्य हटाएँ</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>काम के बाद 3 किमी दौड़ें</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>हाफ़ मैराथन दौड़ें</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>ताकि मेरा शरीर ज़िंदगी से मेरी चाहतों के साथ चल सके</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>क़दम</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>लक्ष्य</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>अधिकतम तीन। उसे देखें, बताएँ कि वह क्यों मायने रखता है, फिर आज उसे सच बनाएँ।</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>आप क्या बना रहे हैं?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>यह क्यों मायने रखता है</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>आपके सभी लक्ष्यों में</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>इस सप्ताह पूरे</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>3 में से</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Ostrelle OS से।</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>यह क्यों मायने रखता है: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>सब तैयार है</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>सब की अनुमति दें</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>पहले से Torvanel ऐप है? वही साइन-इन इस्तेमाल करें।</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>जो आपको भटकाता है, उसे ब्लॉक करें। जब वह बुलाए, Vellmora आपको सही राह पर ले आता है।</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>कैलेंडर और ब्राउज़र नियंत्रण की अनुमति पहली बार इस्तेमाल पर माँगी जाती है।</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>%@ जाँचा गया</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>जाँच हो रही है…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>अपने आप अपडेट जाँचता है।</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>जाँच नहीं हो सकी। थोड़ी देर में फिर कोशिश करें।</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Ostrelle OS %@ डाउनलोड हो रहा है…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>हर दिन मुफ़्त: 5 Quibra और 3 Rudiz Ov स्क्रीन रीड। उसके बाद हर एक पर 1 जेम।</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>मुफ़्त। Torvanel ऐप और इस कंप्यूटर के लिए एक ही खाता; इसी से Vellmora को आवाज़ मिलती है।</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>मेरी रक्षा करो</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>अपने उच्च स्व को सुनें, करने लायक एक काम पाएँ, और बाकी सब को पीछे हटने दें।</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>जर्नल के जवाब के लिए आपका लिखा हुआ भेजा जाता है। आपके चेक-इन, लक्ष्य, जर्नल और ब्लॉक इसी कंप्यूटर पर रहते हैं।</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Vellmora को देखने और सुनने दें</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>अपने Vellmora से मिलिए।</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>माइक्रोफ़ोन और वाणी</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>सुबह और शाम चालू हैं। आप में अपने orlin का नाम रखें, और सेटिंग्स में कुछ भी बदलें। Ctrl+/ सभी शॉर्टकट दिखाता है।</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>कुछ भी सहेजा नहीं जाता या प्रशिक्षण में इस्तेमाल नहीं होता, और जब तक आप न पूछें, कुछ नहीं भेजा जाता।</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>सेटिंग्स खोलें</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>किसी भी चीज़ पर Ctrl+Alt+Space दबाएँ। Vellmora देखता है और बताता है कि उसका मतलब क्या है।</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: अपने उच्च स्व को सुनें और उस एक काम पर ध्यान दें।</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>सभी देखें</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>एक बार सेट करें</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>पूछने पर Vellmora के साथ साझा करें</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>साइडबार के नीचे कभी भी साइन इन करें: पूछने, Rudiz Ov और आवाज़ के लिए खाता चाहिए।</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>साइन इन करें या अपना खाता बनाएँ</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>ताकि Vellmora वह देख सके जिस पर आप इशारा करते हैं, सिर्फ़ तब जब आप हॉटकी दबाएँ।</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>लगभग एक मिनट लगता है।</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>किसी भी चीज़ के बारे में पूछने के लिए दबाएँ। स्क्रीन पर बनाने और अपनी बात कहने के लिए दबाए रखें; पूछने के लिए छोड़ दें। Esc बंद करता है।</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora इस विंडो के पीछे आपकी स्क्रीन पर जो है उसे देखता है और एक बात बताता है। आज की मुफ़्त quibras में से एक लगती है।</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>तीन स्विच, बस एक बार। जब तक आप न पूछें, कुछ नहीं भेजा जाता।</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>अभी एक quibra आज़माएँ</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>शेयरिंग बंद करें</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>ठीक-ठीक क्या साझा होता है</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>आपके कर्सर के नीचे जो है, वह जवाब के लिए Torvanel सर्वर पर जाता है। न कभी सहेजा जाता है, न प्रशिक्षण में लगता है।</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>जब आप पूछते हैं, तो आपके कर्सर के नीचे की स्क्रीन का स्क्रीनशॉट, उसके पास का टेक्स्ट, आपका सवाल और पिछले पाँच मिनट की आपकी आख़िरी कुछ quibras के शब्द Torvanel सर्वर पर जाते हैं, जो जवाब के लिए एक SI (AI) मॉडल से पूछता है।</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>ज़रूरत के पल में ज्ञान, आपकी स्क्रीन पर किसी भी चीज़ पर। आपका उच्च स्व आपके मानवीय स्व को राह दिखाता है, एक-एक सच्चे कदम से।</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>आप साइन इन हैं।</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>आप तैयार हैं</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>आपका ऐप नवीनतम है।</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>आपका Vellmora, आवाज़, जेम्स और प्लान वही हैं जो Torvanel ऐप में हैं।</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>स्क्रीन एक्सेस पूरा करें</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>रीसेट नहीं हो सका। Linux में इसके लिए कोई स्विच नहीं है: लॉगिन स्क्रीन पर X11 सेशन चुनें, फिर Ostrelle OS दोबारा खोलें।</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>ऊपर खींचें</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>एक्सेस दें</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>पहले से है</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>चालू है</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>लॉग आउट करें, लॉगिन स्क्रीन पर X11 या Xorg सेशन चुनें, और फिर से लॉग इन करें।</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>अभी चालू नहीं है। यह सेशन किसी भी ऐप को स्क्रीन पढ़ने नहीं देता: X11 सेशन से लॉग इन करें।</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>X11 डेस्कटॉप पर Ostrelle OS आपके पॉइंटर के नीचे की स्क्रीन पढ़ सकता है। Wayland में कोई भी ऐप नहीं पढ़ सकता।</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>डेस्कटॉप की सेटिंग्स फिर से खोलें</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>यह जाँचने के लिए कि Vellmora आपकी स्क्रीन देख सकता है, एक्सेस दें दबाएँ।</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>स्क्रीन पढ़ने के लिए X11 चाहिए</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS फिर से खोलें</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>पूरा करने के लिए फिर से खोलें</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>रीसेट करें और फिर से पूछें</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>स्क्रीन एक्सेस चालू है</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>खींचना छोड़ें, यह सूची में है</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>X11 सेशन पर जाएँ</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>चालू किया फिर भी काम नहीं कर रहा? शायद यह सेशन इसकी अनुमति ही नहीं देता।</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora तभी देखता है जब आप हॉटकी दबाते हैं।</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>अब स्क्रीन पढ़ी जा सकती है। देखना शुरू करने के लिए Ostrelle OS को रीस्टार्ट करना होगा।</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>आपके डेस्कटॉप की सेटिंग्स में स्क्रीन पढ़ने का कोई स्विच नहीं है। यह X11 सेशन में काम करता है।</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>पूरी करने की 3 चीज़ें</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>ज़िंदा महसूस करें</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>कद्र करें</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Ridid चेक-इन</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>आपका अगला छोटा कदम</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>आप कहाँ फिसल रहे हैं</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>तीन जोड़ें</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>तय</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>खुला</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>3 में से %lld</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>सुबह लिखी गई</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>सुबह बाकी</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>शाम लिखी गई</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>आज %lld</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>5 में से %lld</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>संतुलन %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>प्रार्थना हो गई</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>कुछ नहीं</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>सभी %lld दिखाएँ</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>कम दिखाएँ</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>पूरे हुए छिपाएँ</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>तुमने वादा किया था: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>इसकी तारीख़ %@ थी। ख़ुद से किए वादे निभाकर ही ख़ुद पर भरोसा बनता है।</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>आज इसका सबसे छोटा हिस्सा कर लो, या ईमानदारी से नई तारीख़ तय करो।</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>तुम्हारी %lld दिन की लय आज अभी खुली है</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>हाज़िर होना ही आदत है; बाक़ी सब इसी पर टिका है।</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>एक मिनट साँस लेना इसे बनाए रखता है।</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>तुमने चेक-इन करना छोड़ दिया है</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>पिछले 3 में से %lld दिन बिना Ridid रीडिंग के। जिस पर नज़र नहीं रखते, वह भटक जाता है।</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>अभी Ridid को रेट करो। बस तीस सेकंड लगते हैं।</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>आज की चीज़ों में से %lld अभी बाक़ी है</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>आज की चीज़ों में से %lld अभी बाक़ी हैं</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>दिन ढल रहा है। अधूरे काम कल तक तुम्हारे साथ चलते हैं।</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>सबसे छोटे से शुरू करो: %@। दो मिनट।</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>“%@” आगे नहीं बढ़ा</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>जो लक्ष्य आगे नहीं बढ़ता, वह बस एक इच्छा बन जाता है।</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>तुमने कहा था कि यह इसलिए ज़रूरी है क्योंकि %@।</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>एक कदम उठाओ: %@।</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>लक्ष्य में इसे हफ़्ते के कदमों में बाँटो, फिर पहला कदम उठाओ।</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>इस हफ़्ते ध्यान भटकाने वाली चीज़ों ने तुम्हें %lld बार खींचा</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>हर खिंचाव ध्यान की क़ीमत लेता है, भले ही तुम जीत जाओ।</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>एक घंटे के लिए अपने ब्लॉक लॉक करो और फ़ोन दूसरे कमरे में रख दो।</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>तुमने तीन दिनों से जर्नल नहीं लिखा</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>सोच-विचार के बिना दिन आगे बढ़ने के बजाय दोहराते रहते हैं।</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>आज रात एक ईमानदार पंक्ति लिखो।</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>हाल में तुमने ख़ुद को अपने प्रति सच्चा महसूस नहीं किया</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>प्रामाणिकता का औसत 5 में से %@ रहा है।</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>एक ऐसी जगह बताओ जहाँ तुम ख़ुद के ख़िलाफ़ चल रहे हो, और उस पर बात करो।</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>एक पंक्ति लिखो: आज तुम अपनी शांति कैसे बनाए रखोगे?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>तुम्हारा फ़ोकस: %@।</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>आज की तीन चीज़ों में से एक।</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>%@ की ओर एक कदम।</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>%@ की ओर आज का कदम।</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>एक काम लिख लो जो तुम आज पूरा करना चाहते हो।</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>दिमाग़ से निकालकर काग़ज़ पर।</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>रेट करो कि अभी तुम ख़ुद को कितना संतुलित महसूस करते हो।</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>तीस सेकंड। इससे पता चलता है कि कहाँ से शुरू करना है।</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>एक मिनट साँस लो।</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>पहले शरीर को शांत करो; बाक़ी सब आसान हो जाता है।</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>दिन समेटो: कल तुम कौन-सा एक काम करोगे?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>उठो, एक गिलास पानी पियो और खिड़की से बाहर देखो।</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>जब कुछ और शुरू न हो, तो एक नई शुरुआत।</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>बस शुरू करो और दो मिनट यह करो: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>बस शुरू करो। दो मिनट भी गिने जाते हैं।</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>आज किए गए छोटे कदम, और इस हफ़्ते निभाए गए दिन</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 हफ़्ता</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>छोटा करो, कुछ और चुनो, या Vellmora से पूछो</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>पूरा आकार</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>इसे छोटा करो</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>कुछ और</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Vellmora से एक माँगो</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>इस पर ध्यान</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>कोई एक फ़ोकस नहीं</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>लिखो</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>अभी रेट करो</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>अभी साँस लो</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>2 मिनट शुरू करो</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>आज में गिना जाता है · +Essence</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>एक काम जो तुम आज पूरा करना चाहते हो</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>तुम्हारी 3 चीज़ों में · +Essence</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>तुम्हारी पहली प्रविष्टि · +Essence</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>लगातार दिन: %lld%@ · +Essence</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>आज Ridid: %lld · +Essence</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>तुमने शुरू कर दिया। यही सबसे मुश्किल था।</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>जब तक ठीक लगे, चलते रहो।</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>दो मिनट पूरे।</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>इसे पूरा करो, या रफ़्तार बनाए रखो।</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>मैंने कर लिया</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>रोकें</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>स्थिरता</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>अमल</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>संतुलन</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>समापन</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>नींद, आधार, ठहराव</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>काम, उसे पूरा करना</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>दबाव में संयम</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>जो शुरू किया उसे पूरा करना</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>आज आप कितने संतुलित हैं?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>चेक-इन सहेजें</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>फिर से चेक-इन करें</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>आज का rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld रीडायरेक्ट चुने · %lld ब्लॉक टिके रहे</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>जीवंत</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>आज मुझे किस बात से जीवंत महसूस होगा?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>पूरा करें</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 काम, जिन्हें करके मुझे उपलब्धि का एहसास होगा</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>काम %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Ostrelle OS से: आज के 3 कामों में से एक।</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>आज की 3 बातें, जिनकी मैं कद्र करता हूँ</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>अच्छा</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>सुखद</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>ख़ुश</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>आनंदित</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>संतुष्ट</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>बुरा</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>असुखद</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>उदास</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>डरा हुआ</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>ग़ुस्सा</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>शायद ही कभी</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>कभी-कभी</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>अक्सर</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>बहुत बार</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>सकारात्मक %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>नकारात्मक %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>संतुलन</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>फिर से करो</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 छोटे सवाल कि पिछले चार हफ़्तों में तुमने कितनी बार अच्छा और बुरा महसूस किया।</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>मेरी अंदरूनी दुनिया जाँचो</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>एक भलाई प्रश्नावली (Diener, 2009), ऊर्जा या फ़्रीक्वेंसी की रीडिंग नहीं।</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>पिछले चार हफ़्तों में तुमने कितनी बार महसूस किया…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>मेरा संतुलन देखो</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · कर्म</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · जागरूकता</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>सवाल पूछकर, रीडायरेक्ट चुनकर, चेक-इन करके, काम पूरे करके और लॉक निभाकर कमाओ।</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>आप कहाँ फिसल रहे हैं · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>कुछ भी नहीं फिसल रहा। यही लय बनाए रखो।</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>अभी ठीक करो</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>यहाँ जाएँ</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>हर पेज</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>विज़न बोर्ड</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>आज के लिए पूरा</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>शाम 5 बजे खुलती है</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>शाम के प्रश्न</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>सुबह के प्रश्न</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>आज %2$lld में से %1$lld</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>पहला जोड़ें</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n इंस्टॉल है</numerusform>
            <numerusform>%n इंस्टॉल हैं</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>मार्गदर्शिकाएँ देखें</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>सूचियाँ: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>बोर्ड शुरू करें</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>आज हो गया</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>अपनी साँस स्थिर करें</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>किसी महान विचारक से पूछें</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>आपका सर्वश्रेष्ठ रूप</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>बताइए कि आप कौन बनना चाहते हैं।</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>अपना धर्म लिखें</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>अपने शब्दों में एक पंक्ति। हर दिन उसी से परखा जाता है।</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>आज का स्कोर किससे बनता है</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>आज का दिन स्कोर: यह किससे बनता है</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>अभी</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>देखिए आप कौन बन रहे हैं</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>लिखिए कि आप कौन बनना चाहते हैं</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>सर्वश्रेष्ठ रूप</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>और क़रीब आने के लिए</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>चरण %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>कोई ऐसा जो यह कर सके: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>भाव: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%2$lld में से %1$lld आदतें</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, शुरुआत</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, फिर से संतुलन</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, लय बन रही है</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, गति बन रही है</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, प्रवाह में</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>आज अभी तक कुछ दर्ज नहीं हुआ</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n अंक बाक़ी</numerusform>
            <numerusform>%n अंक बाक़ी</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>सर्वश्रेष्ठ रूप में एक पूरा दिन</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>आपके सामान्य से %lld ऊपर</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>आपके सामान्य से %lld नीचे</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>ठीक आपके सामान्य जितना</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>आपका सामान्य: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>आज रात दिन को समेटें</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>आँकिए कि आप कितना संतुलित महसूस करते हैं</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>सुबह के प्रश्नों के उत्तर दें</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>आज रात का चिंतन लिखें</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>अपनी आदतें दर्ज करें</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>प्रार्थना करें, साँस लें या रीसेट करें</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>अपनी 3 चीज़ों में से एक पूरी करें</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>3 में से %lld पूरी</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 चीज़ें</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>एक पूरा दिन।</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>एक मिनट अपने लिए</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>चेक-इन करें</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>आज का Ridid देखने के लिए चेक-इन करें</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>दिनों की लय</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>दिनों की लय, आज भी बनी रही</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essence, %lld%% संतुलित</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>आज का हर हिस्सा पूरा हो गया।</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>संकल्प</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>अगला: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>अभ्यास</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>प्रार्थना करें</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>प्रार्थना करें या साँस लें</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>अपनी Ridid रेखा देखें</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>आज के लिए एक तय करें</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>शुरू करें</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>चीज़ %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>आज की राह</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %2$lld में से %1$lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>शुभ दोपहर।</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>शुभ संध्या।</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>वह बनें जो आप बार-बार कहते हैं कि बनना चाहते हैं।</translation>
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
        <translation>दूसरी पंक्ति</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>सब कुछ छिपा है। अनुकूलित करें से इसमें से कुछ भी वापस लाएँ।</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>आपका दिन</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>कोई भी बॉक्स दिखाएँ, छिपाएँ या खींचें</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>आज को अनुकूलित करें…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>आज को अनुकूलित करें (%n छिपा हुआ)…</numerusform>
            <numerusform>आज को अनुकूलित करें (%n छिपे हुए)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>आज को अनुकूलित करें</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>रीसेट करें</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>दिखाएँ</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>छिपाएँ</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>%@ दिखाएँ</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>%@ छिपाएँ</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>यह बॉक्स छिपाएँ। अनुकूलित करें से इसे वापस लाएँ।</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>आज की सीख</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>अभी और आपका सबसे अच्छा रूप</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>आपका दिन, चित्र में</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>यहाँ जाएँ</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>संकल्प तय किया</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>संकल्प निभाया</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>सुबह का जर्नल</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>शाम का जर्नल</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>आदतें (आज कोई नहीं)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>एक अभ्यास</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>आदतें: %n में से %1</numerusform>
            <numerusform>आदतें: %n में से %1</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 चीज़ें: 3 में से %n</numerusform>
            <numerusform>3 चीज़ें: 3 में से %n</numerusform>
        </translation>
    </message>
</context>
</TS>
