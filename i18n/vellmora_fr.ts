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
</context>
</TS>
