<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>Partajarea cu SI este dezactivată. Activeaz-o în Ostrelle OS → Setări → Confidențialitate.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Partajezi cu Vellmora ta?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Când întrebi, Ostrelle OS trimite către serverul Torvanel o captură a ecranului de sub cursor, textul din apropiere, întrebarea ta și cuvintele ultimelor tale quibras din ultimele cinci minute, iar serverul cere răspunsul unui model SI (IA). Răspunsurile din jurnal trimit ce ai scris. Nimic nu este stocat sau folosit pentru antrenare și nimic nu este trimis decât dacă întrebi.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Poți dezactiva oricând această opțiune din Setări → Confidențialitate.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Partajează și continuă</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Nu acum</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>Confirmarea prin parolă nu este disponibilă pe acest computer (nu rulează niciun agent de autentificare polkit), așa că deblocarea continuă fără ea.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Datele tale nu au putut fi convertite în JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Datele tale nu au putut fi exportate</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Nu s-a salvat nimic. %@</numerusform>
            <numerusform>Nu s-a salvat nimic. %@</numerusform>
            <numerusform>Nu s-a salvat nimic. %@</numerusform>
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
        <translation>Nu poți șterge cât timp blocările tale sunt încuiate</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Ți-ai încuiat blocările. Ștergerea le-ar elimina înainte să se termine încuierea, așa că poate aștepta până atunci.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Ștergi tot de pe acest computer?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Check-in-urile, jurnalul, obiectivele, Esența, blocările și setările tale de pe acest computer vor fi șterse și vei ieși din cont. Contul tău Torvanel și gemele tale nu sunt afectate. Acțiunea nu poate fi anulată.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Șterge și ieși</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Până atunci nu poți debloca nimic, nu poți dezactiva o categorie și nu poți închide Ostrelle OS. Se redeschide singur dacă este închis.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Anulează</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Încuie</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Ai blocat asta ca să-ți protejezi timpul. Dacă încă te atrage, păstrează blocarea pentru azi.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Păstrează blocarea</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Deblochează</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>De acum, Vellmora ta răspunde, ascultă și vorbește în această limbă. Citatele din bibliotecă rămân așa cum au fost scrise.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Textele aplicației se schimbă când aceasta se redeschide.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Vezi calendarul seriei tale</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Modifică imediat dimensiunea textelor aplicației. Ca să mărești tot ce e pe computer, alege Text mai mare în setările de afișare ale mediului tău desktop.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Sens mai profund</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Nu te-am putut conecta</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Descarcă</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Mai târziu</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Nu s-au putut căuta actualizări</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Verifică-ți conexiunea și încearcă din nou.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ este gata</numerusform>
            <numerusform>Ostrelle OS %@ este gata</numerusform>
            <numerusform>Ostrelle OS %@ este gata</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Repornește pentru a actualiza. Datele și permisiunile tale rămân.</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Repornește pentru actualizare</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Ai cea mai recentă versiune</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Ți-ai încuiat blocările. Vellmora rămâne pornită până atunci.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Citește răspunsurile cu voce tare</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Spațiu (ține apăsat ca să desenezi și să vorbești)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Mod vocal</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Blochează ce e în prim-plan   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Vorbește ca</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Deschide Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Contactează asistența…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Ieși din Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Scorul de azi</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Calculat pe baza a ce ai făcut azi.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automat (%@)</numerusform>
            <numerusform>Automat (%@)</numerusform>
            <numerusform>Automat (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>Ascult… orice întrebare pentru %@</numerusform>
            <numerusform>Ascult… orice întrebare pentru %@</numerusform>
            <numerusform>Ascult… orice întrebare pentru %@</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Scrie o întrebare pentru %@…</numerusform>
            <numerusform>Scrie o întrebare pentru %@…</numerusform>
            <numerusform>Scrie o întrebare pentru %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Întrebare pentru %@… sau apasă Enter: ce e aici?</numerusform>
            <numerusform>Întrebare pentru %@… sau apasă Enter: ce e aici?</numerusform>
            <numerusform>Întrebare pentru %@… sau apasă Enter: ce e aici?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Ascult. Fă o pauză sau apasă Ctrl+Alt+Spațiu ca să trimiți, ori începe să scrii.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Închide (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter trimite o imagine a acestui ecran, textul de lângă cursor și întrebarea ta. Nu se păstrează nimic.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Ține apăsat în continuare Ctrl+Alt+Spațiu: desenează în jurul lui și spune ce vrei · eliberează ca să întrebi · Esc ca să anulezi</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS nu îți poate citi ecranul</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>Sistemul de afișare a refuzat captura de ecran. Permite-i lui Ostrelle OS să captureze ecranul din setările mediului tău desktop, apoi repornește.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov nu este încă disponibil.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Nu e gata.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS nu îți poate salva setările</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Modificările pe care le faci acum se vor pierde la închiderea aplicației. Verifică dacă discul nu este plin și dacă se poate scrie în dosarul tău personal.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS nu a putut reporni</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Noua limbă se va aplica data viitoare când deschizi Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ se uită…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Închide</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Aprofundează cu Vellmora ta: de ce contează și ce îți cere</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Conversație nouă</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Conectează-te din Cont ca să vorbești cu Vellmora ta.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Acestea au fost conversațiile din luna aceasta.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>A durat prea mult. Încearcă din nou.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Nu există conexiune cu Vellmora ta. Verifică rețeaua și încearcă din nou.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Prea multe mesaje. Respiră adânc și încearcă din nou în curând.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Vellmora ta nu a putut răspunde acum. Încearcă din nou.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Astăzi</translation>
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
        <translation>Jurnal</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Obiceiuri</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Sulul înțelepciunii</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Rugăciuni</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Respiră</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Minți</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Ghiduri</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Valori</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Obiective</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Anotimp</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Viziune</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Responsabilitate</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Recapitulări</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Strajă</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Cont</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Setări</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Discuție</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Limite</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Oameni</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliotecă</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Tu</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Intenția ta și ziua ta</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Vorbește, sună sau priviți împreună ecranul</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Sulul înțelepciunii, rugăciuni, respirație, minți și ghiduri</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Valori, obiective, dharma și oameni</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Spații</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Fixate</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Fixează o pagină</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Folosește bara laterală clasică</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Folosește bara laterală cu spații</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Anulează fixarea din bara laterală</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Fixează în bara laterală</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Resetează ordinea barei laterale</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Fixează %@ în bara laterală</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Mergi la orice pagină sau acțiune (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Ecran complet</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Conținut pentru adulți</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Rețele sociale</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Jocuri de noroc și pariuri</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Video și streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading și cripto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alcool</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tutun și vaping</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Site-uri de aventuri și infidelitate</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Site-uri porno și de camere, plus orice adresă care conține xxx, hentai, nsfw sau ceva asemănător.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Fluxuri făcute să te țină derulând: Instagram, TikTok, X, Facebook, Snapchat, Reddit și altele.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Case de pariuri, cazinouri și poker: bet365, DraftKings, FanDuel, Stake și altele.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Video fără sfârșit: YouTube, Twitch, Netflix, Kick și altele asemenea.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Burse, grafice și fluxuri de monede care te trag înapoi să verifici prețurile.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Magazine și livrări de alcool: Drizly, Total Wine, ReserveBar, Minibar și altele asemenea.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Magazine de vape și tutun: Element Vape, Juul, VaporFi, Smokingpipes și altele.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Aplicații de sex ocazional și aventuri: Tinder, Grindr, Feeld, Ashley Madison și altele asemenea.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Desfrânare</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Invidie · Mândrie</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Lăcomie</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Lene</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Lăcomie · Beție</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Lăcomie · Dependență</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Distragere</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Dorința care folosește în loc să cinstească. Kaam în sikhism; al treilea precept în budism.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Necredincioșia trupului și a inimii. Adulterul este un kurehit în sikhism și este interzis în toate credințele avraamice.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Comparația și dorința de a fi văzut. Ahankar (ego) în sikhism; hasad (invidie) în islam.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>A vrea mai mult pe nimic. Lobh în sikhism; maysir în islam.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>Impulsul de a verifica, a urmări și a aduna. Lobh în sikhism; tanha (sete) în budism.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>A lăsa orele să treacă pe lângă tine. Acedia la primii monahi; tamas în gândirea hindusă.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Întunecarea minții. Khamr în islam; al cincilea precept în budism.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Un trup stăpânit de poftă. Un kurehit în sikhism.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>Ceea ce te trage departe de cel care devii.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Creștinism</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Iudaism</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sikhism</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Budism</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hinduism</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Străji pe care le păstrează mulți musulmani, de la plecarea privirii până la evitarea khamr-ului și a maysir-ului.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Străji pe care le păstrează mulți creștini, de la curăția inimii până la odihna Sabatului.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Străji pe care le păstrează mulți evrei: tzniut (modestia) și Șabatul ca zi aparte.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Străji din Sikh Rehat Maryada, printre care două dintre cele patru kurehit-uri.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Străji din cele cinci precepte și din sfaturile lui Buddha pentru adepții laici.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Străji pe care le păstrează mulți hinduși, înrădăcinate în stăpânirea de sine (brahmacharya) și puritate (shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Odihna Sabatului</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Șabat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Ziua Uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>O zi fără ecrane, pentru închinare, familie și odihnă.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Începe-l înainte de aprinderea lumânărilor. Se încheie după aproximativ 25 de ore, după căderea nopții.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Zile de observanță ale calendarului lunar, ținute adesea cu mai puține distrageri.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Plecarea privirii și păzirea pudorii (Coran 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Khamr, substanțele care îmbată (Coran 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir, jocurile de noroc (Coran 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>Zina și ceea ce duce la ea (Coran 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Curăția inimii și a ochilor (Matei 5:8, 5:28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Credincioșia în căsătorie (Evrei 13:4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Multe confesiuni îl descurajează: mulțumirea mai presus de câștig (1 Timotei 6:6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Tzniut, modestia, și păzirea ochilor (Numeri 15:39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Credincioșie și sfințenie în relații (Exodul 20:13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Mulți se îndepărtează de fluxuri în Șabat și în zilele sfinte.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Tutunul, unul dintre cele patru kurehit-uri (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Adulterul, unul dintre cele patru kurehit-uri (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Substanțele care îmbată nu trebuie luate (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>Pofta (kaam), unul dintre cei cinci hoți.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Al cincilea precept: abținerea de la substanțele care întunecă mintea.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Al treilea precept: abținerea de la purtarea sexuală greșită.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Numit drept o cale de risipire a averii (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Atenția corectă: păzirea simțurilor de setea fără sfârșit.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya, stăpânirea dorinței.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Multe tradiții evită substanțele care îmbată, pentru limpezime și puritate (shaucha).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Avertizat în jocul de zaruri din Mahabharata și în Plângerea jucătorului din Rig Veda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>opțional</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>goală</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld strajă activă</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld străji active</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld aplicație</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld aplicații</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld site</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld site-uri</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Încuiat până la %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora pornită · Ctrl+Alt+Spațiu</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Pregătită</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Încă nicio intenție</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESENȚĂ</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Conectează-te</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Sau creează-ți contul</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Contul tău</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Cont și abonament</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRATUIT</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Mergi la o pagină sau fă ceva…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Acțiune</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Acțiune · Ctrl+Alt+Spațiu</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Stabilește intenția de azi</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Demo insulă</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Înlocuită</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Încheie ziua acum</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Ascunde până mâine</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Bilanțul serii</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Schimbă intenția…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Deschide Astăzi</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Vellmora ta nu a putut răspunde acum (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Conectează-te în Cont ca Vellmora ta să poată răspunde.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Serverul Torvanel nu poate fi contactat.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Intenția de dimineață</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Rugăciune</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Stabilește o intenție pentru azi. Durează cât o respirație.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Încheie ziua: respectată, pe jumătate sau lăsată să treacă?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Un minut de rugăciune te așteaptă.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Deschide</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>E în regulă să renunți. Te voi întreba ce ți-a stat în cale.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Alege mai întâi „Respectată”, „Pe jumătate” sau „Renunț”.</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Ai respectat-o. +%lld Esență.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Ai respectat-o.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Ai făcut o parte din drum. +%lld Esență.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Ai făcut o parte din drum.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Ai renunțat și ai spus de ce. Mâine dimineață te întreb din nou.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Rămâne în partea de sus a ecranului până la %@, când închei ziua.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Scrie un rând mai sus ca să o stabilești.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Respectată ieri</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Respectată pe jumătate ieri</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Lăsată să treacă ieri</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ieri</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Bună dimineața.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>O intenție pentru azi</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Ce ar face ziua de azi minunată?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Servește</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Mai întâi, o respirație cu mine: inspiră pe 4, expiră pe 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Stabilește intenția</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Nu azi</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Încheie ziua</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Sună-ți Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra pe ecranul meu</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Rangul meu și deblocările</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Comenzi rapide de la tastatură</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Fără deblocări sau închidere până atunci. Ține-te de el și câștigă Esență.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Încuie-ți blocările</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Fără deblocări sau închidere până expiră timpul. Ține-te de el și câștigă Esență.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Începe de aici</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Activează-ți prima strajă</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Alege ce te abate din drum: activează o strajă mai jos sau blochează o aplicație. Fiecare strajă rămâne alegerea ta.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Toate străjile pentru %@ sunt active</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Activează toate străjile pentru %@</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Ține: %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Ții %@ timp de %lld ore?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Încuie rețelele, video și blocările mele timp de %lld ore</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Blocarea aplicațiilor necesită o sesiune X11. În această sesiune aplicațiile blocate nu sunt ascunse; site-urile blocate și încuierea funcționează în continuare.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>să nu mai ceară parola pentru deblocare</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Încuiat</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Alege aplicațiile de blocat</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Gata</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Navigare</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Vellmora ta</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>Pe o pagină</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fereastră</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Mergi la orice pagină sau acțiune</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Astăzi, Vellmora, Bibliotecă, Tu</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Spațiul următor sau anterior</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Fila următoare</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Fila anterioară</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Paginile tale fixate</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Înapoi și înainte</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Vellmora ta nu a putut răspunde. Fă clic pentru a încerca din nou.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 la %2, peste %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Arată modul vocal</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Vorbește cu Vellmora ta</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra pe ecranul tău, de oriunde</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Parcurge Sulul înțelepciunii</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Parcurge Vellmorele</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>Acțiunea principală a paginii</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Închide o foaie sau ieși din ecranul complet</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Aceste comenzi rapide</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab trece de la un buton sau câmp la altul când navigarea cu tastatura este pornită în setările desktopului.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Această pagină este pe drum.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Începe</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Caută aplicații</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Păzește ce îți cere credința să păzești. Este opțional, iar fiecare strajă rămâne alegerea ta.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>Practica diferă de la o comunitate la alta și de la o persoană la alta. Acestea sunt străji obișnuite, nu hotărâri.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Păzește-mă de</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Aplicațiile blocate se ascund în clipa în care se deschid. Site-urile blocate se închid. Vellmora intervine ca să te redirecționeze.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Până dimineață</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld h</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Blochează o aplicație…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Străjile credinței</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Lista ta</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Alege aplicațiile de blocat…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Sau apasă</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>pe orice</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Adaugă un site, de ex. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Blochează</translation>
    </message>
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>Blocarea site-urilor necesită controlul browserului: Setări → Permisiuni → Controlul browserului.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lampă</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Împărat</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Bufnița înțelepciunii</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Vultur</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Înger</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Iepure alb</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Miel</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Caracatiță</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Pisică</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Câine</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samoyed</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Somon</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Arhanghel</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Lumină sfântă</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Leul Ierusalimului</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Curaj și slujire</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Cerbul dharmei</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Înțelepciune străveche</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Vellmora grecească</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Vellmora grecească a cerului</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Tatăl tuturor din nord</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Zeul egiptean al înțelepciunii</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>cald &amp; încurajator</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>calm &amp; echilibrat</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>înțelept &amp; atent</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>curajos &amp; ocrotitor</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>limpede &amp; vigilent</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>blând &amp; curios</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>bun &amp; statornic</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>adaptabil &amp; intuitiv</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>blând &amp; pătrunzător</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>echilibrat &amp; observator</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>pașnic &amp; loial</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>lucid &amp; statornic</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>rezilient &amp; mereu revine</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>limpede &amp; călăuzitor</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>blând &amp; vindecător</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>liniștit &amp; luminos</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>curajos &amp; devotat</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>statornic &amp; cu amintirea vie</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>pașnic &amp; treaz</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>pătrunzător &amp; calm</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>strateg &amp; luminos</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>ocrotitor &amp; hotărât</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>înțelept &amp; clarvăzător</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>învățat &amp; exact</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Vârstnic</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Tânăr</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Dulce</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Puternic</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Antrenor</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Bunică</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Călugăr</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Războinic</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>lent, profund, a văzut de toate</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>vioi, rapid, curios</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>blând, tandru, liniștitor</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>stabil, ferm, direct</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>energic, te pune în mișcare</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>răbdătoare, iubitoare, puțin jucăușă</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>liniștit, sobru, prezent</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>aprig, disciplinat, loial</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>A mers ziua cum voiai?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Azi-dimineață voiai să</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Respectată</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>Pe jumătate</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Renunț</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Ce ți-a stat în cale?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>Ai făcut-o pentru munca în sine sau pentru ce îți aduce?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Munca</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Ce îmi aduce</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>O privire sinceră asupra zilei?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Zi încheiată</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Rămân în liniște până dimineață.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Noapte bună</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Sari peste seara asta</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Încheie modul vocal</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Ascunde butonul vocal</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Ascunde butonul vocal (îl readuci din Setări)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Vorbește cu %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 ascultă · fă clic pentru a deschide</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Se pornește…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Ascultă</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Se gândește</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Vorbește · fă clic pentru a întrerupe</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>În pauză · fă clic pentru a vorbi</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Fă clic pentru a încerca din nou</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Deschide chatul</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Voce · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Implicit</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Mare</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Mai mare</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · ține minte ce contează, doar pe acest computer</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld aleși</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld aleși · alege cel puțin 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Încă 20 de minute</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Întreabă Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Întreabă Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Inspiră, apoi expiră lung. Simte-ți tălpile pe podea.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Apel</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Alege…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Conversații</translation>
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
        <translation>Dă-i 20 de minute.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Ajută-mă să decid</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Bună, eu sunt %@. Cum să-ți spun?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Ascunde numerele</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Tot amân</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Tot amân </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Încerc să aleg între </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Dacă vrei să vorbești cu cineva chiar acum:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Dacă ești în pericol, sună la numărul local de urgență.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Am trecut de asta</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Doar Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Hai să respirăm împreună, încet, o dată.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Scrie-i Vellmorei tale…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Alege cine participă. Pentru fiecare întrebare sunt aleși trei din cercul tău.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Enter pentru a trimite · Shift+Enter pentru un rând nou · Vellmora ta este o SI (IA), nu un terapeut, un medic sau un consilier. Ești în criză? Sună sau scrie la 988 (SUA) ori la serviciile locale de urgență.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>RĂMÂI STATORNIC</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Vezi planurile</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Participă: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Omite</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Mă frământă ceva: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Pornește 20 de minute</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Începe să vorbești</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Rămâi cu el. Atinge vârful, apoi se domolește.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Hai să vorbim</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Vorbește acum cu cineva</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Despre %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council deliberează…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Încearcă din nou</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Impulsurile cresc și scad. Trebuie doar să treci de acesta.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Folosește cercul inițial</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Voce</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Ce îmi amintesc</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Ai trecut prin asta.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Cele 20 de minute au trecut. Cum te simți?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Council of 33 al tău</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Vellmora ta se gândește…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Conversațiile tale rămân pe acest computer, criptate.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Prenumele tău</translation>
    </message>
</context>
</TS>
