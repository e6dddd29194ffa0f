<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>Das Teilen mit SI ist ausgeschaltet. Schalte es unter Ostrelle OS → Einstellungen → Datenschutz ein.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Mit deinem Vellmora teilen?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Wenn du fragst, sendet Ostrelle OS ein Bildschirmfoto des Bildschirms unter deinem Mauszeiger, den Text in der Nähe, deine Frage und die Worte deiner letzten quibras aus den vergangenen fünf Minuten an den Torvanel-Server, der ein SI-Modell (KI) nach der Antwort fragt. Für Antworten auf dein Journal wird gesendet, was du geschrieben hast. Nichts wird gespeichert oder zum Training verwendet, und nichts wird gesendet, solange du nicht fragst.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Du kannst das jederzeit unter Einstellungen → Datenschutz ausschalten.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Teilen und fortfahren</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Nicht jetzt</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>Die Passwortbestätigung ist auf diesem Computer nicht verfügbar (es läuft kein polkit-Authentifizierungsagent), daher wird ohne sie freigegeben.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Deine Daten konnten nicht in JSON umgewandelt werden.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Deine Daten konnten nicht exportiert werden</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Es wurde nichts gespeichert. %@</numerusform>
            <numerusform>Es wurde nichts gespeichert. %@</numerusform>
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
        <translation>Löschen nicht möglich, solange deine Sperren verriegelt sind</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Du hast deine Sperren verriegelt. Das Löschen würde sie vor dem Ende der Verriegelung entfernen, daher muss es bis dahin warten.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Alles auf diesem Computer löschen?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Deine Check-ins, dein Journal, deine Ziele, deine Essenz, deine Sperren und deine Einstellungen auf diesem Computer werden gelöscht, und du wirst abgemeldet. Dein Torvanel-Konto und deine Edelsteine bleiben davon unberührt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Löschen und beenden</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Bis dahin kannst du nichts freigeben, keine Kategorie ausschalten und Ostrelle OS nicht beenden. Wird es geschlossen, öffnet es sich von selbst wieder.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Verriegeln</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Du hast das gesperrt, um deine Zeit zu schützen. Wenn es dich immer noch lockt, lass es für heute gesperrt.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Gesperrt lassen</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Freigeben</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>Dein Vellmora antwortet, hört zu und spricht ab jetzt in dieser Sprache. Zitate aus der Bibliothek bleiben im Original.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Die Texte der App ändern sich beim nächsten Öffnen.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Deinen Serienkalender ansehen</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Ändert sofort die Textgröße der App. Um alles auf dem Computer zu vergrößern, wähle „Größerer Text“ in den Anzeigeeinstellungen deines Desktops.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Tiefere Bedeutung</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Herunterladen</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Später</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Suche nach Updates fehlgeschlagen</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Prüfe deine Verbindung und versuch es noch einmal.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ ist bereit</numerusform>
            <numerusform>Ostrelle OS %@ ist bereit</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Starte neu, um zu aktualisieren. Deine Daten und Berechtigungen bleiben erhalten.</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Neu starten und aktualisieren</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Du bist auf dem neuesten Stand</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Du hast deine Sperren verriegelt. Dein Vellmora bleibt bis dahin eingeschaltet.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Antworten vorlesen</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Strg+Alt+Leertaste (halten zum Zeichnen und Sprechen)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Strg+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Sprachmodus</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Vordergrund sperren   Strg+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Sprechen als</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Ostrelle OS öffnen…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Support kontaktieren…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Ostrelle OS beenden</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Heutige Punktzahl</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Berechnet aus dem, was du heute getan hast.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automatisch (%@)</numerusform>
            <numerusform>Automatisch (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>Hört zu… frag %@, was du willst</numerusform>
            <numerusform>Hört zu… frag %@, was du willst</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Tippe, um %@ zu fragen…</numerusform>
            <numerusform>Tippe, um %@ zu fragen…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Frag %@… oder drück die Eingabetaste: Was ist hier?</numerusform>
            <numerusform>Frag %@… oder drück die Eingabetaste: Was ist hier?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Hört zu. Mach eine Pause oder drück Strg+Alt+Leertaste zum Senden – oder fang an zu tippen.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Die Eingabetaste sendet ein Bild dieses Bildschirms, den Text bei deinem Mauszeiger und deine Frage. Nichts wird aufbewahrt.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Halte Strg+Alt+Leertaste gedrückt: kreise es ein und sag, was du möchtest · loslassen zum Fragen · Esc zum Abbrechen</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS kann deinen Bildschirm nicht lesen</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>Die Anzeige hat die Bildschirmaufnahme verweigert. Erlaube Ostrelle OS in den Einstellungen deines Desktops, den Bildschirm aufzunehmen, und starte es dann neu.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov ist noch nicht verfügbar.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Nicht bereit.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS kann deine Einstellungen nicht speichern</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Änderungen, die du jetzt vornimmst, gehen beim Beenden verloren. Prüfe, ob noch Speicherplatz frei ist und ob dein persönlicher Ordner beschreibbar ist.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS konnte nicht neu starten</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Deine neue Sprache gilt ab dem nächsten Öffnen von Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ schaut nach…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Schließen</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Geh mit deinem Vellmora tiefer: warum das wichtig ist und was es von dir verlangt</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Neues Gespräch</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um mit deinem Vellmora zu sprechen.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Das waren die Gespräche für diesen Monat.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Das hat zu lange gedauert. Versuch es noch einmal.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Keine Verbindung zu deinem Vellmora. Prüfe dein Netzwerk und versuch es noch einmal.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Zu viele Nachrichten. Atme kurz durch und versuch es gleich noch einmal.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Dein Vellmora konnte gerade nicht antworten. Versuch es noch einmal.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Heute</translation>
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
        <translation>Journal</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Gewohnheiten</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Weisheitsrolle</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Gebete</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Atmen</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Denker</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Leitfäden</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Werte</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Ziele</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Lebensphase</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Vision</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Verantwortung</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Rückblicke</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Schutz</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Konto</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Einstellungen</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Gespräch</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Grenzen</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Menschen</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliothek</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Du</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Dein Vorsatz und dein Tag</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Sprechen, anrufen oder gemeinsam auf deinen Bildschirm schauen</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Weisheitsrolle, Gebete, Atmen, Denker und Leitfäden</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Werte, Ziele, Dharma und Menschen</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Bereiche</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Angeheftet</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Seite anheften</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Klassische Seitenleiste verwenden</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Bereichs-Seitenleiste verwenden</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Von der Seitenleiste lösen</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>An die Seitenleiste heften</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Reihenfolge der Seitenleiste zurücksetzen</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>%@ an die Seitenleiste heften</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Zu jeder Seite oder Aktion (Strg+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Vollbild</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Inhalte für Erwachsene</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Soziale Medien</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Glücksspiel &amp; Wetten</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Video &amp; Streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading &amp; Krypto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alkohol</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tabak &amp; Dampfen</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Sex-Dating &amp; Seitensprung</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Porno- und Camseiten sowie jede Adresse mit xxx, hentai, nsfw oder Ähnlichem darin.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Feeds, die dich scrollen lassen sollen: Instagram, TikTok, X, Facebook, Snapchat, Reddit und mehr.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Sportwetten, Casinos und Poker: bet365, DraftKings, FanDuel, Stake und andere.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Endlose Videos: YouTube, Twitch, Netflix, Kick und Ähnliches.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Börsen, Charts und Coin-Feeds, die dich immer wieder die Kurse prüfen lassen.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Alkoholläden und Lieferdienste: Drizly, Total Wine, ReserveBar, Minibar und Ähnliche.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Vape- und Tabakläden: Element Vape, Juul, VaporFi, Smokingpipes und andere.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Apps für Gelegenheitssex und Affären: Tinder, Grindr, Feeld, Ashley Madison und Ähnliche.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Wollust</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Neid · Hochmut</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Habgier</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Trägheit</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Maßlosigkeit · Rausch</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Maßlosigkeit · Abhängigkeit</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Ablenkung</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Begierde, die benutzt, statt zu ehren. Kaam in der Sikhi; die dritte Übungsregel im Buddhismus.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Untreue von Körper und Herz. Ehebruch ist in der Sikhi ein Kurehit und in allen abrahamitischen Religionen verboten.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Vergleichen und gesehen werden. Ahankar (Ego) in der Sikhi; Hasad (Neid) im Islam.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Mehr wollen für nichts. Lobh in der Sikhi; Maisir im Islam.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>Der Drang, nachzusehen, hinterherzujagen und zu horten. Lobh in der Sikhi; Tanha (Begehren) im Buddhismus.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Die Stunden an dir vorbeiziehen lassen. Acedia bei den frühen Mönchen; Tamas im hinduistischen Denken.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Den Geist vernebeln. Chamr im Islam; die fünfte Übungsregel im Buddhismus.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Ein Körper, den das Verlangen beherrscht. Ein Kurehit in der Sikhi.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>Was dich von dem wegzieht, der du wirst.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Christentum</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Judentum</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sikhi</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Buddhismus</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hinduismus</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Schutz, den viele Muslime halten: vom Senken des Blicks bis zum Meiden von Chamr und Maisir.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Schutz, den viele Christen halten: von der Reinheit des Herzens bis zur Sabbatruhe.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Schutz, den viele Juden halten: Zniut (Bescheidenheit) und den Schabbat als abgesonderten Tag.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Schutz aus der Sikh Rehat Maryada, darunter zwei der vier Kurehits.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Schutz aus den fünf Übungsregeln und dem Rat des Buddha an Laienanhänger.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Schutz, den viele Hindus halten, verwurzelt in Selbstbeherrschung (Brahmacharya) und Reinheit (Shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Sabbatruhe</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Schabbat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Uposatha-Tag</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Ein Tag ohne Bildschirme, für Gottesdienst, Familie und Ruhe.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Beginne vor dem Kerzenzünden. Er endet etwa 25 Stunden später, nach Einbruch der Nacht.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Feiertage des Mondkalenders, oft mit weniger Ablenkung begangen.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Den Blick senken und die Keuschheit wahren (Koran 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Chamr, Rauschmittel (Koran 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maisir, Glücksspiele (Koran 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>Zina und was dazu führt (Koran 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Reinheit des Herzens und der Augen (Matthäus 5,8; 5,28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Treue in der Ehe (Hebräer 13,4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Viele Konfessionen raten davon ab: Genügsamkeit statt Gewinn (1. Timotheus 6,6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Zniut, Bescheidenheit, und die Augen hüten (Numeri 15,39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Treue und Heiligkeit in Beziehungen (Exodus 20,13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Viele lassen Feeds am Schabbat und an Feiertagen ruhen.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Tabak, einer der vier Kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Ehebruch, einer der vier Kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Rauschmittel sind nicht zu nehmen (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>Begierde (Kaam), einer der fünf Diebe.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Die fünfte Übungsregel: sich berauschender Mittel enthalten, die den Geist trüben.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Die dritte Übungsregel: sich sexuellen Fehlverhaltens enthalten.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Genannt als ein Weg, Reichtum zu verschwenden (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Rechte Achtsamkeit: die Sinne vor endlosem Begehren schützen.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya, die Beherrschung des Begehrens.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Viele Traditionen meiden Rauschmittel um der Klarheit und Reinheit (Shaucha) willen.</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Gewarnt wird davor im Würfelspiel des Mahabharata und in der Klage des Spielers im Rigveda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>optional</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>leer</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld Schutz an</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld Schutze an</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld App</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld Apps</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld Website</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld Websites</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Verriegelt bis %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora an · Strg+Alt+Leertaste</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Bereit</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Noch kein Vorsatz</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSENZ</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Anmelden</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Oder erstelle dein Konto</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Dein Konto</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Konto und Tarif</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRATIS</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Zu einer Seite gehen oder etwas tun…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Aktion</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Aktion · Strg+Alt+Leertaste</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Vorsatz für heute festlegen</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Insel-Demo</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Eingewechselt</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Tag jetzt abschließen</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Bis morgen ausblenden</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Abend-Check-in</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Vorsatz ändern…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Heute öffnen</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Dein Vellmora konnte gerade nicht antworten (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, damit dein Vellmora antworten kann.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Der Torvanel-Server ist nicht erreichbar.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Vorsatz für den Morgen</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Gebet</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Setz dir einen Vorsatz für heute. Es dauert nur einen Atemzug.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Schließ den Tag ab: gehalten, halb oder losgelassen?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Eine Minute Gebet wartet auf dich.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Öffnen</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Loslassen ist erlaubt. Ich frage, was dazwischenkam.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Wähle zuerst „Gehalten“, „Halb“ oder „Loslassen“.</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Du hast ihn gehalten. +%lld Essenz.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Du hast ihn gehalten.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Du bist ein Stück weit gekommen. +%lld Essenz.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Du bist ein Stück weit gekommen.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Du hast ihn losgelassen und gesagt, warum. Morgen früh frage ich wieder.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Er bleibt bis %@ oben auf deinem Bildschirm, dann schließt du den Tag ab.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Schreib oben eine Zeile, um ihn festzulegen.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Gestern gehalten</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Gestern halb gehalten</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Gestern losgelassen</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Gestern</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Guten Morgen.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Ein Vorsatz für heute</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Was würde den heutigen Tag großartig machen?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Er dient</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Erst ein Atemzug mit mir: 4 ein, 6 aus.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Vorsatz festlegen</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Heute nicht</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Den Tag abschließen</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Deinen Vellmora anrufen</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra auf meinen Bildschirm</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Mein Rang und Freischaltungen</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Bis dahin kein Freigeben und kein Beenden. Halte durch und verdiene Essenz.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Sperren verriegeln</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Kein Freigeben und kein Beenden, bis die Zeit um ist. Halte durch und verdiene Essenz.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Hier beginnen</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Schalte deinen ersten Schutz ein</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Wähle, was dich vom Kurs abbringt: Schalte unten einen Schutz ein oder sperre eine App. Jeder Schutz bleibt deine Entscheidung.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Alle Schutze für %@ an</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Alle Schutze für %@ einschalten</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>%@ halten</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>%@ für %lld Stunden halten?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Soziale Medien, Videos und meine Sperren für %lld Stunden verriegeln</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Das Sperren von Apps braucht eine X11-Sitzung. In dieser Sitzung werden gesperrte Apps nicht ausgeblendet; gesperrte Websites und die Verriegelung funktionieren weiter.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>beim Freigeben nicht mehr nach deinem Passwort fragen</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Verriegelt</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Apps zum Sperren auswählen</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Fertig</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Navigieren</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Dein Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>Auf einer Seite</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fenster</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Zu jeder Seite oder Aktion</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Heute, Vellmora, Bibliothek, Du</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Nächster oder vorheriger Bereich</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Nächster Tab</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Vorheriger Tab</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Deine angehefteten Seiten</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Zurück und vor</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Mit deinem Vellmora sprechen</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra auf deinen Bildschirm, von überall</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Durch die Weisheitsrolle blättern</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Durch die Vellmoras blättern</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>Die Hauptaktion der Seite</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Ein Blatt schließen oder das Vollbild verlassen</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Diese Tastenkürzel</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab wechselt zwischen Schaltflächen und Feldern, wenn die Tastaturnavigation in den Einstellungen deines Desktops aktiviert ist.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Diese Seite ist unterwegs.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Beginnen</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Apps suchen</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Schütze, was dein Glaube dich zu schützen bittet. Freiwillig, und jeder Schutz bleibt deine Entscheidung.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>Die Praxis ist je nach Gemeinschaft und Person verschieden. Das sind verbreitete Schutzregeln, keine Vorschriften.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Schütze mich vor</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Gesperrte Apps verschwinden, sobald sie sich öffnen. Gesperrte Websites schließen sich. Dein Vellmora greift ein und lenkt dich um.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Bis morgen früh</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld Std.</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>App sperren…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Glaubensschutz</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Deine eigene Liste</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Apps zum Sperren auswählen…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Oder drücke</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>bei allem</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Website hinzufügen, z. B. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Sperren</translation>
    </message>
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>Das Sperren von Websites braucht die Browsersteuerung: Einstellungen → Berechtigungen → Browsersteuerung.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lampe</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Kaiser</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Eule der Weisheit</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Adler</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Engel</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Weißes Kaninchen</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Lamm</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Oktopus</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Katze</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Hund</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samojede</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Lachs</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Erzengel</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Heiliges Licht</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Löwe von Jerusalem</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Mut und Dienst</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Dharma-Hirsch</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Alte Weisheit</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Griechischer Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Griechischer Himmels-Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Nordischer Allvater</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Ägyptischer Gott der Weisheit</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>warmherzig &amp; ermutigend</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>ruhig &amp; geerdet</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>weise &amp; aufmerksam</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>mutig &amp; beschützend</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>klar &amp; wachsam</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>sanft &amp; neugierig</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>gütig &amp; standhaft</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>anpassungsfähig &amp; intuitiv</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>sanft &amp; feinfühlig</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>geerdet &amp; beobachtend</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>friedlich &amp; treu</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>klarsichtig &amp; standhaft</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>widerstandsfähig &amp; heimkehrend</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>klar &amp; wegweisend</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>sanft &amp; heilend</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>still &amp; erleuchtend</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>mutig &amp; hingebungsvoll</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>standhaft &amp; eingedenk</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>friedlich &amp; wach</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>scharfsinnig &amp; ruhig</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>strategisch &amp; strahlend</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>beschützend &amp; entschlossen</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>weise &amp; weitblickend</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>gelehrt &amp; genau</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Ältester</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Jüngerer</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Zärtlich</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Stark</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Coach</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Großmutter</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Mönch</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Krieger</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>langsam, tief, hat alles gesehen</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>aufgeweckt, flink, neugierig</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>weich, zärtlich, beruhigend</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>ruhig, fest, direkt</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>energisch, bringt dich ins Handeln</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>geduldig, liebevoll, ein wenig verspielt</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>still, karg, gegenwärtig</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>wild, diszipliniert, treu</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>Hat der Tag gepasst?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Heute Morgen wolltest du</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Gehalten</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>Halb</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Loslassen</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Was kam dazwischen?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>Hast du es für die Sache selbst getan oder für das, was es dir bringt?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Die Sache</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Was es mir bringt</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Ehrlicher Rückblick auf heute?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Tag abgeschlossen</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Ich bleibe still bis zum Morgen.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Gute Nacht</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Heute Abend auslassen</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Dein Vellmora konnte nicht antworten. Klicke, um es noch einmal zu versuchen.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 um %2, in %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Sprachmodus zeigen</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Sprachmodus beenden</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Sprachknopf ausblenden</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Sprachknopf ausblenden (in den Einstellungen zurückholen)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Mit %1 sprechen</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 hört zu · zum Öffnen klicken</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Startet …</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Hört zu</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Denkt nach</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Spricht · klicken zum Unterbrechen</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>Pausiert · klicken zum Sprechen</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Klicken, um es noch einmal zu versuchen</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Chat öffnen</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Stimme · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Standard</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Groß</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Größer</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · merkt sich, was zählt, nur auf diesem Computer</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld ausgewählt</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld ausgewählt · wähle mindestens 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Noch 20 Minuten</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Frag den Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Frag den Council …</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Atme ein und lass dann einen langen Atemzug hinaus. Spür deine Füße auf dem Boden.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Anrufen</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Auswählen …</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Gespräche</translation>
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
        <translation>Gib ihm 20 Minuten.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Hilf mir entscheiden</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Hallo, ich bin %@. Wie soll ich dich nennen?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Nummern ausblenden</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Ich schiebe es immer wieder auf</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Ich schiebe immer wieder auf: </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Ich versuche, mich zu entscheiden zwischen </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Wenn du jetzt gleich mit jemandem sprechen möchtest:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Wenn du in Gefahr bist, ruf den Notruf an.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Ich hab’s geschafft</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Nur der Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Lass uns gemeinsam einmal langsam durchatmen.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Schreib deinem Vellmora …</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Wähle, wer dabei ist. Für jede Frage werden drei aus deinem Kreis ausgewählt.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Eingabetaste zum Senden · Umschalt+Eingabetaste für eine neue Zeile · Dein Vellmora ist eine SI (KI), kein Therapeut, Arzt oder Berater. In einer Krise? Ruf 988 (USA) an oder schreib eine SMS, oder wende dich an den Notruf vor Ort.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>STANDHAFT BLEIBEN</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Tarife ansehen</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Dabei: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Überspringen</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Mich beschäftigt etwas: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>20 Minuten starten</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Loslegen</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Bleib dabei. Es erreicht seinen Höhepunkt und lässt dann nach.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Darüber reden</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Jetzt mit jemandem sprechen</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Es geht um %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Der Council wägt ab …</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Drang kommt und geht. Du musst nur durch diesen einen hindurch.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Anfangskreis verwenden</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Stimme</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Was ich mir merke</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Du hast es durchgestanden.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Deine 20 Minuten sind um. Wie geht es dir?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Dein Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Dein Vellmora denkt nach …</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Deine Gespräche bleiben verschlüsselt auf diesem Computer.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Dein Vorname</translation>
    </message>
</context>
</TS>
