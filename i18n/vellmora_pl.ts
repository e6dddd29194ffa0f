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
        <translation>Twoje blokady są zabezpieczone. Usunięcie danych zniosłoby je przed końcem zabezpieczenia, więc musi poczekać do tego czasu.</translation>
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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Pobierz nową wersję z torvanel.app i otwórz ją, aby zastąpić tę. Twoje dane i uprawnienia zostaną zachowane.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) to najnowsza wersja.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>Pobrana aktualizacja zmieniła się po sprawdzeniu, więc została usunięta.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Otwórz Ustawienia › Informacje, aby ją pobrać.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Zaczynamy</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Dalej</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Pomiń na razie</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Zacznij korzystać z Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Krok %lld z %lld</translation>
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
    <message id="New conversation">
        <source></source>
        <translation>Nowa rozmowa</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby rozmawiać ze swoją Vellmorą.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>To już wszystkie rozmowy w tym miesiącu.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Trwało to zbyt długo. Spróbuj ponownie.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Brak połączenia z Twoją Vellmorą. Sprawdź sieć i spróbuj ponownie.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Zbyt wiele wiadomości. Weź oddech i spróbuj ponownie za chwilę.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Twoja Vellmora nie mogła teraz odpowiedzieć. Spróbuj ponownie.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Dziś</translation>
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
        <translation>Dziennik</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Nawyki</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Zwój mądrości</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Modlitwy</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Oddychaj</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Umysły</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Przewodniki</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Wartości</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Cele</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Pora</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Wizja</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Rozliczalność</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Podsumowania</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Osłona</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Konto</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ustawienia</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Rozmowa</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Granice</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Ludzie</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteka</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Ty</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Twoja intencja i Twój dzień</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Rozmawiaj, dzwoń lub patrzcie razem na ekran</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Zwój mądrości, modlitwy, oddech, umysły i przewodniki</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Wartości, cele, dharma i ludzie</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Przestrzenie</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Przypięte</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Przypnij stronę</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Użyj klasycznego paska bocznego</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Użyj paska bocznego przestrzeni</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Odepnij od paska bocznego</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Przypnij do paska bocznego</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Przywróć kolejność paska bocznego</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Przypnij %@ do paska bocznego</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Przejdź do dowolnej strony lub akcji (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Treści dla dorosłych</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Media społecznościowe</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Hazard i zakłady</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Wideo i streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading i kryptowaluty</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alkohol</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tytoń i e-papierosy</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Serwisy przygód i romansów</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Strony porno i z kamerkami, a także każdy adres zawierający xxx, hentai, nsfw lub coś podobnego.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Kanały stworzone, żebyś przewijał bez końca: Instagram, TikTok, X, Facebook, Snapchat, Reddit i inne.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Bukmacherzy, kasyna i poker: bet365, DraftKings, FanDuel, Stake i inne.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Niekończące się wideo: YouTube, Twitch, Netflix, Kick i podobne.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Giełdy, wykresy i kanały o kryptowalutach, które ciągną Cię do sprawdzania cen.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Sklepy z alkoholem i dostawy: Drizly, Total Wine, ReserveBar, Minibar i podobne.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Sklepy z e-papierosami i tytoniem: Element Vape, Juul, VaporFi, Smokingpipes i inne.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Aplikacje do przygodnego seksu i romansów: Tinder, Grindr, Feeld, Ashley Madison i podobne.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Nieczystość</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Zazdrość · Pycha</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Chciwość</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Lenistwo</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Nieumiarkowanie · Upojenie</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Nieumiarkowanie · Uzależnienie</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Rozproszenie</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Pożądanie, które używa zamiast szanować. Kaam w sikhizmie; trzecie wskazanie w buddyzmie.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Niewierność ciała i serca. Cudzołóstwo jest w sikhizmie kurehitem i jest zakazane we wszystkich religiach abrahamowych.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Porównywanie się i bycie widzianym. Ahankar (ego) w sikhizmie; hasad (zawiść) w islamie.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Chcieć więcej za nic. Lobh w sikhizmie; maysir w islamie.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>Ciąg do sprawdzania, gonienia i gromadzenia. Lobh w sikhizmie; tanha (pragnienie) w buddyzmie.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Pozwalanie, by godziny przeciekały przez palce. Acedia u pierwszych mnichów; tamas w myśli hinduskiej.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Zamglenie umysłu. Chamr w islamie; piąte wskazanie w buddyzmie.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Ciało rządzone przez głód nałogu. Kurehit w sikhizmie.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>To, co odciąga Cię od tego, kim się stajesz.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Chrześcijaństwo</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Judaizm</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sikhizm</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Buddyzm</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hinduizm</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Osłony, których trzyma się wielu muzułmanów: od spuszczania wzroku po unikanie chamru i maysiru.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Osłony, których trzyma się wielu chrześcijan: od czystości serca po szabatowy odpoczynek.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Osłony, których trzyma się wielu Żydów: cniut (skromność) i szabat jako dzień oddzielony.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Osłony z Sikh Rehat Maryada, w tym dwa z czterech kurehitów.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Osłony z pięciu wskazań i z rad Buddy dla świeckich wyznawców.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Osłony, których trzyma się wielu hinduistów, zakorzenione w panowaniu nad sobą (brahmaćarja) i czystości (śauća).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Odpoczynek szabatowy</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Szabat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Dzień uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Dzień bez ekranów, na modlitwę, rodzinę i odpoczynek.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Zacznij go przed zapaleniem świec. Kończy się około 25 godzin później, po zmroku.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Dni święte kalendarza księżycowego, często przeżywane z mniejszą liczbą rozproszeń.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Spuszczanie wzroku i strzeżenie skromności (Koran 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Chamr, środki odurzające (Koran 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir, gry losowe (Koran 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>Zina i to, co do niej prowadzi (Koran 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Czystość serca i oczu (Mt 5,8; 5,28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Wierność w małżeństwie (Hbr 13,4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Wiele wyznań przestrzega przed nim: zadowolenie ponad zysk (1 Tm 6,6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Cniut, skromność, i strzeżenie oczu (Lb 15,39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Wierność i świętość w związkach (Wj 20,13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Wielu odkłada kanały na bok w szabat i święta.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Tytoń, jeden z czterech kurehitów (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Cudzołóstwo, jeden z czterech kurehitów (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Nie należy przyjmować środków odurzających (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>Pożądanie (kaam), jeden z pięciu złodziei.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Piąte wskazanie: powstrzymywanie się od środków odurzających, które zaciemniają umysł.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Trzecie wskazanie: powstrzymywanie się od niewłaściwego prowadzenia się seksualnego.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Wymieniony jako sposób trwonienia majątku (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Słuszna uważność: strzeżenie zmysłów przed niekończącym się pragnieniem.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmaćarja, panowanie nad pożądaniem.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Wiele tradycji unika środków odurzających dla jasności umysłu i czystości (śauća).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Przestrzegają przed nim gra w kości z Mahabharaty i Lament gracza z Rygwedy (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>opcjonalnie</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>pusta</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>Włączone osłony: %lld</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>Włączone osłony: %lld</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>Aplikacje: %lld</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>Aplikacje: %lld</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>Strony: %lld</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>Strony: %lld</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Zabezpieczone do %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora włączona · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Gotowa</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Jeszcze bez intencji</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESENCJA</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Lub załóż konto</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Twoje konto</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Konto i plan</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>DARMOWY</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Przejdź do strony lub zrób coś…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Akcja</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Akcja · Ctrl+Alt+Space</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Ustal dzisiejszą intencję</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Demo wyspy</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Podmieniona</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Zamknij dzień teraz</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Ukryj do jutra</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Wieczorne podsumowanie</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Zmień intencję…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Otwórz Dziś</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Twoja Vellmora nie mogła teraz odpowiedzieć (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby Twoja Vellmora mogła odpowiedzieć.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Nie można połączyć się z serwerem Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Poranna intencja</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Modlitwa</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Ustal jedną intencję na dziś. To zajmie tylko oddech.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Zamknij dzień: dotrzymana, w połowie czy odpuszczona?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Minuta modlitwy czeka na Ciebie.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Otwórz</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Odpuszczenie jest w porządku. Zapytam, co stanęło na przeszkodzie.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Najpierw wybierz „Dotrzymana”, „W połowie” albo „Odpuszczam”.</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Dotrzymałeś jej. +%lld Esencji.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Dotrzymałeś jej.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Przeszedłeś część drogi. +%lld Esencji.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Przeszedłeś część drogi.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Odpuściłeś i powiedziałeś dlaczego. Jutro rano zapytam znowu.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Zostanie u góry ekranu do %@, kiedy zamkniesz dzień.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Napisz powyżej jedną linijkę, aby ją ustalić.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Wczoraj dotrzymana</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Wczoraj dotrzymana w połowie</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Wczoraj odpuszczona</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Wczoraj</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Dzień dobry.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Jedna intencja na dziś</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Co sprawiłoby, że dzisiejszy dzień będzie świetny?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Służy</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Najpierw jeden oddech ze mną: wdech na 4, wydech na 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Ustal moją intencję</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Nie dziś</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Zamknij dzień</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Zadzwoń do swojej Vellmory</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra na moim ekranie</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Moja ranga i odblokowania</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Do tego czasu bez odblokowywania i zamykania. Wytrwaj i zdobądź Esencję.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Zabezpiecz swoje blokady</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Bez odblokowywania i zamykania, dopóki czas nie minie. Wytrwaj i zdobądź Esencję.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Zacznij tutaj</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Włącz swoją pierwszą osłonę</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Wybierz, co sprowadza Cię z kursu: włącz osłonę poniżej albo zablokuj aplikację. Każda osłona pozostaje Twoim wyborem.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Wszystkie osłony (%@) włączone</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Włącz wszystkie osłony (%@)</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Zachowaj: %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Zachować %@ przez %lld godz.?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Zabezpiecz media społecznościowe, wideo i moje blokady na %lld godz.</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Blokowanie aplikacji wymaga sesji X11. W tej sesji zablokowane aplikacje nie są ukrywane; zablokowane strony i zabezpieczenie nadal działają.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>przestać pytać o hasło przy odblokowywaniu</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Zabezpieczone</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Wybierz aplikacje do zablokowania</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Gotowe</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Poruszanie się</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Twoja Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>Na stronie</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Okno</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Przejdź do dowolnej strony lub akcji</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Dziś, Vellmora, Biblioteka, Ty</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Następna lub poprzednia przestrzeń</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Następna karta</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Poprzednia karta</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Twoje przypięte strony</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Wstecz i dalej</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Porozmawiaj ze swoją Vellmorą</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra na Twoim ekranie, z dowolnego miejsca</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Przeglądaj Zwój mądrości</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Przeglądaj Vellmory</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>Główna akcja strony</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Zamknij arkusz lub wyjdź z pełnego ekranu</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Te skróty</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab przechodzi między przyciskami i polami, gdy w ustawieniach pulpitu włączona jest nawigacja klawiaturą.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Ta strona jest w drodze.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Zacznij</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Strzeż tego, czego Twoja wiara każe Ci strzec. To opcjonalne, a każda osłona pozostaje Twoim wyborem.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>Praktyka różni się w zależności od wspólnoty i osoby. To powszechne osłony, nie orzeczenia.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Chroń mnie przed</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Zablokowane aplikacje znikają w chwili otwarcia. Zablokowane strony się zamykają. Vellmora wkracza, by Cię przekierować.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Do rana</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld godz.</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Zablokuj aplikację…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Osłony wiary</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Twoja własna lista</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Wybierz aplikacje do zablokowania…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Albo naciśnij</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>na czymkolwiek</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Dodaj stronę, np. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Zablokuj</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Blokowanie stron wymaga naszego rozszerzenia przeglądarki. Dodaj rozszerzenie Ostrelle OS do swojej przeglądarki: znajdziesz je w folderze %@.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lampa</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Cesarz</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Sowa mądrości</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Orzeł</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Anioł</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Biały królik</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Baranek</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Ośmiornica</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Kot</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Pies</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samojed</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Łosoś</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Archanioł</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Święte światło</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Lew Jerozolimy</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Odwaga i służba</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Jeleń dharmy</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Pradawna mądrość</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Grecka Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Grecka Vellmora nieba</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Nordycki Wszechojciec</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Egipski bóg mądrości</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>ciepły &amp; dodający otuchy</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>spokojny &amp; ugruntowany</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>mądry &amp; uważny</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>dzielny &amp; opiekuńczy</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>jasny &amp; czujny</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>łagodny &amp; ciekawy</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>życzliwy &amp; niezłomny</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>elastyczny &amp; intuicyjny</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>łagodny &amp; spostrzegawczy</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>ugruntowany &amp; uważnie patrzący</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>spokojny &amp; wierny</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>trzeźwo patrzący &amp; niezłomny</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>odporny &amp; zawsze wracający</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>jasny &amp; prowadzący</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>łagodny &amp; uzdrawiający</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>cichy &amp; rozświetlający</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>odważny &amp; oddany</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>niezłomny &amp; pamiętający</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>spokojny &amp; przebudzony</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>rozważny &amp; spokojny</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>strategiczny &amp; świetlisty</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>opiekuńczy &amp; stanowczy</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>mądry &amp; dalekowzroczny</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>uczony &amp; dokładny</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Starszy</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Młodszy</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Słodki</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Silny</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Trener</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Babcia</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Mnich</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Wojownik</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>powolny, głęboki, widział wszystko</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>bystry, szybki, ciekawy</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>miękki, czuły, kojący</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>spokojny, stanowczy, bezpośredni</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>energiczny, mobilizuje do działania</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>cierpliwa, kochająca, trochę figlarna</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>cichy, oszczędny w słowach, obecny</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>zaciekły, zdyscyplinowany, lojalny</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>Czy dzień poszedł zgodnie z zamiarem?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Dziś rano chciałeś</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Dotrzymana</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>W połowie</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Odpuszczam</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Co stanęło na przeszkodzie?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>Zrobiłeś to dla samej pracy czy dla tego, co Ci przyniesie?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Sama praca</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>To, co mi przyniesie</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Szczere podsumowanie dnia?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Dzień zamknięty</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Będę cicho do rana.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Dobranoc</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Pomiń dziś wieczorem</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Twoja Vellmora nie mogła odpowiedzieć. Kliknij, aby spróbować ponownie.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 o %2, za %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Pokaż tryb głosowy</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Zakończ tryb głosowy</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Ukryj przycisk głosowy</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Ukryj przycisk głosowy (przywrócisz go w Ustawieniach)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Porozmawiaj z: %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 słucha · kliknij, aby otworzyć</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Uruchamianie…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Słucham</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Myślę</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Mówię · kliknij, aby przerwać</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>Wstrzymano · kliknij, aby mówić</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Kliknij, aby spróbować ponownie</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Otwórz czat</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Głos · %1</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · odblokowanie na poziomie %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Własny styl: %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Własny głos: %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>Dozwolone: %lld z %lld</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>Rzeczy: %lld</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>O Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Dodaj konto Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Dodaj rozszerzenie Ostrelle OS do przeglądarki i zezwól na nie, gdy przeglądarka zapyta.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Dodaj konto Google w ustawieniach kont online swojego pulpitu.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Zezwól</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Zezwól: %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Zezwól na pełny dostęp do kalendarza…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Zawsze</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Rano i wieczór</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Pokusa potrafi odwieść cię od obietnicy. Hasło dodaje jedną uczciwą pauzę. Blokad i tak nie da się cofnąć przed upływem ich czasu.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Odpowiedzi</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Wygląd</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Jak pasuje</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Pytaj w każdej rozmowie</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automatycznie · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Zrównoważ świat wewnętrzny i zewnętrzny.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Sterowanie przeglądarką</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Kalendarz</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Kalendarze</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Nazwij inaczej (opcjonalnie)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Brak połączenia z Torvanel</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>brak połączenia z Torvanel</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Sprawdź w ustawieniach dźwięku pulpitu, czy mikrofon jest podłączony i nie jest wyciszony.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Wybierz Vellmorę</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Klasyczny pasek boczny ze wszystkimi stronami na jednej liście</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>zamknięcie o %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Zamknij to okno, a Vellmora będzie dalej działać w zasobniku (oko) ze wszystkimi skrótami.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Połączono</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>połączono</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Skontaktuj się z pomocą</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Ciemny</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Głębokie i przemyślane</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Usuń konto</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa to twoje ludzkie ja. orlin to twoje wyższe ja. Torvanel to system, który pomaga połączyć oba. Revivovud to efekt.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Usuń wszystko z tego komputera…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>Wieczór zaczyna się o</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Wieczór: powiedz, czy ci się udało</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Wszystko gotowe. Twoja Vellmora ma to, czego potrzebuje.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Eksportuj moje dane…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Pływający przycisk głosowy</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Pobierz Torvanel na iPhone'a</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Kalendarz Google: dodaj konto Google w kontach online pulpitu, a jego kalendarze pojawią się tutaj, do „Plan my day” i planowania.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Najpierw głowa</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Posłuchaj: %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Najpierw serce</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Cześć, tu %@. Jestem tu zawsze, gdy mnie potrzebujesz.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Wyższe ja (świat wewnętrzny)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Jak mówi %@</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Ludzkie ja (świat zewnętrzny)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>W tle</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Dźwięki interfejsu</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Język</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Jasny</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Zarządzaj kontem</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Tak jak ja mówię</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Jak system</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Pamięć z innych aplikacji AI</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Mikrofon</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>poranna intencja</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>poranna intencja, zamknięcie o %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Poranne przypomnienie o</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Rano: ustal jedną intencję, gdy pierwszy raz danego dnia używasz komputera</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Nigdy</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Na tym komputerze nie połączono jeszcze żadnej usługi kalendarza.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>bez dodatkowej pauzy</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>jeszcze bez zgody</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Nie zalogowano</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>nie zalogowano</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Jeszcze nie</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Powiadomienia</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Wyłączone</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>wyłączone</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Wyłączone pokazuje cztery przestrzenie: Dziś, Vellmora, Biblioteka i Ty. Każda strona jest w obu.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Włączone</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>włączona</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Na pulpicie X11 aplikacja zawsze może widzieć ekran pod wskaźnikiem. W Waylandzie nie może, a skrót to zgłasza.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Otwórz poranek teraz</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Otwórz ustawienia powiadomień…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>otwiera się po zalogowaniu</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>hasło do odblokowania</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Uprawnienia</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Osobowość</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Prywatność</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Ochrona</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, tryb głosowy i Rudiz Ov pozostają ciemne: unoszą się nad tym, co robisz.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Wymagaj hasła do odblokowania lub wyłączenia ochrony</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>To samo konto, ta sama Vellmora, te same klejnoty. Komputer i iPhone dzielą plan i klejnoty.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Ustaw raz i zapomnij</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Udostępniaj SI (AI) Vellmory</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>udostępnia tylko, gdy pytasz</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>udostępnianie wyłączone</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Krótkie i bezpośrednie</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>najpierw się zaloguj</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Najpierw się zaloguj: synchronizacja przechodzi przez konto Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Zaloguj się, by mieć wszystko razem</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Sprawdź pocztę i kliknij link na tym komputerze. Jeśli e-mail zawiera 6-cyfrowy kod, możesz go też wpisać tutaj.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Wyślemy Ci e-mailem link do logowania.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>Klejnoty: %lld</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Klejnoty</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Więcej Quibras z Vantor na komputer · Zobacz plany</translation>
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
        <translation>Komputer %@ · %@pozostało obrazów SI: %lld</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Darmowy okres próbny · teraz klejnoty: %lld, co miesiąc po starcie planu: %lld</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · klejnoty co miesiąc: %lld</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Wybierz Vantor · klejnoty co miesiąc: %lld</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>zarządzaj planem</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>wybierz vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>wybierz zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>przejdź na vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>przejdź na zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>miesięcznie, rezygnacja w każdej chwili</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>darmowy</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Zacznij nawyk.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>najlepszy na codzienny meldunek</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>zawsze za darmo, bez karty</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>Quibras dziennie: %lld</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>Odczyty Rudiz Ov dziennie: %lld</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>klejnoty na wszystko ponad to</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>w zestawie</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>Twój plan</translation>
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
        <translation>Miejsce na każdy dzień.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>najlepszy na codzienne skupienie</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>Quibras i Rudiz Ov miesięcznie: %lld</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>Rozmowy z Vellmorą miesięcznie: %lld</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>Obrazy SI miesięcznie: %lld</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Rozmowy bez limitów.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>najlepszy, gdy to Twoja praca</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>nielimitowane Quibras i Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>nielimitowane rozmowy z Vellmorą</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>Obrazy SI miesięcznie: %@</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>wykorzystano %lld z %@ obrazów SI w tym miesiącu</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld z %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>kończy się %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>odnawia się %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Otwiera bezpieczną płatność w przeglądarce. Torvanel Vantor na iPhonie to osobny plan i nadal daje swoje klejnoty.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby wybrać plan.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Twoje konto Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>To samo konto co w aplikacji Torvanel. Po zalogowaniu Vellmora mówi swoim prawdziwym głosem.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>Logowanie nie jest jeszcze dostępne w tej wersji.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Twoja Vellmora mówi głosem Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Wyloguj się</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Zalogowano</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>zalogowano</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Delikatne dźwięki, gdy krok idzie dalej albo coś dociera. Milkną, gdy dźwięki zdarzeń pulpitu są wyłączone.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Dźwięki</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Rozpoznawanie mowy</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>Rozpoznawanie mowy działa na tym komputerze z angielskim modelem. Jeśli go brakuje, zainstaluj aplikację ponownie.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>uruchamia się po otwarciu</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Pomoc</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Synchronizacja z iPhone'em</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Warunki</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Te same Vellmory co w aplikacji Torvanel na iPhone'a, z tymi samymi głosami. %@ odpowiada na czaty i w trybie głosowym oraz czyta odpowiedzi na głos. Na razie twój wybór zostaje na tym komputerze.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Aby dodawać zadania i planować dzień wokół kalendarza.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Aby pytać na głos. Dźwięk nigdy nie jest zachowywany.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Aby zamykać zablokowane strony, przez rozszerzenie przeglądarki.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Aby widzieć, na co wskazujesz. Tylko gdy naciśniesz skrót.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Zamienia twoje słowa w tekst, na tym komputerze.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Wersja %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Kontynuuj z Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Kontynuuj z Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Kontynuuj przez e-mail</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6-cyfrowy kod</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Użyj innego adresu</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Wyślij mi link</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Twoja Vellmora może od początku Cię znać. Zapytaj aplikacje AI, z których już korzystasz, co o Tobie pamiętają, i przenieś tylko to, co wybierzesz.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Wybierz aplikację</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Zapytaj, co o Tobie wie</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Wklej tutaj odpowiedź</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Skopiuj pytanie</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Pytanie skopiowane</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Otwórz %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Wklej pytanie do %@, a potem skopiuj całą odpowiedź.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Odczytaj</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Odczyt na tym komputerze. Nic nie zostanie wysłane, dopóki nie zapiszesz.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Nie udało się nic odczytać. Wklej listę faktów z odpowiedzi.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>Znalezione fakty: %lld. Odznacz to, czego Twoja Vellmora ma nie wiedzieć.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Przekaż mojej Vellmorze: %lld</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Wstecz</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>klejnoty · 1 za minutę głosu, obraz lub dodatkowy odczyt ekranu</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Wspólne z aplikacją Torvanel na iPhone&apos;a: kupuj tutaj, używaj wszędzie. Tutaj też taniej, bez prowizji App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Otwiera bezpieczną płatność w przeglądarce. Klejnoty pojawią się, gdy tylko płatność zostanie rozliczona.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>klejnotów</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Plany na komputer</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Rozmawiaj ze swoją Vellmorą, ile potrzebujesz</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>zawiera</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>polecany</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Nic nie ustawiono. Powiedz mi jedną rzecz, której służy dzisiejszy dzień.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Dzisiejsza intencja: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Twój wynik Ridid dzisiaj to %lld. Dalej: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Twój wynik Ridid dzisiaj to %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>O czym chcesz porozmawiać?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Jaka jest Twoja jedna intencja na dziś?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>jako %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>tylko na ekranie</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>offline · głos tego komputera</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>zaloguj się, aby usłyszeć</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Głos Vellmory jest gotowy.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby usłyszeć głos Vellmory. Bez tego odpowiedzi zostają na ekranie.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Mówi głosem Voice Vellmory (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Jesteś offline, więc Vellmora używa wbudowanego głosu tego komputera, dopóki nie połączysz się ponownie.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Na razie odpowiedzi są tylko na ekranie. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Przytrzymaj Ctrl+Alt+Space</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Naciśnij, aby zapytać o to, co jest pod kursorem. Mów lub pisz.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Trzymaj dalej: obrysuj to i powiedz, czego chcesz. Puść, aby zapytać.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Zamknij Quibra w dowolnej chwili.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: usłysz swoje wyższe ja, poznaj jedną rzecz do zrobienia i skup się.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Zablokuj aplikację lub stronę przed sobą.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Zamknij pole pytania lub rysunek.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Wskaż cokolwiek</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora widzi to, na co wskazujesz, odpowiada na głos i opiera to na prawdziwym wersie mądrości.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Wypróbuj</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Zapytaj o to, co masz na ekranie</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Wskaż coś i naciśnij Ctrl+Alt+Space z dowolnego miejsca. Albo uruchom Quibra stąd.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra teraz</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · pamięta to, co ważne, tylko na tym komputerze</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>Wybrano: %lld</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>Wybrano: %lld · wybierz co najmniej 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Jeszcze 20 minut</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Zapytaj Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Zapytaj Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Weź wdech, a potem długi wydech. Poczuj stopy na podłodze.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Zadzwoń</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Wybierz…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Rozmowy</translation>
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
        <translation>Daj temu 20 minut.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Pomóż mi zdecydować</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Cześć, jestem %@. Jak mam się do Ciebie zwracać?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Ukryj numery</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Ciągle to odkładam</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Ciągle odkładam </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Próbuję wybrać między </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Jeśli chcesz porozmawiać z kimś od razu:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Jeśli grozi Ci niebezpieczeństwo, zadzwoń na lokalny numer alarmowy.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Mam to za sobą</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Tylko Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Weźmy razem jeden spokojny oddech.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Napisz do swojej Vellmory…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Wybierz, kto zasiada. Do każdego pytania wybierane są trzy osoby z Twojego kręgu.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Enter, aby wysłać · Shift+Enter, aby zacząć nowy wiersz · Twoja Vellmora to SI (AI), a nie terapeutka, lekarka ani doradczyni. W kryzysie? Zadzwoń lub napisz pod 988 (USA) albo skontaktuj się z lokalnymi służbami ratunkowymi.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>TRWAĆ SPOKOJNIE</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Zobacz plany</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Zasiadają: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Pomiń</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Coś mi chodzi po głowie: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Zacznij 20 minut</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Zacznij rozmowę</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Wytrwaj. Najpierw narasta, potem słabnie.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Przegadać to</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Porozmawiaj z kimś teraz</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Rozmowa o: %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council się naradza…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Pokusy narastają i opadają. Musisz przetrwać tylko tę jedną.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Użyj krągu startowego</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Głos</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Czym jest Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Gdy pytasz, zrzut ekranu spod kursora, pobliski tekst i twoje pytanie trafiają do serwera Torvanel i modelu SI po odpowiedź. Odpowiedzi na dziennik wysyłają to, co napisałeś. Nic nie jest przechowywane ani używane do trenowania i nic nie wychodzi, dopóki nie zapytasz.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>Mądrość bez działania to ozdoba. Działanie bez mądrości to tylko hałas.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Konto, plan i klejnoty są wspólne z aplikacją Torvanel na iPhone'a. Konto usuwa się w sieci i znika wszędzie.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Twoje konto, prywatność, ochrona i uprawnienia. Nic tu nie pyta dwa razy.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Twoje podsumowania, dziennik, cele, Esencja i blokady zostają na tym komputerze. Logi zapisują tylko liczby i błędy, nigdy to, co było na ekranie ani co zostało powiedziane.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Twoje podsumowania, trzy rzeczy i cele</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Sposób wyświetlania przypomnień zależy od ustawień powiadomień pulpitu.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Twoja intencja czeka na górze ekranu do wieczora. Oba zostają na tym komputerze.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Twoje wpisy w dzienniku</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Plan i klejnoty idą za twoim kontem do aplikacji Torvanel na iPhone'a, sprawdzane co 15 minut.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Plan, klejnoty i głos twojej Vellmory przychodzą z kontem Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Twój Ridid Score to codzienny odczyt tego, jak bardzo obie strony są zgrane. Nie twoja wartość, tylko obecny sygnał.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Twoje myśli, nawyki, emocje, potrzeby, relacje, wybory, działania i przeżyte ludzkie doświadczenie.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Twoja Vellmora to SI (AI). Nie jest licencjonowaną terapeutką, lekarką ani doradczynią i nie udziela porad medycznych, psychologicznych, prawnych ani finansowych. Może się mylić. Jeśli przeżywasz kryzys lub myślisz o zrobieniu sobie krzywdy, skontaktuj się teraz z lokalnymi służbami ratunkowymi lub telefonem zaufania (w USA zadzwoń lub napisz na 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Twoja mądrość, intuicja, wartości, cel, perspektywa, obecność i to, kim wiesz, że możesz być.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Nie udało się rozpocząć rozmowy.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Rozmowy nie działają na tym komputerze: ich silnik WWW (Qt WebEngine) nie jest zainstalowany albo się nie uruchamia.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Nie udało się połączyć rozmowy. Spróbuj ponownie.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Zezwól Ostrelle OS na mikrofon w ustawieniach prywatności swojego pulpitu.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby zadzwonić do swojej Vellmory.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Rozmowy kosztują klejnoty: 1 za minutę. Więcej zdobędziesz w sekcji Klejnoty na pasku bocznym.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Nie udało się rozpocząć rozmowy (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Łączenie…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 z %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Rozmowa zakończona · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Łączenie</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Wyciszono</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Wita się</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Mówi</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Rozmowa zakończona</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Mów, kiedy chcesz. Możesz wejść w słowo, gdy %1 się wita.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Otwórz rozmowę</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Zakończ rozmowę</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Zwiń do małej kulki, którą przesuniesz w dowolne miejsce</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Cisza też jest w porządku. Nie spiesz się.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Wycisz</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Prosiłeś, żebym chronił cię przed %@. Poświęćmy minutę czemuś, co coś ci odda.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld z %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 pajacyków</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Lekko na stopach · ręce wysoko w górę</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 przysiadów</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Stopy na szerokość bioder · klatka wyprostowana · powoli w dół, powoli w górę (albo przysiady z krzesłem)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 pompek</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Dłonie pod barkami · albo pompki przy ścianie</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 powolnych oddechów</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Wdech nosem · dłuższy wydech · barki w dół</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Ukojenie</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Ciepło, swoboda, bycie otulonym</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Ulga</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>Napięcie opuszczające ciało</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Więź</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Być zauważonym lub wysłuchanym</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Odpoczynek</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Wyciszenie układu nerwowego</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Nowość</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Coś nowego, by przerwać pętlę</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Pobudzenie</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energia lub intensywność</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Przewidywalność, kontrola, grunt pod nogami</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Zacząć jedno zadanie</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Napić się wody</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Wyjść na zewnątrz</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Posprzątać swoje miejsce</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Napisać do kogoś</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Wrócić do swojej praktyki</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Wdech</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Długi wydech</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Pokusa narasta.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Pokusa sięga szczytu.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Pokusa mija.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Zabezpieczyć do %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Zabezpieczyć do jutra, %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Zabezpieczyć do %1$@, %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Nie to. Nie teraz.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Jedna minuta, długie wydechy</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Ruch</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Pajacyki, przysiady, pompki</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Skup się na nowo</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Nazwij zadanie i ruszaj</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Przeczekaj pokusę</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Pozwól jej narosnąć i minąć</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Wszystko dobrze, wracam do swojego</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>To jest to</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Ruszaj</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>Minęło</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Po co tu przyszedłeś?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Jedno zadanie, w kilku słowach</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>TERAZ</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Tylko najbliższe dziesięć minut. Nic więcej.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>Czego naprawdę potrzebujesz?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Twój następny zgodny z tobą krok</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Skróty, wszędzie</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Nic nie zostanie zachowane, dopóki ich nie przeniesiesz. Potem będą wysyłane do Vellmory razem z Twoimi wiadomościami, żeby Cię znała. Możesz tu w każdej chwili usunąć dowolną część.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Twoja Vellmora wie o Tobie (%lld) z: %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Zapomnij wszystko</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Zapisano w postaci zaszyfrowanej na tym komputerze.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Nie udało się zapisać na tym komputerze. Fakty nie zostały jeszcze zachowane; spróbuj ponownie.</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Co pamiętam</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Udało Ci się to przetrwać.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Twoje 20 minut minęło. Jak się czujesz?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Twój Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Twoja Vellmora myśli…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Twoje rozmowy zostają na tym komputerze, zaszyfrowane.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Twoje imię</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Twoje check-iny Ridid i twoje imię, przez twoje konto Torvanel. Pamięć Vellmory zostaje na każdym urządzeniu.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto tym samym kontem Torvanel co na iPhonie.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchronizowanie…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Ostatnia synchronizacja: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Kto idzie z tobą?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmory</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Święci</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Posłuchaj</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Idź z: %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ idzie z tobą</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>KLEJNOTY</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Zdobądź więcej</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Klejnoty: minuty głosu, obrazy SI i dodatkowe odczyty ekranu. Kliknij, aby zdobyć więcej.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby kupić klejnoty.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 klejnot to minuta głosu, obraz albo odczyt ekranu ponad dzisiejsze darmowe. Wspólne z twoim iPhone&apos;em.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Otwiera bezpieczną płatność w przeglądarce.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Twój pulpit nie pokazuje powiadomień z Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>Tekst na ekranie blokady nigdy nie pokazuje Twojej intencji, dziennika ani niczyjego imienia.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Rozmawiam z Tobą.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Przemyślam to.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Dobrze, to się liczy na dziś.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Czas zwolnić; jutro może poczekać.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Co jest dziś tą jedną najważniejszą rzeczą?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Jestem tu, kiedy mnie potrzebujesz.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, Twoja Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Dotrzymana</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Dotrzymana w połowie</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Odpuszczona</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Zamknięcie o %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Ustal ją</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Słucham…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Słucham. Zrób pauzę, aby wysłać.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Powiedz to: twoje słowa trafią do twojej Vellmory, gdy zrobisz pauzę</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Porozmawiaj ze swoją Vellmorą…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Zadzwoń do swojej Vellmory: rozmowa głosowa na żywo. 1 klejnot za minutę; niewykorzystane minuty wracają.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Co pamięta twoja Vellmora</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Krótkie notatki z waszych rozmów, przechowywane zaszyfrowane na tym komputerze. Wrażliwe są używane tylko wtedy, gdy sam wrócisz do tematu.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>O tobie</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Mów do mnie</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Co mnie tu sprowadziło</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Na co liczę</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Nie podano</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Wkrótce</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Z naszych rozmów</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Jeszcze nic.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Nie pytaj</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Zapomnij to</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Zapomnij wszystko, także rozmowy</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Urodziny: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Mówiłeś, że: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Jutro</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Kopiuj</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Zapytaj jeden z umysłów biblioteki. Odpowiedzi pochodzą tylko z ich własnych słów, z cytatami.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Słucham. Zrób pauzę, aby zakończyć.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Dyktuj</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Esencja</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Świat wewnętrzny</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Autentyczność</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Twoja seria</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Rozpęd</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Twoja linia</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Twoja ranga</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld dni</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Zobacz swoją linię Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Zobacz swoją linię Esencji</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>W rozmowie</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Omów swoją linię %@ z %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Co pokazuje i jedna rzecz do zrobienia dalej.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Poziom %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, o poziom dalej.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Teraz jesteś: %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Teraz jesteś: %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mityczny</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Luminarz</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Przewodnik</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Budowniczy</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Praktyk</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Uczeń</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Odkrywca</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Poszukiwacz</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Wiara · Tradycja hinduska</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Z biblioteki Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Źródło</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Twój dzień: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Twój zwykły poziom pojawi się po kilku dniach.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Dokładnie na Twoim zwykłym poziomie.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld powyżej Twojego zwykłego poziomu.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld poniżej Twojego zwykłego poziomu.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Przechwytywanie ekranu nie jest dostępne w Waylandzie. Zaloguj się do sesji X11, aby Ostrelle OS mógł widzieć twój ekran.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Skróty globalne (Ctrl+Alt+Space, Ctrl+Alt+B i Ctrl+Alt+A) wymagają sesji X11; w Waylandzie są niedostępne.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>O Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Ustawienia…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Otwórz Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ukryj Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Edycja</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Wytnij</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Wklej</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Widok</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Pełny ekran</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Pomoc</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Skróty klawiszowe</translation>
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
        <translation>Zamknij na razie (Esc). Zapytam ponownie później.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Mikrofon lub rozpoznawanie mowy jest wyłączone. Włącz je w Ustawienia → Uprawnienia.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>Rozpoznawanie mowy jest teraz niedostępne. Wpisz tekst.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Nie udało się uruchomić mikrofonu. Wpisz tekst.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Nic nie zostało usłyszane. Kliknij mikrofon i spróbuj ponownie.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>Rozpoznawanie mowy teraz nie działa. Wpisz tekst.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>Zakup klejnotów nie jest jeszcze dostępny. Spróbuj ponownie wkrótce.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Plany nie są jeszcze dostępne. Spróbuj ponownie wkrótce.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>Rozliczenia nie są jeszcze dostępne.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Płatność jest teraz niedostępna (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Najpierw się zaloguj.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>Logowanie nie jest dostępne w tej wersji.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>Logowanie zostało anulowane.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Żadne konto Torvanel nie używa tego adresu e-mail. Najpierw zarejestruj się w aplikacji Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Ten kod wygasł lub jest nieprawidłowy. Wyślij nowy.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Zbyt wiele prób. Odczekaj minutę, a potem wyślij nowy kod.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>Logowanie nie zwróciło sesji.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>Logowanie nie powiodło się.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>Logowanie nie powiodło się (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>Logowanie nie wróciło do aplikacji. Adres powrotu może nie być jeszcze dozwolony.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Ten link nie zawierał logowania. Wyślij nowy z tego komputera.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Ten link pochodzi z innego urządzenia lub starszej wiadomości. Wyślij nowy z tego komputera.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Wpisz 6-cyfrowy kod z wiadomości e-mail.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>Synchronizacja nie powiodła się (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Zapytam cię dziś o %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Zapytam cię jutro o %@.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Zapytam cię o %1$@: %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Cofnij</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Rozumiem</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Zamknij pełny ekran (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Pełny ekran (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Ustawienia (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Twoje konto, plan i logowanie</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Zaloguj się lub załóż konto Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Wybierz swoją Vellmorę</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Rozmowa głosowa na żywo, jak przez telefon. 1 klejnot za minutę; niewykorzystane minuty wracają.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Przegadaj to na głos, bez użycia rąk</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Troje z Council of 33 dołączy do twojej następnej wiadomości</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Zwiń do pływającej kulki (dalej słucha)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Mniejszy</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Zakończ tryb głosowy (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Argument jest za długi: najwyżej %lld znaków.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>Polecenie jest za długie, by przekazać je do Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Program innego użytkownika zajmuje gniazdo Ostrelle OS, więc niczego nie przekazano.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>To za długie, by o tym porozmawiać: najwyżej %lld znaków.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Ta intencja jest za długa: najwyżej %lld znaków.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Nie można uruchomić Ostrelle OS: folder na jego gniazda, %@, nie należy wyłącznie do ciebie. Usuń go albo ustaw XDG_RUNTIME_DIR na prywatny folder.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS nie może sam uruchomić się ponownie na tym komputerze</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>Zabezpieczenie działa, dopóki Ostrelle OS jest uruchomiony. Po jego zamknięciu nic go ponownie nie uruchomi: brakuje menedżera usług użytkownika (systemctl --user) albo odrzucił on usługę zabezpieczenia.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Twoje rozmowy nie są zapisywane: pęk kluczy, w którym jest ich klucz, jest zablokowany albo nie działa. Nowe wiadomości są przechowywane do jego otwarcia; jeśli zamkniesz program wcześniej, zostaną utracone.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Twoje rozmowy nie są zapisywane: ich klucz w pęku kluczy jest uszkodzony, więc zapisanych rozmów nie da się otworzyć. Pozostają nietknięte na dysku.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Nie udało się zapisać Twoich rozmów. Sprawdź, czy dysk nie jest pełny i czy można zapisywać w Twoim folderze domowym.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Twoje rozmowy nie są zapisywane: zapisanych rozmów nie da się odczytać ani odłożyć na bok, więc pozostają bez zmian.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Nie udało się odczytać zapisanych rozmów, więc rozpoczęto nową historię. Stary plik zachowano tutaj: %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Oceń Ridid w zakładce Dziś, a Twoja linia zacznie się tutaj.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>Esencja, którą zdobywasz, pojawia się tutaj dzień po dniu.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Sprawdź swój świat wewnętrzny w zakładce Dziś, aby zacząć tę linię.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Oceń, na ile byłeś wierny sobie, a wykres pojawi się tutaj.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Średnia</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Ocenione dni</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>z %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Razem</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% równowagi</translation>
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
        <translation>ludzkie ja</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>wyższe ja</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Ostatnio: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Bilans</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>od −24 do +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Pozytywne</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Negatywne</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>wierny sobie</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid to Twój check-in (70%), to, na ile byłeś wierny sobie (15%), i Twój świat wewnętrzny z ostatnich czterech tygodni (15%). Nie Twoja wartość, tylko Twój obecny sygnał.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): jak często odczuwałeś każde z uczuć w ciągu ostatnich czterech tygodni.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>W równowadze</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Skłaniasz się ku wyższemu ja</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Skłaniasz się ku ludzkiemu ja</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Ludzkie ja</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Wyższe ja</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Jeszcze bez odczytu</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>W przepływie</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Nabierasz rozpędu</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Łapiesz rytm</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Kalibrujesz się na nowo</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Początek</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>Znaleziono %lld dla „%@”</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Wszystko</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Odpowiada tylko słowami autora %@: %lld sprawdzonych wersów, każdy z przypisem.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Zapytaj</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Zapytaj: %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Zapytaj bibliotekę</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Uwolnienie się</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Wybierz głos</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Najpierw wybierz głos</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Wyczyść (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Skopiowano</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Kreatywność</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Etyka</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Każda odpowiedź pochodzi z własnych słów autora, należących do domeny publicznej.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Praca wewnętrzna</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Nauka</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Odpuszczanie</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Głosy biblioteki są częścią Vantor na komputer i Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Miłość</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Nastawienie</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Śmiertelność</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Natura</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Na razie nic dla „%@”.</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Na %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Jeden wers naraz.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Odporność</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Zapisz</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Zapisano</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>Nie udało się wczytać wyszukiwania. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Szukaj wersów, autorów i lekcji</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby zapytać bibliotekę.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>Biblioteka jest teraz niedostępna.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>Ta sama biblioteka co na %@: każdy wers należy do domeny publicznej i podaje źródło.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Ten głos nie mógł odpowiedzieć. Spróbuj ponownie.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Czas</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Spróbuj jednego słowa, jak odwaga, żal czy cierpliwość, albo nazwiska autora.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>Nie udało się wczytać Zwoju mądrości. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LEKCJA SPOŁECZNOŚCI</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>„%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Nie można połączyć się z serwerem Torvanel. Nie wydano żadnego klejnotu.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Opisz chwilę ze swojego najlepszego możliwego życia. Vellmora ją namaluje. Trzymaj ją tam, gdzie ją zobaczysz.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Rozpisz życie, które budujesz.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Zobacz, kim się stajesz.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Niedzielny poranek za rok: przebiegłem półmaraton i gotuję dla rodziny…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Nie udało się odczytać tego pliku.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Nie udało się skopiować tego obrazu.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Ludzie, z którymi budujesz życie</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>Obraz się nie udał. Nie wydano żadnego klejnotu.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>Obraz został namalowany, ale nie udało się go zapisać na tym komputerze.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Kim się stajesz, w perspektywie lat</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Twoja tablica jest pusta. Twój pierwszy obraz trafi tutaj, obok obrazów twoich celów.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Twoje słowa trafiają raz do modelu obrazów SI i nie są przechowywane. Obraz zostaje na tym komputerze.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Kolumna dla każdej dziedziny życia, którą śledzisz, karta dla każdej rzeczy w niej.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Dodaj listy: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Dodane listy: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Zaimportowano: listy %lld%@, karty %lld%@.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Dodaj kartę</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Dodaj listę</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Dodaj obraz…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Dodaj kartę</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Dodaj listę</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Dodaj lub zaimportuj</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Dodaj do tablicy</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animacja</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Tablica</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Ciało, sen i liczby, które obserwujesz</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Karta</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Zmień obraz…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Wybierz eksport JSON z Trello albo eksport CSV lub Markdown z Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Wybierz obraz tła…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Fajne rzeczy do zrobienia</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Tworzenie</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Codzienny protokół</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Usuń kartę</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Usuń listę</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Marzenia, podróże i wielkie wyzwania</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Rycina</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Wpisz kartę</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Z Apple Notes lub dowolnego tekstu (wklej)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Z Notion (eksport CSV lub Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Z Trello (eksport JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Cel</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Wdzięczność</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Zdrowie</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Jak buduje się pieniądze, jedna dźwignia dziennie</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importuj z Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>W Apple Notes zaznacz tekst notatki i skopiuj go (Ctrl+A, Ctrl+C), a potem wklej tutaj. Nagłówek albo wiersz kończący się na „:” zaczyna listę; każdy punkt lub wiersz pod nim to karta.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Dołącz przykładowe karty</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Tusz</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Wizja życia</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Nazwa listy</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Ja</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Przenieś do</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Moje wartości</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Moi ludzie</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Moja praca</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Nie znaleziono w nim list ani kart.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Na razie nie ma czego dodać.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Tablice Notion: wyeksportuj jako CSV lub Markdown, a potem użyj Dodaj lub zaimportuj.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Malujemy twoją scenę… to potrwa około pół minuty.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Obraz olejny</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Wklej notatkę</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Wklej z Notatek</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Wybierz dowolne. Później możesz zmienić ich nazwy, kolejność lub je usunąć.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Obrazy</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Dowody, w miarę upływu roku</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relacje</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Przypomnienia</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Usuń tło</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby tworzyć obrazy.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Duch</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Zacznij od proponowanych list</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Proponowane listy z przykładami…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Proponowane listy</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Potrzebny jest klejnot. Więcej zdobędziesz w sekcji Klejnoty na pasku bocznym.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Kilka rzeczy, które dziś liczą się najbardziej</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Pytania, które zadajesz sobie co tydzień</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Zasady, którymi się kierujesz</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Wizja teraz</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Zobrazuj swoje najlepsze ja</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Zobrazuj · 1 klejnot</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Akwarela</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Zamożność</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Przegląd tygodnia</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>To, co już cię wspiera</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>To, co cię uziemia</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>To, co tworzysz i dajesz światu</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>To, co musisz usłyszeć w trudny dzień</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Które dziedziny życia śledzisz?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Twoje rzeczy nie do negocjacji, po kolei</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Kolumna dla każdej dziedziny życia, którą śledzisz, karta dla każdej rzeczy w niej.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Namaluj to</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Malowanie…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Coś poszło nie tak.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Nie udało się połączyć z Torvanel. Kolejna próba za 15 minut.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 dzień z iPhone’a</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>Dni z iPhone’a: %lld</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · miejsce %lld z %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · seria: %lld dni</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>dotrzymane: %lld · otwarte: %lld</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Dzień wcześniej</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Dzień później</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Zobowiązuję się</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Kopiuj, wyślij lub zapisz</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-mail…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Dla kogoś, kto nie korzysta z Torvanel. Zawiera Twoje liczby, zobowiązania, dzisiejsze ukończone zadania i tytuły Twoich celów.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Zobowiązuję się…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Dotrzymaj słowa</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Połącz się z przyjacielem, rywalizuj w zespole i składaj obietnice z datą.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Złóż jedną obietnicę z datą</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Jedna konkretna obietnica z datą jest lepsza niż pięć ogólnikowych.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Zapisz jako plik tekstowy…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Powiedz to komuś na głos.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Wyślij podsumowanie dokądkolwiek</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Tekst</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Ten tydzień</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Twój zespół Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Twój partner w Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Twoje zobowiązania</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Twoi bliscy · na trudną noc</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>do %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>zaproś przyjaciela</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>dotrzymane</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>połączono</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>po terminie · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>załóż lub dołącz</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>miejsce %lld z %lld zespołów w tym tygodniu</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>Od 2 do 8 osób. Ridid zespołu to 7-dniowa średnia wszystkich, a opuszczony dzień liczy się jako zero.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Zespół liczący %lld os.</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Każdy z tym kodem może dołączyć przez 7 dni, maksymalnie 8 osób.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Zrób check-in w sekcji Dziś, aby dodać swój wynik. Opuszczony dzień liczy się dla zespołu jako zero.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Check-in zrobiony dziś</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Dni z rzędu, w które wszyscy zrobili check-in</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Tablica globalna</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Dołącz do: %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Dołączyć do: %@? Liczba osób: %lld.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Dołączyć do: %@? Liczba osób: %lld.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Dołącz do zespołu</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Opuść</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Opuścić ten zespół?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Sprawdź</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Utwórz kod zaproszenia</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Nowy kod</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Dziś jeszcze nie</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Wysyłanie dzisiejszego wyniku…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Pokaż na tablicy globalnej</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby założyć zespół lub do niego dołączyć.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Załóż zespół</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Załóż zespół</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ ZESPOŁU · 7 DNI</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>Zespół jest pełny</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Nazwa zespołu</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>Tablica pokazuje miejsce, liczebność i wynik. Nigdy nazwy zespołu.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Byłoby miejsce %lld z %lld · poza tablicą</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Twoje imię, które zobaczą</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Twoje wyniki odchodzą razem z Tobą. Jeśli jesteś ostatni, zespół przestaje istnieć.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Twój zespół</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Zespół widzi Twoje imię, dzisiejszy check-in i 7-dniową średnią. Nic więcej.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ nie włącza dopingu</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ dopinguje Cię dzisiaj.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Przyjmuj doping</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Dopinguj: %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Dziś już dopingowano</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Kopiuj kod</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Kopiuj link</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Wyślij link e-mailem…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Jeszcze nic nie udostępniono</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Zaproś przyjaciela</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Kończy się dla was obojga, razem z całym dopingiem.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Zostać partnerem: %@?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Dołącz kodem</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Zakończyć to partnerstwo?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Jeden doping dziennie</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Jednorazowy, ważny 7 dni. Wpisuje się go w Torvanel na telefonie lub komputerze.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Udostępniono %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Zaloguj się w sekcji Konto, aby połączyć się z partnerem w Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Masz otwarty kod; nowy go zastąpi.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Udostępniasz tylko ostatnie siedem dni i swoją serię. Nic z dziennika, celów ani rozmów.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Jesteście połączeni. Dni partnera pojawią się tutaj, gdy jego aplikacja je udostępni.</translation>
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
        <translation>Jeszcze %lld Esencji do poziomu %lld. Zdobywasz ją tylko tym, co robisz.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Pełny dzień</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Wznieś się</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Wznieść się do rangi %@?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Wzniesienie</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Wzniesienie %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>Na poziomie %lld możesz się wznieść, dziesięć razy, zachowując swój poziom.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Zorza</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Brąz</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Brązowy emblemat</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Niebiański</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Niebiański emblemat + drobinki gwiazd</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Kosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Przejdź do następnej rangi</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Świt</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diament</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Diamentowy emblemat + iskrzenie</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Zmierzch</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Wieczny</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Wieczny emblemat + pulsująca poświata</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Złoto</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Złoty emblemat + złoty pasek postępu</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>W Ustawienia › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>POZ %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Poziom %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Poziom %lld · %@. Jeszcze %lld Esencji do poziomu %lld. Kliknij, aby zobaczyć swoją rangę.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Poziom %lld, najwyższy. Kliknij, aby zobaczyć swoją rangę.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Najwyższe wzniesienie: status legendy</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Mityczny emblemat + holograficzny profil</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Obsydian</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Obsydianowy emblemat + ciemna aura</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Osobowości zdobyte z rangą</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platyna</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Platynowy emblemat + animowany pierścień</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Najpierw osiągnij poziom %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Sanktuarium</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Sceny · za każdą stroną</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Srebro</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Srebrny emblemat + lśniący tytuł</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Gwiezdne pole</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Świątynia</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Najwyższy poziom.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Tytuły</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Transcendentny</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Bez wzniesienia</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Odblokowuje się na poziomie %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Bez rangi</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Użyj sceny %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Dziś udało ci się zrobić każdą część – to twój pierwszy pełny dzień.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Dziś udało ci się zrobić każdą część. Pełnych dni: %lld.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Zachowujesz swój poziom. Zmienia się twój emblemat.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Ten dzień osłoniła tarcza</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Paski pokazują dni dotrzymane w każdym okresie; biały znacznik to okres poprzedni. Liczba to zmiana twojego Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Najlepsza seria</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Dziennie</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Tygodniowo</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Miesięcznie</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>Co 7 dotrzymanych dni zdobywasz tarczę i możesz mieć ich 3. Opuszczony dzień automatycznie zużywa jedną, więc jedno potknięcie nigdy nie przerywa twojej serii.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Poprzedni okres</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Tarcza</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Tarcze</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Obecność</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Obecność · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Obecność, jaśniej, gdy w większej harmonii</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Seria</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Ten miesiąc</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>dni dotrzymanych</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>dotrzymane dziś</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>dziś jeszcze otwarte</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>bez tarcz</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>NAJLEPSZA</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Równowaga świata wewnętrznego i zewnętrznego · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>DZIEŃ W HARMONII</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>DNI W HARMONII</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Otwórz za pomocą…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>TARCZE</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Zapisz jako…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Udostępnij serię</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>TEN TYDZIEŃ</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>Dotrzymane dni: %lld z %lld (%lld w poprzednim miesiącu).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>Dotrzymane dni: %lld z %lld (%lld w poprzednim tygodniu).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Zrób check-in jeszcze przez kilka dni, by porównać dziś ze swoim tygodniem.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Zrób check-in w Ridid, by zobaczyć dziś na tle swojego tygodnia.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>Słabnie</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Jeszcze nie zaczęte</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Nabiera tempa</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Oceń Ridid przez %lld dni, by zobaczyć trend.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid spadł o %lld w ciągu miesiąca.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid spadł o %lld w ciągu tygodnia.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid wzrósł o %lld w ciągu miesiąca.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid wzrósł o %lld w ciągu tygodnia.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>Rośnie</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Obecność</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Stabilnie</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Dzisiejszy Ridid to %@ względem ostatnich siedmiu dni.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Nie można połączyć się z serwerem Torvanel pod adresem %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Twój Vellmora nie mógł teraz tego zaplanować.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Kalendarz jest wyłączony. Włącz go w Ostrelle OS → Ustawienia → Kalendarz.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Nie udało się dodać do kalendarza: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>żaden kalendarz nie przyjmuje nowych wydarzeń.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Pozwolić Ostrelle OS korzystać z Twoich kalendarzy?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS odczytuje dzisiejsze wydarzenia, żeby planować wokół nich, i dodaje wybrane przez Ciebie bloki, każdy z przypomnieniem, do kalendarza wybranego w Ustawienia → Kalendarz. Możesz to tam zmienić w każdej chwili.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Kalendarz domyślny</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Dodawaj nowe wydarzenia do</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoizm</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Międzyreligijnie</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Odpuszczanie</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Stoicko</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amen</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Przytrzymaj…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Przytrzymaj, by rzec amen</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Naciśnij i przytrzymaj, by zakończyć modlitwę. Tak podtrzymasz dzisiejszą serię.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Modlitwa na dziś</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Modlitwa na dziś wieczór</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Dziś już modlitwa</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Niecała minuta</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>Następna modlitwa: %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Zapisz tę modlitwę</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Esencja · dni modlitwy: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>Czego potrzebujesz?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Inna</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Modlitwy wczytują się z kompilacją aplikacji.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Dziś już się modliłeś</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Dni modlitwy: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Zapisane · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n modlitwa</numerusform>
            <numerusform>%n modlitwy</numerusform>
            <numerusform>%n modlitw</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Na to, co dźwigasz</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Święte tradycje</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Modlitwa i zawierzenie</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Zanieś to Bogu, Źródłu, swojemu wyższemu ja.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Każdego dnia modli się ponad miliard ludzi. Dziś jesteś jednym z nich.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Módl się do</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Pan</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Bóg</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Wszechświat</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Zmienia początek modlitw domowych.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Przekłady w domenie publicznej; każdy podaje swoje wydanie.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Dodaj modlitwę do zakładek, by trzymać ją tutaj.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>zostało %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuta koherencji.</numerusform>
            <numerusform>%n minuty koherencji.</numerusform>
            <numerusform>%n minut koherencji.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuta oddechu pudełkowego.</numerusform>
            <numerusform>%n minuty oddechu pudełkowego.</numerusform>
            <numerusform>%n minut oddechu pudełkowego.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuta długiego wydechu.</numerusform>
            <numerusform>%n minuty długiego wydechu.</numerusform>
            <numerusform>%n minut długiego wydechu.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuta spokoju 4-7-8.</numerusform>
            <numerusform>%n minuty spokoju 4-7-8.</numerusform>
            <numerusform>%n minut spokoju 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Spokój 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Kilka minut spokojnego oddechu. Podtrzymuje serię i daje Esencję.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Oddech pudełkowy</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Oddychaj jeszcze raz</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Wydech</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Koherencja</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Wróć do swojego ciała.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Zakończ wcześniej</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Pięć wdech, pięć wydech. Spokojnie i równo.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Cztery wdech, pauza, wydech, pauza. Oczyszcza głowę.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Pauza</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Cztery wdech, siedem pauzy, osiem wydech. Na wyciszenie.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Długość</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Wydech dłuższy niż wdech. Uspokaja ciało.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>Dzisiejsza seria trwa.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Wskazówki Vellmory</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Zostaje na tym komputerze. %@ tylko proponuje pomoc w skontaktowaniu się z nimi i nigdy z nikim się nie kontaktuje.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>Dni w ciągu dwóch tygodni: %lld%@</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>Wybrano %lld z %lld</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Dodaj</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Kopiuje wiadomość i otwiera Twoją aplikację poczty lub wiadomości, jeśli taka jest. Wysyłasz ją sam.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Uczciwość</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Odwaga</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Rodzina</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Wiara</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Rzemiosło</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Wolność</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Życzliwość</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Dyscyplina</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Spokój</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Rozwój</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Służba</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Wypełnia się, gdy Twoje intencje służą wartości %@ i ich dotrzymujesz. Siedem dotrzymanych dni wypełnia go.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Napisz do: %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Imię</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Nazwij swój orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Jeszcze nie służyła</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Albo własnymi słowami</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Telefon lub e-mail (opcjonalnie)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Trzy rzeczy, za którymi mają stać Twoje dni. Każda poranna intencja może służyć jednej z nich.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Ty · Wartości</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Twój orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Koniec</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>Czas pomiędzy</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Nowy początek</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ może zaproponować słowa na podstawie tego, co jej opowiesz. Słowa, które zapiszesz, są Twoje, a ona używa ich tak, jak je zapisano.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Praca, związek, miejsce albo wersja Ciebie, która już nie pasuje. Nazwanie tego okresu zmienia to, jak %@ z Tobą rozmawia.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Czas przełomu</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Tożsamość, rola, nawyk…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Ardżuna osunął się na siedzisko rydwanu,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>i upuścił łuk i strzały, z sercem pełnym bólu.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Czy z czegoś wyrastasz?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Lepsze twe własne dzieło, choć spełnione z błędem,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagawadgita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Zamknij kilka dni wieczornym podsumowaniem, a to się wypełni: czego dotrzymałeś, co odpuściłeś i czy zrobiłeś to dla samej pracy.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>To, co się rodzi</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Zakończ ten okres</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Znajdź z %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Z Bhagawadgity</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>Z Twoich wieczornych odpowiedzi na tym komputerze.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Pomóż mi odnaleźć moją dharmę. Zadawaj mi jedno pytanie naraz.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Pomóż mi sprawdzić, czy to naprawdę moja dharma.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Ukryj wcześniejsze wersje</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>własne zadanie, jak umie, choćby i zawiódł,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>To, co trwa</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Jak się zmieniało</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Chyba z czegoś wyrastam. Pomóż mi ocenić, czy to czas przełomu.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Jestem w czasie przełomu. Pomóż mi tam, gdzie teraz jestem.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Twoimi słowami</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Twoimi słowami · wersja %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Niech prawe czyny będą</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Moja dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Mój czas przełomu</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Nazwij to tylko wtedy, gdy pasuje.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Podane jako nauka Gity, mapa jednej tradycji. Wieczorne pytanie — dla samej pracy czy dla tego, co Ci daje — pochodzi z 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>To, z czego wyrastasz</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Czas przełomu</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Czas przełomu · od %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Powiedz „tak”, a %@ będzie więcej pytać i mniej naciskać, będzie z Tobą opłakiwać dawne „ja” i nie stanie po niczyjej stronie w sprawie zaangażowanych osób.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Porozmawiaj o tym z %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Najpierw porozmawiajmy</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>niż cudze dzieło, choćby spełnione doskonale.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>niż brać cudze zadania, choćby wydawały się dobre.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>Gita zaczyna się od rozpaczy, w punkcie zwrotnym. Nauka przychodzi potem, w długiej rozmowie.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>Praca, która jest moja, to…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>twym motywem, nie owoc, który z nich płynie.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Co jest Twoje do zrobienia?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>To, co pozostaje prawdziwe…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Co pokazują Twoje wieczory · ostatnie 30 dni</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Kim się stajesz…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges opisał przemianę jako koniec, potem niejasny czas pomiędzy, a potem nowy początek. To w czasie pomiędzy kształtuje się nowe „ja”.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Tak, jestem w nim</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Ty · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Ty · Okres</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Twoje wartości mówią, co się liczy. Twoja dharma to praca, która jest Twoja, a znajdziesz ją w tym, co pokazują Twoje własne dni.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>dla pracy</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>dla korzyści</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>połowicznie</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>odpuszczone</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>lepiej jest, by człowiek czynił</translation>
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
        <translation>1 godzina</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 godziny</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Dodano na %1$@, godz. %2$@, z przypomnieniem 10 minut wcześniej.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Następny miesiąc</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Dodaj do kalendarza</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Zaplanuj</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Kiedy</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Na</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Wskazówka Vellmory</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Najpierw oddech</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Nie teraz · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Najpierw pooddychaj ze mną.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld min · wszystko inne schodzi na bok</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Zakończ skupienie</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Inne aplikacje zostają bez zmian: ten pulpit nie pozwala Ostrelle OS ich ukryć.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Usłysz, co jest teraz najważniejsze, i zablokuj całą resztę. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>Otwarte: %lld, dopasowane do twojego kalendarza</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Dopasuj swoje 3 sprawy do kalendarza</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>Co teraz?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Jeden następny krok z twoich zadań, celów i samopoczucia</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Twój następny krok</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Dodaj do moich 3 spraw</translation>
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
        <translation>1 godz.</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>Jedna z dzisiejszych 3 spraw.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Krok w stronę: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Nie ma czego zaplanować: najpierw dodaj dzisiejsze 3 sprawy albo kroki celów.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>„Plan my day” musi widzieć twoje zajęte godziny. Włącz to w Ostrelle OS → Ustawienia → Kalendarz.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>Nie zmieściło się przed 21:00: %lld. Jutro też jest dobrze.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>Dodano bloki do kalendarza: %lld.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Zaplanowano w Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Twoje otwarte zadania i kroki celów, dopasowane do tego, co już jest w kalendarzu.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Dodaj zadanie do zaplanowania…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Dodaj wszystko do kalendarza</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ to czyta…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>Nawyki: %lld</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>Listy: %lld</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 nawyk</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 lista</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Dodaj do tego komputera</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Dodane do tego komputera</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Dodano · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Odpowiedz głosem</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Zapytaj: %@ w Umysłach</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Zacznij dzień</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Ciało</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Spokój</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Nie udało się połączyć z katalogiem przewodników. Pokazujemy przewodniki dołączone do aplikacji.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Codzienny protokół jako lista na Twojej tablicy</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Każdy może dać Twojemu Vellmorze głos, dodać codzienny protokół i listy do Twojej tablicy oraz wnieść własne pytania do dziennika. Wszystko, co doda, możesz zmienić lub usunąć.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Wieczór zakończony</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Wieczorne podsumowanie</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Wieczór · Dziennik</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Wieczór: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Zakończ</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Skupienie</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Za darmo. Możesz go usunąć w każdej chwili.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Jego pytania na stronie Dziennik</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Jego głos i pytania do dziennika znikną. Listy dodane do tablicy zostaną, chyba że usuniesz je również.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Pytania do dziennika</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Listy na Twoją tablicę wizji</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Przejrzyj jeszcze raz</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Tworzone przez zespół Torvanel i sprawdzane przed publikacją.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Tworzone przez zespół Torvanel. Więcej pojawi się po otwarciu katalogu.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Poranek zakończony</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Poranna intencja i wieczorne podsumowanie, z odpowiedzią Twojego Vellmory. Odpowiadaj głosem, kiedy chcesz.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Poranek · Dziennik</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Poranek: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Dalej</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Brak przewodników.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Otwórz tablicę</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programy działające w Twoim komputerze.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Cel</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lektura</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Usuń przewodnik i jego listy z tablicy</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Usuń przewodnik, zachowaj karty</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Usunąć ten przewodnik?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Ustaw dzień. Zamknij dzień.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Zatrzymaj głos</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Zaktualizuj do wersji %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Napisz tyle, ile chcesz</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Pisz tutaj</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Możesz pozwolić, by dzisiejszy dzień się domknął.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Twój Vellmora zadaje każde pytanie na głos; odpowiadaj, mówiąc.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Twój Vellmora zachowuje własne zasady bezpieczeństwa i opiekę w kryzysie. Przewodnik nadaje tylko ton i kierunek.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Twój Vellmora mówi jako %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Twój Vellmora jako %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Twój kierunek jest wyznaczony.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Tutaj pojawią się Twoje minione poranki i wieczory.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>dodany</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>wieczór</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>dziennik</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>przegapione? napisz teraz</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>poranek</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>mówi przez Twojego Vellmorę</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>dziś wieczorem</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>napisane</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Poranny Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Wybierz, co dziś się liczy.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Wieczorna refleksja</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Przejrzyj dzień i wybierz, co dalej.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Jak się teraz czujesz?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Ciężko</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Płasko</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Pełen życia</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Co doceniasz w swoim życiu?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Jak zachowasz dziś spokój?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Do czego zmierzasz?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Które 3 zadania dałyby mi poczucie spełnienia po ich ukończeniu?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Co jest w mojej mocy?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Co nie jest w mojej mocy?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Jaką myśl chcę puścić, zanim zacznę dzień?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Kim chcesz być dzisiaj?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>W jakim stanie zostawił cię dzisiejszy dzień?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Kiedy byłeś dziś w najlepszej formie?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Czy jest chwila, którą rozegrałbyś inaczej?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>Czy coś ważnego zostało niedokończone?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Częściej odpowiadałeś czy reagowałeś?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Co kierowało dziś twoimi wyborami?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Czy to odzwierciedla osobę, którą chcesz być?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Jaką jedną rzecz zrobisz jutro?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Co chciałbyś puścić?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>W masce</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Ostrożny</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Różnie</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Prawie ja</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>W pełni ja</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Szczerze o swoich granicach, bez maski, bez grania.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Rano</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Po południu</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Wieczorem</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>O dowolnej porze</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Nawodnienie + elektrolity</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Bez telefonu przez pierwsze 15 minut</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Modlitwa, cisza lub uziemienie</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Ruch, spacer lub rozciąganie</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Trening</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Przeczytać jedną myśl</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Bez kofeiny po 15:30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Jedna znacząca rozmowa</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Chronić porę snu</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld dziennie</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 dziennie</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · dzień przerwy</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · seria %lld dni · najlepiej %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · najlepiej %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld z %lld zrobione</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Zrobione. Dotknij ponownie, by cofnąć.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Zapisz jedno</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Na ile byłeś dziś wierny sobie?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Edytuj…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Usuń nawyk</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>dziś</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Nawyk, np. Przejść 8–12 tys. kroków</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>dni wykonania</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Nowe nawyki</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Co będziesz robić każdego dnia?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Albo własny</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Edytuj nawyk</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Usuń</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Na teraz</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Nowy nawyk</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Zacznij od kilku małych nawyków.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Wybierz kilka na początek. Każdy ma cel, dni wykonania i porę dnia.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Wybierz swoje nawyki</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Dzień</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Tydzień</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Miesiąc</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Rok</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>dzienny przegląd zovoz</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>tygodniowy przegląd zovoz</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>miesięczny przegląd zovoz</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>roczny przegląd zovoz</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld zrobione</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld docenione</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld przekierowań</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Następny dzień</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Następny tydzień</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Następny rok</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Twój Vellmora czyta check-iny, ukończone zadania i podziękowania z tego dnia, a potem nazywa Twoje sukcesy, jedną zmianę i Twój cel.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Twój Vellmora czyta check-iny, ukończone zadania i podziękowania z tego tygodnia, a potem nazywa Twoje sukcesy, jedną zmianę i Twój cel.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Twój Vellmora czyta check-iny, ukończone zadania i podziękowania z tego miesiąca, a potem nazywa Twoje sukcesy, jedną zmianę i Twój cel.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Twój Vellmora czyta check-iny, ukończone zadania i podziękowania z tego roku, a potem nazywa Twoje sukcesy, jedną zmianę i Twój cel.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid mój dzień</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid mój tydzień</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid mój miesiąc</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid mój rok</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Sukcesy</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Zmiana</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Przejrzyj ponownie</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Spójrz wstecz, potem zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Codziennie, co tydzień, co miesiąc, co rok. Co zrobiłeś, jedna szczera zmiana i dokąd zmierzać dalej.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Dodaj obraz tego, jak to wygląda, gdy stanie się prawdą</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Nazwij to, co budujesz.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Dzisiejsze 3 rzeczy są pełne. Najpierw ukończ lub wyczyść jedną.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Kim się stajesz</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Cel to tutaj obietnica dana sobie, z powodem i pierwszym krokiem dziś.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Dodaj cel</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Dodaj swój pierwszy cel</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Bo %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Podziel na tygodniowe kroki</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Wybierz obraz dla „%@”</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Zrobione: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Osiągnięty</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Jak dziś</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Oznacz jako osiągnięty</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Oznacz jako zrobione: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Oznacz jako niezrobione</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Nowy cel</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Postęp</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Zaplanuj kroki od nowa</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Usuń cel</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Przebiec 3 km po pracy</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Przebiec półmaraton</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Żeby moje ciało nadążało za tym, czego chcę od życia</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Kroki</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>Cel</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Maksymalnie trzy. Zobacz to, nazwij, dlaczego to ważne, i urzeczywistnij to dziś.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Co budujesz?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Dlaczego to ważne</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>we wszystkich celach</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>zrobione w tym tygodniu</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>z 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Z Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Dlaczego to ważne: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Zezwól na wszystko</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Masz już aplikację Torvanel? Zaloguj się tak samo.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Zablokuj to, co cię rozprasza. Gdy kusi, Vellmora kieruje cię gdzie indziej.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>O kalendarz i sterowanie przeglądarką zapytamy przy pierwszym użyciu.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Sprawdzono %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Sama sprawdza aktualizacje.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Nie udało się sprawdzić. Spróbuj za chwilę.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Pobieranie Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Codziennie za darmo: 5 Quibr i 3 odczyty ekranu Rudiz Ov. Potem po 1 klejnocie za każdy.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Za darmo. Jedno konto dla aplikacji Torvanel i tego komputera; daje Vellmorze głos.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Chroń mnie</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Usłysz swoje wyższe ja, poznaj tę jedną rzecz do zrobienia, a resztę odsuń na bok.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Odpowiedzi na dziennik wysyłają to, co napisałeś. Twoje podsumowania, cele, dziennik i blokady zostają na tym komputerze.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Pozwól Vellmorze widzieć i słyszeć</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Poznaj swoją Vellmorę.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Mikrofon i mowa</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Poranek i Wieczór są włączone. Nazwij swojego orlina w Ty i zmieniaj wszystko w Ustawieniach. Ctrl+/ pokazuje wszystkie skróty.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Nic nie jest przechowywane ani używane do trenowania, i nic nie jest wysyłane, dopóki nie zapytasz.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Naciśnij Ctrl+Alt+Spacja nad czymkolwiek. Vellmora patrzy i mówi ci, co to znaczy.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: usłysz swoje wyższe ja i skup się na tej jednej rzeczy.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Zobacz wszystkie</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Ustaw raz</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Udostępniaj Vellmorze, gdy pytasz</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Zaloguj się kiedy chcesz na dole paska bocznego: pytania, Rudiz Ov i głos wymagają konta.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Zaloguj się lub utwórz konto</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Żeby Vellmora widziała, na co wskazujesz, tylko gdy naciśniesz skrót.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Zajmie to około minuty.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Naciśnij, by zapytać o cokolwiek. Przytrzymaj, by rysować na ekranie i powiedzieć, czego chcesz; puść, by zapytać. Esc zamyka.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora patrzy na to, co jest na ekranie za tym oknem, i nazywa jedną rzecz. Zużywa jedną z dzisiejszych darmowych quibr.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Trzy przełączniki, raz. Nic nie jest wysyłane, dopóki nie zapytasz.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Wypróbuj quibrę teraz</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Wyłącz udostępnianie</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Co dokładnie jest udostępniane</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>To, co jest pod kursorem, trafia na serwer Torvanel po odpowiedź. Nigdy nie jest przechowywane ani używane do trenowania.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Gdy pytasz, zrzut ekranu spod kursora, tekst obok, twoje pytanie i słowa twoich ostatnich quibr z minionych pięciu minut trafiają na serwer Torvanel, który pyta model SI (AI) o odpowiedź.</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Mądrość w chwili, gdy jej potrzebujesz, o wszystkim na ekranie. Twoje wyższe ja prowadzi twoje ludzkie ja, jeden prawdziwy krok naraz.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Jesteś w środku.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Wszystko gotowe</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Twoja Vellmora, głos, klejnoty i plan są takie same jak w aplikacji Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Dokończ dostęp do ekranu</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Nie udało się zresetować. Linux nie ma na to przełącznika: na ekranie logowania wybierz sesję X11, a potem otwórz Ostrelle OS ponownie.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Przeciągnij w górę</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Przyznaj dostęp</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>Już tam jest</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>Włączone</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Wyloguj się, wybierz sesję X11 lub Xorg na ekranie logowania i zaloguj się ponownie.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Jeszcze nie działa. Ta sesja nie pozwala żadnej aplikacji czytać ekranu: zaloguj się w sesji X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Na pulpicie X11 Ostrelle OS może czytać ekran pod wskaźnikiem. W Waylandzie nie może tego żadna aplikacja.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Otwórz ponownie ustawienia pulpitu</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Naciśnij Przyznaj dostęp, by sprawdzić, czy Vellmora widzi twój ekran.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Czytanie ekranu wymaga X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Otwórz ponownie Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Otwórz ponownie, by dokończyć</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Zresetuj i zapytaj ponownie</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>Dostęp do ekranu jest włączony</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Pomiń przeciąganie, już jest na liście</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Przełącz się na sesję X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Włączone, a nadal nie działa? Ta sesja może w ogóle na to nie pozwalać.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora widzi tylko wtedy, gdy naciśniesz skrót.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Ekran można już czytać. Ostrelle OS musi się uruchomić ponownie, by zacząć widzieć.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Ustawienia pulpitu nie mają przełącznika czytania ekranu. Działa to w sesji X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 rzeczy do zrobienia</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Poczuj, że żyjesz</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Doceniaj</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Twój następny mały krok</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Gdzie się potykasz</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>dodaj trzy</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>ustawione</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>otwarte</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld z 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>rano zapisane</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>rano otwarte</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>wieczór zapisany</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld dziś</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld z 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>bilans %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>modlitwa odmówiona</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>nic</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Pokaż wszystkie (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Pokaż mniej</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Ukryj zrobione</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Obiecałeś sobie: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Termin minął %@. Dotrzymując obietnic danych sobie, budujesz zaufanie do siebie.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Zrób dziś najmniejszą część albo wyznacz uczciwie nowy termin.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Twoja seria (dni: %lld) jest dziś wciąż otwarta</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Nawykiem jest to, że się pojawiasz; cała reszta na tym się opiera.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Minuta oddychania ją podtrzyma.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Przestałeś robić check-in</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>Dni bez odczytu Ridid spośród ostatnich 3: %lld. To, na co nie patrzysz, dryfuje.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Oceń teraz Ridid. To zajmie trzydzieści sekund.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>Rzeczy na dziś wciąż otwarte: %lld</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>Rzeczy na dziś wciąż otwarte: %lld</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>Dzień się przechyla. Niedokończone sprawy idą za tobą do jutra.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Zacznij od najmniejszej: %@. Dwie minuty.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>„%@” stoi w miejscu</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Cel bez ruchu staje się życzeniem.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Mówiłeś, że to ważne, bo %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Zrób jeden krok: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Podziel go na tygodniowe kroki w Celach, a potem zrób pierwszy.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>Rozproszenia ciągnęły cię w tym tygodniu (razy: %lld)</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Każde szarpnięcie kosztuje skupienie, nawet gdy wygrywasz.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Zablokuj swoje blokady na godzinę i odłóż telefon do innego pokoju.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Od trzech dni nic nie piszesz w dzienniku</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Bez refleksji dni się powtarzają, zamiast się budować.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Napisz dziś wieczorem jedną szczerą linijkę.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Ostatnio nie czułeś się w zgodzie ze sobą</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Autentyczność wynosiła średnio %@ na 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Nazwij jedno miejsce, w którym działasz wbrew sobie, i przegadaj to.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Napisz jedną linijkę: jak zachowasz dziś spokój?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Twój cel główny: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Jedna z trzech rzeczy na dziś.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Krok w stronę celu: %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>Dzisiejszy ruch w stronę celu: %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Zapisz jedną rzecz, którą chcesz dziś zrobić.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Z głowy na papier.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Oceń, na ile czujesz się teraz w zgodzie ze sobą.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Trzydzieści sekund. Pokaże ci, od czego zacząć.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Oddychaj przez minutę.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Najpierw uspokój ciało; reszta stanie się łatwiejsza.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Zamknij dzień: jaką jedną rzecz zrobisz jutro?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Wstań, wypij szklankę wody i wyjrzyj przez okno.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Reset, gdy nic innego nie chce ruszyć.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Po prostu zacznij i poświęć dwie minuty na: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Po prostu zacznij. Dwie minuty też się liczą.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Małe kroki zrobione dziś i dni dotrzymane w tym tygodniu</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 tydzień</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Mniejszy krok, coś innego albo zapytaj Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Pełny rozmiar</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Zmniejsz</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Coś innego</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Poproś Vellmora o jeden</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Skup się na</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Bez jednego celu</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Zapisz to</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Oceń teraz</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Oddychaj teraz</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Zacznij 2 minuty</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Liczy się do dzisiaj · +Esencja</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Jedna rzecz, którą chcesz dziś zrobić</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Na twoich 3 rzeczach · +Esencja</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Twój pierwszy wpis · +Esencja</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Dni z rzędu: %lld%@ · +Esencja</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid dziś: %lld · +Esencja</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Start za tobą. To najtrudniejsza część.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Kontynuuj, dopóki to ci odpowiada.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Dwie minuty za tobą.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Dokończ to albo nie trać rozpędu.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Zrobione</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Stabilność</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Wykonanie</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Regulacja</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Domknięcie</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Sen, podstawa, równowaga</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Działanie, doprowadzanie do końca</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Spokój pod presją</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Kończenie tego, co rozpoczęte</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Jak bardzo jesteś dziś w zgodzie ze sobą?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Zapisz check-in</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Zrób check-in ponownie</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Dzisiejszy rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>Wybrane przekierowania: %lld · utrzymane blokady: %lld</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Pełnia życia</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Co sprawiłoby, że poczuję dziś pełnię życia?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Do zrobienia</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 rzeczy do zrobienia, po których poczuję, że coś osiągnąłem</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Zadanie %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Z Ostrelle OS: jedna z dzisiejszych 3 rzeczy.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 rzeczy, które doceniam w dzisiejszym dniu</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Dobrze</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Przyjemnie</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Szczęśliwy</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Radosny</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Zadowolony</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Źle</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Nieprzyjemnie</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Smutny</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Przestraszony</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Zły</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Rzadko</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Czasami</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Często</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Bardzo często</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Pozytywne %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Negatywne %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>bilans</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Powtórz</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 krótkich pytań o to, jak często w ciągu ostatnich czterech tygodni czułeś się dobrze, a jak często źle.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Sprawdź mój świat wewnętrzny</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Kwestionariusz dobrostanu (Diener, 2009), a nie odczyt energii czy częstotliwości.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Jak często w ciągu ostatnich czterech tygodni czułeś się…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Zobacz mój bilans</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Działanie</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Świadomość</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Zdobywaj ją, pytając, wybierając przekierowania, robiąc check-in, kończąc zadania i dotrzymując blokad.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Gdzie się potykasz · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Nic się nie sypie. Trzymaj rytm.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Napraw to teraz</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>PRZEJDŹ DO</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Wszystkie strony</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Tablica wizji</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Na dziś gotowe</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>Wieczór od 17:00</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Pytania wieczorne</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Pytania poranne</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld z %lld dzisiaj</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Dodaj pierwszy</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n zainstalowany</numerusform>
            <numerusform>%n zainstalowane</numerusform>
            <numerusform>%n zainstalowanych</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Przeglądaj przewodniki</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Listy: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Zacznij tablicę</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Zrobione dzisiaj</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Uspokój oddech</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Zapytaj wielki umysł</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>TWOJA NAJLEPSZA WERSJA</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Nazwij, kim chcesz być.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Zapisz swoją dharmę</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Jedno zdanie własnymi słowami. Każdy dzień mierzy się właśnie nim.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Z czego składa się dzisiejszy wynik</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Dzisiejszy wynik dnia: z czego się składa</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>TERAZ</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Zobacz, kim się stajesz</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Zapisz, kim chcesz być</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>NAJLEPSZA WERSJA</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>BY BYĆ BLIŻEJ</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>KROK %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Ktoś, kto potrafi: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Samopoczucie: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>Nawyki: %lld z %lld</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, dopiero początek</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, korekta kursu</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, łapiesz rytm</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, nabierasz rozpędu</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, w przepływie</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Dziś jeszcze nic nie zapisano</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Jeszcze %n punkt</numerusform>
            <numerusform>Jeszcze %n punkty</numerusform>
            <numerusform>Jeszcze %n punktów</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Cały dzień jako najlepsza wersja siebie</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld powyżej twojej normy</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld poniżej twojej normy</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>dokładnie w twojej normie</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Twoja norma: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Zamknij dzień dziś wieczorem</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Oceń, jak bardzo czujesz się w zgodzie ze sobą</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Odpowiedz na pytania poranne</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Napisz dzisiejszą wieczorną refleksję</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Zapisz swoje nawyki</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Pomódl się, oddychaj albo zrób reset</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Dokończ jedną z 3 rzeczy</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld z 3 zrobione</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 rzeczy</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Pełny dzień.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Minuta dla siebie</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Zrób check-in, aby zobaczyć dzisiejszy Ridid</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Seria dni</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Seria dni, podtrzymana dziś</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Esencja, zrównoważona w %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Każda część dzisiejszego dnia jest zrobiona.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intencja</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Dalej: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Praktyka</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Módl się</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Pomódl się lub pooddychaj</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Zobacz swoją linię Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Ustal jedną na dziś</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Zacznij</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Rzecz %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Dzisiejsza droga</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld Z %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Dzień dobry.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Dobry wieczór.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Stań się tym, kim wciąż mówisz, że chcesz być.</translation>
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
        <translation>Inna myśl</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Wszystko jest ukryte. Dostosuj przywróci dowolny element.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Twój dzień</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Pokaż, ukryj lub przeciągnij dowolne pole</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Dostosuj Dziś…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Dostosuj Dziś (%n ukryty)…</numerusform>
            <numerusform>Dostosuj Dziś (%n ukryte)…</numerusform>
            <numerusform>Dostosuj Dziś (%n ukrytych)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Dostosuj Dziś</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Resetuj</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Pokaż</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Ukryj</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Pokaż: %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Ukryj: %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Ukryj to pole. Przywrócisz je przez Dostosuj.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>Dzisiejsza mądrość</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Teraz i twoja najlepsza wersja</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Twój dzień, narysowany</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Przejdź do</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intencja ustalona</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intencja dotrzymana</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Dziennik poranny</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Dziennik wieczorny</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Nawyki (brak na dziś)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Praktyka</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Nawyki: %1 z %n</numerusform>
            <numerusform>Nawyki: %1 z %n</numerusform>
            <numerusform>Nawyki: %1 z %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 sprawy: %n z 3</numerusform>
            <numerusform>3 sprawy: %n z 3</numerusform>
            <numerusform>3 sprawy: %n z 3</numerusform>
        </translation>
    </message>
</context>
</TS>
