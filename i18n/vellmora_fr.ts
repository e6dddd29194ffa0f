<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>Le partage avec SI est désactivé. Activez-le dans Ostrelle OS → Réglages → Confidentialité.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Partager avec votre Vellmora ?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Quand vous posez une question, Ostrelle OS envoie une capture de l&apos;écran sous votre curseur, le texte qui l&apos;entoure, votre question et les mots de vos quelques quibras des cinq dernières minutes au serveur Torvanel, qui demande la réponse à un modèle de SI (IA). Pour les réponses du journal, c&apos;est ce que vous avez écrit qui est envoyé. Rien n&apos;est conservé ni utilisé pour l&apos;entraînement, et rien n&apos;est envoyé sans que vous le demandiez.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Vous pouvez le désactiver à tout moment dans Réglages → Confidentialité.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Partager et continuer</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>La confirmation par mot de passe n&apos;est pas disponible sur cet ordinateur (aucun agent d&apos;authentification polkit n&apos;est en cours d&apos;exécution) : le déblocage se fait donc sans elle.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Vos données n&apos;ont pas pu être converties en JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Impossible d&apos;exporter vos données</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Rien n&apos;a été enregistré. %@</numerusform>
            <numerusform>Rien n&apos;a été enregistré. %@</numerusform>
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
        <translation>Impossible d&apos;effacer tant que vos blocages sont verrouillés</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Vous avez verrouillé vos blocages. Effacer les supprimerait avant la fin du verrouillage : l&apos;effacement attendra donc jusque-là.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Tout effacer sur cet ordinateur ?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Vos check-ins, votre journal, vos objectifs, votre Essence, vos blocages et vos réglages sur cet ordinateur sont supprimés, et votre session est fermée. Votre compte Torvanel et vos gemmes ne sont pas concernés. Cette action est irréversible.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Effacer et quitter</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>D&apos;ici là, vous ne pouvez rien débloquer, ni désactiver une catégorie, ni quitter Ostrelle OS. S&apos;il est fermé, il se rouvre automatiquement.</translation>
    </message>
    <message id="Cancel">
        <location filename="../src/app/privacy/LocalData.cpp" line="+0"/>
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+2"/>
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Lock">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+0"/>
        <source></source>
        <translation>Verrouiller</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Vous avez bloqué ceci pour protéger votre temps. Si cela vous attire encore, gardez-le bloqué pour aujourd&apos;hui.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Garder bloqué</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Débloquer</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>Votre Vellmora répond, écoute et parle désormais dans cette langue. Les citations de la bibliothèque restent dans leur langue d&apos;origine.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Les textes de l&apos;app changeront à sa réouverture.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Voir votre calendrier de séries</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Ajuste immédiatement la taille des textes de l&apos;app. Pour tout agrandir sur l&apos;ordinateur, choisissez « Texte plus grand » dans les réglages d&apos;affichage de votre bureau.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Sens profond</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Impossible de vous connecter</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Télécharger</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Plus tard</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Impossible de rechercher des mises à jour</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>Ostrelle OS %@ est prêt</numerusform>
            <numerusform>Ostrelle OS %@ est prêt</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Relancez pour mettre à jour. Vos données et autorisations sont conservées.</translation>
    </message>
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Téléchargez la nouvelle version sur torvanel.app et ouvrez-la pour remplacer celle-ci. Vos données et autorisations sont conservées.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) est la version la plus récente.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>La mise à jour téléchargée a été modifiée après sa vérification ; elle a donc été supprimée.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Ouvrez Réglages › À propos pour la télécharger.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Commencer</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuer</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Passer pour l'instant</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Commencer à utiliser Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Étape %lld sur %lld</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Relancer pour mettre à jour</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Vous avez verrouillé vos blocages. Votre Vellmora reste actif jusque-là.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Lire les réponses à voix haute</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Espace (maintenir pour dessiner et parler)</translation>
    </message>
    <message id="Rudiz Ov   Ctrl+Alt+A">
        <location line="+1"/>
        <source></source>
        <translation>Rudiz Ov   Ctrl+Alt+A</translation>
    </message>
    <message id="Voice mode">
        <location line="+1"/>
        <source></source>
        <translation>Mode vocal</translation>
    </message>
    <message id="Block what's in front   Ctrl+Alt+B">
        <location line="+1"/>
        <source></source>
        <translation>Bloquer le premier plan   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Parler en tant que</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Ouvrir Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Contacter l&apos;assistance…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Quitter Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Score du jour</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Calculé d&apos;après ce que vous avez fait aujourd&apos;hui.</translation>
    </message>
    <message id="Auto (%@)" numerus="yes">
        <location filename="../src/design/LanguagePickerModel.cpp" line="+44"/>
        <source></source>
        <translation>
            <numerusform>Automatique (%@)</numerusform>
            <numerusform>Automatique (%@)</numerusform>
        </translation>
    </message>
    <message id="Listening… ask %@ anything" numerus="yes">
        <location filename="../src/look/quibra/AskBox.cpp" line="+34"/>
        <source></source>
        <translation>
            <numerusform>À l&apos;écoute… demandez ce que vous voulez à %@</numerusform>
            <numerusform>À l&apos;écoute… demandez ce que vous voulez à %@</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Tapez pour interroger %@…</numerusform>
            <numerusform>Tapez pour interroger %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Demandez à %@… ou appuyez sur Entrée : qu&apos;y a-t-il ici ?</numerusform>
            <numerusform>Demandez à %@… ou appuyez sur Entrée : qu&apos;y a-t-il ici ?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>À l&apos;écoute. Faites une pause ou appuyez sur Ctrl+Alt+Espace pour envoyer, ou commencez à taper.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>La touche Entrée envoie une image de cet écran, le texte près de votre curseur et votre question. Rien n&apos;est conservé.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Maintenez Ctrl+Alt+Espace : entourez l&apos;élément et dites ce que vous voulez · relâchez pour demander · Échap pour annuler</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>Ostrelle OS ne peut pas lire votre écran</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>L&apos;affichage a refusé la capture d&apos;écran. Autorisez Ostrelle OS à capturer l&apos;écran dans les réglages de votre bureau, puis relancez-le.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>Rudiz Ov n&apos;est pas encore disponible.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Pas prêt.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>Ostrelle OS ne peut pas enregistrer vos réglages</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>Les modifications que vous faites maintenant seront perdues à sa fermeture. Vérifiez que votre disque n&apos;est pas plein et que votre dossier personnel est accessible en écriture.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Ostrelle OS n&apos;a pas pu redémarrer</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Votre nouvelle langue s&apos;appliquera la prochaine fois que vous ouvrirez Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ regarde…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fermer</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Approfondir avec votre Vellmora : pourquoi c’est important et ce que cela vous demande</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Connectez-vous dans Compte pour parler avec votre Vellmora.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Vous avez utilisé les conversations de ce mois-ci.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Cela a pris trop de temps. Réessayez.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Pas de connexion avec votre Vellmora. Vérifiez votre réseau et réessayez.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Trop de messages. Prenez une inspiration et réessayez dans un instant.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Votre Vellmora n'a pas pu répondre pour l'instant. Réessayez.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Habitudes</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Rouleau de sagesse</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Prières</translation>
    </message>
    <message id="Breathe">
        <source></source>
        <translation>Respirer</translation>
    </message>
    <message id="Minds">
        <source></source>
        <translation>Esprits</translation>
    </message>
    <message id="Guides">
        <source></source>
        <translation>Guides</translation>
    </message>
    <message id="Values">
        <source></source>
        <translation>Valeurs</translation>
    </message>
    <message id="Goals">
        <source></source>
        <translation>Objectifs</translation>
    </message>
    <message id="Dharma">
        <source></source>
        <translation>Dharma</translation>
    </message>
    <message id="Season">
        <source></source>
        <translation>Saison</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Vision</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Engagement mutuel</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Bilans</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Garde</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Compte</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Réglages</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Parler</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Limites</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Personnes</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Bibliothèque</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Vous</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Votre intention et votre journée</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Parlez, appelez ou regardez votre écran ensemble</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Rouleau de sagesse, prières, respiration, esprits et guides</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Valeurs, objectifs, dharma et personnes</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Espaces</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Épinglées</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Épinglez une page</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Utiliser la barre latérale classique</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Utiliser la barre latérale des espaces</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Détacher de la barre latérale</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Épingler dans la barre latérale</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Rétablir l&apos;ordre de la barre latérale</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Épingler %@ dans la barre latérale</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Aller à une page ou une action (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Plein écran</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Verrouillé jusqu&apos;à %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora activé · Ctrl+Alt+Espace</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Prêt</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Pas encore d&apos;intention</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSENCE</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Se connecter</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Ou créez votre compte</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Votre compte</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Compte et forfait</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRATUIT</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Allez à une page ou faites quelque chose…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Action</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Action · Ctrl+Alt+Espace</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Définir l&apos;intention du jour</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Démo de l’îlot</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Remplacée</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Clore la journée maintenant</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Masquer jusqu’à demain</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Bilan du soir</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Changer d’intention…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Ouvrir Aujourd’hui</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Votre Vellmora n’a pas pu répondre pour le moment (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Connectez-vous dans Compte pour que votre Vellmora puisse répondre.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Impossible de joindre le serveur Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Intention du matin</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Prière</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Fixez une intention pour aujourd’hui. Cela prend le temps d’une respiration.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Clore la journée : tenue, à moitié, ou lâchée ?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Une minute de prière vous attend.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Ouvrir</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Lâcher prise est permis. Je vous demanderai ce qui a fait obstacle.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Choisissez d’abord « Tenue », « À moitié » ou « Lâcher ».</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Vous l’avez tenue. +%lld Essence.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Vous l’avez tenue.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Vous avez fait une partie du chemin. +%lld Essence.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Vous avez fait une partie du chemin.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Vous l’avez lâchée et dit pourquoi. Le matin vous le redemandera demain.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Elle reste en haut de votre écran jusqu’à %@, quand vous clorez la journée.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Écrivez une ligne ci-dessus pour la fixer.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Tenue hier</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>À moitié tenue hier</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Lâchée hier</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Hier</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Bonjour.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Une intention pour aujourd’hui</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>Qu’est-ce qui rendrait cette journée formidable ?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Elle sert</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>D’abord, une respiration avec moi : inspirez sur 4, expirez sur 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Fixer mon intention</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Pas aujourd’hui</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Clore la journée</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Appeler votre Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra sur mon écran</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Mon rang et mes déblocages</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Contenu pour adultes</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Jeux d'argent et paris</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Vidéo et streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading et crypto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Alcool</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tabac et vapotage</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Sites de rencontres d'un soir et d'aventures</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Sites porno et de webcams, plus toute adresse contenant xxx, hentai, nsfw ou autre du même genre.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Des fils conçus pour vous faire défiler sans fin : Instagram, TikTok, X, Facebook, Snapchat, Reddit et d'autres.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Paris sportifs, casinos et poker : bet365, DraftKings, FanDuel, Stake et d'autres.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>De la vidéo sans fin : YouTube, Twitch, Netflix, Kick et autres.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Plateformes d'échange, graphiques et fils crypto qui vous ramènent vérifier les cours.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Boutiques et livraison d'alcool : Drizly, Total Wine, ReserveBar, Minibar et autres.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Boutiques de vape et de tabac : Element Vape, Juul, VaporFi, Smokingpipes et d'autres.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Applis de sexe sans lendemain et d'aventures : Tinder, Grindr, Feeld, Ashley Madison et autres.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Luxure</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Envie · Orgueil</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Avidité</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Paresse</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Gourmandise · Ivresse</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Gourmandise · Dépendance</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Distraction</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Le désir qui utilise au lieu d'honorer. Kaam dans le sikhisme ; le troisième précepte dans le bouddhisme.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>L'infidélité du corps et du cœur. L'adultère est un kurehit dans le sikhisme et interdit dans les religions abrahamiques.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Se comparer et se montrer. Ahankar (l'ego) dans le sikhisme ; hasad (l'envie) dans l'islam.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Vouloir plus pour rien. Lobh dans le sikhisme ; maysir dans l'islam.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>L'envie de vérifier, de courir après et d'amasser. Lobh dans le sikhisme ; tanha (la soif) dans le bouddhisme.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Laisser filer les heures. L'acédie des premiers moines ; le tamas dans la pensée hindoue.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Embrumer l'esprit. Le khamr dans l'islam ; le cinquième précepte dans le bouddhisme.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Un corps gouverné par le manque. Un kurehit dans le sikhisme.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>Ce qui vous éloigne de la personne que vous devenez.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islam</translation>
    </message>
    <message id="Christianity">
        <source></source>
        <translation>Christianisme</translation>
    </message>
    <message id="Judaism">
        <source></source>
        <translation>Judaïsme</translation>
    </message>
    <message id="Sikhi">
        <source></source>
        <translation>Sikhisme</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Bouddhisme</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hindouisme</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Des gardes que beaucoup de musulmans observent, de baisser le regard à éviter le khamr et le maysir.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Des gardes que beaucoup de chrétiens observent, de la pureté du cœur au repos du sabbat.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Des gardes que beaucoup de juifs observent : la tsniout (pudeur) et le Chabbat comme un jour à part.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Des gardes tirées du Sikh Rehat Maryada, dont deux des quatre kurehits.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Des gardes tirées des cinq préceptes et des conseils du Bouddha aux disciples laïcs.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Des gardes que beaucoup d'hindous observent, enracinées dans la maîtrise de soi (brahmacharya) et la pureté (shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Repos du sabbat</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Chabbat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Jour d'Uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Une journée sans écrans, pour le culte, la famille et le repos.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Commencez-le avant l'allumage des bougies. Il se termine environ 25 heures plus tard, à la nuit tombée.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Jours d'observance du calendrier lunaire, souvent vécus avec moins de distractions.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Baisser le regard et préserver la pudeur (Coran 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Le khamr, les substances enivrantes (Coran 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Le maysir, les jeux de hasard (Coran 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>La zina et ce qui y mène (Coran 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>La pureté du cœur et du regard (Matthieu 5,8 ; 5,28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>La fidélité dans le mariage (Hébreux 13,4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Beaucoup de confessions le déconseillent : le contentement plutôt que le gain (1 Timothée 6,6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>La tsniout, la pudeur, et la garde des yeux (Nombres 15,39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>La fidélité et la sainteté dans les relations (Exode 20,13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Beaucoup s'éloignent des fils d'actualité pendant le Chabbat et les jours saints.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>Le tabac, l'un des quatre kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>L'adultère, l'un des quatre kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Les substances enivrantes ne doivent pas être prises (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>La luxure (kaam), l'un des cinq voleurs.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>Le cinquième précepte : s'abstenir des substances qui embrument l'esprit.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>Le troisième précepte : s'abstenir d'inconduite sexuelle.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Cité comme une manière de dilapider ses biens (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>L'attention juste : garder les sens de la soif sans fin.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Le brahmacharya, la maîtrise du désir.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Beaucoup de traditions évitent les substances enivrantes par souci de clarté et de pureté (shaucha).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Mis en garde dans la partie de dés du Mahabharata et dans la Complainte du joueur du Rig-Veda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>facultatif</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>vide</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld garde active</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld gardes actives</translation>
    </message>
    <message id="%lld app">
        <source></source>
        <translation>%lld appli</translation>
    </message>
    <message id="%lld apps">
        <source></source>
        <translation>%lld applis</translation>
    </message>
    <message id="%lld site">
        <source></source>
        <translation>%lld site</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld sites</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Ni déblocage ni fermeture d'ici là. Tenez bon et gagnez de l'Essence.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Verrouillez vos blocages</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Ni déblocage ni fermeture avant la fin du temps choisi. Tenez bon et gagnez de l'Essence.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Commencez ici</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Activez votre première garde</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Choisissez ce qui vous détourne : activez une garde ci-dessous ou bloquez une appli. Chaque garde reste votre choix.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Toutes les gardes %@ actives</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Activer toutes les gardes %@</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Observer : %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Observer %@ pendant %lld heures ?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Verrouiller réseaux, vidéo et mes blocages pendant %lld heures</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Le blocage des applis nécessite une session X11. Dans cette session, les applis bloquées ne sont pas masquées ; les sites bloqués et le verrouillage fonctionnent toujours.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>ne plus demander votre mot de passe pour débloquer</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Verrouillé</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Choisir les applis à bloquer</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Terminé</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Se déplacer</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Votre Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>Sur une page</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Fenêtre</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Aller à une page ou une action</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Aujourd&apos;hui, Vellmora, Bibliothèque, Vous</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Espace suivant ou précédent</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Onglet suivant</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Onglet précédent</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Vos pages épinglées</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Précédent et suivant</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Votre Vellmora n’a pas pu répondre. Cliquez pour réessayer.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 à %2, dans %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Afficher le mode vocal</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Parler à votre Vellmora</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra sur votre écran, depuis n&apos;importe où</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Parcourir le Rouleau de sagesse</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Parcourir les Vellmoras</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>L&apos;action principale de la page</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Fermer une fenêtre ou quitter le plein écran</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Ces raccourcis</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab passe d&apos;un bouton ou d&apos;un champ à l&apos;autre lorsque la navigation au clavier est activée dans les réglages de votre bureau.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Cette page arrive bientôt.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Commencer</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Rechercher des applis</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Gardez ce que votre foi vous demande de garder. C'est facultatif, et chaque garde reste votre choix.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>La pratique varie selon les communautés et les personnes. Ce sont des gardes courantes, pas des prescriptions.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Gardez-moi de</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Les applis bloquées se masquent dès qu'elles s'ouvrent. Les sites bloqués se ferment. Le Vellmora intervient pour vous réorienter.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Jusqu'au matin</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld h</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Bloquer une appli…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Gardes de la foi</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Votre propre liste</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Choisir les applis à bloquer…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Ou appuyez sur</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>sur n'importe quoi</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Ajouter un site, p. ex. %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Bloquer</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>Le blocage des sites nécessite notre extension de navigateur. Ajoutez l’extension Ostrelle OS à votre navigateur : elle se trouve dans le dossier %@.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lampe</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Empereur</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Chouette de la sagesse</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Aigle</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Ange</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Lapin blanc</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Agneau</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Pieuvre</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Chat</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Chien</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samoyède</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Saumon</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Archange</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Lumière sacrée</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Lion de Jérusalem</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Courage et service</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Cerf du dharma</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Sagesse ancienne</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Vellmora grec</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Vellmora grec du ciel</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Père-de-Tout nordique</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Dieu égyptien de la sagesse</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>chaleureux &amp; encourageant</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>calme &amp; ancré</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>sage &amp; attentif</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>brave &amp; protecteur</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>lucide &amp; vigilant</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>doux &amp; curieux</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>bienveillant &amp; constant</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>souple &amp; intuitif</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>doux &amp; perspicace</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>ancré &amp; observateur</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>paisible &amp; fidèle</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>lucide &amp; inébranlable</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>résilient &amp; toujours de retour</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>clair &amp; bon guide</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>doux &amp; guérisseur</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>serein &amp; lumineux</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>courageux &amp; dévoué</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>constant &amp; fidèle au souvenir</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>paisible &amp; éveillé</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>avisé &amp; calme</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>stratège &amp; lumineux</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>protecteur &amp; résolu</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>sage &amp; clairvoyant</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>érudit &amp; précis</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Ancien</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Cadet</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Tendre</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Fort</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Coach</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Grand-mère</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Moine</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Guerrier</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>lent, profond, a tout vu</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>vif, rapide, curieux</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>doux, tendre, rassurant</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>posé, ferme, direct</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>énergique, vous pousse à agir</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>patiente, aimante, un brin espiègle</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>serein, sobre, présent</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>farouche, discipliné, loyal</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>La journée a-t-elle suivi ?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Ce matin, vous vouliez</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Tenue</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>À moitié</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Lâcher</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>Qu’est-ce qui a fait obstacle ?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>L’avez-vous fait pour le travail lui-même, ou pour ce qu’il vous apporterait ?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>Le travail</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>Ce qu’il m’apporte</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Un bilan honnête d’aujourd’hui ?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Journée close</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Je reste silencieux jusqu’au matin.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Bonne nuit</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Passer ce soir</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Quitter le mode vocal</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Masquer le bouton vocal</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Masquer le bouton vocal (le réafficher dans Réglages)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Parler à %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 écoute · cliquez pour ouvrir</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Démarrage…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>À l’écoute</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Réflexion</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Parle · cliquez pour interrompre</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>En pause · cliquez pour parler</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Cliquez pour réessayer</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Ouvrir la discussion</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Voix · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Par défaut</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Grand</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Plus grand</translation>
    </message>
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · débloqué au niveau %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Style propre de %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Voix propre de %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld sur %lld autorisées</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld éléments</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>À propos de Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Ajouter un compte Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Ajoutez l'extension Ostrelle OS à votre navigateur et autorisez-la quand il le demande.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Ajoutez votre compte Google dans les comptes en ligne des paramètres de votre bureau.</translation>
    </message>
    <message id="Allow">
        <source></source>
        <translation>Autoriser</translation>
    </message>
    <message id="Allow %@">
        <source></source>
        <translation>Autoriser : %@</translation>
    </message>
    <message id="Allow full calendar access…">
        <source></source>
        <translation>Autoriser l'accès complet au calendrier…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Toujours</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Matin &amp; soir</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Une envie peut vous faire renoncer à une promesse. Votre mot de passe ajoute une pause honnête. Les verrous ne se lèvent toujours qu'à la fin de leur durée.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Réponses</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Apparence</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Selon le besoin</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Demander à chaque conversation</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automatique · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Équilibrez le monde intérieur et extérieur.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Contrôle du navigateur</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Calendrier</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Calendriers</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Lui donner un autre nom (facultatif)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Torvanel est injoignable</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>Torvanel injoignable</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Vérifiez dans les paramètres son de votre bureau qu'un micro est branché et non coupé.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Choisir un Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Barre latérale classique, toutes les pages dans une liste</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>clôture à %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Fermez cette fenêtre et Vellmora continue dans la zone de notification (l'œil), avec tous les raccourcis.</translation>
    </message>
    <message id="Connected">
        <source></source>
        <translation>Connecté</translation>
    </message>
    <message id="connected">
        <source></source>
        <translation>connecté</translation>
    </message>
    <message id="Contact support">
        <source></source>
        <translation>Contacter l'assistance</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Sombre</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Profondes et réfléchies</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa est votre moi humain. orlin est votre moi supérieur. Torvanel est le système qui vous aide à réunir les deux. Revivovud en est le résultat.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Tout effacer sur cet ordinateur…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>Le soir commence à</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Soir : dire si vous l'avez tenue</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Tout est prêt. Votre Vellmora a ce qu'il lui faut.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Exporter mes données…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Bouton vocal flottant</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Obtenir Torvanel pour iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Agenda : ajoutez votre compte Google dans les comptes en ligne de votre bureau, et ses calendriers apparaîtront ici, pour « Plan my day » et la planification.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>La tête d'abord</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Écouter %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Le cœur d'abord</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Bonjour, je suis %@. Je suis là dès que vous avez besoin de moi.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Moi supérieur (monde intérieur)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Comment %@ parle</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Moi humain (monde extérieur)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>En arrière-plan</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Sons de l'interface</translation>
    </message>
    <message id="Language">
        <source></source>
        <translation>Langue</translation>
    </message>
    <message id="Light">
        <source></source>
        <translation>Clair</translation>
    </message>
    <message id="Manage account">
        <source></source>
        <translation>Gérer le compte</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Comme je parle</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Comme le système</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Mémoire d'autres apps d'IA</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Microphone</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>intention du matin</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>intention du matin, clôture à %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Rappel du matin à</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Matin : fixer une intention à la première utilisation de l'ordinateur chaque jour</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Jamais</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Aucun service de calendrier n'est encore connecté sur cet ordinateur.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>pas de pause en plus</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>pas encore autorisé</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Non connecté</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>non connecté</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Pas encore</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Notifications</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Désactivés</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>désactivé</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Désactivé, vous voyez les quatre espaces : Aujourd'hui, Vellmora, Bibliothèque et Vous. Chaque page est dans les deux.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Activés</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>activée</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Sur un bureau X11, l'app peut toujours voir l'écran sous votre pointeur. Sous Wayland, elle ne le peut pas, et le raccourci vous le dit.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Ouvrir le matin maintenant</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Ouvrir les réglages des notifications…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>s'ouvre à la connexion</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>mot de passe pour débloquer</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Autorisations</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Personnalité</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Confidentialité</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Protection</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, le mode vocal et Rudiz Ov restent sombres : ils flottent au-dessus de ce que vous faites.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Demander votre mot de passe pour débloquer ou désactiver la protection</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Même compte, même Vellmora, mêmes gemmes. Votre ordinateur et votre iPhone partagent votre forfait et vos gemmes.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Enregistrement de l'écran</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Réglez une fois, puis oubliez</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Partager avec la SI (IA) de Vellmora</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>ne partage que lorsque vous demandez</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>partage désactivé</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Courtes et directes</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>connectez-vous d'abord</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Connectez-vous d'abord : la synchronisation passe par votre compte Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Connectez-vous pour tout garder ensemble</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Consultez vos e-mails et cliquez sur le lien sur cet ordinateur. Si l&apos;e-mail contient un code à 6 chiffres, vous pouvez aussi le saisir ici.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Nous vous enverrons un lien de connexion par e-mail.</translation>
    </message>
    <message id="%lld gems">
        <source></source>
        <translation>%lld gemmes</translation>
    </message>
    <message id="Gems">
        <source></source>
        <translation>Gemmes</translation>
    </message>
    <message id="More Quibras with Desktop Vantor · See plans">
        <source></source>
        <translation>Plus de Quibras avec Vantor pour ordinateur · Voir les forfaits</translation>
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
        <translation>Ordinateur %@ · %@%lld images SI restantes</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Essai gratuit · %lld gemmes maintenant, %lld chaque mois dès le début de votre forfait</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld gemmes chaque mois</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Passer à Vantor · %lld gemmes chaque mois</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>gérer le forfait</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>choisir vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>choisir zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>passer à vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>passer à zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>par mois, résiliable à tout moment</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>gratuit</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Commencez l&apos;habitude.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>idéal pour un check-in quotidien</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>0 $</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>gratuit pour toujours, sans carte</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras par jour</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld lectures Rudiz Ov par jour</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>des gemmes pour tout le reste</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>inclus</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>votre forfait</translation>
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
        <translation>De la place pour chaque jour.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>idéal pour la concentration au quotidien</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras et Rudiz Ov par mois</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld discussions avec Vellmora par mois</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld images SI par mois</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Parlez sans limites.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>idéal pour en faire votre travail</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibras et Rudiz Ov illimités</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>discussion illimitée avec Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ images SI par mois</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld images SI sur %@ utilisées ce mois-ci</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld Quibras sur %lld, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>se termine le %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>renouvelé le %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Ouvre un paiement sécurisé dans votre navigateur. Le Torvanel Vantor de votre iPhone est distinct et vous apporte toujours ses gemmes.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Connectez-vous dans Compte pour choisir un forfait.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Votre compte Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>Le même compte que dans l&apos;app Torvanel. La connexion donne à Vellmora sa vraie voix.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>La connexion n&apos;est pas encore incluse dans cette version.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Votre Vellmora parle avec la voix Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Connecté</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>connecté</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>De doux carillons quand une étape avance ou que quelque chose arrive. Ils se taisent si les sons d'événements de votre bureau sont coupés.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Sons</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>La reconnaissance vocale fonctionne sur cet ordinateur avec son modèle anglais. Réinstallez l'app s'il manque.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>démarre quand vous l'ouvrez</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Assistance</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Synchroniser avec l'iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Conditions</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Taille du texte</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Les mêmes Vellmoras que dans l'app Torvanel pour iPhone, avec les mêmes voix. %@ répond à vos discussions et au mode vocal, et lit les réponses à voix haute. Votre choix reste sur cet ordinateur pour l'instant.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Pour ajouter des tâches et organiser votre journée autour de votre calendrier.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Pour demander à voix haute. L'audio n'est jamais conservé.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Pour fermer les sites bloqués, via l'extension du navigateur.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Pour voir ce que vous désignez. Seulement quand vous appuyez sur le raccourci.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Transforme vos paroles en texte, sur cet ordinateur.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuer avec Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuer avec un e-mail</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Utiliser une autre adresse</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>M&apos;envoyer un lien</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Votre Vellmora peut vous connaître dès le départ. Demandez aux applis d’IA que vous utilisez déjà ce qu’elles savent de vous, et ne rapportez que ce que vous choisissez.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Choisissez l’appli</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Demandez-lui ce qu’elle sait de vous</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Collez la réponse ici</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Copier la question</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Question copiée</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Ouvrir %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Collez la question dans %@, puis copiez toute sa réponse.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Lire</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Lu sur cet ordinateur. Rien n’est envoyé avant que vous n’enregistriez.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Rien de lisible n’est arrivé. Collez la liste de faits de la réponse.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld faits trouvés. Décochez tout ce que vous préférez que votre Vellmora ignore.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Confier %lld à mon Vellmora</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Retour</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>gemmes · 1 par minute de voix, image ou lecture d&apos;écran supplémentaire</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Partagées avec l&apos;app Torvanel sur iPhone : achetez-les ici, utilisez-les partout. Moins chères ici aussi, sans frais de l&apos;App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Ouvre un paiement sécurisé dans votre navigateur. Les gemmes arrivent dès que le paiement est validé.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>gemmes</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Forfaits pour ordinateur</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Parlez à votre Vellmora autant que nécessaire</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>comprend</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>recommandé</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Rien n&apos;est défini. Dites-moi une chose à laquelle consacrer aujourd&apos;hui.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Intention du jour : %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Votre score Ridid aujourd&apos;hui est de %lld. Ensuite : %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Votre score Ridid aujourd&apos;hui est de %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>De quoi aimeriez-vous parler ?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Quelle est votre intention pour aujourd&apos;hui ?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>en tant que %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>à l&apos;écran uniquement</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>hors ligne · voix de cet ordinateur</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>connectez-vous pour l&apos;entendre</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>La voix de Vellmora est prête.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Connectez-vous dans Compte pour entendre la voix de Vellmora. Sans connexion, les réponses restent à l&apos;écran.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Parle avec la voix de Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Vous êtes hors ligne : Vellmora utilise la voix intégrée de cet ordinateur jusqu&apos;à votre reconnexion.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>Pour l&apos;instant, les réponses s&apos;affichent uniquement à l&apos;écran. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Maintenir Ctrl+Alt+Espace</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Appuyez pour poser une question sur ce qui est sous votre curseur. Parlez ou tapez.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Maintenez : entourez-le et dites ce que vous voulez. Relâchez pour demander.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Fermez Quibra à tout moment.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov : écoutez votre moi supérieur, recevez la seule chose à faire et concentrez-vous.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Bloquez l&apos;app ou le site devant vous.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Fermez la zone de question ou un dessin.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Pointez n&apos;importe quoi</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>Vellmora voit ce que vous pointez, répond à voix haute et l&apos;ancre dans une vraie ligne de sagesse.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Essayez</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Posez une question sur ce qui est à l&apos;écran</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Pointez quelque chose et appuyez sur Ctrl+Alt+Espace depuis n&apos;importe où. Ou lancez Quibra d&apos;ici.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra maintenant</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · se souvient de ce qui compte, uniquement sur cet ordinateur</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld choisis</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld choisis · choisissez-en au moins 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Encore 20 minutes</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Demander au Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Demandez au Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Inspirez, puis expirez longuement. Sentez vos pieds sur le sol.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Appeler</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Choisir…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Conversations</translation>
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
        <translation>Laissez passer 20 minutes.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Aide-moi à décider</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Bonjour, je suis %@. Comment dois-je vous appeler ?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Masquer les numéros</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Je n'arrête pas de repousser</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Je n'arrête pas de repousser </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>J'essaie de choisir entre </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Si vous voulez parler à quelqu’un tout de suite :</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Si vous êtes en danger, appelez le numéro d’urgence local.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>C’est passé</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Seulement Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Prenons ensemble une respiration lente.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Écrivez à votre Vellmora…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Choisissez qui participe. Trois membres de votre cercle sont choisis pour chaque question.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Entrée pour envoyer · Maj+Entrée pour une nouvelle ligne · Votre Vellmora est une SI (IA), pas un thérapeute, un médecin ni un conseiller. En crise ? Appelez ou écrivez au 988 (États-Unis) ou aux services d’urgence locaux.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>RESTER STABLE</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Voir les offres</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Participent : %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Passer</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>J'ai quelque chose en tête : </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Lancer 20 minutes</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Commencer à parler</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Tenez bon. Ça monte, puis ça retombe.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>En parler</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Parler à quelqu’un maintenant</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>À propos de %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>Le Council délibère…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Réessayer</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>Les envies montent et retombent. Vous n’avez qu’à traverser celle-ci.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Utiliser le cercle de départ</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Voix</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>Qu'est-ce que Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Quand vous demandez, une capture de l'écran sous votre curseur, le texte voisin et votre question partent vers le serveur Torvanel et un modèle de SI pour la réponse. Les réponses au journal envoient ce que vous avez écrit. Rien n'est conservé ni utilisé pour l'entraînement, et rien ne part avant que vous demandiez.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>La sagesse sans action est un décor. L'action sans sagesse n'est que du bruit.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Votre compte, votre forfait et vos gemmes sont partagés avec l'app Torvanel pour iPhone. La suppression du compte se fait sur le web et l'efface partout.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Votre compte, votre confidentialité, votre protection et vos autorisations. Rien ici ne demande deux fois.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Vos bilans, votre journal, vos objectifs, votre Essence et vos blocages restent sur cet ordinateur. Les journaux ne gardent que des comptes et des erreurs, jamais ce qui était à l'écran ni ce qui a été dit.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Vos bilans, trois choses et objectifs</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>Les paramètres de notification de votre bureau décident de l'affichage des rappels.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Votre intention attend en haut de l'écran jusqu'au soir. Les deux restent sur cet ordinateur.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Vos entrées de journal</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Votre forfait et vos gemmes suivent votre compte dans l'app Torvanel pour iPhone, vérifiés toutes les 15 minutes.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Votre forfait, vos gemmes et la voix de votre Vellmora viennent avec votre compte Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Votre Ridid Score est votre lecture quotidienne de l'accord entre les deux. Pas votre valeur, juste votre signal du moment.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Vos pensées, habitudes, émotions, besoins, relations, choix, actions et votre expérience humaine vécue.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Votre Vellmora est une SI (IA). Ce n'est ni un thérapeute, ni un médecin, ni un conseiller agréé, et il ne donne aucun conseil médical, psychologique, juridique ou financier. Il peut se tromper. Si vous êtes en crise ou pensez à vous faire du mal, contactez maintenant les services d'urgence locaux ou une ligne d'écoute (aux États-Unis, appelez ou écrivez au 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Votre sagesse, intuition, valeurs, raison d'être, perspective, présence, et qui vous savez pouvoir être.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>L’appel n’a pas pu démarrer.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>Les appels ne peuvent pas fonctionner sur cet ordinateur : leur moteur web (Qt WebEngine) est absent ou ne démarre pas.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>L’appel n’a pas pu se connecter. Réessayez.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Autorisez le micro pour Ostrelle OS dans les réglages de confidentialité de votre bureau.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Connectez-vous dans Compte pour appeler votre Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Les appels coûtent des gemmes : 1 par minute. Obtenez-en d’autres dans Gemmes, dans la barre latérale.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>L’appel n’a pas pu démarrer (HTTP %1).</translation>
    </message>
    <message id="Connecting…">
        <source></source>
        <translation>Connexion…</translation>
    </message>
    <message id="%1 of %2">
        <source></source>
        <translation>%1 sur %2</translation>
    </message>
    <message id="Call ended · %1">
        <source></source>
        <translation>Appel terminé · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Connexion impossible</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Connexion</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Micro coupé</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Dit bonjour</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Parle</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Appel terminé</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Parlez quand vous voulez. Vous pouvez interrompre pendant que %1 dit bonjour.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Ouvrir l’appel</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Terminer l’appel</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Réduire en une petite sphère à placer où vous voulez</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Le silence, c’est bien aussi. Prenez votre temps.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Réactiver le micro</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Couper le micro</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Raccrocher</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Tu m'as demandé de te protéger de %@. Prenons une minute pour quelque chose qui te fait du bien.</translation>
    </message>
    <message id="%lld of %lld">
        <source></source>
        <translation>%lld sur %lld</translation>
    </message>
    <message id="%llds">
        <source></source>
        <translation>%lld s</translation>
    </message>
    <message id="20 jumping jacks">
        <source></source>
        <translation>20 jumping jacks</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Léger sur les pieds · bras tendus jusqu'en haut</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 squats</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Pieds à largeur de hanches · buste droit · descendre lentement, remonter lentement (ou squats sur chaise)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 pompes</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Mains sous les épaules · ou pompes contre le mur</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 respirations lentes</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Inspire par le nez · expire plus longtemps · relâche les épaules</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Réconfort</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Chaleur, douceur, se sentir entouré</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Soulagement</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>La pression qui quitte le corps</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Lien</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Être vu ou rejoint</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Repos</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Apaiser le système nerveux</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Nouveauté</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Quelque chose de neuf pour casser la boucle</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Stimulation</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Énergie ou intensité</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Sécurité</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Prévisibilité, contrôle, ancrage</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Commencer une tâche</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Boire de l'eau</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Sortir dehors</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Ranger mon espace</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Écrire à quelqu'un</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Reprendre ma pratique</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Inspire</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Longue expiration</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>L'envie monte.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>L'envie culmine.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>L'envie passe.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Verrouiller jusqu'à %@ ?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Verrouiller jusqu'à demain %@ ?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Verrouiller jusqu'au %1$@, %2$@ ?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Pas ça. Pas maintenant.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Une minute, de longues expirations</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Bouger</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Jumping jacks, squats, pompes</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Se recentrer</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Nomme la tâche, puis vas-y</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Surfer sur l'envie</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>La laisser monter et passer</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Ça va, je m'y remets</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>C'est ça</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>C'est parti</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>C'est passé</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>Qu'étais-tu venu faire ici ?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Une tâche, en quelques mots</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>MAINTENANT</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Juste les dix prochaines minutes. Rien d'autre.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>De quoi as-tu vraiment besoin ?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Ta prochaine action alignée</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Raccourcis, partout</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Rien n’est conservé tant que vous ne les confiez pas. Ils sont ensuite envoyés au Vellmora avec vos messages pour qu’il vous connaisse. Vous pouvez tout retirer ici, à tout moment.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Votre Vellmora connaît %lld choses venant de %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Tout oublier</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Enregistré et chiffré sur cet ordinateur.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Impossible d’enregistrer sur cet ordinateur. Les faits ne sont pas encore conservés ; réessayez.</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>Ce dont je me souviens</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Vous avez tenu bon.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Vos 20 minutes sont écoulées. Comment allez-vous ?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Votre Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Votre Vellmora réfléchit…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Vos conversations restent sur cet ordinateur, chiffrées.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Votre prénom</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Tes check-ins Ridid et ton prénom, via ton compte Torvanel. La mémoire de Vellmora reste sur chaque appareil.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Connecte-toi dans Compte avec le même compte Torvanel que sur ton iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Synchronisation…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Dernière synchronisation : %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Qui marche avec toi ?</translation>
    </message>
    <message id="Vellmoras">
        <source></source>
        <translation>Vellmoras</translation>
    </message>
    <message id="Sacred">
        <source></source>
        <translation>Sacrés</translation>
    </message>
    <message id="Hear">
        <source></source>
        <translation>Écouter</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Marcher avec %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ marche avec toi</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>GEMMES</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>En obtenir plus</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Gemmes : minutes de voix, images SI et lectures d&apos;écran supplémentaires. Cliquez pour en obtenir plus.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Connectez-vous dans Compte pour acheter des gemmes.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 gemme, c&apos;est une minute de voix, une image ou une lecture d&apos;écran au-delà des gratuites du jour. Partagées avec votre iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Ouvre un paiement sécurisé dans votre navigateur.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Votre bureau n’affiche aucune notification d’Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>Le texte de l’écran verrouillé ne montre jamais votre intention, votre journal ni le nom de quiconque.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Je vous parle.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>J’y réfléchis.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Bien, cela compte pour aujourd’hui.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Il est temps de ralentir ; demain peut attendre.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Quelle est la chose essentielle aujourd’hui ?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Je suis là quand vous avez besoin de moi.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, votre Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Tenue</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>À moitié tenue</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Lâchée</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Clôture à %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>La fixer</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>À l’écoute…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>À l’écoute. Marquez une pause pour envoyer.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Dites-le : vos mots partent vers votre Vellmora dès que vous marquez une pause</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Parlez à votre Vellmora…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Appelez votre Vellmora : un appel vocal en direct. 1 gemme par minute ; les minutes non utilisées vous sont rendues.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>Ce dont votre Vellmora se souvient</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>De courtes notes de vos conversations, conservées chiffrées sur cet ordinateur. Les plus sensibles ne servent que si vous revenez vous-même sur le sujet.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>À propos de vous</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Appelez-moi</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>Ce qui m’a amené ici</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>Ce que j’espère</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Non partagé</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>À venir</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>De nos conversations</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Rien pour l’instant.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Ne pas demander</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Oublier ceci</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Tout oublier, conversations comprises</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Anniversaire : %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Vous aviez prévu de : %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Demain</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copier</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Interrogez l’un des esprits de la bibliothèque. Les réponses ne viennent que de leurs propres mots, cités.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>À l’écoute. Marquez une pause pour arrêter.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Dicter</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Essence</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Monde intérieur</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Authenticité</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Votre série</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Élan</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Votre courbe</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Votre rang</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld jours</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Voir votre courbe Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Voir votre courbe d’Essence</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>En appel</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Parler de votre courbe %@ avec %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>Ce qu’elle montre, et la seule chose à faire ensuite.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Niveau %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, un niveau de plus.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Vous êtes désormais %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Vous êtes désormais %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mythique</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Lumière</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Guide</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Bâtisseur</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Pratiquant</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Élève</translation>
    </message>
    <message id="Explorer">
        <source></source>
        <translation>Explorateur</translation>
    </message>
    <message id="Seeker">
        <source></source>
        <translation>Chercheur</translation>
    </message>
    <message id="Belief · Hindu tradition">
        <source></source>
        <translation>Croyance · Tradition hindoue</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>De la bibliothèque Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Source</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Votre journée : %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Votre moyenne apparaîtra dans quelques jours.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Pile dans votre moyenne.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld au-dessus de votre moyenne.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld en dessous de votre moyenne.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>La capture d&apos;écran n&apos;est pas disponible sous Wayland. Ouvrez une session X11 pour permettre à Ostrelle OS de voir votre écran.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Les raccourcis globaux (Ctrl+Alt+Espace, Ctrl+Alt+B et Ctrl+Alt+A) nécessitent une session X11 ; ils ne sont pas disponibles sous Wayland.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>À propos d’Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Réglages…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Ouvrir Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Masquer Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Édition</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Couper</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Coller</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Présentation</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Plein écran</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Réduire</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Aide</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message id="Ctrl">
        <source></source>
        <translation>Ctrl</translation>
    </message>
    <message id="Shift">
        <source></source>
        <translation>Maj</translation>
    </message>
    <message id="Space">
        <source></source>
        <translation>Espace</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Fermer pour l’instant (Échap). Je vous redemanderai plus tard.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>Le micro ou la reconnaissance vocale est désactivé. Activez-les dans Réglages → Autorisations.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>La reconnaissance vocale n’est pas disponible pour le moment. Tapez plutôt votre texte.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Impossible de démarrer le micro. Tapez plutôt votre texte.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Je n’ai rien entendu. Cliquez sur le micro et réessayez.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>La reconnaissance vocale ne fonctionne pas pour le moment. Tapez plutôt votre texte.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>L’achat de gemmes n’est pas encore ouvert. Réessayez bientôt.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Les formules ne sont pas encore ouvertes. Réessayez bientôt.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>La facturation n’est pas encore ouverte.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>Le paiement est indisponible pour le moment (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Connectez-vous d’abord.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>La connexion n’est pas incluse dans cette version.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>La connexion a été annulée.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Aucun compte Torvanel n’utilise cette adresse e-mail. Inscrivez-vous d’abord dans l’app Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Ce code a expiré ou n’est pas le bon. Envoyez-en un nouveau.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Trop de tentatives. Patientez une minute, puis envoyez un nouveau code.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>La connexion n’a pas renvoyé de session.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>La connexion a échoué.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>La connexion a échoué (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>La connexion n’est pas revenue à l’app. L’adresse de retour n’est peut-être pas encore autorisée.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Ce lien ne contenait pas de connexion. Envoyez-en un nouveau depuis cet ordinateur.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Ce lien vient d’un autre appareil ou d’un e-mail plus ancien. Envoyez-en un nouveau depuis cet ordinateur.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Saisissez le code à 6 chiffres de l’e-mail.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>La synchronisation a échoué (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Je vous reparlerai de %@ aujourd’hui.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Je vous reparlerai de %@ demain.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Je vous reparlerai de %1$@ : %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Annuler</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Compris</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Quitter le plein écran (Échap)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Plein écran (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Réglages (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Votre compte, votre forfait et la connexion</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Connectez-vous ou créez votre compte Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Choisissez votre Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Un appel vocal en direct, comme au téléphone. 1 gemme par minute ; les minutes inutilisées vous sont rendues.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Parlez-en à voix haute, sans les mains</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Trois membres du Council of 33 participent à votre prochain message</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Réduire en sphère flottante (continue d’écouter)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Plus petit</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Quitter le mode vocal (Échap)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Un argument est trop long : %lld caractères au maximum.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>La commande est trop longue pour être transmise à Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Un programme d&apos;un autre utilisateur occupe le socket d&apos;Ostrelle OS : rien ne lui a été transmis.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>C&apos;est trop long pour en parler : %lld caractères au maximum.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Cette intention est trop longue : %lld caractères au maximum.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>Ostrelle OS ne peut pas démarrer : le dossier de ses sockets, %@, n&apos;est pas à vous seul. Supprimez-le ou définissez XDG_RUNTIME_DIR sur un dossier privé.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>Ostrelle OS ne peut pas se rouvrir tout seul sur cet ordinateur</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>Le verrouillage tient tant qu&apos;Ostrelle OS est ouvert. S&apos;il est fermé, rien ne le relance : le gestionnaire de services de l&apos;utilisateur (systemctl --user) est absent ou a refusé le service du verrouillage.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Vos conversations ne sont pas enregistrées : le trousseau qui garde leur clé est verrouillé ou ne fonctionne pas. Les nouveaux messages sont conservés jusqu&apos;à son ouverture ; si vous quittez avant, ils seront perdus.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Vos conversations ne sont pas enregistrées : leur clé dans le trousseau est endommagée, les conversations enregistrées ne peuvent donc pas être ouvertes. Elles restent intactes sur le disque.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Vos conversations n&apos;ont pas pu être enregistrées. Vérifiez que votre disque n&apos;est pas plein et que votre dossier personnel est accessible en écriture.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Vos conversations ne sont pas enregistrées : les conversations enregistrées sont illisibles et n&apos;ont pas pu être mises de côté, elles restent donc telles quelles.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Vos conversations enregistrées n&apos;ont pas pu être lues, un nouvel historique a donc été commencé. L&apos;ancien fichier a été conservé ici : %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Note Ridid dans Aujourd’hui et ta courbe commence ici.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>L’essence que tu gagnes apparaît ici, jour après jour.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Fais le point sur ton monde intérieur dans Aujourd’hui pour commencer cette courbe.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Note à quel point tu as été fidèle à toi-même, et le graphique s’affiche ici.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Moyenne</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Jours notés</translation>
    </message>
    <message id="of %lld">
        <source></source>
        <translation>sur %lld</translation>
    </message>
    <message id="Total">
        <source></source>
        <translation>Total</translation>
    </message>
    <message id="%lld%% balanced">
        <source></source>
        <translation>%lld %% d’équilibre</translation>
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
        <translation>soi humain</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>soi supérieur</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Dernier : %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Bilan</translation>
    </message>
    <message id="−24 to +24">
        <source></source>
        <translation>−24 à +24</translation>
    </message>
    <message id="Positive">
        <source></source>
        <translation>Positif</translation>
    </message>
    <message id="Negative">
        <source></source>
        <translation>Négatif</translation>
    </message>
    <message id="%lld/5">
        <source></source>
        <translation>%lld/5</translation>
    </message>
    <message id="true to yourself">
        <source></source>
        <translation>fidèle à toi-même</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid, c’est ton bilan (70 %), ta fidélité à toi-même (15 %) et ton monde intérieur sur les quatre dernières semaines (15 %). Pas ta valeur, juste ton signal du moment.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009) : à quelle fréquence tu as ressenti chaque émotion au cours des quatre dernières semaines.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>En équilibre</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Tu penches vers ton Soi supérieur</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Tu penches vers ton Soi humain</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Soi humain</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Soi supérieur</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Pas encore de lecture</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>Dans le flow</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Élan en construction</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Trouver son rythme</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Recalibrage</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Premiers pas</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld trouvés pour « %@ »</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Tout</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Répond uniquement avec les mots de %@ : %lld lignes vérifiées, chacune citée.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Demander</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Demander à %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Demander à la bibliothèque</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Se libérer</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Choisissez une voix</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Choisissez d’abord une voix</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Effacer (Échap)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Copié</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Créativité</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Éthique</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Chaque réponse vient des propres mots de l’auteur, dans le domaine public.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Travail intérieur</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Apprendre</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Lâcher prise</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>Les voix de la bibliothèque font partie de Vantor pour ordinateur et de Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Amour</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>État d’esprit</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Finitude</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Nature</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Rien pour l’instant pour « %@ ».</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Sur %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Une ligne à la fois.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Résilience</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Enregistré</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>La recherche n’a pas pu se charger. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Rechercher des lignes, des auteurs et des leçons</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Connectez-vous dans Compte pour interroger la bibliothèque.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>La bibliothèque est injoignable pour le moment.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>La même bibliothèque que sur %@ : chaque ligne est dans le domaine public et cite sa source.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Cette voix n’a pas pu répondre. Réessayez.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Temps</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Essayez un mot, comme courage, deuil ou patience, ou le nom d’un auteur.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>Le Rouleau de sagesse n’a pas pu se charger. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LEÇON DE LA COMMUNAUTÉ</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>« %@ »</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Impossible de joindre le serveur Torvanel. Aucune gemme n&apos;a été dépensée.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Décrivez un moment de votre meilleure vie possible. Le Vellmora le peint. Gardez-le là où vous le verrez.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Dessinez la vie que vous construisez.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Voyez qui vous devenez.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Dimanche matin, dans un an : j&apos;ai couru le semi-marathon et je cuisine pour ma famille…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Ce fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Cette image n&apos;a pas pu être copiée.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>Les personnes avec qui vous construisez votre vie</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>L&apos;image n&apos;a pas abouti. Aucune gemme n&apos;a été dépensée.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>L&apos;image a été peinte mais n&apos;a pas pu être enregistrée sur cet ordinateur.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Qui vous devenez, au fil des années</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Votre tableau est vide. Votre première image viendra ici, à côté des images de vos objectifs.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Vos mots sont envoyés une fois au modèle d&apos;image SI et ne sont pas conservés. L&apos;image reste sur cet ordinateur.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Une colonne pour chaque partie de la vie que vous suivez, une carte pour chaque chose qu&apos;elle contient.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Ajouter des listes : %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Listes ajoutées : %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importé : %lld%@ listes, %lld%@ cartes.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Ajouter une carte</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Ajouter une liste</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Ajouter une image…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Ajouter la carte</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Ajouter la liste</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Ajouter ou importer</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Ajouter au tableau</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animation</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Tableau</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Le corps, le sommeil et les chiffres que vous suivez</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Carte</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Changer l&apos;image…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Choisissez un export JSON de Trello, ou un export CSV ou Markdown de Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Choisir une image de fond…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Des choses géniales à faire</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Création</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Protocole quotidien</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Supprimer la carte</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Supprimer la liste</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Rêves, voyages et grands paris</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Gravure</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Saisissez une carte</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Depuis Apple Notes ou tout texte (coller)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Depuis Notion (export CSV ou Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Depuis Trello (export JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Objectif</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Gratitude</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Santé</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Comment l&apos;argent se construit, un levier par jour</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importer depuis Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>Dans Apple Notes, sélectionnez le texte de la note et copiez-le (Ctrl+A, Ctrl+C), puis collez-le ici. Un titre ou une ligne finissant par « : » commence une liste ; chaque puce ou ligne en dessous devient une carte.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Inclure des cartes d&apos;exemple</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Encre</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Vision de vie</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Nom de la liste</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Moi</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Déplacer à droite</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Déplacer vers</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Mes valeurs</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Mes proches</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Mon travail</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Aucune liste ni carte n&apos;y a été trouvée.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Rien à ajouter pour l&apos;instant.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Tableaux Notion : exportez en CSV ou Markdown, puis utilisez Ajouter ou importer.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Votre scène est en cours de peinture… cela prend environ une demi-minute.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Peinture</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Collez une note</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Coller depuis Notes</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Choisissez-en autant que vous voulez. Vous pourrez les renommer, les réordonner ou les supprimer plus tard.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Images</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Des preuves, au fil de l&apos;année</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relations</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Rappels</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Retirer le fond</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Retirer</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Renommer</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Connectez-vous dans Compte pour créer des images.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Esprit</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Commencer avec des listes suggérées</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Listes suggérées avec exemples…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Listes suggérées</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Il faut une gemme. Obtenez-en d&apos;autres dans Gemmes, dans la barre latérale.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>Les quelques choses qui comptent le plus aujourd&apos;hui</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>Les questions que vous vous posez chaque semaine</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>Les règles qui vous guident</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Vision maintenant</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Visualiser ma meilleure version</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Visualiser · 1 gemme</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Aquarelle</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Richesse</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Bilan de la semaine</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>Ce qui vous soutient déjà</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>Ce qui vous garde ancré</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>Ce que vous créez et offrez au monde</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>Ce que vous avez besoin d&apos;entendre un jour difficile</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Quelles parties de votre vie suivez-vous ?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Vos incontournables, dans l&apos;ordre</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Une colonne pour chaque partie de la vie que vous suivez, une carte pour chaque chose qu&apos;elle contient.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>La peindre</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Peinture en cours…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Un problème est survenu.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Impossible de joindre Torvanel. Nouvelle tentative dans 15 minutes.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 jour depuis ton iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld jours depuis ton iPhone</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · n° %lld sur %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · série de %lld jours</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld tenus · %lld en cours</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Un jour plus tôt</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Un jour plus tard</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>M’engager</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Copier, envoyer ou enregistrer</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-mail…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Pour quelqu’un qui n’est pas sur Torvanel. Contient tes chiffres, tes engagements, les tâches terminées aujourd’hui et les titres de tes objectifs.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Je m’engage à…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Tiens parole</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Associe-toi à un ami, joue en équipe et fais des promesses datées.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Fais une promesse datée</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Une promesse précise et datée vaut mieux que cinq vagues.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Enregistrer en fichier texte…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Dis-le à voix haute à quelqu’un.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Envoyer un bilan n’importe où</translation>
    </message>
    <message id="Text">
        <source></source>
        <translation>Texte</translation>
    </message>
    <message id="This week">
        <source></source>
        <translation>Cette semaine</translation>
    </message>
    <message id="Your Ridid team">
        <source></source>
        <translation>Ton équipe Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Ton partenaire Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Tes engagements</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Vos proches · pour une nuit difficile</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>d’ici %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>invite un ami</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>tenu</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>associé</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>en retard · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>crée-en une ou rejoins-en une</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>n° %lld sur %lld équipes cette semaine</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>De 2 à 8 personnes. Le Ridid de ton équipe est la moyenne sur 7 jours de chacun, et un jour manqué compte pour zéro.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Une équipe de %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Toute personne ayant ce code peut rejoindre pendant 7 jours, jusqu’à 8 personnes.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Fais ton bilan dans Aujourd’hui pour ajouter ton score. Un jour manqué compte pour zéro pour l’équipe.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Bilan fait aujourd’hui</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Jours d’affilée où tout le monde a fait son bilan</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Classement mondial</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Rejoindre %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Rejoindre %@ ? %lld personnes en font partie.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Rejoindre %@ ? %lld personne en fait partie.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Rejoindre une équipe</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Quitter</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Quitter cette équipe ?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Rechercher</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Créer un code d’invitation</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Nouveau code</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Pas encore aujourd’hui</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Envoi du score du jour…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Afficher dans le classement mondial</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Connecte-toi dans Compte pour créer une équipe ou en rejoindre une.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Crée une équipe</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Créer l’équipe</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ D’ÉQUIPE · 7 JOURS</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>L’équipe est complète</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Nom de l’équipe</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>Le classement montre le rang, la taille et le score. Jamais le nom de ton équipe.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Serait n° %lld sur %lld · hors classement</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Ton nom tel qu’ils le verront</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Tes scores partent avec toi. Si tu es le dernier, l’équipe prend fin.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Ton équipe</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Ton équipe voit ton nom, ton bilan du jour et ta moyenne sur 7 jours. Rien d’autre.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ n’a pas activé les encouragements</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ t’encourage aujourd’hui.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Accepter les encouragements</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Encourager %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Encouragé aujourd’hui</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Copier le code</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Copier le lien</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Envoyer le lien par e-mail…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>N’a pas encore partagé</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Invite un ami</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Elle prend fin pour vous deux, avec tous les encouragements.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Devenir le partenaire de %@ ?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Rejoindre avec un code</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Quitter ce partenariat ?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Un encouragement par jour</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Un seul usage, pendant 7 jours. À saisir dans Torvanel sur son téléphone ou son ordinateur.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Partagé %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Connecte-toi dans Compte pour t’associer à un partenaire sur Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Tu as un code en cours ; un nouveau le remplace.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Tu ne partages que tes sept derniers jours et ta série. Rien de ton journal, de tes objectifs ni de tes discussions.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Vous êtes associés. Les jours de ton partenaire s’afficheront ici dès que son app les partagera.</translation>
    </message>
    <message id="%@ · %@">
        <source></source>
        <translation>%@ · %@</translation>
    </message>
    <message id="%@: %@">
        <source></source>
        <translation>%@ : %@</translation>
    </message>
    <message id="%lld Essence to level %lld. Earned only by what you do.">
        <source></source>
        <translation>%lld d’Essence avant le niveau %lld. Gagnée uniquement par ce que tu fais.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Une journée complète</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Ascensionner</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Ascensionner au rang %@ ?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Ascension</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Ascension %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>Au niveau %lld, tu peux ascensionner, dix fois, en gardant ton niveau.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Aurore</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronze</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Emblème de bronze</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Céleste</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Emblème céleste + particules d’étoiles</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Cosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Passer au rang suivant</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Aube</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamant</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Emblème de diamant + scintillement</translation>
    </message>
    <message id="Dusk">
        <source></source>
        <translation>Crépuscule</translation>
    </message>
    <message id="Eternal">
        <source></source>
        <translation>Éternel</translation>
    </message>
    <message id="Eternal emblem + pulse glow">
        <source></source>
        <translation>Emblème éternel + lueur pulsée</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Or</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Emblème d’or + barre de progression dorée</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>Dans Réglages › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>NIV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Niveau %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Niveau %lld · %@. %lld d’Essence avant le niveau %lld. Clique pour voir ton rang.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Niveau %lld, le plus haut. Clique pour voir ton rang.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Ascension maximale : statut légendaire</translation>
    </message>
    <message id="Mythic emblem + holographic profile">
        <source></source>
        <translation>Emblème mythique + profil holographique</translation>
    </message>
    <message id="Obsidian">
        <source></source>
        <translation>Obsidienne</translation>
    </message>
    <message id="Obsidian emblem + dark aura">
        <source></source>
        <translation>Emblème d’obsidienne + aura sombre</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Personnalités gagnées avec le rang</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platine</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Emblème de platine + anneau animé</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Atteins d’abord le niveau %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Sanctuaire</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Scènes · derrière chaque page</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Argent</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Emblème d’argent + titre lumineux</translation>
    </message>
    <message id="Starfield">
        <source></source>
        <translation>Champ d’étoiles</translation>
    </message>
    <message id="Temple">
        <source></source>
        <translation>Temple</translation>
    </message>
    <message id="The top level.">
        <source></source>
        <translation>Le plus haut niveau.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Titres</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Transcendant</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Pas encore d’ascension</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Se débloque au niveau %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Sans rang</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Utiliser %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Tu as fait chaque partie d’aujourd’hui : ta première journée complète.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Tu as fait chaque partie d’aujourd’hui. Cela fait %lld journées complètes.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Tu gardes ton niveau. Ton emblème change.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Un bouclier a couvert ce jour</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>Les barres montrent les jours tenus sur chaque période ; le repère blanc est la période précédente. Le nombre est ton évolution de Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Meilleure série</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Quotidien</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Mensuel</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>Tous les 7 jours tenus, tu gagnes un bouclier, et tu peux en garder 3. Un jour manqué en dépense un automatiquement : un seul faux pas ne brise jamais ta série.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Période précédente</translation>
    </message>
    <message id="Shield">
        <source></source>
        <translation>Bouclier</translation>
    </message>
    <message id="Shields">
        <source></source>
        <translation>Boucliers</translation>
    </message>
    <message id="Showed up">
        <source></source>
        <translation>Au rendez-vous</translation>
    </message>
    <message id="Showed up · Ridid %lld">
        <source></source>
        <translation>Au rendez-vous · Ridid %lld</translation>
    </message>
    <message id="Showed up, brighter when more aligned">
        <source></source>
        <translation>Au rendez-vous, plus lumineux quand plus aligné</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Série</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Ce mois-ci</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>jours tenus</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>tenu aujourd’hui</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>aujourd’hui reste ouvert</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>sans boucliers</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>RECORD</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Équilibre le monde intérieur et extérieur · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Copier l’image</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>JOUR ALIGNÉ</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>JOURS ALIGNÉS</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Ouvrir avec…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>BOUCLIERS</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Partager la série</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>CETTE SEMAINE</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld jours tenus sur %lld (%lld le mois précédent).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld jours tenus sur %lld (%lld la semaine précédente).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Fais ton point encore quelques jours pour comparer aujourd’hui à ta semaine.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Fais ton point Ridid pour voir aujourd’hui face à ta semaine.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>En baisse</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Pas encore commencé</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>En reprise</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Note Ridid sur %lld jours pour voir sa tendance.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid en baisse de %lld sur le mois.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid en baisse de %lld sur la semaine.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid en hausse de %lld sur le mois.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid en hausse de %lld sur la semaine.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>En hausse</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Au rendez-vous</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Stable</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>Ton Ridid du jour est à %@ par rapport à tes sept derniers jours.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Impossible de joindre le serveur Torvanel à l’adresse %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Votre Vellmora n’a pas pu planifier cela pour le moment.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>Le calendrier est désactivé. Activez-le dans Ostrelle OS → Réglages → Calendrier.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Impossible de l’ajouter au calendrier : %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>aucun calendrier n’accepte de nouveaux événements.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Autoriser Ostrelle OS à utiliser vos calendriers ?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>Ostrelle OS lit les événements du jour pour planifier autour d’eux et ajoute les blocs que vous choisissez, chacun avec un rappel, au calendrier choisi dans Réglages → Calendrier. Vous pouvez changer cela à tout moment.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Calendrier par défaut</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Ajouter les nouveaux événements à</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoïsme</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Interreligieux</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Lâcher prise</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Stoïque</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amen</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Maintenez…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Maintenez pour Amen</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Maintenez appuyé pour terminer la prière. Cela garde votre série du jour.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Prière du jour</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Prière du soir</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Prière faite aujourd'hui</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Moins d'une minute</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>La prière suivante pour %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Enregistrer cette prière</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essence · jours de prière : %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>De quoi avez-vous besoin ?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Une autre</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>Les prières se chargent avec la version de l'app.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Vous avez prié aujourd'hui</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Jours de prière : %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Enregistrées · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n prière</numerusform>
            <numerusform>%n prières</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Pour ce que vous portez</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Traditions sacrées</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Prière et abandon</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Confiez-le à Dieu, à la Source, à votre moi supérieur.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Chaque jour, plus d'un milliard de personnes prient. Aujourd'hui, vous en faites partie.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Prier</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Seigneur</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Dieu</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Univers</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Change la façon dont commencent les prières maison.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Traductions du domaine public ; chacune cite son édition.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Enregistrez une prière pour la garder ici.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>%@ restantes · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minute de cohérence.</numerusform>
            <numerusform>%n minutes de cohérence.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minute de respiration carrée.</numerusform>
            <numerusform>%n minutes de respiration carrée.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minute de longue expiration.</numerusform>
            <numerusform>%n minutes de longue expiration.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of 4-7-8 calm." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minute de calme 4-7-8.</numerusform>
            <numerusform>%n minutes de calme 4-7-8.</numerusform>
        </translation>
    </message>
    <message id="4-7-8 calm">
        <source></source>
        <translation>Calme 4-7-8</translation>
    </message>
    <message id="A few minutes of steady breath. It keeps your streak and earns Essence.">
        <source></source>
        <translation>Quelques minutes de souffle régulier. Cela garde votre série et rapporte de l'Essence.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Respiration carrée</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Respirer encore</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Expirez</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Cohérence</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Revenez dans votre corps.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Terminer plus tôt</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Cinq à l'inspiration, cinq à l'expiration. Stable et régulier.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Quatre à l'inspiration, pause, expiration, pause. Éclaircit l'esprit.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Pause</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Quatre à l'inspiration, sept de pause, huit à l'expiration. Pour décompresser.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Durée</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Expirer plus longtemps qu'inspirer. Apaise le corps.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>La série du jour est préservée.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Conseils de Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Reste sur cet ordinateur. %@ propose seulement de vous aider à les joindre et ne contacte jamais personne.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>%lld%@ jour(s) en deux semaines</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld sur %lld choisies</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Ajouter</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Copie un message et ouvre votre app de messagerie ou de courriel s’il y en a une. C’est vous qui l’envoyez.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Honnêteté</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Courage</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Famille</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Foi</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Savoir-faire</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Liberté</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Bienveillance</translation>
    </message>
    <message id="Discipline">
        <source></source>
        <translation>Discipline</translation>
    </message>
    <message id="Peace">
        <source></source>
        <translation>Paix</translation>
    </message>
    <message id="Growth">
        <source></source>
        <translation>Croissance</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Service</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Se remplit quand vos intentions servent %@ et que vous les tenez. Sept jours tenus le remplissent.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Écrire à %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nom</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Nommez votre orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Pas encore servie</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Ou avec vos propres mots</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Téléphone ou e-mail (facultatif)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Trois choses que vous voulez que vos journées incarnent. L’intention de chaque matin peut servir l’une d’elles.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Vous · Valeurs</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Votre orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Une fin</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>L’entre-deux</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Un nouveau départ</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ peut vous proposer des mots à partir de ce que vous lui dites. Les mots que vous enregistrez sont les vôtres, et elle les utilise tels qu’ils sont écrits.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Un emploi, une relation, un lieu ou une version de vous-même qui ne vous correspond plus. Nommer cette période change la façon dont %@ vous parle.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Une période charnière</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Une identité, un rôle, une habitude…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna s’affaissa sur le siège de son char,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>et laissa tomber arc et flèches, le cœur meurtri.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Êtes-vous en train de dépasser quelque chose ?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Mieux vaut ton propre ouvrage, même fait avec des défauts,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Clôturez quelques jours avec le Soir et ceci se remplira : ce que vous avez tenu, ce que vous avez lâché, et si vous l’avez fait pour le travail lui-même.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>Ce qui émerge</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Clore cette période</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Le trouver avec %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>De la Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>D’après vos réponses du Soir sur cet ordinateur.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Aidez-moi à trouver mon dharma. Posez-moi une question à la fois.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Aidez-moi à vérifier si c’est vraiment mon dharma.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Masquer les versions précédentes</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>sa propre tâche comme il le peut, même s’il échoue,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>Ce qui tient bon</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Comment il a évolué</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Je crois que je suis peut-être en train de dépasser quelque chose. Aidez-moi à savoir s’il s’agit d’une période charnière.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Je traverse une période charnière. Aidez-moi là où j’en suis.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Avec vos mots</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Avec vos mots · version %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Que les actes justes soient</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Mon dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Ma période charnière</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Ne la nommez que si cela vous correspond.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Proposé comme l’enseignement de la Gita, la carte d’une tradition. La question du Soir, pour le travail ou pour ce qu’il vous rapporte, vient de 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>Ce que vous dépassez</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Période charnière</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Période charnière · depuis le %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Dites oui, et %@ posera plus de questions et poussera moins, fera avec vous le deuil de l’ancien vous, et ne prendra pas parti au sujet des personnes concernées.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>En parler avec %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>D’abord en parler</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>que faire l’ouvrage d’autrui, fût-ce excellemment.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>que de prendre des tâches qui ne sont pas les siennes, si bonnes qu’elles paraissent.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>La Gita s’ouvre sur le désespoir, au tournant. L’enseignement vient ensuite, au fil d’une longue conversation.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>L’œuvre qui est la mienne, c’est…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>ton mobile, non le fruit qui en découle.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>Qu’est-ce qui vous revient de faire ?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>Ce qui reste vrai…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>Ce que montrent vos soirs · 30 derniers jours</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Qui vous devenez…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges a décrit une transition comme une fin, puis un entre-deux déroutant, puis un nouveau départ. C’est dans l’entre-deux que le nouveau soi se forme.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Oui, j’en traverse une</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Vous · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Vous · Période</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Vos valeurs disent ce qui compte. Votre dharma est l’œuvre qui vous revient, et vous le trouvez dans ce que montrent vos propres journées.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>pour le travail</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>pour ce qu’il vous a rapporté</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>à moitié</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>lâché</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>ceci vaut mieux, que l’on fasse</translation>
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
        <translation>1 heure</translation>
    </message>
    <message id="90 min">
        <source></source>
        <translation>90 min</translation>
    </message>
    <message id="2 hours">
        <source></source>
        <translation>2 heures</translation>
    </message>
    <message id="Added for %1$@ at %2$@, with a reminder 10 minutes before.">
        <source></source>
        <translation>Ajouté pour le %1$@ à %2$@, avec un rappel 10 minutes avant.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mois précédent</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Mois suivant</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Planifier</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Quand</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Durée</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Conseil de Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Respirer d’abord</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Pas maintenant · Échap</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Respire d’abord avec moi.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld minutes · tout le reste s’efface</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Terminer la concentration</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Les autres apps restent telles quelles : ce bureau ne permet pas à Ostrelle OS de les masquer.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Écoutez ce qui compte le plus, puis bloquez tout le reste. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld en cours, placés autour de votre calendrier</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Placez vos 3 choses autour de votre calendrier</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>Et maintenant ?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Une prochaine étape, d'après vos tâches, vos objectifs et votre ressenti</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Votre prochaine étape</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Ajouter à mes 3 choses</translation>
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
        <translation>L'une de vos 3 choses du jour.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Étape vers : %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Rien à placer : ajoutez d'abord vos 3 choses du jour ou des étapes de vos objectifs.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>« Plan my day » doit voir vos créneaux occupés. Activez-le dans Ostrelle OS → Réglages → Calendrier.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld n'ont pas tenu avant 21 h. Demain, c'est bien aussi.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>%lld créneaux ajoutés à votre calendrier.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Planifié avec Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Vos tâches en cours et les étapes de vos objectifs, placées autour de ce qui est déjà dans votre calendrier.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Ajouter une tâche à planifier…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Tout ajouter au calendrier</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ le lit…</translation>
    </message>
    <message id="%lld habits">
        <source></source>
        <translation>%lld habitudes</translation>
    </message>
    <message id="%lld lists">
        <source></source>
        <translation>%lld listes</translation>
    </message>
    <message id="1 habit">
        <source></source>
        <translation>1 habitude</translation>
    </message>
    <message id="1 list">
        <source></source>
        <translation>1 liste</translation>
    </message>
    <message id="Add to this computer">
        <source></source>
        <translation>Ajouter à cet ordinateur</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Ajouté à cet ordinateur</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Ajouté · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Répondre à voix haute</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Demander à %@ dans Esprits</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Commencer la journée</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Corps</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Calme</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Impossible de joindre le catalogue des guides. Voici les guides fournis avec l’app.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Protocole quotidien, sous forme de liste sur ton tableau</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Chacun peut donner une voix à ton Vellmora, ajouter un protocole quotidien et des listes à ton tableau, et apporter ses propres questions de journal. Tu peux modifier ou retirer tout ce qu’il ajoute.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Soirée terminée</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Bilan du soir</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Soir · Journal</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Soir : %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Terminer</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Concentration</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Gratuit. Tu peux le retirer à tout moment.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>Ses questions sur la page Journal</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>Sa voix et ses questions de journal s’arrêtent. Les listes qu’il a ajoutées au tableau restent, sauf si tu les retires aussi.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Questions de journal</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Listes pour ton tableau de vision</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Le relire</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Conçus par l’équipe Torvanel et relus avant de paraître.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Conçus par l’équipe Torvanel. D’autres arriveront à l’ouverture du catalogue.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Matinée terminée</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Intention du matin et bilan du soir, avec la réponse de ton Vellmora. Réponds à voix haute quand tu veux.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Matin · Journal</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Matin : %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Suivant</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Pas encore de guides.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Ouvrir le tableau</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Des programmes qui tournent dans ton ordinateur.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Raison d’être</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Lectures</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Retirer le guide et ses listes du tableau</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Retirer le guide, garder ses cartes</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Retirer ce guide ?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Poser la journée. Clore la journée.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Arrêter la voix</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Mettre à jour vers la version %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Écris autant ou aussi peu que tu veux</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Écris ici</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Tu peux laisser cette journée se clore.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Ton Vellmora pose chaque question à voix haute ; réponds en parlant.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Ton Vellmora garde ses propres règles de sécurité et son aide en cas de crise. Un guide ne donne que le ton et l’orientation.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Ton Vellmora parle en tant que %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Ton Vellmora, en tant que %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Ton cap est fixé.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Tes matins et soirs passés apparaîtront ici.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>ajouté</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>soir</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>journal</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>manqué ? écris-le maintenant</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>matin</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>parle à travers ton Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>ce soir</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>écrit</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Revivovud du matin</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Choisis ce qui compte aujourd’hui.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Réflexion du soir</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Repasse la journée et choisis la suite.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Comment te sens-tu en ce moment ?</translation>
    </message>
    <message id="Heavy">
        <source></source>
        <translation>Lourd</translation>
    </message>
    <message id="Flat">
        <source></source>
        <translation>Éteint</translation>
    </message>
    <message id="Feeling alive">
        <source></source>
        <translation>Plein de vie</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>Qu’apprécies-tu dans ta vie ?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Comment garderas-tu ta paix aujourd’hui ?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Vers quoi construis-tu ?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Quelles 3 tâches me donneraient le sentiment d’avoir accompli quelque chose ?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>Qu’est-ce qui dépend de moi ?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>Qu’est-ce qui ne dépend pas de moi ?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Quelle pensée aimerais-je laisser partir avant de commencer ma journée ?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Qui veux-tu être aujourd’hui ?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>Dans quel état t’a laissé cette journée ?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Où as-tu été à ton meilleur aujourd’hui ?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Y a-t-il un moment que tu aborderais autrement ?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>Quelque chose d’important est-il resté inachevé ?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>As-tu surtout répondu ou réagi ?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>Qu’est-ce qui a guidé tes choix aujourd’hui ?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Est-ce que cela reflète la personne que tu veux être ?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Quelle est une chose que tu feras demain ?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Que voudrais-tu laisser partir ?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Masqué</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Sur la réserve</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Mitigé</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Presque moi</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Pleinement moi</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Honnête sur tes limites, sans masque, sans jouer un rôle.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Matin</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Après-midi</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Soir</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>À tout moment</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>S'hydrater + électrolytes</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Pas de téléphone les 15 premières minutes</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Prière, silence ou ancrage</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Bouger, marcher ou s'étirer</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>S'entraîner</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Lire une idée</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Plus de caféine après 15 h 30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Un vrai lien avec quelqu'un</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Protéger ses heures de sommeil</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld par jour</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 par jour</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · jour de repos</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · série de %lld jours · record %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · record %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld sur %lld faits</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Fait. Touche à nouveau pour annuler.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>En noter une</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>À quel point as-tu été fidèle à toi-même aujourd'hui ?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Modifier…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Supprimer l'habitude</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>aujourd'hui</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Habitude, p. ex. Marcher 8–12 k pas</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>jours prévus</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Nouvelles habitudes</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>Que feras-tu chaque jour ?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Ou la tienne</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Modifier l'habitude</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Supprimer</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>À faire maintenant</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Nouvelle habitude</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Commence par quelques petites habitudes.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Choisis-en quelques-unes pour commencer. Chacune a un objectif, ses jours prévus et un moment de la journée.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Choisis tes habitudes</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Jour</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Semaine</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Mois</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Année</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>bilan zovoz du jour</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>bilan zovoz de la semaine</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>bilan zovoz du mois</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>bilan zovoz de l'année</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld faites</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld gratitudes</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld redirections</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Jour suivant</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Semaine suivante</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Année suivante</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ton Vellmora lit les check-ins, tâches terminées et gratitudes de ce jour, puis nomme tes réussites, un changement et ton cap.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ton Vellmora lit les check-ins, tâches terminées et gratitudes de cette semaine, puis nomme tes réussites, un changement et ton cap.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ton Vellmora lit les check-ins, tâches terminées et gratitudes de ce mois, puis nomme tes réussites, un changement et ton cap.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Ton Vellmora lit les check-ins, tâches terminées et gratitudes de cette année, puis nomme tes réussites, un changement et ton cap.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid ma journée</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid ma semaine</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid mon mois</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid mon année</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Réussites</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Ajuster</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Refaire le bilan</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Regarde en arrière, puis zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Chaque jour, semaine, mois, année. Ce que tu as fait, un changement honnête, et où viser ensuite.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Ajoute une image de ce à quoi ça ressemble une fois réel</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Nomme ce que tu construis.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>Les 3 choses du jour sont pleines. Termine ou efface-en une d'abord.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>Ce que tu deviens</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld %%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Ici, un objectif est une promesse à toi-même, avec une raison et un premier pas aujourd'hui.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Ajouter l'objectif</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Ajoute ton premier objectif</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Parce que %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Découper en étapes hebdomadaires</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Choisis une image pour « %@ »</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Fait : %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Atteint</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Comment aujourd'hui</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Marquer comme atteint</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Marquer comme fait : %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Marquer comme non fait</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Nouvel objectif</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progression</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Replanifier les étapes</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Retirer l'objectif</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Courir 3 km après le travail</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Courir un semi-marathon</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Pour que mon corps suive ce que j'attends de la vie</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Étapes</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>L'objectif</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Jusqu'à trois. Visualise-le, dis pourquoi il compte, puis rends-le réel aujourd'hui.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>Que construis-tu ?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Pourquoi ça compte</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>sur tous tes objectifs</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>faites cette semaine</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>sur 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Depuis Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Pourquoi ça compte : %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Tout est prêt</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Tout autoriser</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Vous avez déjà l’app Torvanel ? Utilisez la même connexion.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Bloquez ce qui vous détourne. Quand ça vous appelle, le Vellmora vous réoriente.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Le calendrier et le contrôle du navigateur sont demandés à la première utilisation.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Vérifié %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Vérification…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Recherche les mises à jour toute seule.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Vérification impossible. Réessayez dans un instant.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Téléchargement d’Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Gratuit chaque jour : 5 Quibras et 3 lectures d’écran Rudiz Ov. Ensuite, 1 gemme chacune.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Gratuit. Un seul compte pour l’app Torvanel et cet ordinateur ; il donne sa voix au Vellmora.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Protégez-moi</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Écoutez votre moi supérieur, recevez la seule chose à faire et laissez le reste s’effacer.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>Les réponses au journal envoient ce que vous avez écrit. Vos bilans, objectifs, journal et blocages restent sur cet ordinateur.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Laissez le Vellmora voir et entendre</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Découvrez votre Vellmora.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Micro et parole</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Matin et Soir sont activés. Nommez votre orlin dans Vous, et modifiez tout dans Réglages. Ctrl+/ affiche tous les raccourcis.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Rien n’est conservé ni utilisé pour l’entraînement, et rien n’est envoyé si vous ne demandez rien.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Appuyez sur Ctrl+Alt+Espace au-dessus de n’importe quoi. Le Vellmora regarde et vous dit ce que cela signifie.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov : écoutez votre moi supérieur et concentrez-vous sur la seule chose.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Tout voir</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>À régler une fois</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Partager avec le Vellmora quand vous demandez</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Connectez-vous quand vous voulez en bas de la barre latérale : les questions, Rudiz Ov et la voix demandent un compte.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Connectez-vous ou créez votre compte</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Pour que le Vellmora voie ce que vous montrez, uniquement quand vous appuyez sur le raccourci.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Cela prend environ une minute.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Appuyez pour poser une question sur n’importe quoi. Maintenez pour dessiner sur l’écran et dire ce que vous voulez ; relâchez pour demander. Échap ferme.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>Le Vellmora regarde ce qui est à l’écran derrière cette fenêtre et nomme une chose. Utilise une des quibras gratuites du jour.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Trois interrupteurs, une fois pour toutes. Rien n’est envoyé si vous ne demandez rien.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Essayer une quibra maintenant</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Désactiver le partage</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>Ce qui est partagé, exactement</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>Ce qui se trouve sous votre curseur part vers le serveur Torvanel pour une réponse. Jamais conservé ni utilisé pour l’entraînement.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Quand vous demandez, une capture de l’écran sous votre curseur, le texte voisin, votre question et les mots de vos dernières quibras des cinq dernières minutes partent vers le serveur Torvanel, qui demande la réponse à un modèle de SI (IA).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>La sagesse au moment où vous en avez besoin, sur tout ce qui est à l’écran. Votre moi supérieur guide votre moi humain, un vrai pas à la fois.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Vous êtes connecté.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Vous êtes prêt</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Votre Vellmora, sa voix, vos gemmes et votre formule sont les mêmes que dans l’app Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Finaliser l’accès à l’écran</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Réinitialisation impossible. Linux n’a pas d’interrupteur pour cela : sur l’écran de connexion, choisissez une session X11, puis rouvrez Ostrelle OS.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Faites glisser vers le haut</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Accorder l’accès</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>C’est déjà fait</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>C’est activé</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Déconnectez-vous, choisissez la session X11 ou Xorg sur l’écran de connexion, puis reconnectez-vous.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Pas encore activé. Cette session ne laisse aucune app lire l’écran : connectez-vous avec une session X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Sur un bureau X11, Ostrelle OS peut lire l’écran sous votre pointeur. Sous Wayland, aucune app ne le peut.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Rouvrir les réglages du bureau</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Appuyez sur Accorder l’accès pour vérifier que le Vellmora voit votre écran.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Lire l’écran demande X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Rouvrir Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Rouvrez pour terminer</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Réinitialiser et redemander</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>L’accès à l’écran est activé</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Passer le glisser, c’est déjà dans la liste</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Passez à une session X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Activé et ça ne marche toujours pas ? Cette session ne le permet peut-être pas du tout.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>Le Vellmora ne voit que lorsque vous appuyez sur le raccourci.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>L’écran peut maintenant être lu. Ostrelle OS doit redémarrer pour commencer à voir.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>Les réglages de votre bureau n’ont pas d’interrupteur pour la lecture de l’écran. Cela fonctionne dans une session X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 choses à accomplir</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Se sentir vivant</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Apprécier</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Ton prochain petit pas</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Là où tu flanches</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>en ajouter trois</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>défini</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>à faire</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld sur 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>matin écrit</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>matin à faire</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>soir écrit</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld aujourd’hui</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld sur 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>équilibre %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>prière faite</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>rien</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Tout afficher (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Afficher moins</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Masquer les terminés</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Tu as promis : %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>C’était prévu %@. C’est en tenant les promesses faites à soi-même qu’on bâtit la confiance en soi.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Fais-en le plus petit morceau aujourd’hui, ou fixe une nouvelle date honnête.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Ta série de %lld jours est encore ouverte aujourd’hui</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Être au rendez-vous, c’est l’habitude ; tout le reste en dépend.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Une minute de respiration suffit à la garder.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Tu as arrêté de faire ton point</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld des 3 derniers jours sans relevé Ridid. Ce que tu ne regardes pas dérive.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Évalue Ridid maintenant. Ça prend trente secondes.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld des choses du jour est encore en suspens</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld des choses du jour sont encore en suspens</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>La journée tourne. Ce qui reste inachevé te suit jusqu’à demain.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Commence par le plus petit : %@. Deux minutes.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>« %@ » n’a pas avancé</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Un objectif qui ne bouge pas devient un souhait.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Tu as dit que c’est important parce que %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Fais une étape : %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Découpe-le en étapes hebdomadaires dans Objectifs, puis fais la première.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>La distraction t’a tiré %lld fois cette semaine</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Chaque tiraillement coûte de la concentration, même quand tu résistes.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Verrouille tes blocages pendant une heure et pose le téléphone dans une autre pièce.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Tu n’as rien écrit dans ton journal depuis trois jours</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Sans réflexion, les jours se répètent au lieu de se construire.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Écris ce soir une ligne honnête.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Ces derniers temps, tu ne t’es pas senti fidèle à toi-même</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Ton authenticité est en moyenne de %@ sur 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Nomme un endroit où tu agis contre toi-même, et parles-en.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Écris une ligne : comment vas-tu garder ta paix aujourd’hui ?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Ton focus : %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Une de tes trois choses du jour.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Une étape vers %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>L’action du jour vers %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Note une chose que tu veux voir faite aujourd’hui.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Hors de ta tête, sur la page.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Évalue à quel point tu te sens aligné en ce moment.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Trente secondes. Ça t’indique par où commencer.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Respire pendant une minute.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Calme d’abord le corps ; le reste devient plus facile.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Clôture la journée : quelle est une chose que tu feras demain ?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Lève-toi, bois un verre d’eau et regarde par une fenêtre.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Une remise à zéro quand rien d’autre ne démarre.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Ouvre-le simplement et fais deux minutes de : %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Commence, c&apos;est tout. Deux minutes, ça compte.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Petits pas faits aujourd&apos;hui et jours tenus cette semaine</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 semaine</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld %%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Plus petit, autre chose, ou demande au Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Taille normale</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Le rendre plus petit</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Autre chose</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>En demander un au Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Se concentrer sur</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Pas de priorité unique</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>L&apos;écrire</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Évaluer maintenant</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Respirer maintenant</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Lancer 2 minutes</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Compte pour aujourd&apos;hui · +Essence</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Une chose que tu veux faire aujourd&apos;hui</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Dans tes 3 choses · +Essence</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Ta première entrée · +Essence</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Jours d&apos;affilée : %lld%@ · +Essence</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid aujourd&apos;hui : %lld · +Essence</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Tu as commencé. C&apos;est le plus dur.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Continue tant que ça te semble juste.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Deux minutes faites.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Termine-le, ou garde l&apos;élan.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Je l&apos;ai fait</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Arrêter</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Stabilité</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Exécution</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Régulation</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Clôture</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Sommeil, socle, régularité</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Action, suivi</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Calme sous pression</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Finir ce que tu as commencé</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>À quel point es-tu aligné aujourd’hui ?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Enregistrer le check-in</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Refaire le check-in</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Ton rudizovnt du jour</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld redirections choisies · %lld blocages tenus</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Vivant</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>Qu’est-ce qui me ferait me sentir vivant aujourd’hui ?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Accomplir</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 choses à faire qui me donneraient le sentiment d’avoir accompli quelque chose</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Tâche %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Depuis Ostrelle OS : l’une de tes 3 choses du jour.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 choses que j’apprécie aujourd’hui</translation>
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
        <translation>Agréable</translation>
    </message>
    <message id="Happy">
        <source></source>
        <translation>Heureux</translation>
    </message>
    <message id="Joyful">
        <source></source>
        <translation>Joyeux</translation>
    </message>
    <message id="Contented">
        <source></source>
        <translation>Content</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Mal</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Désagréable</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Triste</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Effrayé</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>En colère</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Rarement</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Parfois</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Souvent</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Très souvent</translation>
    </message>
    <message id="Positive %lld/30">
        <source></source>
        <translation>Positif %lld/30</translation>
    </message>
    <message id="Negative %lld/30">
        <source></source>
        <translation>Négatif %lld/30</translation>
    </message>
    <message id="+%lld">
        <source></source>
        <translation>+%lld</translation>
    </message>
    <message id="balance">
        <source></source>
        <translation>équilibre</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Refaire</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 questions rapides sur la fréquence à laquelle vous vous êtes senti bien ou mal ces quatre dernières semaines.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Sonder mon monde intérieur</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Un questionnaire de bien-être (Diener, 2009), pas une mesure d’énergie ou de fréquence.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Ces quatre dernières semaines, à quelle fréquence vous êtes-vous senti…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Voir mon équilibre</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Action</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Conscience</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Gagnez-en en posant des questions, en choisissant des redirections, en faisant le point, en terminant des tâches et en tenant vos verrous.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Là où tu flanches · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Rien ne flanche. Garde le rythme.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Corriger maintenant</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>ALLER À</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Toutes les pages</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Tableau de vision</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Fait pour aujourd’hui</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>Le soir ouvre à 17 h</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Questions du soir</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Questions du matin</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld sur %lld aujourd’hui</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Ajoute le premier</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n installé</numerusform>
            <numerusform>%n installés</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Parcourir les guides</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Listes : %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Commencer un tableau</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Fait aujourd’hui</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Apaise ton souffle</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Interroge un grand esprit</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>TON MEILLEUR TOI</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Nomme qui tu veux être.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Écris ton dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Une ligne, avec tes propres mots. Chaque jour se mesure à elle.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>Ce qui compose le score du jour</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>Le score du jour : ce qui le compose</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>EN CE MOMENT</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Vois qui tu deviens</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Écris qui tu veux être</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>MEILLEUR TOI</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>POUR T’EN RAPPROCHER</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>ÉTAPE %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Quelqu’un qui sait : %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Humeur : %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%1$lld habitudes sur %2$lld</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, au début</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, en réajustement</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, en train de trouver le rythme</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, l’élan se construit</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, dans le flow</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Rien de noté aujourd’hui pour l’instant</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Encore %n point</numerusform>
            <numerusform>Encore %n points</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Une journée entière en meilleur toi</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld au-dessus de ton habitude</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld en dessous de ton habitude</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>pile dans ton habitude</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Ton habitude : %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Clôture la journée ce soir</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Évalue à quel point tu te sens aligné</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Réponds aux questions du matin</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Écris la réflexion de ce soir</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Note tes habitudes</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Prie, respire ou fais une pause</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Termine l’une de tes 3 choses</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld sur 3 faites</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 choses</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Une journée complète.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Une minute pour vous</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Faites votre check-in pour voir le Ridid du jour</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Série de jours</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Série de jours, tenue aujourd'hui</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essence, équilibrée à %lld %%</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Chaque partie de la journée est faite.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intention</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Ensuite : %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Pratique</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Prier</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Priez ou respirez</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Voir votre courbe Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Fixez-en une pour aujourd'hui</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Commencer</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Chose %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>Le chemin du jour</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld SUR %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Bon après-midi.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Bonsoir.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Devenez qui vous dites sans cesse vouloir être.</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>« %1 »</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>Une autre citation</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Tout est masqué. Personnaliser permet de tout rétablir.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Votre journée</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Afficher, masquer ou déplacer chaque bloc</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Personnaliser Aujourd’hui…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Personnaliser Aujourd’hui (%n masqué)…</numerusform>
            <numerusform>Personnaliser Aujourd’hui (%n masqués)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Personnaliser Aujourd’hui</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="Show">
        <source></source>
        <translation>Afficher</translation>
    </message>
    <message id="Hide">
        <source></source>
        <translation>Masquer</translation>
    </message>
    <message id="Show %@">
        <source></source>
        <translation>Afficher %@</translation>
    </message>
    <message id="Hide %@">
        <source></source>
        <translation>Masquer %@</translation>
    </message>
    <message id="Hide this box. Bring it back with Customize.">
        <source></source>
        <translation>Masquer ce bloc. Vous pourrez le rétablir avec Personnaliser.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>La sagesse du jour</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Maintenant et votre meilleur vous-même</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Votre journée, dessinée</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Aller à</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intention définie</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intention tenue</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Journal du matin</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Journal du soir</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Habitudes (aucune prévue)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Une pratique</translation>
    </message>
    <message id="Habits %1 of %n" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Habitudes : %1 sur %n</numerusform>
            <numerusform>Habitudes : %1 sur %n</numerusform>
        </translation>
    </message>
    <message id="3 things %n of 3" numerus="yes">
        <source></source>
        <translation>
            <numerusform>3 choses : %n sur 3</numerusform>
            <numerusform>3 choses : %n sur 3</numerusform>
        </translation>
    </message>
</context>
</TS>
