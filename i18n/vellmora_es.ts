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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>El bloqueo de sitios necesita el control del navegador: Ajustes → Permisos → Control del navegador.</translation>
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
</context>
</TS>
