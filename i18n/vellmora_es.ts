<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>El uso compartido con SI está desactivado. Actívalo en Ostrelle OS → Ajustes → Privacidad.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>¿Compartir con tu Vellmora?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Cuando preguntas, Ostrelle OS envía al servidor de Torvanel una captura de la pantalla en la que está el cursor, el texto cercano, tu pregunta y las palabras de tus quibras más recientes de los últimos cinco minutos, y el servidor le pide la respuesta a un modelo de SI (IA). Las respuestas del diario envían lo que escribiste. No se guarda nada ni se usa para entrenar, y no se envía nada a menos que lo pidas.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Puedes desactivarlo cuando quieras en Ajustes → Privacidad.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Compartir y continuar</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Ahora no</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>La confirmación con contraseña no está disponible en este equipo (no hay ningún agente de autenticación de polkit en ejecución), así que el desbloqueo se hará sin ella.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>No se han podido convertir tus datos a JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>No se han podido exportar tus datos</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>No se ha guardado nada. %@</numerusform>
            <numerusform>No se ha guardado nada. %@</numerusform>
        </translation>
    </message>
    <message id="OK">
        <location filename="../src/app/AppServices.cpp" line="+138"/>
        <location filename="../src/app/privacy/LocalData.cpp" line="+1"/>
        <location line="+16"/>
        <location filename="../src/app/shell/Relaunch.cpp" line="+33"/>
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+20"/>
        <source></source>
        <translation>Aceptar</translation>
    </message>
    <message id="Can't erase while your blocks are locked">
        <location filename="../src/app/privacy/LocalData.cpp" line="-3"/>
        <source></source>
        <translation>No se puede borrar mientras tus bloqueos estén blindados</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Has blindado tus bloqueos. Borrarlo todo los eliminaría antes de que termine el blindaje, así que puede esperar hasta entonces.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>¿Borrar todo lo que hay en este equipo?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Se eliminarán de este equipo tus registros diarios, tu diario, tus metas, tu Esencia, tus bloqueos y tus ajustes, y se cerrará tu sesión. Tu cuenta de Torvanel y tus gemas no se verán afectadas. Esta acción no se puede deshacer.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Borrar y salir</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Hasta entonces no podrás desbloquear nada, desactivar una categoría ni salir de Ostrelle OS. Si se cierra, se vuelve a abrir solo.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Blindar</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Lo bloqueaste para proteger tu tiempo. Si todavía te tienta, déjalo bloqueado por hoy.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Mantener bloqueado</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Desbloquear</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>A partir de ahora, tu Vellmora responde, escucha y habla en este idioma. Las citas de la biblioteca se mantienen tal como se escribieron.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Los textos de la app cambian cuando se vuelve a abrir.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Ver tu calendario de rachas</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Ajusta al instante el tamaño de los textos de la app. Para agrandar todo en el equipo, elige Texto grande en los ajustes de pantalla de tu escritorio.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Significado más profundo</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>No se ha podido iniciar sesión</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Descargar</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Más tarde</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>No se han podido buscar actualizaciones</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ está listo</numerusform>
            <numerusform>Ostrelle OS %@ está listo</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Reinicia para actualizar. Tus datos y permisos se conservan.</translation>
    </message>
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Descarga la nueva versión desde torvanel.app y ábrela para reemplazar esta. Tus datos y permisos se conservan.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) es la versión más reciente.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>La actualización descargada cambió después de comprobarse, así que se eliminó.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Abre Ajustes › Acerca de para descargarlo.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Empezar</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Omitir por ahora</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Empezar a usar Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Paso %lld de %lld</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Reiniciar para actualizar</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Ya tienes la última versión</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Has blindado tus bloqueos. Tu Vellmora seguirá funcionando hasta entonces.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Leer las respuestas en voz alta</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Espacio (mantén pulsado para dibujar y hablar)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Modo de voz</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Bloquear lo que tienes delante   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Hablar como</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Abrir Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Contactar con soporte…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Salir de Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Puntuación de hoy</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Calculada a partir de lo que has hecho hoy.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automático (%@)</numerusform>
            <numerusform>Automático (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>Escuchando… pregúntale lo que quieras a %@</numerusform>
            <numerusform>Escuchando… pregúntale lo que quieras a %@</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Escribe para preguntar a %@…</numerusform>
            <numerusform>Escribe para preguntar a %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Pregunta a %@… o pulsa Intro: ¿qué hay aquí?</numerusform>
            <numerusform>Pregunta a %@… o pulsa Intro: ¿qué hay aquí?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Escuchando. Haz una pausa o pulsa Ctrl+Alt+Espacio para enviar, o empieza a escribir.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>Intro envía una imagen de esta pantalla, el texto cercano al cursor y tu pregunta. No se guarda nada.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Mantén pulsado Ctrl+Alt+Espacio: rodéalo con un trazo y di lo que quieres · suelta para preguntar · Esc para cancelar</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS no puede leer tu pantalla</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>La pantalla ha rechazado la captura. Permite que Ostrelle OS capture la pantalla en los ajustes de tu escritorio y luego reinícialo.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov aún no está disponible.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Todavía no está listo.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS no puede guardar tus ajustes</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Los cambios que hagas ahora se perderán al cerrarse. Comprueba que el disco no esté lleno y que se pueda escribir en tu carpeta personal.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS no se ha podido reiniciar</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Tu nuevo idioma se aplicará la próxima vez que abras Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ está mirando…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Cerrar</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Profundiza con tu Vellmora: por qué esto importa y qué te pide</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Nueva conversación</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Inicia sesión en Cuenta para hablar con tu Vellmora.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Ya has usado las conversaciones de este mes.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Ha tardado demasiado. Inténtalo de nuevo.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>No hay conexión con tu Vellmora. Comprueba tu red e inténtalo de nuevo.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Demasiados mensajes. Respira un momento y vuelve a intentarlo en breve.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Tu Vellmora no ha podido responder ahora mismo. Inténtalo de nuevo.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoy</translation>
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
        <translation>Hábitos</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Pergamino de sabiduría</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Oraciones</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Respirar</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Mentes</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Guías</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Valores</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Metas</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Etapa</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Visión</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Rendición de cuentas</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Revisiones</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Guarda</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Cuenta</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Ajustes</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Conversar</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Límites</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Personas</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteca</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Tú</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Tu intención y tu día</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Hablar, llamar o mirar juntos tu pantalla</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Pergamino de sabiduría, oraciones, respiración, mentes y guías</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Valores, metas, dharma y personas</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Espacios</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Fijadas</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Fija una página</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Usar la barra lateral clásica</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Usar la barra lateral de espacios</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Quitar de la barra lateral</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Fijar en la barra lateral</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Restablecer el orden de la barra lateral</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Fijar %@ en la barra lateral</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Ir a cualquier página o acción (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Contenido para adultos</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Redes sociales</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Juegos de azar y apuestas</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Vídeo y streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading y cripto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alcohol</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tabaco y vapeo</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Sitios de ligues y aventuras</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Sitios porno y de cámaras, y cualquier dirección que contenga xxx, hentai, nsfw o similares.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Feeds hechos para que sigas deslizando: Instagram, TikTok, X, Facebook, Snapchat, Reddit y más.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Casas de apuestas, casinos y póquer: bet365, DraftKings, FanDuel, Stake y otros.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Vídeo sin fin: YouTube, Twitch, Netflix, Kick y similares.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Exchanges, gráficos y feeds de monedas que te hacen volver a mirar los precios.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Tiendas y reparto de alcohol: Drizly, Total Wine, ReserveBar, Minibar y similares.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Tiendas de vapeo y tabaco: Element Vape, Juul, VaporFi, Smokingpipes y otras.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Apps de sexo casual y aventuras: Tinder, Grindr, Feeld, Ashley Madison y similares.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Lujuria</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Envidia · Soberbia</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Avaricia</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Pereza</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Gula · Embriaguez</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Gula · Dependencia</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Distracción</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Deseo que usa en lugar de honrar. Kaam en el sijismo; el tercer precepto en el budismo.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Infidelidad del cuerpo y del corazón. El adulterio es un kurehit en el sijismo y está prohibido en las religiones abrahámicas.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Compararse y dejarse ver. Ahankar (ego) en el sijismo; hasad (envidia) en el islam.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Querer más a cambio de nada. Lobh en el sijismo; maysir en el islam.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>El impulso de mirar, perseguir y acumular. Lobh en el sijismo; tanha (ansia) en el budismo.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Dejar que las horas pasen de largo. Acedia para los primeros monjes; tamas en el pensamiento hindú.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Nublar la mente. Jamr en el islam; el quinto precepto en el budismo.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Un cuerpo gobernado por el ansia. Un kurehit en el sijismo.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>Lo que te aparta de quien estás llegando a ser.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Cristianismo</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Judaísmo</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sijismo</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Budismo</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hinduismo</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Guardas que muchos musulmanes mantienen, desde bajar la mirada hasta evitar el jamr y el maysir.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Guardas que muchos cristianos mantienen, desde la pureza de corazón hasta el descanso sabático.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Guardas que muchos judíos mantienen: el tzniut (recato) y el Shabat como un día aparte.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Guardas del Sikh Rehat Maryada, incluidos dos de los cuatro kurehits.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Guardas de los cinco preceptos y de los consejos del Buda a los seguidores laicos.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Guardas que muchos hindúes mantienen, arraigadas en el autocontrol (brahmacharya) y la pureza (shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Descanso sabático</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Shabat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Día de Uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Un día sin pantallas, para el culto, la familia y el descanso.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Empiézalo antes del encendido de las velas. Termina unas 25 horas después, al anochecer.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Días de observancia del calendario lunar, que a menudo se guardan con menos distracciones.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Bajar la mirada y guardar el pudor (Corán 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Jamr, los embriagantes (Corán 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir, los juegos de azar (Corán 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>La zina y lo que conduce a ella (Corán 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Pureza de corazón y de la mirada (Mateo 5:8, 5:28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Fidelidad en el matrimonio (Hebreos 13:4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Muchas confesiones lo desaconsejan: el contentamiento antes que la ganancia (1 Timoteo 6:6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Tzniut, el recato, y guardar los ojos (Números 15:39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Fidelidad y santidad en las relaciones (Éxodo 20:13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Muchos se apartan de los feeds en Shabat y en los días santos.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>El tabaco, uno de los cuatro kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>El adulterio, uno de los cuatro kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>No se deben tomar embriagantes (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>La lujuria (kaam), uno de los cinco ladrones.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>El quinto precepto: abstenerse de los embriagantes que nublan la mente.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>El tercer precepto: abstenerse de la conducta sexual indebida.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Señalado como una forma de derrochar la riqueza (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Atención correcta: guardar los sentidos del ansia sin fin.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya, el dominio del deseo.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Muchas tradiciones evitan los embriagantes por claridad y pureza (shaucha).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Se advierte contra él en la partida de dados del Mahabharata y en el Lamento del jugador del Rig Veda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>opcional</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>vacía</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld guarda activa</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld guardas activas</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld app</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld apps</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld sitio</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld sitios</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Blindado hasta las %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora activa · Ctrl+Alt+Espacio</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Lista</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Aún sin intención</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESENCIA</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>O crea tu cuenta</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Tu cuenta</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Cuenta y plan</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRATIS</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Ve a una página o haz algo…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Acción</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Acción · Ctrl+Alt+Espacio</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Fija la intención de hoy</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Demo de la isla</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Sustituida</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Cerrar el día ahora</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Ocultar hasta mañana</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Repaso de la noche</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Cambiar intención…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Abrir Hoy</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Tu Vellmora no ha podido responder ahora mismo (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Inicia sesión en Cuenta para que tu Vellmora pueda responder.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>No se puede conectar con el servidor de Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Intención de la mañana</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Oración</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Fija una intención para hoy. Solo lleva un respiro.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Cierra el día: ¿cumplida, a medias o la dejas ir?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Tienes preparado un minuto de oración.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Dejarla ir está permitido. Te preguntaré qué se interpuso.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Elige primero «La cumplí», «A medias» o «La dejo ir».</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>La cumpliste. +%lld Esencia.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>La cumpliste.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Llegaste a medio camino. +%lld Esencia.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Llegaste a medio camino.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>La dejaste ir y dijiste por qué. Mañana por la mañana vuelvo a preguntar.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Se queda en la parte superior de tu pantalla hasta las %@, cuando cierres el día.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Escribe una línea arriba para fijarla.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Cumplida ayer</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Medio cumplida ayer</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Dejada ir ayer</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ayer</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Buenos días.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Una intención para hoy</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>¿Qué haría que hoy fuera un gran día?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Sirve a</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Primero, una respiración conmigo: inhala 4, exhala 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Fijar mi intención</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Hoy no</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Cerrar el día</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Llama a tu Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra en mi pantalla</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Mi rango y desbloqueos</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Nada de desbloquear ni salir hasta entonces. Mantenlo y gana Esencia.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Blinda tus bloqueos</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Nada de desbloquear ni salir hasta que se acabe el tiempo. Mantenlo y gana Esencia.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Empieza aquí</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Activa tu primera guarda</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Elige lo que te desvía: activa una guarda abajo o bloquea una app. Cada guarda sigue siendo tu decisión.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Todas las guardas de %@ activas</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Activar todas las guardas de %@</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Guardar el %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>¿Guardar el %@ durante %lld horas?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Blindar redes, vídeo y mis bloqueos durante %lld horas</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Bloquear apps requiere una sesión X11. En esta sesión las apps bloqueadas no se ocultan; los sitios bloqueados y el blindaje siguen funcionando.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>dejar de pedir tu contraseña para desbloquear</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Blindado</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Elige apps para bloquear</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Listo</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Moverse</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Tu Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>En una página</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Ventana</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Ir a cualquier página o acción</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Hoy, Vellmora, Biblioteca, Tú</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Espacio siguiente o anterior</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Pestaña siguiente</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Pestaña anterior</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Tus páginas fijadas</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Atrás y adelante</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Tu Vellmora no pudo responder. Haz clic para volver a intentarlo.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 a las %2, en %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Mostrar el modo de voz</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Habla con tu Vellmora</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra en tu pantalla, desde cualquier lugar</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Recorrer el Pergamino de sabiduría</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Recorrer las Vellmoras</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>La acción principal de la página</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Cerrar una hoja o salir de pantalla completa</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Estos atajos</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab se mueve entre botones y campos cuando la navegación con teclado está activada en los ajustes de tu escritorio.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Esta página está en camino.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Empezar</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Buscar apps</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Guarda lo que tu fe te pide guardar. Es opcional, y cada guarda sigue siendo tu decisión.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>La práctica varía según la comunidad y la persona. Son guardas comunes, no dictámenes.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Guárdame de</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Las apps bloqueadas se ocultan en cuanto se abren. Los sitios bloqueados se cierran. La Vellmora interviene para reorientarte.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Hasta mañana</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld h</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Bloquear una app…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Guardas de la fe</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Tu propia lista</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Elegir apps para bloquear…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>O pulsa</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>sobre cualquier cosa</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Añade un sitio, p. ej. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Bloquear</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>El bloqueo de sitios necesita nuestra extensión del navegador. Añade la extensión de Ostrelle OS a tu navegador: está en la carpeta %@.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lámpara</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Emperador</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Búho de la sabiduría</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Águila</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Ángel</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Conejo blanco</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Cordero</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Pulpo</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Gato</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Perro</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samoyedo</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Salmón</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Arcángel</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Luz sagrada</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>León de Jerusalén</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Valor y servicio</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Ciervo del dharma</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Sabiduría antigua</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Vellmora griega</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Vellmora griega del cielo</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Padre de todos nórdico</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Dios egipcio de la sabiduría</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>cálido &amp; alentador</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>sereno &amp; centrado</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>sabio &amp; atento</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>valiente &amp; protector</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>lúcido &amp; vigilante</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>dulce &amp; curioso</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>bondadoso &amp; firme</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>adaptable &amp; intuitivo</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>dulce &amp; perspicaz</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>centrado &amp; observador</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>apacible &amp; leal</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>lúcido &amp; firme</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>resistente &amp; siempre de vuelta</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>claro &amp; buen guía</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>dulce &amp; sanador</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>sereno &amp; luminoso</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>valiente &amp; entregado</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>firme &amp; fiel a la memoria</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>apacible &amp; despierto</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>perspicaz &amp; sereno</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>estratega &amp; luminoso</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>protector &amp; resuelto</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>sabio &amp; clarividente</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>erudito &amp; preciso</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Anciano</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Joven</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Dulce</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Fuerte</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Entrenador</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Abuela</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Monje</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Guerrero</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>pausado, profundo, lo ha visto todo</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>brillante, ágil, curioso</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>suave, tierno, tranquilizador</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>sereno, firme, directo</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>enérgico, te impulsa a actuar</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>paciente, cariñosa, algo juguetona</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>quieto, sobrio, presente</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>fiero, disciplinado, leal</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>¿Estuvo el día a la altura?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Esta mañana querías</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>La cumplí</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>A medias</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>La dejo ir</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>¿Qué se interpuso?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>¿Lo hiciste por el trabajo en sí o por lo que te daría?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>El trabajo</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Lo que me da</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>¿Un repaso sincero de hoy?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Día cerrado</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Me quedo en silencio hasta la mañana.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Buenas noches</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Saltar esta noche</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Terminar el modo de voz</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Ocultar el botón de voz</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Ocultar el botón de voz (puedes recuperarlo en Ajustes)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Habla con %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 está escuchando · haz clic para abrir</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Iniciando…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Escuchando</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Pensando</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Hablando · haz clic para interrumpir</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>En pausa · haz clic para hablar</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Haz clic para volver a intentarlo</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Abrir el chat</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Voz · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Predeterminado</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Más grande</translation>
    </message>
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · se desbloquea en el nivel %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Estilo propio de %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Voz propia de %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld de %lld permitidos</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld cosas</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Acerca de Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Añadir cuenta de Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Añade la extensión de Ostrelle OS a tu navegador y permítela cuando el navegador lo pregunte.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Añade tu cuenta de Google en las cuentas en línea de la configuración de tu escritorio.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Permitir</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Permitir %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Permitir acceso completo al calendario…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Siempre</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Mañana y noche</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Un impulso puede hacerte romper una promesa. Tu contraseña añade una pausa honesta. Los bloqueos siguen sin poder deshacerse hasta que acabe su tiempo.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Respuestas</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Apariencia</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Según convenga</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Preguntar en cada conversación</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automático · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Equilibra el mundo interior y el exterior.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Control del navegador</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Calendario</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Calendarios</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Llámalo de otra forma (opcional)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>No se puede conectar con Torvanel</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>sin conexión con Torvanel</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Comprueba en la configuración de sonido de tu escritorio que haya un micrófono conectado y sin silenciar.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Elegir Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Barra lateral clásica, con todas las páginas en una lista</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>cierre a las %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Cierra esta ventana y Vellmora seguirá funcionando en la bandeja (el ojo) con todos los atajos.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Conectado</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>conectado</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contactar con soporte</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Oscuro</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Profundas y reflexivas</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa es tu yo humano. orlin es tu yo superior. Torvanel es el sistema que te ayuda a unir a los dos. Revivovud es el resultado.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Borrar todo en este ordenador…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>La noche empieza a las</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Noche: di si la cumpliste</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Todo listo. Tu Vellmora tiene lo que necesita.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Exportar mis datos…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Botón de voz flotante</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Consigue Torvanel para iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Calendar: añade tu cuenta de Google en las cuentas en línea de tu escritorio y sus calendarios aparecerán aquí, para «Plan my day» y la programación.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Primero la cabeza</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Escuchar a %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Primero el corazón</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Hola, soy %@. Estoy aquí siempre que me necesites.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Yo superior (mundo interior)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Cómo habla %@</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Yo humano (mundo exterior)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>En segundo plano</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Sonidos de la interfaz</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Idioma</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Claro</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Gestionar cuenta</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Como hablo yo</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Como el sistema</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Memoria de otras apps de IA</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Micrófono</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>intención matutina</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>intención matutina, cierre a las %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Recordatorio matutino a las</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Mañana: fija una intención la primera vez que uses el ordenador cada día</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Todavía no hay ningún servicio de calendario conectado en este ordenador.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>sin pausa adicional</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>aún no permitido</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Sin iniciar sesión</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>sin iniciar sesión</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Todavía no</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Notificaciones</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Desactivados</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>desactivado</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Desactivado muestra los cuatro espacios: Hoy, Vellmora, Biblioteca y Tú. Todas las páginas están en ambos.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Activados</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>activada</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>En un escritorio X11 la app siempre puede ver la pantalla bajo tu puntero. En Wayland no puede, y el atajo te lo indica.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Abrir la mañana ahora</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Abrir ajustes de notificaciones…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>se abre al iniciar sesión</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>contraseña para desbloquear</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Permisos</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Personalidad</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacidad</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Protección</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, el modo de voz y Rudiz Ov siguen oscuros: flotan sobre lo que estés haciendo.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Pedir tu contraseña para desbloquear o desactivar la protección</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Misma cuenta, mismo Vellmora, mismas gemas. Tu ordenador y tu iPhone comparten tu plan y tus gemas.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Configúralo una vez y olvídate</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Compartir con la SI (IA) de Vellmora</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>solo comparte cuando preguntas</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>compartir desactivado</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Cortas y directas</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>inicia sesión primero</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Primero inicia sesión: la sincronización pasa por tu cuenta de Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Inicia sesión para tenerlo todo junto</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Revisa tu correo y haz clic en el enlace en este equipo. Si el correo trae un código de 6 dígitos, también puedes escribirlo aquí.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Te enviaremos un enlace de inicio de sesión por correo.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld gemas</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Gemas</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Más Quibras con Vantor para escritorio · Ver planes</translation>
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
        <translation>Escritorio %@ · %@quedan %lld imágenes SI</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Prueba gratis · %lld gemas ahora, %lld cada mes cuando empiece tu plan</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld gemas cada mes</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Consigue Vantor · %lld gemas cada mes</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>gestionar plan</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>obtener vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>obtener zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>cambiar a vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>cambiar a zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>al mes, cancela cuando quieras</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>gratis</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Empieza el hábito.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ideal para un registro diario</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>gratis para siempre, sin tarjeta</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras al día</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld lecturas de Rudiz Ov al día</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>gemas para todo lo demás</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>incluido</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>tu plan</translation>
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
        <translation>Espacio para cada día.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ideal para el enfoque diario</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras y Rudiz Ov al mes</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld chats con Vellmora al mes</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld imágenes SI al mes</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Habla sin límites.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ideal si lo haces tu trabajo</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibras y Rudiz Ov ilimitados</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>chat ilimitado con Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ imágenes SI al mes</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld de %@ imágenes SI usadas este mes</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld de %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>termina el %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>se renueva el %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Abre un pago seguro en tu navegador. El Torvanel Vantor de tu iPhone es aparte y sigue dándote sus gemas.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Inicia sesión en Cuenta para elegir un plan.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Tu cuenta de Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>La misma cuenta que en la app de Torvanel. Al iniciar sesión, Vellmora recibe su voz real.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>El inicio de sesión aún no está incluido en esta versión.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Tu Vellmora habla con la voz de Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Sesión iniciada</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>sesión iniciada</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Sonidos suaves cuando un paso avanza o llega algo. Se callan si los sonidos de eventos de tu escritorio están desactivados.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Sonidos</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>El reconocimiento de voz funciona en este ordenador con su modelo en inglés. Reinstala la app si falta.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>se inicia cuando la abres</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Soporte</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Sincronizar con iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Términos</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Tamaño del texto</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Los mismos Vellmoras que en la app de Torvanel para iPhone, con las mismas voces. %@ responde tus chats y el modo de voz y lee las respuestas en voz alta. Por ahora tu elección se queda en este ordenador.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Para añadir tareas y planificar tu día según tu calendario.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Para preguntar en voz alta. El audio nunca se guarda.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Para cerrar sitios bloqueados, mediante la extensión del navegador.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Para ver lo que señalas. Solo cuando pulsas el atajo.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Convierte tus palabras en texto, en este ordenador.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Versión %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Continuar con Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuar con Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuar con correo</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Usar otro correo</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Envíame un enlace</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Tu Vellmora puede conocerte desde el principio. Pregunta a las apps de IA que ya usas qué recuerdan de ti y trae solo lo que elijas.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Elige la app</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Pregúntale qué sabe de ti</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Pega la respuesta aquí</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Copiar la pregunta</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Pregunta copiada</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Abrir %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Pega la pregunta en %@ y luego copia toda su respuesta.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Leer</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Se lee en este ordenador. No se envía nada hasta que guardes.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>No llegó nada legible. Pega la lista de datos de la respuesta.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld datos encontrados. Desmarca lo que prefieras que tu Vellmora no sepa.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Llevar %lld a mi Vellmora</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Atrás</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>gemas · 1 por minuto de voz, imagen o lectura extra de pantalla</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Compartidas con la app de Torvanel para iPhone: cómpralas aquí y úsalas en cualquier parte. Aquí salen mejor, sin comisión de la App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Abre un pago seguro en tu navegador. Las gemas llegan en cuanto se confirma el pago.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>gemas</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Planes para escritorio</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Habla con tu Vellmora todo lo que necesites</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>incluye</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>recomendado</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>No se guardó nada. Dime una cosa para la que sea el día de hoy.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Intención de hoy: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Tu puntuación Ridid de hoy es %lld. Lo siguiente: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Tu puntuación Ridid de hoy es %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>¿De qué te gustaría hablar?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>¿Cuál es tu única intención para hoy?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>como %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>solo en pantalla</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>sin conexión · voz de este equipo</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>inicia sesión para oírla</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>La voz de Vellmora está lista.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Inicia sesión en Cuenta para oír la voz de Vellmora. Sin ella, las respuestas se quedan en pantalla.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Habla con la voz de Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Estás sin conexión, así que Vellmora usa la voz integrada de este equipo hasta que vuelvas a conectarte.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Por ahora las respuestas solo aparecen en pantalla. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Mantén Ctrl+Alt+Espacio</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Pulsa para preguntar por lo que hay bajo el cursor. Habla o escribe.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Sigue pulsando: rodéalo y di lo que quieres. Suelta para preguntar.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Cierra Quibra en cualquier momento.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: escucha a tu yo superior, recibe lo único que hay que hacer y concéntrate.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Bloquea la app o el sitio que tienes delante.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Cierra el cuadro de pregunta o un dibujo.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Señala cualquier cosa</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora ve lo que señalas, responde en voz alta y lo apoya en una verdadera línea de sabiduría.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Pruébalo</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Pregunta por lo que hay en tu pantalla</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Señala algo y pulsa Ctrl+Alt+Espacio desde cualquier lugar. O haz un quibra desde aquí.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra ahora</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · recuerda lo que importa, solo en este ordenador</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld elegidos</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld elegidos · elige al menos 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Otros 20 minutos</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Pregunta al Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Pregunta al Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Inspira y luego suelta el aire despacio. Siente los pies en el suelo.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Llamar</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Elegir…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Conversaciones</translation>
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
        <translation>Dale 20 minutos.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Ayúdame a decidir</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Hola, soy %@. ¿Cómo quieres que te llame?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Ocultar los números</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Lo sigo posponiendo</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Sigo posponiendo </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Estoy intentando decidir entre </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Si quieres hablar con alguien ahora mismo:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Si estás en peligro, llama al número de emergencias local.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Ya pasó</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Solo Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Respiremos juntos, despacio, una vez.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Escribe a tu Vellmora…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Elige quién participa. Para cada pregunta se eligen tres de tu círculo.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Intro para enviar · Mayús+Intro para una línea nueva · Tu Vellmora es una SI (IA), no un terapeuta, médico ni consejero. ¿En crisis? Llama o escribe al 988 (EE. UU.) o a los servicios de emergencia locales.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>MANTENERSE FIRME</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Ver planes</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Participan: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Omitir</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Tengo algo en la cabeza: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Empezar 20 minutos</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Empezar a hablar</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Aguanta. Llega a su punto más alto y luego se calma.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Hablarlo</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Hablar con alguien ahora</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Hablando de %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>El Council está deliberando…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Reintentar</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Las ganas suben y bajan. Solo tienes que superar estas.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Usar el círculo inicial</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Voz</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Qué es Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Cuando preguntas, una captura de la pantalla bajo tu cursor, el texto cercano y tu pregunta van al servidor de Torvanel y a un modelo de SI para la respuesta. Las respuestas al diario envían lo que escribiste. Nada se guarda ni se usa para entrenar, y nada sale hasta que preguntas.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>La sabiduría sin acción es decoración. La acción sin sabiduría es solo ruido.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Tu cuenta, tu plan y tus gemas se comparten con la app de Torvanel para iPhone. La cuenta se elimina en la web y desaparece en todas partes.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Tu cuenta, privacidad, protección y permisos. Aquí nada pregunta dos veces.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Tus check-ins, diario, metas, Esencia y bloqueos se quedan en este ordenador. Los registros solo guardan recuentos y errores, nunca lo que había en pantalla ni lo que se dijo.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Tus check-ins, tres cosas y metas</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>La configuración de notificaciones de tu escritorio decide cómo aparecen los recordatorios.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Tu intención espera en la parte superior de la pantalla hasta la noche. Ambas se quedan en este ordenador.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Tus entradas del diario</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Tu plan y tus gemas siguen a tu cuenta en la app de Torvanel para iPhone; se comprueban cada 15 minutos.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Tu plan, tus gemas y la voz de tu Vellmora vienen con tu cuenta de Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Tu Ridid Score es tu lectura diaria de cuán en sintonía están los dos. No es tu valor, solo tu señal del momento.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Tus pensamientos, hábitos, emociones, necesidades, relaciones, decisiones, acciones y experiencia humana vivida.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Tu Vellmora es SI (IA). No es terapeuta, médico ni consejero titulado, y no da consejos médicos, psicológicos, legales ni financieros. Puede equivocarse. Si estás en crisis o piensas en hacerte daño, contacta ahora con los servicios de emergencia locales o una línea de crisis (en EE. UU., llama o escribe al 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Tu sabiduría, intuición, valores, propósito, perspectiva, presencia y quien sabes que puedes ser.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>No se pudo iniciar la llamada.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Las llamadas no funcionan en este ordenador: su motor web (Qt WebEngine) falta o no arranca.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>La llamada no pudo conectarse. Inténtalo de nuevo.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Permite el micrófono para Ostrelle OS en los ajustes de privacidad de tu escritorio.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Inicia sesión en Cuenta para llamar a tu Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Las llamadas usan gemas: 1 por minuto. Consigue más en Gemas, en la barra lateral.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>No se pudo iniciar la llamada (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Conectando…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 de %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Llamada finalizada · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>No se pudo conectar</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Conectando</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Silenciado</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Saludando</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Hablando</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Llamada finalizada</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Habla cuando quieras. Puedes interrumpir mientras %1 saluda.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Abrir la llamada</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Terminar la llamada</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Reducir a una pequeña esfera que puedes mover a cualquier parte</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>El silencio está bien. Tómate tu tiempo.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Activar micrófono</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Silenciar</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Colgar</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Me pediste que te protegiera de %@. Dediquemos un minuto a algo que te devuelva algo.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld de %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 saltos de tijera</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Ligero sobre los pies · brazos bien arriba</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 sentadillas</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Pies al ancho de la cadera · pecho erguido · bajar despacio, subir despacio (o sentadillas con silla)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 flexiones</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Manos bajo los hombros · o flexiones contra la pared</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 respiraciones lentas</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Inhala por la nariz · exhala más largo · suelta los hombros</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Consuelo</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Calidez, calma, sentirse sostenido</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Alivio</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>La presión que sale del cuerpo</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Conexión</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Ser visto o encontrado</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Descanso</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Bajar las revoluciones del sistema nervioso</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Novedad</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Algo nuevo para romper el bucle</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Estímulo</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energía o intensidad</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Seguridad</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Previsibilidad, control, suelo firme</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Empezar una tarea</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Beber agua</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Salir afuera</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Ordenar mi espacio</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Escribir a alguien</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Seguir con mi práctica</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Inhala</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Exhalación larga</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Los impulsos suben.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Los impulsos llegan al máximo.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Los impulsos pasan.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>¿Blindar hasta las %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>¿Blindar hasta mañana a las %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>¿Blindar hasta el %1$@ a las %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Esto no. Ahora no.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Un minuto, exhalaciones largas</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Moverse</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Saltos de tijera, sentadillas, flexiones</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Reenfocarse</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Nombra la tarea y adelante</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Surfear el impulso</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Deja que suba y pase</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Estoy bien, vuelvo a lo mío</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>Eso es</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Adelante</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>Ya pasó</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>¿Qué venías a hacer aquí?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Una tarea, en pocas palabras</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>AHORA</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Solo los próximos diez minutos. Nada más.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>¿Qué necesitas de verdad?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Tu siguiente acción alineada</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Atajos, en cualquier lugar</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>No se guarda nada hasta que los traigas. Después se envían a tu Vellmora con tus mensajes para que te conozca. Puedes quitar cualquier cosa aquí, cuando quieras.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Tu Vellmora sabe %lld cosas de %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Olvidar todo</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Guardado y cifrado en este ordenador.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>No se pudo guardar en este ordenador. Los datos aún no se han guardado; inténtalo de nuevo.</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Lo que recuerdo</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Lo has superado.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Tus 20 minutos han terminado. ¿Cómo estás?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Tu Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Tu Vellmora está pensando…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Tus conversaciones se quedan en este ordenador, cifradas.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Tu nombre</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Tus check-ins de Ridid y tu nombre, a través de tu cuenta de Torvanel. La memoria de Vellmora se queda en cada dispositivo.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Inicia sesión en Cuenta con la misma cuenta de Torvanel que en tu iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Última sincronización: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>¿Quién camina contigo?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Sagrados</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Escuchar</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Caminar con %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ camina contigo</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>GEMAS</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Conseguir más</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Gemas: minutos de voz, imágenes SI y lecturas extra de pantalla. Haz clic para conseguir más.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Inicia sesión en Cuenta para comprar gemas.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 gema es un minuto de voz, una imagen o una lectura de pantalla más allá de las gratuitas de hoy. Compartidas con tu iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Abre un pago seguro en tu navegador.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Tu escritorio no muestra notificaciones de Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>El texto de la pantalla de bloqueo nunca muestra tu intención, tu diario ni el nombre de nadie.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Hablando contigo.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Pensándolo bien.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Bien, eso cuenta para hoy.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Es hora de bajar el ritmo; mañana puede esperar.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>¿Cuál es lo único importante de hoy?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Estoy aquí cuando me necesites.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, tu Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Cumplida</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Medio cumplida</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Soltada</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Cierre a las %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Fijarla</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Escuchando…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Escuchando. Haz una pausa para enviar.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Dilo: tus palabras van a tu Vellmora cuando haces una pausa</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Habla con tu Vellmora…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Llama a tu Vellmora: una llamada de voz en directo. 1 gema por minuto; los minutos sin usar se devuelven.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Lo que recuerda tu Vellmora</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Notas breves de vuestras conversaciones, guardadas cifradas en este ordenador. Las delicadas solo se usan cuando tú vuelves a sacar el tema.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>Sobre ti</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Llámame</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Lo que me trajo aquí</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Lo que espero</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>No compartido</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Próximamente</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>De nuestras conversaciones</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Nada todavía.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>No preguntar</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Olvidar esto</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Olvidarlo todo, también las conversaciones</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Cumpleaños: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Dijiste que harías esto: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Mañana</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Pregunta a una de las mentes de la biblioteca. Las respuestas salen solo de sus propias palabras, citadas.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Escuchando. Haz una pausa para terminar.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Dictar</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Esencia</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Mundo interior</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Autenticidad</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Tu racha</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Impulso</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Tu trayectoria</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Tu rango</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld días</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Ver tu trayectoria de Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Ver tu trayectoria de Esencia</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>En una llamada</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Habla de tu línea de %@ con %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Qué muestra y lo único que conviene hacer después.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Nivel %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, un nivel más.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Ahora eres %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Ahora eres %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mítico</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Lumbrera</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Guía</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Constructor</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Practicante</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Estudiante</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Explorador</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Buscador</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Creencia · Tradición hindú</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>De la biblioteca de Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Fuente</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Tu día: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Tu media aparece después de unos días.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Justo en tu media.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld por encima de tu media.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld por debajo de tu media.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>La captura de pantalla no está disponible en Wayland. Inicia una sesión X11 para que Ostrelle OS pueda ver tu pantalla.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Los atajos globales (Ctrl+Alt+Espacio, Ctrl+Alt+B y Ctrl+Alt+A) necesitan una sesión X11; en Wayland no están disponibles.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Acerca de Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Ajustes…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Abrir Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ocultar Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Edición</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Cortar</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Pegar</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Visualización</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Minimizar</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ayuda</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="Ctrl">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Shift">
        <source></source>
        <translation>Mayús</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Espacio</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Cerrar por ahora (Esc). Te preguntaré más tarde.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>El micrófono o el reconocimiento de voz están desactivados. Actívalos en Ajustes → Permisos.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>El reconocimiento de voz no está disponible ahora mismo. Escribe en su lugar.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>No se pudo iniciar el micrófono. Escribe en su lugar.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>No he entendido nada. Haz clic en el micrófono y vuelve a intentarlo.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>El reconocimiento de voz no funciona ahora mismo. Escribe en su lugar.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>La compra de gemas aún no está abierta. Vuelve a intentarlo pronto.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Los planes aún no están abiertos. Vuelve a intentarlo pronto.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>La facturación aún no está abierta.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>El pago no está disponible ahora mismo (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Primero inicia sesión.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>El inicio de sesión no está incluido en esta versión.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>Se canceló el inicio de sesión.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Ninguna cuenta de Torvanel usa ese correo. Regístrate primero en la app de Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Ese código ha caducado o no es correcto. Envía uno nuevo.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Demasiados intentos. Espera un minuto y envía un código nuevo.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>El inicio de sesión no devolvió ninguna sesión.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>No se pudo iniciar sesión.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>No se pudo iniciar sesión (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>El inicio de sesión no volvió a la app. Puede que la dirección de retorno aún no esté permitida.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Ese enlace no contenía un inicio de sesión. Envía uno nuevo desde este ordenador.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Ese enlace es de otro dispositivo o de un correo anterior. Envía uno nuevo desde este ordenador.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Introduce el código de 6 dígitos del correo.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>La sincronización falló (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Te preguntaré por %@ hoy.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Te preguntaré por %@ mañana.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Te preguntaré por %1$@ el %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Deshacer</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Entendido</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Salir de pantalla completa (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Pantalla completa (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Ajustes (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Tu cuenta, tu plan y el inicio de sesión</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Inicia sesión o crea tu cuenta de Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Elige tu Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Una llamada de voz en directo, como la del teléfono. 1 gema por minuto; los minutos sin usar se devuelven.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Háblalo en voz alta, sin manos</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Tres miembros del Council of 33 se suman a tu próximo mensaje</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Reducir a la esfera flotante (sigue escuchando)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Más pequeño</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Terminar el modo de voz (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Un argumento es demasiado largo: como máximo %lld caracteres.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>La orden es demasiado larga para pasársela a Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Un programa de otro usuario ocupa el socket de Ostrelle OS, así que no se ha pasado nada.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>Es demasiado largo para hablar de ello: como máximo %lld caracteres.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Esa intención es demasiado larga: como máximo %lld caracteres.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS no puede iniciarse: la carpeta de sus sockets, %@, no es solo tuya. Elimínala o define XDG_RUNTIME_DIR con una carpeta privada.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS no puede volver a abrirse solo en este equipo</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>El blindaje se mantiene mientras Ostrelle OS esté abierto. Si se cierra, nada lo vuelve a abrir: el gestor de servicios del usuario (systemctl --user) no está disponible o ha rechazado el servicio del blindaje.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Tus conversaciones no se están guardando: el llavero que guarda su clave está bloqueado o no se está ejecutando. Los mensajes nuevos se conservan hasta que se abra; si cierras antes, se perderán.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Tus conversaciones no se están guardando: su clave en el llavero está dañada, así que no se pueden abrir las conversaciones guardadas. Se quedan intactas en el disco.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>No se pudieron guardar tus conversaciones. Comprueba que el disco no esté lleno y que se pueda escribir en tu carpeta personal.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Tus conversaciones no se están guardando: las conversaciones guardadas no se pueden leer ni se pudieron apartar, así que se quedan como están.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>No se pudieron leer tus conversaciones guardadas, así que se empezó un historial nuevo. El archivo anterior se conservó en %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Valora Ridid en Hoy y tu línea empieza aquí.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>La esencia que ganas aparece aquí, día a día.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Revisa tu mundo interior en Hoy para empezar esta línea.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Valora cuán fiel a ti mismo fuiste y se verá aquí en el gráfico.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Promedio</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Días valorados</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>de %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Total</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld %% equilibrado</translation>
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
        <translation>yo humano</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>yo superior</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Último: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Balance</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 a +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Positivo</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Negativo</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>fiel a ti mismo</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid es tu registro (70 %), cuán fiel a ti mismo fuiste (15 %) y tu mundo interior en las últimas cuatro semanas (15 %). No es tu valor, solo tu señal actual.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): con qué frecuencia sentiste cada emoción en las últimas cuatro semanas.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>En equilibrio</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Te inclinas hacia tu Yo Superior</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Te inclinas hacia tu Yo Humano</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Yo Humano</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Yo Superior</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Aún sin lectura</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>En flujo</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Cogiendo impulso</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Encontrando el ritmo</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Reajustando</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Empezando</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld encontrados para «%@»</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Todo</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Responde solo con las palabras de %@: %lld líneas verificadas, cada una citada.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Preguntar</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Pregunta a %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Pregunta a la biblioteca</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Liberarse</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Elige una voz</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Primero elige una voz</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Borrar (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Copiado</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Creatividad</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Ética</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Cada respuesta sale de las propias palabras del autor, de dominio público.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Trabajo interior</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Aprendizaje</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Soltar</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Las voces de la biblioteca forman parte de Vantor para escritorio y Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Amor</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Mentalidad</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Mortalidad</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Naturaleza</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Aún nada para «%@».</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>En %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Una línea a la vez.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Resiliencia</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Guardar</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Guardado</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>La búsqueda no se cargó. Revisa tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Busca líneas, autores y lecciones</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Inicia sesión en Cuenta para preguntar a la biblioteca.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>No se puede acceder a la biblioteca en este momento.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>La misma biblioteca que %@: cada línea es de dominio público y cita su fuente.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Esta voz no pudo responder. Inténtalo de nuevo.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Tiempo</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Prueba con una palabra, como valor, duelo o paciencia, o con el nombre de un autor.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>El Pergamino de sabiduría no se cargó. Revisa tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LECCIÓN DE LA COMUNIDAD</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>«%@»</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>No se puede conectar con el servidor de Torvanel. No se ha gastado ninguna gema.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Describe un momento de tu mejor vida posible. El Vellmora lo pinta. Tenlo donde lo veas.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Traza la vida que estás construyendo.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Mira en quién te estás convirtiendo.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Domingo por la mañana, dentro de un año: he corrido la media maratón y estoy cocinando para mi familia…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>No se ha podido leer ese archivo.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>No se ha podido copiar esa imagen.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Las personas con las que construyes tu vida</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>La imagen no ha salido. No se ha gastado ninguna gema.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>La imagen se pintó, pero no se pudo guardar en este ordenador.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>En quién te conviertes con los años</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Tu tablero está vacío. Tu primera imagen irá aquí, junto a las imágenes de tus metas.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Tus palabras van una vez al modelo de imagen de SI y no se guardan. La imagen se queda en este ordenador.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Una columna para cada parte de la vida que sigues, una tarjeta para cada cosa que hay en ella.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Añadir listas: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Listas añadidas: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importado: %lld%@ listas, %lld%@ tarjetas.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Añadir una tarjeta</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Añadir una lista</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Añadir una imagen…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Añadir tarjeta</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Añadir lista</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Añadir o importar</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Añadir al tablero</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animación</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Tablero</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Cuerpo, sueño y los números que vigilas</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Tarjeta</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Cambiar imagen…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Elige una exportación JSON de Trello, o una exportación CSV o Markdown de Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Elegir imagen de fondo…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Cosas geniales por hacer</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Creación</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Protocolo diario</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Eliminar tarjeta</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Eliminar lista</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Sueños, viajes y grandes apuestas</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Grabado</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Escribe una tarjeta</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Desde Apple Notes o cualquier texto (pegar)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Desde Notion (exportación CSV o Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Desde Trello (exportación JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Meta</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Gratitud</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Salud</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Cómo se construye el dinero, una palanca al día</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importar desde Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>En Apple Notes, selecciona el texto de la nota y cópialo (Ctrl+A, Ctrl+C), luego pégalo aquí. Un encabezado o una línea que termina en ":" empieza una lista; cada viñeta o línea debajo es una tarjeta.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Incluir tarjetas de ejemplo</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Tinta</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Visión de vida</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Yo</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Mover a la derecha</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Mover a</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Mis valores</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Mi gente</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Mi trabajo</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>No se han encontrado listas ni tarjetas en él.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Aún no hay nada que añadir.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Tableros de Notion: exporta como CSV o Markdown y luego usa Añadir o importar.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Pintando tu escena… tarda como medio minuto.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Pintura</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Pega una nota</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Pegar desde Notas</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Elige las que quieras. Puedes renombrarlas, reordenarlas o eliminarlas después.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Imágenes</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Pruebas, a lo largo del año</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relaciones</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Recordatorios</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Quitar el fondo</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Quitar</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Renombrar</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Inicia sesión en Cuenta para crear imágenes.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Espíritu</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Empezar con listas sugeridas</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Listas sugeridas con ejemplos…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Listas sugeridas</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Eso necesita una gema. Consigue más en Gemas, en la barra lateral.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Las pocas cosas que más importan hoy</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Las preguntas que te haces cada semana</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Las reglas con las que funcionas</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Visión ahora</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Visualizar mi mejor yo</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Visualizar · 1 gema</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Acuarela</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Riqueza</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Revisión semanal</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>Lo que ya te sostiene</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>Lo que te mantiene con los pies en la tierra</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>Lo que creas y das al mundo</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>Lo que necesitas oír en un día difícil</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>¿Qué partes de tu vida sigues?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Tus innegociables, en orden</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Una columna para cada parte de la vida que sigues, una tarjeta para cada cosa que hay en ella.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Píntalo</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Pintando…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Algo salió mal.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>No se pudo conectar con Torvanel. Se volverá a intentar en 15 minutos.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 día desde tu iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld días desde tu iPhone</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · n.º %lld de %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · racha de %lld días</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld cumplidos · %lld pendientes</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Un día antes</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Un día después</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Comprometerme</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Copiar, enviar o guardar</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>Correo…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Para alguien que no está en Torvanel. Incluye tus cifras, tus compromisos, las tareas que terminaste hoy y los títulos de tus metas.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Me comprometo a…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Cumple tu palabra</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Conéctate con un amigo, compite en equipo y haz promesas con fecha.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Haz una promesa con fecha</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Una promesa concreta con fecha vale más que cinco vagas.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Guardar como archivo de texto…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Díselo a alguien en voz alta.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Enviar un check-in a cualquier lugar</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texto</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Esta semana</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Tu equipo de Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Tu compañero de Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Tus compromisos</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Tu gente · para una noche difícil</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>para el %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>invita a un amigo</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>cumplido</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>conectado</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>vencido · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>crea uno o únete</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>n.º %lld de %lld equipos esta semana</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>De 2 a 8 personas. El Ridid de tu equipo es el promedio de 7 días de todos, y un día perdido cuenta como cero.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Un equipo de %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Cualquiera con este código puede unirse durante 7 días, hasta 8 personas.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Haz tu check-in en Hoy para sumar tu puntuación. Un día perdido cuenta como cero para el equipo.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Check-in hecho hoy</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Días seguidos en que todos hicieron check-in</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Tabla global</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Unirme a %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>¿Unirte a %@? Hay %lld personas.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>¿Unirte a %@? Hay %lld persona.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Unirte a un equipo</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Salir</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>¿Salir de este equipo?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Buscar</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Crear un código de invitación</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Código nuevo</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Todavía no hoy</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Enviando la puntuación de hoy…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Mostrar en la tabla global</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Inicia sesión en Cuenta para crear un equipo o unirte a uno.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Crea un equipo</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Crear equipo</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ DEL EQUIPO · 7 DÍAS</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>El equipo está completo</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Nombre del equipo</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>La tabla muestra posición, tamaño y puntuación. Nunca el nombre de tu equipo.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Sería n.º %lld de %lld · fuera de la tabla</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Tu nombre, tal como lo verán</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Tus puntuaciones se van contigo. Si eres el último, el equipo termina.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Tu equipo</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Tu equipo ve tu nombre, tu check-in de hoy y tu promedio de 7 días. Nada más.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ no ha activado los ánimos</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ te está animando hoy.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Aceptar ánimos</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Animar a %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Ya animaste hoy</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Copiar código</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Copiar enlace</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Enviar enlace por correo…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Aún no ha compartido</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Invita a un amigo</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Termina para los dos, con todos los ánimos.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>¿Unirte a %@ como su compañero?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Unirte con un código</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>¿Dejar esta alianza?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Un ánimo al día</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Un solo uso, durante 7 días. Lo introducen en Torvanel en su teléfono u ordenador.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Compartido %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Inicia sesión en Cuenta para conectarte con un compañero en Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Tienes un código abierto; uno nuevo lo sustituye.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Solo compartes tus últimos siete días y tu racha. Nada de tu diario, metas ni chats.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Estáis conectados. Los días de tu compañero aparecerán aquí cuando su app los comparta.</translation>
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
        <translation>%lld de Esencia para el nivel %lld. Solo se gana con lo que haces.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Un día completo</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Ascender</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>¿Ascender a %@?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Ascensión</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Ascensión %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>En el nivel %lld puedes ascender, diez veces, sin perder tu nivel.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Aurora</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronce</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Emblema de bronce</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Celestial</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Emblema celestial + partículas de estrellas</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Cosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Pasa al siguiente rango</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Alba</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamante</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Emblema de diamante + destellos</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Crepúsculo</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Eterno</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Emblema eterno + brillo pulsante</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Oro</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Emblema de oro + barra de progreso dorada</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>En Ajustes › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>NV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Nivel %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Nivel %lld · %@. %lld de Esencia para el nivel %lld. Haz clic para ver tu rango.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Nivel %lld, el más alto. Haz clic para ver tu rango.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Ascensión máxima: estatus legendario</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Emblema mítico + perfil holográfico</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Obsidiana</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Emblema de obsidiana + aura oscura</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Personalidades ganadas con el rango</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platino</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Emblema de platino + anillo animado</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Alcanza primero el nivel %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Santuario</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Escenas · detrás de cada página</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Plata</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Emblema de plata + título brillante</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Campo estelar</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Templo</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>El nivel más alto.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Títulos</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Trascendente</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Sin ascender</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Se desbloquea en el nivel %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Sin rango</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Usar %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Hiciste cada parte de hoy: tu primer día completo.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Hiciste cada parte de hoy. Ya van %lld días completos.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Conservas tu nivel. Tu emblema cambia.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Un escudo cubrió este día</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Las barras muestran los días cumplidos en cada periodo; la marca blanca es el periodo anterior. El número es tu cambio de Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Mejor racha</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Diario</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Semanal</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Mensual</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>Cada 7 días cumplidos ganas un escudo, y puedes tener 3. Un día perdido gasta uno automáticamente, así que un desliz nunca rompe tu racha.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Periodo anterior</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Escudo</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Escudos</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Presente</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Presente · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Presente, más brillante cuanto más alineado</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Racha</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Este mes</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>días cumplidos</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>cumplido hoy</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>hoy sigue abierto</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>sin escudos</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>MEJOR</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Equilibra el mundo interior y exterior · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Copiar imagen</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>DÍA ALINEADO</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>DÍAS ALINEADOS</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Abrir con…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>ESCUDOS</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Guardar como…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Compartir racha</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>ESTA SEMANA</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld de %lld días cumplidos (%lld el mes anterior).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld de %lld días cumplidos (%lld la semana anterior).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Haz el check-in unos días más para comparar hoy con tu semana.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Haz el check-in en Ridid para ver hoy frente a tu semana.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>Bajando</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Sin empezar</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Tomando impulso</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Valora Ridid en %lld días para ver su tendencia.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid bajó %lld a lo largo del mes.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid bajó %lld a lo largo de la semana.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid subió %lld a lo largo del mes.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid subió %lld a lo largo de la semana.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>Subiendo</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Presente</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Estable</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Tu Ridid de hoy está en %@ frente a tus últimos siete días.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>No se puede conectar con el servidor de Torvanel en %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Tu Vellmora no pudo planificar eso ahora mismo.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>El calendario está desactivado. Actívalo en Ostrelle OS → Ajustes → Calendario.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>No se pudo añadir al calendario: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>ningún calendario admite eventos nuevos.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>¿Permitir que Ostrelle OS use tus calendarios?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS lee los eventos de hoy para planificar a su alrededor y añade los bloques que elijas, cada uno con un recordatorio, al calendario elegido en Ajustes → Calendario. Puedes cambiarlo allí cuando quieras.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Calendario predeterminado</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Añadir eventos nuevos a</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoísmo</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Interreligioso</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Soltar</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Estoico</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amén</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Mantén…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Mantén para decir amén</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Mantén pulsado para terminar la oración. Así mantienes la racha de hoy.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Oración de hoy</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Oración de esta noche</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Hoy ya oraste</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Menos de un minuto</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>La siguiente oración para %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Guardar esta oración</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Esencia · días de oración: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>¿Qué necesitas?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Otra</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Las oraciones se cargan con la compilación de la app.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Hoy ya has orado</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Días de oración: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Guardadas · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n oración</numerusform>
            <numerusform>%n oraciones</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Para lo que llevas</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Tradiciones sagradas</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Oración y entrega</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Llévalo a Dios, a la Fuente, a tu yo superior.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Cada día rezan más de mil millones de personas. Hoy eres una de ellas.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Orar a</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Señor</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Dios</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Universo</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Cambia cómo empiezan las oraciones de la casa.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Traducciones de dominio público; cada una cita su edición.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Guarda una oración para tenerla aquí.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>quedan %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de coherencia.</numerusform>
            <numerusform>%n minutos de coherencia.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de respiración cuadrada.</numerusform>
            <numerusform>%n minutos de respiración cuadrada.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de exhalación larga.</numerusform>
            <numerusform>%n minutos de exhalación larga.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de calma 4-7-8.</numerusform>
            <numerusform>%n minutos de calma 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Calma 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Unos minutos de respiración serena. Mantiene tu racha y suma Esencia.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Respiración cuadrada</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Respirar otra vez</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Exhala</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Coherencia</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Vuelve a tu cuerpo.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Terminar antes</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Cinco dentro, cinco fuera. Estable y pareja.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Cuatro dentro, pausa, fuera, pausa. Despeja la mente.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Cuatro dentro, siete de pausa, ocho fuera. Para relajarte.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Duración</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Más fuera que dentro. Calma el cuerpo.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>La racha de hoy se mantiene.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Guía de Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Se queda en este ordenador. %@ solo se ofrece a ayudarte a contactar con ellos y nunca contacta con nadie.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>%lld%@ día(s) en dos semanas</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld de %lld elegidos</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Añadir</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Copia un mensaje y abre tu app de correo o de mensajes si la hay. Lo envías tú.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Honestidad</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Valentía</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Familia</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Fe</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Oficio</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Libertad</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Bondad</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Disciplina</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Paz</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Crecimiento</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Servicio</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Se llena a medida que tus intenciones sirven a %@ y las cumples. Siete días cumplidos lo llenan.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Escribir a %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nombre</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Nombra tu orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Aún sin servir</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>O con tus propias palabras</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Teléfono o correo (opcional)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Tres cosas que quieres que representen tus días. La intención de cada mañana puede servir a una de ellas.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Tú · Valores</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Tu orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Un final</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>El intermedio</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Un nuevo comienzo</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ puede sugerirte palabras a partir de lo que le cuentes. Las palabras que guardas son tuyas, y ella las usa tal como están escritas.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Un trabajo, una relación, un lugar o una versión de ti que ya no encaja. Ponerle nombre a esta etapa cambia cómo habla %@ contigo.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Una etapa de cambio</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Una identidad, un papel, un hábito…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna se hundió en el asiento de su carro,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>y dejó caer arco y flechas, con el corazón dolido.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>¿Se te está quedando pequeño algo?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Mejor es tu propia obra, aunque hecha con faltas,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Cierra unos días con la Noche y esto se irá llenando: lo que cumpliste, lo que soltaste y si lo hiciste por el trabajo en sí.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Lo que surge</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Terminar esta etapa</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Encontrarlo con %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Del Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>De tus respuestas de la Noche en este ordenador.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Ayúdame a encontrar mi dharma. Hazme una pregunta cada vez.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Ayúdame a comprobar si este es de verdad mi dharma.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Ocultar borradores anteriores</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>su propia tarea como pueda, aunque fracase,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Lo que se mantiene</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Cómo ha cambiado</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Creo que algo se me está quedando pequeño. Ayúdame a saber si esto es una etapa de cambio.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Estoy en una etapa de cambio. Ayúdame con el punto en el que estoy.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Con tus palabras</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Con tus palabras · borrador %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Que las obras rectas sean</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Mi dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Mi etapa de cambio</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Nómbrala solo si encaja.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Se ofrece como enseñanza del Gita, el mapa de una tradición. La pregunta de la Noche, por el trabajo o por lo que te da, viene de 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Lo que se queda pequeño</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Etapa de cambio</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Etapa de cambio · desde %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Di que sí y %@ preguntará más y presionará menos, llorará contigo a tu antiguo yo y no tomará partido sobre las personas implicadas.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Hablarlo con %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Primero hablarlo</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>que hacer la obra de otros, aun excelentemente.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>que tomar tareas ajenas, aunque parezcan buenas.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>El Gita empieza en la desesperación, en el punto de inflexión. La enseñanza llega después, a través de una larga conversación.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>El trabajo que me toca es…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>tu motivo, no el fruto que de ellas viene.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>¿Qué te toca hacer a ti?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Lo que sigue siendo cierto…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Lo que muestran tus noches · últimos 30 días</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Quién te estás volviendo…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges describió una transición como un final, después un intermedio confuso y luego un nuevo comienzo. En el intermedio se forma el nuevo yo.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Sí, estoy en una</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Tú · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Tú · Etapa</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Tus valores dicen lo que importa. Tu dharma es el trabajo que te toca hacer, y lo encuentras en lo que muestran tus propios días.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>por el trabajo</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>por lo que te dio</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>a medias</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>soltado</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>esto es mejor, que uno haga</translation>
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
        <translation>1 hora</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 horas</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Añadido para el %1$@ a las %2$@, con un recordatorio 10 minutos antes.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mes anterior</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Próximo mes</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Añadir al calendario</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Programar</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Cuándo</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Duración</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Guía de Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Respirar primero</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Ahora no · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Respira primero conmigo.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld minutos · todo lo demás se aparta</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Terminar el enfoque</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Las demás apps se quedan como están: este escritorio no deja que Ostrelle OS las oculte.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Escucha lo que más importa y bloquea todo lo demás. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld pendientes, encajados en tu calendario</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Encaja tus 3 cosas en tu calendario</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>¿Y ahora qué?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Un siguiente paso a partir de tus tareas, tus metas y cómo te sientes</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Tu siguiente paso</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Añadir a mis 3 cosas</translation>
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
        <translation>1 h</translation>
    </message>
    <message id="90m">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="One of today's 3 things.">
        <source></source>
        <translation>Una de tus 3 cosas de hoy.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Paso hacia: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Nada que colocar: añade primero tus 3 cosas de hoy o pasos de tus metas.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>«Plan my day» necesita ver tus horas ocupadas. Actívalo en Ostrelle OS → Ajustes → Calendario.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld no cupieron antes de las 21:00. Mañana también está bien.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>Se añadieron %lld bloques a tu calendario.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Planificado con Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Tus tareas pendientes y pasos de tus metas, encajados en lo que ya hay en tu calendario.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Añade una tarea para planificar…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Añadir todo al calendario</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ lo está leyendo…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld hábitos</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld listas</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 hábito</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 lista</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Añadir a este ordenador</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Añadido a este ordenador</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Añadida · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Responder con la voz</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Preguntar a %@ en Mentes</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Empezar el día</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Cuerpo</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Calma</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>No se pudo acceder al catálogo de guías. Se muestran las guías que vienen con la app.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Protocolo diario, como lista en tu tablero</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Cada una puede darle una voz a tu Vellmora, añadir un protocolo diario y listas a tu tablero y traer sus propias preguntas de diario. Puedes cambiar o quitar todo lo que añada.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Noche completada</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Repaso de la noche</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Noche · Diario</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Noche: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Terminar</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Enfoque</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Gratis. Puedes quitarla cuando quieras.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Sus preguntas en la página Diario</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Su voz y sus preguntas de diario se detienen. Las listas que añadió a tu tablero se quedan, salvo que también las quites.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Preguntas de diario</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Listas para tu tablero de visión</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Repasarlo</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Hechas por el equipo de Torvanel y revisadas antes de aparecer.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Hechas por el equipo de Torvanel. Llegarán más cuando abra el catálogo.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Mañana completada</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Intención de la mañana y repaso de la noche, con la respuesta de tu Vellmora. Responde con la voz cuando quieras.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Mañana · Diario</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Mañana: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Siguiente</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Aún no hay guías.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Abrir el tablero</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programas que funcionan dentro de tu ordenador.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Propósito</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lecturas</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Quitar la guía y sus listas del tablero</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Quitar la guía, conservar sus tarjetas</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>¿Quitar esta guía?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Orienta el día. Cierra el día.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Detener la voz</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Actualizar a la versión %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Escribe tanto o tan poco como quieras</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Escribe aquí</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Puedes dar el día por completo.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Tu Vellmora hace cada pregunta en voz alta; responde hablando.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Tu Vellmora mantiene sus propias reglas de seguridad y su atención en crisis. Una guía solo marca el tono y el enfoque.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Tu Vellmora habla como %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Tu Vellmora, como %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Tu rumbo está marcado.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Aquí aparecerán tus mañanas y noches pasadas.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>añadida</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>noche</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>diario</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>¿se te pasó? escríbelo ahora</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>mañana</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>habla a través de tu Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>esta noche</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>escrito</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Revivovud de la mañana</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Elige lo que importa hoy.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Reflexión de la noche</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Repasa el día y elige lo que viene.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>¿Cómo te sientes ahora mismo?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Pesado</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Apagado</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Con vida</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>¿Qué valoras de tu vida?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>¿Cómo mantendrás hoy tu paz?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>¿Hacia qué estás construyendo?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>¿Qué 3 tareas me harían sentir realizado al terminarlas?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>¿Qué está bajo mi control?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>¿Qué no está bajo mi control?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>¿Qué pensamiento me gustaría soltar antes de empezar el día?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>¿Quién quieres ser hoy?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>¿Cómo te ha dejado el día?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>¿Dónde diste lo mejor de ti hoy?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>¿Hay algún momento que manejarías de otra forma?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>¿Quedó algo importante sin terminar?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>¿Sobre todo respondiste o reaccionaste?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>¿Qué guió tus decisiones hoy?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>¿Refleja esto a la persona que quieres ser?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>¿Qué es una cosa que harás mañana?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>¿Qué te gustaría soltar?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Con máscara</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Reservado</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>A medias</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Casi yo</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Totalmente yo</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Honesto con tus límites, sin máscara, sin actuación.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Mañana</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Tarde</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Noche</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>Cuando sea</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Hidratarte + electrolitos</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Sin móvil los primeros 15 minutos</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Oración, silencio o enraizamiento</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Moverte, caminar o estirar</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Entrenar</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Leer una idea</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Sin cafeína después de las 15:30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Una conexión significativa</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Proteger las horas de sueño</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld al día</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 al día</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · día de descanso</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · racha de %lld días · mejor %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · mejor %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld de %lld hechos</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Hecho. Toca de nuevo para deshacer.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Anotar una</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>¿Qué tan fiel a ti mismo fuiste hoy?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Editar…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Eliminar hábito</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>hoy</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Hábito, p. ej. Caminar 8–12 mil pasos</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>días previstos</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Nuevos hábitos</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>¿Qué harás cada día?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>O uno propio</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Editar hábito</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Eliminar</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Toca ahora</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Nuevo hábito</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Empieza con unos pocos hábitos pequeños.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Elige algunos para empezar. Cada uno tiene una meta, los días que toca y un momento del día.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Elige tus hábitos</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Día</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Semana</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Mes</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Año</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>revisión zovoz diaria</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>revisión zovoz semanal</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>revisión zovoz mensual</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>revisión zovoz anual</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld hechas</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld agradecidas</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld redirecciones</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Próximo día</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Próxima semana</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Próximo año</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Tu Vellmora lee los check-ins, las tareas terminadas y los agradecimientos de este día, y luego nombra tus logros, un cambio y tu enfoque.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Tu Vellmora lee los check-ins, las tareas terminadas y los agradecimientos de esta semana, y luego nombra tus logros, un cambio y tu enfoque.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Tu Vellmora lee los check-ins, las tareas terminadas y los agradecimientos de este mes, y luego nombra tus logros, un cambio y tu enfoque.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Tu Vellmora lee los check-ins, las tareas terminadas y los agradecimientos de este año, y luego nombra tus logros, un cambio y tu enfoque.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid mi día</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid mi semana</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid mi mes</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid mi año</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Logros</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Ajustar</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Revisar de nuevo</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Mira atrás y luego zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Diaria, semanal, mensual, anual. Lo que hiciste, un cambio honesto y hacia dónde apuntar después.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Añade una imagen de cómo se ve cuando sea real</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Nombra lo que estás construyendo.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Las 3 cosas de hoy están completas. Termina o vacía una primero.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>En quién te estás convirtiendo</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld %%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Aquí una meta es una promesa a ti mismo, con un motivo y un primer paso hoy.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Añadir meta</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Añade tu primera meta</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Porque %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Dividir en pasos semanales</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Elige una imagen para «%@»</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Hecho: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Logrado</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Cómo hoy</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Marcar como logrado</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Marcar como hecho: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Marcar como no hecho</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Nueva meta</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progreso</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Replanificar pasos</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Eliminar meta</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Correr 3 km después del trabajo</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Correr una media maratón</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Para que mi cuerpo esté a la altura de lo que quiero de la vida</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Pasos</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>La meta</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Hasta tres. Visualízalo, di por qué importa y hazlo real hoy.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>¿Qué estás construyendo?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Por qué importa</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>en todas tus metas</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>hechos esta semana</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>de 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Desde Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Por qué importa: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Todo listo</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Permitir todo</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>¿Ya tienes la app de Torvanel? Usa el mismo inicio de sesión.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Bloquea lo que te distrae. Cuando te llame, el Vellmora te redirige.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>El calendario y el control del navegador se piden la primera vez que los uses.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Comprobado %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Comprobando…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Busca actualizaciones por sí sola.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>No se pudo comprobar. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Descargando Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Gratis cada día: 5 Quibras y 3 lecturas de pantalla de Rudiz Ov. Después, 1 gema cada una.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Gratis. Una cuenta para la app de Torvanel y este ordenador; le da su voz al Vellmora.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Protégeme</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Escucha a tu yo superior, recibe lo único que hay que hacer y deja que todo lo demás pase a segundo plano.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Las respuestas al diario envían lo que escribiste. Tus registros, metas, diario y bloqueos se quedan en este ordenador.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Deja que el Vellmora vea y escuche</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Conoce a tu Vellmora.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Micrófono y voz</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Mañana y Noche están activados. Pon nombre a tu orlin en Tú y cambia lo que quieras en Ajustes. Ctrl+/ muestra todos los atajos.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Nada se guarda ni se usa para entrenar, y nada se envía si no preguntas.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Abrir ajustes</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Pulsa Ctrl+Alt+Espacio sobre cualquier cosa. El Vellmora mira y te dice qué significa.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: escucha a tu yo superior y céntrate en lo único importante.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Ver todos</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Se configura una vez</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Compartir con el Vellmora cuando preguntes</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Inicia sesión cuando quieras al pie de la barra lateral: preguntar, Rudiz Ov y la voz necesitan una cuenta.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Inicia sesión o crea tu cuenta</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Para que el Vellmora vea lo que señalas, solo cuando pulsas el atajo.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Tarda alrededor de un minuto.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Pulsa para preguntar sobre cualquier cosa. Mantén pulsado para dibujar en la pantalla y decir lo que quieres; suelta para preguntar. Esc cierra.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>El Vellmora mira lo que hay en tu pantalla detrás de esta ventana y nombra una cosa. Usa una de las quibras gratis de hoy.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Tres interruptores, una vez. No se envía nada si no preguntas.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Prueba una quibra ahora</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Desactivar el uso compartido</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Qué se comparte, exactamente</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>Lo que está bajo tu cursor va al servidor de Torvanel para obtener una respuesta. Nunca se guarda ni se usa para entrenar.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Cuando preguntas, una captura de la pantalla bajo tu cursor, el texto cercano, tu pregunta y las palabras de tus últimas quibras de los cinco minutos anteriores van al servidor de Torvanel, que pide la respuesta a un modelo de SI (IA).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Sabiduría en el momento en que la necesitas, sobre cualquier cosa de tu pantalla. Tu yo superior guiando a tu yo humano, un paso real cada vez.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Ya estás dentro.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Ya estás listo</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Estás al día.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Tu Vellmora, tu voz, tus gemas y tu plan son los mismos que en la app de Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Completar el acceso a la pantalla</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>No se pudo restablecer. Linux no tiene un interruptor para esto: en la pantalla de inicio de sesión, elige una sesión X11 y vuelve a abrir Ostrelle OS.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Arrastra hacia arriba</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Conceder acceso</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>Ya está ahí</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>Está activado</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Cierra la sesión, elige la sesión X11 o Xorg en la pantalla de inicio de sesión y vuelve a entrar.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Aún no está activado. Esta sesión no deja que ninguna app lea la pantalla: inicia sesión con una sesión X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>En un escritorio X11, Ostrelle OS puede leer la pantalla bajo tu puntero. En Wayland, ninguna app puede.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Volver a abrir los ajustes del escritorio</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Pulsa Conceder acceso para comprobar que el Vellmora puede ver tu pantalla.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Leer la pantalla requiere X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Volver a abrir Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Vuelve a abrir para terminar</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Restablecer y volver a preguntar</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>El acceso a la pantalla está activado</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Saltar el arrastre, ya está en la lista</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Cambia a una sesión X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>¿Activado y aún no funciona? Puede que esta sesión no lo permita en absoluto.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>El Vellmora solo ve cuando pulsas el atajo.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Ahora se puede leer la pantalla. Ostrelle OS necesita reiniciarse para empezar a ver.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Los ajustes de tu escritorio no tienen un interruptor para leer la pantalla. Funciona en una sesión X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 cosas por lograr</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Sentirse vivo</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Agradecer</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in de Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Tu próximo pequeño paso</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Dónde estás flaqueando</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>añade tres</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>listo</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>pendiente</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld de 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>mañana escrita</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>mañana pendiente</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>noche escrita</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld hoy</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld de 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>balance %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>oración hecha</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>nada</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Mostrar los %lld</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Ocultar hechos</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Prometiste: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>Vencía %@. Las promesas que te cumples a ti mismo son las que construyen la confianza en ti.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Haz hoy la parte más pequeña, o fija una nueva fecha honesta.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Tu racha de %lld días sigue abierta hoy</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Presentarte es el hábito; todo lo demás depende de ello.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Un minuto de respiración la mantiene.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Has dejado de hacer tu check-in</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld de los últimos 3 días sin lectura de Ridid. Lo que no miras se desvía.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Valora Ridid ahora. Te lleva treinta segundos.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld de las cosas de hoy sigue pendiente</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld de las cosas de hoy siguen pendientes</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>El día va cambiando. Lo que no terminas te sigue hasta mañana.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Empieza por lo más pequeño: %@. Dos minutos.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>«%@» no ha avanzado</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Una meta sin movimiento se convierte en un deseo.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Dijiste que importa porque %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Da un paso: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Divídela en pasos semanales en Metas y luego da el primero.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>La distracción tiró de ti %lld veces esta semana</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Cada tirón cuesta concentración, aunque lo ganes.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Bloquea tus bloqueos durante una hora y deja el teléfono en otra habitación.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Llevas tres días sin escribir en tu diario</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Sin reflexión, los días se repiten en lugar de construir.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Escribe esta noche una línea honesta.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Últimamente no te has sentido fiel a ti mismo</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Tu autenticidad ha promediado %@ de 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Nombra un aspecto en el que actúas en tu contra y háblalo.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Escribe una línea: ¿cómo vas a mantener tu paz hoy?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Tu enfoque: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Una de tus tres cosas de hoy.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Un paso hacia %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>El movimiento de hoy hacia %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Apunta una cosa que quieras terminar hoy.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Fuera de tu cabeza, sobre la página.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Valora lo alineado que te sientes ahora mismo.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Treinta segundos. Te dice por dónde empezar.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Respira durante un minuto.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Calma primero el cuerpo; lo demás se vuelve más fácil.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Cierra el día: ¿qué es una cosa que harás mañana?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Levántate, bebe un vaso de agua y mira por una ventana.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Un reinicio cuando nada más arranca.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Solo ábrelo y dedica dos minutos a: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Solo empieza. Dos minutos cuentan.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Pasos pequeños hechos hoy y días cumplidos esta semana</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 semana</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld %%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Más pequeño, otra cosa o pregunta al Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Tamaño completo</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Hazlo más pequeño</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Otra cosa</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Pedirle uno al Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Enfocarse en</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Sin un enfoque único</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Escríbelo</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Valorar ahora</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Respirar ahora</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Empezar 2 minutos</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Cuenta para hoy · +Esencia</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Una cosa que quieres tener hecha hoy</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>En tus 3 cosas · +Esencia</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Tu primera entrada · +Esencia</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Días seguidos: %lld%@ · +Esencia</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid hoy: %lld · +Esencia</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Ya empezaste. Eso es lo difícil.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Sigue mientras se sienta bien.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Dos minutos hechos.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Termínalo o mantén el impulso.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Lo hice</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Detener</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Estabilidad</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Ejecución</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Regulación</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Cierre</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Sueño, base, constancia</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Acción, constancia</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Calma bajo presión</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Terminar lo que empezaste</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>¿Qué tan alineado estás hoy?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Guardar check-in</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Hacer check-in de nuevo</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Tu rudizovnt de hoy</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld redirecciones elegidas · %lld bloqueos mantenidos</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Vivo</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>¿Qué me haría sentir vivo hoy?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Lograr</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 cosas que hacer que me harían sentir realizado</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Tarea %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Desde Ostrelle OS: una de tus 3 cosas de hoy.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 cosas que valoro de hoy</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bien</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Agradable</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Feliz</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Alegre</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Satisfecho</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Mal</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Desagradable</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Triste</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Con miedo</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Enfadado</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Rara vez</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>A veces</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>A menudo</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Muy a menudo</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Positivo %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Negativo %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>balance</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Repetir</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 preguntas rápidas sobre con qué frecuencia te has sentido bien y mal en las últimas cuatro semanas.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Revisar mi mundo interior</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Un cuestionario de bienestar (Diener, 2009), no una lectura de energía ni de frecuencia.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>En las últimas cuatro semanas, ¿con qué frecuencia te sentiste…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Ver mi balance</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Acción</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Conciencia</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Gana preguntando, eligiendo redirecciones, haciendo check-in, terminando tareas y manteniendo bloqueos.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Dónde estás flaqueando · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Nada está flaqueando. Mantén el ritmo.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Arréglalo ahora</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>IR A</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Todas las páginas</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Tablero de visión</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Hecho por hoy</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>La tarde se abre a las 5</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Preguntas de la tarde</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Preguntas de la mañana</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld de %lld hoy</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Añade el primero</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n instalada</numerusform>
            <numerusform>%n instaladas</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Explorar guías</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Listas: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Empieza un tablero</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Hecho hoy</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Serena tu respiración</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Pregunta a una gran mente</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>TU MEJOR VERSIÓN</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Nombra quién quieres ser.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Escribe tu dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Una línea con tus propias palabras. Cada día se mide con ella.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Qué compone la puntuación de hoy</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>La puntuación del día de hoy: qué la compone</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>AHORA MISMO</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Mira en quién te estás convirtiendo</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Escribe quién quieres ser</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>MEJOR VERSIÓN</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>PARA ACERCARTE</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>PASO %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Alguien capaz de: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Ánimo: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%lld de %lld hábitos</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, empezando</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, reajustando</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, encontrando el ritmo</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, cogiendo impulso</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, en flujo</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Aún no has registrado nada hoy</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Falta %n punto</numerusform>
            <numerusform>Faltan %n puntos</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Un día completo como tu mejor versión</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld por encima de lo habitual</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld por debajo de lo habitual</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>justo en lo habitual</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Tu habitual: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Cierra el día esta noche</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Valora lo alineado que te sientes</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Responde las preguntas de la mañana</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Escribe la reflexión de esta noche</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Registra tus hábitos</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Reza, respira o haz un reinicio</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Termina una de tus 3 cosas</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld de 3 hechas</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 cosas</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Un día completo.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Un minuto para ti</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>REGISTRAR</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Haz tu check-in para ver el Ridid de hoy</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Racha de días</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Racha de días, mantenida hoy</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Esencia, %lld %% equilibrada</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Cada parte de hoy está hecha.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intención</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Siguiente: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Práctica</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Orar</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Ora o respira</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Ver tu línea de Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Fija una para hoy</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Empezar</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Cosa %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>El camino de hoy</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld DE %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Buenas tardes.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Buenas noches.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Conviértete en quien sigues diciendo que quieres ser.</translation>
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
        <translation>Otra frase</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Todo está oculto. Con Personalizar puedes recuperar cualquier cosa.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Tu día</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Muestra, oculta o arrastra cualquier recuadro</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Personalizar Hoy…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Personalizar Hoy (%n oculto)…</numerusform>
            <numerusform>Personalizar Hoy (%n ocultos)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Personalizar Hoy</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Restablecer</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Mostrar</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Ocultar</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Mostrar %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Ocultar %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Oculta este recuadro. Vuelve a mostrarlo con Personalizar.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>La sabiduría de hoy</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Ahora mismo y tu mejor versión</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Tu día, dibujado</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Ir a</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intención fijada</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intención cumplida</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Diario de la mañana</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Diario de la noche</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Hábitos (ninguno pendiente)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Una práctica</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Hábitos: %1 de %n</numerusform>
            <numerusform>Hábitos: %1 de %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 cosas: %n de 3</numerusform>
            <numerusform>3 cosas: %n de 3</numerusform>
        </translation>
    </message>
</context>
</TS>
