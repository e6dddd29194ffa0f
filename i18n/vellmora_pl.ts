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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>Blokowanie stron wymaga kontroli przeglądarki: Ustawienia → Uprawnienia → Kontrola przeglądarki.</translation>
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
</context>
</TS>
