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
</context>
</TS>
