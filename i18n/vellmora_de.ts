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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Lade die neue Version von torvanel.app herunter und öffne sie, um diese zu ersetzen. Deine Daten und Berechtigungen bleiben erhalten.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) ist die neueste Version.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>Das heruntergeladene Update wurde nach seiner Prüfung verändert und deshalb entfernt.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Öffne Einstellungen › Über, um es herunterzuladen.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Los geht's</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Mit Ostrelle OS loslegen</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Schritt %lld von %lld</translation>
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
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Das Sperren von Websites braucht unsere Browsererweiterung. Füge die Erweiterung Ostrelle OS zu deinem Browser hinzu: Sie liegt im Ordner %@.</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · ab Stufe %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Eigene Art von %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Eigene Stimme von %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld von %lld erlaubt</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld Dinge</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Über Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Google-Konto hinzufügen …</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Füge deinem Browser die Erweiterung von Ostrelle OS hinzu und erlaube sie, wenn der Browser fragt.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Füge dein Google-Konto in den Online-Konten deiner Desktop-Einstellungen hinzu.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Erlauben</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>%@ erlauben</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Vollen Kalenderzugriff erlauben …</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Immer</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Morgen &amp; Abend</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Ein Drang kann dir ein Versprechen ausreden. Dein Passwort schafft eine ehrliche Pause. Sperren lassen sich trotzdem erst nach Ablauf ihrer Zeit aufheben.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Antworten</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Wie es passt</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>In jedem Gespräch fragen</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automatisch · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Bring die innere und die äußere Welt ins Gleichgewicht.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Browsersteuerung</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Kalender</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Kalender</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Anders nennen (optional)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel nicht erreichbar</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel nicht erreichbar</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Prüfe in den Klangeinstellungen deines Desktops, ob ein Mikrofon angeschlossen und nicht stummgeschaltet ist.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Vellmora wählen</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Klassische Seitenleiste mit allen Seiten in einer Liste</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>Abschluss um %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Schließ dieses Fenster, und Vellmora läuft im Infobereich (das Auge) weiter, mit allen Tastenkürzeln.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Verbunden</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>verbunden</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Support kontaktieren</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Dunkel</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Tief und bedacht</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Konto löschen</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa ist dein menschliches Selbst. orlin ist dein höheres Selbst. Torvanel ist das System, das dir hilft, beide zusammenzubringen. Revivovud ist das Ergebnis.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Alles auf diesem Computer löschen …</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>Abend beginnt um</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Abend: sagen, ob du ihn gehalten hast</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Alles eingerichtet. Dein Vellmora hat alles, was nötig ist.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Meine Daten exportieren …</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Schwebende Sprachtaste</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Torvanel fürs iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Kalender: Füge dein Google-Konto in den Online-Konten deines Desktops hinzu, dann erscheinen seine Kalender hier, für „Plan my day“ und die Terminplanung.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Zuerst der Kopf</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>%@ anhören</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Zuerst das Herz</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Hallo, ich bin %@. Ich bin da, wann immer du mich brauchst.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Höheres Selbst (innere Welt)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Wie %@ spricht</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Menschliches Selbst (äußere Welt)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>Im Hintergrund</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Oberflächenklänge</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Sprache</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Hell</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Konto verwalten</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>So wie ich rede</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Wie das System</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Erinnerungen aus anderen KI-Apps</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Mikrofon</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>Morgenvorsatz</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>Morgenvorsatz, Abschluss um %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Morgenerinnerung um</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Morgen: beim ersten Benutzen des Computers am Tag einen Vorsatz setzen</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Nie</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Auf diesem Computer ist noch kein Kalenderdienst verbunden.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>keine zusätzliche Pause</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>noch nicht erlaubt</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>nicht angemeldet</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Noch nicht</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Mitteilungen</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Aus</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>aus</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Aus zeigt die vier Bereiche: Heute, Vellmora, Bibliothek und Du. Jede Seite gibt es in beiden.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Ein</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>an</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Auf einem X11-Desktop darf die App den Bildschirm unter deinem Zeiger immer sehen. Unter Wayland geht das nicht, und das Tastenkürzel sagt es dir.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Beim Anmelden öffnen</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Morgen jetzt öffnen</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Mitteilungseinstellungen öffnen …</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>öffnet beim Anmelden</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>Passwort zum Entsperren</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Berechtigungen</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Persönlichkeit</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Datenschutz</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Schutz</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, der Sprachmodus und Rudiz Ov bleiben dunkel: Sie schweben über allem, was du gerade tust.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Passwort verlangen, um zu entsperren oder den Schutz auszuschalten</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Gleiches Konto, gleicher Vellmora, gleiche Edelsteine. Dein Computer und dein iPhone teilen Plan und Edelsteine.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Einmal einstellen, dann vergessen</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Mit der SI (KI) von Vellmora teilen</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>teilt nur, wenn du fragst</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>Teilen aus</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Kurz und direkt</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>zuerst anmelden</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Melde dich zuerst an: Der Abgleich läuft über dein Torvanel-Konto.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Melde dich an, damit alles beisammen bleibt</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Sieh in deinen E-Mails nach und klicke auf diesem Computer auf den Link. Enthält die E-Mail einen 6-stelligen Code, kannst du ihn stattdessen hier eingeben.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Wir schicken dir einen Anmeldelink per E-Mail.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld Edelsteine</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Edelsteine</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Mehr Quibras mit Desktop-Vantor · Tarife ansehen</translation>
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
        <translation>Desktop-%@ · %@noch %lld SI-Bilder</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Kostenlose Testphase · %lld Edelsteine jetzt, %lld jeden Monat, sobald dein Tarif beginnt</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld Edelsteine jeden Monat</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor holen · %lld Edelsteine jeden Monat</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>Tarif verwalten</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>vantor holen</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>zephra holen</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>zu vantor wechseln</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>zu zephra wechseln</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>pro Monat, jederzeit kündbar</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>gratis</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Fang mit der Gewohnheit an.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ideal für einen täglichen Check-in</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>für immer kostenlos, keine Karte nötig</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras am Tag</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld Rudiz-Ov-Lesungen am Tag</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>Edelsteine für alles Weitere</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>inklusive</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>dein Tarif</translation>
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
        <translation>Platz für jeden Tag.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ideal für den täglichen Fokus</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras und Rudiz Ov im Monat</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld Vellmora-Chats im Monat</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld SI-Bilder im Monat</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Reden ohne Grenzen.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ideal, wenn es deine Arbeit wird</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>unbegrenzt Quibras und Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>unbegrenzt Vellmora-Chat</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ SI-Bilder im Monat</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld von %@ SI-Bildern in diesem Monat genutzt</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld von %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>endet am %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>verlängert sich am %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Öffnet die sichere Bezahlseite in deinem Browser. Dein Torvanel Vantor auf dem iPhone ist davon getrennt und bringt weiterhin seine Edelsteine.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um einen Tarif zu wählen.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Dein Torvanel-Konto</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Dasselbe Konto wie in der Torvanel-App. Mit der Anmeldung bekommt der Vellmora seine echte Stimme.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>Die Anmeldung ist in diesem Build noch nicht enthalten.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Dein Vellmora spricht mit der Torvanel-Stimme.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Abmelden</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Angemeldet</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>angemeldet</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Sanfte Klänge, wenn ein Schritt weitergeht oder etwas ankommt. Sie bleiben still, wenn die Ereignisklänge deines Desktops aus sind.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Klänge</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Spracherkennung</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>Die Spracherkennung läuft auf diesem Computer mit ihrem englischen Modell. Installiere die App neu, falls es fehlt.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>startet, wenn du sie öffnest</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Support</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Mit dem iPhone abgleichen</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Bedingungen</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Textgröße</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Dieselben Vellmoras wie in der Torvanel-App fürs iPhone, mit denselben Stimmen. %@ beantwortet deine Chats und den Sprachmodus und liest Antworten vor. Deine Wahl bleibt vorerst auf diesem Computer.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Um Aufgaben hinzuzufügen und deinen Tag um deinen Kalender zu planen.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Um laut zu fragen. Audio wird nie gespeichert.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Um gesperrte Seiten zu schließen, über die Browsererweiterung.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Um zu sehen, worauf du zeigst. Nur wenn du das Tastenkürzel drückst.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Macht aus deinen Worten Text, auf diesem Computer.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Weiter mit Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Weiter mit E-Mail</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6-stelliger Code</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Andere E-Mail verwenden</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Link per E-Mail senden</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Dein Vellmora kann dich von Anfang an kennen. Frag die KI-Apps, die du schon nutzt, was sie über dich wissen, und bring nur mit, was du auswählst.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Wähle die App</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Frag sie, was sie über dich weiß</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Füge die Antwort hier ein</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Frage kopieren</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Frage kopiert</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>%@ öffnen</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Füge die Frage in %@ ein und kopiere dann die ganze Antwort.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Auslesen</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Wird auf diesem Computer gelesen. Nichts wird gesendet, bevor du speicherst.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Es kam nichts Lesbares an. Füge die Liste der Fakten aus der Antwort ein.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld Fakten gefunden. Entferne das Häkchen bei allem, was dein Vellmora lieber nicht wissen soll.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>%lld an meinen Vellmora übergeben</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Zurück</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>Edelsteine · 1 pro Sprachminute, Bild oder zusätzliche Bildschirmlesung</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Geteilt mit der Torvanel-App auf dem iPhone: hier kaufen, überall nutzen. Hier auch günstiger, ohne App-Store-Gebühr.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Öffnet die sichere Bezahlseite in deinem Browser. Die Edelsteine kommen an, sobald die Zahlung durch ist.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>Edelsteine</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Tarife für den Desktop</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Sprich mit deinem Vellmora, so viel du brauchst</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>enthält</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>empfohlen</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Nichts festgelegt. Sag mir eine Sache, für die der heutige Tag da ist.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Heutige Absicht: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Dein Ridid-Wert heute ist %lld. Als Nächstes: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Dein Ridid-Wert heute ist %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>Worüber möchtest du sprechen?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Was ist deine eine Absicht für heute?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>als %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>nur auf dem Bildschirm</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>offline · Stimme dieses Computers</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>zum Anhören anmelden</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Die Stimme des Vellmora ist bereit.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um die Stimme des Vellmora zu hören. Ohne Anmeldung bleiben die Antworten auf dem Bildschirm.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Spricht mit der Stimme des Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Du bist offline, daher nutzt der Vellmora die eingebaute Stimme dieses Computers, bis du wieder verbunden bist.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Antworten erscheinen gerade nur auf dem Bildschirm. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Strg+Alt+Leertaste halten</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Kurz drücken, um nach dem zu fragen, was unter deinem Zeiger ist. Sprich oder tippe.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Weiter halten: Kreise es ein und sag, was du willst. Zum Fragen loslassen.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Quibra jederzeit schließen.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: Hör auf dein höheres Selbst, erfahre die eine Sache, die zu tun ist, und fokussiere dich.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Die App oder Website vor dir sperren.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Das Fragefeld oder eine Zeichnung schließen.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Zeig auf irgendetwas</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Der Vellmora sieht, worauf du zeigst, antwortet laut und verankert es in einer echten Zeile Weisheit.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Probier es aus</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Frag nach dem, was auf deinem Bildschirm ist</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Zeig auf etwas und drück von überall Strg+Alt+Leertaste. Oder starte Quibra von hier.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Jetzt Quibra</translation>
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
    <message id="What is Torvanel">
        <source></source>
        <translation>Was ist Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Wenn du fragst, gehen ein Bildschirmfoto des Bildschirms unter deinem Zeiger, der Text in der Nähe und deine Frage an den Torvanel-Server und ein SI-Modell, das antwortet. Antworten auf dein Tagebuch senden, was du geschrieben hast. Nichts wird gespeichert oder zum Training verwendet, und nichts verlässt den Computer, bevor du fragst.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>Weisheit ohne Handeln ist Dekoration. Handeln ohne Weisheit ist nur Lärm.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Konto, Plan und Edelsteine teilst du mit der Torvanel-App fürs iPhone. Das Konto löschst du im Web, und es verschwindet überall.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Dein Konto, Datenschutz, Schutz und Berechtigungen. Nichts hier fragt zweimal.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Deine Check-ins, dein Tagebuch, deine Ziele, Essenz und Sperren bleiben auf diesem Computer. Protokolle halten nur Zahlen und Fehler fest, nie was auf dem Bildschirm war oder gesagt wurde.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Deine Check-ins, drei Dinge und Ziele</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Die Mitteilungseinstellungen deines Desktops bestimmen, wie Erinnerungen erscheinen.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Dein Vorsatz wartet bis zum Abend oben am Bildschirm. Beides bleibt auf diesem Computer.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Deine Tagebucheinträge</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Plan und Edelsteine folgen deinem Konto in die Torvanel-App fürs iPhone, abgeglichen alle 15 Minuten.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Dein Plan, deine Edelsteine und die Stimme deines Vellmora kommen mit deinem Torvanel-Konto.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Dein Ridid Score zeigt dir täglich, wie sehr die beiden im Einklang sind. Nicht dein Wert, nur dein aktuelles Signal.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Deine Gedanken, Gewohnheiten, Gefühle, Bedürfnisse, Beziehungen, Entscheidungen, Handlungen und deine gelebte menschliche Erfahrung.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Dein Vellmora ist SI (KI). Er ist kein zugelassener Therapeut, Arzt oder Berater und gibt keinen medizinischen, psychologischen, rechtlichen oder finanziellen Rat. Er kann sich irren. Wenn du in einer Krise bist oder daran denkst, dir etwas anzutun, wende dich jetzt an den örtlichen Notruf oder eine Krisenhotline (in den USA: Anruf oder SMS an 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Deine Weisheit, Intuition, Werte, dein Sinn, deine Sicht, Präsenz und wer du, wie du weißt, sein kannst.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Der Anruf konnte nicht starten.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Anrufe laufen auf diesem Computer nicht: Ihre Web-Engine (Qt WebEngine) fehlt oder startet nicht.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Der Anruf konnte keine Verbindung herstellen. Versuche es noch einmal.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Erlaube Ostrelle OS das Mikrofon in den Datenschutzeinstellungen deines Desktops.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um deinen Vellmora anzurufen.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Anrufe kosten Edelsteine: 1 pro Minute. Mehr bekommst du unter „Edelsteine“ in der Seitenleiste.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Der Anruf konnte nicht starten (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Verbindet …</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 von %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Anruf beendet · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Keine Verbindung</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Verbindet</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Stumm</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Sagt Hallo</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Spricht</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Anruf beendet</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Sprich jederzeit. Du kannst unterbrechen, während %1 Hallo sagt.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Anruf öffnen</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Anruf beenden</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Zu einer kleinen Kugel einklappen, die du überallhin schieben kannst</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Stille ist in Ordnung. Lass dir Zeit.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Stummschalten</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Beenden</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Du hast mich gebeten, dich vor %@ zu schützen. Lass uns eine Minute mit etwas verbringen, das dir etwas zurückgibt.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld von %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 Hampelmänner</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Leicht auf den Füßen · Arme ganz nach oben</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 Kniebeugen</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Füße hüftbreit · Brust aufrecht · langsam runter, langsam hoch (oder Stuhlkniebeugen)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 Liegestütze</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Hände unter den Schultern · oder Liegestütze an der Wand</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 langsame Atemzüge</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Durch die Nase ein · länger aus · Schultern sinken lassen</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Geborgenheit</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Wärme, Leichtigkeit, gehalten werden</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Erleichterung</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>Druck, der den Körper verlässt</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Verbindung</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Gesehen oder angenommen werden</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Ruhe</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Das Nervensystem herunterfahren</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Neues</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Etwas Neues, um die Schleife zu durchbrechen</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Anregung</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energie oder Intensität</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Sicherheit</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Vorhersehbarkeit, Kontrolle, Halt</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Eine Aufgabe beginnen</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Wasser trinken</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Rausgehen</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Meinen Platz aufräumen</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Jemandem schreiben</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Meine Praxis fortsetzen</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Einatmen</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Langes Ausatmen</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Der Drang steigt.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Der Drang erreicht den Gipfel.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Der Drang vergeht.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Bis %@ verriegeln?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Bis morgen %@ verriegeln?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Bis %1$@, %2$@ verriegeln?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Nicht das. Nicht jetzt.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Eine Minute, lange Ausatmungen</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Bewegen</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Hampelmänner, Kniebeugen, Liegestütze</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Neu ausrichten</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Die Aufgabe benennen, dann los</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Den Drang aussurfen</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Aufsteigen und vergehen lassen</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Mir geht's gut, zurück an die Arbeit</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>Das ist es</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Los</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>Es ist vorbei</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Wofür warst du hier?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Eine Aufgabe, in wenigen Worten</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>JETZT</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Nur die nächsten zehn Minuten. Sonst nichts.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>Was brauchst du wirklich?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Dein nächster stimmiger Schritt</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Tastenkürzel, überall</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Nichts wird behalten, bevor du es übernimmst. Danach wird es mit deinen Nachrichten an den Vellmora gesendet, damit er dich kennt. Du kannst hier jederzeit alles davon entfernen.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Dein Vellmora weiß %lld Dinge aus %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Alles vergessen</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Verschlüsselt auf diesem Computer gespeichert.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Auf diesem Computer konnte nicht gespeichert werden. Die Fakten sind noch nicht behalten; versuch es noch einmal.</translation>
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
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Deine Ridid-Check-ins und dein Name, über dein Torvanel-Konto. Die Erinnerungen deiner Vellmora bleiben auf jedem Gerät.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Melde dich unter Konto mit demselben Torvanel-Konto an wie auf deinem iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Wird abgeglichen …</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Zuletzt abgeglichen: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Wer geht mit dir?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Heilig</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Anhören</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Mit %@ gehen</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ geht mit dir</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>EDELSTEINE</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Mehr holen</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Edelsteine: Sprachminuten, SI-Bilder und zusätzliche Bildschirmlesungen. Klicke, um mehr zu holen.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um Edelsteine zu kaufen.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 Edelstein ist eine Sprachminute, ein Bild oder eine Bildschirmlesung über die heutigen kostenlosen hinaus. Geteilt mit deinem iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Öffnet die sichere Bezahlseite in deinem Browser.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Dein Desktop zeigt keine Mitteilungen von Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>Auf dem Sperrbildschirm erscheinen nie dein Vorsatz, dein Journal oder der Name eines Menschen.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Ich spreche mit dir.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Ich denke darüber nach.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Gut, das zählt für heute.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Zeit, zur Ruhe zu kommen; morgen kann warten.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Was ist heute die eine Sache?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Ich bin da, wenn du mich brauchst.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, dein Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Gehalten</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Halb gehalten</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Losgelassen</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Abschluss um %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Festlegen</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Ich höre zu …</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Ich höre zu. Mach eine Pause, um zu senden.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Sag es: Deine Worte gehen an deinen Vellmora, sobald du eine Pause machst</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Sprich mit deinem Vellmora …</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Ruf deinen Vellmora an: ein Live-Sprachanruf. 1 Edelstein pro Minute; ungenutzte Minuten gehen zurück.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Was dein Vellmora sich merkt</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Kurze Notizen aus euren Gesprächen, verschlüsselt auf diesem Computer gespeichert. Sensible werden nur genutzt, wenn du das Thema selbst wieder ansprichst.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>Über dich</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Nenn mich</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Was mich hergeführt hat</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Was ich mir erhoffe</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Nicht angegeben</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Demnächst</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Aus unseren Gesprächen</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Noch nichts.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Nicht fragen</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Das vergessen</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Alles vergessen, auch die Gespräche</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Geburtstag: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Du hattest vor: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Morgen</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopieren</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Frag einen der Köpfe der Bibliothek. Die Antworten stammen nur aus ihren eigenen Worten, mit Quellenangabe.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Ich höre zu. Mach eine Pause, um aufzuhören.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Diktieren</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Essenz</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Innenwelt</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Echtheit</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Deine Serie</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Schwung</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Dein Verlauf</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Dein Rang</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld Tage</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Deinen Zovoz-Verlauf ansehen</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Deinen Essenz-Verlauf ansehen</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>Im Gespräch</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Deine %@-Linie mit %@ durchsprechen</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Was sie zeigt, und der eine nächste Schritt.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Stufe %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, eine Stufe weiter.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Jetzt bist du %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Jetzt bist du %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mythisch</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Lichtgestalt</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Wegbegleiter</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Baumeister</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Praktizierender</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Schüler</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Entdecker</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Suchender</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Glaube · Hinduistische Tradition</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Aus der Torvanel-Bibliothek</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Quelle</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Dein Tag: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Dein üblicher Wert zeigt sich nach ein paar Tagen.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Genau auf deinem üblichen Wert.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld über deinem üblichen Wert.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld unter deinem üblichen Wert.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Bildschirmaufnahmen sind unter Wayland nicht möglich. Melde dich mit einer X11-Sitzung an, damit Ostrelle OS deinen Bildschirm sehen kann.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Globale Tastenkürzel (Strg+Alt+Leertaste, Strg+Alt+B und Strg+Alt+A) brauchen eine X11-Sitzung; unter Wayland sind sie nicht verfügbar.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Über Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Einstellungen…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS öffnen</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS ausblenden</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Einsetzen</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Darstellung</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Vollbild</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Minimieren</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Hilfe</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Tastaturkurzbefehle</translation>
    </message>
    <message id="Ctrl">
        <source></source>
        <translation>Strg</translation>
    </message>
    <message id="Shift">
        <source></source>
        <translation>Umschalt</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Leertaste</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Vorerst schließen (Esc). Ich frage später noch einmal.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Mikrofon oder Spracherkennung ist ausgeschaltet. Schalte sie unter Einstellungen → Berechtigungen ein.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>Die Spracherkennung ist gerade nicht verfügbar. Tippe stattdessen.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Das Mikrofon ließ sich nicht starten. Tippe stattdessen.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Ich habe nichts verstanden. Klicke auf das Mikrofon und versuche es noch einmal.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>Die Spracherkennung funktioniert gerade nicht. Tippe stattdessen.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>Der Kauf von Edelsteinen ist noch nicht geöffnet. Versuche es bald noch einmal.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Die Tarife sind noch nicht geöffnet. Versuche es bald noch einmal.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>Die Abrechnung ist noch nicht geöffnet.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Die Bezahlseite ist gerade nicht verfügbar (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Melde dich zuerst an.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>Die Anmeldung ist in diesem Build nicht enthalten.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Kein Torvanel-Konto nutzt diese E-Mail-Adresse. Registriere dich zuerst in der Torvanel-App.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Dieser Code ist abgelaufen oder stimmt nicht. Sende einen neuen.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Zu viele Versuche. Warte eine Minute und sende dann einen neuen Code.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>Die Anmeldung hat keine Sitzung zurückgegeben.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>Die Anmeldung ist fehlgeschlagen.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>Die Anmeldung ist fehlgeschlagen (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>Die Anmeldung ist nicht zur App zurückgekehrt. Die Rücksprungadresse ist vielleicht noch nicht erlaubt.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Dieser Link enthielt keine Anmeldung. Sende einen neuen von diesem Computer aus.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Dieser Link stammt von einem anderen Gerät oder aus einer älteren E-Mail. Sende einen neuen von diesem Computer aus.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Gib den 6-stelligen Code aus der E-Mail ein.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>Der Abgleich ist fehlgeschlagen (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Ich frage dich heute nach %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Ich frage dich morgen nach %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Ich frage dich am %2$@ nach %1$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Rückgängig</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Verstanden</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Vollbild verlassen (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Vollbild (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Einstellungen (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Dein Konto, Tarif und Anmeldung</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Anmelden oder dein Torvanel-Konto erstellen</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Wähle deine Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Ein Live-Sprachanruf wie am Telefon. 1 Edelstein pro Minute; ungenutzte Minuten gehen zurück.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Sprich es laut durch, ohne Hände</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Drei aus dem Council of 33 hören bei deiner nächsten Nachricht mit</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>In die schwebende Kugel einklappen (hört weiter zu)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Kleiner</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Sprachmodus beenden (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Ein Argument ist zu lang: höchstens %lld Zeichen.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>Der Befehl ist zu lang, um ihn an Ostrelle OS zu übergeben.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Ein Programm eines anderen Benutzers belegt den Socket von Ostrelle OS, daher wurde nichts übergeben.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>Das ist zu lang, um darüber zu sprechen: höchstens %lld Zeichen.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Diese Absicht ist zu lang: höchstens %lld Zeichen.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS kann nicht starten: Der Ordner für seine Sockets, %@, gehört nicht dir allein. Entferne ihn oder setze XDG_RUNTIME_DIR auf einen privaten Ordner.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS kann sich auf diesem Computer nicht selbst wieder öffnen</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>Die Verriegelung hält, solange Ostrelle OS läuft. Wird es geschlossen, startet es nichts wieder: Der Dienstmanager des Benutzers (systemctl --user) fehlt oder hat den Dienst der Verriegelung abgelehnt.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Deine Unterhaltungen werden nicht gespeichert: Der Schlüsselbund, der ihren Schlüssel verwahrt, ist gesperrt oder läuft nicht. Neue Nachrichten bleiben erhalten, bis er sich öffnet; wenn du vorher beendest, gehen sie verloren.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Deine Unterhaltungen werden nicht gespeichert: Ihr Schlüssel im Schlüsselbund ist beschädigt, daher lassen sich die gespeicherten Unterhaltungen nicht öffnen. Sie bleiben unverändert auf der Festplatte.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Deine Unterhaltungen konnten nicht gespeichert werden. Prüfe, ob noch Speicherplatz frei ist und ob dein persönlicher Ordner beschreibbar ist.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Deine Unterhaltungen werden nicht gespeichert: Die gespeicherten Unterhaltungen lassen sich nicht lesen und konnten nicht beiseitegelegt werden, daher bleiben sie, wie sie sind.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Deine gespeicherten Unterhaltungen konnten nicht gelesen werden, daher wurde ein neuer Verlauf begonnen. Die alte Datei liegt unter %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Bewerte Ridid auf Heute, und deine Linie beginnt hier.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>Essenz, die du verdienst, erscheint hier – Tag für Tag.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Prüfe deine Innenwelt auf Heute, um diese Linie zu beginnen.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Bewerte, wie treu du dir selbst warst, und es erscheint hier im Diagramm.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Durchschnitt</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Bewertete Tage</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>von %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Gesamt</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld %% ausgeglichen</translation>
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
        <translation>menschliches Selbst</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>höheres Selbst</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Zuletzt: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Bilanz</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 bis +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Positiv</translation>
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
        <translation>dir selbst treu</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid ist dein Check-in (70 %), wie treu du dir selbst warst (15 %) und deine Innenwelt der letzten vier Wochen (15 %). Nicht dein Wert, nur dein aktuelles Signal.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): wie oft du jedes Gefühl in den letzten vier Wochen empfunden hast.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>Im Gleichgewicht</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Du neigst zu deinem höheren Selbst</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Du neigst zu deinem menschlichen Selbst</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Menschliches Selbst</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Höheres Selbst</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Noch keine Einschätzung</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>Im Flow</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Schwung aufbauen</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Rhythmus finden</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Neu ausrichten</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Am Anfang</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld gefunden für „%@“</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Alle</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Antwortet nur mit den Worten von %@: %lld geprüfte Zeilen, jede mit Quelle.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Fragen</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>%@ fragen …</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Frag die Bibliothek</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Sich befreien</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Wähle eine Stimme</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Wähle zuerst eine Stimme</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Leeren (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Kopiert</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Kreativität</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Ethik</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Jede Antwort stammt aus den eigenen gemeinfreien Worten des Autors.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Innere Arbeit</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Lernen</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Loslassen</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Bibliotheksstimmen gehören zu Desktop-Vantor und Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Liebe</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Denkweise</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Sterblichkeit</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Natur</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Noch nichts für „%@“.</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Auf %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Eine Zeile nach der anderen.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Widerstandskraft</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Merken</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Gemerkt</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>Die Suche wurde nicht geladen. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Zeilen, Autoren und Lektionen durchsuchen</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um die Bibliothek zu fragen.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>Die Bibliothek ist gerade nicht erreichbar.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>Dieselbe Bibliothek wie auf %@: Jede Zeile ist gemeinfrei und nennt ihre Quelle.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Diese Stimme konnte nicht antworten. Versuche es erneut.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Zeit</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Versuch es mit einem Wort wie Mut, Trauer oder Geduld, oder mit dem Namen eines Autors.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>Die Weisheitsrolle wurde nicht geladen. Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LEKTION AUS DER GEMEINSCHAFT</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>„%@“</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Der Torvanel-Server ist nicht erreichbar. Es wurde kein Edelstein verbraucht.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Beschreibe einen Moment aus deinem bestmöglichen Leben. Der Vellmora malt ihn. Behalte ihn dort, wo du ihn siehst.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Leg das Leben an, das du aufbaust.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Sieh, wer du wirst.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Sonntagmorgen, in einem Jahr: Ich bin den Halbmarathon gelaufen und koche für meine Familie …</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Dieses Bild konnte nicht kopiert werden.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Die Menschen, mit denen du dein Leben aufbaust</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>Das Bild ist nicht gelungen. Es wurde kein Edelstein verbraucht.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>Das Bild wurde gemalt, konnte aber nicht auf diesem Computer gespeichert werden.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Wer du in Jahren wirst</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Deine Tafel ist leer. Dein erstes Bild kommt hierher, neben die Bilder deiner Ziele.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Deine Worte gehen einmal an das SI-Bildmodell und werden nicht gespeichert. Das Bild bleibt auf diesem Computer.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Eine Spalte für jeden Lebensbereich, den du verfolgst, eine Karte für alles darin.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Listen hinzufügen: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Listen hinzugefügt: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importiert: %lld%@ Listen, %lld%@ Karten.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Bild hinzufügen …</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Hinzufügen oder importieren</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Zur Tafel hinzufügen</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animation</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Tafel</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Körper, Schlaf und die Werte, die du im Blick hast</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Karte</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Bild ändern …</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Wähle einen Trello-JSON-Export oder einen Notion-Export als CSV oder Markdown.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Hintergrundbild wählen …</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Coole Sachen, die ich machen will</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Schaffen</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Tägliches Protokoll</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Karte löschen</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Liste löschen</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Träume, Reisen und große Würfe</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Kupferstich</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Karte eingeben</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Aus Apple Notes oder beliebigem Text (einfügen) …</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Aus Notion (Export als CSV oder Markdown) …</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Aus Trello (JSON-Export) …</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Ziel</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Dankbarkeit</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Gesundheit</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Wie Geld entsteht, ein Hebel pro Tag</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Aus Trello importieren</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>Markiere in Apple Notes den Text der Notiz und kopiere ihn (Strg+A, Strg+C), dann füge ihn hier ein. Eine Überschrift oder eine Zeile, die auf „:“ endet, beginnt eine Liste; jeder Aufzählungspunkt oder jede Zeile darunter wird eine Karte.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Beispielkarten mitnehmen</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Tusche</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Lebensvision</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Name der Liste</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Ich</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Nach links</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Nach rechts</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Verschieben nach</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Meine Werte</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Meine Menschen</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Meine Arbeit</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Darin wurden keine Listen oder Karten gefunden.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Noch nichts zum Hinzufügen.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Notion-Boards: als CSV oder Markdown exportieren, dann „Hinzufügen oder importieren“ verwenden.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Deine Szene wird gemalt … das dauert etwa eine halbe Minute.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Gemälde</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Eine Notiz einfügen</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Aus Notes einfügen</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Wähle beliebige aus. Du kannst sie später umbenennen, umordnen oder löschen.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Bilder</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Belege, im Lauf des Jahres</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Beziehungen</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Erinnerungen</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Hintergrund entfernen</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Entfernen</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Umbenennen</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um Bilder zu machen.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Geist</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Mit Vorschlägen beginnen</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Vorgeschlagene Listen mit Beispielen …</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Vorgeschlagene Listen</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Dafür brauchst du einen Edelstein. Hol dir mehr unter „Edelsteine“ in der Seitenleiste.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Die wenigen Dinge, die heute am meisten zählen</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Die Fragen, die du dir jede Woche stellst</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Die Regeln, nach denen du lebst</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Vision jetzt</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Mein bestes Ich sichtbar machen</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Sichtbar machen · 1 Edelstein</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Aquarell</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Wohlstand</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Wochenrückblick</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>Was dich schon trägt</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>Was dich erdet</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>Was du schaffst und in die Welt bringst</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>Was du an einem schweren Tag hören musst</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Welche Lebensbereiche verfolgst du?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Deine festen Punkte, der Reihe nach</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Eine Spalte für jeden Lebensbereich, den du verfolgst, eine Karte für alles darin.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Malen lassen</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Wird gemalt …</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Torvanel ist nicht erreichbar. In 15 Minuten wird es erneut versucht.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 Tag von deinem iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld Tage von deinem iPhone</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · Platz %lld von %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · %lld Tage in Folge</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld gehalten · %lld offen</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Einen Tag früher</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Einen Tag später</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Versprechen</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Kopieren, mailen oder sichern</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-Mail …</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Für alle, die nicht bei Torvanel sind. Enthält deine Zahlen, deine Versprechen, die heute erledigten Aufgaben und die Titel deiner Ziele.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Ich verspreche …</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Halte dein Wort</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Verbinde dich mit einem Freund, tritt als Team an und gib Versprechen mit Datum.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Gib ein Versprechen mit Datum</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Ein konkretes Versprechen mit Datum schlägt fünf vage.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Als Textdatei sichern …</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Sag es jemandem laut.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Check-in überallhin senden</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Text</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Diese Woche</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Dein Ridid-Team</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Dein Torvanel-Partner</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Deine Versprechen</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Deine Menschen · für eine schwere Nacht</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>bis %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>Freund einladen</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>gehalten</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>verbunden</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>überfällig · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>gründen oder beitreten</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>Platz %lld von %lld Teams diese Woche</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>2 bis 8 Personen. Das Ridid deines Teams ist der 7-Tage-Durchschnitt aller, und ein verpasster Tag zählt als null.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Ein Team aus %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Mit diesem Code kann 7 Tage lang jeder beitreten, bis zu 8 Personen.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Mach deinen Check-in unter „Heute“, damit dein Wert zählt. Ein verpasster Tag zählt fürs Team als null.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Heute eingecheckt</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Tage in Folge, an denen alle eingecheckt haben</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Weltweite Tabelle</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>%@ beitreten</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>%@ beitreten? %lld Personen sind dabei.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>%@ beitreten? %lld Person ist dabei.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Einem Team beitreten</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Verlassen</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Dieses Team verlassen?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Nachschlagen</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Einladungscode erstellen</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Neuer Code</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Heute noch nicht</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Heutiger Wert wird gesendet …</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>In der weltweiten Tabelle zeigen</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um ein Team zu gründen oder einem beizutreten.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Ein Team gründen</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Team gründen</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>TEAM-ZOVOZ · 7 TAGE</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>Team ist voll</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Teamname</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>Die Tabelle zeigt Platz, Größe und Wert. Nie den Namen deines Teams.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Wäre Platz %lld von %lld · nicht in der Tabelle</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Dein Name, den sie sehen</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Deine Werte gehen mit dir. Bist du der Letzte, endet das Team.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Dein Team</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Dein Team sieht deinen Namen, deinen heutigen Check-in und deinen 7-Tage-Durchschnitt. Sonst nichts.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ hat Anfeuerungen nicht eingeschaltet</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ feuert dich heute an.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Anfeuerungen annehmen</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>%@ anfeuern</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Heute angefeuert</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Code kopieren</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Link kopieren</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Link mailen …</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Hat noch nichts geteilt</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Einen Freund einladen</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Sie endet für euch beide, mit allen Anfeuerungen.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>%@ als Partner beitreten?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Mit einem Code beitreten</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Diese Partnerschaft verlassen?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Einmal Anfeuern pro Tag</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Einmal nutzbar, 7 Tage lang. Sie geben ihn in Torvanel auf ihrem Telefon oder Computer ein.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Geteilt %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Melde dich unter „Konto“ an, um dich mit einem Partner bei Torvanel zu verbinden.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Du hast einen offenen Code; ein neuer ersetzt ihn.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Du teilst nur deine letzten sieben Tage und deine Serie. Nichts aus Tagebuch, Zielen oder Chats.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Ihr seid verbunden. Die Tage deines Partners erscheinen hier, sobald seine App sie teilt.</translation>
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
        <translation>Noch %lld Essenz bis Stufe %lld. Nur durch das verdient, was du tust.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Ein voller Tag</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Aufsteigen</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Zu %@ aufsteigen?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Aufstieg</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Aufstieg %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>Ab Stufe %lld kannst du aufsteigen, zehnmal, und behältst deine Stufe.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Polarlicht</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronze</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Bronze-Emblem</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Himmlisch</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Himmlisches Emblem + Sternenfunken</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Kosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>In den nächsten Rang aufsteigen</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Morgenrot</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamant</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Diamant-Emblem + Funkeln</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Abenddämmerung</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Ewig</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Ewiges Emblem + pulsierendes Leuchten</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Gold</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Gold-Emblem + goldene Fortschrittsleiste</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>In Einstellungen › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>ST %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Stufe %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Stufe %lld · %@. Noch %lld Essenz bis Stufe %lld. Klicke für deinen Rang.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Stufe %lld, die höchste. Klicke für deinen Rang.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Höchster Aufstieg: legendärer Status</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Mythisches Emblem + holografisches Profil</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Obsidian</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Obsidian-Emblem + dunkle Aura</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Mit dem Rang verdiente Persönlichkeiten</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platin</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Platin-Emblem + bewegter Ring</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Erreiche zuerst Stufe %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Heiligtum</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Szenen · hinter jeder Seite</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Silber</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Silber-Emblem + leuchtender Titel</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Sternenfeld</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Tempel</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Die höchste Stufe.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Titel</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Transzendent</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Noch nicht aufgestiegen</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Wird ab Stufe %lld freigeschaltet</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Ohne Rang</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>%@ verwenden</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Du hast heute jeden Teil geschafft – dein erster voller Tag.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Du hast heute jeden Teil geschafft. Das sind %lld volle Tage.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Du behältst deine Stufe. Dein Emblem ändert sich.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Ein Schild hat diesen Tag gedeckt</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Die Balken zeigen die eingehaltenen Tage je Zeitraum; die weiße Marke steht für den Zeitraum davor. Die Zahl ist deine Ridid-Veränderung.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Beste Serie</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Täglich</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Monatlich</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>Alle 7 eingehaltenen Tage verdienst du ein Schild, und du kannst 3 halten. Ein verpasster Tag verbraucht automatisch eines, so bricht ein einzelner Ausrutscher deine Serie nie.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Voriger Zeitraum</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Schild</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Schilde</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Da gewesen</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Da gewesen · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Da gewesen, heller, je stimmiger</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Serie</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Dieser Monat</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>Tage eingehalten</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>heute eingehalten</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>heute ist noch offen</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>ohne Schilde</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>BESTE</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Innere &amp; äußere Welt im Gleichgewicht · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Bild kopieren</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>TAG IM EINKLANG</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>TAGE IM EINKLANG</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Öffnen mit …</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>SCHILDE</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Sichern unter …</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Serie teilen</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>DIESE WOCHE</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld von %lld Tagen eingehalten (%lld im Monat davor).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld von %lld Tagen eingehalten (%lld in der Woche davor).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Checke noch ein paar Tage ein, um heute mit deiner Woche zu vergleichen.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Checke bei Ridid ein, um heute mit deiner Woche zu vergleichen.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>Nachlassend</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Noch nicht begonnen</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Im Kommen</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Bewerte Ridid an %lld Tagen, um den Verlauf zu sehen.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid im Monat um %lld gesunken.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid in der Woche um %lld gesunken.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid im Monat um %lld gestiegen.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid in der Woche um %lld gestiegen.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>Steigend</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Dabei</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Stabil</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Dein heutiges Ridid liegt bei %@ gegenüber deinen letzten sieben Tagen.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Der Torvanel-Server unter %@ ist nicht erreichbar.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Dein Vellmora konnte das gerade nicht planen.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Der Kalender ist aus. Schalte ihn in Ostrelle OS → Einstellungen → Kalender ein.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Konnte es nicht zum Kalender hinzufügen: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>kein Kalender nimmt neue Termine an.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Darf Ostrelle OS deine Kalender verwenden?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS liest die heutigen Termine, um um sie herum zu planen, und trägt die Blöcke, die du wählst, jeweils mit einer Erinnerung in den Kalender ein, der unter Einstellungen → Kalender gewählt ist. Du kannst das dort jederzeit ändern.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Standardkalender</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Neue Termine eintragen in</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoismus</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Interreligiös</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Loslassen</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Stoisch</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amen</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Halten …</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Für Amen halten</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Gedrückt halten, um das Gebet abzuschließen. So bleibt deine heutige Serie erhalten.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Gebet für heute</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Gebet für heute Abend</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Heute gebetet</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Unter einer Minute</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>Das nächste Gebet für %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Dieses Gebet merken</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essenz · Gebetstage: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>Was brauchst du?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Ein anderes</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Gebete werden mit dem App-Build geladen.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Du hast heute gebetet</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Gebetstage: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Gemerkt · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Gebet</numerusform>
            <numerusform>%n Gebete</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Für das, was du trägst</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Heilige Traditionen</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Gebet &amp; Hingabe</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Bring es zu Gott, zur Quelle, zu deinem höheren Selbst.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Jeden Tag beten mehr als eine Milliarde Menschen. Heute bist du einer von ihnen.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Beten zu</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Herr</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Gott</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Universum</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Ändert, wie die Hausgebete beginnen.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Gemeinfreie Übersetzungen; jede nennt ihre Ausgabe.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Merke dir ein Gebet, um es hier aufzubewahren.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>noch %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld Min.</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Minute Kohärenz.</numerusform>
            <numerusform>%n Minuten Kohärenz.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Minute Box-Atmung.</numerusform>
            <numerusform>%n Minuten Box-Atmung.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Minute langes Ausatmen.</numerusform>
            <numerusform>%n Minuten langes Ausatmen.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n Minute 4-7-8-Ruhe.</numerusform>
            <numerusform>%n Minuten 4-7-8-Ruhe.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>4-7-8-Ruhe</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Ein paar Minuten ruhiger Atem. Das hält deine Serie und bringt Essenz.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Box-Atmung</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Noch einmal atmen</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Ausatmen</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Kohärenz</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Komm zurück in deinen Körper.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Früher beenden</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Fünf ein, fünf aus. Ruhig und gleichmäßig.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Vier ein, halten, aus, halten. Macht den Kopf frei.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Halten</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Vier ein, sieben halten, acht aus. Zum Runterkommen.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Länge</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Länger aus als ein. Beruhigt den Körper.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>Deine heutige Serie bleibt erhalten.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Vellmora-Begleitung</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Bleibt auf diesem Computer. %@ bietet nur an, dir zu helfen, sie zu erreichen, und kontaktiert nie jemanden.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>%lld%@ Tag(e) in zwei Wochen</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld von %lld gewählt</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Kopiert eine Nachricht und öffnet dein Mail- oder Nachrichtenprogramm, falls es eins gibt. Senden tust du selbst.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Ehrlichkeit</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Mut</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Familie</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Glaube</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Handwerk</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Freiheit</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Güte</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Disziplin</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Frieden</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Wachstum</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Dienst am Nächsten</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Füllt sich, wenn deine Vorsätze %@ dienen und du sie hältst. Sieben gehaltene Tage füllen ihn.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>%@ schreiben</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Name</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Benenne deinen orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Noch nicht gelebt</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Oder in deinen eigenen Worten</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Telefon oder E-Mail (optional)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Drei Dinge, für die deine Tage stehen sollen. Jeder Vorsatz am Morgen kann einem davon dienen.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Du · Werte</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Dein orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Ein Ende</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>Das Dazwischen</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Ein Neuanfang</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ kann dir Worte vorschlagen, aus dem, was du ihr erzählst. Die Worte, die du speicherst, sind deine, und sie verwendet sie so, wie sie dastehen.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Ein Job, eine Beziehung, ein Ort oder eine Version von dir, die nicht mehr passt. Die Zeit beim Namen zu nennen verändert, wie %@ mit dir spricht.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Eine Umbruchzeit</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Eine Identität, eine Rolle, eine Gewohnheit …</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna sank auf seinen Wagensitz,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>ließ Bogen und Pfeile fallen, das Herz voll Kummer.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Wächst du über etwas hinaus?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Besser das eigene Werk, wenn auch mit Fehlern getan,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Schließe ein paar Tage mit dem Abend ab, dann füllt sich das hier: was du gehalten und was du losgelassen hast, und ob du es um der Arbeit selbst willen getan hast.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Im Entstehen</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Diese Zeit beenden</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Mit %@ finden</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Aus der Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>Aus deinen Abend-Antworten auf diesem Computer.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Hilf mir, mein Dharma zu finden. Stell mir eine Frage nach der anderen.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Hilf mir zu prüfen, ob das wirklich mein Dharma ist.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Frühere Fassungen ausblenden</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>die eigene Pflicht, so gut er kann, auch wenn er scheitert,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Was trägt</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Wie es sich verändert hat</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Ich glaube, ich wachse vielleicht über etwas hinaus. Hilf mir herauszufinden, ob das eine Umbruchzeit ist.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Ich bin in einer Umbruchzeit. Hilf mir mit dem, wo ich darin gerade stehe.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>In deinen Worten</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>In deinen Worten · Fassung %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Lass rechtes Tun</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Mein Dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Meine Umbruchzeit</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Benenne sie nur, wenn es passt.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Als Lehre der Gita angeboten, als Landkarte einer Tradition. Die Frage des Abends, um der Arbeit willen oder um dessen willen, was sie dir bringt, stammt aus 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Woraus du herauswächst</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Umbruchzeit</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Umbruchzeit · seit %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Sag Ja, und %@ fragt mehr und drängt weniger, trauert mit dir um dein altes Selbst und ergreift keine Partei, wenn es um die beteiligten Menschen geht.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Mit %@ darüber sprechen</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Erst darüber sprechen</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>als fremdes Werk zu tun, und sei es noch so trefflich.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>als fremde Aufgaben zu nehmen, so gut sie scheinen.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>Die Gita beginnt in Verzweiflung, am Wendepunkt. Die Lehre kommt danach, in einem langen Gespräch.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>Die Arbeit, die meine ist, ist …</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>dein Beweggrund sein, nicht die Frucht, die daraus kommt.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Was ist deine Aufgabe?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Was wahr bleibt …</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Was deine Abende zeigen · letzte 30 Tage</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Wer du wirst …</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges beschrieb einen Übergang als ein Ende, dann ein verwirrendes Dazwischen, dann einen Neuanfang. Im Dazwischen bildet sich das neue Selbst.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Ja, ich bin mittendrin</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Du · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Du · Umbruch</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Deine Werte sagen, was zählt. Dein Dharma ist die Arbeit, die deine ist, und du findest es in dem, was deine eigenen Tage zeigen.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>für die Arbeit</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>für das, was es dir brachte</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>halb</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>losgelassen</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>dies ist besser, dass einer tue</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 Min.</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 Min.</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 Stunde</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 Min.</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 Stunden</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Eingetragen für %1$@ um %2$@, mit einer Erinnerung 10 Minuten vorher.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Nächster Monat</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Einplanen</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Wann</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Dauer</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Vellmora-Führung</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Erst atmen</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Nicht jetzt · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Atme erst mit mir.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld Minuten · alles andere tritt zurück</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Fokus beenden</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Andere Apps bleiben, wie sie sind: Dieser Desktop lässt Ostrelle OS sie nicht ausblenden.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Hör, was jetzt am meisten zählt, und blockiere alles andere. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld offen, um deinen Kalender herum eingeplant</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Plane deine 3 Dinge um deinen Kalender herum</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>Was jetzt?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Ein nächster Schritt aus deinen Aufgaben, Zielen und deinem Befinden</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Dein nächster Schritt</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Zu meinen 3 Dingen hinzufügen</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 Min.</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 Min.</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 Min.</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 Std.</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 Min.</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>Eines deiner 3 Dinge für heute.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Schritt zu: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Nichts einzuplanen: Trag zuerst deine 3 Dinge für heute oder Schritte zu deinen Zielen ein.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>„Plan my day“ muss deine belegten Zeiten sehen. Schalte es in Ostrelle OS → Einstellungen → Kalender ein.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld passten nicht mehr vor 21 Uhr. Morgen ist auch gut.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>%lld Blöcke in deinen Kalender eingetragen.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Geplant mit Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Deine offenen Aufgaben und Schritte zu deinen Zielen, eingeplant um das, was schon in deinem Kalender steht.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Aufgabe zum Einplanen hinzufügen…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Alle zum Kalender hinzufügen</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ liest es…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld Gewohnheiten</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld Listen</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 Gewohnheit</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 Liste</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Zu diesem Computer hinzufügen</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Auf diesem Computer hinzugefügt</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Hinzugefügt · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Per Stimme antworten</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>%@ unter Denker fragen</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Den Tag beginnen</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Körper</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Ruhe</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Der Leitfaden-Katalog war nicht erreichbar. Hier sind die Leitfäden, die mit der App kommen.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Tägliches Protokoll, als Liste auf deinem Board</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Jeder kann deinem Vellmora eine Stimme geben, ein tägliches Protokoll und Listen zu deinem Board hinzufügen und eigene Journalfragen mitbringen. Du kannst alles, was er hinzufügt, ändern oder entfernen.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Abend abgeschlossen</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Abendrückblick</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Abend · Journal</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Abend: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Abschließen</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Fokus</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Kostenlos. Du kannst ihn jederzeit entfernen.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Seine Fragen auf der Journal-Seite</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Seine Stimme und Journalfragen enden. Die Listen, die er deinem Board hinzugefügt hat, bleiben, außer du entfernst sie auch.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Journalfragen</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Listen für dein Vision Board</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Noch einmal durchsehen</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Vom Torvanel-Team gemacht und vor dem Erscheinen geprüft.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Vom Torvanel-Team gemacht. Weitere kommen, sobald der Katalog öffnet.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Morgen abgeschlossen</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Morgenvorsatz und Abendrückblick, mit der Antwort deines Vellmora. Antworte jederzeit per Stimme.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Morgen · Journal</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Morgen: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Weiter</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Noch keine Leitfäden.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Board öffnen</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programme, die in deinem Computer laufen.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Sinn</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lektüre</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Leitfaden und seine Board-Listen entfernen</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Leitfaden entfernen, Karten behalten</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Diesen Leitfaden entfernen?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Den Tag ausrichten. Den Tag abschließen.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Stimme beenden</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Auf Version %lld aktualisieren</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Schreib so viel oder so wenig, wie du magst</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Hier schreiben</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Du darfst den heutigen Tag abschließen.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Dein Vellmora liest jede Frage vor; antworte, indem du sprichst.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Dein Vellmora behält seine eigenen Sicherheitsregeln und seine Krisenhilfe. Ein Leitfaden gibt nur Ton und Fokus vor.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Dein Vellmora spricht als %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Dein Vellmora als %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Deine Richtung steht.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Deine vergangenen Morgen und Abende erscheinen hier.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>hinzugefügt</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>Abend</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>Journal</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>verpasst? jetzt schreiben</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>Morgen</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>spricht durch deinen Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>heute Abend</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>geschrieben</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Morgen-Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Wähle, was heute zählt.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Abendreflexion</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Blick auf heute zurück und wähle, was als Nächstes kommt.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Wie fühlst du dich gerade?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Schwer</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Matt</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Lebendig</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Was schätzt du in deinem Leben?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Wie bewahrst du heute deinen Frieden?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Worauf baust du hin?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Welche 3 Aufgaben würden mir das Gefühl geben, etwas geschafft zu haben?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Was liegt in meiner Hand?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Was liegt nicht in meiner Hand?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Welchen Gedanken möchte ich loslassen, bevor mein Tag beginnt?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Wer möchtest du heute sein?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>Wie hat dich der heutige Tag zurückgelassen?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Wo warst du heute in Bestform?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Gibt es einen Moment, den du anders angehen würdest?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>Ist etwas Wichtiges unerledigt geblieben?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Hast du meist bewusst geantwortet oder nur reagiert?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Was hat deine Entscheidungen heute geleitet?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Spiegelt das den Menschen wider, der du sein möchtest?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Was ist eine Sache, die du morgen tun wirst?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Was möchtest du loslassen?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Maskiert</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Zurückhaltend</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Gemischt</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Meistens ich</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Ganz ich</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Ehrlich zu deinen Grenzen, ohne Maske, ohne Vorstellung.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Morgen</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Nachmittag</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Abend</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>Jederzeit</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Trinken + Elektrolyte</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Die ersten 15 Minuten ohne Handy</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Gebet, Stille oder Erdung</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Bewegen, gehen oder dehnen</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Trainieren</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Einen Gedanken lesen</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Kein Koffein nach 15:30 Uhr</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Eine echte Begegnung</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Die Schlafenszeit schützen</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld pro Tag</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 pro Tag</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · Ruhetag</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · %lld Tage in Folge · Bestwert %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · Bestwert %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld von %lld erledigt</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Erledigt. Nochmal tippen zum Zurücknehmen.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Eins eintragen</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Wie treu warst du dir heute selbst?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Bearbeiten…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Gewohnheit löschen</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>heute</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Gewohnheit, z. B. 8–12 Tsd. Schritte gehen</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>fällige Tage</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Neue Gewohnheiten</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Was wirst du jeden Tag tun?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Oder deine eigene</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Gewohnheit bearbeiten</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Löschen</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Jetzt dran</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Neue Gewohnheit</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Fang mit ein paar kleinen Gewohnheiten an.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Wähle für den Anfang ein paar aus. Jede hat ein Ziel, die Tage, an denen sie dran ist, und eine Tageszeit.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Gewohnheiten auswählen</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Tag</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Woche</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Monat</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Jahr</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>tägliche zovoz-Rückschau</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>wöchentliche zovoz-Rückschau</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>monatliche zovoz-Rückschau</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>jährliche zovoz-Rückschau</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld erledigt</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld gewürdigt</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld Umlenkungen</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Nächster Tag</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Nächste Woche</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Dein Vellmora liest die Check-ins, erledigten Aufgaben und Dankbarkeiten dieses Tages und nennt dann deine Erfolge, eine Änderung und deinen Fokus.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Dein Vellmora liest die Check-ins, erledigten Aufgaben und Dankbarkeiten dieser Woche und nennt dann deine Erfolge, eine Änderung und deinen Fokus.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Dein Vellmora liest die Check-ins, erledigten Aufgaben und Dankbarkeiten dieses Monats und nennt dann deine Erfolge, eine Änderung und deinen Fokus.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Dein Vellmora liest die Check-ins, erledigten Aufgaben und Dankbarkeiten dieses Jahres und nennt dann deine Erfolge, eine Änderung und deinen Fokus.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid für meinen Tag</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid für meine Woche</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid für meinen Monat</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid für mein Jahr</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Erfolge</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Anpassen</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Erneut zurückblicken</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Zurückblicken, dann zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Täglich, wöchentlich, monatlich, jährlich. Was du getan hast, eine ehrliche Änderung und wohin es als Nächstes geht.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Füge ein Bild hinzu, wie es aussieht, wenn es wahr ist</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Benenne, was du aufbaust.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Die 3 Dinge für heute sind voll. Erledige oder leere zuerst eines.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Wer du wirst</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld %%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Ein Ziel ist hier ein Versprechen an dich selbst, mit einem Grund und einem ersten Schritt heute.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Ziel hinzufügen</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Dein erstes Ziel hinzufügen</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Weil %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>In Wochenschritte aufteilen</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Wähle ein Bild für „%@“</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Erledigt: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Erreicht</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Wie heute</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Als erreicht markieren</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Als erledigt markieren: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Neues Ziel</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Fortschritt</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Schritte neu planen</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Ziel entfernen</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Nach der Arbeit 3 km laufen</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Einen Halbmarathon laufen</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Damit mein Körper mit dem mithält, was ich vom Leben will</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Schritte</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>Das Ziel</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Bis zu drei. Sieh es vor dir, benenne, warum es zählt, und mach es heute wahr.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Was baust du auf?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Warum es zählt</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>über alle Ziele</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>diese Woche erledigt</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>von 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Aus Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Warum es zählt: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Alles bereit</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Alle erlauben</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Du hast schon die Torvanel-App? Melde dich genauso an.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Sperre, was dich ablenkt. Wenn es lockt, lenkt dich der Vellmora um.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Kalender und Browsersteuerung werden beim ersten Gebrauch erfragt.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Geprüft %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Wird geprüft…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Sucht selbst nach Updates.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Prüfen fehlgeschlagen. Versuch es gleich noch einmal.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Ostrelle OS %@ wird geladen…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Jeden Tag gratis: 5 Quibras und 3 Rudiz-Ov-Bildschirmlesungen. Danach je 1 Edelstein.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Kostenlos. Ein Konto für die Torvanel-App und diesen Computer; es gibt dem Vellmora seine Stimme.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Schütz mich</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Hör dein höheres Selbst, erfahre die eine Sache, die zu tun ist, und lass alles andere zurücktreten.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Antworten aufs Tagebuch senden, was du geschrieben hast. Deine Check-ins, Ziele, dein Tagebuch und deine Sperren bleiben auf diesem Computer.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Lass den Vellmora sehen und hören</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Lerne deinen Vellmora kennen.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Mikrofon &amp; Sprache</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Morgen und Abend sind an. Gib deinem Orlin unter Du einen Namen und ändere alles in den Einstellungen. Strg+/ zeigt alle Tastenkürzel.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Nichts wird gespeichert oder zum Training verwendet, und nichts wird gesendet, solange du nicht fragst.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Drück Strg+Alt+Leertaste über irgendetwas. Der Vellmora schaut hin und sagt dir, was es bedeutet.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: Hör dein höheres Selbst und konzentrier dich auf die eine Sache.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Alle ansehen</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Einmal einrichten</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Mit dem Vellmora teilen, wenn du fragst</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Melde dich jederzeit unten in der Seitenleiste an: Fragen, Rudiz Ov und Sprache brauchen ein Konto.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Melde dich an oder erstelle dein Konto</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Damit der Vellmora sieht, worauf du zeigst, nur wenn du das Tastenkürzel drückst.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Dauert etwa eine Minute.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Tippen, um nach allem zu fragen. Halten, um auf den Bildschirm zu zeichnen und zu sagen, was du willst; loslassen, um zu fragen. Esc schließt.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Der Vellmora schaut, was hinter diesem Fenster auf deinem Bildschirm ist, und nennt eine Sache. Verbraucht eine der heutigen Gratis-Quibras.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Drei Schalter, einmal. Nichts wird gesendet, solange du nicht fragst.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Jetzt eine Quibra probieren</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Teilen ausschalten</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Was genau geteilt wird</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>Was unter deinem Zeiger ist, geht für eine Antwort an den Torvanel-Server. Nie gespeichert, nie zum Training genutzt.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Wenn du fragst, gehen ein Bildschirmfoto des Bereichs unter deinem Zeiger, der Text daneben, deine Frage und die Worte deiner letzten Quibras der vergangenen fünf Minuten an den Torvanel-Server, der ein SI-Modell (KI) nach der Antwort fragt.</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Weisheit in dem Moment, in dem du sie brauchst, zu allem auf deinem Bildschirm. Dein höheres Selbst führt dein menschliches Selbst, ein echter Schritt nach dem anderen.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Du bist drin.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Du bist bereit</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Du bist auf dem neuesten Stand.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Dein Vellmora, die Stimme, deine Edelsteine und dein Tarif sind dieselben wie in der Torvanel-App.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Bildschirmzugriff abschließen</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Zurücksetzen ging nicht. Linux hat dafür keinen Schalter: Wähle auf dem Anmeldebildschirm eine X11-Sitzung und öffne Ostrelle OS dann erneut.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Nach oben ziehen</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Zugriff erteilen</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>Ist schon da</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>Ist an</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Melde dich ab, wähle auf dem Anmeldebildschirm die X11- oder Xorg-Sitzung und melde dich wieder an.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Noch nicht an. Diese Sitzung lässt keine App den Bildschirm lesen: Melde dich mit einer X11-Sitzung an.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Auf einem X11-Desktop darf Ostrelle OS den Bildschirm unter deinem Zeiger lesen. Unter Wayland darf das keine App.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Einstellungen des Desktops wieder öffnen</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Drück auf „Zugriff erteilen“, um zu prüfen, ob der Vellmora deinen Bildschirm sieht.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Bildschirmlesen braucht X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Ostrelle OS neu öffnen</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Zum Abschluss neu öffnen</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Zurücksetzen und neu fragen</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>Bildschirmzugriff ist an</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Ziehen überspringen, es ist schon in der Liste</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Zu einer X11-Sitzung wechseln</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Eingeschaltet und geht trotzdem nicht? Diese Sitzung erlaubt es vielleicht gar nicht.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Der Vellmora sieht nur, wenn du das Tastenkürzel drückst.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Der Bildschirm kann jetzt gelesen werden. Ostrelle OS muss neu starten, um zu sehen.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Die Einstellungen deines Desktops haben keinen Schalter fürs Bildschirmlesen. In einer X11-Sitzung funktioniert es.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 Dinge, die du schaffen willst</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Lebendig fühlen</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Wertschätzen</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Ridid-Check-in</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Dein nächster kleiner Schritt</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Wo du nachlässt</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>drei eintragen</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>gesetzt</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>offen</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld von 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>Morgen geschrieben</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>Morgen offen</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>Abend geschrieben</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld heute</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld von 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>Balance %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>gebetet</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>nichts</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Alle %lld zeigen</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Weniger zeigen</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Erledigte ausblenden</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Du hast versprochen: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Fällig war es %@. Versprechen, die du dir selbst hältst, bauen Vertrauen in dich selbst auf.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Erledige heute das kleinste Stück davon oder setz ein ehrliches neues Datum.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Deine Serie von %lld Tagen ist heute noch offen</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Dranbleiben ist die Gewohnheit; alles andere baut darauf auf.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Eine Minute Atmen hält sie am Leben.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Du hast aufgehört einzuchecken</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld der letzten 3 Tage ohne Ridid-Wert. Was du nicht ansiehst, driftet ab.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Bewerte jetzt Ridid. Das dauert dreißig Sekunden.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld deiner Dinge für heute ist noch offen</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld deiner Dinge für heute sind noch offen</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>Der Tag neigt sich. Unerledigtes nimmst du mit in den Morgen.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Fang mit dem Kleinsten an: %@. Zwei Minuten.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>„%@“ hat sich nicht bewegt</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Ein Ziel ohne Bewegung wird zum Wunsch.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Du hast gesagt, es ist dir wichtig, weil %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Mach einen Schritt: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Teil es unter Ziele in Wochenschritte auf und mach dann den ersten.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>Ablenkung hat diese Woche %lld-mal an dir gezogen</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Jedes Ziehen kostet Fokus, auch wenn du standhältst.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Sperr deine Blockaden für eine Stunde und leg das Handy in ein anderes Zimmer.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Du hast seit drei Tagen nichts ins Journal geschrieben</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Ohne Nachdenken wiederholen sich Tage, statt aufeinander aufzubauen.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Schreib heute Abend eine ehrliche Zeile.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Du hast dich in letzter Zeit nicht wie du selbst gefühlt</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Deine Authentizität lag im Schnitt bei %@ von 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Nenne eine Stelle, an der du gegen dich selbst handelst, und sprich sie durch.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Schreib eine Zeile: Wie bewahrst du heute deinen Frieden?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Dein Fokus: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Eins deiner drei Dinge für heute.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Ein Schritt in Richtung %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>Der heutige Zug in Richtung %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Schreib eine Sache auf, die du heute erledigt haben willst.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Raus aus dem Kopf, rauf aufs Papier.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Bewerte, wie stimmig du dich gerade fühlst.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Dreißig Sekunden. Es zeigt dir, wo du anfangen kannst.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Atme eine Minute lang.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Beruhige zuerst den Körper; der Rest wird leichter.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Schließ den Tag ab: Was ist eine Sache, die du morgen tun wirst?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Steh auf, trink ein Glas Wasser und schau aus dem Fenster.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Ein Neustart, wenn sonst nichts in Gang kommt.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Fang einfach an, zwei Minuten lang: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Fang einfach an. Zwei Minuten zählen.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Heute erledigte kleine Schritte und gehaltene Tage dieser Woche</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 Woche</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld %%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Kleiner, etwas anderes oder deinen Vellmora fragen</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Volle Größe</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Kleiner machen</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Etwas anderes</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Vellmora um einen bitten</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Fokus auf</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Kein einzelner Fokus</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Aufschreiben</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Jetzt bewerten</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Jetzt atmen</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>2 Minuten starten</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Zählt für heute · +Essenz</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Eine Sache, die du heute erledigt haben willst</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Auf deinen 3 Dingen · +Essenz</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Dein erster Eintrag · +Essenz</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Tage in Folge: %lld%@ · +Essenz</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid heute: %lld · +Essenz</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Du hast angefangen. Das ist das Schwerste.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Mach weiter, solange es sich richtig anfühlt.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Zwei Minuten geschafft.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Bring es zu Ende oder bleib im Schwung.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Geschafft</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Stopp</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Stabilität</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Umsetzung</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Regulation</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Abschluss</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Schlaf, Grundlage, Beständigkeit</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Handeln, Dranbleiben</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Gelassenheit unter Druck</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Abschließen, was du begonnen hast</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Wie sehr bist du heute im Einklang?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Check-in speichern</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Erneut einchecken</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Dein rudizovnt heute</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld Umleitungen gewählt · %lld Sperren gehalten</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Lebendig</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Was würde mich heute lebendig fühlen lassen?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Schaffen</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 Dinge, nach denen ich mich heute erfüllt fühlen würde</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Aufgabe %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Aus Ostrelle OS: eines deiner 3 Dinge für heute.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 Dinge, die ich an heute schätze</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Gut</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Angenehm</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Glücklich</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Freudig</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Zufrieden</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Schlecht</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Unangenehm</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Traurig</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Ängstlich</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Wütend</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Selten</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Manchmal</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Oft</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Sehr oft</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Positiv %lld/30</translation>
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
        <translation>Bilanz</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Noch einmal</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 kurze Fragen dazu, wie oft du dich in den letzten vier Wochen gut und schlecht gefühlt hast.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Meine Innenwelt prüfen</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Ein Fragebogen zum Wohlbefinden (Diener, 2009), keine Energie- oder Frequenzmessung.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Wie oft hast du dich in den letzten vier Wochen so gefühlt…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Meine Bilanz zeigen</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Handeln</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Bewusstsein</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Verdiene sie, indem du fragst, Umleitungen wählst, eincheckst, Aufgaben erledigst und Sperren hältst.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Wo du nachlässt · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Nichts lässt nach. Bleib im Rhythmus.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Jetzt beheben</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>SPRING ZU</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Alle Seiten</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Vision Board</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Für heute erledigt</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>Abend öffnet um 17 Uhr</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Abendfragen</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Morgenfragen</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld von %lld heute</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Lege die erste an</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n installiert</numerusform>
            <numerusform>%n installiert</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Leitfäden ansehen</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Listen: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Board beginnen</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Heute erledigt</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Beruhige deinen Atem</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Frag einen großen Denker</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>DEIN BESTES SELBST</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Benenne, wer du sein willst.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Schreib dein Dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Eine Zeile in deinen eigenen Worten. Jeder Tag wird daran gemessen.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Woraus sich der heutige Score zusammensetzt</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Der heutige Tagesscore: woraus er sich zusammensetzt</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>GERADE JETZT</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Sieh, wer du wirst</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Schreib auf, wer du sein willst</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>BESTES SELBST</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>UM NÄHER ZU KOMMEN</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>SCHRITT %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Jemand, der %@ kann</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Gefühl: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%lld von %lld Gewohnheiten</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, am Anfang</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, neu justieren</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, im Rhythmus ankommen</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, Schwung aufbauen</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, im Flow</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Heute noch nichts eingetragen</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Noch %n Punkt</numerusform>
            <numerusform>Noch %n Punkte</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Ein ganzer Tag als dein bestes Selbst</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld über deinem Üblichen</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld unter deinem Üblichen</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>genau wie üblich</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Dein Üblicher: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Schließ den Tag heute Abend ab</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Bewerte, wie im Einklang du dich fühlst</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Beantworte die Morgenfragen</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Schreib die Reflexion für heute Abend</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Trag deine Gewohnheiten ein</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Bete, atme oder mach einen Reset</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Erledige eins deiner 3 Dinge</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld von 3 erledigt</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 Dinge</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Ein erfüllter Tag.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Eine Minute für dich</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Mach einen Check-in, um den heutigen Ridid zu sehen</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Tagesserie</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Tagesserie, heute gehalten</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essenz, zu %lld %% ausgeglichen</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Alles, was heute dazugehört, ist erledigt.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Vorsatz</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Als Nächstes: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Praxis</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Beten</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Beten oder atmen</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Deinen Ridid-Verlauf ansehen</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Leg einen für heute fest</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Starten</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Ding %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Dein Weg heute</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld VON %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Guten Tag.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Guten Abend.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Werde, wer du nach deinen eigenen Worten sein willst.</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>„%1“</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>– %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>Ein anderer Satz</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Alles ist ausgeblendet. Über „Anpassen“ holst du alles zurück.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Dein Tag</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Jedes Feld einblenden, ausblenden oder ziehen</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Heute anpassen…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Heute anpassen (%n ausgeblendet)…</numerusform>
            <numerusform>Heute anpassen (%n ausgeblendet)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Heute anpassen</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Einblenden</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Ausblenden</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>%@ einblenden</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>%@ ausblenden</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Dieses Feld ausblenden. Über „Anpassen“ holst du es zurück.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>Weisheit des Tages</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Jetzt und dein bestes Selbst</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Dein Tag, gezeichnet</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Springen zu</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Vorsatz festgelegt</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Vorsatz eingehalten</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Morgenjournal</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Abendjournal</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Gewohnheiten (keine fällig)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Eine Praxis</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Gewohnheiten: %1 von %n</numerusform>
            <numerusform>Gewohnheiten: %1 von %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 Dinge: %n von 3</numerusform>
            <numerusform>3 Dinge: %n von 3</numerusform>
        </translation>
    </message>
</context>
</TS>
