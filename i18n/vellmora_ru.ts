<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>Передача данных SI отключена. Включите её в Ostrelle OS → Настройки → Конфиденциальность.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Делиться данными с вашей Vellmora?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Когда вы задаёте вопрос, Ostrelle OS отправляет на сервер Torvanel снимок экрана под курсором, текст рядом с ним, ваш вопрос и текст нескольких последних quibras за последние пять минут, а сервер запрашивает ответ у модели SI (ИИ). Ответы в дневнике отправляют то, что вы написали. Ничего не сохраняется и не используется для обучения, и ничего не отправляется, пока вы не спросите.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Это можно отключить в любой момент в разделе Настройки → Конфиденциальность.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Разрешить и продолжить</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Не сейчас</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>Подтверждение паролем недоступно на этом компьютере (не запущен агент аутентификации polkit), поэтому разблокировка выполняется без него.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Не удалось преобразовать ваши данные в JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Не удалось экспортировать ваши данные</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Ничего не сохранено. %@</numerusform>
            <numerusform>Ничего не сохранено. %@</numerusform>
            <numerusform>Ничего не сохранено. %@</numerusform>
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
        <translation>Нельзя удалить данные, пока блокировки закреплены</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Вы закрепили свои блокировки. Удаление данных сняло бы их раньше срока, поэтому придётся подождать до его окончания.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Удалить всё на этом компьютере?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Ваши отметки, дневник, цели, Суть, блокировки и настройки на этом компьютере будут удалены, и вы выйдете из аккаунта. Ваш аккаунт Torvanel и самоцветы не пострадают. Это действие нельзя отменить.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Удалить и выйти</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>До этого момента нельзя ничего разблокировать, отключить категорию или выйти из Ostrelle OS. Если программу закрыть, она откроется снова.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Отмена</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Закрепить</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Вы заблокировали это, чтобы беречь своё время. Если всё ещё тянет, оставьте блокировку на сегодня.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Оставить блокировку</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Разблокировать</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>Теперь ваша Vellmora отвечает, слушает и говорит на этом языке. Цитаты из библиотеки остаются в оригинале.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Текст приложения изменится после его перезапуска.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Открыть календарь серии</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Сразу меняет размер текста в приложении. Чтобы увеличить всё на компьютере, выберите крупный текст в настройках экрана вашего рабочего стола.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Глубинный смысл</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Не удалось выполнить вход</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Скачать</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Позже</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Не удалось проверить обновления</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Проверьте подключение и повторите попытку.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ готова к установке</numerusform>
            <numerusform>Ostrelle OS %@ готова к установке</numerusform>
            <numerusform>Ostrelle OS %@ готова к установке</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Перезапустите, чтобы обновить. Ваши данные и разрешения сохранятся.</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Перезапустить для обновления</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>У вас последняя версия</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Вы закрепили свои блокировки. До их окончания Vellmora остаётся включённой.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Читать ответы вслух</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Space (удерживайте, чтобы рисовать и говорить)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Голосовой режим</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Заблокировать активное окно   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Голос</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Открыть Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Связаться с поддержкой…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Выйти из Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Счёт за сегодня</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Рассчитан по тому, что вы сделали сегодня.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Автоматически (%@)</numerusform>
            <numerusform>Автоматически (%@)</numerusform>
            <numerusform>Автоматически (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>Слушаю… %@ ответит на любой вопрос</numerusform>
            <numerusform>Слушаю… %@ ответит на любой вопрос</numerusform>
            <numerusform>Слушаю… %@ ответит на любой вопрос</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Введите вопрос — ответит %@…</numerusform>
            <numerusform>Введите вопрос — ответит %@…</numerusform>
            <numerusform>Введите вопрос — ответит %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Спросите — ответит %@… или нажмите Enter: что здесь?</numerusform>
            <numerusform>Спросите — ответит %@… или нажмите Enter: что здесь?</numerusform>
            <numerusform>Спросите — ответит %@… или нажмите Enter: что здесь?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Слушаю. Сделайте паузу или нажмите Ctrl+Alt+Space, чтобы отправить, или начните печатать.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Enter отправляет снимок этого экрана, текст рядом с курсором и ваш вопрос. Ничего не сохраняется.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Удерживайте Ctrl+Alt+Space: обведите нужное и скажите, что хотите · отпустите, чтобы спросить · Esc — отмена</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS не может считать изображение экрана</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>Дисплейный сервер отклонил захват экрана. Разрешите Ostrelle OS захват экрана в настройках рабочего стола, затем перезапустите программу.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Функция Rudiz Ov пока недоступна.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Не готово.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS не может сохранить ваши настройки</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Изменения, внесённые сейчас, будут потеряны при выходе из программы. Проверьте, не заполнен ли диск и доступна ли ваша домашняя папка для записи.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Не удалось перезапустить Ostrelle OS</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Новый язык будет применён при следующем запуске Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ смотрит…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Закрыть</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Углубиться вместе с вашей Vellmora: почему это важно и чего это от вас требует</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Новый разговор</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы говорить со своей Vellmora.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Разговоры на этот месяц закончились.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Это заняло слишком много времени. Попробуйте ещё раз.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Нет связи с вашей Vellmora. Проверьте сеть и попробуйте ещё раз.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Слишком много сообщений. Переведите дух и попробуйте чуть позже.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Ваша Vellmora сейчас не смогла ответить. Попробуйте ещё раз.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Сегодня</translation>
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
        <translation>Дневник</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Привычки</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Свиток мудрости</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Молитвы</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Дыхание</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Умы</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Руководства</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Ценности</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Цели</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Дхарма</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Сезон</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Видение</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Подотчётность</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Обзоры</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Ограда</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Аккаунт</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Настройки</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Разговор</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Границы</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Люди</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Библиотека</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Вы</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Ваше намерение и ваш день</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Говорите, звоните или смотрите на экран вместе</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Свиток мудрости, молитвы, дыхание, умы и руководства</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Ценности, цели, дхарма и люди</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Пространства</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Закреплённые</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Закрепите страницу</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Использовать классическую боковую панель</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Использовать боковую панель пространств</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Открепить от боковой панели</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Закрепить на боковой панели</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Сбросить порядок боковой панели</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Закрепить «%@» на боковой панели</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Перейти к любой странице или действию (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Контент для взрослых</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Соцсети</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Азартные игры и ставки</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Видео и стриминг</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Трейдинг и крипта</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Алкоголь</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Табак и вейпы</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Сайты знакомств на ночь и измен</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Порно- и веб-кам-сайты, а также любой адрес, где есть xxx, hentai, nsfw и тому подобное.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Ленты, созданные, чтобы вы листали без конца: Instagram, TikTok, X, Facebook, Snapchat, Reddit и другие.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Букмекеры, казино и покер: bet365, DraftKings, FanDuel, Stake и другие.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Бесконечное видео: YouTube, Twitch, Netflix, Kick и похожие.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Биржи, графики и ленты монет, которые снова и снова тянут проверить цены.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Магазины и доставка алкоголя: Drizly, Total Wine, ReserveBar, Minibar и похожие.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Вейп- и табачные магазины: Element Vape, Juul, VaporFi, Smokingpipes и другие.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Приложения для случайного секса и измен: Tinder, Grindr, Feeld, Ashley Madison и похожие.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Похоть</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Зависть · Гордыня</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Алчность</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Лень</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Чревоугодие · Опьянение</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Чревоугодие · Зависимость</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Отвлечение</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Желание, которое использует вместо того, чтобы чтить. Кам в сикхизме; третья заповедь в буддизме.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Неверность тела и сердца. Прелюбодеяние — курехит в сикхизме и запрещено во всех авраамических религиях.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Сравнивать и показываться. Аханкар (эго) в сикхизме; хасад (зависть) в исламе.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Хотеть большего ни за что. Лобх в сикхизме; майсир в исламе.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>Тяга проверять, гнаться и копить. Лобх в сикхизме; танха (жажда) в буддизме.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Позволять часам проходить мимо. Уныние (акедия) у ранних монахов; тамас в индуистской мысли.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Затуманивание ума. Хамр в исламе; пятая заповедь в буддизме.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Тело во власти тяги. Курехит в сикхизме.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>То, что уводит вас от того, кем вы становитесь.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Ислам</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Христианство</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Иудаизм</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Сикхизм</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Буддизм</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Индуизм</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Ограды, которые соблюдают многие мусульмане: от опущенного взгляда до отказа от хамра и майсира.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Ограды, которые соблюдают многие христиане: от чистоты сердца до субботнего покоя.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Ограды, которые соблюдают многие евреи: цниют (скромность) и Шаббат как особый день.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Ограды из Сикх Рехат Марьяды, включая два из четырёх курехитов.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Ограды из пяти заповедей и наставлений Будды мирским последователям.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Ограды, которые соблюдают многие индуисты, укоренённые в самообуздании (брахмачарья) и чистоте (шауча).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Субботний покой</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Шаббат</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>День упосатхи</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>День без экранов — для богослужения, семьи и отдыха.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Начните его до зажигания свечей. Он заканчивается примерно через 25 часов, после наступления темноты.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Дни соблюдения по лунному календарю, которые часто проводят с меньшим числом отвлечений.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Опускать взгляд и хранить целомудрие (Коран 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Хамр, опьяняющее (Коран 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Майсир, азартные игры (Коран 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>Зина и то, что к ней ведёт (Коран 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Чистота сердца и взгляда (Мф 5:8, 5:28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Верность в браке (Евр 13:4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Многие конфессии советуют воздерживаться: довольство важнее выгоды (1 Тим 6:6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Цниют, скромность, и охрана глаз (Числа 15:39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Верность и святость в отношениях (Исход 20:13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Многие откладывают ленты в Шаббат и в праздники.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Табак, один из четырёх курехитов (Сикх Рехат Марьяда).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Прелюбодеяние, один из четырёх курехитов (Сикх Рехат Марьяда).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Опьяняющее принимать нельзя (Сикх Рехат Марьяда).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>Похоть (кам), один из пяти воров.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Пятая заповедь: воздерживаться от одурманивающего, что затуманивает ум.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Третья заповедь: воздерживаться от сексуальных проступков.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Назван одним из путей растраты богатства (Сигаловада-сутта, Дигха-никая 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Правильная памятливость: оберегать чувства от бесконечной жажды.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Брахмачарья, власть над желанием.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Многие традиции избегают опьяняющего ради ясности и чистоты (шауча).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>О нём предостерегают игра в кости в «Махабхарате» и «Плач игрока» в Ригведе (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>по желанию</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>пусто</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>Включено оград: %lld</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>Включено оград: %lld</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>Приложений: %lld</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>Приложений: %lld</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>Сайтов: %lld</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>Сайтов: %lld</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Закреплено до %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora включена · Ctrl+Alt+Space</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Готова</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Намерения пока нет</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>СУТЬ</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Войти</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Или создайте аккаунт</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Ваш аккаунт</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Аккаунт и тариф</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>БЕСПЛАТНО</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Перейдите на страницу или сделайте что-нибудь…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Действие</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Действие · Ctrl+Alt+Space</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Задать намерение на сегодня</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Демо острова</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Заменено</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Завершить день сейчас</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Скрыть до завтра</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Вечерний итог</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Изменить намерение…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Открыть «Сегодня»</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Ваша Vellmora сейчас не смогла ответить (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы ваша Vellmora могла ответить.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Не удаётся связаться с сервером Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Утреннее намерение</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Молитва</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Выберите одно намерение на сегодня. Это займёт один вдох.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Завершите день: выполнено, наполовину или отпущено?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Минута молитвы ждёт вас.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Открыть</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Отпустить — это нормально. Я спрошу, что помешало.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Сначала выберите «Выполнено», «Наполовину» или «Отпустить».</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Вы выполнили намерение. +%lld Сути.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Вы выполнили намерение.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Вы прошли часть пути. +%lld Сути.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Вы прошли часть пути.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Вы отпустили намерение и сказали почему. Завтра утром спрошу снова.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Оно останется вверху экрана до %@, когда вы завершите день.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Напишите строку выше, чтобы задать его.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Вчера выполнено</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Вчера выполнено наполовину</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Вчера отпущено</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Вчера</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Доброе утро.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Одно намерение на сегодня</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Что сделает сегодняшний день прекрасным?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Оно служит</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Сначала один вдох со мной: вдох на 4, выдох на 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Задать намерение</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Не сегодня</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Завершить день</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Позвонить своей Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra на моём экране</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Мой ранг и открытия</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>До тех пор ни разблокировки, ни выхода. Выдержите и получите Суть.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Закрепите блокировки</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Ни разблокировки, ни выхода, пока не выйдет время. Выдержите и получите Суть.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Начните здесь</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Включите первую ограду</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Выберите, что сбивает вас с пути: включите ограду ниже или заблокируйте приложение. Каждая ограда остаётся вашим выбором.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Все ограды (%@) включены</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Включить все ограды (%@)</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Соблюдать: %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Соблюдать «%@» %lld ч?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Закрепить соцсети, видео и мои блокировки на %lld ч</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Для блокировки приложений нужен сеанс X11. В этом сеансе заблокированные приложения не скрываются; заблокированные сайты и закрепление продолжают работать.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>больше не спрашивать пароль для разблокировки</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Закреплено</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Выберите приложения для блокировки</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Готово</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Перемещение</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Ваша Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>На странице</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Окно</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Перейти к любой странице или действию</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Сегодня, Vellmora, Библиотека, Вы</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Следующее или предыдущее пространство</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Следующая вкладка</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Предыдущая вкладка</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Ваши закреплённые страницы</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Назад и вперёд</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Поговорить со своей Vellmora</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra на вашем экране, откуда угодно</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Листать Свиток мудрости</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Листать Vellmora</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>Основное действие страницы</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Закрыть окно или выйти из полноэкранного режима</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Эти сочетания клавиш</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab переключает кнопки и поля, если в настройках рабочего стола включена навигация с клавиатуры.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Эта страница скоро появится.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Начать</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Поиск приложений</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Оберегайте то, что велит оберегать ваша вера. Это по желанию, и каждая ограда остаётся вашим выбором.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>Практика различается в разных общинах и у разных людей. Это распространённые ограды, а не предписания.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Оберегать меня от</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Заблокированные приложения скрываются, как только открываются. Заблокированные сайты закрываются. Vellmora вмешивается и перенаправляет вас.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>До утра</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld ч</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Заблокировать приложение…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Ограды веры</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Ваш собственный список</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Выбрать приложения для блокировки…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Или нажмите</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>на чём угодно</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Добавьте сайт, например %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Заблокировать</translation>
    </message>
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>Для блокировки сайтов нужно управление браузером: Настройки → Разрешения → Управление браузером.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Лампа</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Император</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Сова мудрости</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Орёл</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Ангел</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Белый кролик</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Ягнёнок</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Осьминог</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Кошка</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Собака</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Хаски</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Самоед</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Лосось</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Архангел</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Священный свет</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Лев Иерусалима</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Мужество и служение</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Олень дхармы</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Древняя мудрость</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Греческая Vellmora</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Греческая небесная Vellmora</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Скандинавский Всеотец</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Египетский бог мудрости</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>тёплый &amp; ободряющий</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>спокойный &amp; устойчивый</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>мудрый &amp; внимательный</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>смелый &amp; защищающий</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>ясный &amp; бдительный</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>мягкий &amp; любознательный</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>добрый &amp; стойкий</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>гибкий &amp; чуткий</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>мягкий &amp; проницательный</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>устойчивый &amp; наблюдательный</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>мирный &amp; верный</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>трезвый &amp; стойкий</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>выносливый &amp; возвращающийся</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>ясный &amp; направляющий</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>мягкий &amp; исцеляющий</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>тихий &amp; озаряющий</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>отважный &amp; преданный</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>стойкий &amp; помнящий</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>мирный &amp; пробуждённый</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>рассудительный &amp; спокойный</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>стратегичный &amp; сияющий</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>защищающий &amp; решительный</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>мудрый &amp; дальновидный</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>учёный &amp; точный</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Старец</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Младший</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Нежный</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Сильный</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Тренер</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Бабушка</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Монах</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Воин</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>неспешный, глубокий, повидавший всё</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>живой, быстрый, любопытный</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>мягкий, нежный, успокаивающий</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>уверенный, твёрдый, прямой</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>энергичный, побуждает действовать</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>терпеливая, любящая, немного игривая</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>тихий, немногословный, присутствующий</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>неистовый, дисциплинированный, верный</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>День прошёл как задумано?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Сегодня утром вы хотели</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Выполнено</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>Наполовину</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Отпустить</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Что помешало?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>Вы делали это ради самого дела или ради того, что оно принесёт?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Ради дела</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Ради результата</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Честный итог дня?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>День завершён</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Я помолчу до утра.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Спокойной ночи</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Пропустить сегодня</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Ваша Vellmora не смогла ответить. Нажмите, чтобы попробовать снова.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 в %2, через %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Показать голосовой режим</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Завершить голосовой режим</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Скрыть кнопку голоса</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Скрыть кнопку голоса (вернуть её можно в настройках)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Поговорить: %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 слушает · нажмите, чтобы открыть</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Запуск…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Слушаю</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Думаю</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Говорю · нажмите, чтобы перебить</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>Пауза · нажмите, чтобы говорить</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Нажмите, чтобы попробовать снова</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Открыть чат</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Голос · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>По умолчанию</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Крупный</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Ещё крупнее</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · помнит важное, только на этом компьютере</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>Выбрано: %lld</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>Выбрано: %lld · выберите не меньше 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Ещё 20 минут</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Спросить Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Спросите Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Вдохните, а потом медленно выдохните. Почувствуйте ступнями пол.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Позвонить</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Выбрать…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Разговоры</translation>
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
        <translation>Дайте этому 20 минут.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Помоги решить</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Привет, я %@. Как мне вас называть?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Скрыть номера</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Я всё откладываю</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Я всё откладываю </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Я пытаюсь выбрать между </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Если хотите поговорить с кем-то прямо сейчас:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Если вам угрожает опасность, позвоните в местную экстренную службу.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Всё, отпустило</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Только Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Давайте вместе сделаем один медленный вдох.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Напишите своей Vellmora…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Выберите, кто участвует. Для каждого вопроса из вашего круга выбираются трое.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Enter — отправить · Shift+Enter — новая строка · Ваша Vellmora — это SI (ИИ), а не психотерапевт, врач или консультант. В кризисе? Позвоните или напишите на 988 (США) или в местную экстренную службу.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>ДЕРЖАТЬСЯ</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Посмотреть тарифы</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Участвуют: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Пропустить</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Меня кое-что беспокоит: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Запустить 20 минут</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Начать разговор</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Держитесь. Оно достигнет пика, а потом отпустит.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Обсудить</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Поговорить с кем-то сейчас</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Разговор о %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Council совещается…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Попробовать снова</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Тяга нарастает и спадает. Вам нужно пережить только эту.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Вернуть исходный круг</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Голос</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Что я помню</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Вы справились.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Ваши 20 минут прошли. Как вы?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Ваш Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Ваша Vellmora думает…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Ваши разговоры остаются на этом компьютере в зашифрованном виде.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Ваше имя</translation>
    </message>
</context>
</TS>
