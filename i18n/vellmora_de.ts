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
        <translation>Prüfe deine Verbindung und versuche es erneut.</translation>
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
</context>
</TS>
