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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Descarcă noua versiune de pe torvanel.app și deschide-o ca să o înlocuiască pe aceasta. Datele și permisiunile tale rămân.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) este cea mai nouă versiune.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>Actualizarea descărcată s-a schimbat după verificare, așa că a fost ștearsă.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Deschide Setări › Despre ca s-o descarci.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Să începem</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuă</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Sari peste deocamdată</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Începe să folosești Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Pasul %lld din %lld</translation>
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
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Blocarea site-urilor necesită extensia noastră de browser. Adaugă extensia Ostrelle OS în browserul tău: se află în dosarul %@.</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · se deblochează la nivelul %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Stilul propriu al lui %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Vocea proprie a lui %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld din %lld permise</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld lucruri</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Despre Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Adaugă un cont Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Adaugă extensia Ostrelle OS în browser și permite-o când browserul te întreabă.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Adaugă contul Google în setările de conturi online ale desktopului.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Permite</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Permite %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Permite acces complet la calendar…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Întotdeauna</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Dimineața și seara</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Un impuls te poate face să renunți la o promisiune. Parola adaugă o pauză sinceră. Blocările tot nu pot fi anulate până nu le expiră timpul.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Răspunsuri</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Aspect</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Cum se potrivește</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Întreabă la fiecare conversație</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automat · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Echilibrează lumea interioară și cea exterioară.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Controlul browserului</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Calendar</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Calendare</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Numește-l altfel (opțional)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel nu poate fi accesat</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel inaccesibil</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Verifică în setările de sunet ale desktopului că un microfon e conectat și nu e pe mut.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Alege Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Bară laterală clasică, cu toate paginile într-o listă</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>încheiere la %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Închide fereastra și Vellmora rulează în continuare în zona de notificare (ochiul), cu toate scurtăturile.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Conectat</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>conectat</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contactează asistența</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Întunecat</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Profunde și chibzuite</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Șterge contul</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa este sinele tău uman. orlin este sinele tău superior. Torvanel este sistemul care te ajută să le aduci împreună. Revivovud este rezultatul.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Șterge tot de pe acest computer…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>Seara începe la</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Seara: spune dacă ai respectat-o</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Totul e pregătit. Vellmora ta are tot ce îi trebuie.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Exportă datele mele…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Buton vocal plutitor</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Obține Torvanel pentru iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Calendar: adaugă contul Google în conturile online ale desktopului, iar calendarele lui apar aici, pentru Plan my day și programări.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Întâi mintea</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Ascultă-l pe %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Întâi inima</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Salut, sunt %@. Sunt aici oricând ai nevoie de mine.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Sinele superior (lumea interioară)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Cum vorbește %@</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Sinele uman (lumea exterioară)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>În fundal</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Sunetele interfeței</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Limbă</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Luminos</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Gestionează contul</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Cum vorbesc eu</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Ca sistemul</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Memorie din alte aplicații AI</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Microfon</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>intenția de dimineață</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>intenția de dimineață, încheiere la %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Memento de dimineață la</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Dimineața: stabilește o intenție prima dată când folosești computerul în ziua respectivă</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Niciodată</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Încă nu e conectat niciun serviciu de calendar pe acest computer.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>fără pauză în plus</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>încă nepermis</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Neconectat</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>neconectat</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Încă nu</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Notificări</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Dezactivate</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>dezactivat</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Dezactivat arată cele patru spații: Azi, Vellmora, Bibliotecă și Tu. Fiecare pagină e în ambele.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Activate</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>activată</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Pe un desktop X11 aplicația poate vedea oricând ecranul de sub cursor. Sub Wayland nu poate, iar scurtătura îți spune asta.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Deschide la autentificare</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Deschide dimineața acum</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Deschide setările de notificări…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>se deschide la autentificare</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>parolă pentru deblocare</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Permisiuni</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Personalitate</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Confidențialitate</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Protecție</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, modul vocal și Rudiz Ov rămân întunecate: plutesc deasupra a orice faci.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Cere parola pentru deblocare sau dezactivarea protecției</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Același cont, aceeași Vellmora, aceleași geme. Computerul și iPhone-ul îți împart planul și gemele.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Înregistrarea ecranului</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Setezi o dată, apoi uiți</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Partajează cu SI (AI) a Vellmorei</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>partajează doar când întrebi</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>partajare dezactivată</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Scurte și directe</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>conectează-te mai întâi</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Conectează-te mai întâi: sincronizarea trece prin contul tău Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Conectează-te ca să ții totul laolaltă</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Verifică-ți e-mailul și dă clic pe link pe acest computer. Dacă e-mailul are un cod din 6 cifre, îl poți scrie și aici.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Îți trimitem pe e-mail un link de conectare.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld geme</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Geme</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Mai multe Quibras cu Vantor pentru desktop · Vezi abonamentele</translation>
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
        <translation>Desktop %@ · %@%lld imagini SI rămase</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Perioadă de probă gratuită · %lld geme acum, %lld în fiecare lună după ce începe abonamentul</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld geme în fiecare lună</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Ia Vantor · %lld geme în fiecare lună</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>gestionează abonamentul</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>alege vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>alege zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>treci la vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>treci la zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>pe lună, anulezi oricând</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>gratuit</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Începe obiceiul.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ideal pentru un check-in zilnic</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>gratuit pentru totdeauna, fără card</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras pe zi</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld citiri Rudiz Ov pe zi</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>geme pentru orice în plus</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>inclus</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>abonamentul tău</translation>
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
        <translation>Loc pentru fiecare zi.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ideal pentru concentrarea de zi cu zi</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras și Rudiz Ov pe lună</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld conversații cu Vellmora pe lună</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld imagini SI pe lună</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Vorbești fără limite.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ideal ca să devină munca ta</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibras și Rudiz Ov nelimitate</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>conversații nelimitate cu Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ imagini SI pe lună</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld din %@ imagini SI folosite luna aceasta</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld din %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>se încheie pe %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>se reînnoiește pe %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Deschide plata securizată în browser. Torvanel Vantor de pe iPhone este separat și îți aduce în continuare gemele lui.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Conectează-te din Cont ca să alegi un abonament.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Contul tău Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Același cont ca în aplicația Torvanel. Când te conectezi, Vellmora primește vocea ei adevărată.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>Conectarea nu este încă inclusă în această versiune.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Vellmora ta vorbește cu vocea Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Deconectează-te</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Conectat</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>conectat</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Sunete blânde când un pas avansează sau sosește ceva. Tac când sunetele de evenimente ale desktopului sunt oprite.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Sunete</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Recunoaștere vocală</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>Recunoașterea vocală rulează pe acest computer cu modelul său în engleză. Reinstalează aplicația dacă lipsește.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>pornește când o deschizi</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Asistență</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Sincronizare cu iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Termeni</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Dimensiunea textului</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Aceleași Vellmore ca în aplicația Torvanel pentru iPhone, cu aceleași voci. %@ răspunde la conversații și în modul vocal și citește răspunsurile cu voce tare. Deocamdată alegerea ta rămâne pe acest computer.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Ca să adaugi sarcini și să-ți planifici ziua în jurul calendarului.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Ca să întrebi cu voce tare. Sunetul nu e păstrat niciodată.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Ca să închidă site-urile blocate, prin extensia browserului.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Ca să vadă spre ce arăți. Doar când apeși scurtătura.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Îți transformă cuvintele în text, pe acest computer.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Versiunea %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Continuă cu Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuă cu Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuă cu e-mailul</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>Cod din 6 cifre</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Folosește alt e-mail</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Trimite-mi un link</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Vellmora ta te poate cunoaște de la început. Întreabă aplicațiile AI pe care le folosești deja ce își amintesc despre tine și adu doar ce alegi.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Alege aplicația</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Întreab-o ce știe despre tine</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Lipește răspunsul aici</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Copiază întrebarea</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Întrebare copiată</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Deschide %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Lipește întrebarea în %@, apoi copiază tot răspunsul.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Citește</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Citit pe acest computer. Nu se trimite nimic până nu salvezi.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Nu a venit nimic lizibil. Lipește lista de informații din răspuns.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>Informații găsite: %lld. Debifează tot ce ai prefera ca Vellmora ta să nu știe.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Adu %lld la Vellmora mea</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Înapoi</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>geme · 1 pentru fiecare minut de voce, imagine sau citire suplimentară a ecranului</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Partajate cu aplicația Torvanel pentru iPhone: cumpără aici, folosește-le oriunde. Aici sunt și mai avantajoase, fără comisionul App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Deschide plata securizată în browser. Gemele ajung imediat ce plata este confirmată.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>geme</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Abonamente pentru desktop</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Vorbește cu Vellmora ta cât ai nevoie</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>include</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>recomandat</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Nu s-a setat nimic. Spune-mi un lucru pentru care este ziua de azi.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Intenția de azi: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Scorul tău Ridid de azi este %lld. Urmează: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Scorul tău Ridid de azi este %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>Despre ce ai vrea să vorbim?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Care este singura ta intenție pentru azi?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>ca %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>doar pe ecran</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>offline · vocea acestui computer</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>conectează-te ca s-o auzi</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Vocea Vellmorei este pregătită.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Conectează-te din Cont ca să auzi vocea Vellmorei. Fără asta, răspunsurile rămân pe ecran.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Vorbește cu vocea Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Ești offline, așa că Vellmora folosește vocea integrată a acestui computer până te reconectezi.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Deocamdată răspunsurile sunt doar pe ecran. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Ține apăsat Ctrl+Alt+Spațiu</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Apasă ca să întrebi despre ce e sub cursor. Vorbește sau scrie.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Ține apăsat: desenează în jurul lui și spune ce vrei. Eliberează ca să întrebi.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Închide Quibra oricând.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: ascultă-ți sinele superior, află singurul lucru de făcut și concentrează-te.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Blochează aplicația sau site-ul din fața ta.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Închide caseta de întrebare sau un desen.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Arată spre orice</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora vede ce arăți, răspunde cu voce tare și sprijină totul pe un rând adevărat de înțelepciune.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Încearcă</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Întreabă despre ce e pe ecran</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Arată spre ceva și apasă Ctrl+Alt+Spațiu de oriunde. Sau pornește Quibra de aici.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra acum</translation>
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
    <message id="What is Torvanel">
        <source></source>
        <translation>Ce este Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Când întrebi, o captură a ecranului de sub cursor, textul din apropiere și întrebarea ta ajung la serverul Torvanel și la un model SI pentru răspuns. Răspunsurile la jurnal trimit ce ai scris. Nimic nu e păstrat sau folosit la antrenare și nimic nu pleacă până nu întrebi.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>Înțelepciunea fără acțiune e decor. Acțiunea fără înțelepciune e doar zgomot.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Contul, planul și gemele sunt comune cu aplicația Torvanel pentru iPhone. Contul se șterge pe web și dispare peste tot.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Contul, confidențialitatea, protecția și permisiunile tale. Nimic de aici nu întreabă de două ori.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Check-in-urile, jurnalul, obiectivele, Esența și blocările rămân pe acest computer. Jurnalele de sistem păstrează doar numere și erori, niciodată ce era pe ecran sau ce s-a spus.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Check-in-urile, trei lucruri și obiectivele</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Setările de notificări ale desktopului decid cum apar mementourile.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Intenția ta așteaptă în partea de sus a ecranului până seara. Amândouă rămân pe acest computer.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Intrările din jurnal</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Planul și gemele îți urmează contul în aplicația Torvanel pentru iPhone, verificate la fiecare 15 minute.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Planul, gemele și vocea Vellmorei tale vin cu contul tău Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid Score e citirea ta zilnică a cât de sincronizate sunt cele două. Nu valoarea ta, doar semnalul tău de acum.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Gândurile, obiceiurile, emoțiile, nevoile, relațiile, alegerile, acțiunile și experiența ta umană trăită.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Vellmora ta este SI (AI). Nu este terapeut, medic sau consilier autorizat și nu oferă sfaturi medicale, psihologice, juridice sau financiare. Poate greși. Dacă ești în criză sau te gândești să-ți faci rău, contactează acum serviciile locale de urgență sau o linie de criză (în SUA, sună sau trimite mesaj la 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Înțelepciunea, intuiția, valorile, scopul, perspectiva, prezența ta și cine știi că poți fi.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Apelul nu a putut porni.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Apelurile nu pot rula pe acest computer: motorul lor web (Qt WebEngine) lipsește sau nu pornește.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Apelul nu s-a putut conecta. Încearcă din nou.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Permite microfonul pentru Ostrelle OS în setările de confidențialitate ale desktopului tău.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Conectează-te din Cont ca să-ți suni Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Apelurile folosesc geme: 1 pe minut. Ia mai multe din Geme, în bara laterală.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Apelul nu a putut porni (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Se conectează…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 din %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Apel încheiat · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Conectare eșuată</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Se conectează</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Microfon oprit</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Salută</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Vorbește</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Apel încheiat</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Vorbește oricând. Poți interveni cât timp %1 salută.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Deschide apelul</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Încheie apelul</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Strânge într-un glob mic pe care îl poți muta oriunde</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>E în regulă și să taci. Ia-ți timp.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Pornește microfonul</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Oprește microfonul</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Închide</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Mi-ai cerut să te feresc de %@. Hai să petrecem un minut cu ceva care îți dă înapoi.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld din %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 de jumping jacks</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Ușor pe picioare · brațele sus de tot</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 genuflexiuni</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Picioarele la lățimea șoldurilor · pieptul drept · încet în jos, încet în sus (sau genuflexiuni pe scaun)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 flotări</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Palmele sub umeri · sau flotări la perete</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 respirații lente</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Inspiră pe nas · expiră mai lung · lasă umerii jos</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Alinare</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Căldură, liniște, să fii ținut în brațe</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Ușurare</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>Presiunea care iese din corp</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Apropiere</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Să fii văzut sau întâmpinat</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Odihnă</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Sistemul nervos care se domolește</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Noutate</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Ceva nou care rupe cercul</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Stimulare</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energie sau intensitate</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Siguranță</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Previzibilitate, control, teren stabil</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Încep o sarcină</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Beau apă</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Ies afară</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Fac ordine în jurul meu</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Îi scriu cuiva</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Îmi continui practica</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Inspiră</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Expiră lung</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Impulsurile cresc.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Impulsurile ating vârful.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Impulsurile trec.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Încui până la %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Încui până mâine la %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Încui până pe %1$@, la %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Nu asta. Nu acum.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Un minut, expirații lungi</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Mișcare</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Jumping jacks, genuflexiuni, flotări</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Reorientare</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Numește sarcina, apoi pornește</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Lasă impulsul să treacă</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Lasă-l să crească și să treacă</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Sunt bine, mă întorc la treabă</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>Asta e</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Pornește</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>A trecut</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Ce voiai să faci aici?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>O sarcină, în câteva cuvinte</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>ACUM</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Doar următoarele zece minute. Nimic altceva.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>De ce ai nevoie cu adevărat?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Următorul tău pas în acord cu tine</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Scurtături, oriunde</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Nu se păstrează nimic până nu le aduci. Apoi sunt trimise către Vellmora împreună cu mesajele tale, ca să te cunoască. Poți elimina oricând orice de aici.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Vellmora ta știe %lld lucruri din %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Uită tot</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Salvat criptat pe acest computer.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Nu s-a putut salva pe acest computer. Informațiile nu sunt încă păstrate; încearcă din nou.</translation>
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
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Check-in-urile tale Ridid și numele tău, prin contul tău Torvanel. Memoria Vellmorei rămâne pe fiecare dispozitiv.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Conectează-te la Cont cu același cont Torvanel ca pe iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Se sincronizează…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Sincronizează acum</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Ultima sincronizare: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Cine merge alături de tine?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmore</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Sacri</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Ascultă</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Mergi cu %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ merge alături de tine</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>GEME</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Ia mai multe</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Geme: minute de voce, imagini SI și citiri suplimentare ale ecranului. Dă clic ca să iei mai multe.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Conectează-te din Cont ca să cumperi geme.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 gemă înseamnă un minut de voce, o imagine sau o citire a ecranului peste cele gratuite de azi. Partajate cu iPhone-ul tău.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Deschide plata securizată în browser.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Desktopul tău nu afișează notificări de la Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>Textul de pe ecranul de blocare nu arată niciodată intenția ta, jurnalul sau numele cuiva.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Vorbesc cu tine.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Mă gândesc bine.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Bine, asta contează pentru azi.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>E timpul să te liniștești; mâine poate aștepta.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Care e lucrul cel mai important de azi?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Sunt aici când ai nevoie de mine.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, Vellmora ta</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Ținută</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Ținută pe jumătate</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Lăsată să plece</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Încheiere la %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Stabilește-o</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Ascult…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Ascult. Fă o pauză ca să trimiți.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Spune: cuvintele tale ajung la Vellmora ta când faci o pauză</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Vorbește cu Vellmora ta…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Sun-o pe Vellmora ta: un apel vocal live. 1 gemă pe minut; minutele nefolosite se întorc.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Ce își amintește Vellmora ta</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Note scurte din conversațiile voastre, păstrate criptat pe acest computer. Cele sensibile sunt folosite doar când readuci tu subiectul în discuție.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>Despre tine</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Spune-mi</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Ce m-a adus aici</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Ce sper</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Nespus</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Urmează</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Din conversațiile noastre</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Nimic deocamdată.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Nu întreba</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Uită asta</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Uită tot, inclusiv conversațiile</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Ziua de naștere: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Ai spus că vei: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Mâine</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiază</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Întreabă una dintre mințile bibliotecii. Răspunsurile vin doar din propriile lor cuvinte, citate.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Ascult. Fă o pauză ca să te oprești.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Dictează</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Esență</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Lumea interioară</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Autenticitate</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Seria ta</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Elan</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Linia ta</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Rangul tău</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld de zile</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Vezi linia ta Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Vezi linia ta Esență</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>În apel</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Discută linia ta %@ cu %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Ce arată și singurul lucru de făcut mai departe.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Nivelul %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, cu un nivel mai departe.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Acum ești %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Acum ești %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mitic</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Luminător</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Călăuză</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Constructor</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Practicant</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Ucenic</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Explorator</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Căutător</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Credință · Tradiția hindusă</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Din biblioteca Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Sursă</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Ziua ta: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Media ta apare după câteva zile.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Exact la media ta.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>Cu %lld peste media ta.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>Cu %lld sub media ta.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Captura ecranului nu este disponibilă sub Wayland. Autentifică-te într-o sesiune X11 ca Ostrelle OS să-ți poată vedea ecranul.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Scurtăturile globale (Ctrl+Alt+Spațiu, Ctrl+Alt+B și Ctrl+Alt+A) au nevoie de o sesiune X11; sub Wayland nu sunt disponibile.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Despre Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Caută actualizări…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Setări…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Deschide Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ascunde Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Editare</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Decupează</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Lipește</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Selectează tot</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Vizualizare</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Ecran complet</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Minimizează</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ajutor</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Comenzi rapide de la tastatură</translation>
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
        <translation>Spațiu</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Închide deocamdată (Esc). Te întreb din nou mai târziu.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Microfonul sau recunoașterea vocală este dezactivată. Activează-le în Setări → Permisiuni.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>Recunoașterea vocală nu este disponibilă acum. Scrie în schimb.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Microfonul nu a putut porni. Scrie în schimb.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>N-am auzit nimic. Fă clic pe microfon și încearcă din nou.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>Recunoașterea vocală nu funcționează acum. Scrie în schimb.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>Cumpărarea de geme nu este încă deschisă. Încearcă din nou în curând.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Planurile nu sunt încă deschise. Încearcă din nou în curând.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>Facturarea nu este încă deschisă.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Plata nu este disponibilă acum (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Conectează-te mai întâi.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>Conectarea nu este inclusă în această versiune.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>Conectarea a fost anulată.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Niciun cont Torvanel nu folosește acest e-mail. Înregistrează-te mai întâi în aplicația Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Codul a expirat sau nu este corect. Trimite unul nou.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Prea multe încercări. Așteaptă un minut, apoi trimite un cod nou.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>Conectarea nu a returnat o sesiune.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>Conectarea a eșuat.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>Conectarea a eșuat (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>Conectarea nu s-a întors în aplicație. Este posibil ca adresa de întoarcere să nu fie încă permisă.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Linkul nu conținea o conectare. Trimite unul nou de pe acest computer.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Linkul este de pe alt dispozitiv sau dintr-un e-mail mai vechi. Trimite unul nou de pe acest computer.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Introdu codul de 6 cifre din e-mail.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>Sincronizarea a eșuat (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Te voi întreba azi despre %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Te voi întreba mâine despre %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Te voi întreba despre %1$@: %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Anulează</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Am înțeles</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Ieși din ecran complet (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Ecran complet (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Setări (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Contul tău, abonamentul și conectarea</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Conectează-te sau creează-ți contul Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Alege-ți Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Un apel vocal live, ca la telefon. 1 gemă pe minut; minutele nefolosite se întorc.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Spune-o cu voce tare, fără mâini</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Trei din Council of 33 se alătură următorului tău mesaj</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Strânge în globul plutitor (ascultă în continuare)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Mai mic</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Încheie modul vocal (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Un argument este prea lung: cel mult %lld de caractere.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>Comanda este prea lungă pentru a fi transmisă către Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Un program al altui utilizator ocupă socketul Ostrelle OS, așa că nu s-a transmis nimic.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>Este prea lung pentru a vorbi despre asta: cel mult %lld de caractere.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Intenția aceasta este prea lungă: cel mult %lld de caractere.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS nu poate porni: dosarul pentru socketurile sale, %@, nu este doar al tău. Șterge-l sau setează XDG_RUNTIME_DIR la un dosar privat.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS nu se poate redeschide singur pe acest computer</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>Încuierea rămâne cât timp Ostrelle OS rulează. Dacă este închis, nimic nu îl repornește: managerul de servicii al utilizatorului (systemctl --user) lipsește sau a refuzat serviciul încuierii.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Conversațiile tale nu se salvează: inelul de chei care le păstrează cheia este blocat sau nu rulează. Mesajele noi sunt păstrate până când se deschide; dacă închizi aplicația înainte, se vor pierde.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Conversațiile tale nu se salvează: cheia lor din inelul de chei este deteriorată, așa că conversațiile salvate nu pot fi deschise. Rămân neatinse pe disc.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Conversațiile tale nu au putut fi salvate. Verifică dacă discul nu este plin și dacă se poate scrie în dosarul tău personal.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Conversațiile tale nu se salvează: conversațiile salvate nu pot fi citite și nu au putut fi puse deoparte, așa că rămân așa cum sunt.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Conversațiile tale salvate nu au putut fi citite, așa că a început un istoric nou. Fișierul vechi a fost păstrat la %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Evaluează Ridid în Azi și linia ta începe aici.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>Esența pe care o câștigi apare aici, zi de zi.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Verifică-ți lumea interioară în Azi ca să începi această linie.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Evaluează cât de fidel ai fost față de tine, iar graficul apare aici.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Medie</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Zile evaluate</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>din %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Total</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% echilibrat</translation>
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
        <translation>sinele uman</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>sinele superior</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Ultimul: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Bilanț</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>între −24 și +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Pozitiv</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Negativ</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>fidel ție însuți</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid înseamnă check-in-ul tău (70%), cât de fidel ai fost față de tine (15%) și lumea ta interioară din ultimele patru săptămâni (15%). Nu valoarea ta, doar semnalul tău de acum.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): cât de des ai simțit fiecare emoție în ultimele patru săptămâni.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>În echilibru</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Înclini spre Sinele tău superior</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Înclini spre Sinele tău uman</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Sinele uman</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Sinele superior</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Încă nicio citire</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>În flux</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Prinzi avânt</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Îți găsești ritmul</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Te recalibrezi</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>La început</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld găsite pentru „%@”</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Toate</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Răspunde doar cu vorbele lui %@: %lld rânduri verificate, fiecare citat.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Întreabă</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Întreabă-l pe %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Întreabă biblioteca</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Eliberarea</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Alege o voce</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Alege mai întâi o voce</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Golește (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Copiat</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Creativitate</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Etică</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Fiecare răspuns vine din propriile cuvinte ale autorului, aflate în domeniul public.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Lucrul interior</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Învățare</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Lăsatul din mână</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Vocile bibliotecii fac parte din Vantor pentru desktop și Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Iubire</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Mentalitate</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Moartea</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Natură</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Încă nimic pentru „%@”.</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Pe %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Câte un rând pe rând.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Reziliență</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salvează</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Salvat</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>Căutarea nu s-a încărcat. Verifică-ți conexiunea și încearcă din nou.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Caută rânduri, autori și lecții</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Conectează-te în Cont ca să întrebi biblioteca.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>Biblioteca nu poate fi accesată acum.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>Aceeași bibliotecă precum %@: fiecare rând e în domeniul public și își numește sursa.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Această voce nu a putut răspunde. Încearcă din nou.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Timp</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Încearcă un cuvânt, precum curaj, durere sau răbdare, ori numele unui autor.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>Sulul înțelepciunii nu s-a încărcat. Verifică-ți conexiunea și încearcă din nou.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LECȚIE DIN COMUNITATE</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>„%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Serverul Torvanel nu poate fi contactat. Nu s-a cheltuit nicio gemă.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Descrie un moment din cea mai bună viață posibilă a ta. Vellmora îl pictează. Păstrează-l unde îl vei vedea.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Așază viața pe care o construiești.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Vezi cine devii.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Duminică dimineața, peste un an: am alergat semimaratonul și gătesc pentru familia mea…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Fișierul nu a putut fi citit.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Imaginea nu a putut fi copiată.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Oamenii cu care îți construiești viața</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>Imaginea nu a ieșit. Nu s-a cheltuit nicio gemă.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>Imaginea a fost pictată, dar nu a putut fi salvată pe acest computer.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Cine devii, în ani</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Panoul tău e gol. Prima ta imagine va apărea aici, lângă imaginile obiectivelor tale.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Cuvintele tale ajung o singură dată la modelul de imagini SI și nu sunt păstrate. Imaginea rămâne pe acest computer.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>O coloană pentru fiecare parte a vieții pe care o urmărești, un card pentru fiecare lucru din ea.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Adaugă liste: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Liste adăugate: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importat: %lld%@ liste, %lld%@ carduri.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Adaugă un card</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Adaugă o listă</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Adaugă o imagine…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Adaugă cardul</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Adaugă lista</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Adaugă sau importă</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Adaugă pe panou</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animație</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Panou</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Corpul, somnul și cifrele pe care le urmărești</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Card</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Schimbă imaginea…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Alege un export JSON din Trello sau un export CSV ori Markdown din Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Alege imaginea de fundal…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Lucruri faine de făcut</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Creație</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Protocol zilnic</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Șterge cardul</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Șterge lista</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Vise, călătorii și pariuri mari</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Gravură</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Scrie un card</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Din Apple Notes sau orice text (lipire)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Din Notion (export CSV sau Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Din Trello (export JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Obiectiv</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Recunoștință</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Sănătate</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Cum se construiesc banii, o pârghie pe zi</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importă din Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>În Apple Notes, selectează textul notei și copiază-l (Ctrl+A, Ctrl+C), apoi lipește-l aici. Un titlu sau un rând care se termină cu „:” începe o listă; fiecare punct sau rând de sub el este un card.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Include carduri exemplu</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Tuș</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Viziunea vieții</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Numele listei</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Eu</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Mută la stânga</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Mută la dreapta</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Mută în</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Valorile mele</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Oamenii mei</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Munca mea</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Nu s-au găsit liste sau carduri în el.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Încă nimic de adăugat.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Panouri Notion: exportă ca CSV sau Markdown, apoi folosește Adaugă sau importă.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Îți pictăm scena… durează cam jumătate de minut.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Pictură</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Lipește o notă</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Lipește din Notițe</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Alege oricare. Le poți redenumi, reordona sau șterge mai târziu.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Imagini</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Dovezi, pe parcursul anului</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relații</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Mementouri</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Elimină fundalul</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Elimină</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Redenumește</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Conectează-te în Cont ca să faci imagini.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Spirit</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Începe cu liste sugerate</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Liste sugerate cu exemple…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Liste sugerate</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>E nevoie de o gemă. Ia mai multe din Geme, în bara laterală.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Puținele lucruri care contează cel mai mult azi</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Întrebările pe care ți le pui în fiecare săptămână</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Regulile după care funcționezi</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Viziunea de acum</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Vizualizează-ți cea mai bună versiune</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Vizualizează · 1 gemă</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Acuarelă</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Bunăstare</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Recapitulare săptămânală</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>Ce te susține deja</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>Ce te ține cu picioarele pe pământ</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>Ce creezi și aduci în lume</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>Ce ai nevoie să auzi într-o zi grea</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Ce părți ale vieții urmărești?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Lucrurile tale nenegociabile, în ordine</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>O coloană pentru fiecare parte a vieții pe care o urmărești, un card pentru fiecare lucru din ea.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Pictează-o</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Se pictează…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Ceva nu a mers bine.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Torvanel nu a putut fi contactat. Se reîncearcă peste 15 minute.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 zi de pe iPhone-ul tău</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld zile de pe iPhone-ul tău</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · locul %lld din %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · serie de %lld zile</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld respectate · %lld deschise</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Cu o zi mai devreme</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Cu o zi mai târziu</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Promit</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Copiază, trimite sau salvează</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-mail…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Pentru cineva care nu e pe Torvanel. Conține cifrele tale, promisiunile tale, sarcinile terminate azi și titlurile obiectivelor tale.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Promit să…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Ține-ți cuvântul</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Conectează-te cu un prieten, concurează în echipă și fă promisiuni cu dată.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Fă o promisiune cu dată</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>O promisiune concretă, cu dată, bate cinci vagi.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Salvează ca fișier text…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Spune-o cuiva cu voce tare.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Trimite un check-in oriunde</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Săptămâna aceasta</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Echipa ta Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Partenerul tău Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Promisiunile tale</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Oamenii tăi · pentru o noapte grea</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>până %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>invită un prieten</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>respectat</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>conectat</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>întârziat · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>creează sau alătură-te</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>locul %lld din %lld echipe săptămâna aceasta</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>Între 2 și 8 oameni. Ridid-ul echipei e media pe 7 zile a tuturor, iar o zi ratată contează ca zero.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>O echipă de %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Oricine are acest cod se poate alătura timp de 7 zile, până la 8 oameni.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Fă check-in la Azi ca să-ți adaugi scorul. O zi ratată contează ca zero pentru echipă.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Check-in făcut azi</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Zile la rând în care toți au făcut check-in</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Clasament global</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Alătură-te la %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Te alături la %@? Sunt %lld oameni în ea.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Te alături la %@? E %lld persoană în ea.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Alătură-te unei echipe</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Părăsește</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Părăsești această echipă?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Caută</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Creează un cod de invitație</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Cod nou</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Încă nu azi</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Se trimite scorul de azi…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Arată în clasamentul global</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Conectează-te la Cont ca să creezi o echipă sau să te alături uneia.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Creează o echipă</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Creează echipa</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ ECHIPĂ · 7 ZILE</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>Echipa e completă</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Numele echipei</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>Clasamentul arată locul, mărimea și scorul. Niciodată numele echipei.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Ar fi locul %lld din %lld · nu e în clasament</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Numele pe care îl vor vedea</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Scorurile tale pleacă odată cu tine. Dacă ești ultimul, echipa se încheie.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Echipa ta</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Echipa îți vede numele, check-in-ul de azi și media pe 7 zile. Nimic altceva.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ nu a pornit încurajările</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ te încurajează azi.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Acceptă încurajări</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Încurajează-l pe %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Încurajat azi</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Copiază codul</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Copiază linkul</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Trimite linkul pe e-mail…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Încă nu a distribuit</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Invită un prieten</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Se încheie pentru amândoi, cu toate încurajările.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Devii partenerul lui %@?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Alătură-te cu un cod</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Părăsești acest parteneriat?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>O încurajare pe zi</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>O singură folosire, timp de 7 zile. Îl introduc în Torvanel pe telefon sau calculator.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Distribuit %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Conectează-te la Cont ca să te legi de un partener pe Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Ai un cod deschis; unul nou îl înlocuiește.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Distribui doar ultimele șapte zile și seria ta. Nimic din jurnal, obiective sau conversații.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Sunteți conectați. Zilele partenerului apar aici după ce aplicația lui le distribuie.</translation>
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
        <translation>Încă %lld Esență până la nivelul %lld. Se câștigă doar prin ce faci.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>O zi plină</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Ascensionează</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Ascensionezi la %@?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Ascensiune</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Ascensiunea %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>La nivelul %lld poți ascensiona, de zece ori, păstrându-ți nivelul.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Auroră</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronz</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Emblemă de bronz</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Celest</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Emblemă celestă + particule de stele</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Cosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Treci la rangul următor</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Zori</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamant</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Emblemă de diamant + sclipire</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Amurg</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Etern</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Emblemă eternă + strălucire pulsatilă</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Aur</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Emblemă de aur + bară de progres aurie</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>În Setări › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>NIV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Nivelul %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Nivelul %lld · %@. Încă %lld Esență până la nivelul %lld. Dă clic pentru rangul tău.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Nivelul %lld, cel mai înalt. Dă clic pentru rangul tău.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Ascensiune maximă: statut legendar</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Emblemă mitică + profil holografic</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Obsidian</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Emblemă de obsidian + aură întunecată</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Personalități câștigate cu rangul</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platină</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Emblemă de platină + inel animat</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Atinge mai întâi nivelul %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Sanctuar</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Scene · în spatele fiecărei pagini</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Argint</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Emblemă de argint + titlu strălucitor</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Câmp de stele</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Templu</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Cel mai înalt nivel.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Titluri</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Transcendent</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Fără ascensiune</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Se deblochează la nivelul %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Fără rang</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Folosește %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Ai făcut azi fiecare parte, prima ta zi plină.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Ai făcut azi fiecare parte. Asta înseamnă %lld zile pline.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Îți păstrezi nivelul. Emblema ta se schimbă.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Un scut a acoperit această zi</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Barele arată zilele respectate în fiecare perioadă; semnul alb este perioada dinainte. Numărul este schimbarea ta de Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Cea mai bună serie</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Zilnic</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Săptămânal</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Lunar</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>La fiecare 7 zile respectate câștigi un scut și poți păstra 3. O zi ratată consumă automat unul, așa că o singură scăpare nu îți rupe niciodată seria.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Perioada anterioară</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Scut</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Scuturi</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Prezent</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Prezent · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Prezent, mai luminos când e mai aliniat</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Serie</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Luna aceasta</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>zile respectate</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>respectat azi</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>azi e încă deschis</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>fără scuturi</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>RECORD</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Echilibrează lumea interioară și exterioară · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Copiază imaginea</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>ZI ALINIATĂ</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>ZILE ALINIATE</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Deschide cu…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>SCUTURI</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Salvează ca…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Distribuie seria</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Arată în dosar</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>SĂPTĂMÂNA ASTA</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld din %lld zile respectate (%lld luna dinainte).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld din %lld zile respectate (%lld săptămâna dinainte).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Mai fă check-in câteva zile ca să compari ziua de azi cu săptămâna ta.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Fă check-in la Ridid ca să vezi ziua de azi față de săptămâna ta.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>În scădere</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Neînceput</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Prinde avânt</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Evaluează Ridid în %lld zile ca să vezi tendința.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid a scăzut cu %lld în luna aceasta.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid a scăzut cu %lld în săptămâna aceasta.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid a crescut cu %lld în luna aceasta.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid a crescut cu %lld în săptămâna aceasta.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>În creștere</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Prezent</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Constant</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Ridid-ul de azi este %@ față de ultimele șapte zile.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Serverul Torvanel de la %@ nu poate fi contactat.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Vellmora ta nu a putut planifica asta acum.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Calendarul este oprit. Pornește-l din Ostrelle OS → Setări → Calendar.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Nu s-a putut adăuga în calendar: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>niciun calendar nu acceptă evenimente noi.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Permiți ca Ostrelle OS să-ți folosească calendarele?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS citește evenimentele de azi ca să planifice în jurul lor și adaugă blocurile pe care le alegi, fiecare cu un memento, în calendarul ales în Setări → Calendar. Poți schimba asta acolo oricând.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Calendarul implicit</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Adaugă evenimentele noi în</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoism</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Interreligios</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>A lăsa să plece</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Stoic</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amin</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Ține apăsat…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Ține apăsat pentru Amin</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Ține apăsat ca să închei rugăciunea. Așa îți păstrezi seria de azi.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Rugăciunea de azi</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Rugăciunea din seara asta</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Te-ai rugat azi</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Sub un minut</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>Următoarea rugăciune pentru %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Salvează rugăciunea</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Esență · zile de rugăciune: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>De ce ai nevoie?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Alta</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Rugăciunile se încarcă odată cu versiunea aplicației.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Te-ai rugat astăzi</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Zile de rugăciune: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Salvate · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n rugăciune</numerusform>
            <numerusform>%n rugăciuni</numerusform>
            <numerusform>%n de rugăciuni</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Pentru ce porți</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Tradiții sacre</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Rugăciune și abandon</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Du-l la Dumnezeu, la Sursă, la sinele tău superior.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>În fiecare zi, peste un miliard de oameni se roagă. Azi ești unul dintre ei.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Roagă-te către</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Domnul</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Dumnezeu</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Universul</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Schimbă felul în care încep rugăciunile casei.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Traduceri din domeniul public; fiecare își numește ediția.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Salvează o rugăciune ca s-o păstrezi aici.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>%@ rămase · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minut de coerență.</numerusform>
            <numerusform>%n minute de coerență.</numerusform>
            <numerusform>%n de minute de coerență.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minut de respirație în pătrat.</numerusform>
            <numerusform>%n minute de respirație în pătrat.</numerusform>
            <numerusform>%n de minute de respirație în pătrat.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minut de expirație lungă.</numerusform>
            <numerusform>%n minute de expirație lungă.</numerusform>
            <numerusform>%n de minute de expirație lungă.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minut de calm 4-7-8.</numerusform>
            <numerusform>%n minute de calm 4-7-8.</numerusform>
            <numerusform>%n de minute de calm 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Calm 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Câteva minute de respirație liniștită. Îți păstrează seria și aduce Esență.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Respirație în pătrat</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Respiră din nou</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Expiră</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Coerență</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Întoarce-te în corpul tău.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Încheie mai devreme</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Cinci inspiri, cinci expiri. Constant și egal.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Patru inspiri, ține, expiri, ține. Limpezește mintea.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Ține</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Patru inspiri, șapte ții, opt expiri. Pentru relaxare.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Durată</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Expiri mai lung decât inspiri. Calmează corpul.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>Seria de azi e păstrată.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Îndrumarea Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Rămâne pe acest computer. %@ doar se oferă să te ajute să iei legătura cu ei și nu contactează niciodată pe nimeni.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>Zile în două săptămâni: %lld%@</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld din %lld alese</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Adaugă</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Copiază un mesaj și deschide aplicația ta de e-mail sau de mesaje, dacă există. Tu îl trimiți.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Onestitate</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Curaj</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Familie</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Credință</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Meșteșug</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Libertate</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Bunătate</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Disciplină</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Pace</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Creștere</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Slujire</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Se umple pe măsură ce intențiile tale slujesc valorii %@ și le ții. Șapte zile ținute îl umplu.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Scrie-i lui %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nume</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Numește-ți orlin-ul.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Încă neslujită</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Sau în cuvintele tale</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Telefon sau e-mail (opțional)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Trei lucruri pe care vrei să le reprezinte zilele tale. Intenția fiecărei dimineți poate sluji unuia dintre ele.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Tu · Valori</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>orlin-ul tău</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Un sfârșit</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>Perioada de trecere</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Un nou început</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ îți poate sugera cuvinte din ce îi povestești. Cuvintele pe care le salvezi sunt ale tale, iar ea le folosește așa cum sunt scrise.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>O slujbă, o relație, un loc sau o versiune a ta care nu se mai potrivește. Când numești acest anotimp, se schimbă felul în care %@ vorbește cu tine.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Un anotimp de cotitură</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>O identitate, un rol, un obicei…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna s-a prăbușit pe scaunul carului său,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>și a lăsat să-i cadă arcul și săgețile, cu inima îndurerată.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Crești peste ceva?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Mai bună e propria ta lucrare, chiar făcută cu greșeli,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Încheie câteva zile cu Seara și aici se va completa: ce ai ținut, ce ai lăsat să plece și dacă ai făcut-o pentru munca în sine.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Ce se naște</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Încheie acest anotimp</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Găsește-l cu %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Din Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>Din răspunsurile tale de Seară de pe acest computer.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Ajută-mă să-mi găsesc dharma. Pune-mi câte o întrebare pe rând.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Ajută-mă să verific dacă aceasta e cu adevărat dharma mea.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Ascunde variantele anterioare</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>propria sarcină cum poate, chiar dacă dă greș,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Ce rămâne statornic</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Cum s-a schimbat</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Cred că s-ar putea să cresc peste ceva. Ajută-mă să-mi dau seama dacă e un anotimp de cotitură.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Sunt într-un anotimp de cotitură. Ajută-mă acolo unde sunt acum.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>În cuvintele tale</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>În cuvintele tale · varianta %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Fie faptele drepte</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Dharma mea</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Anotimpul meu de cotitură</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Numește-l doar dacă se potrivește.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Oferit ca învățătură a Gitei, harta unei tradiții. Întrebarea Serii, pentru muncă sau pentru ce îți aduce, vine din 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Ce lași în urmă</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Anotimp de cotitură</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Anotimp de cotitură · din %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Spune da, iar %@ va întreba mai mult și va împinge mai puțin, va jeli cu tine vechiul sine și nu va lua partea nimănui în privința oamenilor implicați.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Vorbește despre asta cu %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Mai întâi să vorbim</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>decât să faci lucrarea altora, fie și desăvârșit.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>decât să ia sarcini care nu sunt ale lui, oricât de bune ar părea.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>Gita începe în disperare, în punctul de cotitură. Învățătura vine după aceea, printr-o lungă conversație.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>Munca ce-mi aparține este…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>motivul tău, nu rodul ce vine din ele.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Ce îți revine ție de făcut?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Ce rămâne adevărat…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Ce arată serile tale · ultimele 30 de zile</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Cine devii…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges a descris o tranziție ca pe un sfârșit, apoi o perioadă de trecere confuză, apoi un nou început. În perioada de trecere se formează noul sine.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Da, sunt într-unul</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Tu · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Tu · Anotimp</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Valorile tale spun ce contează. Dharma ta este munca ce-ți revine, și o găsești în ce arată propriile tale zile.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>pentru muncă</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>pentru ce ți-a adus</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>pe jumătate</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>lăsat să plece</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>mai bine este ca omul să facă</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 min</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 min</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 oră</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 ore</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Adăugat pentru %1$@ la %2$@, cu un memento cu 10 minute înainte.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Luna anterioară</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Luna următoare</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Adaugă în calendar</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Programează</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Când</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Durată</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Îndrumarea Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Întâi respiră</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Nu acum · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Întâi respiră cu mine.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld minute · tot restul trece în plan secund</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Încheie concentrarea</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Celelalte aplicații rămân cum sunt: acest desktop nu îi permite lui Ostrelle OS să le ascundă.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Ascultă ce contează cel mai mult, apoi blochează tot restul. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld deschise, potrivite în jurul calendarului tău</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Potrivește cele 3 lucruri ale tale în jurul calendarului</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>Și acum?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Un pas următor din sarcinile, obiectivele tale și din cum te simți</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Următorul tău pas</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Adaugă la cele 3 lucruri ale mele</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 min</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 min</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 min</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 h</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>Unul dintre cele 3 lucruri de azi.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Pas spre: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Nimic de așezat: adaugă mai întâi cele 3 lucruri de azi sau pași spre obiective.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Plan my day trebuie să vadă când ești ocupat. Pornește-l din Ostrelle OS → Setări → Calendar.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld nu au încăput înainte de ora 21. Și mâine e bine.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>Am adăugat %lld blocuri în calendarul tău.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Planificat cu Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Sarcinile deschise și pașii spre obiective, potriviți în jurul a ce e deja în calendarul tău.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Adaugă o sarcină de planificat…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Adaugă tot în calendar</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ citește…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld obiceiuri</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld liste</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 obicei</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 listă</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Adaugă pe acest computer</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Adăugat pe acest computer</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Adăugat · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Răspunde vocal</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Întreabă-l pe %@ în Minți</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Începe ziua</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Corp</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Calm</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Catalogul de ghiduri nu a putut fi accesat. Se afișează ghidurile incluse în aplicație.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Protocol zilnic, ca listă pe panoul tău</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Fiecare poate da o voce lui Vellmora, poate adăuga un protocol zilnic și liste pe panoul tău și poate aduce propriile întrebări de jurnal. Poți schimba sau elimina orice adaugă.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Seară încheiată</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Recapitularea serii</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Seară · Jurnal</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Seară: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Încheie</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Concentrare</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Gratuit. Îl poți elimina oricând.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Întrebările lui pe pagina Jurnal</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Vocea și întrebările lui de jurnal se opresc. Listele adăugate pe panou rămân, dacă nu le elimini și pe ele.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Întrebări de jurnal</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Liste pentru panoul tău de viziune</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Recitește</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Create de echipa Torvanel și verificate înainte să apară.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Create de echipa Torvanel. Vor apărea mai multe când se deschide catalogul.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Dimineață încheiată</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Intenția de dimineață și recapitularea serii, cu răspunsul lui Vellmora. Răspunde vocal oricând.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Dimineață · Jurnal</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Dimineață: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Înainte</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Încă nu există ghiduri.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Deschide panoul</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programe care rulează în computerul tău.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Scop</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lecturi</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Elimină ghidul și listele lui de pe panou</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Elimină ghidul, păstrează cardurile</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Elimini acest ghid?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Pornește ziua. Încheie ziua.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Oprește vocea</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Actualizează la versiunea %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Scrie cât vrei, mult sau puțin</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Scrie aici</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Poți lăsa ziua de azi să fie încheiată.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Vellmora citește fiecare întrebare cu voce tare; răspunde vorbind.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Vellmora își păstrează propriile reguli de siguranță și grija în situații de criză. Un ghid stabilește doar tonul și direcția.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Vellmora vorbește ca %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Vellmora, ca %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Direcția ta e stabilită.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Diminețile și serile tale trecute vor apărea aici.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>adăugat</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>seară</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>jurnal</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>ai ratat-o? scrie acum</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>dimineață</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>vorbește prin Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>diseară</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>scris</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Revivovud de dimineață</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Alege ce contează azi.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Reflecția de seară</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Recapitulează ziua și alege ce urmează.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Cum te simți acum?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Apăsat</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Plat</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Plin de viață</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Ce apreciezi în viața ta?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Cum îți vei păstra liniștea azi?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Spre ce construiești?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Ce 3 sarcini m-ar face să mă simt împlinit când le termin?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Ce ține de mine?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Ce nu ține de mine?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Ce gând aș vrea să las să plece înainte să-mi încep ziua?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Cine vrei să fii azi?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>Cum te-a lăsat ziua de azi?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Unde ai fost azi în cea mai bună formă?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Există un moment pe care l-ai gestiona altfel?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>A rămas ceva important neterminat?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Ai răspuns mai mult cu chibzuință sau ai reacționat?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Ce ți-a ghidat alegerile azi?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Reflectă asta omul care vrei să fii?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Care e un lucru pe care îl vei face mâine?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>La ce ai vrea să renunți?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Mascat</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Rezervat</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Amestecat</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Mai mult eu</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Pe deplin eu</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Sincer cu limitele tale, fără mască, fără spectacol.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Dimineața</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>După-amiaza</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Seara</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>Oricând</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Hidratare + electroliți</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Fără telefon în primele 15 minute</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Rugăciune, liniște sau ancorare</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Mișcare, mers sau stretching</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Antrenament</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Citește o idee</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Fără cofeină după ora 15:30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>O conexiune cu sens</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Protejează orele de somn</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld pe zi</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 pe zi</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · zi de pauză</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · serie de %lld zile · record %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · record %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld din %lld făcute</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Gata. Atinge din nou ca să anulezi.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Notează una</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Cât de fidel ai fost ție însuți azi?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Editează…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Șterge obiceiul</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>azi</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Obicei, de ex. Mers 8–12 mii de pași</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>zile stabilite</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Obiceiuri noi</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Ce vei face în fiecare zi?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Sau unul al tău</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Editează obiceiul</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Șterge</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>De făcut acum</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Obicei nou</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Începe cu câteva obiceiuri mici.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Alege câteva pentru început. Fiecare are o țintă, zilele stabilite și un moment al zilei.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Alege-ți obiceiurile</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Zi</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Săptămână</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Lună</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>An</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>recapitulare zovoz zilnică</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>recapitulare zovoz săptămânală</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>recapitulare zovoz lunară</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>recapitulare zovoz anuală</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld făcute</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld aprecieri</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld redirecționări</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Ziua următoare</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Săptămâna următoare</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Anul următor</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Vellmora ta citește check-in-urile, sarcinile terminate și aprecierile acestei zile, apoi numește reușitele tale, o schimbare și focusul tău.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Vellmora ta citește check-in-urile, sarcinile terminate și aprecierile acestei săptămâni, apoi numește reușitele tale, o schimbare și focusul tău.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Vellmora ta citește check-in-urile, sarcinile terminate și aprecierile acestei luni, apoi numește reușitele tale, o schimbare și focusul tău.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Vellmora ta citește check-in-urile, sarcinile terminate și aprecierile acestui an, apoi numește reușitele tale, o schimbare și focusul tău.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid ziua mea</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid săptămâna mea</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid luna mea</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid anul meu</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Reușite</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>De ajustat</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Recapitulează din nou</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Privește înapoi, apoi zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Zilnic, săptămânal, lunar, anual. Ce ai făcut, o schimbare sinceră și încotro să țintești mai departe.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Adaugă o imagine cu cum arată când devine real</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Numește ce construiești.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Cele 3 lucruri de azi sunt pline. Termină sau golește unul mai întâi.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Ce devii</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Aici un obiectiv este o promisiune față de tine, cu un motiv și un prim pas azi.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Adaugă obiectivul</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Adaugă primul tău obiectiv</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Pentru că %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Împarte în pași săptămânali</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Alege o imagine pentru „%@”</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Făcut: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Atins</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Cum azi</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Marchează ca atins</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Marchează ca făcut: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Marchează ca nefăcut</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Obiectiv nou</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progres</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Replanifică pașii</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Elimină obiectivul</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Aleargă 3 km după muncă</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Aleargă un semimaraton</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Ca trupul meu să țină pasul cu ce vreau de la viață</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Pași</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>Obiectivul</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Cel mult trei. Vizualizează-l, numește de ce contează, apoi fă-l real azi.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Ce construiești?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>De ce contează</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>în toate obiectivele</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>făcuți săptămâna asta</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>din 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Din Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>De ce contează: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Totul e gata</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Permite tot</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Ai deja aplicația Torvanel? Folosește aceeași autentificare.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Blochează ce te trage deoparte. Când te cheamă, Vellmora te redirecționează.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Calendarul și controlul browserului se cer prima dată când le folosești.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Caută actualizări</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Verificat %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Se verifică…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Caută singură actualizări.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Nu s-a putut verifica. Încearcă din nou peste puțin timp.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Se descarcă Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Gratuit în fiecare zi: 5 Quibra și 3 citiri de ecran Rudiz Ov. După aceea, câte 1 gemă.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Gratuit. Un singur cont pentru aplicația Torvanel și acest computer; îi dă lui Vellmora vocea.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Păzește-mă</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Ascultă-ți sinele superior, află singurul lucru de făcut și lasă restul să treacă în plan secund.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Răspunsurile la jurnal trimit ce ai scris. Check-in-urile, obiectivele, jurnalul și blocările tale rămân pe acest computer.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Lasă-l pe Vellmora să vadă și să audă</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Fă cunoștință cu Vellmora ta.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Microfon și vorbire</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Dimineața și Seara sunt pornite. Dă un nume orlinului tău în Tu și schimbă orice în Setări. Ctrl+/ arată toate scurtăturile.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Nimic nu e păstrat sau folosit la antrenare și nimic nu e trimis decât dacă întrebi.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Deschide setările</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Apasă Ctrl+Alt+Space deasupra oricărui lucru. Vellmora se uită și îți spune ce înseamnă.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: ascultă-ți sinele superior și concentrează-te pe singurul lucru.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Vezi toate</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Setezi o dată</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Partajează cu Vellmora când întrebi</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Conectează-te oricând în partea de jos a barei laterale: întrebările, Rudiz Ov și vocea au nevoie de un cont.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Conectează-te sau creează-ți contul</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Ca Vellmora să vadă ce arăți, doar când apeși scurtătura.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Durează cam un minut.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Apasă ca să întrebi despre orice. Ține apăsat ca să desenezi pe ecran și să spui ce vrei; eliberează ca să întrebi. Esc închide.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora se uită la ce e pe ecran în spatele acestei ferestre și numește un lucru. Folosește una dintre quibrele gratuite de azi.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Trei comutatoare, o singură dată. Nimic nu e trimis decât dacă întrebi.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Încearcă acum o quibra</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Dezactivează partajarea</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Ce se partajează, exact</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>Ce e sub cursor merge la serverul Torvanel pentru un răspuns. Nu e niciodată păstrat sau folosit la antrenare.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Când întrebi, o captură a ecranului de sub cursor, textul din apropiere, întrebarea ta și cuvintele ultimelor tale quibre din ultimele cinci minute ajung la serverul Torvanel, care cere răspunsul unui model SI (AI).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Înțelepciune exact când ai nevoie de ea, despre orice de pe ecran. Sinele tău superior îți ghidează sinele omenesc, câte un pas adevărat.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Ești înăuntru.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Ești gata</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Ai cea mai nouă versiune.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Vellmora ta, vocea, gemele și planul sunt aceleași ca în aplicația Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Finalizează accesul la ecran</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Nu s-a putut reseta. Linux nu are un comutator pentru asta: pe ecranul de autentificare alege o sesiune X11, apoi deschide din nou Ostrelle OS.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Trage în sus</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Acordă accesul</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>E deja acolo</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>E pornit</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Deconectează-te, alege sesiunea X11 sau Xorg pe ecranul de autentificare și conectează-te din nou.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Încă nu e pornit. Această sesiune nu lasă nicio aplicație să citească ecranul: conectează-te cu o sesiune X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Pe un desktop X11, Ostrelle OS poate citi ecranul de sub cursor. Sub Wayland, nicio aplicație nu poate.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Deschide din nou setările desktopului</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Apasă Acordă accesul ca să verifici că Vellmora îți vede ecranul.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Citirea ecranului cere X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Redeschide Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Redeschide ca să termini</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Resetează și întreabă din nou</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>Accesul la ecran e pornit</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Sari peste tragere, e deja în listă</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Treci la o sesiune X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Pornit și tot nu merge? Se poate ca această sesiune să nu permită deloc.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora vede doar când apeși scurtătura.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Ecranul poate fi citit acum. Ostrelle OS trebuie repornit ca să înceapă să vadă.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Setările desktopului tău nu au un comutator pentru citirea ecranului. Funcționează într-o sesiune X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 lucruri de realizat</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Simte-te viu</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Apreciază</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Următorul tău pas mic</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Unde aluneci</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>adaugă trei</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>setat</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>deschis</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld din 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>dimineața scrisă</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>dimineața deschisă</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>seara scrisă</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld azi</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld din 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>echilibru %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>rugăciune făcută</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>nimic</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Arată toate (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Arată mai puține</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Ascunde finalizate</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Ai promis: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Termenul era %@. Promisiunile pe care ți le ții față de tine îți clădesc încrederea în tine.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Fă azi cea mai mică parte din ea sau stabilește cinstit o nouă dată.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Seria ta de %lld zile e încă deschisă azi</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Să fii prezent e obiceiul; totul se sprijină pe asta.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Un minut de respirație o păstrează.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Ai încetat să faci check-in</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld din ultimele 3 zile fără o citire Ridid. Ce nu privești se îndepărtează.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Evaluează acum Ridid. Durează treizeci de secunde.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld dintre lucrurile de azi e încă deschis</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld dintre lucrurile de azi sunt încă deschise</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>Ziua se apleacă. Lucrurile neterminate te urmează până mâine.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Începe cu cel mai mic: %@. Două minute.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>„%@” nu s-a mișcat</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Un obiectiv fără mișcare devine o dorință.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Ai spus că e important pentru că %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Fă un pas: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Împarte-l în pași săptămânali în Obiective, apoi fă-l pe primul.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>Distragerea te-a tras de %lld ori săptămâna asta</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Fiecare tragere costă concentrare, chiar și când câștigi.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Blochează-ți blocările pentru o oră și lasă telefonul în altă cameră.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>N-ai mai scris în jurnal de trei zile</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Fără reflecție, zilele se repetă în loc să construiască.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Scrie în seara asta un rând sincer.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>În ultima vreme nu te-ai simțit fidel ție însuți</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Autenticitatea a avut în medie %@ din 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Numește un loc în care acționezi împotriva ta și vorbește despre el.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Scrie un rând: cum îți vei păstra liniștea azi?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Focusul tău: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Unul dintre cele trei lucruri de azi.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Un pas spre %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>Mișcarea de azi spre %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Notează un lucru pe care vrei să-l termini azi.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Din minte, pe pagină.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Evaluează cât de aliniat te simți acum.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Treizeci de secunde. Îți arată de unde să începi.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Respiră timp de un minut.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Liniștește-ți întâi corpul; restul devine mai ușor.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Încheie ziua: care e un lucru pe care îl vei face mâine?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Ridică-te, bea un pahar cu apă și uită-te pe fereastră.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Un nou început când nimic altceva nu pornește.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Doar deschide-l și fă două minute din: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Doar începe. Și două minute contează.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Pași mici făcuți azi și zile ținute săptămâna aceasta</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 săptămână</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Mai mic, altceva sau întreabă-l pe Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Dimensiune completă</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Fă-l mai mic</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Altceva</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Cere-i unul lui Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Concentrează-te pe</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Fără un singur focus</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Scrie-l</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Evaluează acum</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Respiră acum</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Pornește 2 minute</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Contează pentru azi · +Esență</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Un lucru pe care vrei să-l faci azi</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Pe cele 3 lucruri ale tale · +Esență</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Prima ta notă · +Esență</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Zile la rând: %lld%@ · +Esență</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid azi: %lld · +Esență</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Ai început. Asta e partea grea.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Continuă cât timp simți că e bine.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Două minute făcute.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Termină-l sau păstrează avântul.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Am făcut-o</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Oprește</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Stabilitate</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Execuție</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Reglare</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Încheiere</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Somn, bază, constanță</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Acțiune, dus până la capăt</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Calm sub presiune</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Să termini ce ai început</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Cât de aliniat ești azi?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Salvează check-in-ul</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Fă din nou check-in</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>rudizovnt-ul de azi</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>Redirecționări alese: %lld · blocări menținute: %lld</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Viu</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Ce m-ar face să mă simt viu azi?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Realizează</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 lucruri de făcut care m-ar face să mă simt împlinit</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Sarcina %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Din Ostrelle OS: unul dintre cele 3 lucruri de azi.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 lucruri pe care le apreciez azi</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bine</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Plăcut</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Fericit</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Bucuros</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Mulțumit</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Rău</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Neplăcut</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Trist</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Speriat</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Furios</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Rar</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Uneori</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Des</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Foarte des</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Pozitiv %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Negativ %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>echilibru</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Reia</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 întrebări scurte despre cât de des te-ai simțit bine și rău în ultimele patru săptămâni.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Verifică-mi lumea interioară</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Un chestionar de stare de bine (Diener, 2009), nu o citire de energie sau de frecvență.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>În ultimele patru săptămâni, cât de des te-ai simțit…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Vezi-mi echilibrul</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Acțiune</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Conștiență</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Câștigi întrebând, alegând redirecționări, făcând check-in, terminând sarcini și păstrând blocările.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Unde aluneci · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Nimic nu alunecă. Păstrează ritmul.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Repară acum</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>SALT LA</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Toate paginile</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Panou de viziune</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Gata pentru azi</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>Seara începe la 17</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Întrebările de seară</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Întrebările de dimineață</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld din %lld azi</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Adaugă primul</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n instalat</numerusform>
            <numerusform>%n instalate</numerusform>
            <numerusform>%n de instalate</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Răsfoiește ghidurile</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Liste: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Începe un panou</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Făcut azi</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Liniștește-ți respirația</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Întreabă o minte mare</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>CEA MAI BUNĂ VERSIUNE A TA</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Spune cine vrei să fii.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Scrie-ți dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Un rând în cuvintele tale. Fiecare zi se măsoară după el.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Din ce e alcătuit scorul de azi</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Scorul zilei de azi: din ce e alcătuit</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>ACUM</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Vezi cine devii</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Scrie cine vrei să fii</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>CEA MAI BUNĂ VERSIUNE</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>CA SĂ TE APROPII</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>PASUL %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Cineva care poate: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Stare: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%lld din %lld obiceiuri</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, la început</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, în reglare</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, îți găsești ritmul</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, prinzi avânt</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, în flow</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Încă nimic notat azi</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Încă %n punct</numerusform>
            <numerusform>Încă %n puncte</numerusform>
            <numerusform>Încă %n de puncte</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>O zi întreagă ca cea mai bună versiune a ta</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>cu %lld peste obișnuitul tău</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>cu %lld sub obișnuitul tău</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>exact cât obișnuiești</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Obișnuitul tău: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Încheie ziua în seara asta</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Evaluează cât de aliniat te simți</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Răspunde la întrebările de dimineață</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Scrie reflecția din seara asta</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Notează-ți obiceiurile</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Roagă-te, respiră sau fă o resetare</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Termină unul dintre cele 3 lucruri</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld din 3 făcute</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 lucruri</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>O zi deplină.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Un minut pentru tine</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Fă check-in ca să vezi Ridid-ul de azi</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Serie de zile</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Serie de zile, păstrată azi</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Esență, echilibrată %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Fiecare parte a zilei de azi e făcută.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intenție</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Urmează: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Practică</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Roagă-te</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Roagă-te sau respiră</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Vezi linia ta Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Stabilește una pentru azi</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Începe</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Lucrul %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Drumul de azi</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld DIN %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Bună ziua.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Bună seara.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Devino cel care spui mereu că vrei să fii.</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>„%1”</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>Alt citat</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Totul este ascuns. Personalizează aduce înapoi orice element.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Ziua ta</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Afișează, ascunde sau trage orice casetă</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Personalizează Astăzi…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Personalizează Astăzi (%n ascuns)…</numerusform>
            <numerusform>Personalizează Astăzi (%n ascunse)…</numerusform>
            <numerusform>Personalizează Astăzi (%n de ascunse)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Personalizează Astăzi</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Resetează</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Afișează</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Ascunde</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Afișează %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Ascunde %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Ascunde această casetă. O poți readuce din Personalizează.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>Înțelepciunea zilei</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Acum și cea mai bună versiune a ta</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Ziua ta, desenată</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Salt la</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intenție stabilită</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intenție respectată</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Jurnalul de dimineață</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Jurnalul de seară</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Obiceiuri (niciunul azi)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>O practică</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Obiceiuri: %1 din %n</numerusform>
            <numerusform>Obiceiuri: %1 din %n</numerusform>
            <numerusform>Obiceiuri: %1 din %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 lucruri: %n din 3</numerusform>
            <numerusform>3 lucruri: %n din 3</numerusform>
            <numerusform>3 lucruri: %n din 3</numerusform>
        </translation>
    </message>
</context>
</TS>
