<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>La condivisione con SI è disattivata. Attivala in Ostrelle OS → Impostazioni → Privacy.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Vuoi condividere con Vellmora?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Quando fai una domanda, Ostrelle OS invia al server di Torvanel un'istantanea dello schermo su cui si trova il cursore, il testo lì vicino, la tua domanda e le parole delle tue quibras più recenti degli ultimi cinque minuti; il server chiede poi la risposta a un modello di SI (IA). Le risposte del diario inviano ciò che hai scritto. Nulla viene conservato o usato per l'addestramento, e nulla viene inviato se non sei tu a chiederlo.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Puoi disattivarla quando vuoi in Impostazioni → Privacy.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Condividi e continua</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Non ora</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>La conferma con password non è disponibile su questo computer (non è in esecuzione alcun agente di autenticazione polkit), quindi lo sblocco procede senza.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Impossibile convertire i tuoi dati in JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Impossibile esportare i tuoi dati</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Non è stato salvato nulla. %@</numerusform>
            <numerusform>Non è stato salvato nulla. %@</numerusform>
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
        <translation>Impossibile cancellare mentre i tuoi blocchi sono blindati</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Hai blindato i tuoi blocchi. Cancellare tutto li rimuoverebbe prima della scadenza, quindi può aspettare fino ad allora.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Cancellare tutto su questo computer?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>I tuoi check-in, il diario, gli obiettivi, l'Essenza, i blocchi e le impostazioni su questo computer verranno eliminati e la sessione verrà chiusa. Il tuo account Torvanel e le tue gemme non verranno toccati. L'operazione non può essere annullata.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Cancella ed esci</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Fino ad allora non potrai sbloccare nulla, disattivare una categoria o uscire da Ostrelle OS. Se viene chiuso, si riapre da solo.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Blinda</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>L'hai bloccato per proteggere il tuo tempo. Se ti attira ancora, tienilo bloccato per oggi.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Tienilo bloccato</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Sblocca</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>D'ora in poi Vellmora risponde, ascolta e parla in questa lingua. Le citazioni della biblioteca restano come sono state scritte.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>I testi dell'app cambiano alla riapertura.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Guarda il calendario delle tue serie</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Regola subito la dimensione dei testi dell'app. Per ingrandire tutto sul computer, scegli Testo grande nelle impostazioni dello schermo del tuo desktop.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Significato più profondo</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Impossibile effettuare l'accesso</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Scarica</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Più tardi</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Impossibile verificare la presenza di aggiornamenti</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Controlla la connessione e riprova.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ è pronto</numerusform>
            <numerusform>Ostrelle OS %@ è pronto</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Riavvia per aggiornare. Dati e permessi restano invariati.</translation>
    </message>
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Scarica la nuova versione da torvanel.app e aprila per sostituire questa. Dati e permessi restano invariati.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) è la versione più recente.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>L'aggiornamento scaricato è cambiato dopo il controllo, quindi è stato rimosso.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Apri Impostazioni › Informazioni per scaricarla.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Inizia</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continua</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Salta per ora</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Inizia a usare Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Passo %lld di %lld</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Riavvia per aggiornare</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Hai già l'ultima versione</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Hai blindato i tuoi blocchi. Fino ad allora Vellmora resta in funzione.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Leggi le risposte ad alta voce</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Spazio (tieni premuto per disegnare e parlare)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Modalità vocale</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Blocca ciò che hai davanti   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Parla come</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Apri Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Contatta l'assistenza…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Esci da Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Punteggio di oggi</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Calcolato in base a ciò che hai fatto oggi.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automatica (%@)</numerusform>
            <numerusform>Automatica (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>In ascolto… chiedi qualsiasi cosa a %@</numerusform>
            <numerusform>In ascolto… chiedi qualsiasi cosa a %@</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Scrivi per chiedere a %@…</numerusform>
            <numerusform>Scrivi per chiedere a %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Chiedi a %@… o premi Invio: cosa c'è qui?</numerusform>
            <numerusform>Chiedi a %@… o premi Invio: cosa c'è qui?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>In ascolto. Fai una pausa o premi Ctrl+Alt+Spazio per inviare, oppure inizia a scrivere.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Invio manda un'immagine di questo schermo, il testo vicino al cursore e la tua domanda. Non viene conservato nulla.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Continua a tenere premuto Ctrl+Alt+Spazio: traccia un cerchio intorno e di' cosa vuoi · rilascia per chiedere · Esc per annullare</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS non riesce a leggere lo schermo</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>Il display ha rifiutato la cattura dello schermo. Consenti a Ostrelle OS di catturare lo schermo nelle impostazioni del desktop, poi riavvialo.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov non è ancora disponibile.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Non ancora pronto.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS non riesce a salvare le tue impostazioni</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Le modifiche che fai ora andranno perse alla chiusura. Controlla che il disco non sia pieno e che nella tua cartella personale si possa scrivere.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Impossibile riavviare Ostrelle OS</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>La nuova lingua sarà attiva la prossima volta che apri Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ sta guardando…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Chiudi</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Approfondisci con Vellmora: perché conta e cosa ti chiede</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Nuova conversazione</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Accedi in Account per parlare con Vellmora.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Hai usato le conversazioni di questo mese.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Ci è voluto troppo tempo. Riprova.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Nessuna connessione con Vellmora. Controlla la rete e riprova.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Troppi messaggi. Fai un respiro e riprova tra poco.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Vellmora non è riuscita a rispondere in questo momento. Riprova.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Oggi</translation>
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
        <translation>Diario</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Abitudini</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Pergamena della saggezza</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Preghiere</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Respira</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Menti</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Guide</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Valori</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Obiettivi</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Stagione</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Visione</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Responsabilità</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Revisioni</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Custodia</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Account</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Impostazioni</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Parla</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Confini</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Persone</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteca</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Tu</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>La tua intenzione e la tua giornata</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Parla, chiama o guardate insieme il tuo schermo</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Pergamena della saggezza, preghiere, respiro, menti e guide</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Valori, obiettivi, dharma e persone</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Spazi</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Fissate</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Fissa una pagina</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Usa la barra laterale classica</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Usa la barra laterale degli spazi</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Rimuovi dalla barra laterale</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Fissa nella barra laterale</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Ripristina l&apos;ordine della barra laterale</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Fissa %@ nella barra laterale</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Vai a qualsiasi pagina o azione (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Schermo intero</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Contenuti per adulti</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Social media</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Gioco d'azzardo e scommesse</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Video e streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading e cripto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alcol</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tabacco e svapo</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Siti di incontri e tradimenti</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Siti porno e di cam, più qualsiasi indirizzo che contenga xxx, hentai, nsfw o simili.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Feed fatti per farti scorrere all'infinito: Instagram, TikTok, X, Facebook, Snapchat, Reddit e altri.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Scommesse sportive, casinò e poker: bet365, DraftKings, FanDuel, Stake e altri.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Video senza fine: YouTube, Twitch, Netflix, Kick e simili.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Exchange, grafici e feed di monete che ti riportano a controllare i prezzi.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Negozi e consegna di alcolici: Drizly, Total Wine, ReserveBar, Minibar e simili.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Negozi di svapo e tabacco: Element Vape, Juul, VaporFi, Smokingpipes e altri.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>App di sesso occasionale e tradimenti: Tinder, Grindr, Feeld, Ashley Madison e simili.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Lussuria</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Invidia · Superbia</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Avidità</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Accidia</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Gola · Ebbrezza</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Gola · Dipendenza</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Distrazione</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Desiderio che usa invece di onorare. Kaam nel sikhismo; il terzo precetto nel buddhismo.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Infedeltà del corpo e del cuore. L'adulterio è un kurehit nel sikhismo ed è proibito in tutte le fedi abramitiche.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Confrontarsi e farsi vedere. Ahankar (ego) nel sikhismo; hasad (invidia) nell'islam.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Volere di più in cambio di niente. Lobh nel sikhismo; maysir nell'islam.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>La spinta a controllare, inseguire e accumulare. Lobh nel sikhismo; tanha (brama) nel buddhismo.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Lasciare che le ore ti scivolino via. Accidia per i primi monaci; tamas nel pensiero indù.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Annebbiare la mente. Khamr nell'islam; il quinto precetto nel buddhismo.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Un corpo governato dalla brama. Un kurehit nel sikhismo.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>Ciò che ti allontana da chi stai diventando.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Cristianesimo</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Ebraismo</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sikhismo</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Buddhismo</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Induismo</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Custodie che molti musulmani osservano, dall'abbassare lo sguardo all'evitare khamr e maysir.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Custodie che molti cristiani osservano, dalla purezza del cuore al riposo del sabato.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Custodie che molti ebrei osservano: tzniut (modestia) e lo Shabbat come giorno a parte.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Custodie dal Sikh Rehat Maryada, tra cui due dei quattro kurehit.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Custodie dai cinque precetti e dai consigli del Buddha ai seguaci laici.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Custodie che molti indù osservano, radicate nell'autocontrollo (brahmacharya) e nella purezza (shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Riposo del sabato</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Shabbat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Giorno di Uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Un giorno senza schermi, per il culto, la famiglia e il riposo.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Inizialo prima dell'accensione delle candele. Finisce circa 25 ore dopo, a notte fatta.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Giorni di osservanza del calendario lunare, spesso vissuti con meno distrazioni.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Abbassare lo sguardo e custodire il pudore (Corano 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Khamr, le sostanze inebrianti (Corano 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir, i giochi d'azzardo (Corano 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>La zina e ciò che vi conduce (Corano 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Purezza del cuore e degli occhi (Matteo 5,8; 5,28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Fedeltà nel matrimonio (Ebrei 13,4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Molte confessioni lo sconsigliano: l'appagamento prima del guadagno (1 Timoteo 6,6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Tzniut, la modestia, e custodire gli occhi (Numeri 15,39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Fedeltà e santità nelle relazioni (Esodo 20,13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Molti si allontanano dai feed durante lo Shabbat e le feste.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Il tabacco, uno dei quattro kurehit (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>L'adulterio, uno dei quattro kurehit (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Le sostanze inebrianti non vanno assunte (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>La lussuria (kaam), uno dei cinque ladri.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Il quinto precetto: astenersi dalle sostanze inebrianti che annebbiano la mente.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Il terzo precetto: astenersi da una condotta sessuale scorretta.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Indicato come un modo di sperperare la ricchezza (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Retta presenza mentale: custodire i sensi dalla brama senza fine.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya, il dominio del desiderio.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Molte tradizioni evitano le sostanze inebrianti per chiarezza e purezza (shaucha).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Se ne mette in guardia nella partita a dadi del Mahabharata e nel Lamento del giocatore del Rig Veda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>facoltativo</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>vuota</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld custodia attiva</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld custodie attive</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld app</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld app</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld sito</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld siti</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Blindato fino alle %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora attiva · Ctrl+Alt+Spazio</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Pronta</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Nessuna intenzione per ora</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSENZA</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Accedi</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Oppure crea il tuo account</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Il tuo account</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Account e piano</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRATIS</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Vai a una pagina o fai qualcosa…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Azione</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Azione · Ctrl+Alt+Spazio</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Imposta l&apos;intenzione di oggi</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Demo dell’isola</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Sostituita</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Chiudi la giornata ora</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Nascondi fino a domani</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Bilancio della sera</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Cambia intenzione…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Apri Oggi</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Al momento Vellmora non può rispondere (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Accedi in Account perché Vellmora possa rispondere.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Impossibile raggiungere il server Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Intenzione del mattino</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Preghiera</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Fissa un’intenzione per oggi. Basta un respiro.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Chiudi la giornata: mantenuta, a metà o lasciata andare?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Un minuto di preghiera è pronto per te.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Apri</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Lasciarla andare è permesso. Ti chiederò cosa si è messo di mezzo.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Scegli prima «Mantenuta», «A metà» o «Lascia andare».</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>L’hai mantenuta. +%lld Essenza.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>L’hai mantenuta.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Sei arrivato a metà strada. +%lld Essenza.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Sei arrivato a metà strada.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>L’hai lasciata andare e hai detto perché. Domattina te lo richiederò.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Resta in cima allo schermo fino alle %@, quando chiudi la giornata.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Scrivi una riga qui sopra per fissarla.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Mantenuta ieri</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Mantenuta a metà ieri</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Lasciata andare ieri</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ieri</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Buongiorno.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Un’intenzione per oggi</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Cosa renderebbe splendida la giornata di oggi?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Serve a</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Prima un respiro con me: dentro per 4, fuori per 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Fissa la mia intenzione</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Non oggi</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Chiudi la giornata</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Chiama la tua Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra sul mio schermo</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Il mio grado e gli sblocchi</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Niente sblocchi né uscite fino ad allora. Tieni duro e guadagna Essenza.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Blinda i tuoi blocchi</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Niente sblocchi né uscite finché il tempo non scade. Tieni duro e guadagna Essenza.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Inizia qui</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Attiva la tua prima custodia</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Scegli ciò che ti porta fuori strada: attiva una custodia qui sotto o blocca un'app. Ogni custodia resta una tua scelta.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Tutte le custodie di %@ attive</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Attiva tutte le custodie di %@</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Osserva: %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Osservare %@ per %lld ore?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Blinda social, video e i miei blocchi per %lld ore</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Il blocco delle app richiede una sessione X11. In questa sessione le app bloccate non vengono nascoste; i siti bloccati e la blindatura funzionano comunque.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>smettere di chiedere la password per sbloccare</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Blindato</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Scegli le app da bloccare</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fine</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Muoversi</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>La tua Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>In una pagina</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Finestra</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Vai a qualsiasi pagina o azione</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Oggi, Vellmora, Biblioteca, Tu</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Spazio successivo o precedente</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Scheda successiva</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Scheda precedente</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Le tue pagine fissate</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Indietro e avanti</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Parla con la tua Vellmora</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra sul tuo schermo, da ovunque</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Scorri la Pergamena della saggezza</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Scorri le Vellmora</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>L&apos;azione principale della pagina</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Chiudi un pannello o esci dallo schermo intero</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Queste scorciatoie</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab si sposta tra pulsanti e campi quando la navigazione da tastiera è attiva nelle impostazioni del desktop.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Questa pagina è in arrivo.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Inizia</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Cerca app</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Custodisci ciò che la tua fede ti chiede di custodire. È facoltativo, e ogni custodia resta una tua scelta.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>La pratica varia da comunità a comunità e da persona a persona. Sono custodie comuni, non precetti vincolanti.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Custodiscimi da</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Le app bloccate si nascondono appena si aprono. I siti bloccati si chiudono. La Vellmora interviene per reindirizzarti.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Fino a domattina</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld h</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Blocca un'app…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Custodie della fede</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>La tua lista</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Scegli le app da bloccare…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Oppure premi</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>su qualsiasi cosa</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Aggiungi un sito, ad es. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Blocca</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Il blocco dei siti richiede la nostra estensione del browser. Aggiungi l’estensione Ostrelle OS al tuo browser: si trova nella cartella %@.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lampada</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Imperatore</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Gufo della saggezza</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Aquila</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Angelo</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Coniglio bianco</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Agnello</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Polpo</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Gatto</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Cane</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samoiedo</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Salmone</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Arcangelo</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Luce sacra</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Leone di Gerusalemme</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Coraggio e servizio</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Cervo del dharma</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Saggezza antica</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Vellmora greca</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Vellmora greca del cielo</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Padre di tutti norreno</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Dio egizio della saggezza</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>caloroso &amp; incoraggiante</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>calmo &amp; radicato</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>saggio &amp; attento</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>coraggioso &amp; protettivo</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>limpido &amp; vigile</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>gentile &amp; curioso</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>buono &amp; saldo</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>adattabile &amp; intuitivo</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>gentile &amp; perspicace</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>radicato &amp; osservatore</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>sereno &amp; leale</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>lucido &amp; saldo</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>resiliente &amp; sempre di ritorno</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>chiaro &amp; buona guida</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>gentile &amp; guaritore</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>quieto &amp; luminoso</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>coraggioso &amp; devoto</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>saldo &amp; memore</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>sereno &amp; desto</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>accorto &amp; calmo</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>stratega &amp; luminoso</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>protettivo &amp; risoluto</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>saggio &amp; lungimirante</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>dotto &amp; preciso</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Anziano</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Giovane</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Dolce</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Forte</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Coach</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Nonna</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Monaco</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Guerriero</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>lento, profondo, ha visto tutto</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>vivace, rapido, curioso</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>morbido, tenero, rassicurante</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>saldo, fermo, diretto</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>energico, ti spinge ad agire</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>paziente, affettuosa, un po&apos; giocosa</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>quieto, essenziale, presente</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>fiero, disciplinato, leale</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>La giornata è andata come volevi?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Stamattina volevi</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Mantenuta</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>A metà</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Lascia andare</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Cosa si è messo di mezzo?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>L’hai fatto per il lavoro in sé o per quello che ti avrebbe portato?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Il lavoro</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Quello che mi porta</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Un bilancio sincero di oggi?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Giornata chiusa</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Resterò in silenzio fino a domattina.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Buonanotte</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Salta stasera</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>La tua Vellmora non è riuscita a rispondere. Fai clic per riprovare.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 alle %2, tra %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Mostra la modalità vocale</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Termina la modalità vocale</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Nascondi il pulsante vocale</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Nascondi il pulsante vocale (puoi riattivarlo in Impostazioni)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Parla con %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 sta ascoltando · fai clic per aprire</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Avvio…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>In ascolto</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Sta pensando</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Sta parlando · fai clic per interrompere</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>In pausa · fai clic per parlare</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Fai clic per riprovare</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Apri la chat</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Voce · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Predefinito</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Più grande</translation>
    </message>
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · si sblocca al livello %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Stile di %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Voce di %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld di %lld consentiti</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld cose</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Informazioni su Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Aggiungi account Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Aggiungi l'estensione di Ostrelle OS al browser e consentila quando il browser lo chiede.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Aggiungi il tuo account Google negli account online delle impostazioni del desktop.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Consenti</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Consenti %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Consenti l'accesso completo al calendario…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Sempre</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Mattina e sera</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Un impulso può farti rinunciare a una promessa. La password aggiunge una pausa onesta. I blocchi restano comunque finché non scade il loro tempo.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Risposte</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Aspetto</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Come serve</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Chiedi a ogni conversazione</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automatica · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Equilibra il mondo interiore e quello esteriore.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Controllo del browser</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Calendario</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Calendari</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Chiamalo in un altro modo (facoltativo)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel non raggiungibile</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel non raggiungibile</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Controlla nelle impostazioni audio del desktop che un microfono sia collegato e non silenziato.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Scegli Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Barra laterale classica, con tutte le pagine in un elenco</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>chiusura alle %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Chiudi questa finestra e Vellmora continua nell'area di notifica (l'occhio), con tutte le scorciatoie attive.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Connesso</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>connesso</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contatta l'assistenza</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Scuro</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Profonde e ponderate</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Elimina account</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa è il tuo sé umano. orlin è il tuo sé superiore. Torvanel è il sistema che ti aiuta a unire i due. Revivovud è il risultato.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Cancella tutto su questo computer…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>La sera inizia alle</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Sera: di' se l'hai mantenuta</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Tutto pronto. La tua Vellmora ha ciò che le serve.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Esporta i miei dati…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Pulsante vocale fluttuante</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Scarica Torvanel per iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Calendar: aggiungi il tuo account Google negli account online del desktop e i suoi calendari compariranno qui, per «Plan my day» e la pianificazione.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Prima la testa</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Ascolta %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Prima il cuore</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Ciao, sono %@. Sono qui ogni volta che hai bisogno di me.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Sé superiore (mondo interiore)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Come parla %@</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Sé umano (mondo esteriore)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>In background</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Suoni dell'interfaccia</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Lingua</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Chiaro</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Gestisci account</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Come parlo io</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Come il sistema</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Memoria da altre app di IA</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Microfono</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>intenzione del mattino</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>intenzione del mattino, chiusura alle %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Promemoria del mattino alle</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Mattina: fissa un'intenzione la prima volta che usi il computer ogni giorno</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Mai</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Su questo computer non è ancora collegato alcun servizio di calendario.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>nessuna pausa in più</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>non ancora consentito</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>accesso non effettuato</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Non ancora</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Notifiche</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Disattivati</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>disattivato</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Se disattivato mostra i quattro spazi: Oggi, Vellmora, Biblioteca e Tu. Ogni pagina è in entrambi.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Attivati</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>attiva</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Su un desktop X11 l'app può sempre vedere lo schermo sotto il puntatore. Con Wayland non può, e la scorciatoia lo segnala.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Apri all'accesso</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Apri la mattina ora</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Apri impostazioni notifiche…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>si apre all'accesso</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>password per sbloccare</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Autorizzazioni</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Personalità</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacy</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Protezione</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, la modalità vocale e Rudiz Ov restano scuri: fluttuano sopra qualunque cosa tu stia facendo.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Richiedi la password per sbloccare o disattivare la protezione</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Stesso account, stessa Vellmora, stesse gemme. Il computer e l'iPhone condividono piano e gemme.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Registrazione schermo</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Imposta una volta, poi dimentica</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Condividi con la SI (IA) di Vellmora</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>condivide solo quando chiedi</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>condivisione disattivata</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Brevi e dirette</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>prima accedi</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Prima accedi: la sincronizzazione passa dal tuo account Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Accedi per tenere tutto insieme</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Controlla la tua email e fai clic sul link su questo computer. Se l&apos;email contiene un codice di 6 cifre, puoi anche scriverlo qui.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Ti invieremo via email un link di accesso.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld gemme</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Gemme</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Più Quibras con Vantor per desktop · Vedi i piani</translation>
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
        <translation>Desktop %@ · %@%lld immagini SI rimaste</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Prova gratuita · %lld gemme ora, %lld ogni mese quando inizia il tuo piano</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld gemme ogni mese</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Passa a Vantor · %lld gemme ogni mese</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>gestisci piano</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>scegli vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>scegli zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>passa a vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>passa a zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>al mese, disdici quando vuoi</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>gratis</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Inizia l&apos;abitudine.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ideale per un check-in quotidiano</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>gratis per sempre, senza carta</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras al giorno</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld letture Rudiz Ov al giorno</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>gemme per tutto il resto</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>incluso</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>il tuo piano</translation>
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
        <translation>Spazio per ogni giorno.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ideale per la concentrazione di ogni giorno</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras e Rudiz Ov al mese</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld chat con Vellmora al mese</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld immagini SI al mese</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Parla senza limiti.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ideale se diventa il tuo lavoro</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibras e Rudiz Ov illimitati</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>chat illimitata con Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ immagini SI al mese</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld di %@ immagini SI usate questo mese</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld di %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>termina il %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>si rinnova il %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Apre un pagamento sicuro nel browser. Il Torvanel Vantor del tuo iPhone è separato e continua a darti le sue gemme.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Accedi in Account per scegliere un piano.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Il tuo account Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Lo stesso account dell&apos;app Torvanel. Accedendo, Vellmora ottiene la sua vera voce.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>L&apos;accesso non è ancora incluso in questa build.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Vellmora parla con la voce di Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Accesso effettuato</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>accesso effettuato</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Suoni leggeri quando un passo avanza o arriva qualcosa. Restano in silenzio se i suoni degli eventi del desktop sono disattivati.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Suoni</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>Il riconoscimento vocale funziona su questo computer con il suo modello inglese. Reinstalla l'app se manca.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>si avvia quando la apri</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Assistenza</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Sincronizza con iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Termini</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Dimensione del testo</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Le stesse Vellmora dell'app Torvanel per iPhone, con le stesse voci. %@ risponde alle chat e alla modalità vocale e legge ad alta voce le risposte. Per ora la tua scelta resta su questo computer.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Per aggiungere attività e pianificare la giornata intorno al calendario.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Per chiedere ad alta voce. L'audio non viene mai conservato.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Per chiudere i siti bloccati, tramite l'estensione del browser.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Per vedere ciò che indichi. Solo quando premi la scorciatoia.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Trasforma le tue parole in testo, su questo computer.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Versione %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Continua con Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continua con Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continua con l&apos;email</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>Codice di 6 cifre</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Usa un&apos;altra email</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Inviami un link</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Vellmora può conoscerti fin dall’inizio. Chiedi alle app di IA che usi già cosa ricordano di te e porta qui solo ciò che scegli.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Scegli l’app</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Chiedile cosa sa di te</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Incolla qui la risposta</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Copia la domanda</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Domanda copiata</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Apri %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Incolla la domanda in %@, poi copia tutta la risposta.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Leggi</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Letto su questo computer. Non viene inviato nulla finché non salvi.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Non è arrivato nulla di leggibile. Incolla l’elenco di fatti della risposta.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld fatti trovati. Togli la spunta a ciò che preferisci Vellmora non sappia.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Porta %lld a Vellmora</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Indietro</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>gemme · 1 per minuto di voce, immagine o lettura extra dello schermo</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Condivise con l&apos;app Torvanel per iPhone: comprale qui, usale ovunque. Qui convengono anche di più, senza commissione dell&apos;App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Apre un pagamento sicuro nel browser. Le gemme arrivano appena il pagamento va a buon fine.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>gemme</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Piani per desktop</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Parla con Vellmora quanto ti serve</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>include</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>consigliato</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Niente impostato. Dimmi una cosa a cui dedicare oggi.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Intenzione di oggi: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Il tuo punteggio Ridid di oggi è %lld. Prossimo passo: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Il tuo punteggio Ridid di oggi è %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>Di cosa vorresti parlare?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Qual è la tua unica intenzione per oggi?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>come %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>solo sullo schermo</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>offline · voce di questo computer</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>accedi per ascoltarla</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>La voce di Vellmora è pronta.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Accedi in Account per sentire la voce di Vellmora. Senza accesso, le risposte restano sullo schermo.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Parla con la voce di Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Sei offline, quindi Vellmora usa la voce integrata di questo computer finché non ti riconnetti.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Per ora le risposte sono solo sullo schermo. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Tieni premuto Ctrl+Alt+Spazio</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Premi per chiedere di ciò che è sotto il cursore. Parla o scrivi.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Continua a tenere premuto: disegnaci intorno e di&apos; cosa vuoi. Rilascia per chiedere.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Chiudi Quibra in qualsiasi momento.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: ascolta il tuo sé superiore, scopri l&apos;unica cosa da fare e concentrati.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Blocca l&apos;app o il sito che hai davanti.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Chiudi il riquadro della domanda o un disegno.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Indica qualsiasi cosa</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora vede ciò che indichi, risponde ad alta voce e lo radica in una vera riga di saggezza.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Provalo</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Chiedi di ciò che hai sullo schermo</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Indica qualcosa e premi Ctrl+Alt+Spazio da qualsiasi punto. Oppure avvia Quibra da qui.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra ora</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · ricorda ciò che conta, solo su questo computer</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld scelti</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld scelti · scegline almeno 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Altri 20 minuti</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Chiedi al Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Chiedi al Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Inspira, poi lascia uscire un lungo respiro. Senti i piedi sul pavimento.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Chiama</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Scegli…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Conversazioni</translation>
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
        <translation>Dagli 20 minuti.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Aiutami a decidere</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Ciao, sono %@. Come vuoi che ti chiami?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Nascondi i numeri</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Continuo a rimandare</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Continuo a rimandare </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Sto cercando di decidere tra </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Se vuoi parlare con qualcuno subito:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Se sei in pericolo, chiama il numero di emergenza locale.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Ce l’ho fatta</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Solo Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Facciamo insieme un respiro lento.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Scrivi alla tua Vellmora…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Scegli chi partecipa. Per ogni domanda ne vengono scelti tre dalla tua cerchia.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Invio per inviare · Maiusc+Invio per andare a capo · Vellmora è una SI (IA), non una terapeuta, un medico o una consulente. In crisi? Chiama o scrivi al 988 (USA) o ai servizi di emergenza locali.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>RESTARE SALDI</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Vedi i piani</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Partecipano: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Salta</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Ho un pensiero che mi gira in testa: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Avvia 20 minuti</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Inizia a parlare</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Resisti. Raggiunge il picco, poi si attenua.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Parlarne</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Parla con qualcuno ora</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Parliamo di %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Il Council sta valutando…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Riprova</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Gli impulsi salgono e scendono. Devi solo superare questo.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Usa la cerchia iniziale</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Voce</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Cos'è Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Quando chiedi, uno screenshot dello schermo sotto il cursore, il testo vicino e la tua domanda vanno al server Torvanel e a un modello di SI per la risposta. Le risposte al diario inviano ciò che hai scritto. Nulla viene conservato o usato per l'addestramento, e nulla esce finché non chiedi.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>La saggezza senza azione è decorazione. L'azione senza saggezza è solo rumore.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Account, piano e gemme sono condivisi con l'app Torvanel per iPhone. L'account si elimina sul web e sparisce ovunque.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Account, privacy, protezione e autorizzazioni. Qui nulla chiede due volte.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Check-in, diario, obiettivi, Essenza e blocchi restano su questo computer. I log registrano solo conteggi ed errori, mai cosa c'era sullo schermo o cosa è stato detto.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Check-in, tre cose e obiettivi</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Le impostazioni di notifica del desktop decidono come appaiono i promemoria.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>La tua intenzione aspetta in cima allo schermo fino alla sera. Entrambe restano su questo computer.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Le voci del tuo diario</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Piano e gemme seguono il tuo account nell'app Torvanel per iPhone, controllati ogni 15 minuti.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Piano, gemme e la voce della tua Vellmora arrivano con il tuo account Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Il tuo Ridid Score è la tua lettura quotidiana di quanto i due siano in sintonia. Non il tuo valore, solo il tuo segnale del momento.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>I tuoi pensieri, abitudini, emozioni, bisogni, relazioni, scelte, azioni ed esperienza umana vissuta.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>La tua Vellmora è SI (IA). Non è una terapeuta, un medico o una consulente abilitata e non dà consigli medici, psicologici, legali o finanziari. Può sbagliare. Se sei in crisi o pensi di farti del male, contatta subito i servizi di emergenza locali o una linea di crisi (negli USA chiama o scrivi al 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>La tua saggezza, intuizione, valori, scopo, prospettiva, presenza e chi sai di poter essere.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Non è stato possibile avviare la chiamata.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Le chiamate non possono funzionare su questo computer: il loro motore web (Qt WebEngine) manca o non si avvia.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Non è stato possibile collegare la chiamata. Riprova.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Consenti il microfono a Ostrelle OS nelle impostazioni della privacy del tuo desktop.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Accedi in Account per chiamare Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Le chiamate usano gemme: 1 al minuto. Ottienine altre da Gemme nella barra laterale.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Non è stato possibile avviare la chiamata (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Connessione…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 di %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Chiamata terminata · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Connessione</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Muto</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Sta salutando</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Sta parlando</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Chiamata terminata</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Parla quando vuoi. Puoi interrompere mentre %1 saluta.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Apri la chiamata</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Termina la chiamata</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Riduci a una piccola sfera da spostare ovunque</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Il silenzio va bene. Prenditi il tuo tempo.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Riattiva audio</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Disattiva audio</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Termina</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Mi hai chiesto di proteggerti da %@. Dedichiamo un minuto a qualcosa che ti restituisce qualcosa.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld di %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 jumping jack</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Leggero sui piedi · braccia fino in alto</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 squat</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Piedi alla larghezza dei fianchi · petto alto · giù piano, su piano (o squat sulla sedia)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 piegamenti</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Mani sotto le spalle · o piegamenti al muro</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 respiri lenti</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Dentro dal naso · fuori più a lungo · spalle giù</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Conforto</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Calore, agio, sentirsi accolti</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Sollievo</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>La tensione che lascia il corpo</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Legame</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Essere visti o raggiunti</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Riposo</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Far rallentare il sistema nervoso</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Novità</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Qualcosa di nuovo per spezzare il circolo</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Stimolo</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energia o intensità</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Sicurezza</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Prevedibilità, controllo, radici</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Iniziare un compito</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Bere acqua</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Uscire all'aperto</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Riordinare il mio spazio</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Scrivere a qualcuno</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Continuare la mia pratica</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Inspira</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Espira a lungo</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Gli impulsi salgono.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Gli impulsi raggiungono il culmine.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Gli impulsi passano.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Blindare fino alle %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Blindare fino a domani alle %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Blindare fino al %1$@ alle %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Non questo. Non ora.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Un minuto, espirazioni lunghe</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Muoviti</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Jumping jack, squat, piegamenti</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Rimettiti a fuoco</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Dai un nome al compito, poi vai</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Cavalca l'impulso</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Lascialo salire e passare</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Sto bene, torno a quello che facevo</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>Ecco</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Vai</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>È passato</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Cosa eri venuto a fare qui?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Un compito, in poche parole</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>ORA</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Solo i prossimi dieci minuti. Nient'altro.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>Di cosa hai davvero bisogno?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>La tua prossima azione allineata</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Scorciatoie, ovunque</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Non viene conservato nulla finché non li porti qui. Poi vengono inviati a Vellmora con i tuoi messaggi, così ti conosce. Puoi rimuovere qualsiasi cosa qui, in qualsiasi momento.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Vellmora sa %lld cose da %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Dimentica tutto</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Salvato e cifrato su questo computer.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Impossibile salvare su questo computer. I fatti non sono ancora conservati; riprova.</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Cosa ricordo</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Ce l’hai fatta.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>I tuoi 20 minuti sono finiti. Come stai?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Il tuo Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Vellmora sta pensando…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Le tue conversazioni restano su questo computer, cifrate.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Il tuo nome</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>I tuoi check-in Ridid e il tuo nome, tramite il tuo account Torvanel. La memoria di Vellmora resta su ciascun dispositivo.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Accedi in Account con lo stesso account Torvanel del tuo iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Sincronizza ora</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Ultima sincronizzazione: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Chi cammina con te?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Sacri</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Ascolta</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Cammina con %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ cammina con te</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>GEMME</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Prendine altre</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Gemme: minuti di voce, immagini SI e letture extra dello schermo. Fai clic per prenderne altre.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Accedi in Account per comprare gemme.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 gemma vale un minuto di voce, un&apos;immagine o una lettura dello schermo oltre quelle gratuite di oggi. Condivise con il tuo iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Apre un pagamento sicuro nel browser.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Il tuo desktop non mostra notifiche di Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>Il testo nella schermata di blocco non mostra mai la tua intenzione, il tuo diario né il nome di qualcuno.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Sto parlando con te.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Ci sto pensando.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Bene, questo conta per oggi.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>È ora di rallentare; domani può aspettare.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Qual è l’unica cosa di oggi?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Sono qui quando hai bisogno di me.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, la tua Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Mantenuta</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Mantenuta a metà</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Lasciata andare</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Chiusura alle %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Fissala</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>In ascolto…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>In ascolto. Fai una pausa per inviare.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Dillo: le tue parole arrivano alla tua Vellmora quando fai una pausa</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Parla con la tua Vellmora…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Chiama la tua Vellmora: una chiamata vocale dal vivo. 1 gemma al minuto; i minuti non usati ti vengono restituiti.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Cosa ricorda la tua Vellmora</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Brevi note dalle vostre conversazioni, conservate cifrate su questo computer. Quelle delicate vengono usate solo quando sei tu a tornare sull’argomento.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>Su di te</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Chiamami</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Cosa mi ha portato qui</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Cosa spero</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Non condiviso</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>In arrivo</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Dalle nostre conversazioni</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Ancora niente.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Non chiedere</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Dimentica questo</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Dimentica tutto, conversazioni comprese</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Compleanno: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Avevi detto che avresti: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Domani</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copia</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Chiedi a una delle menti della biblioteca. Le risposte vengono solo dalle loro parole, citate.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>In ascolto. Fai una pausa per fermarti.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Detta</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Essenza</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Mondo interiore</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Autenticità</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>La tua serie</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Slancio</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>La tua linea</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Il tuo grado</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld giorni</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Vedi la tua linea Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Vedi la tua linea Essenza</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>In chiamata</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Parla della tua linea %@ con %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Cosa mostra, e l’unica cosa da fare dopo.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Livello %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, un livello più avanti.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Ora sei %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Ora sei %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mitico</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Luminare</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentore</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Guida</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Costruttore</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Praticante</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Allievo</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Esploratore</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Cercatore</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Fede · Tradizione induista</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Dalla biblioteca di Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Fonte</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>La tua giornata: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>La tua media compare dopo qualche giorno.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Proprio nella tua media.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld sopra la tua media.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld sotto la tua media.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>La cattura dello schermo non è disponibile con Wayland. Accedi con una sessione X11 per permettere a Ostrelle OS di vedere il tuo schermo.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Le scorciatoie globali (Ctrl+Alt+Spazio, Ctrl+Alt+B e Ctrl+Alt+A) richiedono una sessione X11; con Wayland non sono disponibili.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Informazioni su Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Impostazioni…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Apri Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Nascondi Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Modifica</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Taglia</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Incolla</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Vista</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Schermo intero</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Riduci a icona</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Aiuto</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Abbreviazioni da tastiera</translation>
    </message>
    <message id="Ctrl">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Shift">
        <source></source>
        <translation>Maiusc</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Spazio</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Chiudi per ora (Esc). Te lo chiederò più tardi.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Il microfono o il riconoscimento vocale è disattivato. Attivali in Impostazioni → Autorizzazioni.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>Il riconoscimento vocale non è disponibile al momento. Scrivi invece.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Impossibile avviare il microfono. Scrivi invece.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Non ho sentito nulla. Fai clic sul microfono e riprova.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>Il riconoscimento vocale non funziona al momento. Scrivi invece.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>L’acquisto di gemme non è ancora aperto. Riprova tra poco.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>I piani non sono ancora aperti. Riprova tra poco.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>La fatturazione non è ancora aperta.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Il pagamento non è disponibile al momento (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Prima accedi.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>L’accesso non è incluso in questa build.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>L’accesso è stato annullato.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Nessun account Torvanel usa questa email. Registrati prima nell’app Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Questo codice è scaduto o non è corretto. Inviane uno nuovo.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Troppi tentativi. Aspetta un minuto, poi invia un nuovo codice.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>L’accesso non ha restituito una sessione.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>Accesso non riuscito.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>Accesso non riuscito (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>L’accesso non è tornato all’app. L’indirizzo di ritorno potrebbe non essere ancora consentito.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Questo link non conteneva un accesso. Inviane uno nuovo da questo computer.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Questo link proviene da un altro dispositivo o da un’email precedente. Inviane uno nuovo da questo computer.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Inserisci il codice di 6 cifre dell’email.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>Sincronizzazione non riuscita (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Ti chiederò di %@ oggi.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Ti chiederò di %@ domani.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Ti chiederò di %1$@: %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Annulla</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Ho capito</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Esci da schermo intero (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Schermo intero (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Impostazioni (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Il tuo account, il piano e l’accesso</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Accedi o crea il tuo account Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Scegli la tua Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Una chiamata vocale dal vivo, come al telefono. 1 gemma al minuto; i minuti non usati tornano indietro.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Parlane ad alta voce, a mani libere</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Tre membri del Council of 33 partecipano al tuo prossimo messaggio</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Riduci nella sfera fluttuante (continua ad ascoltare)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Più piccolo</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Termina la modalità vocale (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Un argomento è troppo lungo: al massimo %lld caratteri.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>Il comando è troppo lungo per essere passato a Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Un programma di un altro utente occupa il socket di Ostrelle OS, quindi non è stato passato nulla.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>È troppo lungo per parlarne: al massimo %lld caratteri.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Questa intenzione è troppo lunga: al massimo %lld caratteri.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS non può avviarsi: la cartella dei suoi socket, %@, non è solo tua. Rimuovila oppure imposta XDG_RUNTIME_DIR su una cartella privata.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS non può riaprirsi da solo su questo computer</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>La blindatura resta attiva finché Ostrelle OS è in esecuzione. Se viene chiuso, niente lo riapre: il gestore dei servizi dell&apos;utente (systemctl --user) manca o ha rifiutato il servizio della blindatura.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Le tue conversazioni non vengono salvate: il portachiavi che custodisce la loro chiave è bloccato o non è in esecuzione. I nuovi messaggi restano conservati finché non si apre; se esci prima, andranno persi.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Le tue conversazioni non vengono salvate: la loro chiave nel portachiavi è danneggiata, quindi le conversazioni salvate non si possono aprire. Restano intatte sul disco.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Non è stato possibile salvare le tue conversazioni. Controlla che il disco non sia pieno e che nella tua cartella personale si possa scrivere.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Le tue conversazioni non vengono salvate: le conversazioni salvate non si possono leggere e non è stato possibile metterle da parte, quindi restano come sono.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Non è stato possibile leggere le tue conversazioni salvate, quindi è iniziata una nuova cronologia. Il vecchio file è stato conservato in %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Valuta Ridid in Oggi e la tua linea comincia qui.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>L’essenza che guadagni compare qui, giorno per giorno.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Controlla il tuo mondo interiore in Oggi per iniziare questa linea.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Valuta quanto sei stato fedele a te stesso e il grafico apparirà qui.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Media</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Giorni valutati</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>su %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Totale</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% in equilibrio</translation>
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
        <translation>sé umano</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>sé superiore</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Ultimo: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Bilancio</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>da −24 a +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Positivo</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Negativo</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>fedele a te stesso</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid è il tuo check-in (70%), quanto sei stato fedele a te stesso (15%) e il tuo mondo interiore nelle ultime quattro settimane (15%). Non il tuo valore, solo il tuo segnale attuale.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): quanto spesso hai provato ogni emozione nelle ultime quattro settimane.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>In equilibrio</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Pendi verso il tuo Sé superiore</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Pendi verso il tuo Sé umano</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Sé umano</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Sé superiore</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Ancora nessuna lettura</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>Nel flusso</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Stai prendendo slancio</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Stai trovando il ritmo</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Ricalibrazione</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Agli inizi</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld trovati per «%@»</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Tutto</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Risponde solo con le parole di %@: %lld righe verificate, ognuna citata.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Chiedi</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Chiedi a %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Chiedi alla biblioteca</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Liberarsi</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Scegli una voce</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Prima scegli una voce</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Cancella (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Copiato</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Creatività</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Etica</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Ogni risposta viene dalle parole dell’autore, di pubblico dominio.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Lavoro interiore</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Imparare</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Lasciar andare</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Le voci della biblioteca fanno parte di Vantor per desktop e di Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Amore</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Mentalità</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Mortalità</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Natura</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Ancora niente per «%@».</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Su %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Una riga alla volta.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Resilienza</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salva</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Salvato</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>La ricerca non si è caricata. Controlla la connessione e riprova.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Cerca righe, autori e lezioni</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Accedi in Account per chiedere alla biblioteca.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>Al momento la biblioteca non è raggiungibile.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>La stessa biblioteca di %@: ogni riga è di pubblico dominio e cita la sua fonte.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Questa voce non ha potuto rispondere. Riprova.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Tempo</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Prova con una parola, come coraggio, lutto o pazienza, o con il nome di un autore.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>La Pergamena della saggezza non si è caricata. Controlla la connessione e riprova.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LEZIONE DELLA COMMUNITY</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>«%@»</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Impossibile raggiungere il server Torvanel. Nessuna gemma è stata spesa.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Descrivi un momento della tua vita migliore possibile. Il Vellmora lo dipinge. Tienilo dove lo vedrai.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Disegna la vita che stai costruendo.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Guarda chi stai diventando.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Domenica mattina, fra un anno: ho corso la mezza maratona e sto cucinando per la mia famiglia…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Non è stato possibile leggere quel file.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Non è stato possibile copiare quell&apos;immagine.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Le persone con cui stai costruendo una vita</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>L&apos;immagine non è riuscita. Nessuna gemma è stata spesa.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>L&apos;immagine è stata dipinta ma non è stato possibile salvarla su questo computer.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Chi stai diventando, negli anni</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>La tua bacheca è vuota. La tua prima immagine andrà qui, accanto alle immagini dei tuoi obiettivi.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Le tue parole vanno una volta al modello di immagini SI e non vengono conservate. L&apos;immagine resta su questo computer.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Una colonna per ogni parte della vita che segui, una scheda per ogni cosa che contiene.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Aggiungi liste: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Liste aggiunte: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importato: %lld%@ liste, %lld%@ schede.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Aggiungi una scheda</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Aggiungi una lista</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Aggiungi un&apos;immagine…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Aggiungi scheda</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Aggiungi lista</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Aggiungi o importa</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Aggiungi alla bacheca</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animazione</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Bacheca</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Corpo, sonno e i numeri che tieni d&apos;occhio</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Scheda</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Cambia immagine…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Scegli un&apos;esportazione JSON di Trello, oppure un&apos;esportazione CSV o Markdown di Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Scegli immagine di sfondo…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Cose belle da fare</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Creazione</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Protocollo quotidiano</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Elimina scheda</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Elimina lista</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Sogni, viaggi e grandi slanci</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Incisione</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Scrivi una scheda</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Da Apple Notes o qualsiasi testo (incolla)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Da Notion (esportazione CSV o Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Da Trello (esportazione JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Obiettivo</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Gratitudine</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Salute</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Come si costruisce il denaro, una leva al giorno</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importa da Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>In Apple Notes seleziona il testo della nota e copialo (Ctrl+A, Ctrl+C), poi incollalo qui. Un titolo o una riga che finisce con ":" avvia una lista; ogni punto elenco o riga sotto è una scheda.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Includi schede di esempio</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Inchiostro</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Visione di vita</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Nome della lista</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Io</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Sposta a destra</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Sposta in</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>I miei valori</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>La mia gente</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Il mio lavoro</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Non sono state trovate liste né schede.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Ancora niente da aggiungere.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Bacheche di Notion: esporta come CSV o Markdown, poi usa Aggiungi o importa.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Sto dipingendo la tua scena… ci vuole circa mezzo minuto.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Pittura</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Incolla una nota</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Incolla da Note</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Scegli quelle che vuoi. Potrai rinominarle, riordinarle o eliminarle più tardi.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Immagini</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Prove, man mano che l&apos;anno passa</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relazioni</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Promemoria</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Rimuovi</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Rinomina</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Accedi in Account per creare immagini.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Spirito</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Inizia con le liste suggerite</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Liste suggerite con esempi…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Liste suggerite</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Serve una gemma. Prendine altre da Gemme nella barra laterale.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Le poche cose che contano di più oggi</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Le domande che ti fai ogni settimana</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Le regole con cui vivi</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Visione ora</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Visualizza il mio io migliore</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Visualizza · 1 gemma</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Acquerello</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Ricchezza</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Revisione settimanale</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>Ciò che già ti sostiene</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>Ciò che ti tiene radicato</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>Ciò che crei e porti nel mondo</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>Ciò che hai bisogno di sentire in una giornata difficile</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Quali parti della vita segui?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>I tuoi punti fermi, in ordine</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Una colonna per ogni parte della vita che segui, una scheda per ogni cosa che contiene.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Dipingila</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Sto dipingendo…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Qualcosa è andato storto.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Impossibile raggiungere Torvanel. Nuovo tentativo tra 15 minuti.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 giorno dal tuo iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld giorni dal tuo iPhone</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · n. %lld di %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · serie di %lld giorni</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld mantenuti · %lld aperti</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Un giorno prima</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Un giorno dopo</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Mi impegno</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Copia, invia o salva</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-mail…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Per chi non è su Torvanel. Contiene i tuoi numeri, i tuoi impegni, le attività completate oggi e i titoli dei tuoi obiettivi.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Mi impegno a…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Mantieni la parola</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Collegati con un amico, gareggia in squadra e fai promesse con una data.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Fai una promessa con una data</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Una promessa precisa con una data vale più di cinque vaghe.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Salva come file di testo…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Dillo ad alta voce a qualcuno.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Invia un check-in ovunque</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Testo</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Questa settimana</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>La tua squadra Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Il tuo partner Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>I tuoi impegni</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Le tue persone · per una notte difficile</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>entro %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>invita un amico</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>mantenuto</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>collegato</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>scaduto · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>creane una o unisciti</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>n. %lld su %lld squadre questa settimana</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>Da 2 a 8 persone. Il Ridid della squadra è la media di 7 giorni di tutti, e un giorno saltato vale zero.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Una squadra di %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Chiunque abbia questo codice può unirsi per 7 giorni, fino a 8 persone.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Fai il check-in in Oggi per aggiungere il tuo punteggio. Un giorno saltato vale zero per la squadra.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Check-in fatto oggi</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Giorni di fila in cui tutti hanno fatto il check-in</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Classifica globale</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Unisciti a %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Unirti a %@? Ci sono %lld persone.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Unirti a %@? C’è %lld persona.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Unisciti a una squadra</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Esci</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Uscire da questa squadra?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Cerca</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Crea un codice di invito</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Nuovo codice</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Non ancora oggi</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Invio del punteggio di oggi…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Mostra nella classifica globale</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Accedi in Account per creare una squadra o unirti a una.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Crea una squadra</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Crea squadra</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ DI SQUADRA · 7 GIORNI</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>La squadra è al completo</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Nome della squadra</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>La classifica mostra posizione, dimensione e punteggio. Mai il nome della squadra.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Sarebbe n. %lld su %lld · non in classifica</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Il nome che vedranno</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>I tuoi punteggi se ne vanno con te. Se sei l’ultimo, la squadra finisce.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>La tua squadra</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>La squadra vede il tuo nome, il check-in di oggi e la media di 7 giorni. Nient’altro.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ non ha attivato gli incoraggiamenti</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ ti incoraggia oggi.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Accetta incoraggiamenti</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Incoraggia %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Incoraggiato oggi</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Copia codice</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Copia link</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Invia link per e-mail…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Non ha ancora condiviso</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Invita un amico</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Finisce per entrambi, con tutti gli incoraggiamenti.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Diventare partner di %@?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Unisciti con un codice</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Lasciare questa partnership?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Un incoraggiamento al giorno</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Un solo uso, per 7 giorni. Lo inseriscono in Torvanel sul telefono o sul computer.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Condiviso %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Accedi in Account per collegarti a un partner su Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Hai un codice aperto; uno nuovo lo sostituisce.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Condividi solo gli ultimi sette giorni e la tua serie. Niente del diario, degli obiettivi o delle chat.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Siete collegati. I giorni del tuo partner appariranno qui quando la sua app li condividerà.</translation>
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
        <translation>%lld di Essenza al livello %lld. Si guadagna solo con ciò che fai.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Una giornata piena</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Ascendi</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Ascendere a %@?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Ascesa</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Ascesa %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>Al livello %lld puoi ascendere, dieci volte, mantenendo il tuo livello.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Aurora</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronzo</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Emblema di bronzo</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Celeste</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Emblema celeste + particelle di stelle</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Cosmo</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Passa al grado successivo</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Alba</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamante</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Emblema di diamante + scintillio</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Crepuscolo</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Eterno</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Emblema eterno + bagliore pulsante</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Oro</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Emblema d’oro + barra dei progressi dorata</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>In Impostazioni › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>LV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Livello %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Livello %lld · %@. %lld di Essenza al livello %lld. Fai clic per il tuo grado.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Livello %lld, il più alto. Fai clic per il tuo grado.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Ascesa massima: status leggendario</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Emblema mitico + profilo olografico</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Ossidiana</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Emblema di ossidiana + aura scura</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Personalità guadagnate con il grado</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platino</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Emblema di platino + anello animato</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Raggiungi prima il livello %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Santuario</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Scene · dietro ogni pagina</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Argento</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Emblema d’argento + titolo luminoso</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Campo stellare</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Tempio</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Il livello più alto.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Titoli</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Trascendente</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Nessuna ascesa</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Si sblocca al livello %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Senza grado</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Usa %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Hai fatto ogni parte di oggi: la tua prima giornata piena.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Hai fatto ogni parte di oggi. Fanno %lld giornate piene.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Mantieni il tuo livello. Il tuo emblema cambia.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Uno scudo ha coperto questo giorno</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Le barre mostrano i giorni mantenuti in ogni periodo; il segno bianco è il periodo precedente. Il numero è la tua variazione di Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Serie migliore</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Giornaliero</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Settimanale</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Mensile</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>Ogni 7 giorni mantenuti guadagni uno scudo, e puoi tenerne 3. Un giorno mancato ne usa uno in automatico, così un solo passo falso non spezza mai la tua serie.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Periodo precedente</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Scudo</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Scudi</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Presente</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Presente · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Presente, più luminoso quanto più allineato</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Serie</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Questo mese</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>giorni mantenuti</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>mantenuto oggi</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>oggi è ancora aperto</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>senza scudi</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>MIGLIORE</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Equilibra il mondo interiore ed esteriore · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Copia immagine</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>GIORNO ALLINEATO</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>GIORNI ALLINEATI</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Apri con…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>SCUDI</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Salva come…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Condividi la serie</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>QUESTA SETTIMANA</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld giorni mantenuti su %lld (%lld il mese prima).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld giorni mantenuti su %lld (%lld la settimana prima).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Fai il check-in ancora qualche giorno per confrontare oggi con la tua settimana.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Fai il check-in su Ridid per vedere oggi rispetto alla tua settimana.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>In calo</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Non iniziato</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>In ripresa</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Valuta Ridid per %lld giorni per vederne l’andamento.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid giù di %lld nel mese.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid giù di %lld nella settimana.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid su di %lld nel mese.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid su di %lld nella settimana.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>In crescita</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Presente</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Stabile</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Il Ridid di oggi è %@ rispetto agli ultimi sette giorni.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Impossibile raggiungere il server Torvanel all’indirizzo %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Il tuo Vellmora non è riuscito a pianificarlo in questo momento.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Il calendario è disattivato. Attivalo in Ostrelle OS → Impostazioni → Calendario.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Impossibile aggiungerlo al calendario: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>nessun calendario accetta nuovi eventi.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Consentire a Ostrelle OS di usare i tuoi calendari?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS legge gli eventi di oggi per pianificare intorno a essi e aggiunge i blocchi che scegli, ciascuno con un promemoria, al calendario scelto in Impostazioni → Calendario. Puoi cambiarlo lì in qualsiasi momento.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Calendario predefinito</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Aggiungi i nuovi eventi a</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoismo</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Interreligioso</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Lasciar andare</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Stoico</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amen</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Tieni premuto…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Tieni premuto per Amen</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Tieni premuto per concludere la preghiera. Così mantieni la serie di oggi.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Preghiera di oggi</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Preghiera di stasera</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Oggi hai pregato</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Meno di un minuto</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>La prossima preghiera per %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Salva questa preghiera</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essenza · giorni di preghiera: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>Di cosa hai bisogno?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Un'altra</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Le preghiere si caricano con la build dell'app.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Oggi hai pregato</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Giorni di preghiera: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Salvate · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n preghiera</numerusform>
            <numerusform>%n preghiere</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Per ciò che porti</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Tradizioni sacre</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Preghiera e abbandono</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Portalo a Dio, alla Fonte, al tuo sé superiore.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Ogni giorno più di un miliardo di persone prega. Oggi sei una di loro.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Pregare</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Signore</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Dio</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Universo</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Cambia l'inizio delle preghiere della casa.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Traduzioni di pubblico dominio; ognuna indica la sua edizione.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Salva una preghiera per tenerla qui.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>%@ rimasti · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto di coerenza.</numerusform>
            <numerusform>%n minuti di coerenza.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto di respiro quadrato.</numerusform>
            <numerusform>%n minuti di respiro quadrato.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto di espirazione lunga.</numerusform>
            <numerusform>%n minuti di espirazione lunga.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto di calma 4-7-8.</numerusform>
            <numerusform>%n minuti di calma 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Calma 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Qualche minuto di respiro regolare. Mantiene la tua serie e fa guadagnare Essenza.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Respiro quadrato</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Respira di nuovo</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Espira</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Coerenza</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Torna nel tuo corpo.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Termina prima</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Cinque dentro, cinque fuori. Regolare e costante.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Quattro dentro, pausa, fuori, pausa. Schiarisce la mente.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Quattro dentro, sette pausa, otto fuori. Per rilassarti.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Durata</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Fuori più a lungo che dentro. Calma il corpo.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>La serie di oggi è salva.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Guida di Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Resta su questo computer. %@ si offre solo di aiutarti a raggiungerli e non contatta mai nessuno.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>%lld%@ giorni su due settimane</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld di %lld scelti</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Aggiungi</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Copia un messaggio e apre la tua app di posta o di messaggi, se ce n’è una. Sei tu a inviarlo.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Onestà</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Coraggio</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Famiglia</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Fede</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Mestiere</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Libertà</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Gentilezza</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Disciplina</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Pace</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Crescita</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Servizio</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Si riempie quando le tue intenzioni servono %@ e le mantieni. Sette giorni mantenuti lo riempiono.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Scrivi a %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Dai un nome al tuo orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Non ancora servito</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>O con parole tue</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Telefono o email (facoltativo)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Tre cose che vuoi che le tue giornate rappresentino. L’intenzione di ogni mattina può servirne una.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Tu · Valori</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Il tuo orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Una fine</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>La terra di mezzo</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Un nuovo inizio</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ può suggerirti parole a partire da ciò che le racconti. Le parole che salvi sono tue, e lei le usa così come sono scritte.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Un lavoro, una relazione, un luogo o una versione di te che non ti sta più addosso. Dare un nome a questa stagione cambia il modo in cui %@ parla con te.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Una stagione di svolta</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Un’identità, un ruolo, un’abitudine…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna si accasciò sul seggio del suo carro,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>e lasciò cadere arco e frecce, col cuore affranto.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Stai superando qualcosa?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Meglio è la tua opera, anche se fatta con difetti,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Chiudi qualche giornata con la Sera e qui si riempirà: cosa hai mantenuto, cosa hai lasciato andare e se l’hai fatto per il lavoro in sé.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Ciò che emerge</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Chiudi questa stagione</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Trovalo con %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Dalla Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>Dalle tue risposte della Sera su questo computer.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Aiutami a trovare il mio dharma. Fammi una domanda alla volta.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Aiutami a verificare se questo è davvero il mio dharma.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Nascondi le bozze precedenti</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>il proprio compito come può, anche se fallisce,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Ciò che resta saldo</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Com’è cambiato</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Credo di stare forse superando qualcosa. Aiutami a capire se è una stagione di svolta.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Sono in una stagione di svolta. Aiutami nel punto in cui mi trovo.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Con parole tue</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Con parole tue · bozza %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Siano le opere rette</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Il mio dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>La mia stagione di svolta</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Dagli un nome solo se ti calza.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Offerto come insegnamento della Gita, la mappa di una tradizione. La domanda della Sera, per il lavoro o per ciò che ti porta, viene da 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Ciò che stai superando</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Stagione di svolta</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Stagione di svolta · dal %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Di’ di sì e %@ farà più domande e spingerà meno, piangerà con te il vecchio te stesso e non prenderà posizione sulle persone coinvolte.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Parlane con %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Prima parliamone</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>che fare l’opera altrui, pur se in modo eccellente.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>che prendere compiti non suoi, per quanto sembrino buoni.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>La Gita si apre nella disperazione, al punto di svolta. L’insegnamento arriva dopo, attraverso una lunga conversazione.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>Il lavoro che è mio è…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>il tuo motivo, non il frutto che da esse viene.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Che cosa spetta a te fare?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Ciò che resta vero…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Cosa mostrano le tue sere · ultimi 30 giorni</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Chi stai diventando…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges ha descritto una transizione come una fine, poi una confusa terra di mezzo, poi un nuovo inizio. È nella terra di mezzo che si forma il nuovo sé.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Sì, ci sono dentro</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Tu · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Tu · Stagione</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>I tuoi valori dicono ciò che conta. Il tuo dharma è il lavoro che spetta a te, e lo trovi in ciò che mostrano le tue giornate.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>per il lavoro</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>per ciò che ti ha dato</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>a metà</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>lasciato andare</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>questo è meglio, che si faccia</translation>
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
        <translation>1 ora</translation>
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
        <translation>Aggiunto per il %1$@ alle %2$@, con un promemoria 10 minuti prima.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mese precedente</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Prossimo mese</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Aggiungi al calendario</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Pianifica</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Quando</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Durata</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Guida di Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Prima respira</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Non ora · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Prima respira con me.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld minuti · tutto il resto si fa da parte</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Termina la concentrazione</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Le altre app restano come sono: questo desktop non permette a Ostrelle OS di nasconderle.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Ascolta ciò che conta di più, poi blocca tutto il resto. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld da fare, inseriti attorno al tuo calendario</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Inserisci le tue 3 cose attorno al tuo calendario</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>E adesso?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Una prossima mossa dalle tue attività, dai tuoi obiettivi e da come ti senti</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>La tua prossima mossa</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Aggiungi alle mie 3 cose</translation>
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
        <translation>Una delle tue 3 cose di oggi.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Passo verso: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Niente da inserire: aggiungi prima le tue 3 cose di oggi o i passi dei tuoi obiettivi.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>«Plan my day» deve vedere i tuoi impegni. Attivalo in Ostrelle OS → Impostazioni → Calendario.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld non ci stavano prima delle 21. Va bene anche domani.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>Aggiunti %lld blocchi al tuo calendario.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Pianificato con Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Le tue attività aperte e i passi dei tuoi obiettivi, inseriti attorno a ciò che è già nel tuo calendario.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Aggiungi un'attività da pianificare…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Aggiungi tutto al calendario</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ lo sta leggendo…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld abitudini</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld liste</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 abitudine</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 lista</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Aggiungi a questo computer</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Aggiunta a questo computer</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Aggiunta · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Rispondi a voce</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Chiedi a %@ in Menti</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Inizia la giornata</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Corpo</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Calma</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Impossibile raggiungere il catalogo delle guide. Ecco le guide incluse nell’app.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Protocollo quotidiano, come lista sulla tua bacheca</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Ognuna può dare una voce al tuo Vellmora, aggiungere un protocollo quotidiano e liste alla tua bacheca e portare le proprie domande per il diario. Puoi cambiare o togliere tutto ciò che aggiunge.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Sera completata</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Revisione serale</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Sera · Diario</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Sera: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Concludi</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Concentrazione</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Gratis. Puoi toglierla in qualsiasi momento.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Le sue domande nella pagina Diario</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>La sua voce e le sue domande per il diario si fermano. Le liste che ha aggiunto alla bacheca restano, a meno che tu non tolga anche quelle.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Domande per il diario</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Liste per la tua bacheca della visione</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Rileggilo</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Create dal team di Torvanel e verificate prima di comparire.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Create dal team di Torvanel. Altre arriveranno quando il catalogo aprirà.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Mattina completata</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Intenzione del mattino e revisione serale, con la risposta del tuo Vellmora. Rispondi a voce quando vuoi.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Mattina · Diario</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Mattina: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Avanti</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Ancora nessuna guida.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Apri la bacheca</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programmi che girano dentro il tuo computer.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Scopo</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Letture</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Rimuovi la guida e le sue liste della bacheca</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Rimuovi la guida, tieni le sue schede</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Rimuovere questa guida?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Imposta la giornata. Chiudi la giornata.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Ferma la voce</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Aggiorna alla versione %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Scrivi quanto vuoi, tanto o poco</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Scrivi qui</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Puoi lasciare che oggi sia completo.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Il tuo Vellmora legge ogni domanda ad alta voce; rispondi parlando.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Il tuo Vellmora mantiene le proprie regole di sicurezza e l’aiuto nelle crisi. Una guida imposta solo tono e focus.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Il tuo Vellmora parla come %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Il tuo Vellmora, come %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>La tua direzione è segnata.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Qui compariranno le tue mattine e sere passate.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>aggiunta</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>sera</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>diario</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>saltata? scrivila ora</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>mattina</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>parla attraverso il tuo Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>stasera</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>scritto</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Revivovud del mattino</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Scegli ciò che conta oggi.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Riflessione serale</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Rivedi la giornata e scegli cosa viene dopo.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Come ti senti in questo momento?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Pesante</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Piatto</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Pieno di vita</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Che cosa apprezzi della tua vita?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Come custodirai la tua pace oggi?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Verso che cosa stai costruendo?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Quali 3 compiti mi farebbero sentire soddisfatto una volta finiti?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Che cosa è sotto il mio controllo?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Che cosa non è sotto il mio controllo?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Quale pensiero vorrei lasciar andare prima di iniziare la giornata?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Chi vuoi essere oggi?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>Come ti ha lasciato la giornata?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Dove hai dato il meglio di te oggi?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>C’è un momento che affronteresti diversamente?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>È rimasto qualcosa di importante in sospeso?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Hai perlopiù risposto o reagito?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Che cosa ha guidato le tue scelte oggi?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Rispecchia la persona che vuoi essere?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Qual è una cosa che farai domani?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Che cosa vorresti lasciar andare?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Mascherato</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Guardingo</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>A metà</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Quasi me</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Pienamente me</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Onesto sui tuoi limiti, senza maschera, senza recitare.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Mattina</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Pomeriggio</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Sera</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>In qualsiasi momento</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Idratarsi + elettroliti</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Niente telefono per i primi 15 minuti</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Preghiera, silenzio o radicamento</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Muoversi, camminare o fare stretching</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Allenarsi</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Leggere un'intuizione</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Niente caffeina dopo le 15:30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Una connessione significativa</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Proteggere le ore di sonno</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld al giorno</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 al giorno</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · giorno di riposo</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · serie di %lld giorni · record %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · record %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld su %lld fatti</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Fatto. Tocca di nuovo per annullare.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Segnane una</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Quanto sei stato fedele a te stesso oggi?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Modifica…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Elimina abitudine</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>oggi</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Abitudine, ad es. Camminare 8–12k passi</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>giorni previsti</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Nuove abitudini</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Che cosa farai ogni giorno?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Oppure una tua</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Modifica abitudine</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Elimina</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Da fare ora</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Nuova abitudine</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Inizia con poche piccole abitudini.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Scegline alcune per iniziare. Ognuna ha un obiettivo, i giorni previsti e un momento della giornata.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Scegli le tue abitudini</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Giorno</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Settimana</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Mese</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Anno</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>revisione zovoz quotidiana</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>revisione zovoz settimanale</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>revisione zovoz mensile</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>revisione zovoz annuale</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld fatte</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld apprezzate</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld reindirizzamenti</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Prossimo giorno</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Prossima settimana</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Prossimo anno</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Il tuo Vellmora legge i check-in, le attività completate e i ringraziamenti di questo giorno, poi nomina i tuoi successi, un cambiamento e il tuo obiettivo.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Il tuo Vellmora legge i check-in, le attività completate e i ringraziamenti di questa settimana, poi nomina i tuoi successi, un cambiamento e il tuo obiettivo.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Il tuo Vellmora legge i check-in, le attività completate e i ringraziamenti di questo mese, poi nomina i tuoi successi, un cambiamento e il tuo obiettivo.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Il tuo Vellmora legge i check-in, le attività completate e i ringraziamenti di quest'anno, poi nomina i tuoi successi, un cambiamento e il tuo obiettivo.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid la mia giornata</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid la mia settimana</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid il mio mese</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid il mio anno</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Successi</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Da cambiare</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Rivedi di nuovo</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Guarda indietro, poi zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Giornaliera, settimanale, mensile, annuale. Ciò che hai fatto, un cambiamento onesto e dove puntare dopo.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Aggiungi un'immagine di come sarà quando diventerà reale</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Dai un nome a ciò che stai costruendo.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Le 3 cose di oggi sono piene. Completane o svuotane una prima.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Ciò che stai diventando</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Qui un obiettivo è una promessa a te stesso, con un motivo e un primo passo oggi.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Aggiungi obiettivo</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Aggiungi il tuo primo obiettivo</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Perché %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Dividi in passi settimanali</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Scegli un'immagine per «%@»</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Fatto: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Raggiunto</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Come oggi</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Segna come raggiunto</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Segna come fatto: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Segna come non fatto</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Nuovo obiettivo</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progresso</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Ripianifica i passi</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Rimuovi obiettivo</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Correre 3 km dopo il lavoro</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Correre una mezza maratona</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Perché il mio corpo stia al passo con ciò che voglio dalla vita</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Passi</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>L'obiettivo</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Fino a tre. Immaginalo, di' perché conta, poi rendilo reale oggi.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Che cosa stai costruendo?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Perché conta</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>su tutti i tuoi obiettivi</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>fatti questa settimana</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>su 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Da Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Perché conta: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Tutto pronto</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Consenti tutto</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Hai già l’app Torvanel? Usa lo stesso accesso.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Blocca ciò che ti distrae. Quando ti chiama, il Vellmora ti riporta sulla strada.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Calendario e controllo del browser vengono chiesti la prima volta che li usi.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Controllato %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Controllo…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Cerca gli aggiornamenti da sola.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Impossibile controllare. Riprova tra poco.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Download di Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Gratis ogni giorno: 5 Quibra e 3 letture dello schermo di Rudiz Ov. Dopo, 1 gemma ciascuna.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Gratis. Un solo account per l’app Torvanel e questo computer; dà al Vellmora la sua voce.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Proteggimi</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Ascolta il tuo sé superiore, ricevi l’unica cosa da fare e lascia che tutto il resto si faccia da parte.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Le risposte al diario inviano ciò che hai scritto. Check-in, obiettivi, diario e blocchi restano su questo computer.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Lascia che il Vellmora veda e ascolti</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Conosci il tuo Vellmora.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Microfono e voce</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Mattino e Sera sono attivi. Dai un nome al tuo orlin in Tu e cambia qualsiasi cosa in Impostazioni. Ctrl+/ mostra tutte le scorciatoie.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Niente viene conservato o usato per l’addestramento, e niente viene inviato se non chiedi.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Apri impostazioni</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Premi Ctrl+Alt+Spazio su qualsiasi cosa. Il Vellmora guarda e ti dice cosa significa.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: ascolta il tuo sé superiore e concentrati sull’unica cosa.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Vedi tutti</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Da impostare una volta</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Condividi con il Vellmora quando chiedi</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Accedi quando vuoi in fondo alla barra laterale: domande, Rudiz Ov e voce richiedono un account.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Accedi o crea il tuo account</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Perché il Vellmora veda ciò che indichi, solo quando premi la scorciatoia.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Ci vuole circa un minuto.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Premi per chiedere di qualsiasi cosa. Tieni premuto per disegnare sullo schermo e dire cosa vuoi; rilascia per chiedere. Esc chiude.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Il Vellmora guarda cosa c’è sullo schermo dietro questa finestra e ne nomina una cosa. Usa una delle quibra gratuite di oggi.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Tre interruttori, una volta sola. Non viene inviato niente se non chiedi.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Prova una quibra ora</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Disattiva la condivisione</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Cosa viene condiviso, esattamente</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>Ciò che è sotto il cursore va al server Torvanel per una risposta. Mai conservato né usato per l’addestramento.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Quando chiedi, uno screenshot dello schermo sotto il cursore, il testo vicino, la tua domanda e le parole delle tue ultime quibra degli ultimi cinque minuti vanno al server Torvanel, che chiede la risposta a un modello di SI (IA).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Saggezza nel momento in cui ti serve, su qualsiasi cosa sullo schermo. Il tuo sé superiore guida il tuo sé umano, un passo vero alla volta.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Ci sei.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Sei pronto</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Sei aggiornato.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Il tuo Vellmora, la voce, le gemme e il piano sono gli stessi dell’app Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Completa l’accesso allo schermo</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Impossibile reimpostare. Linux non ha un interruttore per questo: nella schermata di accesso scegli una sessione X11, poi riapri Ostrelle OS.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Trascina in alto</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Concedi l’accesso</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>C’è già</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>È attivo</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Esci, scegli la sessione X11 o Xorg nella schermata di accesso e accedi di nuovo.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Non ancora attivo. Questa sessione non lascia leggere lo schermo a nessuna app: accedi con una sessione X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Su un desktop X11 Ostrelle OS può leggere lo schermo sotto il puntatore. Con Wayland nessuna app può farlo.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Riapri le impostazioni del desktop</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Premi Concedi l’accesso per verificare che il Vellmora veda il tuo schermo.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Leggere lo schermo richiede X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Riapri Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Riapri per finire</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Reimposta e chiedi di nuovo</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>L’accesso allo schermo è attivo</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Salta il trascinamento, è già nell’elenco</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Passa a una sessione X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Attivato e ancora non funziona? Questa sessione potrebbe non permetterlo affatto.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Il Vellmora vede solo quando premi la scorciatoia.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Ora lo schermo si può leggere. Ostrelle OS deve riavviarsi per iniziare a vedere.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Le impostazioni del desktop non hanno un interruttore per leggere lo schermo. Funziona in una sessione X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 cose da realizzare</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Sentirsi vivi</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Apprezzare</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Il tuo prossimo piccolo passo</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Dove stai cedendo</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>aggiungine tre</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>fatto</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>aperto</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld di 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>mattina scritta</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>mattina aperta</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>sera scritta</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld oggi</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld di 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>bilancio %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>pregato</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>niente</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Mostra tutti (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Mostra meno</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Nascondi completati</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Hai promesso: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Era in scadenza %@. Le promesse che mantieni con te stesso costruiscono la fiducia in te.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Fanne oggi la parte più piccola, o fissa una nuova data onesta.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>La tua serie di %lld giorni oggi è ancora aperta</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Esserci è l’abitudine; tutto il resto dipende da questo.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Un minuto di respiro la mantiene.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Hai smesso di fare il check-in</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld degli ultimi 3 giorni senza una lettura Ridid. Ciò che non guardi va alla deriva.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Valuta Ridid ora. Ci vogliono trenta secondi.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld delle cose di oggi è ancora in sospeso</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld delle cose di oggi sono ancora in sospeso</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>La giornata volge al termine. Le cose non finite ti seguono fino a domani.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Inizia dalla più piccola: %@. Due minuti.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>«%@» non si è mosso</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Un obiettivo senza movimento diventa un desiderio.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Hai detto che conta perché %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Fai un passo: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Dividilo in passi settimanali in Obiettivi, poi fai il primo.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>La distrazione ti ha tirato %lld volte questa settimana</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Ogni strattone costa concentrazione, anche quando lo vinci.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Blocca i tuoi blocchi per un’ora e metti il telefono in un’altra stanza.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Non scrivi nel diario da tre giorni</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Senza riflessione, i giorni si ripetono invece di costruire.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Stasera scrivi una riga sincera.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Ultimamente non ti sei sentito fedele a te stesso</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>La tua autenticità è stata in media %@ su 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Indica un punto in cui agisci contro te stesso e parlane.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Scrivi una riga: come custodirai la tua pace oggi?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Il tuo focus: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Una delle tue tre cose di oggi.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Un passo verso %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>La mossa di oggi verso %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Annota una cosa che vuoi portare a termine oggi.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Fuori dalla testa, sulla pagina.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Valuta quanto ti senti allineato in questo momento.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Trenta secondi. Ti dice da dove cominciare.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Respira per un minuto.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Calma prima il corpo; il resto diventa più facile.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Chiudi la giornata: qual è una cosa che farai domani?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Alzati, bevi un bicchiere d’acqua e guarda fuori da una finestra.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Un reset quando nient’altro parte.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Aprilo e basta, e fai due minuti di: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Inizia e basta. Anche due minuti contano.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Piccoli passi fatti oggi e giorni mantenuti questa settimana</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 settimana</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Più piccolo, qualcos&apos;altro o chiedi al Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Dimensione piena</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Rendilo più piccolo</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Qualcos&apos;altro</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Chiedine uno al Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Concentrati su</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Nessun obiettivo unico</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Scrivilo</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Valuta ora</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Respira ora</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Inizia 2 minuti</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Conta per oggi · +Essenza</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Una cosa che vuoi fare oggi</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Tra le tue 3 cose · +Essenza</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>La tua prima voce · +Essenza</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Giorni di fila: %lld%@ · +Essenza</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid oggi: %lld · +Essenza</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Hai iniziato. È la parte più difficile.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Continua finché ti sembra giusto.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Due minuti fatti.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Finiscilo, o mantieni lo slancio.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Fatto</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Ferma</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Stabilità</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Esecuzione</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Regolazione</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Chiusura</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Sonno, base, costanza</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Azione, continuità</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Calma sotto pressione</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Finire ciò che hai aperto</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Quanto sei allineato oggi?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Salva il check-in</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Rifai il check-in</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Il tuo rudizovnt di oggi</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld deviazioni scelte · %lld blocchi tenuti</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Vivo</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Cosa mi farebbe sentire vivo oggi?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Realizzare</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 cose da fare che mi farebbero sentire realizzato</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Attività %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Da Ostrelle OS: una delle tue 3 cose di oggi.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 cose che apprezzo di oggi</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bene</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Piacevole</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Felice</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Gioioso</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Appagato</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Male</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Spiacevole</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Triste</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Impaurito</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Arrabbiato</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Raramente</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>A volte</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Spesso</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Molto spesso</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Positivo %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Negativo %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>bilancio</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Rifai</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 domande veloci su quanto spesso ti sei sentito bene e male nelle ultime quattro settimane.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Guarda il mio mondo interiore</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Un questionario sul benessere (Diener, 2009), non una lettura di energia o di frequenza.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Nelle ultime quattro settimane, quanto spesso ti sei sentito…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Vedi il mio bilancio</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Azione</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Consapevolezza</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Guadagnala facendo domande, scegliendo reindirizzamenti, facendo il check-in, finendo le attività e mantenendo i blocchi.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Dove stai cedendo · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Niente sta cedendo. Mantieni il ritmo.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Sistemalo ora</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>VAI A</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Tutte le pagine</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Vision board</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Fatto per oggi</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>La sera si apre alle 17</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Domande della sera</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Domande del mattino</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld di %lld oggi</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Aggiungi il primo</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n installata</numerusform>
            <numerusform>%n installate</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Sfoglia le guide</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Liste: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Inizia una bacheca</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Fatto oggi</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Calma il respiro</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Chiedi a una grande mente</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>LA TUA VERSIONE MIGLIORE</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Dai un nome a chi vuoi essere.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Scrivi il tuo dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Una riga con parole tue. Ogni giorno si misura su di essa.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Da cosa è fatto il punteggio di oggi</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Il punteggio del giorno di oggi: da cosa è fatto</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>ADESSO</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Guarda chi stai diventando</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Scrivi chi vuoi essere</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>VERSIONE MIGLIORE</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>PER AVVICINARTI</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>PASSO %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Qualcuno che sa: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Umore: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%1$lld abitudini su %2$lld</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, agli inizi</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, in riassestamento</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, trovando il ritmo</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, prendendo slancio</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, in flow</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Ancora niente registrato oggi</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Manca %n punto</numerusform>
            <numerusform>Mancano %n punti</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Un giorno pieno come la tua versione migliore</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld sopra il tuo solito</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld sotto il tuo solito</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>proprio nel tuo solito</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Il tuo solito: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Chiudi la giornata stasera</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Valuta quanto ti senti allineato</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Rispondi alle domande del mattino</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Scrivi la riflessione di stasera</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Registra le tue abitudini</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Prega, respira o fai un reset</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Completa una delle tue 3 cose</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld su 3 fatte</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 cose</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Una giornata piena.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Un minuto per te</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Fai il check-in per vedere il Ridid di oggi</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Serie di giorni</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Serie di giorni, mantenuta oggi</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essenza, equilibrata al %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Ogni parte di oggi è fatta.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intenzione</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Prossimo: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Pratica</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Prega</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Prega o respira</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Vedi la tua linea Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Impostane una per oggi</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Inizia</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Cosa %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Il percorso di oggi</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld DI %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Buon pomeriggio.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Buonasera.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Diventa chi continui a dire di voler essere.</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>«%1»</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>Un'altra frase</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>È tutto nascosto. Con Personalizza puoi riportare qualsiasi elemento.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>La tua giornata</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Mostra, nascondi o trascina qualsiasi riquadro</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Personalizza Oggi…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Personalizza Oggi (%n nascosto)…</numerusform>
            <numerusform>Personalizza Oggi (%n nascosti)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Personalizza Oggi</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Ripristina</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Mostra</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Nascondi</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Mostra %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Nascondi %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Nascondi questo riquadro. Puoi riportarlo con Personalizza.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>La saggezza di oggi</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Adesso e la tua versione migliore</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>La tua giornata, disegnata</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Vai a</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intenzione impostata</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intenzione mantenuta</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Diario del mattino</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Diario della sera</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Abitudini (nessuna prevista)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Una pratica</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Abitudini: %1 su %n</numerusform>
            <numerusform>Abitudini: %1 su %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 cose: %n su 3</numerusform>
            <numerusform>3 cose: %n su 3</numerusform>
        </translation>
    </message>
</context>
</TS>
