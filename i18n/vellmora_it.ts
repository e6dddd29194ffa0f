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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>Il blocco dei siti richiede il controllo del browser: Impostazioni → Permessi → Controllo del browser.</translation>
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
</context>
</TS>
