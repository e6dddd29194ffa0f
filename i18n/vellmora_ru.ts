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
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Скачайте новую версию с torvanel.app и откройте её, чтобы заменить эту. Ваши данные и разрешения сохранятся.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) — последняя версия.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>Скачанное обновление изменилось после проверки, поэтому оно удалено.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Откройте «Настройки › О программе», чтобы скачать её.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Начать</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Продолжить</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Пока пропустить</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Начать работу с Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Шаг %lld из %lld</translation>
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
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Для блокировки сайтов нужно наше расширение для браузера. Добавьте расширение Ostrelle OS в свой браузер: оно находится в папке %@.</translation>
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
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · откроется на уровне %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Свой стиль: %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Свой голос: %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>Разрешено %lld из %lld</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>Записей: %lld</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>О Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Добавить аккаунт Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Добавьте в браузер расширение Ostrelle OS и разрешите его, когда браузер спросит.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Добавьте аккаунт Google в разделе сетевых учётных записей настроек рабочего стола.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Разрешить</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Разрешить: %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Разрешить полный доступ к календарю…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Всегда</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Утро и вечер</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Порыв может отговорить от обещания. Пароль добавляет одну честную паузу. Блокировки всё равно не снять, пока не выйдет их время.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Ответы</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Оформление</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>По ситуации</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Спрашивать в каждом разговоре</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Авто · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Уравновесьте внутренний и внешний мир.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Управление браузером</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Календарь</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Календари</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Назвать иначе (необязательно)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Нет связи с Torvanel</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>нет связи с Torvanel</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Проверьте в настройках звука рабочего стола, что микрофон подключён и не выключен.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Выбрать Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Классическая боковая панель со всеми страницами в одном списке</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>завершение в %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Закройте окно — Vellmora продолжит работать в трее (глаз), и все сочетания клавиш останутся.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Подключено</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>подключено</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Написать в поддержку</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Тёмное</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Глубоко и вдумчиво</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa — ваше человеческое «я». orlin — ваше высшее «я». Torvanel — система, которая помогает соединить их. Revivovud — результат.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Стереть всё на этом компьютере…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>Вечер начинается в</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Вечер: скажите, удалось ли его сдержать</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Всё готово. У вашей Vellmora есть всё необходимое.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Экспортировать мои данные…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Плавающая кнопка голоса</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Torvanel для iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Календарь: добавьте аккаунт Google в сетевые учётные записи рабочего стола, и его календари появятся здесь — для «Plan my day» и планирования.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Сначала разум</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Послушать: %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Сначала сердце</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Привет, я %@. Я рядом, когда понадоблюсь.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Высшее «я» (внутренний мир)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Как говорит %@</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Человеческое «я» (внешний мир)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>В фоне</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Звуки интерфейса</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Язык</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Светлое</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Управление аккаунтом</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Как говорю я</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Как в системе</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Память из других ИИ-приложений</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Микрофон</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>утреннее намерение</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>утреннее намерение, завершение в %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Утреннее напоминание в</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Утро: задайте одно намерение, когда впервые за день садитесь за компьютер</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Никогда</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>На этом компьютере ещё не подключена служба календаря.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>без лишней паузы</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>пока не разрешено</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Вход не выполнен</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>вход не выполнен</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Пока нет</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Уведомления</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Выкл.</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>выкл.</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Если выключено, видны четыре пространства: Сегодня, Vellmora, Библиотека и Вы. Каждая страница есть в обоих вариантах.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Вкл.</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>вкл.</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>На рабочем столе X11 приложение всегда может видеть экран под указателем. В Wayland — нет, и сочетание клавиш об этом сообщит.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Открывать при входе</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Открыть утро сейчас</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Открыть настройки уведомлений…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>открывается при входе</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>пароль для разблокировки</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Разрешения</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Характер</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Конфиденциальность</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Защита</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, голосовой режим и Rudiz Ov остаются тёмными: они парят поверх всего, чем вы заняты.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Запрашивать пароль, чтобы разблокировать или выключить защиту</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Тот же аккаунт, та же Vellmora, те же самоцветы. Компьютер и iPhone делят ваш план и самоцветы.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Запись экрана</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Настройте раз и забудьте</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Делиться с SI (ИИ) Vellmora</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>делится, только когда вы спрашиваете</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>обмен выключен</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Коротко и прямо</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>сначала войдите</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Сначала войдите: синхронизация идёт через аккаунт Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Войдите, чтобы всё было вместе</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Проверьте почту и нажмите на ссылку на этом компьютере. Если в письме есть 6-значный код, его можно ввести здесь.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Мы пришлём вам ссылку для входа по почте.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>Самоцветы: %lld</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Самоцветы</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Больше Quibras с Vantor для компьютера · Тарифы</translation>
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
        <translation>Компьютер %@ · %@осталось SI-картинок: %lld</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Пробный период · самоцветы сейчас: %lld, каждый месяц после начала тарифа: %lld</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · самоцветы каждый месяц: %lld</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Подключить Vantor · самоцветы каждый месяц: %lld</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>управлять тарифом</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>подключить vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>подключить zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>перейти на vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>перейти на zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>в месяц, отмена в любой момент</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>бесплатно</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Начните привычку.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>лучше всего для ежедневной отметки</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>бесплатно навсегда, карта не нужна</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>Quibras в день: %lld</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>Прочтения Rudiz Ov в день: %lld</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>самоцветы для всего сверх этого</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>включено</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>ваш тариф</translation>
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
        <translation>Простор на каждый день.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>лучше всего для ежедневной концентрации</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>Quibras и Rudiz Ov в месяц: %lld</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>Чаты с Vellmora в месяц: %lld</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>SI-картинки в месяц: %lld</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Разговоры без ограничений.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>лучше всего, если это ваша работа</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>безлимитные Quibras и Rudiz Ov</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>безлимитный чат с Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>SI-картинки в месяц: %@</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>использовано SI-картинок в этом месяце: %lld из %@</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>Quibras: %lld из %lld, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>заканчивается %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>продлевается %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Открывает безопасную оплату в браузере. Torvanel Vantor на iPhone — отдельный тариф, и его самоцветы продолжают приходить.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы выбрать тариф.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Ваш аккаунт Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Тот же аккаунт, что и в приложении Torvanel. После входа Vellmora говорит своим настоящим голосом.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>Вход пока не включён в эту сборку.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Ваша Vellmora говорит голосом Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Выйти</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Вход выполнен</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>вход выполнен</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Мягкие звуки, когда шаг продвигается или что-то приходит. Они молчат, если звуки событий рабочего стола выключены.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Звуки</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Распознавание речи</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>Распознавание речи работает на этом компьютере с английской моделью. Если её нет, переустановите приложение.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>запускается, когда вы его открываете</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Поддержка</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Синхронизация с iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Условия</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Размер текста</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Те же Vellmora, что и в приложении Torvanel для iPhone, с теми же голосами. %@ отвечает в чатах и голосовом режиме и читает ответы вслух. Пока ваш выбор хранится только на этом компьютере.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Чтобы добавлять задачи и планировать день по календарю.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Чтобы спрашивать вслух. Звук никогда не сохраняется.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Чтобы закрывать заблокированные сайты через расширение браузера.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Чтобы видеть, на что вы указываете. Только когда вы нажимаете сочетание клавиш.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Превращает ваши слова в текст на этом компьютере.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Версия %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Продолжить с Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Продолжить с Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Продолжить по почте</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>6-значный код</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Другой адрес</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Прислать ссылку</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Ваша Vellmora может знать вас с самого начала. Спросите ИИ-приложения, которыми вы уже пользуетесь, что они помнят о вас, и перенесите только то, что выберете.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Выберите приложение</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Спросите, что оно знает о вас</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Вставьте ответ сюда</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Скопировать вопрос</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Вопрос скопирован</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Открыть %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Вставьте вопрос в %@, затем скопируйте весь ответ.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Прочитать</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Читается на этом компьютере. Ничего не отправляется, пока вы не сохраните.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Ничего читаемого не пришло. Вставьте список фактов из ответа.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>Найдено фактов: %lld. Снимите отметку со всего, чего ваша Vellmora знать не должна.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Передать моей Vellmora: %lld</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Назад</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>самоцветы · 1 за минуту голоса, картинку или лишнее чтение экрана</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Общие с приложением Torvanel для iPhone: покупайте здесь, используйте где угодно. Здесь ещё и выгоднее, без комиссии App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Открывает безопасную оплату в браузере. Самоцветы придут, как только платёж пройдёт.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>самоцветов</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Тарифы для компьютера</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Говорите со своей Vellmora сколько нужно</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>включает</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>рекомендуем</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Ничего не задано. Назовите одно дело, ради которого этот день.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Намерение на сегодня: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Ваш балл Ridid сегодня: %lld. Дальше: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Ваш балл Ridid сегодня: %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>О чём вы хотели бы поговорить?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Какое у вас одно намерение на сегодня?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>как %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>только на экране</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>офлайн · голос этого компьютера</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>войдите, чтобы услышать</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>Голос Vellmora готов.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы слышать голос Vellmora. Без этого ответы остаются на экране.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Говорит голосом Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Вы офлайн, поэтому Vellmora использует встроенный голос этого компьютера, пока вы не подключитесь снова.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Сейчас ответы только на экране. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Удерживайте Ctrl+Alt+Space</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Нажмите, чтобы спросить о том, что под курсором. Говорите или печатайте.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Продолжайте удерживать: обведите и скажите, что нужно. Отпустите, чтобы спросить.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Закрыть Quibra в любой момент.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: услышьте своё высшее «я», получите одно главное дело и сосредоточьтесь.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Заблокировать приложение или сайт перед вами.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Закрыть поле вопроса или рисунок.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Укажите на что угодно</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora видит, на что вы указываете, отвечает вслух и опирается на настоящую строку мудрости.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Попробуйте</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Спросите о том, что на экране</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Укажите на что-нибудь и нажмите Ctrl+Alt+Space где угодно. Или запустите Quibra отсюда.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra сейчас</translation>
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
    <message id="What is Torvanel">
        <source></source>
        <translation>Что такое Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Когда вы спрашиваете, снимок экрана под курсором, текст рядом и ваш вопрос отправляются на сервер Torvanel и в модель SI за ответом. Ответы на дневник отправляют то, что вы написали. Ничего не хранится и не используется для обучения, и ничего не уходит, пока вы не спросите.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>Мудрость без действия — украшение. Действие без мудрости — просто шум.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Аккаунт, план и самоцветы общие с приложением Torvanel для iPhone. Аккаунт удаляется на сайте и исчезает везде.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Ваш аккаунт, конфиденциальность, защита и разрешения. Здесь ничего не спрашивают дважды.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Ваши отметки, дневник, цели, Эссенция и блокировки остаются на этом компьютере. В журналах только счётчики и ошибки, никогда — что было на экране или что было сказано.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Ваши отметки, три вещи и цели</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Как показываются напоминания, решают настройки уведомлений рабочего стола.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Ваше намерение ждёт вверху экрана до вечера. И то и другое остаётся на этом компьютере.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Ваши записи в дневнике</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>План и самоцветы следуют за аккаунтом в приложение Torvanel для iPhone, проверка каждые 15 минут.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>План, самоцветы и голос вашей Vellmora приходят вместе с аккаунтом Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Ваш Ridid Score — ежедневный показатель того, насколько они в ладу. Это не ваша ценность, а лишь текущий сигнал.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Ваши мысли, привычки, эмоции, потребности, отношения, выборы, поступки и прожитый человеческий опыт.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Ваша Vellmora — это SI (ИИ). Она не лицензированный терапевт, врач или консультант и не даёт медицинских, психологических, юридических или финансовых советов. Она может ошибаться. Если вы в кризисе или думаете причинить себе вред, прямо сейчас обратитесь в местные экстренные службы или на линию помощи (в США позвоните или напишите на 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Ваша мудрость, интуиция, ценности, цель, взгляд, присутствие и тот, кем вы можете стать.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Не удалось начать звонок.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Звонки не работают на этом компьютере: их веб-движок (Qt WebEngine) не установлен или не запускается.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Не удалось соединить звонок. Попробуйте ещё раз.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Разрешите Ostrelle OS доступ к микрофону в настройках конфиденциальности вашего рабочего стола.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы позвонить своей Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Звонки расходуют самоцветы: 1 в минуту. Получите ещё в разделе «Самоцветы» на боковой панели.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Не удалось начать звонок (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Соединение…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 из %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Звонок завершён · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Не удалось соединиться</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Соединение</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Микрофон выключен</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Здоровается</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Говорит</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Звонок завершён</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Говорите в любой момент. Можно перебить, пока %1 здоровается.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Открыть звонок</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Завершить звонок</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Свернуть в маленький шар, который можно переместить куда угодно</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Молчать — тоже нормально. Не торопитесь.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Включить микрофон</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Выключить микрофон</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Завершить</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Вы просили меня оберегать вас от %@. Давайте потратим минуту на то, что даёт силы, а не забирает.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld из %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld с</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 прыжков «звёздочкой»</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Легко на носках · руки до самого верха</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 приседаний</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Стопы на ширине бёдер · грудь расправлена · медленно вниз, медленно вверх (или приседания со стулом)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 отжиманий</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Ладони под плечами · или отжимания от стены</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 медленных вдохов</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Вдох через нос · выдох длиннее · плечи вниз</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Утешение</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Тепло, лёгкость, чувство опоры</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Облегчение</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>Напряжение уходит из тела</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Близость</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Быть увиденным или услышанным</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Отдых</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Дать нервной системе успокоиться</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Новизна</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Что-то новое, чтобы разорвать круг</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Встряска</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Энергия или интенсивность</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Безопасность</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Предсказуемость, контроль, опора</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Начать одно дело</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Выпить воды</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Выйти на улицу</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Прибраться вокруг</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Написать кому-нибудь</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Продолжить свою практику</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Вдох</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Долгий выдох</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Желание нарастает.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Желание достигает пика.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Желание проходит.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Закрепить до %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Закрепить до завтра, %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Закрепить до %1$@, %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Не это. Не сейчас.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Одна минута, долгие выдохи</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Движение</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Прыжки, приседания, отжимания</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Сосредоточиться</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Назовите дело — и вперёд</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Переждать желание</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Пусть нарастёт и пройдёт</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Всё в порядке, возвращаюсь к делу</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>Вот оно</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Вперёд</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>Прошло</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Зачем вы сюда пришли?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Одно дело, в нескольких словах</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Только следующие десять минут. Больше ничего.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>Что вам на самом деле нужно?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Ваш следующий созвучный шаг</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Сочетания клавиш, где угодно</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Ничего не сохраняется, пока вы их не перенесёте. Затем они отправляются Vellmora вместе с вашими сообщениями, чтобы она вас знала. Удалить любую часть можно здесь в любое время.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Ваша Vellmora знает о вас (%lld) из: %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Забыть всё</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Сохранено в зашифрованном виде на этом компьютере.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Не удалось сохранить на этом компьютере. Факты ещё не сохранены; попробуйте снова.</translation>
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
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Твои отметки Ridid и твоё имя — через аккаунт Torvanel. Память Vellmora остаётся на каждом устройстве.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Войди в разделе «Аккаунт» с тем же аккаунтом Torvanel, что и на iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Синхронизация…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Синхронизировать сейчас</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Последняя синхронизация: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Кто идёт с тобой?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmora</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Священные</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Послушать</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Идти с %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ идёт с тобой</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>САМОЦВЕТЫ</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Получить ещё</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Самоцветы: минуты голоса, SI-картинки и лишние чтения экрана. Нажмите, чтобы получить ещё.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы купить самоцветы.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 самоцвет — это минута голоса, картинка или чтение экрана сверх сегодняшних бесплатных. Общие с вашим iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Открывает безопасную оплату в браузере.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Ваш рабочий стол не показывает уведомления Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>На экране блокировки никогда не видно вашего намерения, дневника или чьего-либо имени.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Говорю с вами.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Обдумываю.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Отлично, это засчитывается на сегодня.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Пора замедлиться; завтра подождёт.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Что сегодня самое главное?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Я рядом, когда понадоблюсь.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, ваша Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Выполнено</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Выполнено наполовину</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Отпущено</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Завершение в %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Задать</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Слушаю…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Слушаю. Сделайте паузу, чтобы отправить.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Скажите: ваши слова уйдут вашей Vellmora, как только вы сделаете паузу</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Поговорите со своей Vellmora…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Позвоните своей Vellmora: живой голосовой звонок. 1 самоцвет в минуту; неиспользованные минуты возвращаются.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Что помнит ваша Vellmora</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Короткие заметки из ваших разговоров, хранятся в зашифрованном виде на этом компьютере. Личные используются, только если вы сами снова заговорите на эту тему.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>О вас</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Зовите меня</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Что привело меня сюда</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>На что я надеюсь</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Не указано</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Скоро</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Из наших разговоров</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Пока ничего.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Не спрашивать</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Забыть это</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Забыть всё, включая разговоры</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>День рождения: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Вы собирались: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Завтра</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Копировать</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Спросите одного из мыслителей библиотеки. Ответы берутся только из их собственных слов, с цитатами.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Слушаю. Сделайте паузу, чтобы закончить.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Диктовать</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Суть</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Внутренний мир</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Подлинность</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Ваша серия</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Импульс</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Ваша линия</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Ваш ранг</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld дн.</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Посмотреть вашу линию Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Посмотреть вашу линию Сути</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>Идёт звонок</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Обсудить вашу линию «%@» с %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Что она показывает и что сделать дальше.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Уровень %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, ещё на уровень выше.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Теперь вы — %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Теперь вы — %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Мифический</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Светило</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Наставник</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Проводник</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Созидатель</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Практик</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Ученик</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Исследователь</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Искатель</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Вера · Индуистская традиция</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Из библиотеки Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Источник</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Ваш день: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Ваш обычный уровень появится через несколько дней.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Ровно на вашем обычном уровне.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>На %lld выше вашего обычного уровня.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>На %lld ниже вашего обычного уровня.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>Снимок экрана недоступен в Wayland. Войдите в сеанс X11, чтобы Ostrelle OS мог видеть ваш экран.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Глобальные сочетания клавиш (Ctrl+Alt+Space, Ctrl+Alt+B и Ctrl+Alt+A) требуют сеанса X11; в Wayland они недоступны.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Об Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Проверить обновления…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Настройки…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Открыть Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Скрыть Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Правка</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Вырезать</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Вставить</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Выделить всё</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Вид</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Свернуть</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Справка</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Сочетания клавиш</translation>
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
        <translation>Закрыть пока (Esc). Я спрошу позже.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Микрофон или распознавание речи отключены. Включите их в Настройки → Разрешения.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>Распознавание речи сейчас недоступно. Введите текст.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Не удалось включить микрофон. Введите текст.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Ничего не расслышано. Нажмите на микрофон и попробуйте снова.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>Распознавание речи сейчас не работает. Введите текст.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>Покупка самоцветов пока недоступна. Попробуйте снова чуть позже.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Тарифы пока недоступны. Попробуйте снова чуть позже.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>Управление оплатой пока недоступно.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Оплата сейчас недоступна (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Сначала войдите.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>Вход не включён в эту сборку.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>Вход отменён.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Нет аккаунта Torvanel с этой почтой. Сначала зарегистрируйтесь в приложении Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Срок действия кода истёк или он неверен. Отправьте новый.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Слишком много попыток. Подождите минуту и отправьте новый код.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>Вход не вернул сеанс.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>Не удалось войти.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>Не удалось войти (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>Вход не вернулся в приложение. Возможно, адрес возврата ещё не разрешён.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>В этой ссылке не было входа. Отправьте новую с этого компьютера.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Эта ссылка с другого устройства или из более старого письма. Отправьте новую с этого компьютера.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Введите 6-значный код из письма.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>Синхронизация не удалась (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Сегодня я спрошу вас насчёт «%@».</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Завтра я спрошу вас насчёт «%@».</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Я спрошу вас насчёт «%1$@»: %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Отменить</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Понятно</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Выйти из полноэкранного режима (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Полноэкранный режим (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Настройки (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Ваш аккаунт, тариф и вход</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Войдите или создайте аккаунт Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Выберите свою Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Живой голосовой звонок, как по телефону. 1 самоцвет в минуту; неиспользованные минуты возвращаются.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Проговорите вслух, без рук</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Трое из Council of 33 присоединятся к вашему следующему сообщению</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Свернуть в плавающий шар (продолжает слушать)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Меньше</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Завершить голосовой режим (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Слишком длинный аргумент: не более %lld символов.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>Команда слишком длинная, чтобы передать её Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Сокет Ostrelle OS занят программой другого пользователя, поэтому ничего не передано.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>Слишком длинный текст для разговора: не более %lld символов.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Намерение слишком длинное: не более %lld символов.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Не удаётся запустить Ostrelle OS: папка для его сокетов, %@, принадлежит не только вам. Удалите её или укажите в XDG_RUNTIME_DIR личную папку.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS не может сам открыться снова на этом компьютере</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>Закрепление действует, пока Ostrelle OS работает. Если программу закрыть, ничто не запустит её снова: диспетчер служб пользователя (systemctl --user) отсутствует или отклонил службу закрепления.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Ваши разговоры не сохраняются: связка ключей, в которой хранится их ключ, заблокирована или не запущена. Новые сообщения хранятся, пока она не откроется; если выйти раньше, они пропадут.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Ваши разговоры не сохраняются: их ключ в связке ключей повреждён, поэтому сохранённые разговоры нельзя открыть. Они остаются на диске нетронутыми.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Не удалось сохранить ваши разговоры. Проверьте, не заполнен ли диск и доступна ли ваша домашняя папка для записи.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Ваши разговоры не сохраняются: сохранённые разговоры не читаются, и их не удалось отложить в сторону, поэтому они остаются как есть.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Не удалось прочитать сохранённые разговоры, поэтому начата новая история. Старый файл сохранён здесь: %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Оцени Ridid на странице «Сегодня», и твоя линия начнётся здесь.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>Заработанная эссенция появляется здесь, день за днём.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Проверь свой внутренний мир на странице «Сегодня», чтобы начать эту линию.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Оцени, насколько ты был верен себе, и здесь появится график.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Среднее</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Дни с оценкой</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>из %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Всего</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld%% баланса</translation>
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
        <translation>человеческое «я»</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>высшее «я»</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Последнее: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Баланс</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>от −24 до +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Позитивные</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Негативные</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>верность себе</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid — это твоя отметка (70%), насколько ты был верен себе (15%) и твой внутренний мир за последние четыре недели (15%). Не твоя ценность, а лишь твой текущий сигнал.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): как часто ты испытывал каждое чувство за последние четыре недели.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>В равновесии</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Ты склоняешься к высшему «я»</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Ты склоняешься к человеческому «я»</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Человеческое «я»</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Высшее «я»</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Пока нет данных</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>В потоке</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Набираешь обороты</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Находишь ритм</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Перенастройка</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Начало пути</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>Найдено %lld по запросу «%@»</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Все</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Отвечает только словами автора %@: %lld проверенных строк, у каждой источник.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Спросить</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Спросите: %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Спросить библиотеку</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Освобождение</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Выберите голос</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Сначала выберите голос</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Очистить (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Скопировано</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Творчество</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Этика</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Каждый ответ — собственные слова автора, перешедшие в общественное достояние.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Внутренняя работа</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Учение</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Отпускать</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Голоса библиотеки входят в Vantor для компьютера и Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Любовь</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Образ мыслей</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Смертность</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Природа</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>По запросу «%@» пока ничего.</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>На %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>По одной строке.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Стойкость</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Сохранить</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Сохранено</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>Поиск не загрузился. Проверьте подключение и попробуйте снова.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Искать строки, авторов и уроки</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы спросить библиотеку.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>Библиотека сейчас недоступна.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>Та же библиотека, что на %@: каждая строка — общественное достояние и указывает источник.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Этот голос не смог ответить. Попробуйте снова.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Время</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Попробуйте одно слово — мужество, горе, терпение — или имя автора.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>Свиток мудрости не загрузился. Проверьте подключение и попробуйте снова.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· УРОК СООБЩЕСТВА</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>«%@»</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Не удаётся связаться с сервером Torvanel. Самоцвет не потрачен.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Опишите момент из вашей лучшей возможной жизни. Vellmora нарисует его. Держите его там, где будете видеть.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Разложите по полочкам жизнь, которую строите.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Посмотрите, кем вы становитесь.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Воскресное утро, через год: я пробежал полумарафон и готовлю для своей семьи…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Не удалось прочитать этот файл.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Не удалось скопировать это изображение.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Люди, с которыми вы строите жизнь</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>Картинка не получилась. Самоцвет не потрачен.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>Картинка нарисована, но её не удалось сохранить на этом компьютере.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Кем вы становитесь через годы</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Ваша доска пуста. Первая картинка появится здесь, рядом с картинками ваших целей.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Ваши слова один раз отправляются модели изображений SI и не сохраняются. Картинка остаётся на этом компьютере.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Колонка для каждой области жизни, за которой вы следите, карточка для каждого дела в ней.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Добавить списки: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Добавлено списков: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Импортировано: списков %lld%@, карточек %lld%@.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Добавить карточку</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Добавить список</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Добавить картинку…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Добавить</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Добавить</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Добавить или импортировать</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Добавить на доску</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Анимация</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Доска</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Тело, сон и цифры, за которыми вы следите</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Карточка</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Изменить картинку…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Выберите экспорт Trello в JSON или экспорт Notion в CSV или Markdown.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Выбрать фоновую картинку…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Крутые дела</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Творчество</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Ежедневный протокол</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Удалить карточку</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Удалить список</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Мечты, поездки и смелые шаги</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Гравюра</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Введите карточку</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Из Apple Notes или любого текста (вставить)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Из Notion (экспорт CSV или Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Из Trello (экспорт JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Цель</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Благодарность</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Здоровье</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Как строятся деньги, по одному рычагу в день</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Импорт из Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>В Apple Notes выделите текст заметки и скопируйте его (Ctrl+A, Ctrl+C), затем вставьте сюда. Заголовок или строка, оканчивающаяся на «:», начинает список; каждый пункт или строка под ним — карточка.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Добавить примеры карточек</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Тушь</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Видение жизни</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Название списка</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Я</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Переместить влево</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Переместить вправо</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Переместить в</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Мои ценности</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Мои люди</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Моя работа</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>В нём не найдено ни списков, ни карточек.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Пока нечего добавить.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Доски Notion: экспортируйте в CSV или Markdown, затем используйте «Добавить или импортировать».</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Рисуем вашу сцену… это займёт около полуминуты.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Живопись</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Вставьте заметку</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Вставить из Заметок</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Выберите любые. Позже их можно переименовать, переставить или удалить.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Картинки</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Доказательства по ходу года</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Отношения</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Напоминания</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Убрать фон</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Удалить</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Переименовать</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Войдите в разделе «Аккаунт», чтобы создавать картинки.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Дух</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Начать с предложенных списков</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Предложенные списки с примерами…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Предложенные списки</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Нужен самоцвет. Получите ещё в разделе «Самоцветы» на боковой панели.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Несколько самых важных дел на сегодня</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Вопросы, которые вы задаёте себе каждую неделю</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Правила, по которым вы живёте</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Ван Гог</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Видение сейчас</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Представить лучшего себя</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Представить · 1 самоцвет</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Акварель</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Богатство</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Итоги недели</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>То, что уже вас поддерживает</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>То, что помогает вам держаться</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>То, что вы создаёте и отдаёте миру</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>То, что нужно услышать в трудный день</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>За какими областями жизни вы следите?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Ваши незыблемые дела, по порядку</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Колонка для каждой области жизни, за которой вы следите, карточка для каждого дела в ней.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Нарисовать</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Рисуем…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Что-то пошло не так.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Не удалось связаться с Torvanel. Следующая попытка через 15 минут.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 день с твоего iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>Дней с твоего iPhone: %lld</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · место %lld из %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · серия: %lld дн.</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>выполнено: %lld · открыто: %lld</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>На день раньше</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>На день позже</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Обещаю</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Скопировать, отправить или сохранить</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>Эл. почта…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Для тех, кого нет в Torvanel. Здесь твои показатели, обещания, выполненные сегодня задачи и названия твоих целей.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Я обещаю…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Держи слово</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Объединись с другом, соревнуйся в команде и давай обещания со сроком.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Дай одно обещание со сроком</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Одно конкретное обещание со сроком лучше пяти расплывчатых.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Сохранить как текстовый файл…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Скажи это вслух кому-нибудь.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Отправить отчёт куда угодно</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Текст</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Эта неделя</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Твоя команда Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Твой партнёр в Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Твои обещания</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Ваши близкие · на трудную ночь</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>до %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>пригласи друга</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>выполнено</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>связаны</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>просрочено · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>создай или вступи</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>место %lld из %lld команд на этой неделе</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>От 2 до 8 человек. Ridid команды — это среднее за 7 дней по всем, а пропущенный день считается нулём.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Команда из %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>С этим кодом любой может вступить в течение 7 дней, до 8 человек.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Отметься в разделе «Сегодня», чтобы добавить свой результат. Пропущенный день считается для команды нулём.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Отметился сегодня</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Дни подряд, когда отметились все</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Общая таблица</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Вступить: %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Вступить в %@? Участников: %lld.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Вступить в %@? Участников: %lld.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Вступить в команду</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Выйти</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Выйти из этой команды?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Найти</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Создать код приглашения</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Новый код</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Сегодня ещё нет</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Отправка сегодняшнего результата…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Показывать в общей таблице</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Войди в разделе «Аккаунт», чтобы создать команду или вступить в неё.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Создай команду</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Создать команду</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ КОМАНДЫ · 7 ДНЕЙ</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>Команда заполнена</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Название команды</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>В таблице видны место, размер и результат. Название команды — никогда.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Было бы место %lld из %lld · не в таблице</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Твоё имя для других</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Твои результаты уйдут вместе с тобой. Если ты последний, команда закончится.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Твоя команда</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Команда видит твоё имя, сегодняшнюю отметку и среднее за 7 дней. Больше ничего.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ не включает поддержку</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ сегодня болеет за тебя.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Принимать поддержку</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Поддержать: %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Сегодня уже поддержали</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Скопировать код</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Скопировать ссылку</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Отправить ссылку по почте…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Пока ничего не отправил(а)</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Пригласи друга</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Она закончится для вас обоих, вместе со всей поддержкой.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Стать партнёром для %@?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Присоединиться по коду</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Выйти из партнёрства?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Одна поддержка в день</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Одноразовый, действует 7 дней. Его вводят в Torvanel на телефоне или компьютере.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Отправлено %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Войди в разделе «Аккаунт», чтобы объединиться с партнёром в Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>У тебя есть открытый код; новый заменит его.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Ты делишься только последними семью днями и своей серией. Ничего из дневника, целей или чатов.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Вы связаны. Дни партнёра появятся здесь, когда его приложение ими поделится.</translation>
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
        <translation>Ещё %lld Сути до уровня %lld. Она даётся только за то, что ты делаешь.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Полный день</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Вознестись</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Вознестись до ранга «%@»?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Вознесение</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Вознесение %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>На уровне %lld можно вознестись — до десяти раз, сохраняя уровень.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Сияние</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Бронза</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Бронзовая эмблема</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Небесный</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Небесная эмблема + звёздные искры</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Космос</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Перейти в следующий ранг</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Рассвет</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Алмаз</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Алмазная эмблема + блеск</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Сумерки</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Вечный</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Вечная эмблема + пульсирующее сияние</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Золото</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Золотая эмблема + золотая полоса опыта</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>В Настройки › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>УР %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Уровень %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Уровень %lld · %@. Ещё %lld Сути до уровня %lld. Нажми, чтобы увидеть свой ранг.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Уровень %lld, высший. Нажми, чтобы увидеть свой ранг.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Высшее вознесение: легендарный статус</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Мифическая эмблема + голографический профиль</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Обсидиан</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Обсидиановая эмблема + тёмная аура</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Характеры, открытые с рангом</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Платина</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Платиновая эмблема + живое кольцо</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Сначала достигни уровня %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Святилище</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Сцены · за каждой страницей</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Серебро</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Серебряная эмблема + сияющий титул</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Звёздное поле</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Храм</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Высший уровень.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Титулы</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Трансцендентный</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Без вознесения</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Откроется на уровне %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Без ранга</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Выбрать «%@»</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Сегодня сделано всё — это твой первый полный день.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Сегодня сделано всё. Полных дней уже: %lld.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Уровень сохраняется. Меняется эмблема.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Этот день прикрыл щит</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Полосы показывают выдержанные дни за каждый период; белая метка — предыдущий период. Число — изменение твоего Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Лучшая серия</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>За день</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>За неделю</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>За месяц</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>За каждые 7 выдержанных дней даётся щит, и можно держать 3. Пропущенный день сам тратит один, так что одна осечка никогда не прерывает серию.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Прошлый период</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Щит</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Щиты</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Был на месте</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Был на месте · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Был на месте, ярче — когда больше в ладу</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Серия</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Этот месяц</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>дней выдержано</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>сегодня выдержан</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>сегодня ещё впереди</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>без щитов</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>ЛУЧШАЯ</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Баланс внутреннего и внешнего мира · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Скопировать картинку</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>ДЕНЬ В ЛАДУ</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>ДНЕЙ В ЛАДУ</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Открыть в…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>ЩИТЫ</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Сохранить как…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Поделиться серией</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Показать в папке</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>ЭТА НЕДЕЛЯ</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>Выдержано дней: %lld из %lld (%lld в прошлом месяце).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>Выдержано дней: %lld из %lld (%lld на прошлой неделе).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Отметься ещё несколько дней, чтобы сравнить сегодня со своей неделей.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Отметься в Ridid, чтобы увидеть сегодня на фоне своей недели.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>Спад</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Ещё не начато</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Набирает ход</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Оцени Ridid за %lld дней, чтобы увидеть тенденцию.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid за месяц снизился на %lld.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid за неделю снизился на %lld.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid за месяц вырос на %lld.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid за неделю вырос на %lld.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>Рост</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>На месте</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Ровно</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Сегодняшний Ridid: %@ относительно последних семи дней.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Не удаётся связаться с сервером Torvanel по адресу %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Ваша Vellmora сейчас не смогла это спланировать.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Календарь выключен. Включите его в Ostrelle OS → Настройки → Календарь.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Не удалось добавить в календарь: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>ни один календарь не принимает новые события.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Разрешить Ostrelle OS использовать ваши календари?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS читает сегодняшние события, чтобы планировать вокруг них, и добавляет выбранные вами блоки, каждый с напоминанием, в календарь, выбранный в Настройки → Календарь. Это можно изменить там в любой момент.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Календарь по умолчанию</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Добавлять новые события в</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Даосизм</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Межрелигиозное</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Отпустить</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Стоицизм</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Аминь</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Держите…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Удерживайте для «Аминь»</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Нажмите и удерживайте, чтобы завершить молитву. Так сегодняшняя серия не прервётся.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Молитва на сегодня</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Молитва на вечер</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Сегодня помолились</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Меньше минуты</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>Следующая молитва: %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Сохранить эту молитву</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Суть · дней молитвы: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>Что вам нужно?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Другая</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Молитвы загружаются вместе со сборкой приложения.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Сегодня вы помолились</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Дней молитвы: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Сохранённые · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n молитва</numerusform>
            <numerusform>%n молитвы</numerusform>
            <numerusform>%n молитв</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>О том, что вы несёте</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Священные традиции</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Молитва и смирение</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Принесите это Богу, Источнику, своему высшему «я».</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Каждый день молятся больше миллиарда человек. Сегодня вы — один из них.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Молиться</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Господь</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Бог</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Вселенная</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Меняет обращение в начале домашних молитв.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Переводы в общественном достоянии; у каждого указано издание.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Добавьте молитву в закладки, чтобы она была здесь.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>осталось %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld мин</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n минута когерентности.</numerusform>
            <numerusform>%n минуты когерентности.</numerusform>
            <numerusform>%n минут когерентности.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n минута квадратного дыхания.</numerusform>
            <numerusform>%n минуты квадратного дыхания.</numerusform>
            <numerusform>%n минут квадратного дыхания.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n минута долгого выдоха.</numerusform>
            <numerusform>%n минуты долгого выдоха.</numerusform>
            <numerusform>%n минут долгого выдоха.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n минута покоя 4-7-8.</numerusform>
            <numerusform>%n минуты покоя 4-7-8.</numerusform>
            <numerusform>%n минут покоя 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Покой 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Несколько минут ровного дыхания. Серия не прервётся, и вы получите Суть.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Квадратное дыхание</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Подышать ещё</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Выдох</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Когерентность</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Вернитесь в своё тело.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Закончить раньше</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Пять на вдох, пять на выдох. Ровно и спокойно.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Четыре на вдох, пауза, выдох, пауза. Проясняет голову.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Задержка</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Четыре на вдох, семь пауза, восемь выдох. Чтобы успокоиться.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Длительность</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Выдох длиннее вдоха. Успокаивает тело.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>Сегодняшняя серия сохранена.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Наставление Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Хранится только на этом компьютере. %@ лишь предлагает помочь вам связаться с ними и никогда ни с кем не связывается сам.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>Дней за две недели: %lld%@</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>Выбрано %lld из %lld</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Добавить</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Копирует сообщение и открывает почту или мессенджер, если они есть. Отправляете вы сами.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Честность</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Смелость</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Семья</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Вера</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Мастерство</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Свобода</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Доброта</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Дисциплина</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Покой</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Рост</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Служение</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Заполняется, когда ваши намерения служат ценности «%@» и вы их выполняете. Семь выполненных дней заполняют его.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Написать: %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Имя</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Назовите свой orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Пока не служили</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Или своими словами</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Телефон или e-mail (необязательно)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Три вещи, ради которых вы хотите жить свои дни. Утреннее намерение может служить одной из них.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Вы · Ценности</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Ваш orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Завершение</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>Промежуток</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Новое начало</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ может предложить слова по тому, что вы ей расскажете. Сохранённые слова — ваши, и она использует их так, как они написаны.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Работа, отношения, место или версия вас самих, которая больше не подходит. Если назвать этот период, %@ будет говорить с вами иначе.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Переломный период</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Образ себя, роль, привычка…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Арджуна опустился на сиденье колесницы,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>и выронил лук и стрелы, с тоской на сердце.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Вы из чего-то вырастаете?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Лучше своё дело, пусть и сделанное с изъяном,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Бхагавадгита %@ · сэр Эдвин Арнольд, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Подведите вечерние итоги нескольких дней, и здесь появится: что вы выполнили, что отпустили и делали ли вы это ради самого дела.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Зарождается</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Завершить этот период</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Найти вместе с %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Из Бхагавадгиты</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>По вашим вечерним ответам на этом компьютере.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Помоги мне найти мою дхарму. Задавай по одному вопросу за раз.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Помоги мне проверить, действительно ли это моя дхарма.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Скрыть прежние варианты</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>своё дело как сможет, пусть даже потерпит неудачу,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Остаётся неизменным</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Как это менялось</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Кажется, я из чего-то вырастаю. Помоги понять, переломный ли это период.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Я в переломном периоде. Помоги мне там, где я сейчас.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Своими словами</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Своими словами · вариант %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Пусть праведные дела будут</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Моя дхарма</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Мой переломный период</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Называйте так, только если это подходит.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Это учение Гиты, карта одной традиции. Вечерний вопрос — ради самого дела или ради того, что оно вам даёт, — взят из 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Из чего вырастаете</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Переломный период</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Переломный период · с %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Скажите «да», и %@ будет больше спрашивать и меньше подталкивать, погорюет с вами о прежнем себе и не станет ни на чью сторону в отношении причастных людей.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Поговорить об этом с %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Сначала обсудить</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>чем чужое, пусть и исполненное превосходно.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>чем браться за чужие, хоть бы они и казались хорошими.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>Гита начинается с отчаяния, в точке перелома. Учение приходит потом, в долгом разговоре.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>Моё дело — это…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>твоим побуждением, а не плод, что от них приходит.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Что именно ваше дело?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Что остаётся верным…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Что показывают ваши вечера · последние 30 дней</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Кем вы становитесь…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>Уильям Бриджес описал переход как завершение, затем смутный промежуток и затем новое начало. Именно в промежутке формируется новое «я».</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Да, я в нём</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Вы · Дхарма</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Вы · Период</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Ценности говорят, что важно. Дхарма — это ваше дело, и вы находите её в том, что показывают ваши собственные дни.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>ради дела</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>ради выгоды</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>наполовину</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>отпущено</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>лучше, чтобы человек исполнял</translation>
    </message>
    <message id="15 min">
        <source></source>
        <translation>15 мин</translation>
    </message>
    <message id="30 min">
        <source></source>
        <translation>30 мин</translation>
    </message>
    <message id="1 hour">
        <source></source>
        <translation>1 час</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 мин</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 часа</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Добавлено на %1$@, %2$@, с напоминанием за 10 минут.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Следующий месяц</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Добавить в календарь</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Запланировать</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Когда</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>На</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Совет Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Сначала подышать</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Не сейчас · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Сначала подыши со мной.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld мин · всё остальное отступает</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Завершить фокус</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Другие приложения остаются как есть: этот рабочий стол не позволяет Ostrelle OS их скрыть.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Услышьте, что важнее всего, и заблокируйте всё остальное. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>Открыто: %lld, с учётом вашего календаря</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Впишите свои 3 дела в календарь</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>Что теперь?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Один следующий шаг — из ваших задач, целей и самочувствия</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Ваш следующий шаг</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Добавить в мои 3 дела</translation>
    </message>
    <message id="15m">
        <source></source>
        <translation>15 мин</translation>
    </message>
    <message id="30m">
        <source></source>
        <translation>30 мин</translation>
    </message>
    <message id="45m">
        <source></source>
        <translation>45 мин</translation>
    </message>
    <message id="1h">
        <source></source>
        <translation>1 ч</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 мин</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>Одно из 3 дел на сегодня.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Шаг к цели: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Нечего размещать: сначала добавьте 3 дела на сегодня или шаги к целям.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>«Plan my day» нужно видеть ваше занятое время. Включите это в Ostrelle OS → Настройки → Календарь.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>Не поместилось до 21:00: %lld. Завтра тоже подойдёт.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>Добавлено блоков в календарь: %lld.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Запланировано в Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Ваши открытые задачи и шаги к целям, вписанные вокруг того, что уже есть в календаре.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Добавьте задачу в план…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Добавить всё в календарь</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ читает…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>Привычек: %lld</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>Списков: %lld</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 привычка</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 список</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Добавить на этот компьютер</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Добавлено на этот компьютер</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Добавлено · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Ответить голосом</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Спросить: %@ в разделе «Умы»</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Начать день</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Тело</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Спокойствие</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Не удалось связаться с каталогом руководств. Показаны руководства, входящие в приложение.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Ежедневный распорядок — списком на вашей доске</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Каждое может дать вашему Vellmora голос, добавить на доску ежедневный распорядок и списки и принести свои вопросы для дневника. Всё, что оно добавит, можно изменить или убрать.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Вечер завершён</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Вечерний обзор</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Вечер · Дневник</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Вечер: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Завершить</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Фокус</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Бесплатно. Его можно убрать в любой момент.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Его вопросы на странице «Дневник»</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Его голос и вопросы для дневника отключатся. Списки, которые оно добавило на доску, останутся, если не убрать и их.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Вопросы для дневника</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Списки для доски желаний</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Просмотреть ещё раз</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Созданы командой Torvanel и проверены перед публикацией.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Созданы командой Torvanel. Новые появятся, когда откроется каталог.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Утро завершено</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Утреннее намерение и вечерний обзор с ответом вашего Vellmora. Отвечайте голосом в любой момент.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Утро · Дневник</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Утро: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Далее</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Руководств пока нет.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Открыть доску</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Программы, которые работают внутри вашего компьютера.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Предназначение</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Чтение</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Убрать руководство и его списки с доски</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Убрать руководство, оставить карточки</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Убрать это руководство?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Задайте день. Завершите день.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Остановить голос</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Обновить до версии %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Пишите столько, сколько хочется</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Пишите здесь</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Можно позволить сегодняшнему дню завершиться.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Ваш Vellmora задаёт каждый вопрос вслух; отвечайте голосом.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Ваш Vellmora сохраняет собственные правила безопасности и помощь в кризисе. Руководство задаёт только тон и фокус.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Ваш Vellmora говорит как %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Ваш Vellmora в роли: %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Направление задано.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Здесь появятся ваши прошлые утра и вечера.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>добавлено</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>вечер</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>дневник</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>пропустили? напишите сейчас</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>утро</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>говорит через вашего Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>сегодня вечером</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>написано</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Утренний Revivovud</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Выберите, что важно сегодня.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Вечернее размышление</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Оглянитесь на день и выберите, что дальше.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Как вы себя сейчас чувствуете?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Тяжело</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Вяло</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Полон жизни</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Что вы цените в своей жизни?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Как вы сохраните сегодня свой покой?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>К чему вы идёте?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Какие 3 дела, будучи сделанными, дадут мне чувство достижения?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Что в моей власти?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Что не в моей власти?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Какую мысль я хочу отпустить, прежде чем начать день?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Кем вы хотите быть сегодня?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>С чем вы остались после сегодняшнего дня?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Где вы сегодня были в лучшей форме?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Есть ли момент, в котором вы поступили бы иначе?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>Осталось ли что-то важное незавершённым?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Вы чаще отвечали обдуманно или реагировали?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Что направляло ваши решения сегодня?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Отражает ли это того человека, которым вы хотите быть?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Что одно вы сделаете завтра?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Что вы хотели бы отпустить?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Под маской</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Настороже</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Когда как</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Почти я</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Полностью я</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Честно о своих пределах, без маски, без игры.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Утро</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>День</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Вечер</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>В любое время</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Вода + электролиты</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Без телефона первые 15 минут</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Молитва, тишина или заземление</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Движение, прогулка или растяжка</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Тренировка</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Прочитать одну мысль</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Без кофеина после 15:30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Одна настоящая встреча</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Беречь время сна</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld в день</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 в день</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · день отдыха</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · %lld дн. подряд · лучшее %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · лучшее %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>Выполнено %lld из %lld</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Готово. Нажмите ещё раз, чтобы отменить.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Отметить раз</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Насколько вы были верны себе сегодня?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Изменить…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Удалить привычку</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>сегодня</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Привычка, например: пройти 8–12 тыс. шагов</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>дни выполнения</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Новые привычки</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Что вы будете делать каждый день?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Или своя</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Изменить привычку</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Удалить</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Сейчас пора</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Новая привычка</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Начните с нескольких маленьких привычек.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Выберите несколько для начала. У каждой есть цель, дни выполнения и время суток.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Выберите привычки</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>День</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Неделя</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Месяц</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Год</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>ежедневный обзор zovoz</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>еженедельный обзор zovoz</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>ежемесячный обзор zovoz</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>годовой обзор zovoz</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>выполнено: %lld</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>благодарностей: %lld</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>перенаправлений: %lld</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Следующий день</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Следующая неделя</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Следующий год</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ваша Vellmora читает отметки, завершённые задачи и благодарности этого дня, а затем называет ваши победы, одно изменение и ваш фокус.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ваша Vellmora читает отметки, завершённые задачи и благодарности этой недели, а затем называет ваши победы, одно изменение и ваш фокус.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ваша Vellmora читает отметки, завершённые задачи и благодарности этого месяца, а затем называет ваши победы, одно изменение и ваш фокус.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ваша Vellmora читает отметки, завершённые задачи и благодарности этого года, а затем называет ваши победы, одно изменение и ваш фокус.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid мой день</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid мою неделю</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid мой месяц</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid мой год</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Победы</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Изменить</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Пересмотреть</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Оглянитесь, затем zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Ежедневно, еженедельно, ежемесячно, ежегодно. Что вы сделали, одно честное изменение и куда двигаться дальше.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Добавьте картинку того, как это выглядит, когда станет реальностью</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Назовите то, что вы строите.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Три дела на сегодня заполнены. Сначала завершите или очистите одно.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Кем вы становитесь</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Цель здесь — обещание себе, с причиной и первым шагом сегодня.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Добавить цель</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Добавьте первую цель</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Потому что %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Разбить на недельные шаги</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Выберите картинку для «%@»</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Готово: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Достигнута</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Как сегодня</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Отметить как достигнутую</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Отметить выполненным: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Отметить невыполненной</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Новая цель</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Прогресс</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Перепланировать шаги</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Удалить цель</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Пробежать 3 км после работы</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Пробежать полумарафон</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Чтобы тело успевало за тем, чего я хочу от жизни</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Шаги</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>Цель</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>До трёх. Представьте, назовите, почему это важно, и воплотите сегодня.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Что вы строите?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Почему это важно</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>по всем целям</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>выполнено за неделю</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>из 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Из Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Почему это важно: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Всё готово</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Разрешить всё</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Уже есть приложение Torvanel? Войдите тем же способом.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Блокируйте то, что отвлекает. Когда оно зовёт, Vellmora уводит вас в сторону.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Доступ к календарю и управлению браузером запрашивается при первом использовании.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Проверить обновления</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Проверено %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Проверка…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Проверяет обновления сама.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Не удалось проверить. Попробуйте ещё раз чуть позже.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Загрузка Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Бесплатно каждый день: 5 Quibra и 3 чтения экрана Rudiz Ov. Дальше — по 1 самоцвету за каждое.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Бесплатно. Одна учётная запись для приложения Torvanel и этого компьютера; она даёт Vellmora голос.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Защити меня</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Услышьте своё высшее «я», получите одно дело, которое стоит сделать, и пусть всё остальное отступит.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Ответы на дневник отправляют то, что вы написали. Ваши отметки, цели, дневник и блокировки остаются на этом компьютере.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Позвольте Vellmora видеть и слышать</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Знакомьтесь: ваша Vellmora.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Микрофон и речь</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Утро и Вечер включены. Дайте имя своему orlin в разделе «Вы» и меняйте что угодно в Настройках. Ctrl+/ показывает все сочетания клавиш.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Ничего не хранится и не используется для обучения, и ничего не отправляется, пока вы не спросите.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Открыть настройки</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Нажмите Ctrl+Alt+Пробел над чем угодно. Vellmora посмотрит и скажет, что это значит.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: услышьте своё высшее «я» и сосредоточьтесь на главном.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Показать все</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Настроить один раз</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Делиться с Vellmora, когда вы спрашиваете</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Войти можно в любой момент внизу боковой панели: вопросам, Rudiz Ov и голосу нужна учётная запись.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Войдите или создайте учётную запись</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Чтобы Vellmora видела, на что вы указываете, — только когда вы нажимаете сочетание клавиш.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Займёт около минуты.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Нажмите, чтобы спросить о чём угодно. Удерживайте, чтобы рисовать на экране и говорить, что вам нужно; отпустите, чтобы спросить. Esc закрывает.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Vellmora смотрит на то, что на экране за этим окном, и называет одно. Расходует одну из сегодняшних бесплатных quibra.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Три переключателя, один раз. Ничего не отправляется, пока вы не спросите.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Попробовать quibra сейчас</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Отключить передачу</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Что именно передаётся</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>То, что под курсором, уходит на сервер Torvanel за ответом. Никогда не хранится и не используется для обучения.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Когда вы спрашиваете, снимок экрана под курсором, текст рядом, ваш вопрос и слова ваших последних quibra за последние пять минут уходят на сервер Torvanel, который спрашивает ответ у модели SI (ИИ).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Мудрость в тот момент, когда она нужна, о чём угодно на экране. Ваше высшее «я» ведёт ваше человеческое «я», шаг за настоящим шагом.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Вы вошли.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Всё готово</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Ваша Vellmora, голос, самоцветы и тариф — те же, что в приложении Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Завершите доступ к экрану</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Не удалось сбросить. В Linux для этого нет переключателя: на экране входа выберите сеанс X11, затем снова откройте Ostrelle OS.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Перетащите вверх</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Предоставить доступ</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>Уже там</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>Включено</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Выйдите из системы, выберите на экране входа сеанс X11 или Xorg и войдите снова.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Пока не включено. Этот сеанс не позволяет ни одному приложению читать экран: войдите в сеансе X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>На рабочем столе X11 Ostrelle OS может читать экран под указателем. В Wayland этого не может ни одно приложение.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Снова открыть настройки рабочего стола</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Нажмите «Предоставить доступ», чтобы проверить, видит ли Vellmora ваш экран.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Для чтения экрана нужен X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Перезапустить Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Перезапустите, чтобы завершить</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Сбросить и спросить снова</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>Доступ к экрану включён</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Пропустить перетаскивание, оно уже в списке</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Перейдите в сеанс X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Включили, а всё равно не работает? Возможно, этот сеанс вообще этого не позволяет.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Vellmora видит только тогда, когда вы нажимаете сочетание клавиш.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Теперь экран можно читать. Ostrelle OS нужно перезапустить, чтобы начать видеть.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>В настройках рабочего стола нет переключателя для чтения экрана. Это работает в сеансе X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 дела, которые нужно сделать</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Почувствовать жизнь</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Ценить</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Чек-ин Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Ваш следующий маленький шаг</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Где вы сдаёте позиции</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>добавьте три</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>задано</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>открыто</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld из 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>утро записано</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>утро не заполнено</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>вечер записан</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld сегодня</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld из 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>баланс %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>молитва прочитана</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>ничего</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Показать все (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Показать меньше</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Скрыть выполненные</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Ты обещал: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Срок был %@. Доверие к себе строится на обещаниях, которые ты сдерживаешь перед собой.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Сделай сегодня самую малую часть или честно назначь новый срок.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Твоя серия (дней: %lld) сегодня ещё не продлена</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Привычка — это приходить каждый день; на этом держится всё остальное.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Минута дыхания сохранит её.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Ты перестал отмечаться</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>Дней без отметки Ridid из последних 3: %lld. То, на что не смотришь, уплывает.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Оцени Ridid прямо сейчас. Это займёт тридцать секунд.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>Дел на сегодня ещё открыто: %lld</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>Дел на сегодня ещё открыто: %lld</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>День клонится к вечеру. Незаконченное потянется за тобой в завтра.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Начни с самого малого: %@. Две минуты.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>«%@» не сдвинулась с места</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Цель без движения становится мечтой.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Ты говорил, что это важно, потому что %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Сделай один шаг: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Разбей её на недельные шаги в разделе «Цели» и сделай первый.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>Отвлечения тянули тебя на этой неделе (раз: %lld)</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Каждый рывок стоит сосредоточенности, даже когда ты устоял.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Зафиксируй блокировки на час и унеси телефон в другую комнату.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Ты не писал в дневник три дня</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Без осмысления дни повторяются, а не складываются во что-то.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Напиши сегодня вечером одну честную строчку.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>В последнее время ты не чувствовал себя собой</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Подлинность в среднем: %@ из 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Назови одну область, где ты действуешь против себя, и проговори её.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Напиши одну строчку: как ты сохранишь сегодня свой покой?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Твой фокус: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Одно из трёх дел на сегодня.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Шаг к цели: %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>Сегодняшний ход к цели: %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Запиши одно дело, которое хочешь сделать сегодня.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Из головы — на бумагу.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Оцени, насколько ты сейчас в ладу с собой.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Тридцать секунд. Это подскажет, с чего начать.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Подыши одну минуту.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Сначала успокой тело — дальше будет легче.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Заверши день: какое одно дело ты сделаешь завтра?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Встань, выпей стакан воды и посмотри в окно.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Перезагрузка, когда больше ничего не идёт.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Просто начни и потрать две минуты на: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Просто начни. Две минуты тоже считаются.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Маленькие шаги за сегодня и выдержанные дни этой недели</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 за неделю</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld %%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Поменьше, что-то другое или спросить Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Полный размер</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Сделать меньше</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Что-то другое</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Попросить у Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Фокус на</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Без одного фокуса</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Записать</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Оценить сейчас</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Подышать сейчас</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Начать 2 минуты</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Засчитывается в сегодня · +Суть</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Одно дело, которое ты хочешь сделать сегодня</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>В твоих 3 делах · +Суть</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Твоя первая запись · +Суть</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Дней подряд: %lld%@ · +Суть</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid сегодня: %lld · +Суть</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Начало положено. Это самое трудное.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Продолжай, пока это кажется правильным.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Две минуты позади.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Доведи до конца или не теряй темп.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Сделано</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Остановить</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Стабильность</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Исполнение</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Регуляция</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Завершённость</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Сон, основа, устойчивость</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Действие, доведение до конца</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Самообладание под нагрузкой</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Доводить начатое до конца</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Насколько ты сегодня в ладу с собой?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Сохранить чек-ин</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Отметиться снова</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Сегодняшний rudizovnt</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>Выбрано перенаправлений: %lld · удержано блокировок: %lld</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Жизнь</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Что помогло бы мне сегодня почувствовать себя живым?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Сделать</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 дела, после которых я почувствую, что день удался</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Дело %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Из Ostrelle OS: одно из 3 дел на сегодня.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 вещи, за которые я ценю этот день</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Хорошо</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Приятно</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Счастливо</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Радостно</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Удовлетворённо</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Плохо</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Неприятно</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Грустно</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Страшно</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Сердито</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Редко</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Иногда</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Часто</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Очень часто</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Позитив %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Негатив %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>баланс</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Пройти снова</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 коротких вопросов о том, как часто за последние четыре недели тебе было хорошо и плохо.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Проверить мой внутренний мир</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Опросник благополучия (Diener, 2009), а не измерение энергии или частоты.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Как часто за последние четыре недели ты чувствовал себя…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Показать мой баланс</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Действие</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Осознанность</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Зарабатывай, задавая вопросы, выбирая переключения, отмечаясь, завершая задачи и выдерживая блокировки.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Где вы сдаёте позиции · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Ничего не упущено. Держите ритм.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Исправить сейчас</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>ПЕРЕЙТИ</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Все страницы</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Доска визуализации</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>На сегодня готово</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>Вечер откроется в 17:00</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Вечерние вопросы</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Утренние вопросы</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld из %lld сегодня</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Добавьте первую</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n установлен</numerusform>
            <numerusform>%n установлено</numerusform>
            <numerusform>%n установлено</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Смотреть руководства</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Списки: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Начните доску</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Сегодня сделано</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Выровняйте дыхание</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Спросите великий ум</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>ВАША ЛУЧШАЯ ВЕРСИЯ</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Назовите, кем вы хотите быть.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Запишите свою дхарму</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Одна строка вашими словами. По ней измеряется каждый день.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Из чего складывается сегодняшний счёт</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Сегодняшний счёт дня: из чего он складывается</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Посмотрите, кем вы становитесь</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Запишите, кем вы хотите быть</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>ЛУЧШАЯ ВЕРСИЯ</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>ЧТОБЫ СТАТЬ БЛИЖЕ</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>ШАГ %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Тот, кто может: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Состояние: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>Привычки: %lld из %lld</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, только начало</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, перенастройка</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, ритм налаживается</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, набираете ход</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, в потоке</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Сегодня пока ничего не отмечено</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Осталось %n очко</numerusform>
            <numerusform>Осталось %n очка</numerusform>
            <numerusform>Осталось %n очков</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Целый день в лучшей версии себя</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>на %lld выше обычного</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>на %lld ниже обычного</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>ровно как обычно</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Ваш обычный: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Завершите день сегодня вечером</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Оцените, насколько вы в ладу с собой</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Ответьте на утренние вопросы</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Напишите вечернее размышление</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Отметьте свои привычки</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Помолитесь, подышите или сделайте перезагрузку</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Закончите одно из трёх дел</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>Сделано %lld из 3</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 дела</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Полный день.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Минута для себя</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>ЧЕК-ИН</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Пройдите чек-ин, чтобы увидеть сегодняшний Ridid</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Серия дней</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Серия дней, сегодня сохранена</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Суть, баланс %lld%%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Все части сегодняшнего дня сделаны.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Намерение</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Далее: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Практика</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Молитва</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Помолитесь или подышите</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Посмотреть линию Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Задайте его на сегодня</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Начать</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Дело %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Путь дня</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld ИЗ %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Добрый день.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Добрый вечер.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Стань тем, кем ты всё время говоришь, что хочешь быть.</translation>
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
        <translation>Другая цитата</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Всё скрыто. Через «Настроить» можно вернуть что угодно.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Ваш день</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Показывайте, скрывайте или перетаскивайте любой блок</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Настроить «Сегодня»…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Настроить «Сегодня» (скрыто: %n)…</numerusform>
            <numerusform>Настроить «Сегодня» (скрыто: %n)…</numerusform>
            <numerusform>Настроить «Сегодня» (скрыто: %n)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Настроить «Сегодня»</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Сбросить</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Показать</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Скрыть</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Показать: %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Скрыть: %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Скрыть этот блок. Вернуть его можно через «Настроить».</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>Мудрость дня</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Сейчас и ваша лучшая версия</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Ваш день в рисунке</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Перейти</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Намерение задано</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Намерение выполнено</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Утренний дневник</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Вечерний дневник</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Привычки (на сегодня нет)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Практика</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Привычки: %1 из %n</numerusform>
            <numerusform>Привычки: %1 из %n</numerusform>
            <numerusform>Привычки: %1 из %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 дела: %n из 3</numerusform>
            <numerusform>3 дела: %n из 3</numerusform>
            <numerusform>3 дела: %n из 3</numerusform>
        </translation>
    </message>
</context>
</TS>
