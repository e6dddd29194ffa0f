<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>Udostępnianie dla SI jest wyłączone. Włącz je w Ostrelle OS → Ustawienia → Prywatność.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Udostępniać dane Twojej Vellmorze?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Gdy zadajesz pytanie, Ostrelle OS wysyła na serwer Torvanel zrzut ekranu pod kursorem, tekst w jego pobliżu, Twoje pytanie oraz treść kilku ostatnich quibr z ostatnich pięciu minut, a serwer prosi model SI (AI) o odpowiedź. Odpowiedzi w dzienniku wysyłają Twój wpis. Nic nie jest przechowywane ani używane do trenowania i nic nie jest wysyłane, dopóki nie zapytasz.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Możesz to w każdej chwili wyłączyć w Ustawienia → Prywatność.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Udostępnij i kontynuuj</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Nie teraz</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>Potwierdzenie hasłem nie jest dostępne na tym komputerze (nie działa żaden agent uwierzytelniania polkit), więc odblokowanie nastąpi bez niego.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Nie udało się zapisać Twoich danych w formacie JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Nie udało się wyeksportować Twoich danych</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Nic nie zostało zapisane. %@</numerusform>
            <numerusform>Nic nie zostało zapisane. %@</numerusform>
            <numerusform>Nic nie zostało zapisane. %@</numerusform>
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
        <translation>Nie można usunąć danych, gdy blokady są zabezpieczone</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Twoje blokady są zabezpieczone. Usunięcie danych zniosłoby je przed końcem blokady, więc musi poczekać do tego czasu.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Usunąć wszystko z tego komputera?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Twoje meldunki, dziennik, cele, Esencja, blokady i ustawienia na tym komputerze zostaną usunięte, a nastąpi wylogowanie. Nie dotyczy to Twojego konta Torvanel ani klejnotów. Tej operacji nie można cofnąć.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Usuń i zakończ</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Do tego czasu nie możesz niczego odblokować, wyłączyć kategorii ani zamknąć Ostrelle OS. Po zamknięciu uruchomi się ponownie.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Anuluj</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Zabezpiecz</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Ta blokada ma chronić Twój czas. Jeśli nadal Cię to kusi, zostaw blokadę na dziś.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Zostaw blokadę</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Odblokuj</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>Od teraz Twoja Vellmora odpowiada, słucha i mówi w tym języku. Cytaty z biblioteki pozostają w oryginale.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Teksty w aplikacji zmienią się po jej ponownym otwarciu.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Zobacz kalendarz swojej serii</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Od razu zmienia rozmiar tekstu w aplikacji. Aby powiększyć wszystko na komputerze, wybierz większy tekst w ustawieniach wyświetlania swojego pulpitu.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Głębsze znaczenie</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Nie udało się Cię zalogować</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Pobierz</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Później</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Nie udało się sprawdzić aktualizacji</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ jest gotowy</numerusform>
            <numerusform>Ostrelle OS %@ jest gotowy</numerusform>
            <numerusform>Ostrelle OS %@ jest gotowy</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Uruchom ponownie, aby zaktualizować. Twoje dane i uprawnienia zostaną zachowane.</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Uruchom ponownie, aby zaktualizować</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Masz najnowszą wersję</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Twoje blokady są zabezpieczone. Do tego czasu Vellmora pozostaje włączona.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Czytaj odpowiedzi na głos</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space (przytrzymaj, aby rysować i mówić)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Tryb głosowy</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Zablokuj to, co na wierzchu   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Głos</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Otwórz Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Skontaktuj się z pomocą techniczną…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Zakończ Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Dzisiejszy wynik</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Liczony na podstawie Twoich dzisiejszych działań.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automatycznie (%@)</numerusform>
            <numerusform>Automatycznie (%@)</numerusform>
            <numerusform>Automatycznie (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>Słucham… %@ odpowie na każde pytanie</numerusform>
            <numerusform>Słucham… %@ odpowie na każde pytanie</numerusform>
            <numerusform>Słucham… %@ odpowie na każde pytanie</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Wpisz pytanie, odpowie %@…</numerusform>
            <numerusform>Wpisz pytanie, odpowie %@…</numerusform>
            <numerusform>Wpisz pytanie, odpowie %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Zapytaj, odpowie %@… lub naciśnij Enter: co tu jest?</numerusform>
            <numerusform>Zapytaj, odpowie %@… lub naciśnij Enter: co tu jest?</numerusform>
            <numerusform>Zapytaj, odpowie %@… lub naciśnij Enter: co tu jest?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Słucham. Zrób pauzę lub naciśnij Ctrl+Alt+Space, aby wysłać, albo zacznij pisać.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter wysyła obraz tego ekranu, tekst w pobliżu kursora i Twoje pytanie. Nic nie jest przechowywane.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Trzymaj Ctrl+Alt+Space: zakreśl to i powiedz, czego chcesz · puść, aby zapytać · Esc, aby anulować</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS nie może odczytać Twojego ekranu</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>Serwer wyświetlania odmówił przechwycenia ekranu. Zezwól Ostrelle OS na przechwytywanie ekranu w ustawieniach pulpitu, a następnie uruchom go ponownie.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Funkcja Rudiz Ov nie jest jeszcze dostępna.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Jeszcze niegotowe.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS nie może zapisać Twoich ustawień</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Zmiany wprowadzone teraz zostaną utracone po zamknięciu programu. Sprawdź, czy dysk nie jest pełny i czy można zapisywać w Twoim folderze domowym.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Nie udało się ponownie uruchomić Ostrelle OS</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Nowy język zacznie obowiązywać przy następnym otwarciu Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ patrzy…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Zamknij</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Zgłęb to z Twoją Vellmorą: dlaczego to ważne i czego od Ciebie wymaga</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Domyślny</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Duży</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Większy</translation>
    </message>
</context>
</TS>
