<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy.">
        <location filename="../src/app/privacy/AIConsent.cpp" line="+19"/>
        <source></source>
        <translation>O compartilhamento com a SI está desativado. Ative-o em Ostrelle OS → Configurações → Privacidade.</translation>
    </message>
    <message id="Share with your Vellmora?">
        <location line="+15"/>
        <source></source>
        <translation>Compartilhar com seu Vellmora?</translation>
    </message>
    <message id="When you ask, Ostrelle OS sends a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes to the Torvanel server, which asks an SI (AI) model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing is sent unless you ask.">
        <location line="+1"/>
        <source></source>
        <translation>Quando você pergunta, o Ostrelle OS envia ao servidor da Torvanel uma captura da tela sob o cursor, o texto próximo a ele, sua pergunta e as palavras das suas últimas quibras dos últimos cinco minutos, e o servidor pede a resposta a um modelo de SI (IA). As respostas do diário enviam o que você escreveu. Nada é armazenado nem usado para treinamento, e nada é enviado sem que você peça.</translation>
    </message>
    <message id="You can turn this off any time in Settings → Privacy.">
        <location line="+4"/>
        <source></source>
        <translation>Você pode desativar isso a qualquer momento em Configurações → Privacidade.</translation>
    </message>
    <message id="Share and continue">
        <location line="+1"/>
        <source></source>
        <translation>Compartilhar e continuar</translation>
    </message>
    <message id="Not now">
        <location line="+0"/>
        <source></source>
        <translation>Agora não</translation>
    </message>
    <message id="Password confirmation isn't available on this computer (no polkit authentication agent is running), so unblocking goes ahead without it.">
        <location filename="../src/app/privacy/DeviceAuth.cpp" line="+20"/>
        <source></source>
        <translation>A confirmação por senha não está disponível neste computador (nenhum agente de autenticação do polkit está em execução), então o desbloqueio continua sem ela.</translation>
    </message>
    <message id="Your data could not be put into JSON.">
        <location filename="../src/app/privacy/LocalData.cpp" line="+123"/>
        <source></source>
        <translation>Não foi possível converter seus dados para JSON.</translation>
    </message>
    <message id="Couldn't export your data">
        <location line="+16"/>
        <source></source>
        <translation>Não foi possível exportar seus dados</translation>
    </message>
    <message id="Nothing was saved. %@" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Nada foi salvo. %@</numerusform>
            <numerusform>Nada foi salvo. %@</numerusform>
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
        <translation>Não é possível apagar enquanto seus bloqueios estão travados</translation>
    </message>
    <message id="You locked your blocks. Erasing would remove them before the lock ends, so it can wait until then.">
        <location line="+1"/>
        <source></source>
        <translation>Você travou seus bloqueios. Apagar os removeria antes do fim da trava, então isso pode esperar até lá.</translation>
    </message>
    <message id="Erase everything on this computer?">
        <location line="+15"/>
        <source></source>
        <translation>Apagar tudo neste computador?</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence, blocks and settings on this computer are deleted, and you're signed out. Your Torvanel account and gems are not affected. This can't be undone.">
        <location line="+1"/>
        <source></source>
        <translation>Seus check-ins, diário, metas, Essência, bloqueios e configurações neste computador serão apagados, e você sairá da sua conta. Sua conta Torvanel e suas gemas não são afetadas. Isso não pode ser desfeito.</translation>
    </message>
    <message id="Erase and quit">
        <location line="+3"/>
        <source></source>
        <translation>Apagar e sair</translation>
    </message>
    <message id="Until then you can't unblock anything, switch a category off or quit Ostrelle OS. It reopens itself if closed.">
        <location filename="../src/app/shell/BlockingHooks.cpp" line="+198"/>
        <source></source>
        <translation>Até lá, você não poderá desbloquear nada, desativar uma categoria nem sair do Ostrelle OS. Ele se reabre se for fechado.</translation>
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
        <translation>Travar</translation>
    </message>
    <message id="You blocked this to protect your time. If it's still pulling at you, keep it blocked for today.">
        <location line="+34"/>
        <source></source>
        <translation>Você bloqueou isto para proteger seu tempo. Se ainda estiver te atraindo, mantenha bloqueado por hoje.</translation>
    </message>
    <message id="Keep it blocked">
        <location line="+2"/>
        <source></source>
        <translation>Manter bloqueado</translation>
    </message>
    <message id="Unblock">
        <location line="+0"/>
        <source></source>
        <translation>Desbloquear</translation>
    </message>
    <message id="Your Vellmora answers, listens and speaks in it from now on. Library quotes stay as written.">
        <location filename="../src/design/LanguagePicker.qml" line="+24"/>
        <source></source>
        <translation>A partir de agora, seu Vellmora responde, ouve e fala nesse idioma. As citações da biblioteca ficam como foram escritas.</translation>
    </message>
    <message id="The app's words change when it reopens.">
        <location line="+12"/>
        <source></source>
        <translation>Os textos do app mudam quando ele for reaberto.</translation>
    </message>
    <message id="See your streak calendar">
        <location filename="../src/design/PageHeader.qml" line="+37"/>
        <source></source>
        <translation>Ver seu calendário de sequência</translation>
    </message>
    <message id="Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.">
        <location filename="../src/design/TextSizePicker.qml" line="+23"/>
        <source></source>
        <translation>Ajusta o tamanho dos textos do app na hora. Para aumentar tudo no computador, escolha Texto maior nas configurações de tela do seu ambiente de trabalho.</translation>
    </message>
    <message id="Torvanel">
        <location filename="../src/design/TorvanelMark.qml" line="+14"/>
        <source></source>
        <translation>Torvanel</translation>
    </message>
    <message id="Deeper meaning">
        <location filename="../src/look/ui/AnswerBubble.qml" line="+94"/>
        <source></source>
        <translation>Significado mais profundo</translation>
    </message>
    <message id="Couldn't sign you in">
        <location filename="../src/app/shell/AppDelegate.cpp" line="+242"/>
        <source></source>
        <translation>Não foi possível entrar na sua conta</translation>
    </message>
    <message id="Download">
        <location filename="../src/onboarding/UpdatePrompt.cpp" line="+31"/>
        <source></source>
        <translation>Baixar</translation>
    </message>
    <message id="Later">
        <location line="+0"/>
        <location line="+13"/>
        <source></source>
        <translation>Mais tarde</translation>
    </message>
    <message id="Couldn't check for updates">
        <location line="-6"/>
        <source></source>
        <translation>Não foi possível verificar se há atualizações</translation>
    </message>
    <message id="Check your connection and try again.">
        <location line="+1"/>
        <source></source>
        <translation>Verifique sua conexão e tente de novo.</translation>
    </message>
    <message id="Ostrelle OS %@ is ready" numerus="yes">
        <location line="+3"/>
        <source></source>
        <translation>
            <numerusform>O Ostrelle OS %@ está pronto</numerusform>
            <numerusform>O Ostrelle OS %@ está pronto</numerusform>
        </translation>
    </message>
    <message id="Relaunch to update. Your data and permissions stay.">
        <location line="+1"/>
        <source></source>
        <translation>Reinicie para atualizar. Seus dados e permissões são mantidos.</translation>
    </message>
    <message id="Download the new version from torvanel.app and open it to replace this one. Your data and permissions stay.">
        <source></source>
        <translation>Baixe a nova versão em torvanel.app e abra-a para substituir esta. Seus dados e permissões são mantidos.</translation>
    </message>
    <message id="Ostrelle OS %@ (%@) is the newest version.">
        <source></source>
        <translation>Ostrelle OS %@ (%@) é a versão mais recente.</translation>
    </message>
    <message id="The downloaded update changed after it was checked, so it was removed.">
        <source></source>
        <translation>A atualização baixada mudou depois de ser verificada, por isso foi removida.</translation>
    </message>
    <message id="Open Settings › About to download it.">
        <source></source>
        <translation>Abra Configurações › Sobre para baixá-la.</translation>
    </message>
    <message id="Get started">
        <source></source>
        <translation>Começar</translation>
    </message>
    <message id="Continue">
        <source></source>
        <translation>Continuar</translation>
    </message>
    <message id="Skip for now">
        <source></source>
        <translation>Pular por enquanto</translation>
    </message>
    <message id="Start using Ostrelle OS">
        <source></source>
        <translation>Começar a usar o Ostrelle OS</translation>
    </message>
    <message id="Step %lld of %lld">
        <source></source>
        <translation>Etapa %lld de %lld</translation>
    </message>
    <message id="Relaunch to update">
        <location line="+1"/>
        <source></source>
        <translation>Reiniciar para atualizar</translation>
    </message>
    <message id="You're up to date">
        <location line="+7"/>
        <source></source>
        <translation>Você está com a versão mais recente</translation>
    </message>
    <message id="You locked your blocks. The Vellmora stays on until then.">
        <location filename="../src/app/shell/QuitDecision.cpp" line="+18"/>
        <source></source>
        <translation>Você travou seus bloqueios. O Vellmora continua ativo até lá.</translation>
    </message>
    <message id="Speak answers aloud">
        <location filename="../src/app/shell/ShellMenus.cpp" line="+70"/>
        <source></source>
        <translation>Ler respostas em voz alta</translation>
    </message>
    <message id="Quibra   Ctrl+Alt+Space (hold to draw and talk)">
        <location line="+4"/>
        <source></source>
        <translation>Quibra   Ctrl+Alt+Espaço (segure para desenhar e falar)</translation>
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
        <translation>Bloquear o que está em primeiro plano   Ctrl+Alt+B</translation>
    </message>
    <message id="Speak as">
        <location line="+2"/>
        <source></source>
        <translation>Falar como</translation>
    </message>
    <message id="Open Ostrelle OS…">
        <location line="+3"/>
        <source></source>
        <translation>Abrir o Ostrelle OS…</translation>
    </message>
    <message id="Contact Support…">
        <location line="+1"/>
        <source></source>
        <translation>Falar com o suporte…</translation>
    </message>
    <message id="Quit Ostrelle OS">
        <location line="+1"/>
        <source></source>
        <translation>Sair do Ostrelle OS</translation>
    </message>
    <message id="Today's score">
        <location filename="../src/day/ui/DayScoreModel.cpp" line="+21"/>
        <source></source>
        <translation>Pontuação de hoje</translation>
    </message>
    <message id="Counted from what you did today.">
        <location line="+5"/>
        <source></source>
        <translation>Calculada com base no que você fez hoje.</translation>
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
            <numerusform>Ouvindo… pergunte qualquer coisa para %@</numerusform>
            <numerusform>Ouvindo… pergunte qualquer coisa para %@</numerusform>
        </translation>
    </message>
    <message id="Type to ask %@…" numerus="yes">
        <location line="+2"/>
        <source></source>
        <translation>
            <numerusform>Digite para perguntar para %@…</numerusform>
            <numerusform>Digite para perguntar para %@…</numerusform>
        </translation>
    </message>
    <message id="Ask %@… or press Enter: what's here?" numerus="yes">
        <location line="+1"/>
        <source></source>
        <translation>
            <numerusform>Pergunte para %@… ou pressione Enter: o que tem aqui?</numerusform>
            <numerusform>Pergunte para %@… ou pressione Enter: o que tem aqui?</numerusform>
        </translation>
    </message>
    <message id="Listening. Pause or press Ctrl+Alt+Space to send, or start typing.">
        <location line="+5"/>
        <source></source>
        <translation>Ouvindo. Faça uma pausa ou pressione Ctrl+Alt+Espaço para enviar, ou comece a digitar.</translation>
    </message>
    <message id="Close (Esc)">
        <location line="+5"/>
        <source></source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message id="Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.">
        <location line="+5"/>
        <source></source>
        <translation>O Enter envia uma imagem desta tela, o texto próximo ao cursor e sua pergunta. Nada é guardado.</translation>
    </message>
    <message id="Keep holding Ctrl+Alt+Space: draw around it and say what you want · let go to ask · Esc to cancel">
        <location filename="../src/look/quibra/CanvasView.cpp" line="+73"/>
        <source></source>
        <translation>Continue segurando Ctrl+Alt+Espaço: desenhe ao redor e diga o que você quer · solte para perguntar · Esc para cancelar</translation>
    </message>
    <message id="Ostrelle OS can't read your screen">
        <location filename="../src/onboarding/ScreenAccessHelper.cpp" line="+7"/>
        <source></source>
        <translation>O Ostrelle OS não consegue ler sua tela</translation>
    </message>
    <message id="The display refused the screen capture. Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.">
        <location line="+9"/>
        <source></source>
        <translation>O sistema de exibição recusou a captura de tela. Permita que o Ostrelle OS capture a tela nas configurações do seu ambiente de trabalho e reinicie.</translation>
    </message>
    <message id="Rudiz Ov isn't available yet.">
        <location filename="../src/planning/rudizov/RudizOvController.cpp" line="+14"/>
        <source></source>
        <translation>O Rudiz Ov ainda não está disponível.</translation>
    </message>
    <message id="Not ready.">
        <location filename="../src/rhythm/JournalReply.cpp" line="+7"/>
        <source></source>
        <translation>Não está pronto.</translation>
    </message>
    <message id="Ostrelle OS can't save your settings">
        <location filename="../src/app/AppServices.cpp" line="-3"/>
        <source></source>
        <translation>O Ostrelle OS não consegue salvar suas configurações</translation>
    </message>
    <message id="Changes you make now will be lost when it quits. Check that your disk isn't full and that your home folder can be written to.">
        <location line="+1"/>
        <source></source>
        <translation>As alterações que você fizer agora serão perdidas quando ele for fechado. Verifique se o disco não está cheio e se é possível gravar na sua pasta pessoal.</translation>
    </message>
    <message id="Ostrelle OS couldn't restart">
        <location filename="../src/app/shell/Relaunch.cpp" line="-2"/>
        <source></source>
        <translation>Não foi possível reiniciar o Ostrelle OS</translation>
    </message>
    <message id="Your new language takes effect the next time you open Ostrelle OS.">
        <location line="+1"/>
        <source></source>
        <translation>Seu novo idioma será aplicado na próxima vez que você abrir o Ostrelle OS.</translation>
    </message>
    <message id="%@ is looking…">
        <source></source>
        <translation>%@ está olhando…</translation>
    </message>
    <message id="Close">
        <source></source>
        <translation>Fechar</translation>
    </message>
    <message id="Go deeper with your Vellmora: why this matters and what it asks of you">
        <source></source>
        <translation>Aprofunde com seu Vellmora: por que isso importa e o que pede de você</translation>
    </message>
    <message id="New conversation">
        <source></source>
        <translation>Nova conversa</translation>
    </message>
    <message id="Sign in under Account to talk with your Vellmora.">
        <source></source>
        <translation>Entre em Conta para conversar com seu Vellmora.</translation>
    </message>
    <message id="That's this month's conversations.">
        <source></source>
        <translation>Essas foram as conversas deste mês.</translation>
    </message>
    <message id="That took too long. Try again.">
        <source></source>
        <translation>Demorou demais. Tente de novo.</translation>
    </message>
    <message id="No connection to your Vellmora. Check your network and try again.">
        <source></source>
        <translation>Sem conexão com seu Vellmora. Verifique sua rede e tente de novo.</translation>
    </message>
    <message id="Too many messages. Take a breath and try again shortly.">
        <source></source>
        <translation>Mensagens demais. Respire fundo e tente de novo daqui a pouco.</translation>
    </message>
    <message id="Your Vellmora couldn't answer just now. Try again.">
        <source></source>
        <translation>Seu Vellmora não conseguiu responder agora. Tente de novo.</translation>
    </message>
    <message id="Today">
        <source></source>
        <translation>Hoje</translation>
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
        <translation>Diário</translation>
    </message>
    <message id="Habits">
        <source></source>
        <translation>Hábitos</translation>
    </message>
    <message id="Wisdom Scroll">
        <source></source>
        <translation>Pergaminho da sabedoria</translation>
    </message>
    <message id="Prayers">
        <source></source>
        <translation>Orações</translation>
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
        <translation>Guias</translation>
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
        <translation>Estação</translation>
    </message>
    <message id="Vision">
        <source></source>
        <translation>Visão</translation>
    </message>
    <message id="Accountability">
        <source></source>
        <translation>Responsabilidade</translation>
    </message>
    <message id="Reviews">
        <source></source>
        <translation>Revisões</translation>
    </message>
    <message id="Guard">
        <source></source>
        <translation>Guarda</translation>
    </message>
    <message id="Account">
        <source></source>
        <translation>Conta</translation>
    </message>
    <message id="Settings">
        <source></source>
        <translation>Configurações</translation>
    </message>
    <message id="Talk">
        <source></source>
        <translation>Conversar</translation>
    </message>
    <message id="Boundaries">
        <source></source>
        <translation>Limites</translation>
    </message>
    <message id="People">
        <source></source>
        <translation>Pessoas</translation>
    </message>
    <message id="Library">
        <source></source>
        <translation>Biblioteca</translation>
    </message>
    <message id="You">
        <source></source>
        <translation>Você</translation>
    </message>
    <message id="Your intention and your day">
        <source></source>
        <translation>Sua intenção e seu dia</translation>
    </message>
    <message id="Talk, call, or look at your screen together">
        <source></source>
        <translation>Converse, ligue ou olhem juntos para sua tela</translation>
    </message>
    <message id="Wisdom Scroll, prayers, breathing, minds and guides">
        <source></source>
        <translation>Pergaminho da sabedoria, orações, respiração, mentes e guias</translation>
    </message>
    <message id="Values, goals, dharma and people">
        <source></source>
        <translation>Valores, metas, dharma e pessoas</translation>
    </message>
    <message id="Spaces">
        <source></source>
        <translation>Espaços</translation>
    </message>
    <message id="Pinned">
        <source></source>
        <translation>Fixadas</translation>
    </message>
    <message id="Pin a page">
        <source></source>
        <translation>Fixe uma página</translation>
    </message>
    <message id="Use the classic sidebar">
        <source></source>
        <translation>Usar a barra lateral clássica</translation>
    </message>
    <message id="Use the spaces sidebar">
        <source></source>
        <translation>Usar a barra lateral de espaços</translation>
    </message>
    <message id="Unpin from sidebar">
        <source></source>
        <translation>Desafixar da barra lateral</translation>
    </message>
    <message id="Pin to sidebar">
        <source></source>
        <translation>Fixar na barra lateral</translation>
    </message>
    <message id="Reset sidebar order">
        <source></source>
        <translation>Redefinir a ordem da barra lateral</translation>
    </message>
    <message id="Pin %@ to the sidebar">
        <source></source>
        <translation>Fixar %@ na barra lateral</translation>
    </message>
    <message id="Go to any page or action (Ctrl+K)">
        <source></source>
        <translation>Ir para qualquer página ou ação (Ctrl+K)</translation>
    </message>
    <message id="Full screen">
        <source></source>
        <translation>Tela cheia</translation>
    </message>
    <message id="Adult content">
        <source></source>
        <translation>Conteúdo adulto</translation>
    </message>
    <message id="Social media">
        <source></source>
        <translation>Redes sociais</translation>
    </message>
    <message id="Gambling &amp; betting">
        <source></source>
        <translation>Jogos de azar e apostas</translation>
    </message>
    <message id="Video &amp; streaming">
        <source></source>
        <translation>Vídeo e streaming</translation>
    </message>
    <message id="Trading &amp; crypto">
        <source></source>
        <translation>Trading e cripto</translation>
    </message>
    <message id="Alcohol">
        <source></source>
        <translation>Álcool</translation>
    </message>
    <message id="Tobacco &amp; vaping">
        <source></source>
        <translation>Tabaco e vape</translation>
    </message>
    <message id="Hookup &amp; affair sites">
        <source></source>
        <translation>Sites de encontros casuais e traição</translation>
    </message>
    <message id="Goon and cam sites, plus any address with xxx, hentai, nsfw or the like in it.">
        <source></source>
        <translation>Sites pornô e de câmeras, além de qualquer endereço com xxx, hentai, nsfw ou algo parecido.</translation>
    </message>
    <message id="Feeds built to keep you scrolling: Instagram, TikTok, X, Facebook, Snapchat, Reddit and more.">
        <source></source>
        <translation>Feeds feitos para você continuar rolando: Instagram, TikTok, X, Facebook, Snapchat, Reddit e outros.</translation>
    </message>
    <message id="Sportsbooks, casinos and poker: bet365, DraftKings, FanDuel, Stake and others.">
        <source></source>
        <translation>Casas de apostas, cassinos e pôquer: bet365, DraftKings, FanDuel, Stake e outros.</translation>
    </message>
    <message id="Endless video: YouTube, Twitch, Netflix, Kick and similar.">
        <source></source>
        <translation>Vídeo sem fim: YouTube, Twitch, Netflix, Kick e similares.</translation>
    </message>
    <message id="Exchanges, charts and coin feeds that pull you back to check prices.">
        <source></source>
        <translation>Corretoras, gráficos e feeds de moedas que puxam você de volta para ver os preços.</translation>
    </message>
    <message id="Alcohol shops and delivery: Drizly, Total Wine, ReserveBar, Minibar and similar.">
        <source></source>
        <translation>Lojas e entrega de bebidas alcoólicas: Drizly, Total Wine, ReserveBar, Minibar e similares.</translation>
    </message>
    <message id="Vape and smoke shops: Element Vape, Juul, VaporFi, Smokingpipes and others.">
        <source></source>
        <translation>Lojas de vape e tabacaria: Element Vape, Juul, VaporFi, Smokingpipes e outras.</translation>
    </message>
    <message id="Casual-sex and affair apps: Tinder, Grindr, Feeld, Ashley Madison and similar.">
        <source></source>
        <translation>Apps de sexo casual e traição: Tinder, Grindr, Feeld, Ashley Madison e similares.</translation>
    </message>
    <message id="Lust">
        <source></source>
        <translation>Luxúria</translation>
    </message>
    <message id="Envy · Pride">
        <source></source>
        <translation>Inveja · Orgulho</translation>
    </message>
    <message id="Greed">
        <source></source>
        <translation>Ganância</translation>
    </message>
    <message id="Sloth">
        <source></source>
        <translation>Preguiça</translation>
    </message>
    <message id="Gluttony · Intoxication">
        <source></source>
        <translation>Gula · Embriaguez</translation>
    </message>
    <message id="Gluttony · Dependence">
        <source></source>
        <translation>Gula · Dependência</translation>
    </message>
    <message id="Distraction">
        <source></source>
        <translation>Distração</translation>
    </message>
    <message id="Desire that uses instead of honours. Kaam in Sikhi; the third precept in Buddhism.">
        <source></source>
        <translation>Desejo que usa em vez de honrar. Kaam no siquismo; o terceiro preceito no budismo.</translation>
    </message>
    <message id="Faithlessness of body and heart. Adultery is a kurehit in Sikhi and forbidden across the Abrahamic faiths.">
        <source></source>
        <translation>Infidelidade do corpo e do coração. O adultério é um kurehit no siquismo e proibido nas religiões abraâmicas.</translation>
    </message>
    <message id="Comparing and being seen. Ahankar (ego) in Sikhi; hasad (envy) in Islam.">
        <source></source>
        <translation>Comparar-se e ser visto. Ahankar (ego) no siquismo; hasad (inveja) no islã.</translation>
    </message>
    <message id="Wanting more for nothing. Lobh in Sikhi; maysir in Islam.">
        <source></source>
        <translation>Querer mais em troca de nada. Lobh no siquismo; maysir no islã.</translation>
    </message>
    <message id="The pull to check, chase and hoard. Lobh in Sikhi; tanha (craving) in Buddhism.">
        <source></source>
        <translation>O impulso de conferir, correr atrás e acumular. Lobh no siquismo; tanha (desejo ardente) no budismo.</translation>
    </message>
    <message id="Letting the hours pass you by. Acedia to the early monks; tamas in Hindu thought.">
        <source></source>
        <translation>Deixar as horas passarem por você. Acídia para os primeiros monges; tamas no pensamento hindu.</translation>
    </message>
    <message id="Clouding the mind. Khamr in Islam; the fifth precept in Buddhism.">
        <source></source>
        <translation>Turvar a mente. Khamr no islã; o quinto preceito no budismo.</translation>
    </message>
    <message id="A body ruled by craving. A kurehit in Sikhi.">
        <source></source>
        <translation>Um corpo governado pela fissura. Um kurehit no siquismo.</translation>
    </message>
    <message id="What pulls you from who you're becoming.">
        <source></source>
        <translation>O que afasta você de quem você está se tornando.</translation>
    </message>
    <message id="Islam">
        <source></source>
        <translation>Islã</translation>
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
        <translation>Siquismo</translation>
    </message>
    <message id="Buddhism">
        <source></source>
        <translation>Budismo</translation>
    </message>
    <message id="Hinduism">
        <source></source>
        <translation>Hinduísmo</translation>
    </message>
    <message id="Guards many Muslims keep, from lowering the gaze to avoiding khamr and maysir.">
        <source></source>
        <translation>Guardas que muitos muçulmanos mantêm, de baixar o olhar a evitar o khamr e o maysir.</translation>
    </message>
    <message id="Guards many Christians keep, from purity of heart to a Sabbath rest.">
        <source></source>
        <translation>Guardas que muitos cristãos mantêm, da pureza de coração ao descanso do sábado.</translation>
    </message>
    <message id="Guards many Jews keep: tzniut (modesty), and Shabbat as a day apart.">
        <source></source>
        <translation>Guardas que muitos judeus mantêm: o tzniut (recato) e o Shabat como um dia à parte.</translation>
    </message>
    <message id="Guards from the Sikh Rehat Maryada, including two of the four kurehits.">
        <source></source>
        <translation>Guardas do Sikh Rehat Maryada, incluindo dois dos quatro kurehits.</translation>
    </message>
    <message id="Guards from the five precepts and the Buddha's advice to lay followers.">
        <source></source>
        <translation>Guardas dos cinco preceitos e dos conselhos do Buda aos seguidores leigos.</translation>
    </message>
    <message id="Guards many Hindus keep, rooted in self-restraint (brahmacharya) and purity (shaucha).">
        <source></source>
        <translation>Guardas que muitos hindus mantêm, enraizadas no autocontrole (brahmacharya) e na pureza (shaucha).</translation>
    </message>
    <message id="Sabbath rest">
        <source></source>
        <translation>Descanso do sábado</translation>
    </message>
    <message id="Shabbat">
        <source></source>
        <translation>Shabat</translation>
    </message>
    <message id="Uposatha day">
        <source></source>
        <translation>Dia de Uposatha</translation>
    </message>
    <message id="A day off screens, for worship, family and rest.">
        <source></source>
        <translation>Um dia longe das telas, para o culto, a família e o descanso.</translation>
    </message>
    <message id="Start it before candle lighting. It ends about 25 hours later, after nightfall.">
        <source></source>
        <translation>Comece antes de acender as velas. Termina cerca de 25 horas depois, ao anoitecer.</translation>
    </message>
    <message id="Observance days of the lunar calendar, often kept with fewer distractions.">
        <source></source>
        <translation>Dias de observância do calendário lunar, muitas vezes vividos com menos distrações.</translation>
    </message>
    <message id="Lowering the gaze and guarding modesty (Qur'an 24:30–31).">
        <source></source>
        <translation>Baixar o olhar e guardar o recato (Alcorão 24:30–31).</translation>
    </message>
    <message id="Khamr, intoxicants (Qur'an 5:90).">
        <source></source>
        <translation>Khamr, os intoxicantes (Alcorão 5:90).</translation>
    </message>
    <message id="Maysir, games of chance (Qur'an 5:90).">
        <source></source>
        <translation>Maysir, os jogos de azar (Alcorão 5:90).</translation>
    </message>
    <message id="Zina and what leads to it (Qur'an 17:32).">
        <source></source>
        <translation>A zina e o que leva a ela (Alcorão 17:32).</translation>
    </message>
    <message id="Purity of heart and of the eyes (Matthew 5:8, 5:28).">
        <source></source>
        <translation>Pureza de coração e do olhar (Mateus 5:8, 5:28).</translation>
    </message>
    <message id="Faithfulness in marriage (Hebrews 13:4).">
        <source></source>
        <translation>Fidelidade no casamento (Hebreus 13:4).</translation>
    </message>
    <message id="Many denominations counsel against it: contentment over gain (1 Timothy 6:6–10).">
        <source></source>
        <translation>Muitas denominações desaconselham: o contentamento acima do lucro (1 Timóteo 6:6–10).</translation>
    </message>
    <message id="Tzniut, modesty, and guarding the eyes (Numbers 15:39).">
        <source></source>
        <translation>Tzniut, o recato, e guardar os olhos (Números 15:39).</translation>
    </message>
    <message id="Faithfulness and holiness in relationships (Exodus 20:13).">
        <source></source>
        <translation>Fidelidade e santidade nos relacionamentos (Êxodo 20:13).</translation>
    </message>
    <message id="Many step away from feeds on Shabbat and holy days.">
        <source></source>
        <translation>Muitos se afastam dos feeds no Shabat e nos dias santos.</translation>
    </message>
    <message id="Tobacco, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>O tabaco, um dos quatro kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Adultery, one of the four kurehits (Sikh Rehat Maryada).">
        <source></source>
        <translation>O adultério, um dos quatro kurehits (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Intoxicants are not to be taken (Sikh Rehat Maryada).">
        <source></source>
        <translation>Não se devem tomar intoxicantes (Sikh Rehat Maryada).</translation>
    </message>
    <message id="Lust (kaam), one of the five thieves.">
        <source></source>
        <translation>A luxúria (kaam), um dos cinco ladrões.</translation>
    </message>
    <message id="The fifth precept: refraining from intoxicants that cloud the mind.">
        <source></source>
        <translation>O quinto preceito: abster-se dos intoxicantes que turvam a mente.</translation>
    </message>
    <message id="The third precept: refraining from sexual misconduct.">
        <source></source>
        <translation>O terceiro preceito: abster-se da má conduta sexual.</translation>
    </message>
    <message id="Named as a way wealth is squandered (Sigalovada Sutta, Digha Nikaya 31).">
        <source></source>
        <translation>Citado como uma forma de desperdiçar a riqueza (Sigalovada Sutta, Digha Nikaya 31).</translation>
    </message>
    <message id="Right mindfulness: guarding the senses from endless craving.">
        <source></source>
        <translation>Atenção correta: guardar os sentidos do desejo sem fim.</translation>
    </message>
    <message id="Brahmacharya, mastery of desire.">
        <source></source>
        <translation>Brahmacharya, o domínio do desejo.</translation>
    </message>
    <message id="Many traditions avoid intoxicants for clarity and purity (shaucha).">
        <source></source>
        <translation>Muitas tradições evitam intoxicantes pela clareza e pureza (shaucha).</translation>
    </message>
    <message id="Warned against in the Mahabharata's dice game and in the Rig Veda's Gambler's Lament (10.34).">
        <source></source>
        <translation>Advertido na partida de dados do Mahabharata e no Lamento do Jogador do Rig Veda (10.34).</translation>
    </message>
    <message id="optional">
        <source></source>
        <translation>opcional</translation>
    </message>
    <message id="empty">
        <source></source>
        <translation>vazia</translation>
    </message>
    <message id="%lld guard on">
        <source></source>
        <translation>%lld guarda ativa</translation>
    </message>
    <message id="%lld guards on">
        <source></source>
        <translation>%lld guardas ativas</translation>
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
        <translation>%lld site</translation>
    </message>
    <message id="%lld sites">
        <source></source>
        <translation>%lld sites</translation>
    </message>
    <message id="Locked until %@">
        <source></source>
        <translation>Travado até %@</translation>
    </message>
    <message id="Vellmora on · Ctrl+Alt+Space">
        <source></source>
        <translation>Vellmora ativo · Ctrl+Alt+Espaço</translation>
    </message>
    <message id="Ready">
        <source></source>
        <translation>Pronto</translation>
    </message>
    <message id="No intention yet">
        <source></source>
        <translation>Nenhuma intenção ainda</translation>
    </message>
    <message id="ESSENCE">
        <source></source>
        <translation>ESSÊNCIA</translation>
    </message>
    <message id="Sign in">
        <source></source>
        <translation>Entrar</translation>
    </message>
    <message id="Or create your account">
        <source></source>
        <translation>Ou crie sua conta</translation>
    </message>
    <message id="Your account">
        <source></source>
        <translation>Sua conta</translation>
    </message>
    <message id="Account and plan">
        <source></source>
        <translation>Conta e plano</translation>
    </message>
    <message id="FREE">
        <source></source>
        <translation>GRÁTIS</translation>
    </message>
    <message id="Go to a page or do something…">
        <source></source>
        <translation>Vá para uma página ou faça algo…</translation>
    </message>
    <message id="Action">
        <source></source>
        <translation>Ação</translation>
    </message>
    <message id="Action · Ctrl+Alt+Space">
        <source></source>
        <translation>Ação · Ctrl+Alt+Espaço</translation>
    </message>
    <message id="Set today's intention">
        <source></source>
        <translation>Definir a intenção de hoje</translation>
    </message>
    <message id="Island demo">
        <source></source>
        <translation>Demonstração da ilha</translation>
    </message>
    <message id="Swapped in">
        <source></source>
        <translation>Substituída</translation>
    </message>
    <message id="Close the day now">
        <source></source>
        <translation>Encerrar o dia agora</translation>
    </message>
    <message id="Hide until tomorrow">
        <source></source>
        <translation>Ocultar até amanhã</translation>
    </message>
    <message id="Evening check-in">
        <source></source>
        <translation>Balanço da noite</translation>
    </message>
    <message id="Change intention…">
        <source></source>
        <translation>Mudar intenção…</translation>
    </message>
    <message id="Open Today">
        <source></source>
        <translation>Abrir Hoje</translation>
    </message>
    <message id="Your Vellmora couldn't answer right now (HTTP %lld).">
        <source></source>
        <translation>Seu Vellmora não conseguiu responder agora (HTTP %lld).</translation>
    </message>
    <message id="Sign in under Account so your Vellmora can answer.">
        <source></source>
        <translation>Entre em Conta para que seu Vellmora possa responder.</translation>
    </message>
    <message id="Can't reach the Torvanel server.">
        <source></source>
        <translation>Não foi possível acessar o servidor da Torvanel.</translation>
    </message>
    <message id="Morning intention">
        <source></source>
        <translation>Intenção da manhã</translation>
    </message>
    <message id="Prayer">
        <source></source>
        <translation>Oração</translation>
    </message>
    <message id="Set one intention for today. It takes a breath.">
        <source></source>
        <translation>Defina uma intenção para hoje. Leva só um respiro.</translation>
    </message>
    <message id="Close the day: kept, half, or let go?">
        <source></source>
        <translation>Encerre o dia: cumprida, pela metade ou deixada de lado?</translation>
    </message>
    <message id="A minute of prayer is ready for you.">
        <source></source>
        <translation>Um minuto de oração está pronto para você.</translation>
    </message>
    <message id="Open">
        <source></source>
        <translation>Abrir</translation>
    </message>
    <message id="Letting it go is allowed. I'll ask what got in the way.">
        <source></source>
        <translation>Deixar ir é permitido. Vou perguntar o que atrapalhou.</translation>
    </message>
    <message id="Choose Kept it, Half or Let it go first.">
        <source></source>
        <translation>Escolha primeiro “Cumpri”, “Metade” ou “Deixar ir”.</translation>
    </message>
    <message id="You kept it. +%lld Essence.">
        <source></source>
        <translation>Você cumpriu. +%lld Essência.</translation>
    </message>
    <message id="You kept it.">
        <source></source>
        <translation>Você cumpriu.</translation>
    </message>
    <message id="You got partway. +%lld Essence.">
        <source></source>
        <translation>Você chegou a uma parte. +%lld Essência.</translation>
    </message>
    <message id="You got partway.">
        <source></source>
        <translation>Você chegou a uma parte.</translation>
    </message>
    <message id="You let it go and said why. Morning asks again tomorrow.">
        <source></source>
        <translation>Você deixou ir e disse por quê. Amanhã de manhã pergunto de novo.</translation>
    </message>
    <message id="It stays at the top of your screen until %@, when you close the day.">
        <source></source>
        <translation>Ela fica no topo da sua tela até %@, quando você encerrar o dia.</translation>
    </message>
    <message id="Write one line above to set it.">
        <source></source>
        <translation>Escreva uma linha acima para defini-la.</translation>
    </message>
    <message id="Kept yesterday">
        <source></source>
        <translation>Cumprida ontem</translation>
    </message>
    <message id="Half kept yesterday">
        <source></source>
        <translation>Cumprida pela metade ontem</translation>
    </message>
    <message id="Let go yesterday">
        <source></source>
        <translation>Deixada de lado ontem</translation>
    </message>
    <message id="Yesterday">
        <source></source>
        <translation>Ontem</translation>
    </message>
    <message id="Good morning.">
        <source></source>
        <translation>Bom dia.</translation>
    </message>
    <message id="One intention for today">
        <source></source>
        <translation>Uma intenção para hoje</translation>
    </message>
    <message id="What would make today great?">
        <source></source>
        <translation>O que tornaria o dia de hoje ótimo?</translation>
    </message>
    <message id="It serves">
        <source></source>
        <translation>Ela serve a</translation>
    </message>
    <message id="One breath with me first: in for 4, out for 6.">
        <source></source>
        <translation>Primeiro, uma respiração comigo: inspire em 4, expire em 6.</translation>
    </message>
    <message id="Set my intention">
        <source></source>
        <translation>Definir minha intenção</translation>
    </message>
    <message id="Not today">
        <source></source>
        <translation>Hoje não</translation>
    </message>
    <message id="Close the day">
        <source></source>
        <translation>Encerrar o dia</translation>
    </message>
    <message id="Call your Vellmora">
        <source></source>
        <translation>Ligar para seu Vellmora</translation>
    </message>
    <message id="Quibra at my screen">
        <source></source>
        <translation>Quibra na minha tela</translation>
    </message>
    <message id="My rank and unlocks">
        <source></source>
        <translation>Minha classificação e desbloqueios</translation>
    </message>
    <message id="Keyboard shortcuts">
        <source></source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="No unblocking or quitting until then. Keep it and earn Essence.">
        <source></source>
        <translation>Nada de desbloquear nem sair até lá. Mantenha e ganhe Essência.</translation>
    </message>
    <message id="Lock your blocks">
        <source></source>
        <translation>Trave seus bloqueios</translation>
    </message>
    <message id="No unblocking or quitting until the time's up. Keep it and earn Essence.">
        <source></source>
        <translation>Nada de desbloquear nem sair até o tempo acabar. Mantenha e ganhe Essência.</translation>
    </message>
    <message id="Start here">
        <source></source>
        <translation>Comece aqui</translation>
    </message>
    <message id="Turn on your first guard">
        <source></source>
        <translation>Ative sua primeira guarda</translation>
    </message>
    <message id="Pick what pulls you off course: switch on a guard below, or block an app. Every guard stays your choice.">
        <source></source>
        <translation>Escolha o que tira você do rumo: ative uma guarda abaixo ou bloqueie um app. Cada guarda continua sendo escolha sua.</translation>
    </message>
    <message id="All %@ guards on">
        <source></source>
        <translation>Todas as guardas de %@ ativas</translation>
    </message>
    <message id="Turn on all %@ guards">
        <source></source>
        <translation>Ativar todas as guardas de %@</translation>
    </message>
    <message id="Keep %@">
        <source></source>
        <translation>Guardar: %@</translation>
    </message>
    <message id="Keep %@ for %lld hours?">
        <source></source>
        <translation>Guardar %@ por %lld horas?</translation>
    </message>
    <message id="Lock social, video and my blocks for %lld hours">
        <source></source>
        <translation>Travar redes, vídeo e meus bloqueios por %lld horas</translation>
    </message>
    <message id="Blocking apps needs an X11 session. In this session blocked apps are not hidden; blocked sites and the lock still work.">
        <source></source>
        <translation>Bloquear apps exige uma sessão X11. Nesta sessão os apps bloqueados não são ocultados; os sites bloqueados e a trava continuam funcionando.</translation>
    </message>
    <message id="stop asking for your password to unblock">
        <source></source>
        <translation>parar de pedir sua senha para desbloquear</translation>
    </message>
    <message id="Locked">
        <source></source>
        <translation>Travado</translation>
    </message>
    <message id="Choose apps to block">
        <source></source>
        <translation>Escolha apps para bloquear</translation>
    </message>
    <message id="Done">
        <source></source>
        <translation>Concluído</translation>
    </message>
    <message id="Move around">
        <source></source>
        <translation>Navegar</translation>
    </message>
    <message id="Your Vellmora">
        <source></source>
        <translation>Seu Vellmora</translation>
    </message>
    <message id="On a page">
        <source></source>
        <translation>Em uma página</translation>
    </message>
    <message id="Window">
        <source></source>
        <translation>Janela</translation>
    </message>
    <message id="Go to any page or action">
        <source></source>
        <translation>Ir para qualquer página ou ação</translation>
    </message>
    <message id="Today, Vellmora, Library, You">
        <source></source>
        <translation>Hoje, Vellmora, Biblioteca, Você</translation>
    </message>
    <message id="Next or previous space">
        <source></source>
        <translation>Espaço seguinte ou anterior</translation>
    </message>
    <message id="Next tab">
        <source></source>
        <translation>Próxima aba</translation>
    </message>
    <message id="Previous tab">
        <source></source>
        <translation>Aba anterior</translation>
    </message>
    <message id="Your pinned pages">
        <source></source>
        <translation>Suas páginas fixadas</translation>
    </message>
    <message id="Back and forward">
        <source></source>
        <translation>Voltar e avançar</translation>
    </message>
    <message id="Talk to your Vellmora">
        <source></source>
        <translation>Converse com seu Vellmora</translation>
    </message>
    <message id="Quibra at your screen, from anywhere">
        <source></source>
        <translation>Quibra na sua tela, de qualquer lugar</translation>
    </message>
    <message id="Step through Wisdom Scroll">
        <source></source>
        <translation>Percorrer o Pergaminho da sabedoria</translation>
    </message>
    <message id="Step through Vellmoras">
        <source></source>
        <translation>Percorrer os Vellmoras</translation>
    </message>
    <message id="The page's main action">
        <source></source>
        <translation>A ação principal da página</translation>
    </message>
    <message id="Close a sheet or leave full screen">
        <source></source>
        <translation>Fechar uma folha ou sair da tela cheia</translation>
    </message>
    <message id="These shortcuts">
        <source></source>
        <translation>Estes atalhos</translation>
    </message>
    <message id="Tab moves between buttons and fields when keyboard navigation is on in your desktop's settings.">
        <source></source>
        <translation>Tab alterna entre botões e campos quando a navegação pelo teclado está ativada nas configurações da sua área de trabalho.</translation>
    </message>
    <message id="This page is on its way.">
        <source></source>
        <translation>Esta página está a caminho.</translation>
    </message>
    <message id="Begin">
        <source></source>
        <translation>Começar</translation>
    </message>
    <message id="Search apps">
        <source></source>
        <translation>Buscar apps</translation>
    </message>
    <message id="Guard what your faith asks you to guard. Optional, and every guard stays your choice.">
        <source></source>
        <translation>Guarde o que sua fé pede para guardar. É opcional, e cada guarda continua sendo escolha sua.</translation>
    </message>
    <message id="Practice varies by community and by person. These are common guards, not rulings.">
        <source></source>
        <translation>A prática varia conforme a comunidade e a pessoa. São guardas comuns, não determinações.</translation>
    </message>
    <message id="Guard me from">
        <source></source>
        <translation>Guarde-me de</translation>
    </message>
    <message id="Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.">
        <source></source>
        <translation>Apps bloqueados se ocultam assim que abrem. Sites bloqueados se fecham. O Vellmora entra em ação para redirecionar você.</translation>
    </message>
    <message id="Till morning">
        <source></source>
        <translation>Até de manhã</translation>
    </message>
    <message id="%lldh">
        <source></source>
        <translation>%lld h</translation>
    </message>
    <message id="Block an app…">
        <source></source>
        <translation>Bloquear um app…</translation>
    </message>
    <message id="Faith guards">
        <source></source>
        <translation>Guardas da fé</translation>
    </message>
    <message id="Your own list">
        <source></source>
        <translation>Sua própria lista</translation>
    </message>
    <message id="Choose apps to block…">
        <source></source>
        <translation>Escolher apps para bloquear…</translation>
    </message>
    <message id="Or press">
        <source></source>
        <translation>Ou pressione</translation>
    </message>
    <message id="on anything">
        <source></source>
        <translation>em qualquer coisa</translation>
    </message>
    <message id="Add a site, e.g. %@">
        <source></source>
        <translation>Adicione um site, ex.: %@</translation>
    </message>
    <message id="Block">
        <source></source>
        <translation>Bloquear</translation>
    </message>
    <message id="Site blocking needs our browser extension. Add the Ostrelle OS extension to your browser: it is in the folder %@.">
        <source></source>
        <translation>O bloqueio de sites precisa da nossa extensão de navegador. Adicione a extensão do Ostrelle OS ao seu navegador: ela está na pasta %@.</translation>
    </message>
    <message id="Lamp">
        <source></source>
        <translation>Lâmpada</translation>
    </message>
    <message id="Emperor">
        <source></source>
        <translation>Imperador</translation>
    </message>
    <message id="Owl of Wisdom">
        <source></source>
        <translation>Coruja da sabedoria</translation>
    </message>
    <message id="Eagle">
        <source></source>
        <translation>Águia</translation>
    </message>
    <message id="Angel">
        <source></source>
        <translation>Anjo</translation>
    </message>
    <message id="White Rabbit">
        <source></source>
        <translation>Coelho branco</translation>
    </message>
    <message id="Lamb">
        <source></source>
        <translation>Cordeiro</translation>
    </message>
    <message id="Octopus">
        <source></source>
        <translation>Polvo</translation>
    </message>
    <message id="Cat">
        <source></source>
        <translation>Gato</translation>
    </message>
    <message id="Dog">
        <source></source>
        <translation>Cachorro</translation>
    </message>
    <message id="Husky">
        <source></source>
        <translation>Husky</translation>
    </message>
    <message id="Samoyed">
        <source></source>
        <translation>Samoieda</translation>
    </message>
    <message id="Salmon">
        <source></source>
        <translation>Salmão</translation>
    </message>
    <message id="Archangel">
        <source></source>
        <translation>Arcanjo</translation>
    </message>
    <message id="Sacred Light">
        <source></source>
        <translation>Luz sagrada</translation>
    </message>
    <message id="Lion of Jerusalem">
        <source></source>
        <translation>Leão de Jerusalém</translation>
    </message>
    <message id="Courage &amp; Service">
        <source></source>
        <translation>Coragem e serviço</translation>
    </message>
    <message id="Dharma Deer">
        <source></source>
        <translation>Cervo do dharma</translation>
    </message>
    <message id="Ancient Wisdom">
        <source></source>
        <translation>Sabedoria antiga</translation>
    </message>
    <message id="Greek Vellmora">
        <source></source>
        <translation>Vellmora grego</translation>
    </message>
    <message id="Greek Sky Vellmora">
        <source></source>
        <translation>Vellmora grego do céu</translation>
    </message>
    <message id="Norse All-Father">
        <source></source>
        <translation>Pai de todos nórdico</translation>
    </message>
    <message id="Egyptian God of Wisdom">
        <source></source>
        <translation>Deus egípcio da sabedoria</translation>
    </message>
    <message id="warm &amp; encouraging">
        <source></source>
        <translation>caloroso &amp; encorajador</translation>
    </message>
    <message id="calm &amp; grounded">
        <source></source>
        <translation>calmo &amp; centrado</translation>
    </message>
    <message id="wise &amp; attentive">
        <source></source>
        <translation>sábio &amp; atento</translation>
    </message>
    <message id="brave &amp; protective">
        <source></source>
        <translation>corajoso &amp; protetor</translation>
    </message>
    <message id="clear &amp; watchful">
        <source></source>
        <translation>lúcido &amp; vigilante</translation>
    </message>
    <message id="gentle &amp; curious">
        <source></source>
        <translation>gentil &amp; curioso</translation>
    </message>
    <message id="kind &amp; steadfast">
        <source></source>
        <translation>bondoso &amp; firme</translation>
    </message>
    <message id="adaptive &amp; intuitive">
        <source></source>
        <translation>adaptável &amp; intuitivo</translation>
    </message>
    <message id="gentle &amp; perceptive">
        <source></source>
        <translation>gentil &amp; perspicaz</translation>
    </message>
    <message id="grounded &amp; observant">
        <source></source>
        <translation>centrado &amp; observador</translation>
    </message>
    <message id="peaceful &amp; loyal">
        <source></source>
        <translation>sereno &amp; leal</translation>
    </message>
    <message id="clear-eyed &amp; steadfast">
        <source></source>
        <translation>lúcido &amp; firme</translation>
    </message>
    <message id="resilient &amp; returning">
        <source></source>
        <translation>resiliente &amp; sempre de volta</translation>
    </message>
    <message id="clear &amp; guiding">
        <source></source>
        <translation>claro &amp; bom guia</translation>
    </message>
    <message id="gentle &amp; healing">
        <source></source>
        <translation>gentil &amp; curador</translation>
    </message>
    <message id="still &amp; illuminating">
        <source></source>
        <translation>quieto &amp; luminoso</translation>
    </message>
    <message id="courageous &amp; devoted">
        <source></source>
        <translation>corajoso &amp; dedicado</translation>
    </message>
    <message id="steadfast &amp; remembering">
        <source></source>
        <translation>firme &amp; fiel à memória</translation>
    </message>
    <message id="peaceful &amp; awake">
        <source></source>
        <translation>sereno &amp; desperto</translation>
    </message>
    <message id="discerning &amp; calm">
        <source></source>
        <translation>perspicaz &amp; calmo</translation>
    </message>
    <message id="strategic &amp; luminous">
        <source></source>
        <translation>estrategista &amp; luminoso</translation>
    </message>
    <message id="protective &amp; resolute">
        <source></source>
        <translation>protetor &amp; resoluto</translation>
    </message>
    <message id="wise &amp; far-seeing">
        <source></source>
        <translation>sábio &amp; visionário</translation>
    </message>
    <message id="learned &amp; exact">
        <source></source>
        <translation>erudito &amp; preciso</translation>
    </message>
    <message id="Elder">
        <source></source>
        <translation>Ancião</translation>
    </message>
    <message id="Younger">
        <source></source>
        <translation>Jovem</translation>
    </message>
    <message id="Sweet">
        <source></source>
        <translation>Doce</translation>
    </message>
    <message id="Strong">
        <source></source>
        <translation>Forte</translation>
    </message>
    <message id="Coach">
        <source></source>
        <translation>Treinador</translation>
    </message>
    <message id="Grandmother">
        <source></source>
        <translation>Avó</translation>
    </message>
    <message id="Monk">
        <source></source>
        <translation>Monge</translation>
    </message>
    <message id="Warrior">
        <source></source>
        <translation>Guerreiro</translation>
    </message>
    <message id="slow, deep, seen it all">
        <source></source>
        <translation>lento, profundo, já viu de tudo</translation>
    </message>
    <message id="bright, quick, curious">
        <source></source>
        <translation>vivo, rápido, curioso</translation>
    </message>
    <message id="soft, tender, reassuring">
        <source></source>
        <translation>suave, terno, tranquilizador</translation>
    </message>
    <message id="steady, firm, direct">
        <source></source>
        <translation>estável, firme, direto</translation>
    </message>
    <message id="energetic, moves you to act">
        <source></source>
        <translation>enérgico, leva você a agir</translation>
    </message>
    <message id="patient, loving, a little playful">
        <source></source>
        <translation>paciente, amorosa, um pouco brincalhona</translation>
    </message>
    <message id="still, spare, present">
        <source></source>
        <translation>quieto, sóbrio, presente</translation>
    </message>
    <message id="fierce, disciplined, loyal">
        <source></source>
        <translation>feroz, disciplinado, leal</translation>
    </message>
    <message id="Did today line up?">
        <source></source>
        <translation>O dia saiu como você queria?</translation>
    </message>
    <message id="This morning you meant to">
        <source></source>
        <translation>Hoje de manhã você quis</translation>
    </message>
    <message id="Kept it">
        <source></source>
        <translation>Cumpri</translation>
    </message>
    <message id="Half">
        <source></source>
        <translation>Metade</translation>
    </message>
    <message id="Let it go">
        <source></source>
        <translation>Deixar ir</translation>
    </message>
    <message id="What got in the way?">
        <source></source>
        <translation>O que atrapalhou?</translation>
    </message>
    <message id="Did you do it for the work, or for what it would get you?">
        <source></source>
        <translation>Você fez pelo trabalho em si ou pelo que ele traria?</translation>
    </message>
    <message id="The work">
        <source></source>
        <translation>O trabalho</translation>
    </message>
    <message id="What it gets me">
        <source></source>
        <translation>O que ele me traz</translation>
    </message>
    <message id="Honest review of today?">
        <source></source>
        <translation>Um balanço honesto de hoje?</translation>
    </message>
    <message id="Day closed">
        <source></source>
        <translation>Dia encerrado</translation>
    </message>
    <message id="I'll stay quiet until the morning.">
        <source></source>
        <translation>Vou ficar em silêncio até de manhã.</translation>
    </message>
    <message id="Good night">
        <source></source>
        <translation>Boa noite</translation>
    </message>
    <message id="Skip tonight">
        <source></source>
        <translation>Pular esta noite</translation>
    </message>
    <message id="Your Vellmora couldn't answer. Tap to try again.">
        <source></source>
        <translation>Seu Vellmora não conseguiu responder. Clique para tentar de novo.</translation>
    </message>
    <message id="%1 at %2, in %3">
        <source></source>
        <translation>%1 às %2, em %3</translation>
    </message>
    <message id="Show voice mode">
        <source></source>
        <translation>Mostrar o modo de voz</translation>
    </message>
    <message id="End voice mode">
        <source></source>
        <translation>Encerrar o modo de voz</translation>
    </message>
    <message id="Hide voice button">
        <source></source>
        <translation>Ocultar o botão de voz</translation>
    </message>
    <message id="Hide voice button (bring it back in Settings)">
        <source></source>
        <translation>Ocultar o botão de voz (reative-o em Configurações)</translation>
    </message>
    <message id="Talk to %1">
        <source></source>
        <translation>Fale com %1</translation>
    </message>
    <message id="%1 is listening · click to open">
        <source></source>
        <translation>%1 está ouvindo · clique para abrir</translation>
    </message>
    <message id="Starting…">
        <source></source>
        <translation>Iniciando…</translation>
    </message>
    <message id="Listening">
        <source></source>
        <translation>Ouvindo</translation>
    </message>
    <message id="Thinking">
        <source></source>
        <translation>Pensando</translation>
    </message>
    <message id="Speaking · tap to cut in">
        <source></source>
        <translation>Falando · clique para interromper</translation>
    </message>
    <message id="Paused · tap to talk">
        <source></source>
        <translation>Pausado · clique para falar</translation>
    </message>
    <message id="Tap to try again">
        <source></source>
        <translation>Clique para tentar de novo</translation>
    </message>
    <message id="Open chat">
        <source></source>
        <translation>Abrir o chat</translation>
    </message>
    <message id="Voice · %1">
        <source></source>
        <translation>Voz · %1</translation>
    </message>
    <message id="Default">
        <source></source>
        <translation>Padrão</translation>
    </message>
    <message id="Large">
        <source></source>
        <translation>Grande</translation>
    </message>
    <message id="Larger">
        <source></source>
        <translation>Maior</translation>
    </message>
    <message id="%@ · unlocks at level %lld">
        <source></source>
        <translation>%@ · libera no nível %lld</translation>
    </message>
    <message id="%@'s own">
        <source></source>
        <translation>Estilo próprio de %@</translation>
    </message>
    <message id="%@'s own · %@">
        <source></source>
        <translation>Voz própria de %@ · %@</translation>
    </message>
    <message id="%lld of %lld allowed">
        <source></source>
        <translation>%lld de %lld permitidas</translation>
    </message>
    <message id="%lld things">
        <source></source>
        <translation>%lld coisas</translation>
    </message>
    <message id="About Torvanel">
        <source></source>
        <translation>Sobre o Torvanel</translation>
    </message>
    <message id="Add Google account…">
        <source></source>
        <translation>Adicionar conta do Google…</translation>
    </message>
    <message id="Add the Ostrelle OS extension to your browser and allow it when the browser asks.">
        <source></source>
        <translation>Adicione a extensão do Ostrelle OS ao seu navegador e permita-a quando o navegador pedir.</translation>
    </message>
    <message id="Add your Google account in your desktop's online accounts settings.">
        <source></source>
        <translation>Adicione sua conta do Google nas contas on-line das configurações da sua área de trabalho.</translation>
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
        <translation>Permitir acesso total ao calendário…</translation>
    </message>
    <message id="Always">
        <source></source>
        <translation>Sempre</translation>
    </message>
    <message id="AM &amp; PM">
        <source></source>
        <translation>Manhã e noite</translation>
    </message>
    <message id="An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.">
        <source></source>
        <translation>Um impulso pode fazer você desistir de uma promessa. Sua senha acrescenta uma pausa honesta. Os bloqueios continuam sem poder ser desfeitos até o tempo acabar.</translation>
    </message>
    <message id="Answers">
        <source></source>
        <translation>Respostas</translation>
    </message>
    <message id="Appearance">
        <source></source>
        <translation>Aparência</translation>
    </message>
    <message id="As it fits">
        <source></source>
        <translation>Como couber</translation>
    </message>
    <message id="Ask each conversation">
        <source></source>
        <translation>Perguntar a cada conversa</translation>
    </message>
    <message id="Auto · %@">
        <source></source>
        <translation>Automático · %@</translation>
    </message>
    <message id="Balance the inner &amp; outer world.">
        <source></source>
        <translation>Equilibre o mundo interior e o exterior.</translation>
    </message>
    <message id="Browser control">
        <source></source>
        <translation>Controle do navegador</translation>
    </message>
    <message id="Calendar">
        <source></source>
        <translation>Calendário</translation>
    </message>
    <message id="Calendars">
        <source></source>
        <translation>Calendários</translation>
    </message>
    <message id="Call them something else (optional)">
        <source></source>
        <translation>Chame de outro jeito (opcional)</translation>
    </message>
    <message id="Can't reach Torvanel">
        <source></source>
        <translation>Não foi possível acessar o Torvanel</translation>
    </message>
    <message id="can't reach Torvanel">
        <source></source>
        <translation>sem conexão com o Torvanel</translation>
    </message>
    <message id="Check in your desktop's sound settings that a microphone is connected and not muted.">
        <source></source>
        <translation>Verifique nas configurações de som da sua área de trabalho se há um microfone conectado e sem mudo.</translation>
    </message>
    <message id="Choose Vellmora">
        <source></source>
        <translation>Escolher Vellmora</translation>
    </message>
    <message id="Classic sidebar, with every page in one list">
        <source></source>
        <translation>Barra lateral clássica, com todas as páginas numa lista</translation>
    </message>
    <message id="close at %@">
        <source></source>
        <translation>fechamento às %@</translation>
    </message>
    <message id="Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.">
        <source></source>
        <translation>Feche esta janela e o Vellmora continua na bandeja (o olho), com todos os atalhos funcionando.</translation>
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
        <translation>Falar com o suporte</translation>
    </message>
    <message id="Dark">
        <source></source>
        <translation>Escuro</translation>
    </message>
    <message id="Deep and thoughtful">
        <source></source>
        <translation>Profundas e reflexivas</translation>
    </message>
    <message id="Delete account">
        <source></source>
        <translation>Excluir conta</translation>
    </message>
    <message id="dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.">
        <source></source>
        <translation>dusa é o seu eu humano. orlin é o seu eu superior. Torvanel é o sistema que ajuda você a unir os dois. Revivovud é o resultado.</translation>
    </message>
    <message id="Erase everything on this computer…">
        <source></source>
        <translation>Apagar tudo neste computador…</translation>
    </message>
    <message id="Evening opens at">
        <source></source>
        <translation>A noite começa às</translation>
    </message>
    <message id="Evening: say whether you kept it">
        <source></source>
        <translation>Noite: diga se você a cumpriu</translation>
    </message>
    <message id="Everything's set. Your Vellmora has what it needs.">
        <source></source>
        <translation>Tudo pronto. Seu Vellmora tem o que precisa.</translation>
    </message>
    <message id="Export my data…">
        <source></source>
        <translation>Exportar meus dados…</translation>
    </message>
    <message id="Floating voice button">
        <source></source>
        <translation>Botão de voz flutuante</translation>
    </message>
    <message id="Get Torvanel for iPhone">
        <source></source>
        <translation>Baixe o Torvanel para iPhone</translation>
    </message>
    <message id="Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.">
        <source></source>
        <translation>Google Agenda: adicione sua conta do Google nas contas on-line da área de trabalho e as agendas dela aparecem aqui, para o Plan my day e o agendamento.</translation>
    </message>
    <message id="Head first">
        <source></source>
        <translation>Primeiro a cabeça</translation>
    </message>
    <message id="Hear %@">
        <source></source>
        <translation>Ouvir %@</translation>
    </message>
    <message id="Heart first">
        <source></source>
        <translation>Primeiro o coração</translation>
    </message>
    <message id="Hi, I'm %@. I'm here whenever you need me.">
        <source></source>
        <translation>Oi, eu sou %@. Estou aqui sempre que você precisar.</translation>
    </message>
    <message id="Higher Self (Inner World)">
        <source></source>
        <translation>Eu superior (mundo interior)</translation>
    </message>
    <message id="How %@ talks">
        <source></source>
        <translation>Como %@ fala</translation>
    </message>
    <message id="Human Self (Outer World)">
        <source></source>
        <translation>Eu humano (mundo exterior)</translation>
    </message>
    <message id="In the background">
        <source></source>
        <translation>Em segundo plano</translation>
    </message>
    <message id="Interface sounds">
        <source></source>
        <translation>Sons da interface</translation>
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
        <translation>Gerenciar conta</translation>
    </message>
    <message id="Match how I talk">
        <source></source>
        <translation>Do jeito que eu falo</translation>
    </message>
    <message id="Match system">
        <source></source>
        <translation>Igual ao sistema</translation>
    </message>
    <message id="Memory from other AI apps">
        <source></source>
        <translation>Memória de outros apps de IA</translation>
    </message>
    <message id="Microphone">
        <source></source>
        <translation>Microfone</translation>
    </message>
    <message id="morning intention">
        <source></source>
        <translation>intenção da manhã</translation>
    </message>
    <message id="morning intention, close at %@">
        <source></source>
        <translation>intenção da manhã, fechamento às %@</translation>
    </message>
    <message id="Morning reminder at">
        <source></source>
        <translation>Lembrete da manhã às</translation>
    </message>
    <message id="Morning: set one intention the first time you use your computer each day">
        <source></source>
        <translation>Manhã: defina uma intenção na primeira vez que usar o computador no dia</translation>
    </message>
    <message id="Never">
        <source></source>
        <translation>Nunca</translation>
    </message>
    <message id="No calendar service is connected on this computer yet.">
        <source></source>
        <translation>Ainda não há nenhum serviço de calendário conectado neste computador.</translation>
    </message>
    <message id="no extra pause">
        <source></source>
        <translation>sem pausa extra</translation>
    </message>
    <message id="not allowed yet">
        <source></source>
        <translation>ainda não permitido</translation>
    </message>
    <message id="Not signed in">
        <source></source>
        <translation>Sem sessão iniciada</translation>
    </message>
    <message id="not signed in">
        <source></source>
        <translation>sem sessão iniciada</translation>
    </message>
    <message id="Not yet">
        <source></source>
        <translation>Ainda não</translation>
    </message>
    <message id="Notifications">
        <source></source>
        <translation>Notificações</translation>
    </message>
    <message id="Off">
        <source></source>
        <translation>Desativados</translation>
    </message>
    <message id="off">
        <source></source>
        <translation>desativado</translation>
    </message>
    <message id="Off shows the four spaces: Today, Vellmora, Library and You. Every page is in both.">
        <source></source>
        <translation>Desativado mostra os quatro espaços: Hoje, Vellmora, Biblioteca e Você. Todas as páginas estão nos dois.</translation>
    </message>
    <message id="On">
        <source></source>
        <translation>Ativados</translation>
    </message>
    <message id="on">
        <source></source>
        <translation>ativada</translation>
    </message>
    <message id="On an X11 desktop the app may always see the screen under your pointer. Under Wayland it can't, and the hotkey says so.">
        <source></source>
        <translation>Numa área de trabalho X11 o app sempre pode ver a tela sob o ponteiro. No Wayland não pode, e o atalho avisa.</translation>
    </message>
    <message id="Open at login">
        <source></source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message id="Open Morning now">
        <source></source>
        <translation>Abrir a manhã agora</translation>
    </message>
    <message id="Open notification settings…">
        <source></source>
        <translation>Abrir configurações de notificação…</translation>
    </message>
    <message id="opens at login">
        <source></source>
        <translation>abre ao iniciar sessão</translation>
    </message>
    <message id="password to unblock">
        <source></source>
        <translation>senha para desbloquear</translation>
    </message>
    <message id="Permissions">
        <source></source>
        <translation>Permissões</translation>
    </message>
    <message id="Personality">
        <source></source>
        <translation>Personalidade</translation>
    </message>
    <message id="Privacy">
        <source></source>
        <translation>Privacidade</translation>
    </message>
    <message id="Privacy Policy">
        <source></source>
        <translation>Política de Privacidade</translation>
    </message>
    <message id="Protection">
        <source></source>
        <translation>Proteção</translation>
    </message>
    <message id="Quibra, voice mode and Rudiz Ov stay dark: they float over whatever you're doing.">
        <source></source>
        <translation>Quibra, o modo de voz e o Rudiz Ov continuam escuros: eles flutuam sobre o que você estiver fazendo.</translation>
    </message>
    <message id="Require your password to unblock or switch protection off">
        <source></source>
        <translation>Pedir sua senha para desbloquear ou desligar a proteção</translation>
    </message>
    <message id="Revivovud">
        <source></source>
        <translation>Revivovud</translation>
    </message>
    <message id="Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.">
        <source></source>
        <translation>Mesma conta, mesmo Vellmora, mesmas gemas. Seu computador e seu iPhone compartilham seu plano e suas gemas.</translation>
    </message>
    <message id="Screen Recording">
        <source></source>
        <translation>Gravação de tela</translation>
    </message>
    <message id="Set once, then forget">
        <source></source>
        <translation>Configure uma vez e esqueça</translation>
    </message>
    <message id="Share with the Vellmora's SI (AI)">
        <source></source>
        <translation>Compartilhar com a SI (IA) do Vellmora</translation>
    </message>
    <message id="shares only when you ask">
        <source></source>
        <translation>só compartilha quando você pergunta</translation>
    </message>
    <message id="sharing off">
        <source></source>
        <translation>compartilhamento desativado</translation>
    </message>
    <message id="Short and direct">
        <source></source>
        <translation>Curtas e diretas</translation>
    </message>
    <message id="sign in first">
        <source></source>
        <translation>entre primeiro</translation>
    </message>
    <message id="Sign in first: the sync goes through your Torvanel account.">
        <source></source>
        <translation>Entre primeiro: a sincronização passa pela sua conta Torvanel.</translation>
    </message>
    <message id="Sign in to keep it all together">
        <source></source>
        <translation>Entre para manter tudo junto</translation>
    </message>
    <message id="Check your email and click the link on this computer. If the email has a 6-digit code, you can type it here instead.">
        <source></source>
        <translation>Confira seu e-mail e clique no link neste computador. Se o e-mail tiver um código de 6 dígitos, você também pode digitá-lo aqui.</translation>
    </message>
    <message id="We'll email you a sign-in link.">
        <source></source>
        <translation>Vamos enviar um link de acesso para o seu e-mail.</translation>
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
        <translation>Mais Quibras com o Vantor para desktop · Ver planos</translation>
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
        <translation>Desktop %@ · %@restam %lld imagens SI</translation>
    </message>
    <message id="Free trial · %lld gems now, %lld every month once your plan starts">
        <source></source>
        <translation>Teste grátis · %lld gemas agora, %lld por mês quando seu plano começar</translation>
    </message>
    <message id="Vantor · %lld gems every month">
        <source></source>
        <translation>Vantor · %lld gemas por mês</translation>
    </message>
    <message id="Get Vantor · %lld gems every month">
        <source></source>
        <translation>Assine o Vantor · %lld gemas por mês</translation>
    </message>
    <message id="manage plan">
        <source></source>
        <translation>gerenciar plano</translation>
    </message>
    <message id="get vantor">
        <source></source>
        <translation>assinar vantor</translation>
    </message>
    <message id="get zephra">
        <source></source>
        <translation>assinar zephra</translation>
    </message>
    <message id="switch to vantor">
        <source></source>
        <translation>mudar para vantor</translation>
    </message>
    <message id="switch to zephra">
        <source></source>
        <translation>mudar para zephra</translation>
    </message>
    <message id="per month, cancel anytime">
        <source></source>
        <translation>por mês, cancele quando quiser</translation>
    </message>
    <message id="free">
        <source></source>
        <translation>grátis</translation>
    </message>
    <message id="Start the habit.">
        <source></source>
        <translation>Comece o hábito.</translation>
    </message>
    <message id="best for a daily check-in">
        <source></source>
        <translation>ideal para um check-in diário</translation>
    </message>
    <message id="$0">
        <source></source>
        <translation>US$ 0</translation>
    </message>
    <message id="free forever, no card needed">
        <source></source>
        <translation>grátis para sempre, sem cartão</translation>
    </message>
    <message id="%lld Quibras a day">
        <source></source>
        <translation>%lld Quibras por dia</translation>
    </message>
    <message id="%lld Rudiz Ov reads a day">
        <source></source>
        <translation>%lld leituras de Rudiz Ov por dia</translation>
    </message>
    <message id="gems for anything more">
        <source></source>
        <translation>gemas para o que passar disso</translation>
    </message>
    <message id="included">
        <source></source>
        <translation>incluído</translation>
    </message>
    <message id="your plan">
        <source></source>
        <translation>seu plano</translation>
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
        <translation>Espaço para todos os dias.</translation>
    </message>
    <message id="best for everyday focus">
        <source></source>
        <translation>ideal para o foco do dia a dia</translation>
    </message>
    <message id="%lld Quibras and Rudiz Ov a month">
        <source></source>
        <translation>%lld Quibras e Rudiz Ov por mês</translation>
    </message>
    <message id="%lld Vellmora chats a month">
        <source></source>
        <translation>%lld conversas com Vellmora por mês</translation>
    </message>
    <message id="%lld SI pictures a month">
        <source></source>
        <translation>%lld imagens SI por mês</translation>
    </message>
    <message id="No limits on talk.">
        <source></source>
        <translation>Converse sem limites.</translation>
    </message>
    <message id="best for making it your work">
        <source></source>
        <translation>ideal para fazer disso o seu trabalho</translation>
    </message>
    <message id="unlimited Quibras and Rudiz Ov">
        <source></source>
        <translation>Quibras e Rudiz Ov ilimitados</translation>
    </message>
    <message id="unlimited Vellmora chat">
        <source></source>
        <translation>conversa ilimitada com Vellmora</translation>
    </message>
    <message id="%@ SI pictures a month">
        <source></source>
        <translation>%@ imagens SI por mês</translation>
    </message>
    <message id="%lld of %@ SI pictures used this month">
        <source></source>
        <translation>%lld de %@ imagens SI usadas este mês</translation>
    </message>
    <message id="%lld of %lld Quibras, ">
        <source></source>
        <translation>%lld de %lld Quibras, </translation>
    </message>
    <message id="ends %@">
        <source></source>
        <translation>termina em %@</translation>
    </message>
    <message id="renews %@">
        <source></source>
        <translation>renova em %@</translation>
    </message>
    <message id="Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and still brings its gems.">
        <source></source>
        <translation>Abre um pagamento seguro no seu navegador. O Torvanel Vantor do seu iPhone é separado e continua trazendo as gemas dele.</translation>
    </message>
    <message id="Sign in under Account to choose a plan.">
        <source></source>
        <translation>Entre em Conta para escolher um plano.</translation>
    </message>
    <message id="Your Torvanel account">
        <source></source>
        <translation>Sua conta Torvanel</translation>
    </message>
    <message id="The same account as the Torvanel app. Signing in gives the Vellmora its real voice.">
        <source></source>
        <translation>A mesma conta do app Torvanel. Ao entrar, o Vellmora ganha a voz de verdade.</translation>
    </message>
    <message id="Sign-in isn't included in this build yet.">
        <source></source>
        <translation>O login ainda não está incluído nesta versão.</translation>
    </message>
    <message id="Your Vellmora speaks in the Torvanel voice.">
        <source></source>
        <translation>Seu Vellmora fala com a voz Torvanel.</translation>
    </message>
    <message id="Sign out">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Signed in">
        <source></source>
        <translation>Sessão iniciada</translation>
    </message>
    <message id="signed in">
        <source></source>
        <translation>sessão iniciada</translation>
    </message>
    <message id="Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.">
        <source></source>
        <translation>Sons suaves quando uma etapa avança ou algo chega. Ficam em silêncio quando os sons de eventos da área de trabalho estão desligados.</translation>
    </message>
    <message id="Sounds">
        <source></source>
        <translation>Sons</translation>
    </message>
    <message id="Speech Recognition">
        <source></source>
        <translation>Reconhecimento de fala</translation>
    </message>
    <message id="Speech recognition runs on this computer with its English model. Reinstall the app if it is missing.">
        <source></source>
        <translation>O reconhecimento de fala roda neste computador com o modelo em inglês. Reinstale o app se ele estiver faltando.</translation>
    </message>
    <message id="starts when you open it">
        <source></source>
        <translation>inicia quando você abre</translation>
    </message>
    <message id="Support">
        <source></source>
        <translation>Suporte</translation>
    </message>
    <message id="Sync with iPhone">
        <source></source>
        <translation>Sincronizar com o iPhone</translation>
    </message>
    <message id="Terms">
        <source></source>
        <translation>Termos</translation>
    </message>
    <message id="Text size">
        <source></source>
        <translation>Tamanho do texto</translation>
    </message>
    <message id="The same Vellmoras as the Torvanel iPhone app, with the same voices. %@ answers your chats and voice mode and reads replies aloud. Your choice stays on this computer for now.">
        <source></source>
        <translation>Os mesmos Vellmoras do app Torvanel para iPhone, com as mesmas vozes. %@ responde seus chats e o modo de voz e lê as respostas em voz alta. Por enquanto sua escolha fica neste computador.</translation>
    </message>
    <message id="To add tasks and plan your day around your calendar.">
        <source></source>
        <translation>Para adicionar tarefas e planejar seu dia em torno do calendário.</translation>
    </message>
    <message id="To ask out loud. Audio is never kept.">
        <source></source>
        <translation>Para perguntar em voz alta. O áudio nunca é guardado.</translation>
    </message>
    <message id="To close blocked sites, through the browser extension.">
        <source></source>
        <translation>Para fechar sites bloqueados, pela extensão do navegador.</translation>
    </message>
    <message id="To see what you point at. Only when you press the hotkey.">
        <source></source>
        <translation>Para ver o que você aponta. Só quando você aperta o atalho.</translation>
    </message>
    <message id="Turns your words into text, on this computer.">
        <source></source>
        <translation>Transforma suas palavras em texto, neste computador.</translation>
    </message>
    <message id="Version %@ (%@)">
        <source></source>
        <translation>Versão %@ (%@)</translation>
    </message>
    <message id="Continue with Apple">
        <source></source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message id="Continue with Google">
        <source></source>
        <translation>Continuar com o Google</translation>
    </message>
    <message id="Continue with email">
        <source></source>
        <translation>Continuar com e-mail</translation>
    </message>
    <message id="6-digit code">
        <source></source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message id="Use another email">
        <source></source>
        <translation>Usar outro e-mail</translation>
    </message>
    <message id="Email me a link">
        <source></source>
        <translation>Enviar link por e-mail</translation>
    </message>
    <message id="Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.">
        <source></source>
        <translation>Seu Vellmora pode começar já conhecendo você. Pergunte aos apps de IA que você já usa o que eles lembram sobre você e traga só o que escolher.</translation>
    </message>
    <message id="1. Pick the app">
        <source></source>
        <translation>1. Escolha o app</translation>
    </message>
    <message id="2. Ask it what it knows about you">
        <source></source>
        <translation>2. Pergunte o que ele sabe sobre você</translation>
    </message>
    <message id="3. Paste the answer here">
        <source></source>
        <translation>3. Cole a resposta aqui</translation>
    </message>
    <message id="Copy the question">
        <source></source>
        <translation>Copiar a pergunta</translation>
    </message>
    <message id="Question copied">
        <source></source>
        <translation>Pergunta copiada</translation>
    </message>
    <message id="Open %@">
        <source></source>
        <translation>Abrir %@</translation>
    </message>
    <message id="Paste the question into %@, then copy its whole answer.">
        <source></source>
        <translation>Cole a pergunta no %@ e depois copie a resposta inteira.</translation>
    </message>
    <message id="Read it">
        <source></source>
        <translation>Ler</translation>
    </message>
    <message id="Read on this computer. Nothing is sent until you save.">
        <source></source>
        <translation>Lido neste computador. Nada é enviado até você salvar.</translation>
    </message>
    <message id="Nothing readable came through. Paste the answer's list of facts.">
        <source></source>
        <translation>Nada legível chegou. Cole a lista de fatos da resposta.</translation>
    </message>
    <message id="%lld facts found. Untick anything you'd rather your Vellmora didn't know.">
        <source></source>
        <translation>%lld fatos encontrados. Desmarque o que você prefere que seu Vellmora não saiba.</translation>
    </message>
    <message id="Bring %lld to my Vellmora">
        <source></source>
        <translation>Levar %lld para meu Vellmora</translation>
    </message>
    <message id="Back">
        <source></source>
        <translation>Voltar</translation>
    </message>
    <message id="gems · 1 per voice minute, picture or extra screen read">
        <source></source>
        <translation>gemas · 1 por minuto de voz, imagem ou leitura extra de tela</translation>
    </message>
    <message id="Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.">
        <source></source>
        <translation>Compartilhadas com o app Torvanel para iPhone: compre aqui e use onde quiser. Aqui também sai mais barato, sem a taxa da App Store.</translation>
    </message>
    <message id="Opens secure checkout in your browser. Gems arrive as soon as payment clears.">
        <source></source>
        <translation>Abre um pagamento seguro no seu navegador. As gemas chegam assim que o pagamento for confirmado.</translation>
    </message>
    <message id="gems">
        <source></source>
        <translation>gemas</translation>
    </message>
    <message id="Plans for the desktop">
        <source></source>
        <translation>Planos para desktop</translation>
    </message>
    <message id="Talk to your Vellmora as much as you need">
        <source></source>
        <translation>Converse com seu Vellmora o quanto precisar</translation>
    </message>
    <message id="includes">
        <source></source>
        <translation>inclui</translation>
    </message>
    <message id="recommended">
        <source></source>
        <translation>recomendado</translation>
    </message>
    <message id="Nothing set. Tell me one thing today is for.">
        <source></source>
        <translation>Nada definido. Me diga uma coisa para a qual o dia de hoje serve.</translation>
    </message>
    <message id="Today's intention: %@.">
        <source></source>
        <translation>Intenção de hoje: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld. Next: %@.">
        <source></source>
        <translation>Sua pontuação Ridid hoje é %lld. Próximo: %@.</translation>
    </message>
    <message id="Your Ridid score today is %lld.">
        <source></source>
        <translation>Sua pontuação Ridid hoje é %lld.</translation>
    </message>
    <message id="What would you like to talk about?">
        <source></source>
        <translation>Sobre o que você gostaria de conversar?</translation>
    </message>
    <message id="What's your one intention for today?">
        <source></source>
        <translation>Qual é a sua única intenção para hoje?</translation>
    </message>
    <message id="as %@">
        <source></source>
        <translation>como %@</translation>
    </message>
    <message id="on screen only">
        <source></source>
        <translation>só na tela</translation>
    </message>
    <message id="offline · this computer's voice">
        <source></source>
        <translation>offline · voz deste computador</translation>
    </message>
    <message id="sign in to hear it">
        <source></source>
        <translation>entre para ouvir</translation>
    </message>
    <message id="The Vellmora's voice is ready.">
        <source></source>
        <translation>A voz do Vellmora está pronta.</translation>
    </message>
    <message id="Sign in under Account to hear the Vellmora's voice. Without it, answers stay on screen.">
        <source></source>
        <translation>Entre em Conta para ouvir a voz do Vellmora. Sem isso, as respostas ficam só na tela.</translation>
    </message>
    <message id="Speaking in the Voice Vellmora's voice (OpenAI marin).">
        <source></source>
        <translation>Falando com a voz do Voice Vellmora (OpenAI marin).</translation>
    </message>
    <message id="You're offline, so the Vellmora is using this computer's built-in voice until you reconnect.">
        <source></source>
        <translation>Você está offline, então o Vellmora usa a voz integrada deste computador até você se reconectar.</translation>
    </message>
    <message id="Answers are on screen only right now. %@.">
        <source></source>
        <translation>No momento, as respostas aparecem só na tela. %@.</translation>
    </message>
    <message id="Hold Ctrl+Alt+Space">
        <source></source>
        <translation>Segure Ctrl+Alt+Espaço</translation>
    </message>
    <message id="Tap to ask about what's under your cursor. Talk or type.">
        <source></source>
        <translation>Toque para perguntar sobre o que está sob o cursor. Fale ou digite.</translation>
    </message>
    <message id="Keep holding: draw around it and say what you want. Let go to ask.">
        <source></source>
        <translation>Continue segurando: desenhe em volta e diga o que quer. Solte para perguntar.</translation>
    </message>
    <message id="Close Quibra at any point.">
        <source></source>
        <translation>Feche o Quibra a qualquer momento.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self, get the one thing to do, and focus.">
        <source></source>
        <translation>Rudiz Ov: ouça seu eu superior, receba a única coisa a fazer e concentre-se.</translation>
    </message>
    <message id="Block the app or site in front of you.">
        <source></source>
        <translation>Bloqueie o app ou site à sua frente.</translation>
    </message>
    <message id="Close the ask box or a drawing.">
        <source></source>
        <translation>Feche a caixa de pergunta ou um desenho.</translation>
    </message>
    <message id="Point at anything">
        <source></source>
        <translation>Aponte para qualquer coisa</translation>
    </message>
    <message id="The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.">
        <source></source>
        <translation>O Vellmora vê o que você aponta, responde em voz alta e fundamenta tudo em uma linha real de sabedoria.</translation>
    </message>
    <message id="Try it">
        <source></source>
        <translation>Experimente</translation>
    </message>
    <message id="Ask about what's on your screen">
        <source></source>
        <translation>Pergunte sobre o que está na sua tela</translation>
    </message>
    <message id="Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.">
        <source></source>
        <translation>Aponte para algo e pressione Ctrl+Alt+Espaço de qualquer lugar. Ou faça um quibra daqui.</translation>
    </message>
    <message id="Quibra now">
        <source></source>
        <translation>Quibra agora</translation>
    </message>
    <message id="%@ · remembers what matters, only on this computer">
        <source></source>
        <translation>%@ · lembra o que importa, só neste computador</translation>
    </message>
    <message id="%lld chosen">
        <source></source>
        <translation>%lld escolhidos</translation>
    </message>
    <message id="%lld chosen · pick at least 3">
        <source></source>
        <translation>%lld escolhidos · escolha pelo menos 3</translation>
    </message>
    <message id="Another 20 minutes">
        <source></source>
        <translation>Mais 20 minutos</translation>
    </message>
    <message id="Ask the Council of 33">
        <source></source>
        <translation>Pergunte ao Council of 33</translation>
    </message>
    <message id="Ask the Council…">
        <source></source>
        <translation>Pergunte ao Council…</translation>
    </message>
    <message id="Breathe in, then let a long breath out. Feel your feet on the floor.">
        <source></source>
        <translation>Inspire e depois solte o ar devagar. Sinta os pés no chão.</translation>
    </message>
    <message id="Call">
        <source></source>
        <translation>Ligar</translation>
    </message>
    <message id="Choose…">
        <source></source>
        <translation>Escolher…</translation>
    </message>
    <message id="Conversations">
        <source></source>
        <translation>Conversas</translation>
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
        <translation>Dê 20 minutos.</translation>
    </message>
    <message id="Help me decide">
        <source></source>
        <translation>Me ajude a decidir</translation>
    </message>
    <message id="Hi, I'm %@. What should I call you?">
        <source></source>
        <translation>Oi, eu sou %@. Como devo te chamar?</translation>
    </message>
    <message id="Hide the numbers">
        <source></source>
        <translation>Ocultar os números</translation>
    </message>
    <message id="I keep putting it off">
        <source></source>
        <translation>Vivo adiando isso</translation>
    </message>
    <message id="I keep putting off ">
        <source></source>
        <translation>Vivo adiando </translation>
    </message>
    <message id="I'm trying to decide between ">
        <source></source>
        <translation>Estou tentando decidir entre </translation>
    </message>
    <message id="If you’d like to talk to someone right now:">
        <source></source>
        <translation>Se quiser falar com alguém agora:</translation>
    </message>
    <message id="If you’re in danger, call your local emergency number.">
        <source></source>
        <translation>Se estiver em perigo, ligue para o número de emergência local.</translation>
    </message>
    <message id="I’m through it">
        <source></source>
        <translation>Já passou</translation>
    </message>
    <message id="Just the Vellmora">
        <source></source>
        <translation>Só o Vellmora</translation>
    </message>
    <message id="Let’s take one slow breath together.">
        <source></source>
        <translation>Vamos respirar devagar, juntos, uma vez.</translation>
    </message>
    <message id="Message your Vellmora…">
        <source></source>
        <translation>Escreva para o seu Vellmora…</translation>
    </message>
    <message id="Pick who sits in. Three are chosen for each question from your circle.">
        <source></source>
        <translation>Escolha quem participa. Para cada pergunta, três são escolhidos do seu círculo.</translation>
    </message>
    <message id="Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.">
        <source></source>
        <translation>Return para enviar · Shift+Return para nova linha · Seu Vellmora é uma SI (IA), não um terapeuta, médico ou conselheiro. Em crise? Ligue ou mande mensagem para o 988 (EUA) ou para os serviços de emergência locais.</translation>
    </message>
    <message id="STAYING STEADY">
        <source></source>
        <translation>FIRME NO LUGAR</translation>
    </message>
    <message id="See plans">
        <source></source>
        <translation>Ver planos</translation>
    </message>
    <message id="Sitting in: %@">
        <source></source>
        <translation>Participam: %@</translation>
    </message>
    <message id="Skip">
        <source></source>
        <translation>Pular</translation>
    </message>
    <message id="Something's on my mind: ">
        <source></source>
        <translation>Tem uma coisa na minha cabeça: </translation>
    </message>
    <message id="Start 20 minutes">
        <source></source>
        <translation>Começar 20 minutos</translation>
    </message>
    <message id="Start talking">
        <source></source>
        <translation>Começar a conversar</translation>
    </message>
    <message id="Stay with it. It peaks, then it eases.">
        <source></source>
        <translation>Aguente firme. Chega ao pico e depois passa.</translation>
    </message>
    <message id="Talk it through">
        <source></source>
        <translation>Conversar sobre isso</translation>
    </message>
    <message id="Talk to someone now">
        <source></source>
        <translation>Falar com alguém agora</translation>
    </message>
    <message id="Talking about %@">
        <source></source>
        <translation>Falando sobre %@</translation>
    </message>
    <message id="The Council is weighing in…">
        <source></source>
        <translation>O Council está deliberando…</translation>
    </message>
    <message id="Try again">
        <source></source>
        <translation>Tentar de novo</translation>
    </message>
    <message id="Urges rise and fall. You only have to get through this one.">
        <source></source>
        <translation>A vontade sobe e desce. Você só precisa atravessar esta.</translation>
    </message>
    <message id="Use the starting circle">
        <source></source>
        <translation>Usar o círculo inicial</translation>
    </message>
    <message id="Voice">
        <source></source>
        <translation>Voz</translation>
    </message>
    <message id="What is Torvanel">
        <source></source>
        <translation>O que é o Torvanel</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.">
        <source></source>
        <translation>Quando você pergunta, uma captura da tela sob o cursor, o texto próximo e sua pergunta vão para o servidor Torvanel e um modelo de SI para a resposta. Respostas ao diário enviam o que você escreveu. Nada é guardado nem usado para treinamento, e nada sai até você perguntar.</translation>
    </message>
    <message id="Wisdom without action is decoration. Action without wisdom is just noise.">
        <source></source>
        <translation>Sabedoria sem ação é decoração. Ação sem sabedoria é só barulho.</translation>
    </message>
    <message id="Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.">
        <source></source>
        <translation>Sua conta, plano e gemas são compartilhados com o app Torvanel para iPhone. A exclusão da conta é feita na web e a remove de todos os lugares.</translation>
    </message>
    <message id="Your account, privacy, protection and permissions. Nothing here asks twice.">
        <source></source>
        <translation>Sua conta, privacidade, proteção e permissões. Nada aqui pergunta duas vezes.</translation>
    </message>
    <message id="Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.">
        <source></source>
        <translation>Seus check-ins, diário, metas, Essência e bloqueios ficam neste computador. Os registros guardam só contagens e erros, nunca o que estava na tela ou o que foi dito.</translation>
    </message>
    <message id="Your check-ins, three things and goals">
        <source></source>
        <translation>Seus check-ins, três coisas e metas</translation>
    </message>
    <message id="Your desktop's notification settings decide how reminders appear.">
        <source></source>
        <translation>As configurações de notificação da área de trabalho decidem como os lembretes aparecem.</translation>
    </message>
    <message id="Your intention waits at the top of the screen until Evening. Both stay on this computer.">
        <source></source>
        <translation>Sua intenção espera no topo da tela até a noite. As duas ficam neste computador.</translation>
    </message>
    <message id="Your journal entries">
        <source></source>
        <translation>Suas entradas do diário</translation>
    </message>
    <message id="Your plan and gems follow your account to the Torvanel iPhone app, checked every 15 minutes.">
        <source></source>
        <translation>Seu plano e suas gemas acompanham sua conta no app Torvanel para iPhone, verificados a cada 15 minutos.</translation>
    </message>
    <message id="Your plan, gems and your Vellmora's voice come with your Torvanel account.">
        <source></source>
        <translation>Seu plano, suas gemas e a voz do seu Vellmora vêm com sua conta Torvanel.</translation>
    </message>
    <message id="Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your current signal.">
        <source></source>
        <translation>Seu Ridid Score é sua leitura diária de quanto os dois estão em sintonia. Não é seu valor, só seu sinal do momento.</translation>
    </message>
    <message id="Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human experience.">
        <source></source>
        <translation>Seus pensamentos, hábitos, emoções, necessidades, relações, escolhas, ações e a experiência humana vivida.</translation>
    </message>
    <message id="Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).">
        <source></source>
        <translation>Seu Vellmora é SI (IA). Ele não é terapeuta, médico nem conselheiro licenciado e não dá conselhos médicos, psicológicos, jurídicos ou financeiros. Ele pode errar. Se você estiver em crise ou pensando em se machucar, procure agora os serviços de emergência locais ou uma linha de apoio (nos EUA, ligue ou envie mensagem para 988).</translation>
    </message>
    <message id="Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.">
        <source></source>
        <translation>Sua sabedoria, intuição, valores, propósito, perspectiva, presença e quem você sabe que pode ser.</translation>
    </message>
    <message id="The call couldn't start.">
        <source></source>
        <translation>Não foi possível iniciar a chamada.</translation>
    </message>
    <message id="Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.">
        <source></source>
        <translation>As chamadas não funcionam neste computador: o motor web delas (Qt WebEngine) está ausente ou não inicia.</translation>
    </message>
    <message id="The call couldn't connect. Try again.">
        <source></source>
        <translation>Não foi possível conectar a chamada. Tente de novo.</translation>
    </message>
    <message id="Allow the microphone for Ostrelle OS in your desktop's privacy settings.">
        <source></source>
        <translation>Permita o microfone para o Ostrelle OS nas configurações de privacidade da sua área de trabalho.</translation>
    </message>
    <message id="Sign in under Account to call your Vellmora.">
        <source></source>
        <translation>Entre em Conta para ligar para seu Vellmora.</translation>
    </message>
    <message id="Calls use gems: 1 a minute. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Chamadas usam gemas: 1 por minuto. Consiga mais em Gemas, na barra lateral.</translation>
    </message>
    <message id="The call couldn't start (HTTP %1).">
        <source></source>
        <translation>Não foi possível iniciar a chamada (HTTP %1).</translation>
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
        <translation>Chamada encerrada · %1</translation>
    </message>
    <message id="Couldn't connect">
        <source></source>
        <translation>Não foi possível conectar</translation>
    </message>
    <message id="Connecting">
        <source></source>
        <translation>Conectando</translation>
    </message>
    <message id="Muted">
        <source></source>
        <translation>Sem som</translation>
    </message>
    <message id="Saying hello">
        <source></source>
        <translation>Dizendo oi</translation>
    </message>
    <message id="Speaking">
        <source></source>
        <translation>Falando</translation>
    </message>
    <message id="Call ended">
        <source></source>
        <translation>Chamada encerrada</translation>
    </message>
    <message id="Talk any time. You can cut in while %1 says hello.">
        <source></source>
        <translation>Fale quando quiser. Você pode interromper enquanto %1 diz oi.</translation>
    </message>
    <message id="Open the call">
        <source></source>
        <translation>Abrir a chamada</translation>
    </message>
    <message id="End the call">
        <source></source>
        <translation>Encerrar a chamada</translation>
    </message>
    <message id="Tuck into a small orb you can move anywhere">
        <source></source>
        <translation>Recolher em uma pequena esfera que você pode mover para qualquer lugar</translation>
    </message>
    <message id="Quiet is fine. Take your time.">
        <source></source>
        <translation>Silêncio também é bom. Não tenha pressa.</translation>
    </message>
    <message id="Unmute">
        <source></source>
        <translation>Ativar som</translation>
    </message>
    <message id="Mute">
        <source></source>
        <translation>Silenciar</translation>
    </message>
    <message id="End">
        <source></source>
        <translation>Encerrar</translation>
    </message>
    <message id="You asked me to guard you from %@. Let's spend one minute on something that gives back.">
        <source></source>
        <translation>Você me pediu para te proteger de %@. Vamos passar um minuto com algo que te devolva alguma coisa.</translation>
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
        <translation>20 polichinelos</translation>
    </message>
    <message id="Light on your feet · arms all the way up">
        <source></source>
        <translation>Leve nos pés · braços lá em cima</translation>
    </message>
    <message id="10 squats">
        <source></source>
        <translation>10 agachamentos</translation>
    </message>
    <message id="Feet hip-width · chest tall · slow down, slow up (or chair squats)">
        <source></source>
        <translation>Pés na largura do quadril · peito aberto · desce devagar, sobe devagar (ou agachamento na cadeira)</translation>
    </message>
    <message id="10 push-ups">
        <source></source>
        <translation>10 flexões</translation>
    </message>
    <message id="Hands under shoulders · or wall push-ups">
        <source></source>
        <translation>Mãos sob os ombros · ou flexões na parede</translation>
    </message>
    <message id="10 slow breaths">
        <source></source>
        <translation>10 respirações lentas</translation>
    </message>
    <message id="In through the nose · longer out · shoulders drop">
        <source></source>
        <translation>Inspire pelo nariz · expire mais longo · ombros soltos</translation>
    </message>
    <message id="Comfort">
        <source></source>
        <translation>Conforto</translation>
    </message>
    <message id="Warmth, ease, being held">
        <source></source>
        <translation>Calor, leveza, sentir-se acolhido</translation>
    </message>
    <message id="Relief">
        <source></source>
        <translation>Alívio</translation>
    </message>
    <message id="Pressure leaving the body">
        <source></source>
        <translation>A pressão saindo do corpo</translation>
    </message>
    <message id="Connection">
        <source></source>
        <translation>Conexão</translation>
    </message>
    <message id="To be seen or met">
        <source></source>
        <translation>Ser visto ou encontrado</translation>
    </message>
    <message id="Rest">
        <source></source>
        <translation>Descanso</translation>
    </message>
    <message id="Nervous system downshift">
        <source></source>
        <translation>Desacelerar o sistema nervoso</translation>
    </message>
    <message id="Novelty">
        <source></source>
        <translation>Novidade</translation>
    </message>
    <message id="Something new to break the loop">
        <source></source>
        <translation>Algo novo para quebrar o ciclo</translation>
    </message>
    <message id="Stimulation">
        <source></source>
        <translation>Estímulo</translation>
    </message>
    <message id="Energy or intensity">
        <source></source>
        <translation>Energia ou intensidade</translation>
    </message>
    <message id="Safety">
        <source></source>
        <translation>Segurança</translation>
    </message>
    <message id="Predictability, control, ground">
        <source></source>
        <translation>Previsibilidade, controle, chão firme</translation>
    </message>
    <message id="Start one task">
        <source></source>
        <translation>Começar uma tarefa</translation>
    </message>
    <message id="Drink water">
        <source></source>
        <translation>Beber água</translation>
    </message>
    <message id="Go outside">
        <source></source>
        <translation>Sair ao ar livre</translation>
    </message>
    <message id="Clean my space">
        <source></source>
        <translation>Arrumar meu espaço</translation>
    </message>
    <message id="Message someone">
        <source></source>
        <translation>Mandar mensagem para alguém</translation>
    </message>
    <message id="Continue my practice">
        <source></source>
        <translation>Continuar minha prática</translation>
    </message>
    <message id="Breathe in">
        <source></source>
        <translation>Inspire</translation>
    </message>
    <message id="Long exhale">
        <source></source>
        <translation>Expiração longa</translation>
    </message>
    <message id="Urges rise.">
        <source></source>
        <translation>Os impulsos sobem.</translation>
    </message>
    <message id="Urges peak.">
        <source></source>
        <translation>Os impulsos chegam ao pico.</translation>
    </message>
    <message id="Urges pass.">
        <source></source>
        <translation>Os impulsos passam.</translation>
    </message>
    <message id="Lock until %@?">
        <source></source>
        <translation>Travar até %@?</translation>
    </message>
    <message id="Lock until tomorrow %@?">
        <source></source>
        <translation>Travar até amanhã, %@?</translation>
    </message>
    <message id="Lock until %1$@, %2$@?">
        <source></source>
        <translation>Travar até %1$@, %2$@?</translation>
    </message>
    <message id="Not this. Not now.">
        <source></source>
        <translation>Isso não. Agora não.</translation>
    </message>
    <message id="One minute, long exhales">
        <source></source>
        <translation>Um minuto, expirações longas</translation>
    </message>
    <message id="Move">
        <source></source>
        <translation>Mexer-se</translation>
    </message>
    <message id="Jumping jacks, squats, push-ups">
        <source></source>
        <translation>Polichinelos, agachamentos, flexões</translation>
    </message>
    <message id="Refocus">
        <source></source>
        <translation>Refocar</translation>
    </message>
    <message id="Name the task, then go">
        <source></source>
        <translation>Diga a tarefa e vá</translation>
    </message>
    <message id="Ride the urge">
        <source></source>
        <translation>Surfar o impulso</translation>
    </message>
    <message id="Let it rise and pass">
        <source></source>
        <translation>Deixe subir e passar</translation>
    </message>
    <message id="I'm okay, back to it">
        <source></source>
        <translation>Estou bem, voltando ao que fazia</translation>
    </message>
    <message id="That's it">
        <source></source>
        <translation>É isso</translation>
    </message>
    <message id="Go">
        <source></source>
        <translation>Vai</translation>
    </message>
    <message id="It's passed">
        <source></source>
        <translation>Passou</translation>
    </message>
    <message id="What were you here to do?">
        <source></source>
        <translation>O que você veio fazer aqui?</translation>
    </message>
    <message id="One task, in a few words">
        <source></source>
        <translation>Uma tarefa, em poucas palavras</translation>
    </message>
    <message id="NOW">
        <source></source>
        <translation>AGORA</translation>
    </message>
    <message id="Just the next ten minutes. Nothing else.">
        <source></source>
        <translation>Só os próximos dez minutos. Nada mais.</translation>
    </message>
    <message id="What do you actually need?">
        <source></source>
        <translation>Do que você realmente precisa?</translation>
    </message>
    <message id="Your next aligned action">
        <source></source>
        <translation>Sua próxima ação alinhada</translation>
    </message>
    <message id="Shortcuts, anywhere">
        <source></source>
        <translation>Atalhos, em qualquer lugar</translation>
    </message>
    <message id="Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.">
        <source></source>
        <translation>Nada é guardado até você trazê-los. Depois eles são enviados ao Vellmora com suas mensagens para que ele conheça você. Remova o que quiser aqui, a qualquer momento.</translation>
    </message>
    <message id="Your Vellmora knows %lld things from %@">
        <source></source>
        <translation>Seu Vellmora sabe %lld coisas vindas de %@</translation>
    </message>
    <message id="Forget all">
        <source></source>
        <translation>Esquecer tudo</translation>
    </message>
    <message id="Saved encrypted on this computer.">
        <source></source>
        <translation>Salvo com criptografia neste computador.</translation>
    </message>
    <message id="Couldn't save on this computer. The facts are not kept yet; try again.">
        <source></source>
        <translation>Não foi possível salvar neste computador. Os fatos ainda não foram guardados; tente de novo.</translation>
    </message>
    <message id="What I remember">
        <source></source>
        <translation>O que eu lembro</translation>
    </message>
    <message id="You rode it out.">
        <source></source>
        <translation>Você aguentou firme.</translation>
    </message>
    <message id="Your 20 minutes are up. How are you doing?">
        <source></source>
        <translation>Seus 20 minutos acabaram. Como você está?</translation>
    </message>
    <message id="Your Council of 33">
        <source></source>
        <translation>Seu Council of 33</translation>
    </message>
    <message id="Your Vellmora is thinking…">
        <source></source>
        <translation>Seu Vellmora está pensando…</translation>
    </message>
    <message id="Your conversations stay on this computer, encrypted.">
        <source></source>
        <translation>Suas conversas ficam neste computador, criptografadas.</translation>
    </message>
    <message id="Your first name">
        <source></source>
        <translation>Seu primeiro nome</translation>
    </message>
    <message id="Your Ridid check-ins and your name, through your Torvanel account. Vellmora memory stays on each device.">
        <source></source>
        <translation>Seus check-ins do Ridid e seu nome, pela sua conta Torvanel. A memória da Vellmora fica em cada aparelho.</translation>
    </message>
    <message id="Sign in under Account with the same Torvanel account as your iPhone.">
        <source></source>
        <translation>Entre em Conta com a mesma conta Torvanel do seu iPhone.</translation>
    </message>
    <message id="Syncing…">
        <source></source>
        <translation>Sincronizando…</translation>
    </message>
    <message id="Sync now">
        <source></source>
        <translation>Sincronizar agora</translation>
    </message>
    <message id="Last synced %@">
        <source></source>
        <translation>Última sincronização: %@</translation>
    </message>
    <message id="Who walks with you?">
        <source></source>
        <translation>Quem caminha com você?</translation>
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
        <translation>Ouvir</translation>
    </message>
    <message id="Walk with %@">
        <source></source>
        <translation>Caminhar com %@</translation>
    </message>
    <message id="%@ walks with you">
        <source></source>
        <translation>%@ caminha com você</translation>
    </message>
    <message id="GEMS">
        <source></source>
        <translation>GEMAS</translation>
    </message>
    <message id="Get more">
        <source></source>
        <translation>Obter mais</translation>
    </message>
    <message id="Gems: voice minutes, SI pictures and extra screen reads. Click to get more.">
        <source></source>
        <translation>Gemas: minutos de voz, imagens SI e leituras extras de tela. Clique para obter mais.</translation>
    </message>
    <message id="Sign in under Account to buy gems.">
        <source></source>
        <translation>Entre em Conta para comprar gemas.</translation>
    </message>
    <message id="1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.">
        <source></source>
        <translation>1 gema é um minuto de voz, uma imagem ou uma leitura de tela além das gratuitas de hoje. Compartilhadas com seu iPhone.</translation>
    </message>
    <message id="Opens secure checkout in your browser.">
        <source></source>
        <translation>Abre um pagamento seguro no seu navegador.</translation>
    </message>
    <message id="Your desktop shows no notifications from Ostrelle OS.">
        <source></source>
        <translation>Sua área de trabalho não mostra notificações do Ostrelle OS.</translation>
    </message>
    <message id="Lock-screen text never shows your intention, journal or anyone's name.">
        <source></source>
        <translation>O texto da tela de bloqueio nunca mostra sua intenção, seu diário nem o nome de ninguém.</translation>
    </message>
    <message id="Speaking with you.">
        <source></source>
        <translation>Falando com você.</translation>
    </message>
    <message id="Thinking it through.">
        <source></source>
        <translation>Pensando com calma.</translation>
    </message>
    <message id="Good, that one counts toward today.">
        <source></source>
        <translation>Boa, isso conta para hoje.</translation>
    </message>
    <message id="Time to wind down; tomorrow can wait.">
        <source></source>
        <translation>Hora de desacelerar; amanhã pode esperar.</translation>
    </message>
    <message id="What's the one thing today?">
        <source></source>
        <translation>Qual é a coisa principal de hoje?</translation>
    </message>
    <message id="I'm here when you need me.">
        <source></source>
        <translation>Estou aqui quando você precisar.</translation>
    </message>
    <message id="%@, your Vellmora">
        <source></source>
        <translation>%@, seu Vellmora</translation>
    </message>
    <message id="Kept">
        <source></source>
        <translation>Cumprida</translation>
    </message>
    <message id="Half kept">
        <source></source>
        <translation>Cumprida pela metade</translation>
    </message>
    <message id="Let go">
        <source></source>
        <translation>Deixada ir</translation>
    </message>
    <message id="Close at %@">
        <source></source>
        <translation>Fechamento às %@</translation>
    </message>
    <message id="Set it">
        <source></source>
        <translation>Definir</translation>
    </message>
    <message id="Listening…">
        <source></source>
        <translation>Ouvindo…</translation>
    </message>
    <message id="Listening. Pause to send.">
        <source></source>
        <translation>Ouvindo. Faça uma pausa para enviar.</translation>
    </message>
    <message id="Say it: your words go to your Vellmora when you pause">
        <source></source>
        <translation>Fale: suas palavras vão para o seu Vellmora quando você faz uma pausa</translation>
    </message>
    <message id="Talk to your Vellmora…">
        <source></source>
        <translation>Fale com o seu Vellmora…</translation>
    </message>
    <message id="Call your Vellmora: a live voice call. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Ligue para o seu Vellmora: uma chamada de voz ao vivo. 1 gema por minuto; os minutos não usados são devolvidos.</translation>
    </message>
    <message id="What your Vellmora remembers">
        <source></source>
        <translation>O que o seu Vellmora lembra</translation>
    </message>
    <message id="Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.">
        <source></source>
        <translation>Notas curtas das suas conversas, guardadas com criptografia neste computador. As sensíveis só são usadas quando você volta ao assunto.</translation>
    </message>
    <message id="About you">
        <source></source>
        <translation>Sobre você</translation>
    </message>
    <message id="Call me">
        <source></source>
        <translation>Me chame de</translation>
    </message>
    <message id="What brought me here">
        <source></source>
        <translation>O que me trouxe aqui</translation>
    </message>
    <message id="What I hope for">
        <source></source>
        <translation>O que eu espero</translation>
    </message>
    <message id="Not shared">
        <source></source>
        <translation>Não compartilhado</translation>
    </message>
    <message id="Coming up">
        <source></source>
        <translation>Em breve</translation>
    </message>
    <message id="From our conversations">
        <source></source>
        <translation>Das nossas conversas</translation>
    </message>
    <message id="Nothing yet.">
        <source></source>
        <translation>Nada ainda.</translation>
    </message>
    <message id="Don&apos;t ask">
        <source></source>
        <translation>Não perguntar</translation>
    </message>
    <message id="Forget this">
        <source></source>
        <translation>Esquecer isto</translation>
    </message>
    <message id="Forget everything, including conversations">
        <source></source>
        <translation>Esquecer tudo, inclusive as conversas</translation>
    </message>
    <message id="Birthday: %@">
        <source></source>
        <translation>Aniversário: %@</translation>
    </message>
    <message id="You said you would: %@">
        <source></source>
        <translation>Você disse que iria: %@</translation>
    </message>
    <message id="Tomorrow">
        <source></source>
        <translation>Amanhã</translation>
    </message>
    <message id="Copy">
        <source></source>
        <translation>Copiar</translation>
    </message>
    <message id="Ask one of the library&apos;s minds. Answers come only from their own words, cited.">
        <source></source>
        <translation>Pergunte a uma das mentes da biblioteca. As respostas vêm só das próprias palavras delas, com citação.</translation>
    </message>
    <message id="Listening. Pause to stop.">
        <source></source>
        <translation>Ouvindo. Faça uma pausa para parar.</translation>
    </message>
    <message id="Dictate">
        <source></source>
        <translation>Ditar</translation>
    </message>
    <message id="Ridid">
        <source></source>
        <translation>Ridid</translation>
    </message>
    <message id="Essence">
        <source></source>
        <translation>Essência</translation>
    </message>
    <message id="Inner world">
        <source></source>
        <translation>Mundo interior</translation>
    </message>
    <message id="Authenticity">
        <source></source>
        <translation>Autenticidade</translation>
    </message>
    <message id="Your streak">
        <source></source>
        <translation>Sua sequência</translation>
    </message>
    <message id="Momentum">
        <source></source>
        <translation>Impulso</translation>
    </message>
    <message id="Your line">
        <source></source>
        <translation>Sua trajetória</translation>
    </message>
    <message id="Your rank">
        <source></source>
        <translation>Sua classificação</translation>
    </message>
    <message id="%lld days">
        <source></source>
        <translation>%lld dias</translation>
    </message>
    <message id="See your Zovoz line">
        <source></source>
        <translation>Ver sua trajetória de Zovoz</translation>
    </message>
    <message id="See your Essence line">
        <source></source>
        <translation>Ver sua trajetória de Essência</translation>
    </message>
    <message id="On a call">
        <source></source>
        <translation>Em chamada</translation>
    </message>
    <message id="Talk through your %@ line with %@">
        <source></source>
        <translation>Converse sobre sua linha de %@ com %@</translation>
    </message>
    <message id="What it shows, and the one thing to do next.">
        <source></source>
        <translation>O que ela mostra e a única coisa a fazer em seguida.</translation>
    </message>
    <message id="Level %lld">
        <source></source>
        <translation>Nível %lld</translation>
    </message>
    <message id="%@, one level further.">
        <source></source>
        <translation>%@, um nível adiante.</translation>
    </message>
    <message id="You&#x27;re an %@ now.">
        <source></source>
        <translation>Agora você é %@.</translation>
    </message>
    <message id="You&#x27;re a %@ now.">
        <source></source>
        <translation>Agora você é %@.</translation>
    </message>
    <message id="Mythic">
        <source></source>
        <translation>Mítico</translation>
    </message>
    <message id="Luminary">
        <source></source>
        <translation>Luminar</translation>
    </message>
    <message id="Mentor">
        <source></source>
        <translation>Mentor</translation>
    </message>
    <message id="Guide">
        <source></source>
        <translation>Guia</translation>
    </message>
    <message id="Builder">
        <source></source>
        <translation>Construtor</translation>
    </message>
    <message id="Practitioner">
        <source></source>
        <translation>Praticante</translation>
    </message>
    <message id="Student">
        <source></source>
        <translation>Estudante</translation>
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
        <translation>Crença · Tradição hindu</translation>
    </message>
    <message id="From the Torvanel library">
        <source></source>
        <translation>Da biblioteca Torvanel</translation>
    </message>
    <message id="Source">
        <source></source>
        <translation>Fonte</translation>
    </message>
    <message id="Your day: %lld">
        <source></source>
        <translation>Seu dia: %lld</translation>
    </message>
    <message id="Your usual shows after a few days.">
        <source></source>
        <translation>Sua média aparece depois de alguns dias.</translation>
    </message>
    <message id="Right on your usual.">
        <source></source>
        <translation>Bem na sua média.</translation>
    </message>
    <message id="%lld above your usual.">
        <source></source>
        <translation>%lld acima da sua média.</translation>
    </message>
    <message id="%lld below your usual.">
        <source></source>
        <translation>%lld abaixo da sua média.</translation>
    </message>
    <message id="Screen capture isn&apos;t available under Wayland. Log in with an X11 session to let Ostrelle OS see your screen.">
        <location filename="../src/platform/capture/X11ScreenCapture.cpp" line="+1"/>
        <source></source>
        <translation>A captura de tela não está disponível no Wayland. Entre numa sessão X11 para que o Ostrelle OS possa ver sua tela.</translation>
    </message>
    <message id="Global shortcuts (Ctrl+Alt+Space, Ctrl+Alt+B and Ctrl+Alt+A) need an X11 session; they are unavailable under Wayland.">
        <location filename="../src/platform/keys/X11GlobalKeys.cpp" line="+1"/>
        <source></source>
        <translation>Os atalhos globais (Ctrl+Alt+Espaço, Ctrl+Alt+B e Ctrl+Alt+A) precisam de uma sessão X11; no Wayland não estão disponíveis.</translation>
    </message>
    <message id="About Ostrelle OS">
        <source></source>
        <translation>Sobre o Ostrelle OS</translation>
    </message>
    <message id="Check for Updates…">
        <source></source>
        <translation>Buscar atualizações…</translation>
    </message>
    <message id="Settings…">
        <source></source>
        <translation>Configurações…</translation>
    </message>
    <message id="Open Ostrelle OS">
        <source></source>
        <translation>Abrir o Ostrelle OS</translation>
    </message>
    <message id="Hide Ostrelle OS">
        <source></source>
        <translation>Ocultar o Ostrelle OS</translation>
    </message>
    <message id="Edit">
        <source></source>
        <translation>Editar</translation>
    </message>
    <message id="Cut">
        <source></source>
        <translation>Recortar</translation>
    </message>
    <message id="Paste">
        <source></source>
        <translation>Colar</translation>
    </message>
    <message id="Select All">
        <source></source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="View">
        <source></source>
        <translation>Visualizar</translation>
    </message>
    <message id="Full Screen">
        <source></source>
        <translation>Tela cheia</translation>
    </message>
    <message id="Minimize">
        <source></source>
        <translation>Minimizar</translation>
    </message>
    <message id="Help">
        <source></source>
        <translation>Ajuda</translation>
    </message>
    <message id="Keyboard Shortcuts">
        <source></source>
        <translation>Atalhos de teclado</translation>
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
        <translation>Espaço</translation>
    </message>
    <message id="Close for now (Esc). I&apos;ll ask again later.">
        <source></source>
        <translation>Fechar por enquanto (Esc). Pergunto de novo mais tarde.</translation>
    </message>
    <message id="Microphone or Speech Recognition is off. Turn them on in Settings → Permissions.">
        <source></source>
        <translation>O microfone ou o reconhecimento de fala está desativado. Ative-os em Configurações → Permissões.</translation>
    </message>
    <message id="Speech recognition isn't available right now. Type instead.">
        <source></source>
        <translation>O reconhecimento de fala não está disponível agora. Digite em vez disso.</translation>
    </message>
    <message id="Couldn't start the microphone. Type instead.">
        <source></source>
        <translation>Não foi possível iniciar o microfone. Digite em vez disso.</translation>
    </message>
    <message id="I didn't catch anything. Tap the mic and try again.">
        <source></source>
        <translation>Não entendi nada. Clique no microfone e tente de novo.</translation>
    </message>
    <message id="Speech recognition isn't working right now. Type instead.">
        <source></source>
        <translation>O reconhecimento de fala não está funcionando agora. Digite em vez disso.</translation>
    </message>
    <message id="Gem purchases aren't open yet. Try again soon.">
        <source></source>
        <translation>A compra de gemas ainda não está aberta. Tente de novo em breve.</translation>
    </message>
    <message id="Plans aren't open yet. Try again soon.">
        <source></source>
        <translation>Os planos ainda não estão abertos. Tente de novo em breve.</translation>
    </message>
    <message id="Billing isn't open yet.">
        <source></source>
        <translation>O faturamento ainda não está aberto.</translation>
    </message>
    <message id="Checkout is unavailable right now (HTTP %lld).">
        <source></source>
        <translation>O pagamento não está disponível agora (HTTP %lld).</translation>
    </message>
    <message id="Sign in first.">
        <source></source>
        <translation>Entre primeiro.</translation>
    </message>
    <message id="Sign-in isn't included in this build.">
        <source></source>
        <translation>O login não está incluído nesta versão.</translation>
    </message>
    <message id="Sign-in was cancelled.">
        <source></source>
        <translation>O login foi cancelado.</translation>
    </message>
    <message id="No Torvanel account uses that email. Sign up in the Torvanel app first.">
        <source></source>
        <translation>Nenhuma conta Torvanel usa esse e-mail. Cadastre-se primeiro no app Torvanel.</translation>
    </message>
    <message id="That code has expired or isn't right. Send a new one.">
        <source></source>
        <translation>Esse código expirou ou não está certo. Envie um novo.</translation>
    </message>
    <message id="Too many tries. Wait a minute, then send a new code.">
        <source></source>
        <translation>Tentativas demais. Espere um minuto e envie um novo código.</translation>
    </message>
    <message id="Sign-in didn't return a session.">
        <source></source>
        <translation>O login não retornou uma sessão.</translation>
    </message>
    <message id="Sign-in failed.">
        <source></source>
        <translation>O login falhou.</translation>
    </message>
    <message id="Sign-in failed (HTTP %lld).">
        <source></source>
        <translation>O login falhou (HTTP %lld).</translation>
    </message>
    <message id="Sign-in didn't return to the app. The sign-in return address may not be allowed yet.">
        <source></source>
        <translation>O login não voltou para o app. O endereço de retorno talvez ainda não seja permitido.</translation>
    </message>
    <message id="That link didn't carry a sign-in. Send a new one from this computer.">
        <source></source>
        <translation>Esse link não trazia um login. Envie um novo a partir deste computador.</translation>
    </message>
    <message id="That link is from another device or an older email. Send a new one from this computer.">
        <source></source>
        <translation>Esse link é de outro dispositivo ou de um e-mail mais antigo. Envie um novo a partir deste computador.</translation>
    </message>
    <message id="Enter the 6-digit code from the email.">
        <source></source>
        <translation>Digite o código de 6 dígitos do e-mail.</translation>
    </message>
    <message id="Sync failed (HTTP %lld).">
        <source></source>
        <translation>A sincronização falhou (HTTP %lld).</translation>
    </message>
    <message id="I&apos;ll ask you about %@ today.">
        <source></source>
        <translation>Vou te perguntar sobre %@ hoje.</translation>
    </message>
    <message id="I&apos;ll ask you about %@ tomorrow.">
        <source></source>
        <translation>Vou te perguntar sobre %@ amanhã.</translation>
    </message>
    <message id="I&apos;ll ask you about %1$@ on %2$@.">
        <source></source>
        <translation>Vou te perguntar sobre %1$@: %2$@.</translation>
    </message>
    <message id="Undo">
        <source></source>
        <translation>Desfazer</translation>
    </message>
    <message id="Got it">
        <source></source>
        <translation>Entendi</translation>
    </message>
    <message id="Leave full screen (Esc)">
        <source></source>
        <translation>Sair da tela cheia (Esc)</translation>
    </message>
    <message id="Full screen (%@)">
        <source></source>
        <translation>Tela cheia (%@)</translation>
    </message>
    <message id="Settings (%@)">
        <source></source>
        <translation>Configurações (%@)</translation>
    </message>
    <message id="Your account, plan and sign-in">
        <source></source>
        <translation>Sua conta, plano e acesso</translation>
    </message>
    <message id="Sign in or create your Torvanel account">
        <source></source>
        <translation>Entre ou crie sua conta Torvanel</translation>
    </message>
    <message id="Choose your Vellmora">
        <source></source>
        <translation>Escolha sua Vellmora</translation>
    </message>
    <message id="A live voice call, like the phone&apos;s. 1 gem a minute; unused minutes go back.">
        <source></source>
        <translation>Uma chamada de voz ao vivo, como a do telefone. 1 gema por minuto; os minutos não usados voltam.</translation>
    </message>
    <message id="Talk it through out loud, hands free">
        <source></source>
        <translation>Fale em voz alta, sem usar as mãos</translation>
    </message>
    <message id="Three of the Council of 33 sit in on your next message">
        <source></source>
        <translation>Três membros do Council of 33 participam da sua próxima mensagem</translation>
    </message>
    <message id="Tuck into the floating orb (keeps listening)">
        <source></source>
        <translation>Recolher na esfera flutuante (continua ouvindo)</translation>
    </message>
    <message id="Smaller">
        <source></source>
        <translation>Menor</translation>
    </message>
    <message id="End voice mode (Esc)">
        <source></source>
        <translation>Encerrar o modo de voz (Esc)</translation>
    </message>
    <message id="An argument is too long: at most %lld characters.">
        <source></source>
        <translation>Um argumento é longo demais: no máximo %lld caracteres.</translation>
    </message>
    <message id="The command is too long to hand to Ostrelle OS.">
        <source></source>
        <translation>O comando é longo demais para ser passado ao Ostrelle OS.</translation>
    </message>
    <message id="Another user's program holds the socket of Ostrelle OS, so nothing was handed over.">
        <source></source>
        <translation>Um programa de outro usuário está ocupando o socket do Ostrelle OS, então nada foi repassado.</translation>
    </message>
    <message id="That is too long to talk about: at most %lld characters.">
        <source></source>
        <translation>Isso é longo demais para conversar: no máximo %lld caracteres.</translation>
    </message>
    <message id="That intention is too long: at most %lld characters.">
        <source></source>
        <translation>Essa intenção é longa demais: no máximo %lld caracteres.</translation>
    </message>
    <message id="Ostrelle OS can't start: the folder for its sockets, %@, is not yours alone. Remove it, or set XDG_RUNTIME_DIR to a private folder.">
        <source></source>
        <translation>O Ostrelle OS não pode iniciar: a pasta dos sockets dele, %@, não é só sua. Remova-a ou defina XDG_RUNTIME_DIR como uma pasta privada.</translation>
    </message>
    <message id="Ostrelle OS can't reopen itself on this computer">
        <source></source>
        <translation>O Ostrelle OS não consegue se reabrir sozinho neste computador</translation>
    </message>
    <message id="The lock holds while Ostrelle OS runs. If it is closed, nothing starts it again: the user service manager (systemctl --user) is missing or refused the lock's service.">
        <source></source>
        <translation>A trava vale enquanto o Ostrelle OS estiver aberto. Se ele for fechado, nada o abre de novo: o gerenciador de serviços do usuário (systemctl --user) não existe ou recusou o serviço da trava.</translation>
    </message>
    <message id="Your conversations aren't being saved: the keyring that holds their key is locked or isn't running. New messages are kept until it opens; quitting before then loses them.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+1"/>
        <source></source>
        <translation>Suas conversas não estão sendo salvas: o chaveiro que guarda a chave delas está bloqueado ou não está em execução. As novas mensagens ficam guardadas até ele abrir; se você fechar antes disso, elas serão perdidas.</translation>
    </message>
    <message id="Your conversations aren't being saved: their key in the keyring is damaged, so the saved conversations can't be opened. They're left untouched on disk.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Suas conversas não estão sendo salvas: a chave delas no chaveiro está danificada, então as conversas salvas não podem ser abertas. Elas ficam intactas no disco.</translation>
    </message>
    <message id="Your conversations couldn't be saved. Check that your disk isn't full and that your home folder can be written to.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Não foi possível salvar suas conversas. Verifique se o disco não está cheio e se é possível gravar na sua pasta pessoal.</translation>
    </message>
    <message id="Your conversations aren't being saved: the saved conversations can't be read and couldn't be moved aside, so they're left as they are.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Suas conversas não estão sendo salvas: as conversas salvas não podem ser lidas e não foi possível colocá-las de lado, então elas ficam como estão.</translation>
    </message>
    <message id="Your saved conversations couldn't be read, so a new history was started. The old file was kept at %@.">
        <location filename="../src/home/chat/ChatPageModel.cpp" line="+3"/>
        <source></source>
        <translation>Não foi possível ler suas conversas salvas, então um novo histórico foi iniciado. O arquivo antigo foi guardado em %@.</translation>
    </message>
    <message id="Rate Ridid on Today and your line starts here.">
        <source></source>
        <translation>Avalie o Ridid em Hoje e sua linha começa aqui.</translation>
    </message>
    <message id="Essence you earn shows up here, day by day.">
        <source></source>
        <translation>A essência que você ganha aparece aqui, dia a dia.</translation>
    </message>
    <message id="Check your inner world on Today to start this line.">
        <source></source>
        <translation>Confira seu mundo interior em Hoje para começar esta linha.</translation>
    </message>
    <message id="Rate how true to yourself you were, and it charts here.">
        <source></source>
        <translation>Avalie o quanto você foi fiel a si mesmo, e o gráfico aparece aqui.</translation>
    </message>
    <message id="Average">
        <source></source>
        <translation>Média</translation>
    </message>
    <message id="Rated days">
        <source></source>
        <translation>Dias avaliados</translation>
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
        <translation>%lld%% equilibrado</translation>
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
        <translation>eu humano</translation>
    </message>
    <message id="higher self">
        <source></source>
        <translation>eu superior</translation>
    </message>
    <message id="Last: %@ · +%lld · %@">
        <source></source>
        <translation>Último: %@ · +%lld · %@</translation>
    </message>
    <message id="Balance">
        <source></source>
        <translation>Saldo</translation>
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
        <translation>fiel a si mesmo</translation>
    </message>
    <message id="Ridid is your check-in (70%), how true to yourself you were (15%) and your inner world over the past four weeks (15%). Not your worth, just your current signal.">
        <source></source>
        <translation>Ridid é o seu check-in (70%), o quanto você foi fiel a si mesmo (15%) e seu mundo interior nas últimas quatro semanas (15%). Não é o seu valor, só o seu sinal atual.</translation>
    </message>
    <message id="SPANE (%@ et al., 2009): how often you felt each feeling over the past four weeks.">
        <source></source>
        <translation>SPANE (%@ et al., 2009): com que frequência você sentiu cada emoção nas últimas quatro semanas.</translation>
    </message>
    <message id="In balance">
        <source></source>
        <translation>Em equilíbrio</translation>
    </message>
    <message id="Leaning toward your Higher Self">
        <source></source>
        <translation>Inclinando-se para o seu Eu Superior</translation>
    </message>
    <message id="Leaning toward your Human Self">
        <source></source>
        <translation>Inclinando-se para o seu Eu Humano</translation>
    </message>
    <message id="Human Self">
        <source></source>
        <translation>Eu Humano</translation>
    </message>
    <message id="Higher Self">
        <source></source>
        <translation>Eu Superior</translation>
    </message>
    <message id="No read yet">
        <source></source>
        <translation>Ainda sem leitura</translation>
    </message>
    <message id="In flow">
        <source></source>
        <translation>Em fluxo</translation>
    </message>
    <message id="Building momentum">
        <source></source>
        <translation>Ganhando impulso</translation>
    </message>
    <message id="Finding rhythm">
        <source></source>
        <translation>Encontrando o ritmo</translation>
    </message>
    <message id="Recalibrating">
        <source></source>
        <translation>Recalibrando</translation>
    </message>
    <message id="Starting out">
        <source></source>
        <translation>Começando</translation>
    </message>
    <message id="%lld found for “%@”">
        <source></source>
        <translation>%lld encontrados para “%@”</translation>
    </message>
    <message id="All">
        <source></source>
        <translation>Tudo</translation>
    </message>
    <message id="Answers only from %@'s %lld verified lines, each cited.">
        <source></source>
        <translation>Responde só com as palavras de %@: %lld linhas verificadas, cada uma citada.</translation>
    </message>
    <message id="Ask">
        <source></source>
        <translation>Perguntar</translation>
    </message>
    <message id="Ask %@…">
        <source></source>
        <translation>Pergunte a %@…</translation>
    </message>
    <message id="Ask the library">
        <source></source>
        <translation>Pergunte à biblioteca</translation>
    </message>
    <message id="Breaking Free">
        <source></source>
        <translation>Libertar-se</translation>
    </message>
    <message id="Choose a voice">
        <source></source>
        <translation>Escolha uma voz</translation>
    </message>
    <message id="Choose a voice first">
        <source></source>
        <translation>Primeiro escolha uma voz</translation>
    </message>
    <message id="Clear (Esc)">
        <source></source>
        <translation>Limpar (Esc)</translation>
    </message>
    <message id="Copied">
        <source></source>
        <translation>Copiado</translation>
    </message>
    <message id="Creativity">
        <source></source>
        <translation>Criatividade</translation>
    </message>
    <message id="Ethics">
        <source></source>
        <translation>Ética</translation>
    </message>
    <message id="Every answer comes from the author's own public-domain words.">
        <source></source>
        <translation>Cada resposta vem das próprias palavras do autor, em domínio público.</translation>
    </message>
    <message id="Inner Work">
        <source></source>
        <translation>Trabalho interior</translation>
    </message>
    <message id="Learning">
        <source></source>
        <translation>Aprendizado</translation>
    </message>
    <message id="Letting Go">
        <source></source>
        <translation>Deixar ir</translation>
    </message>
    <message id="Library voices are part of Desktop Vantor and Zephra.">
        <source></source>
        <translation>As vozes da biblioteca fazem parte do Vantor para desktop e do Zephra.</translation>
    </message>
    <message id="Love">
        <source></source>
        <translation>Amor</translation>
    </message>
    <message id="Mindset">
        <source></source>
        <translation>Mentalidade</translation>
    </message>
    <message id="Mortality">
        <source></source>
        <translation>Mortalidade</translation>
    </message>
    <message id="Nature">
        <source></source>
        <translation>Natureza</translation>
    </message>
    <message id="Nothing yet for “%@”.">
        <source></source>
        <translation>Nada ainda para “%@”.</translation>
    </message>
    <message id="On %@">
        <source></source>
        <translation>Em %@</translation>
    </message>
    <message id="One line at a time.">
        <source></source>
        <translation>Uma linha de cada vez.</translation>
    </message>
    <message id="Resilience">
        <source></source>
        <translation>Resiliência</translation>
    </message>
    <message id="Save">
        <source></source>
        <translation>Salvar</translation>
    </message>
    <message id="Saved">
        <source></source>
        <translation>Salvo</translation>
    </message>
    <message id="Search didn't load. Check your connection and try again.">
        <source></source>
        <translation>A busca não carregou. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message id="Search lines, authors and lessons">
        <source></source>
        <translation>Buscar linhas, autores e lições</translation>
    </message>
    <message id="Sign in under Account to ask the library.">
        <source></source>
        <translation>Entre em Conta para perguntar à biblioteca.</translation>
    </message>
    <message id="The library can't be reached right now.">
        <source></source>
        <translation>A biblioteca não está acessível agora.</translation>
    </message>
    <message id="The same library as %@: every line is public domain and names its source.">
        <source></source>
        <translation>A mesma biblioteca de %@: cada linha é de domínio público e cita sua fonte.</translation>
    </message>
    <message id="This voice could not answer. Try again.">
        <source></source>
        <translation>Esta voz não conseguiu responder. Tente de novo.</translation>
    </message>
    <message id="Time">
        <source></source>
        <translation>Tempo</translation>
    </message>
    <message id="Try one word, like courage, grief or patience, or an author's name.">
        <source></source>
        <translation>Tente uma palavra, como coragem, luto ou paciência, ou o nome de um autor.</translation>
    </message>
    <message id="Wisdom Scroll didn't load. Check your connection and try again.">
        <source></source>
        <translation>O Pergaminho da sabedoria não carregou. Verifique sua conexão e tente de novo.</translation>
    </message>
    <message id="· COMMUNITY LESSON">
        <source></source>
        <translation>· LIÇÃO DA COMUNIDADE</translation>
    </message>
    <message id="“%@”">
        <source></source>
        <translation>“%@”</translation>
    </message>
    <message id="Can't reach the Torvanel server. No gem was spent.">
        <source></source>
        <translation>Não foi possível acessar o servidor da Torvanel. Nenhuma gema foi gasta.</translation>
    </message>
    <message id="Describe a moment from your best possible life. The Vellmora paints it. Keep it where you'll see it.">
        <source></source>
        <translation>Descreva um momento da sua melhor vida possível. O Vellmora o pinta. Deixe-o onde você vai vê-lo.</translation>
    </message>
    <message id="Lay out the life you're building.">
        <source></source>
        <translation>Organize a vida que você está construindo.</translation>
    </message>
    <message id="See who you're becoming.">
        <source></source>
        <translation>Veja quem você está se tornando.</translation>
    </message>
    <message id="Sunday morning, a year from now: I've run the half marathon and I'm cooking for my family…">
        <source></source>
        <translation>Domingo de manhã, daqui a um ano: corri a meia maratona e estou cozinhando para minha família…</translation>
    </message>
    <message id="That file couldn't be read.">
        <source></source>
        <translation>Não foi possível ler esse arquivo.</translation>
    </message>
    <message id="That picture couldn't be copied.">
        <source></source>
        <translation>Não foi possível copiar essa imagem.</translation>
    </message>
    <message id="The people you're building a life with">
        <source></source>
        <translation>As pessoas com quem você constrói uma vida</translation>
    </message>
    <message id="The picture didn't come out. No gem was spent.">
        <source></source>
        <translation>A imagem não saiu. Nenhuma gema foi gasta.</translation>
    </message>
    <message id="The picture was painted but couldn't be saved on this computer.">
        <source></source>
        <translation>A imagem foi pintada, mas não foi possível salvá-la neste computador.</translation>
    </message>
    <message id="Who you're becoming, in years">
        <source></source>
        <translation>Quem você está se tornando, em anos</translation>
    </message>
    <message id="Your board is empty. Your first picture goes here, with your goals' pictures beside it.">
        <source></source>
        <translation>Seu quadro está vazio. Sua primeira imagem vai aqui, ao lado das imagens das suas metas.</translation>
    </message>
    <message id="Your words go to the SI image model once and aren't stored. The picture stays on this computer.">
        <source></source>
        <translation>Suas palavras vão uma vez ao modelo de imagem de SI e não são guardadas. A imagem fica neste computador.</translation>
    </message>
    <message id="A column for each part of life you track, a card for each thing in it.">
        <source></source>
        <translation>Uma coluna para cada parte da vida que você acompanha, um cartão para cada coisa nela.</translation>
    </message>
    <message id="Add %lld list%@">
        <source></source>
        <translation>Adicionar listas: %lld%@</translation>
    </message>
    <message id="Added %lld list%@.">
        <source></source>
        <translation>Listas adicionadas: %lld%@.</translation>
    </message>
    <message id="Imported %lld list%@, %lld card%@.">
        <source></source>
        <translation>Importado: %lld%@ listas, %lld%@ cartões.</translation>
    </message>
    <message id="Add a card">
        <source></source>
        <translation>Adicionar um cartão</translation>
    </message>
    <message id="Add a list">
        <source></source>
        <translation>Adicionar uma lista</translation>
    </message>
    <message id="Add a picture…">
        <source></source>
        <translation>Adicionar uma imagem…</translation>
    </message>
    <message id="Add card">
        <source></source>
        <translation>Adicionar cartão</translation>
    </message>
    <message id="Add list">
        <source></source>
        <translation>Adicionar lista</translation>
    </message>
    <message id="Add or import">
        <source></source>
        <translation>Adicionar ou importar</translation>
    </message>
    <message id="Add to board">
        <source></source>
        <translation>Adicionar ao quadro</translation>
    </message>
    <message id="Animation">
        <source></source>
        <translation>Animação</translation>
    </message>
    <message id="Board">
        <source></source>
        <translation>Quadro</translation>
    </message>
    <message id="Body, sleep and the numbers you watch">
        <source></source>
        <translation>Corpo, sono e os números que você acompanha</translation>
    </message>
    <message id="Card">
        <source></source>
        <translation>Cartão</translation>
    </message>
    <message id="Change picture…">
        <source></source>
        <translation>Alterar imagem…</translation>
    </message>
    <message id="Choose a Trello JSON export, or a Notion CSV or Markdown export.">
        <source></source>
        <translation>Escolha uma exportação JSON do Trello, ou uma exportação CSV ou Markdown do Notion.</translation>
    </message>
    <message id="Choose background picture…">
        <source></source>
        <translation>Escolher imagem de fundo…</translation>
    </message>
    <message id="Cool Things To Do">
        <source></source>
        <translation>Coisas legais para fazer</translation>
    </message>
    <message id="Creation">
        <source></source>
        <translation>Criação</translation>
    </message>
    <message id="Daily Protocol">
        <source></source>
        <translation>Protocolo diário</translation>
    </message>
    <message id="Delete card">
        <source></source>
        <translation>Excluir cartão</translation>
    </message>
    <message id="Delete list">
        <source></source>
        <translation>Excluir lista</translation>
    </message>
    <message id="Dreams, trips and big swings">
        <source></source>
        <translation>Sonhos, viagens e grandes apostas</translation>
    </message>
    <message id="Engraving">
        <source></source>
        <translation>Gravura</translation>
    </message>
    <message id="Enter a card">
        <source></source>
        <translation>Digite um cartão</translation>
    </message>
    <message id="From Apple Notes or any text (paste)…">
        <source></source>
        <translation>Do Apple Notes ou qualquer texto (colar)…</translation>
    </message>
    <message id="From Notion (CSV or Markdown export)…">
        <source></source>
        <translation>Do Notion (exportação CSV ou Markdown)…</translation>
    </message>
    <message id="From Trello (JSON export)…">
        <source></source>
        <translation>Do Trello (exportação JSON)…</translation>
    </message>
    <message id="Goal">
        <source></source>
        <translation>Meta</translation>
    </message>
    <message id="Gratitude">
        <source></source>
        <translation>Gratidão</translation>
    </message>
    <message id="Health">
        <source></source>
        <translation>Saúde</translation>
    </message>
    <message id="How money gets built, one lever a day">
        <source></source>
        <translation>Como o dinheiro é construído, uma alavanca por dia</translation>
    </message>
    <message id="Import from Trello">
        <source></source>
        <translation>Importar do Trello</translation>
    </message>
    <message id="In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in &quot;:&quot; starts a list; each bullet or line under it is a card.">
        <source></source>
        <translation>No Apple Notes, selecione o texto da nota e copie-o (Ctrl+A, Ctrl+C), depois cole aqui. Um título ou uma linha terminada em ":" começa uma lista; cada marcador ou linha abaixo é um cartão.</translation>
    </message>
    <message id="Include example cards">
        <source></source>
        <translation>Incluir cartões de exemplo</translation>
    </message>
    <message id="Ink">
        <source></source>
        <translation>Nanquim</translation>
    </message>
    <message id="Life Vision">
        <source></source>
        <translation>Visão de vida</translation>
    </message>
    <message id="List name">
        <source></source>
        <translation>Nome da lista</translation>
    </message>
    <message id="Me">
        <source></source>
        <translation>Eu</translation>
    </message>
    <message id="Move left">
        <source></source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message id="Move right">
        <source></source>
        <translation>Mover para a direita</translation>
    </message>
    <message id="Move to">
        <source></source>
        <translation>Mover para</translation>
    </message>
    <message id="My Values">
        <source></source>
        <translation>Meus valores</translation>
    </message>
    <message id="My people">
        <source></source>
        <translation>Minha gente</translation>
    </message>
    <message id="My work">
        <source></source>
        <translation>Meu trabalho</translation>
    </message>
    <message id="No lists or cards were found in it.">
        <source></source>
        <translation>Nenhuma lista ou cartão foi encontrado nele.</translation>
    </message>
    <message id="Nothing to add yet.">
        <source></source>
        <translation>Nada para adicionar ainda.</translation>
    </message>
    <message id="Notion boards: export as CSV or Markdown, then use Add or import.">
        <source></source>
        <translation>Quadros do Notion: exporte como CSV ou Markdown e use Adicionar ou importar.</translation>
    </message>
    <message id="Painting your scene… this takes about half a minute.">
        <source></source>
        <translation>Pintando sua cena… isso leva cerca de meio minuto.</translation>
    </message>
    <message id="Painting">
        <source></source>
        <translation>Pintura</translation>
    </message>
    <message id="Paste a note">
        <source></source>
        <translation>Cole uma nota</translation>
    </message>
    <message id="Paste from Notes">
        <source></source>
        <translation>Colar do Notas</translation>
    </message>
    <message id="Pick any. You can rename, reorder or delete them later.">
        <source></source>
        <translation>Escolha quantas quiser. Você pode renomear, reordenar ou excluir depois.</translation>
    </message>
    <message id="Pictures">
        <source></source>
        <translation>Imagens</translation>
    </message>
    <message id="Proof, as the year goes">
        <source></source>
        <translation>Provas, ao longo do ano</translation>
    </message>
    <message id="Relationships">
        <source></source>
        <translation>Relacionamentos</translation>
    </message>
    <message id="Reminders">
        <source></source>
        <translation>Lembretes</translation>
    </message>
    <message id="Remove background">
        <source></source>
        <translation>Remover fundo</translation>
    </message>
    <message id="Remove">
        <source></source>
        <translation>Remover</translation>
    </message>
    <message id="Rename">
        <source></source>
        <translation>Renomear</translation>
    </message>
    <message id="Sign in under Account to make pictures.">
        <source></source>
        <translation>Entre em Conta para criar imagens.</translation>
    </message>
    <message id="Spirit">
        <source></source>
        <translation>Espírito</translation>
    </message>
    <message id="Start with suggested lists">
        <source></source>
        <translation>Começar com listas sugeridas</translation>
    </message>
    <message id="Suggested lists with examples…">
        <source></source>
        <translation>Listas sugeridas com exemplos…</translation>
    </message>
    <message id="Suggested lists">
        <source></source>
        <translation>Listas sugeridas</translation>
    </message>
    <message id="That needs a gem. Get more from Gems in the sidebar.">
        <source></source>
        <translation>Isso precisa de uma gema. Consiga mais em Gemas, na barra lateral.</translation>
    </message>
    <message id="The few things that matter most today">
        <source></source>
        <translation>As poucas coisas que mais importam hoje</translation>
    </message>
    <message id="The questions you ask every week">
        <source></source>
        <translation>As perguntas que você faz toda semana</translation>
    </message>
    <message id="The rules you run on">
        <source></source>
        <translation>As regras que guiam você</translation>
    </message>
    <message id="Van Gogh">
        <source></source>
        <translation>Van Gogh</translation>
    </message>
    <message id="Vision Now">
        <source></source>
        <translation>Visão agora</translation>
    </message>
    <message id="Visualize my best self">
        <source></source>
        <translation>Visualizar meu melhor eu</translation>
    </message>
    <message id="Visualize · 1 gem">
        <source></source>
        <translation>Visualizar · 1 gema</translation>
    </message>
    <message id="Watercolour">
        <source></source>
        <translation>Aquarela</translation>
    </message>
    <message id="Wealth">
        <source></source>
        <translation>Riqueza</translation>
    </message>
    <message id="Weekly Review">
        <source></source>
        <translation>Revisão semanal</translation>
    </message>
    <message id="What already supports you">
        <source></source>
        <translation>O que já apoia você</translation>
    </message>
    <message id="What keeps you grounded">
        <source></source>
        <translation>O que mantém você centrado</translation>
    </message>
    <message id="What you make and put into the world">
        <source></source>
        <translation>O que você cria e coloca no mundo</translation>
    </message>
    <message id="What you need to hear on a hard day">
        <source></source>
        <translation>O que você precisa ouvir num dia difícil</translation>
    </message>
    <message id="Which parts of life do you track?">
        <source></source>
        <translation>Quais partes da vida você acompanha?</translation>
    </message>
    <message id="Your non-negotiables, in order">
        <source></source>
        <translation>Seus inegociáveis, em ordem</translation>
    </message>
    <message id="A column for each part of your life you track, a card for each thing in it.">
        <source></source>
        <translation>Uma coluna para cada parte da vida que você acompanha, um cartão para cada coisa nela.</translation>
    </message>
    <message id="Paint it">
        <source></source>
        <translation>Pintar</translation>
    </message>
    <message id="Painting…">
        <source></source>
        <translation>Pintando…</translation>
    </message>
    <message id="Something went wrong.">
        <source></source>
        <translation>Algo deu errado.</translation>
    </message>
    <message id="Couldn't reach Torvanel. It tries again in 15 minutes.">
        <source></source>
        <translation>Não foi possível conectar ao Torvanel. Uma nova tentativa será feita em 15 minutos.</translation>
    </message>
    <message id="1 day from your iPhone">
        <source></source>
        <translation>1 dia do seu iPhone</translation>
    </message>
    <message id="%lld days from your iPhone">
        <source></source>
        <translation>%lld dias do seu iPhone</translation>
    </message>
    <message id="%@ · #%lld of %lld">
        <source></source>
        <translation>%@ · nº %lld de %lld</translation>
    </message>
    <message id="%@ · %lld-day streak">
        <source></source>
        <translation>%@ · sequência de %lld dias</translation>
    </message>
    <message id="%lld kept · %lld open">
        <source></source>
        <translation>%lld cumpridos · %lld em aberto</translation>
    </message>
    <message id="A day earlier">
        <source></source>
        <translation>Um dia antes</translation>
    </message>
    <message id="A day later">
        <source></source>
        <translation>Um dia depois</translation>
    </message>
    <message id="Commit">
        <source></source>
        <translation>Assumir</translation>
    </message>
    <message id="Copy, e-mail or save">
        <source></source>
        <translation>Copiar, enviar ou salvar</translation>
    </message>
    <message id="E-mail…">
        <source></source>
        <translation>E-mail…</translation>
    </message>
    <message id="For someone who isn't on Torvanel. It holds your numbers, your commitments, today's finished tasks and your goals' titles.">
        <source></source>
        <translation>Para quem não está no Torvanel. Inclui seus números, seus compromissos, as tarefas concluídas hoje e os títulos das suas metas.</translation>
    </message>
    <message id="I commit to…">
        <source></source>
        <translation>Eu me comprometo a…</translation>
    </message>
    <message id="Keep your word">
        <source></source>
        <translation>Cumpra sua palavra</translation>
    </message>
    <message id="Link with a friend, compete as a team, and make promises with dates.">
        <source></source>
        <translation>Conecte-se com um amigo, compita em equipe e faça promessas com data.</translation>
    </message>
    <message id="Make one promise with a date">
        <source></source>
        <translation>Faça uma promessa com data</translation>
    </message>
    <message id="One specific promise with a date beats five vague ones.">
        <source></source>
        <translation>Uma promessa específica com data vale mais que cinco vagas.</translation>
    </message>
    <message id="Save as text file…">
        <source></source>
        <translation>Salvar como arquivo de texto…</translation>
    </message>
    <message id="Say it out loud to someone.">
        <source></source>
        <translation>Diga isso em voz alta a alguém.</translation>
    </message>
    <message id="Send a check-in anywhere">
        <source></source>
        <translation>Enviar um check-in para qualquer lugar</translation>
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
        <translation>Sua equipe Ridid</translation>
    </message>
    <message id="Your Torvanel partner">
        <source></source>
        <translation>Seu parceiro no Torvanel</translation>
    </message>
    <message id="Your commitments">
        <source></source>
        <translation>Seus compromissos</translation>
    </message>
    <message id="Your people · for a hard night">
        <source></source>
        <translation>Sua gente · para uma noite difícil</translation>
    </message>
    <message id="by %@">
        <source></source>
        <translation>até %@</translation>
    </message>
    <message id="invite a friend">
        <source></source>
        <translation>convide um amigo</translation>
    </message>
    <message id="kept">
        <source></source>
        <translation>cumprido</translation>
    </message>
    <message id="linked">
        <source></source>
        <translation>conectado</translation>
    </message>
    <message id="overdue · %@">
        <source></source>
        <translation>atrasado · %@</translation>
    </message>
    <message id="start or join one">
        <source></source>
        <translation>crie ou entre em uma</translation>
    </message>
    <message id="#%lld">
        <source></source>
        <translation>#%lld</translation>
    </message>
    <message id="#%lld of %lld teams this week">
        <source></source>
        <translation>nº %lld de %lld equipes nesta semana</translation>
    </message>
    <message id="2 to 8 people. Your team's Ridid is everyone's 7-day average, and a missed day counts as zero.">
        <source></source>
        <translation>De 2 a 8 pessoas. O Ridid da sua equipe é a média de 7 dias de todos, e um dia perdido conta como zero.</translation>
    </message>
    <message id="A team of %lld">
        <source></source>
        <translation>Uma equipe de %lld</translation>
    </message>
    <message id="Anyone with this code can join for 7 days, up to 8 people.">
        <source></source>
        <translation>Qualquer pessoa com este código pode entrar por 7 dias, até 8 pessoas.</translation>
    </message>
    <message id="Check in on Today to add your score. A missed day counts as zero for the team.">
        <source></source>
        <translation>Faça o check-in em Hoje para somar sua pontuação. Um dia perdido conta como zero para a equipe.</translation>
    </message>
    <message id="Checked in today">
        <source></source>
        <translation>Fez check-in hoje</translation>
    </message>
    <message id="Days in a row everyone checked in">
        <source></source>
        <translation>Dias seguidos em que todos fizeram check-in</translation>
    </message>
    <message id="Global board">
        <source></source>
        <translation>Placar global</translation>
    </message>
    <message id="Join %@">
        <source></source>
        <translation>Entrar em %@</translation>
    </message>
    <message id="Join %@? %lld people are in it.">
        <source></source>
        <translation>Entrar em %@? Há %lld pessoas nela.</translation>
    </message>
    <message id="Join %@? %lld person is in it.">
        <source></source>
        <translation>Entrar em %@? Há %lld pessoa nela.</translation>
    </message>
    <message id="Join a team">
        <source></source>
        <translation>Entrar em uma equipe</translation>
    </message>
    <message id="Leave">
        <source></source>
        <translation>Sair</translation>
    </message>
    <message id="Leave this team?">
        <source></source>
        <translation>Sair desta equipe?</translation>
    </message>
    <message id="Look up">
        <source></source>
        <translation>Procurar</translation>
    </message>
    <message id="Make an invite code">
        <source></source>
        <translation>Criar um código de convite</translation>
    </message>
    <message id="New code">
        <source></source>
        <translation>Novo código</translation>
    </message>
    <message id="Not yet today">
        <source></source>
        <translation>Ainda não hoje</translation>
    </message>
    <message id="Sending today's score…">
        <source></source>
        <translation>Enviando a pontuação de hoje…</translation>
    </message>
    <message id="Show on the global board">
        <source></source>
        <translation>Mostrar no placar global</translation>
    </message>
    <message id="Sign in under Account to start or join a team.">
        <source></source>
        <translation>Entre em Conta para criar uma equipe ou entrar em uma.</translation>
    </message>
    <message id="Start a team">
        <source></source>
        <translation>Crie uma equipe</translation>
    </message>
    <message id="Start team">
        <source></source>
        <translation>Criar equipe</translation>
    </message>
    <message id="TEAM ZOVOZ · 7 DAYS">
        <source></source>
        <translation>ZOVOZ DA EQUIPE · 7 DIAS</translation>
    </message>
    <message id="Team is full">
        <source></source>
        <translation>A equipe está cheia</translation>
    </message>
    <message id="Team name">
        <source></source>
        <translation>Nome da equipe</translation>
    </message>
    <message id="The board shows rank, size and score. Never your team's name.">
        <source></source>
        <translation>O placar mostra posição, tamanho e pontuação. Nunca o nome da sua equipe.</translation>
    </message>
    <message id="Would be #%lld of %lld · not on the board">
        <source></source>
        <translation>Seria nº %lld de %lld · fora do placar</translation>
    </message>
    <message id="Your name they'll see">
        <source></source>
        <translation>Seu nome que eles verão</translation>
    </message>
    <message id="Your scores leave with you. If you're the last one, the team ends.">
        <source></source>
        <translation>Suas pontuações saem com você. Se você for o último, a equipe acaba.</translation>
    </message>
    <message id="Your team">
        <source></source>
        <translation>Sua equipe</translation>
    </message>
    <message id="Your team sees your name, today's check-in and your 7-day average. Nothing else.">
        <source></source>
        <translation>Sua equipe vê seu nome, o check-in de hoje e sua média de 7 dias. Nada mais.</translation>
    </message>
    <message id="%@ hasn't turned cheers on">
        <source></source>
        <translation>%@ não ativou os incentivos</translation>
    </message>
    <message id="%@ is cheering you on today.">
        <source></source>
        <translation>%@ está torcendo por você hoje.</translation>
    </message>
    <message id="Accept cheers">
        <source></source>
        <translation>Aceitar incentivos</translation>
    </message>
    <message id="Cheer %@ on">
        <source></source>
        <translation>Incentivar %@</translation>
    </message>
    <message id="Cheered today">
        <source></source>
        <translation>Incentivado hoje</translation>
    </message>
    <message id="Copy code">
        <source></source>
        <translation>Copiar código</translation>
    </message>
    <message id="Copy link">
        <source></source>
        <translation>Copiar link</translation>
    </message>
    <message id="E-mail link…">
        <source></source>
        <translation>Enviar link por e-mail…</translation>
    </message>
    <message id="Hasn't shared yet">
        <source></source>
        <translation>Ainda não compartilhou</translation>
    </message>
    <message id="Invite a friend">
        <source></source>
        <translation>Convide um amigo</translation>
    </message>
    <message id="It ends for both of you, with every cheer.">
        <source></source>
        <translation>Termina para os dois, com todos os incentivos.</translation>
    </message>
    <message id="Join %@ as their partner?">
        <source></source>
        <translation>Ser parceiro de %@?</translation>
    </message>
    <message id="Join with a code">
        <source></source>
        <translation>Entrar com um código</translation>
    </message>
    <message id="Leave this partnership?">
        <source></source>
        <translation>Sair desta parceria?</translation>
    </message>
    <message id="One cheer a day">
        <source></source>
        <translation>Um incentivo por dia</translation>
    </message>
    <message id="One use, for 7 days. They enter it in Torvanel on their phone or computer.">
        <source></source>
        <translation>Uso único, por 7 dias. A pessoa digita no Torvanel no celular ou no computador.</translation>
    </message>
    <message id="Shared %@">
        <source></source>
        <translation>Compartilhado %@</translation>
    </message>
    <message id="Sign in under Account to link with a partner on Torvanel.">
        <source></source>
        <translation>Entre em Conta para se conectar a um parceiro no Torvanel.</translation>
    </message>
    <message id="You have an open code; a new one replaces it.">
        <source></source>
        <translation>Você tem um código aberto; um novo o substitui.</translation>
    </message>
    <message id="You share only your last seven days and your streak. Nothing from your journal, goals or chats.">
        <source></source>
        <translation>Você compartilha só seus últimos sete dias e sua sequência. Nada do diário, das metas ou das conversas.</translation>
    </message>
    <message id="You're linked. Your partner's days show here once their app shares.">
        <source></source>
        <translation>Vocês estão conectados. Os dias do seu parceiro aparecem aqui assim que o app dele compartilhar.</translation>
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
        <translation>Faltam %lld de Essência para o nível %lld. Só se ganha com o que você faz.</translation>
    </message>
    <message id="A full day">
        <source></source>
        <translation>Um dia completo</translation>
    </message>
    <message id="Ascend">
        <source></source>
        <translation>Ascender</translation>
    </message>
    <message id="Ascend to %@?">
        <source></source>
        <translation>Ascender a %@?</translation>
    </message>
    <message id="Ascendance">
        <source></source>
        <translation>Ascensão</translation>
    </message>
    <message id="Ascendance %@ · %@">
        <source></source>
        <translation>Ascensão %@ · %@</translation>
    </message>
    <message id="At level %lld you can ascend, ten times, keeping your level.">
        <source></source>
        <translation>No nível %lld você pode ascender, dez vezes, mantendo seu nível.</translation>
    </message>
    <message id="Aurora">
        <source></source>
        <translation>Aurora</translation>
    </message>
    <message id="Bronze">
        <source></source>
        <translation>Bronze</translation>
    </message>
    <message id="Bronze emblem">
        <source></source>
        <translation>Emblema de bronze</translation>
    </message>
    <message id="Celestial">
        <source></source>
        <translation>Celestial</translation>
    </message>
    <message id="Celestial emblem + star particles">
        <source></source>
        <translation>Emblema celestial + partículas de estrelas</translation>
    </message>
    <message id="Cosmos">
        <source></source>
        <translation>Cosmos</translation>
    </message>
    <message id="Cross to the next rank">
        <source></source>
        <translation>Passe para a próxima patente</translation>
    </message>
    <message id="Dawn">
        <source></source>
        <translation>Alvorada</translation>
    </message>
    <message id="Diamond">
        <source></source>
        <translation>Diamante</translation>
    </message>
    <message id="Diamond emblem + sparkle">
        <source></source>
        <translation>Emblema de diamante + brilho</translation>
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
        <translation>Emblema eterno + brilho pulsante</translation>
    </message>
    <message id="Gold">
        <source></source>
        <translation>Ouro</translation>
    </message>
    <message id="Gold emblem + golden XP bar">
        <source></source>
        <translation>Emblema de ouro + barra de progresso dourada</translation>
    </message>
    <message id="In Settings › Vellmora">
        <source></source>
        <translation>Em Configurações › Vellmora</translation>
    </message>
    <message id="LV %lld">
        <source></source>
        <translation>NV %lld</translation>
    </message>
    <message id="Level %lld · %@">
        <source></source>
        <translation>Nível %lld · %@</translation>
    </message>
    <message id="Level %lld · %@. %lld Essence to level %lld. Click for your rank.">
        <source></source>
        <translation>Nível %lld · %@. Faltam %lld de Essência para o nível %lld. Clique para ver sua patente.</translation>
    </message>
    <message id="Level %lld, the top. Click for your rank.">
        <source></source>
        <translation>Nível %lld, o mais alto. Clique para ver sua patente.</translation>
    </message>
    <message id="Max Ascendance: legendary status">
        <source></source>
        <translation>Ascensão máxima: status lendário</translation>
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
        <translation>Emblema de obsidiana + aura sombria</translation>
    </message>
    <message id="Personalities earned with rank">
        <source></source>
        <translation>Personalidades conquistadas com a patente</translation>
    </message>
    <message id="Platinum">
        <source></source>
        <translation>Platina</translation>
    </message>
    <message id="Platinum emblem + animated ring">
        <source></source>
        <translation>Emblema de platina + anel animado</translation>
    </message>
    <message id="Reach level %lld first">
        <source></source>
        <translation>Alcance primeiro o nível %lld</translation>
    </message>
    <message id="Sanctum">
        <source></source>
        <translation>Santuário</translation>
    </message>
    <message id="Scenes · behind every page">
        <source></source>
        <translation>Cenas · atrás de cada página</translation>
    </message>
    <message id="Silver">
        <source></source>
        <translation>Prata</translation>
    </message>
    <message id="Silver emblem + title glow">
        <source></source>
        <translation>Emblema de prata + título brilhante</translation>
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
        <translation>O nível mais alto.</translation>
    </message>
    <message id="Titles">
        <source></source>
        <translation>Títulos</translation>
    </message>
    <message id="Transcendent">
        <source></source>
        <translation>Transcendente</translation>
    </message>
    <message id="Unascended">
        <source></source>
        <translation>Sem ascensão</translation>
    </message>
    <message id="Unlocks at level %lld">
        <source></source>
        <translation>Desbloqueia no nível %lld</translation>
    </message>
    <message id="Unranked">
        <source></source>
        <translation>Sem patente</translation>
    </message>
    <message id="Use %@">
        <source></source>
        <translation>Usar %@</translation>
    </message>
    <message id="You did every part of today, your first full day.">
        <source></source>
        <translation>Você fez cada parte de hoje: seu primeiro dia completo.</translation>
    </message>
    <message id="You did every part of today. That makes %lld full days.">
        <source></source>
        <translation>Você fez cada parte de hoje. Já são %lld dias completos.</translation>
    </message>
    <message id="You keep your level. Your emblem changes.">
        <source></source>
        <translation>Você mantém seu nível. Seu emblema muda.</translation>
    </message>
    <message id="A shield covered this day">
        <source></source>
        <translation>Um escudo cobriu este dia</translation>
    </message>
    <message id="Bars show days kept in each period; the white mark is the period before. The number is your Ridid change.">
        <source></source>
        <translation>As barras mostram os dias cumpridos em cada período; a marca branca é o período anterior. O número é a sua variação de Ridid.</translation>
    </message>
    <message id="Best streak">
        <source></source>
        <translation>Melhor sequência</translation>
    </message>
    <message id="Daily">
        <source></source>
        <translation>Diário</translation>
    </message>
    <message id="Weekly">
        <source></source>
        <translation>Semanal</translation>
    </message>
    <message id="Monthly">
        <source></source>
        <translation>Mensal</translation>
    </message>
    <message id="Every 7 kept days earns a shield, and you can hold 3. A missed day spends one automatically, so one slip never breaks your streak.">
        <source></source>
        <translation>A cada 7 dias cumpridos você ganha um escudo, e pode ter 3. Um dia perdido gasta um automaticamente, então um deslize nunca quebra sua sequência.</translation>
    </message>
    <message id="Last period">
        <source></source>
        <translation>Período anterior</translation>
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
        <translation>Presente, mais brilhante quanto mais alinhado</translation>
    </message>
    <message id="Streak">
        <source></source>
        <translation>Sequência</translation>
    </message>
    <message id="This month">
        <source></source>
        <translation>Este mês</translation>
    </message>
    <message id="days kept">
        <source></source>
        <translation>dias cumpridos</translation>
    </message>
    <message id="kept today">
        <source></source>
        <translation>cumprido hoje</translation>
    </message>
    <message id="today is still open">
        <source></source>
        <translation>hoje ainda está aberto</translation>
    </message>
    <message id="without shields">
        <source></source>
        <translation>sem escudos</translation>
    </message>
    <message id="BEST">
        <source></source>
        <translation>MELHOR</translation>
    </message>
    <message id="Balance the inner &amp; outer world · %@">
        <source></source>
        <translation>Equilibre o mundo interior e exterior · %@</translation>
    </message>
    <message id="Copy picture">
        <source></source>
        <translation>Copiar imagem</translation>
    </message>
    <message id="DAY ALIGNED">
        <source></source>
        <translation>DIA ALINHADO</translation>
    </message>
    <message id="DAYS ALIGNED">
        <source></source>
        <translation>DIAS ALINHADOS</translation>
    </message>
    <message id="Open with…">
        <source></source>
        <translation>Abrir com…</translation>
    </message>
    <message id="SHIELDS">
        <source></source>
        <translation>ESCUDOS</translation>
    </message>
    <message id="Save as…">
        <source></source>
        <translation>Salvar como…</translation>
    </message>
    <message id="Share streak">
        <source></source>
        <translation>Compartilhar sequência</translation>
    </message>
    <message id="Show in folder">
        <source></source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="THIS WEEK">
        <source></source>
        <translation>ESTA SEMANA</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the month before).">
        <source></source>
        <translation>%lld de %lld dias cumpridos (%lld no mês anterior).</translation>
    </message>
    <message id="%lld of %lld days kept (%lld the week before).">
        <source></source>
        <translation>%lld de %lld dias cumpridos (%lld na semana anterior).</translation>
    </message>
    <message id="Check in a few more days to compare today with your week.">
        <source></source>
        <translation>Faça o check-in por mais alguns dias para comparar hoje com a sua semana.</translation>
    </message>
    <message id="Check in on Ridid to see today against your week.">
        <source></source>
        <translation>Faça o check-in no Ridid para ver hoje em relação à sua semana.</translation>
    </message>
    <message id="Easing">
        <source></source>
        <translation>Diminuindo</translation>
    </message>
    <message id="Not started">
        <source></source>
        <translation>Ainda não começou</translation>
    </message>
    <message id="Picking up">
        <source></source>
        <translation>Ganhando ritmo</translation>
    </message>
    <message id="Rate Ridid on %lld days to see its trend.">
        <source></source>
        <translation>Avalie o Ridid em %lld dias para ver a tendência.</translation>
    </message>
    <message id="Ridid down %lld across the month.">
        <source></source>
        <translation>Ridid caiu %lld ao longo do mês.</translation>
    </message>
    <message id="Ridid down %lld across the week.">
        <source></source>
        <translation>Ridid caiu %lld ao longo da semana.</translation>
    </message>
    <message id="Ridid up %lld across the month.">
        <source></source>
        <translation>Ridid subiu %lld ao longo do mês.</translation>
    </message>
    <message id="Ridid up %lld across the week.">
        <source></source>
        <translation>Ridid subiu %lld ao longo da semana.</translation>
    </message>
    <message id="Rising">
        <source></source>
        <translation>Subindo</translation>
    </message>
    <message id="Showing up">
        <source></source>
        <translation>Presente</translation>
    </message>
    <message id="Steady">
        <source></source>
        <translation>Estável</translation>
    </message>
    <message id="Today&#x27;s Ridid is %@ against your last seven days.">
        <source></source>
        <translation>O Ridid de hoje está em %@ em relação aos seus últimos sete dias.</translation>
    </message>
    <message id="Can't reach the Torvanel server at %@.">
        <source></source>
        <translation>Não foi possível acessar o servidor da Torvanel em %@.</translation>
    </message>
    <message id="The Vellmora couldn't plan that right now.">
        <source></source>
        <translation>Seu Vellmora não conseguiu planejar isso agora.</translation>
    </message>
    <message id="Calendar is off. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>O calendário está desativado. Ative-o em Ostrelle OS → Configurações → Calendário.</translation>
    </message>
    <message id="Couldn't add it to Calendar: %@">
        <source></source>
        <translation>Não foi possível adicionar ao calendário: %@</translation>
    </message>
    <message id="no calendar takes new events.">
        <source></source>
        <translation>nenhum calendário aceita novos eventos.</translation>
    </message>
    <message id="Let Ostrelle OS use your calendars?">
        <source></source>
        <translation>Permitir que o Ostrelle OS use seus calendários?</translation>
    </message>
    <message id="Ostrelle OS reads today's events to plan around them and adds the blocks you choose, each with a reminder, to the calendar picked in Settings → Calendar. You can change this there any time.">
        <source></source>
        <translation>O Ostrelle OS lê os eventos de hoje para planejar em torno deles e adiciona os blocos que você escolher, cada um com um lembrete, ao calendário escolhido em Configurações → Calendário. Você pode mudar isso lá a qualquer momento.</translation>
    </message>
    <message id="Default calendar">
        <source></source>
        <translation>Calendário padrão</translation>
    </message>
    <message id="Add new events to">
        <source></source>
        <translation>Adicionar novos eventos a</translation>
    </message>
    <message id="Taoism">
        <source></source>
        <translation>Taoísmo</translation>
    </message>
    <message id="Interfaith">
        <source></source>
        <translation>Inter-religioso</translation>
    </message>
    <message id="Letting go">
        <source></source>
        <translation>Deixar ir</translation>
    </message>
    <message id="Stoic">
        <source></source>
        <translation>Estoico</translation>
    </message>
    <message id="Amen">
        <source></source>
        <translation>Amém</translation>
    </message>
    <message id="Hold…">
        <source></source>
        <translation>Segure…</translation>
    </message>
    <message id="Hold for Amen">
        <source></source>
        <translation>Segure para dizer amém</translation>
    </message>
    <message id="Press and hold to finish the prayer. It keeps today's streak.">
        <source></source>
        <translation>Pressione e segure para concluir a oração. Isso mantém a sequência de hoje.</translation>
    </message>
    <message id="Today's prayer">
        <source></source>
        <translation>Oração de hoje</translation>
    </message>
    <message id="Tonight's prayer">
        <source></source>
        <translation>Oração desta noite</translation>
    </message>
    <message id="Prayed today">
        <source></source>
        <translation>Orou hoje</translation>
    </message>
    <message id="Under a minute">
        <source></source>
        <translation>Menos de um minuto</translation>
    </message>
    <message id="The next prayer for %@">
        <source></source>
        <translation>A próxima oração para %@</translation>
    </message>
    <message id="Save this prayer">
        <source></source>
        <translation>Salvar esta oração</translation>
    </message>
    <message id="+ Essence · %lld day%@ of prayer">
        <source></source>
        <translation>+ Essência · dias de oração: %lld%@</translation>
    </message>
    <message id="What do you need?">
        <source></source>
        <translation>Do que você precisa?</translation>
    </message>
    <message id="Another">
        <source></source>
        <translation>Outra</translation>
    </message>
    <message id="Prayers load with the app build.">
        <source></source>
        <translation>As orações são carregadas com a versão do app.</translation>
    </message>
    <message id="You've prayed today">
        <source></source>
        <translation>Você orou hoje</translation>
    </message>
    <message id="%lld day%@ of prayer">
        <source></source>
        <translation>Dias de oração: %lld%@</translation>
    </message>
    <message id="Saved · %lld">
        <source></source>
        <translation>Salvas · %lld</translation>
    </message>
    <message id="%n prayers" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n oração</numerusform>
            <numerusform>%n orações</numerusform>
        </translation>
    </message>
    <message id="For what you carry">
        <source></source>
        <translation>Para o que você carrega</translation>
    </message>
    <message id="Sacred traditions">
        <source></source>
        <translation>Tradições sagradas</translation>
    </message>
    <message id="Prayer &amp; surrender">
        <source></source>
        <translation>Oração e entrega</translation>
    </message>
    <message id="Bring it to God, to Source, to your higher self.">
        <source></source>
        <translation>Leve a Deus, à Fonte, ao seu eu superior.</translation>
    </message>
    <message id="Every day, more than a billion people pray. Today you're one of them.">
        <source></source>
        <translation>Todos os dias, mais de um bilhão de pessoas oram. Hoje você é uma delas.</translation>
    </message>
    <message id="Pray to">
        <source></source>
        <translation>Orar a</translation>
    </message>
    <message id="Lord">
        <source></source>
        <translation>Senhor</translation>
    </message>
    <message id="God">
        <source></source>
        <translation>Deus</translation>
    </message>
    <message id="Universe">
        <source></source>
        <translation>Universo</translation>
    </message>
    <message id="Changes how the house prayers open.">
        <source></source>
        <translation>Muda como começam as orações da casa.</translation>
    </message>
    <message id="Public-domain translations; each names its edition.">
        <source></source>
        <translation>Traduções em domínio público; cada uma cita sua edição.</translation>
    </message>
    <message id="Bookmark a prayer to keep it here.">
        <source></source>
        <translation>Salve uma oração para guardá-la aqui.</translation>
    </message>
    <message id="%@ left · %@">
        <source></source>
        <translation>faltam %@ · %@</translation>
    </message>
    <message id="%lld min">
        <source></source>
        <translation>%lld min</translation>
    </message>
    <message id="%n minutes of coherence." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de coerência.</numerusform>
            <numerusform>%n minutos de coerência.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of box breath." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de respiração quadrada.</numerusform>
            <numerusform>%n minutos de respiração quadrada.</numerusform>
        </translation>
    </message>
    <message id="%n minutes of long exhale." numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n minuto de expiração longa.</numerusform>
            <numerusform>%n minutos de expiração longa.</numerusform>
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
        <translation>Alguns minutos de respiração tranquila. Mantém sua sequência e rende Essência.</translation>
    </message>
    <message id="Box breath">
        <source></source>
        <translation>Respiração quadrada</translation>
    </message>
    <message id="Breathe again">
        <source></source>
        <translation>Respirar de novo</translation>
    </message>
    <message id="Breathe out">
        <source></source>
        <translation>Expire</translation>
    </message>
    <message id="Coherence">
        <source></source>
        <translation>Coerência</translation>
    </message>
    <message id="Come back to your body.">
        <source></source>
        <translation>Volte para o seu corpo.</translation>
    </message>
    <message id="End early">
        <source></source>
        <translation>Encerrar antes</translation>
    </message>
    <message id="Five in, five out. Steady and even.">
        <source></source>
        <translation>Cinco para dentro, cinco para fora. Estável e uniforme.</translation>
    </message>
    <message id="Four in, hold, out, hold. Clears the head.">
        <source></source>
        <translation>Quatro para dentro, pausa, fora, pausa. Clareia a mente.</translation>
    </message>
    <message id="Hold">
        <source></source>
        <translation>Pausa</translation>
    </message>
    <message id="In four, hold seven, out eight. For winding down.">
        <source></source>
        <translation>Quatro para dentro, sete de pausa, oito para fora. Para desacelerar.</translation>
    </message>
    <message id="Length">
        <source></source>
        <translation>Duração</translation>
    </message>
    <message id="Out longer than in. Calms the body.">
        <source></source>
        <translation>Expirar por mais tempo que inspirar. Acalma o corpo.</translation>
    </message>
    <message id="Today's streak is kept.">
        <source></source>
        <translation>A sequência de hoje foi mantida.</translation>
    </message>
    <message id="Vellmora Guidance">
        <source></source>
        <translation>Orientação da Vellmora</translation>
    </message>
    <message id="Stays on this computer. %@ only offers to help you reach them, and never contacts anyone.">
        <source></source>
        <translation>Fica neste computador. %@ só se oferece para ajudar você a falar com essas pessoas e nunca entra em contato com ninguém.</translation>
    </message>
    <message id="%lld day%@ in two weeks">
        <source></source>
        <translation>%lld%@ dia(s) em duas semanas</translation>
    </message>
    <message id="%lld of %lld chosen">
        <source></source>
        <translation>%lld de %lld escolhidos</translation>
    </message>
    <message id="Add">
        <source></source>
        <translation>Adicionar</translation>
    </message>
    <message id="Copies a message and opens your mail or messaging app where there is one. You send it.">
        <source></source>
        <translation>Copia uma mensagem e abre seu app de e-mail ou de mensagens, se houver um. Quem envia é você.</translation>
    </message>
    <message id="Honesty">
        <source></source>
        <translation>Honestidade</translation>
    </message>
    <message id="Courage">
        <source></source>
        <translation>Coragem</translation>
    </message>
    <message id="Family">
        <source></source>
        <translation>Família</translation>
    </message>
    <message id="Faith">
        <source></source>
        <translation>Fé</translation>
    </message>
    <message id="Craft">
        <source></source>
        <translation>Ofício</translation>
    </message>
    <message id="Freedom">
        <source></source>
        <translation>Liberdade</translation>
    </message>
    <message id="Kindness">
        <source></source>
        <translation>Gentileza</translation>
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
        <translation>Crescimento</translation>
    </message>
    <message id="Service">
        <source></source>
        <translation>Serviço</translation>
    </message>
    <message id="Fills as your intentions serve %@ and you keep them. Seven kept days fill it.">
        <source></source>
        <translation>Enche conforme suas intenções servem a %@ e você as cumpre. Sete dias cumpridos o enchem.</translation>
    </message>
    <message id="Message %@">
        <source></source>
        <translation>Mensagem para %@</translation>
    </message>
    <message id="Name">
        <source></source>
        <translation>Nome</translation>
    </message>
    <message id="Name your orlin.">
        <source></source>
        <translation>Dê nome ao seu orlin.</translation>
    </message>
    <message id="Not served yet">
        <source></source>
        <translation>Ainda não servido</translation>
    </message>
    <message id="Or in your own words">
        <source></source>
        <translation>Ou com suas próprias palavras</translation>
    </message>
    <message id="Phone or email (optional)">
        <source></source>
        <translation>Telefone ou e-mail (opcional)</translation>
    </message>
    <message id="Three things you want your days to stand for. Each morning's intention can serve one of them.">
        <source></source>
        <translation>Três coisas que você quer que seus dias representem. A intenção de cada manhã pode servir a uma delas.</translation>
    </message>
    <message id="You · Values">
        <source></source>
        <translation>Você · Valores</translation>
    </message>
    <message id="Your orlin">
        <source></source>
        <translation>Seu orlin</translation>
    </message>
    <message id="An ending">
        <source></source>
        <translation>Um fim</translation>
    </message>
    <message id="The in-between">
        <source></source>
        <translation>O meio do caminho</translation>
    </message>
    <message id="A new beginning">
        <source></source>
        <translation>Um novo começo</translation>
    </message>
    <message id="%@ can suggest words from what you tell her. The words you save are yours, and she uses them as written.">
        <source></source>
        <translation>%@ pode sugerir palavras a partir do que você contar a ela. As palavras que você salva são suas, e ela as usa como estão escritas.</translation>
    </message>
    <message id="A job, a relationship, a place, or a version of yourself that no longer fits. Naming the season changes how %@ talks with you.">
        <source></source>
        <translation>Um emprego, um relacionamento, um lugar ou uma versão de você que já não cabe. Dar nome a essa fase muda como %@ conversa com você.</translation>
    </message>
    <message id="A pivot season">
        <source></source>
        <translation>Uma fase de virada</translation>
    </message>
    <message id="An identity, a role, a habit…">
        <source></source>
        <translation>Uma identidade, um papel, um hábito…</translation>
    </message>
    <message id="Arjuna sank upon his chariot-seat,">
        <source></source>
        <translation>Arjuna afundou no assento de seu carro,</translation>
    </message>
    <message id="And let fall bow and arrows, sick at heart.">
        <source></source>
        <translation>e deixou cair arco e flechas, com o coração aflito.</translation>
    </message>
    <message id="Are you outgrowing something?">
        <source></source>
        <translation>Você está deixando algo para trás?</translation>
    </message>
    <message id="Better thine own work is, though done with fault,">
        <source></source>
        <translation>Melhor é a tua própria obra, ainda que feita com falhas,</translation>
    </message>
    <message id="Bhagavad Gita %@ · Sir Edwin Arnold, 1885">
        <source></source>
        <translation>Bhagavad Gita %@ · Sir Edwin Arnold, 1885</translation>
    </message>
    <message id="Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.">
        <source></source>
        <translation>Feche alguns dias com a Noite e isto vai se preenchendo: o que você cumpriu, o que deixou ir e se fez pelo trabalho em si.</translation>
    </message>
    <message id="Emerging">
        <source></source>
        <translation>O que está surgindo</translation>
    </message>
    <message id="End this season">
        <source></source>
        <translation>Encerrar esta fase</translation>
    </message>
    <message id="Find it with %@">
        <source></source>
        <translation>Encontrar com %@</translation>
    </message>
    <message id="From the Bhagavad Gita">
        <source></source>
        <translation>Do Bhagavad Gita</translation>
    </message>
    <message id="From your Evening answers on this computer.">
        <source></source>
        <translation>Das suas respostas da Noite neste computador.</translation>
    </message>
    <message id="Help me find my dharma. Ask me one question at a time.">
        <source></source>
        <translation>Me ajude a encontrar meu dharma. Faça uma pergunta de cada vez.</translation>
    </message>
    <message id="Help me test whether this is really my dharma.">
        <source></source>
        <translation>Me ajude a testar se este é mesmo o meu dharma.</translation>
    </message>
    <message id="Hide earlier drafts">
        <source></source>
        <translation>Ocultar rascunhos anteriores</translation>
    </message>
    <message id="His own task as he may, even though he fail,">
        <source></source>
        <translation>sua própria tarefa como puder, ainda que falhe,</translation>
    </message>
    <message id="Holding steady">
        <source></source>
        <translation>O que se mantém firme</translation>
    </message>
    <message id="How it changed">
        <source></source>
        <translation>Como mudou</translation>
    </message>
    <message id="I think I might be outgrowing something. Help me tell whether this is a pivot season.">
        <source></source>
        <translation>Acho que talvez eu esteja deixando algo para trás. Me ajude a saber se esta é uma fase de virada.</translation>
    </message>
    <message id="I'm in a pivot season. Help me with where I am in it.">
        <source></source>
        <translation>Estou numa fase de virada. Me ajude com o ponto em que estou.</translation>
    </message>
    <message id="In your words">
        <source></source>
        <translation>Com suas palavras</translation>
    </message>
    <message id="In your words · draft %lld">
        <source></source>
        <translation>Com suas palavras · rascunho %lld</translation>
    </message>
    <message id="Let right deeds be">
        <source></source>
        <translation>Que as ações retas sejam</translation>
    </message>
    <message id="My dharma">
        <source></source>
        <translation>Meu dharma</translation>
    </message>
    <message id="My pivot season">
        <source></source>
        <translation>Minha fase de virada</translation>
    </message>
    <message id="Name it only if it fits.">
        <source></source>
        <translation>Dê esse nome só se fizer sentido.</translation>
    </message>
    <message id="Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.">
        <source></source>
        <translation>Oferecido como ensinamento do Gita, o mapa de uma tradição. A pergunta da Noite, pelo trabalho ou pelo que ele te traz, vem de 2.47.</translation>
    </message>
    <message id="Outgrowing">
        <source></source>
        <translation>O que está ficando para trás</translation>
    </message>
    <message id="Pivot season">
        <source></source>
        <translation>Fase de virada</translation>
    </message>
    <message id="Pivot season · since %@">
        <source></source>
        <translation>Fase de virada · desde %@</translation>
    </message>
    <message id="Say yes and %@ asks more and pushes less, grieves the old self with you, and won't take sides about the people involved.">
        <source></source>
        <translation>Diga sim e %@ vai perguntar mais e pressionar menos, viver com você o luto do seu antigo eu e não vai tomar partido sobre as pessoas envolvidas.</translation>
    </message>
    <message id="Talk about it with %@">
        <source></source>
        <translation>Conversar sobre isso com %@</translation>
    </message>
    <message id="Talk it through first">
        <source></source>
        <translation>Conversar primeiro</translation>
    </message>
    <message id="Than doing others' work, ev'n excellently.">
        <source></source>
        <translation>do que fazer a obra dos outros, mesmo que com excelência.</translation>
    </message>
    <message id="Than take tasks not his own, though they seem good.">
        <source></source>
        <translation>do que assumir tarefas que não são suas, ainda que pareçam boas.</translation>
    </message>
    <message id="The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.">
        <source></source>
        <translation>O Gita começa no desespero, no ponto de virada. O ensinamento vem depois, ao longo de uma longa conversa.</translation>
    </message>
    <message id="The work that's mine is…">
        <source></source>
        <translation>O trabalho que é meu é…</translation>
    </message>
    <message id="Thy motive, not the fruit which comes from them.">
        <source></source>
        <translation>teu motivo, não o fruto que delas vem.</translation>
    </message>
    <message id="What is yours to do?">
        <source></source>
        <translation>O que cabe a você fazer?</translation>
    </message>
    <message id="What stays true…">
        <source></source>
        <translation>O que continua verdadeiro…</translation>
    </message>
    <message id="What your evenings show · last 30 days">
        <source></source>
        <translation>O que suas noites mostram · últimos 30 dias</translation>
    </message>
    <message id="Who you're becoming…">
        <source></source>
        <translation>Quem você está se tornando…</translation>
    </message>
    <message id="William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.">
        <source></source>
        <translation>William Bridges descreveu uma transição como um fim, depois um meio do caminho confuso e então um novo começo. É no meio do caminho que o novo eu se forma.</translation>
    </message>
    <message id="Yes, I'm in one">
        <source></source>
        <translation>Sim, estou em uma</translation>
    </message>
    <message id="You · Dharma">
        <source></source>
        <translation>Você · Dharma</translation>
    </message>
    <message id="You · Season">
        <source></source>
        <translation>Você · Fase</translation>
    </message>
    <message id="Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.">
        <source></source>
        <translation>Seus valores dizem o que importa. Seu dharma é o trabalho que cabe a você, e você o encontra no que seus próprios dias mostram.</translation>
    </message>
    <message id="for the work">
        <source></source>
        <translation>pelo trabalho</translation>
    </message>
    <message id="for what it got you">
        <source></source>
        <translation>pelo que te trouxe</translation>
    </message>
    <message id="half">
        <source></source>
        <translation>pela metade</translation>
    </message>
    <message id="let go">
        <source></source>
        <translation>deixado ir</translation>
    </message>
    <message id="this is better, that one do">
        <source></source>
        <translation>isto é melhor, que se faça</translation>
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
        <translation>Adicionado para %1$@ às %2$@, com um lembrete 10 minutos antes.</translation>
    </message>
    <message id="Previous month">
        <source></source>
        <translation>Mês anterior</translation>
    </message>
    <message id="Next month">
        <source></source>
        <translation>Próximo mês</translation>
    </message>
    <message id="Add to Calendar">
        <source></source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message id="Schedule">
        <source></source>
        <translation>Agendar</translation>
    </message>
    <message id="When">
        <source></source>
        <translation>Quando</translation>
    </message>
    <message id="For">
        <source></source>
        <translation>Duração</translation>
    </message>
    <message id="Vellmora guidance">
        <source></source>
        <translation>Orientação da Vellmora</translation>
    </message>
    <message id="Breathe first">
        <source></source>
        <translation>Respirar primeiro</translation>
    </message>
    <message id="Not now · esc">
        <source></source>
        <translation>Agora não · Esc</translation>
    </message>
    <message id="Breathe with me first.">
        <source></source>
        <translation>Respire comigo primeiro.</translation>
    </message>
    <message id="%lld minutes · everything else steps back">
        <source></source>
        <translation>%lld minutos · todo o resto fica de lado</translation>
    </message>
    <message id="End focus">
        <source></source>
        <translation>Encerrar o foco</translation>
    </message>
    <message id="Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.">
        <source></source>
        <translation>Os outros apps continuam como estão: esta área de trabalho não deixa o Ostrelle OS ocultá-los.</translation>
    </message>
    <message id="Hear what matters most, then block everything else. %@">
        <source></source>
        <translation>Ouça o que mais importa e bloqueie todo o resto. %@</translation>
    </message>
    <message id="%lld open, fitted around your calendar">
        <source></source>
        <translation>%lld em aberto, encaixados na sua agenda</translation>
    </message>
    <message id="Fit your 3 things around your calendar">
        <source></source>
        <translation>Encaixe suas 3 coisas na sua agenda</translation>
    </message>
    <message id="What now?">
        <source></source>
        <translation>E agora?</translation>
    </message>
    <message id="One next move from your tasks, goals and how you feel">
        <source></source>
        <translation>Um próximo passo a partir das suas tarefas, metas e de como você se sente</translation>
    </message>
    <message id="Plan my day">
        <source></source>
        <translation>Plan my day</translation>
    </message>
    <message id="Your next move">
        <source></source>
        <translation>Seu próximo passo</translation>
    </message>
    <message id="Add to my 3 things">
        <source></source>
        <translation>Adicionar às minhas 3 coisas</translation>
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
        <translation>Uma das suas 3 coisas de hoje.</translation>
    </message>
    <message id="Step toward: %@">
        <source></source>
        <translation>Passo rumo a: %@</translation>
    </message>
    <message id="Nothing to place: add today's 3 things or goal steps first.">
        <source></source>
        <translation>Nada para encaixar: adicione primeiro suas 3 coisas de hoje ou passos das suas metas.</translation>
    </message>
    <message id="Plan my day needs to see your busy times. Turn it on in Ostrelle OS → Settings → Calendar.">
        <source></source>
        <translation>O Plan my day precisa ver seus horários ocupados. Ative em Ostrelle OS → Configurações → Calendário.</translation>
    </message>
    <message id="%lld didn't fit before 9 pm. Tomorrow is fine too.">
        <source></source>
        <translation>%lld não couberam antes das 21h. Amanhã também está bom.</translation>
    </message>
    <message id="Added %lld blocks to your calendar.">
        <source></source>
        <translation>%lld blocos adicionados à sua agenda.</translation>
    </message>
    <message id="Planned with Ostrelle OS.">
        <source></source>
        <translation>Planejado com o Ostrelle OS.</translation>
    </message>
    <message id="Your open tasks and goal steps, fitted around what's already in your calendar.">
        <source></source>
        <translation>Suas tarefas em aberto e passos das metas, encaixados no que já está na sua agenda.</translation>
    </message>
    <message id="Add a task to plan…">
        <source></source>
        <translation>Adicione uma tarefa para planejar…</translation>
    </message>
    <message id="Add all to Calendar">
        <source></source>
        <translation>Adicionar tudo ao calendário</translation>
    </message>
    <message id="%@ is reading it…">
        <source></source>
        <translation>%@ está lendo…</translation>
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
        <translation>Adicionar a este computador</translation>
    </message>
    <message id="Added to this computer">
        <source></source>
        <translation>Adicionado a este computador</translation>
    </message>
    <message id="Added · %@">
        <source></source>
        <translation>Adicionado · %@</translation>
    </message>
    <message id="Answer by voice">
        <source></source>
        <translation>Responder por voz</translation>
    </message>
    <message id="Ask %@ in Minds">
        <source></source>
        <translation>Perguntar a %@ em Mentes</translation>
    </message>
    <message id="Begin the day">
        <source></source>
        <translation>Começar o dia</translation>
    </message>
    <message id="Body">
        <source></source>
        <translation>Corpo</translation>
    </message>
    <message id="Calm">
        <source></source>
        <translation>Calma</translation>
    </message>
    <message id="Couldn't reach the guide catalog. Showing the guides that come with the app.">
        <source></source>
        <translation>Não foi possível acessar o catálogo de guias. Mostrando os guias que vêm com o app.</translation>
    </message>
    <message id="Daily protocol, as a list on your board">
        <source></source>
        <translation>Protocolo diário, como lista no seu quadro</translation>
    </message>
    <message id="Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.">
        <source></source>
        <translation>Cada um pode dar uma voz ao seu Vellmora, adicionar um protocolo diário e listas ao seu quadro e trazer as próprias perguntas de diário. Você pode mudar ou remover tudo o que ele adicionar.</translation>
    </message>
    <message id="Evening complete">
        <source></source>
        <translation>Noite concluída</translation>
    </message>
    <message id="Evening review">
        <source></source>
        <translation>Revisão da noite</translation>
    </message>
    <message id="Evening · Journal">
        <source></source>
        <translation>Noite · Diário</translation>
    </message>
    <message id="Evening: %@">
        <source></source>
        <translation>Noite: %@</translation>
    </message>
    <message id="Finish">
        <source></source>
        <translation>Concluir</translation>
    </message>
    <message id="Focus">
        <source></source>
        <translation>Foco</translation>
    </message>
    <message id="Free. You can remove it any time.">
        <source></source>
        <translation>Grátis. Você pode remover quando quiser.</translation>
    </message>
    <message id="Its questions on the Journal page">
        <source></source>
        <translation>As perguntas dele na página Diário</translation>
    </message>
    <message id="Its voice and journal questions stop. The board lists it added stay unless you take them out too.">
        <source></source>
        <translation>A voz e as perguntas de diário dele param. As listas que ele adicionou ao quadro ficam, a menos que você as remova também.</translation>
    </message>
    <message id="Journal questions">
        <source></source>
        <translation>Perguntas de diário</translation>
    </message>
    <message id="Lists for your vision board">
        <source></source>
        <translation>Listas para o seu quadro de visão</translation>
    </message>
    <message id="Look back over it">
        <source></source>
        <translation>Rever</translation>
    </message>
    <message id="Made by the Torvanel team and reviewed before they appear.">
        <source></source>
        <translation>Feitos pela equipe Torvanel e revisados antes de aparecerem.</translation>
    </message>
    <message id="Made by the Torvanel team. More arrive once the catalog opens.">
        <source></source>
        <translation>Feitos pela equipe Torvanel. Mais chegam quando o catálogo abrir.</translation>
    </message>
    <message id="Morning complete">
        <source></source>
        <translation>Manhã concluída</translation>
    </message>
    <message id="Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.">
        <source></source>
        <translation>Intenção da manhã e revisão da noite, com a resposta do seu Vellmora. Responda por voz quando quiser.</translation>
    </message>
    <message id="Morning · Journal">
        <source></source>
        <translation>Manhã · Diário</translation>
    </message>
    <message id="Morning: %@">
        <source></source>
        <translation>Manhã: %@</translation>
    </message>
    <message id="Next">
        <source></source>
        <translation>Próxima</translation>
    </message>
    <message id="No guides yet.">
        <source></source>
        <translation>Ainda não há guias.</translation>
    </message>
    <message id="Open the board">
        <source></source>
        <translation>Abrir o quadro</translation>
    </message>
    <message id="Programs that run inside your computer.">
        <source></source>
        <translation>Programas que rodam dentro do seu computador.</translation>
    </message>
    <message id="Purpose">
        <source></source>
        <translation>Propósito</translation>
    </message>
    <message id="Reading">
        <source></source>
        <translation>Leituras</translation>
    </message>
    <message id="Remove the guide and its board lists">
        <source></source>
        <translation>Remover o guia e as listas do quadro</translation>
    </message>
    <message id="Remove the guide, keep its cards">
        <source></source>
        <translation>Remover o guia, manter os cartões</translation>
    </message>
    <message id="Remove this guide?">
        <source></source>
        <translation>Remover este guia?</translation>
    </message>
    <message id="Set the day. Close the day.">
        <source></source>
        <translation>Defina o dia. Encerre o dia.</translation>
    </message>
    <message id="Stop voice">
        <source></source>
        <translation>Parar a voz</translation>
    </message>
    <message id="Update to version %lld">
        <source></source>
        <translation>Atualizar para a versão %lld</translation>
    </message>
    <message id="Write as much or as little as you like">
        <source></source>
        <translation>Escreva o quanto quiser, muito ou pouco</translation>
    </message>
    <message id="Write here">
        <source></source>
        <translation>Escreva aqui</translation>
    </message>
    <message id="You can let today be complete.">
        <source></source>
        <translation>Você pode deixar o dia de hoje se completar.</translation>
    </message>
    <message id="Your Vellmora asks each question out loud; answer by talking.">
        <source></source>
        <translation>Seu Vellmora faz cada pergunta em voz alta; responda falando.</translation>
    </message>
    <message id="Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.">
        <source></source>
        <translation>Seu Vellmora mantém as próprias regras de segurança e o cuidado em crises. Um guia só define o tom e o foco.</translation>
    </message>
    <message id="Your Vellmora speaks as %@">
        <source></source>
        <translation>Seu Vellmora fala como %@</translation>
    </message>
    <message id="Your Vellmora, as %@">
        <source></source>
        <translation>Seu Vellmora, como %@</translation>
    </message>
    <message id="Your direction is set.">
        <source></source>
        <translation>Sua direção está definida.</translation>
    </message>
    <message id="Your past mornings and evenings will appear here.">
        <source></source>
        <translation>Suas manhãs e noites passadas aparecerão aqui.</translation>
    </message>
    <message id="added">
        <source></source>
        <translation>adicionado</translation>
    </message>
    <message id="evening">
        <source></source>
        <translation>noite</translation>
    </message>
    <message id="journal">
        <source></source>
        <translation>diário</translation>
    </message>
    <message id="missed it? write it now">
        <source></source>
        <translation>perdeu? escreva agora</translation>
    </message>
    <message id="morning">
        <source></source>
        <translation>manhã</translation>
    </message>
    <message id="speaking through your Vellmora">
        <source></source>
        <translation>falando pelo seu Vellmora</translation>
    </message>
    <message id="tonight">
        <source></source>
        <translation>hoje à noite</translation>
    </message>
    <message id="written">
        <source></source>
        <translation>escrito</translation>
    </message>
    <message id="Morning Revivovud">
        <source></source>
        <translation>Revivovud da manhã</translation>
    </message>
    <message id="Choose what matters today.">
        <source></source>
        <translation>Escolha o que importa hoje.</translation>
    </message>
    <message id="Evening Reflection">
        <source></source>
        <translation>Reflexão da noite</translation>
    </message>
    <message id="Review today and choose what comes next.">
        <source></source>
        <translation>Revise o dia e escolha o que vem depois.</translation>
    </message>
    <message id="How do you feel right now?">
        <source></source>
        <translation>Como você se sente agora?</translation>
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
        <translation>Cheio de vida</translation>
    </message>
    <message id="What do you appreciate in your life?">
        <source></source>
        <translation>O que você valoriza na sua vida?</translation>
    </message>
    <message id="How will you keep your peace today?">
        <source></source>
        <translation>Como você vai manter sua paz hoje?</translation>
    </message>
    <message id="What are you building toward?">
        <source></source>
        <translation>Rumo a que você está construindo?</translation>
    </message>
    <message id="What 3 tasks would make me feel accomplished to finish?">
        <source></source>
        <translation>Quais 3 tarefas me fariam sentir realizado ao terminar?</translation>
    </message>
    <message id="What is in my control?">
        <source></source>
        <translation>O que está sob meu controle?</translation>
    </message>
    <message id="What is not in my control?">
        <source></source>
        <translation>O que não está sob meu controle?</translation>
    </message>
    <message id="What thought would I like to release before I start my day?">
        <source></source>
        <translation>Que pensamento eu gostaria de soltar antes de começar o dia?</translation>
    </message>
    <message id="Who do you want to be today?">
        <source></source>
        <translation>Quem você quer ser hoje?</translation>
    </message>
    <message id="How did today leave you?">
        <source></source>
        <translation>Como o dia de hoje deixou você?</translation>
    </message>
    <message id="Where were you at your best today?">
        <source></source>
        <translation>Onde você esteve no seu melhor hoje?</translation>
    </message>
    <message id="Is there a moment you would handle differently?">
        <source></source>
        <translation>Há algum momento que você lidaria de outro jeito?</translation>
    </message>
    <message id="Did anything important go unfinished?">
        <source></source>
        <translation>Algo importante ficou por terminar?</translation>
    </message>
    <message id="Did you mostly respond or react?">
        <source></source>
        <translation>Você mais respondeu ou reagiu?</translation>
    </message>
    <message id="What guided your choices today?">
        <source></source>
        <translation>O que guiou suas escolhas hoje?</translation>
    </message>
    <message id="Does this reflect the person you want to be?">
        <source></source>
        <translation>Isso reflete a pessoa que você quer ser?</translation>
    </message>
    <message id="What is one thing you will do tomorrow?">
        <source></source>
        <translation>Qual é uma coisa que você vai fazer amanhã?</translation>
    </message>
    <message id="What would you like to let go of?">
        <source></source>
        <translation>Do que você gostaria de se desapegar?</translation>
    </message>
    <message id="Masked">
        <source></source>
        <translation>Mascarado</translation>
    </message>
    <message id="Guarded">
        <source></source>
        <translation>Reservado</translation>
    </message>
    <message id="Mixed">
        <source></source>
        <translation>Misto</translation>
    </message>
    <message id="Mostly me">
        <source></source>
        <translation>Quase eu</translation>
    </message>
    <message id="Fully me">
        <source></source>
        <translation>Totalmente eu</translation>
    </message>
    <message id="Honest about your limits, no mask, no performance.">
        <source></source>
        <translation>Honesto sobre seus limites, sem máscara, sem encenação.</translation>
    </message>
    <message id="Morning">
        <source></source>
        <translation>Manhã</translation>
    </message>
    <message id="Afternoon">
        <source></source>
        <translation>Tarde</translation>
    </message>
    <message id="Evening">
        <source></source>
        <translation>Noite</translation>
    </message>
    <message id="Any time">
        <source></source>
        <translation>A qualquer hora</translation>
    </message>
    <message id="Hydrate + electrolytes">
        <source></source>
        <translation>Hidratar + eletrólitos</translation>
    </message>
    <message id="No phone for the first 15 minutes">
        <source></source>
        <translation>Sem celular nos primeiros 15 minutos</translation>
    </message>
    <message id="Prayer, silence or grounding">
        <source></source>
        <translation>Oração, silêncio ou aterramento</translation>
    </message>
    <message id="Move, walk or stretch">
        <source></source>
        <translation>Mover, caminhar ou alongar</translation>
    </message>
    <message id="Train">
        <source></source>
        <translation>Treinar</translation>
    </message>
    <message id="Read one insight">
        <source></source>
        <translation>Ler uma ideia</translation>
    </message>
    <message id="Caffeine cutoff by 3:30 PM">
        <source></source>
        <translation>Sem cafeína depois das 15h30</translation>
    </message>
    <message id="One meaningful connection">
        <source></source>
        <translation>Uma conexão significativa</translation>
    </message>
    <message id="Protect the sleep window">
        <source></source>
        <translation>Proteger o horário de sono</translation>
    </message>
    <message id="%lld per day">
        <source></source>
        <translation>%lld por dia</translation>
    </message>
    <message id="1 per day">
        <source></source>
        <translation>1 por dia</translation>
    </message>
    <message id="%@ · rest day">
        <source></source>
        <translation>%@ · dia de descanso</translation>
    </message>
    <message id="%@ · %lld-day streak · best %lld">
        <source></source>
        <translation>%@ · sequência de %lld dias · melhor %lld</translation>
    </message>
    <message id="%@ · best %lld">
        <source></source>
        <translation>%@ · melhor %lld</translation>
    </message>
    <message id="%lld of %lld done">
        <source></source>
        <translation>%lld de %lld feitos</translation>
    </message>
    <message id="%lld/%lld">
        <source></source>
        <translation>%lld/%lld</translation>
    </message>
    <message id="Done. Tap again to undo.">
        <source></source>
        <translation>Feito. Toque de novo para desfazer.</translation>
    </message>
    <message id="Log one">
        <source></source>
        <translation>Registrar uma</translation>
    </message>
    <message id="How true to yourself were you today?">
        <source></source>
        <translation>Quão fiel a si mesmo você foi hoje?</translation>
    </message>
    <message id="Edit…">
        <source></source>
        <translation>Editar…</translation>
    </message>
    <message id="Delete habit">
        <source></source>
        <translation>Excluir hábito</translation>
    </message>
    <message id="today">
        <source></source>
        <translation>hoje</translation>
    </message>
    <message id="Habit, e.g. Walk 8–12k steps">
        <source></source>
        <translation>Hábito, ex.: Caminhar 8–12 mil passos</translation>
    </message>
    <message id="due days">
        <source></source>
        <translation>dias previstos</translation>
    </message>
    <message id="New habits">
        <source></source>
        <translation>Novos hábitos</translation>
    </message>
    <message id="What will you do every day?">
        <source></source>
        <translation>O que você vai fazer todo dia?</translation>
    </message>
    <message id="Or your own">
        <source></source>
        <translation>Ou um seu</translation>
    </message>
    <message id="Edit habit">
        <source></source>
        <translation>Editar hábito</translation>
    </message>
    <message id="Delete">
        <source></source>
        <translation>Excluir</translation>
    </message>
    <message id="Due now">
        <source></source>
        <translation>Para agora</translation>
    </message>
    <message id="New habit">
        <source></source>
        <translation>Novo hábito</translation>
    </message>
    <message id="Start with a few small habits.">
        <source></source>
        <translation>Comece com alguns hábitos pequenos.</translation>
    </message>
    <message id="Pick a few to start. Each one has a target, the days it's due and a time of day.">
        <source></source>
        <translation>Escolha alguns para começar. Cada um tem uma meta, os dias previstos e um horário do dia.</translation>
    </message>
    <message id="Choose your habits">
        <source></source>
        <translation>Escolha seus hábitos</translation>
    </message>
    <message id="Day">
        <source></source>
        <translation>Dia</translation>
    </message>
    <message id="Week">
        <source></source>
        <translation>Semana</translation>
    </message>
    <message id="Month">
        <source></source>
        <translation>Mês</translation>
    </message>
    <message id="Year">
        <source></source>
        <translation>Ano</translation>
    </message>
    <message id="daily zovoz review">
        <source></source>
        <translation>revisão zovoz diária</translation>
    </message>
    <message id="weekly zovoz review">
        <source></source>
        <translation>revisão zovoz semanal</translation>
    </message>
    <message id="monthly zovoz review">
        <source></source>
        <translation>revisão zovoz mensal</translation>
    </message>
    <message id="yearly zovoz review">
        <source></source>
        <translation>revisão zovoz anual</translation>
    </message>
    <message id="%lld done">
        <source></source>
        <translation>%lld feitas</translation>
    </message>
    <message id="%lld appreciated">
        <source></source>
        <translation>%lld gratidões</translation>
    </message>
    <message id="%lld redirects">
        <source></source>
        <translation>%lld redirecionamentos</translation>
    </message>
    <message id="Next day">
        <source></source>
        <translation>Próximo dia</translation>
    </message>
    <message id="Next week">
        <source></source>
        <translation>Próxima semana</translation>
    </message>
    <message id="Next year">
        <source></source>
        <translation>Próximo ano</translation>
    </message>
    <message id="Your Vellmora reads this day's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Seu Vellmora lê os check-ins, as tarefas concluídas e as gratidões deste dia e depois aponta suas vitórias, uma mudança e seu foco.</translation>
    </message>
    <message id="Your Vellmora reads this week's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Seu Vellmora lê os check-ins, as tarefas concluídas e as gratidões desta semana e depois aponta suas vitórias, uma mudança e seu foco.</translation>
    </message>
    <message id="Your Vellmora reads this month's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Seu Vellmora lê os check-ins, as tarefas concluídas e as gratidões deste mês e depois aponta suas vitórias, uma mudança e seu foco.</translation>
    </message>
    <message id="Your Vellmora reads this year's check-ins, finished tasks and appreciations, then names your wins, one change, and your focus.">
        <source></source>
        <translation>Seu Vellmora lê os check-ins, as tarefas concluídas e as gratidões deste ano e depois aponta suas vitórias, uma mudança e seu foco.</translation>
    </message>
    <message id="Ridid my day">
        <source></source>
        <translation>Ridid meu dia</translation>
    </message>
    <message id="Ridid my week">
        <source></source>
        <translation>Ridid minha semana</translation>
    </message>
    <message id="Ridid my month">
        <source></source>
        <translation>Ridid meu mês</translation>
    </message>
    <message id="Ridid my year">
        <source></source>
        <translation>Ridid meu ano</translation>
    </message>
    <message id="Wins">
        <source></source>
        <translation>Vitórias</translation>
    </message>
    <message id="Adjust">
        <source></source>
        <translation>Ajustar</translation>
    </message>
    <message id="Review again">
        <source></source>
        <translation>Revisar de novo</translation>
    </message>
    <message id="Look back, then zovoz">
        <source></source>
        <translation>Olhe para trás, depois zovoz</translation>
    </message>
    <message id="Daily, weekly, monthly, yearly. What you did, one honest change, and where to point next.">
        <source></source>
        <translation>Diária, semanal, mensal, anual. O que você fez, uma mudança honesta e para onde apontar em seguida.</translation>
    </message>
    <message id="Add a picture of what it looks like when it's real">
        <source></source>
        <translation>Adicione uma imagem de como vai ser quando for real</translation>
    </message>
    <message id="Name what you're building.">
        <source></source>
        <translation>Dê nome ao que você está construindo.</translation>
    </message>
    <message id="Today's 3 things are full. Finish or clear one first.">
        <source></source>
        <translation>As 3 coisas de hoje estão cheias. Conclua ou limpe uma primeiro.</translation>
    </message>
    <message id="What you're becoming">
        <source></source>
        <translation>O que você está se tornando</translation>
    </message>
    <message id="%lld%%">
        <source></source>
        <translation>%lld%%</translation>
    </message>
    <message id="A goal here is a promise to yourself with a reason and a first step today.">
        <source></source>
        <translation>Aqui, uma meta é uma promessa a si mesmo, com um motivo e um primeiro passo hoje.</translation>
    </message>
    <message id="Add goal">
        <source></source>
        <translation>Adicionar meta</translation>
    </message>
    <message id="Add your first goal">
        <source></source>
        <translation>Adicione sua primeira meta</translation>
    </message>
    <message id="Because %@">
        <source></source>
        <translation>Porque %@</translation>
    </message>
    <message id="Break into weekly steps">
        <source></source>
        <translation>Dividir em passos semanais</translation>
    </message>
    <message id="Choose a picture for &quot;%@&quot;">
        <source></source>
        <translation>Escolha uma imagem para "%@"</translation>
    </message>
    <message id="Done: %@">
        <source></source>
        <translation>Feito: %@</translation>
    </message>
    <message id="Hit">
        <source></source>
        <translation>Alcançada</translation>
    </message>
    <message id="How today">
        <source></source>
        <translation>Como hoje</translation>
    </message>
    <message id="Mark as hit">
        <source></source>
        <translation>Marcar como alcançada</translation>
    </message>
    <message id="Mark done: %@">
        <source></source>
        <translation>Marcar como feito: %@</translation>
    </message>
    <message id="Mark not done">
        <source></source>
        <translation>Marcar como não feita</translation>
    </message>
    <message id="New goal">
        <source></source>
        <translation>Nova meta</translation>
    </message>
    <message id="Progress">
        <source></source>
        <translation>Progresso</translation>
    </message>
    <message id="Re-plan steps">
        <source></source>
        <translation>Replanejar passos</translation>
    </message>
    <message id="Remove goal">
        <source></source>
        <translation>Remover meta</translation>
    </message>
    <message id="Run 3 km after work">
        <source></source>
        <translation>Correr 3 km depois do trabalho</translation>
    </message>
    <message id="Run a half marathon">
        <source></source>
        <translation>Correr uma meia maratona</translation>
    </message>
    <message id="So my body keeps up with what I want from life">
        <source></source>
        <translation>Para que meu corpo acompanhe o que quero da vida</translation>
    </message>
    <message id="Steps">
        <source></source>
        <translation>Passos</translation>
    </message>
    <message id="The goal">
        <source></source>
        <translation>A meta</translation>
    </message>
    <message id="Up to three. See it, name why it matters, then make it real today.">
        <source></source>
        <translation>Até três. Visualize, diga por que importa e torne real hoje.</translation>
    </message>
    <message id="What are you building?">
        <source></source>
        <translation>O que você está construindo?</translation>
    </message>
    <message id="Why it matters">
        <source></source>
        <translation>Por que importa</translation>
    </message>
    <message id="across your goals">
        <source></source>
        <translation>em todas as suas metas</translation>
    </message>
    <message id="done this week">
        <source></source>
        <translation>feitos nesta semana</translation>
    </message>
    <message id="of 3">
        <source></source>
        <translation>de 3</translation>
    </message>
    <message id="From Ostrelle OS.">
        <source></source>
        <translation>Do Ostrelle OS.</translation>
    </message>
    <message id="Why it matters: %@">
        <source></source>
        <translation>Por que importa: %@</translation>
    </message>
    <message id="All set">
        <source></source>
        <translation>Tudo pronto</translation>
    </message>
    <message id="Allow all">
        <source></source>
        <translation>Permitir tudo</translation>
    </message>
    <message id="Already have the Torvanel app? Use the same sign-in.">
        <source></source>
        <translation>Já tem o app Torvanel? Use o mesmo login.</translation>
    </message>
    <message id="Block what pulls you away. When it calls, the Vellmora redirects you.">
        <source></source>
        <translation>Bloqueie o que te distrai. Quando chamar, o Vellmora redireciona você.</translation>
    </message>
    <message id="Calendar and browser control are asked the first time you use them.">
        <source></source>
        <translation>Calendário e controle do navegador são pedidos na primeira vez que você os usar.</translation>
    </message>
    <message id="Check for updates">
        <source></source>
        <translation>Verificar atualizações</translation>
    </message>
    <message id="Checked %@">
        <source></source>
        <translation>Verificado %@</translation>
    </message>
    <message id="Checking…">
        <source></source>
        <translation>Verificando…</translation>
    </message>
    <message id="Checks for updates on its own.">
        <source></source>
        <translation>Verifica atualizações sozinho.</translation>
    </message>
    <message id="Couldn't check. Try again in a moment.">
        <source></source>
        <translation>Não foi possível verificar. Tente de novo daqui a pouco.</translation>
    </message>
    <message id="Downloading Ostrelle OS %@…">
        <source></source>
        <translation>Baixando o Ostrelle OS %@…</translation>
    </message>
    <message id="Free every day: 5 Quibras and 3 Rudiz Ov screen reads. After that, 1 gem each.">
        <source></source>
        <translation>Grátis todo dia: 5 Quibras e 3 leituras de tela do Rudiz Ov. Depois, 1 gema cada.</translation>
    </message>
    <message id="Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.">
        <source></source>
        <translation>Grátis. Uma conta para o app Torvanel e este computador; é ela que dá voz ao Vellmora.</translation>
    </message>
    <message id="Guard me">
        <source></source>
        <translation>Me proteja</translation>
    </message>
    <message id="Hear your higher self, get the one thing to do, and let everything else step back.">
        <source></source>
        <translation>Ouça seu eu superior, receba a única coisa a fazer e deixe todo o resto ficar para trás.</translation>
    </message>
    <message id="Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay on this computer.">
        <source></source>
        <translation>As respostas ao diário enviam o que você escreveu. Seus check-ins, metas, diário e bloqueios ficam neste computador.</translation>
    </message>
    <message id="Let the Vellmora see and hear">
        <source></source>
        <translation>Deixe o Vellmora ver e ouvir</translation>
    </message>
    <message id="Meet your Vellmora.">
        <source></source>
        <translation>Conheça seu Vellmora.</translation>
    </message>
    <message id="Microphone &amp; Speech">
        <source></source>
        <translation>Microfone e fala</translation>
    </message>
    <message id="Morning and Evening are on. Name your orlin in You, and change anything in Settings. Ctrl+/ shows every shortcut.">
        <source></source>
        <translation>Manhã e Noite estão ativadas. Dê um nome ao seu orlin em Você e mude o que quiser em Configurações. Ctrl+/ mostra todos os atalhos.</translation>
    </message>
    <message id="Nothing is stored or used for training, and nothing is sent unless you ask.">
        <source></source>
        <translation>Nada é guardado nem usado para treinamento, e nada é enviado a menos que você pergunte.</translation>
    </message>
    <message id="Open settings">
        <source></source>
        <translation>Abrir configurações</translation>
    </message>
    <message id="Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.">
        <source></source>
        <translation>Pressione Ctrl+Alt+Espaço sobre qualquer coisa. O Vellmora olha e diz o que significa.</translation>
    </message>
    <message id="Rudiz Ov: hear your higher self and focus on the one thing.">
        <source></source>
        <translation>Rudiz Ov: ouça seu eu superior e foque na única coisa.</translation>
    </message>
    <message id="See all">
        <source></source>
        <translation>Ver todos</translation>
    </message>
    <message id="Set once">
        <source></source>
        <translation>Configure uma vez</translation>
    </message>
    <message id="Share with the Vellmora when you ask">
        <source></source>
        <translation>Compartilhar com o Vellmora quando você perguntar</translation>
    </message>
    <message id="Sign in any time at the foot of the sidebar: asking, Rudiz Ov and voice need an account.">
        <source></source>
        <translation>Entre quando quiser no pé da barra lateral: perguntar, Rudiz Ov e voz precisam de uma conta.</translation>
    </message>
    <message id="Sign in or create your account">
        <source></source>
        <translation>Entre ou crie sua conta</translation>
    </message>
    <message id="So the Vellmora can see what you point at, only when you press the hotkey.">
        <source></source>
        <translation>Para o Vellmora ver o que você aponta, só quando você aperta o atalho.</translation>
    </message>
    <message id="Takes about a minute.">
        <source></source>
        <translation>Leva cerca de um minuto.</translation>
    </message>
    <message id="Tap to ask about anything. Hold to draw on the screen and say what you want; let go to ask. Esc closes.">
        <source></source>
        <translation>Toque para perguntar sobre qualquer coisa. Segure para desenhar na tela e dizer o que quer; solte para perguntar. Esc fecha.</translation>
    </message>
    <message id="The Vellmora looks at what's on your screen behind this window and names one thing. Uses one of today's free quibras.">
        <source></source>
        <translation>O Vellmora olha o que está na sua tela atrás desta janela e aponta uma coisa. Usa uma das quibras grátis de hoje.</translation>
    </message>
    <message id="Three switches, once. Nothing is sent unless you ask.">
        <source></source>
        <translation>Três chaves, uma vez só. Nada é enviado a menos que você pergunte.</translation>
    </message>
    <message id="Try a quibra now">
        <source></source>
        <translation>Experimente uma quibra agora</translation>
    </message>
    <message id="Turn sharing off">
        <source></source>
        <translation>Desativar o compartilhamento</translation>
    </message>
    <message id="What's shared, exactly">
        <source></source>
        <translation>O que é compartilhado, exatamente</translation>
    </message>
    <message id="What's under your cursor goes to the Torvanel server for an answer. Never stored or trained on.">
        <source></source>
        <translation>O que está sob o cursor vai para o servidor Torvanel para uma resposta. Nunca é guardado nem usado para treinamento.</translation>
    </message>
    <message id="When you ask, a screenshot of the screen under your cursor, the text near it, your question and the words of your last few quibras from the past five minutes go to the Torvanel server, which asks an SI (AI) model for the answer.">
        <source></source>
        <translation>Quando você pergunta, uma captura da tela sob o cursor, o texto próximo, sua pergunta e as palavras das suas últimas quibras dos cinco minutos anteriores vão para o servidor Torvanel, que pede a resposta a um modelo de SI (IA).</translation>
    </message>
    <message id="Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your human self, one real move at a time.">
        <source></source>
        <translation>Sabedoria no momento em que você precisa, sobre qualquer coisa na tela. Seu eu superior guiando seu eu humano, um passo real de cada vez.</translation>
    </message>
    <message id="You're in.">
        <source></source>
        <translation>Você entrou.</translation>
    </message>
    <message id="You're ready">
        <source></source>
        <translation>Você está pronto</translation>
    </message>
    <message id="You're up to date.">
        <source></source>
        <translation>Você está em dia.</translation>
    </message>
    <message id="Your Vellmora, voice, gems and plan are the same as in the Torvanel app.">
        <source></source>
        <translation>Seu Vellmora, voz, gemas e plano são os mesmos do app Torvanel.</translation>
    </message>
    <message id="Complete screen access">
        <source></source>
        <translation>Concluir o acesso à tela</translation>
    </message>
    <message id="Couldn't reset it. Linux keeps no switch for this: on the login screen, choose an X11 session, then open Ostrelle OS again.">
        <source></source>
        <translation>Não foi possível redefinir. O Linux não tem uma chave para isso: na tela de login, escolha uma sessão X11 e abra o Ostrelle OS de novo.</translation>
    </message>
    <message id="Drag up">
        <source></source>
        <translation>Arraste para cima</translation>
    </message>
    <message id="Grant Access">
        <source></source>
        <translation>Conceder acesso</translation>
    </message>
    <message id="It's already there">
        <source></source>
        <translation>Já está lá</translation>
    </message>
    <message id="It's on">
        <source></source>
        <translation>Está ativado</translation>
    </message>
    <message id="Log out, choose the X11 or Xorg session on the login screen, and log in again.">
        <source></source>
        <translation>Saia, escolha a sessão X11 ou Xorg na tela de login e entre de novo.</translation>
    </message>
    <message id="Not on yet. This session can't let any app read the screen: log in with an X11 session.">
        <source></source>
        <translation>Ainda não está ativado. Esta sessão não deixa nenhum app ler a tela: entre com uma sessão X11.</translation>
    </message>
    <message id="On an X11 desktop Ostrelle OS may read the screen under your pointer. Under Wayland no app may.">
        <source></source>
        <translation>Em um desktop X11, o Ostrelle OS pode ler a tela sob o ponteiro. No Wayland, nenhum app pode.</translation>
    </message>
    <message id="Open your desktop's settings again">
        <source></source>
        <translation>Abrir de novo as configurações do desktop</translation>
    </message>
    <message id="Press Grant Access to check the Vellmora can see your screen.">
        <source></source>
        <translation>Pressione Conceder acesso para verificar se o Vellmora consegue ver sua tela.</translation>
    </message>
    <message id="Reading the screen needs X11">
        <source></source>
        <translation>Ler a tela exige X11</translation>
    </message>
    <message id="Reopen Ostrelle OS">
        <source></source>
        <translation>Reabrir o Ostrelle OS</translation>
    </message>
    <message id="Reopen to finish">
        <source></source>
        <translation>Reabra para concluir</translation>
    </message>
    <message id="Reset and ask again">
        <source></source>
        <translation>Redefinir e perguntar de novo</translation>
    </message>
    <message id="Screen access is on">
        <source></source>
        <translation>O acesso à tela está ativado</translation>
    </message>
    <message id="Skip the drag, it's in the list">
        <source></source>
        <translation>Pular o arrasto, já está na lista</translation>
    </message>
    <message id="Switch to an X11 session">
        <source></source>
        <translation>Mude para uma sessão X11</translation>
    </message>
    <message id="Switched on and still not working? This session may not allow it at all.">
        <source></source>
        <translation>Ativou e ainda não funciona? Esta sessão pode não permitir isso de jeito nenhum.</translation>
    </message>
    <message id="The Vellmora sees only when you press the hotkey.">
        <source></source>
        <translation>O Vellmora só vê quando você aperta o atalho.</translation>
    </message>
    <message id="The screen can be read now. Ostrelle OS needs a restart to start seeing.">
        <source></source>
        <translation>Agora a tela pode ser lida. O Ostrelle OS precisa reiniciar para começar a ver.</translation>
    </message>
    <message id="Your desktop's settings have no switch for reading the screen. It works in an X11 session.">
        <source></source>
        <translation>As configurações do seu desktop não têm uma chave para ler a tela. Funciona em uma sessão X11.</translation>
    </message>
    <message id="3 things to accomplish">
        <source></source>
        <translation>3 coisas para realizar</translation>
    </message>
    <message id="Feel alive">
        <source></source>
        <translation>Sentir-se vivo</translation>
    </message>
    <message id="Appreciate">
        <source></source>
        <translation>Agradecer</translation>
    </message>
    <message id="Ridid check-in">
        <source></source>
        <translation>Check-in Ridid</translation>
    </message>
    <message id="Your next small step">
        <source></source>
        <translation>Seu próximo pequeno passo</translation>
    </message>
    <message id="Where you're slipping">
        <source></source>
        <translation>Onde você está escorregando</translation>
    </message>
    <message id="add three">
        <source></source>
        <translation>adicione três</translation>
    </message>
    <message id="set">
        <source></source>
        <translation>definido</translation>
    </message>
    <message id="open">
        <source></source>
        <translation>aberto</translation>
    </message>
    <message id="%lld of 3">
        <source></source>
        <translation>%lld de 3</translation>
    </message>
    <message id="morning written">
        <source></source>
        <translation>manhã escrita</translation>
    </message>
    <message id="morning open">
        <source></source>
        <translation>manhã em aberto</translation>
    </message>
    <message id="evening written">
        <source></source>
        <translation>noite escrita</translation>
    </message>
    <message id="%lld today">
        <source></source>
        <translation>%lld hoje</translation>
    </message>
    <message id="%lld of 5">
        <source></source>
        <translation>%lld de 5</translation>
    </message>
    <message id="balance %lld">
        <source></source>
        <translation>saldo %lld</translation>
    </message>
    <message id="prayed">
        <source></source>
        <translation>oração feita</translation>
    </message>
    <message id="nothing">
        <source></source>
        <translation>nada</translation>
    </message>
    <message id="Show all %lld">
        <source></source>
        <translation>Mostrar todos (%lld)</translation>
    </message>
    <message id="Show fewer">
        <source></source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="Hide done">
        <source></source>
        <translation>Ocultar concluídos</translation>
    </message>
    <message id="You promised: %@">
        <source></source>
        <translation>Você prometeu: %@</translation>
    </message>
    <message id="It was due %@. Promises you keep to yourself are how trust in yourself is built.">
        <source></source>
        <translation>O prazo era %@. É cumprindo as promessas que você faz a si mesmo que se constrói a confiança em si.</translation>
    </message>
    <message id="Do the smallest piece of it today, or set an honest new date.">
        <source></source>
        <translation>Faça hoje a menor parte disso, ou defina uma nova data honesta.</translation>
    </message>
    <message id="Your %lld-day streak is still open today">
        <source></source>
        <translation>Sua sequência de %lld dias ainda está aberta hoje</translation>
    </message>
    <message id="Showing up is the habit; everything else rides on it.">
        <source></source>
        <translation>Aparecer é o hábito; todo o resto depende disso.</translation>
    </message>
    <message id="One minute of breathing keeps it.">
        <source></source>
        <translation>Um minuto de respiração a mantém.</translation>
    </message>
    <message id="You've stopped checking in">
        <source></source>
        <translation>Você parou de fazer o check-in</translation>
    </message>
    <message id="%lld of the last 3 days without an Ridid read. What you don't look at drifts.">
        <source></source>
        <translation>%lld dos últimos 3 dias sem leitura do Ridid. O que você não olha se desvia.</translation>
    </message>
    <message id="Rate Ridid now. It takes thirty seconds.">
        <source></source>
        <translation>Avalie o Ridid agora. Leva trinta segundos.</translation>
    </message>
    <message id="%lld of today's things is still open">
        <source></source>
        <translation>%lld das coisas de hoje ainda está em aberto</translation>
    </message>
    <message id="%lld of today's things are still open">
        <source></source>
        <translation>%lld das coisas de hoje ainda estão em aberto</translation>
    </message>
    <message id="The day is turning. Unfinished things follow you into tomorrow.">
        <source></source>
        <translation>O dia está virando. O que fica por terminar vai com você para amanhã.</translation>
    </message>
    <message id="Start the smallest: %@. Two minutes.">
        <source></source>
        <translation>Comece pela menor: %@. Dois minutos.</translation>
    </message>
    <message id="&quot;%@&quot; hasn't moved">
        <source></source>
        <translation>“%@” não avançou</translation>
    </message>
    <message id="A goal with no motion becomes a wish.">
        <source></source>
        <translation>Uma meta sem movimento vira um desejo.</translation>
    </message>
    <message id="You said it matters because %@.">
        <source></source>
        <translation>Você disse que importa porque %@.</translation>
    </message>
    <message id="Do one step: %@.">
        <source></source>
        <translation>Dê um passo: %@.</translation>
    </message>
    <message id="Break it into weekly steps on Goals, then do the first.">
        <source></source>
        <translation>Divida em passos semanais em Metas e depois dê o primeiro.</translation>
    </message>
    <message id="Distraction pulled at you %lld times this week">
        <source></source>
        <translation>A distração puxou você %lld vezes nesta semana</translation>
    </message>
    <message id="Each pull costs focus, even when you win it.">
        <source></source>
        <translation>Cada puxão custa foco, mesmo quando você vence.</translation>
    </message>
    <message id="Lock your blocks for an hour and put the phone in another room.">
        <source></source>
        <translation>Trave seus bloqueios por uma hora e deixe o celular em outro cômodo.</translation>
    </message>
    <message id="You haven't journaled in three days">
        <source></source>
        <translation>Você não escreve no diário há três dias</translation>
    </message>
    <message id="Without reflection, days repeat instead of build.">
        <source></source>
        <translation>Sem reflexão, os dias se repetem em vez de construir algo.</translation>
    </message>
    <message id="Write one honest line tonight.">
        <source></source>
        <translation>Escreva hoje à noite uma linha sincera.</translation>
    </message>
    <message id="You haven't felt true to yourself lately">
        <source></source>
        <translation>Ultimamente você não tem se sentido fiel a si mesmo</translation>
    </message>
    <message id="Authenticity has averaged %@ of 5.">
        <source></source>
        <translation>Sua autenticidade ficou em média em %@ de 5.</translation>
    </message>
    <message id="Name one place you're acting against yourself, and talk it through.">
        <source></source>
        <translation>Diga um ponto em que você está agindo contra si mesmo e converse sobre isso.</translation>
    </message>
    <message id="Write one line: how will you keep your peace today?">
        <source></source>
        <translation>Escreva uma linha: como você vai manter sua paz hoje?</translation>
    </message>
    <message id="Your focus: %@.">
        <source></source>
        <translation>Seu foco: %@.</translation>
    </message>
    <message id="One of today's three things.">
        <source></source>
        <translation>Uma das suas três coisas de hoje.</translation>
    </message>
    <message id="A step toward %@.">
        <source></source>
        <translation>Um passo rumo a %@.</translation>
    </message>
    <message id="Today's move toward %@.">
        <source></source>
        <translation>O movimento de hoje rumo a %@.</translation>
    </message>
    <message id="Write down one thing you want done today.">
        <source></source>
        <translation>Anote uma coisa que você quer concluir hoje.</translation>
    </message>
    <message id="Out of your head, onto the page.">
        <source></source>
        <translation>Da sua cabeça para a página.</translation>
    </message>
    <message id="Rate how aligned you feel right now.">
        <source></source>
        <translation>Avalie o quanto você se sente alinhado agora.</translation>
    </message>
    <message id="Thirty seconds. It tells you where to start.">
        <source></source>
        <translation>Trinta segundos. Mostra por onde começar.</translation>
    </message>
    <message id="Breathe for one minute.">
        <source></source>
        <translation>Respire por um minuto.</translation>
    </message>
    <message id="Calm the body first; the rest gets easier.">
        <source></source>
        <translation>Acalme o corpo primeiro; o resto fica mais fácil.</translation>
    </message>
    <message id="Close the day: what is one thing you will do tomorrow?">
        <source></source>
        <translation>Feche o dia: qual é uma coisa que você vai fazer amanhã?</translation>
    </message>
    <message id="Stand up, drink a glass of water, and look out a window.">
        <source></source>
        <translation>Levante-se, beba um copo d’água e olhe pela janela.</translation>
    </message>
    <message id="A reset when nothing else will start.">
        <source></source>
        <translation>Um recomeço quando nada mais engrena.</translation>
    </message>
    <message id="Just open it and do two minutes of: %@">
        <source></source>
        <translation>Só abra e faça dois minutos de: %@</translation>
    </message>
    <message id="Just start. Two minutes counts.">
        <source></source>
        <translation>Só comece. Dois minutos já contam.</translation>
    </message>
    <message id="Small steps done today, and days kept this week">
        <source></source>
        <translation>Pequenos passos feitos hoje e dias cumpridos nesta semana</translation>
    </message>
    <message id="%lld/7 week">
        <source></source>
        <translation>%lld/7 semana</translation>
    </message>
    <message id="%@ %lld%%">
        <source></source>
        <translation>%@ %lld%%</translation>
    </message>
    <message id="Smaller, something else, or ask the Vellmora">
        <source></source>
        <translation>Menor, outra coisa ou pergunte ao Vellmora</translation>
    </message>
    <message id="Full size">
        <source></source>
        <translation>Tamanho completo</translation>
    </message>
    <message id="Make it smaller">
        <source></source>
        <translation>Deixar menor</translation>
    </message>
    <message id="Something else">
        <source></source>
        <translation>Outra coisa</translation>
    </message>
    <message id="Ask Vellmora for one">
        <source></source>
        <translation>Pedir um ao Vellmora</translation>
    </message>
    <message id="Focus on">
        <source></source>
        <translation>Focar em</translation>
    </message>
    <message id="No single focus">
        <source></source>
        <translation>Sem foco único</translation>
    </message>
    <message id="Write it">
        <source></source>
        <translation>Escrever</translation>
    </message>
    <message id="Rate now">
        <source></source>
        <translation>Avaliar agora</translation>
    </message>
    <message id="Breathe now">
        <source></source>
        <translation>Respirar agora</translation>
    </message>
    <message id="Start 2 minutes">
        <source></source>
        <translation>Começar 2 minutos</translation>
    </message>
    <message id="Counts toward today · +Essence">
        <source></source>
        <translation>Conta para hoje · +Essência</translation>
    </message>
    <message id="One thing you want done today">
        <source></source>
        <translation>Uma coisa que você quer fazer hoje</translation>
    </message>
    <message id="On your 3 things · +Essence">
        <source></source>
        <translation>Nas suas 3 coisas · +Essência</translation>
    </message>
    <message id="Your first entry · +Essence">
        <source></source>
        <translation>Sua primeira entrada · +Essência</translation>
    </message>
    <message id="%lld day%@ in a row · +Essence">
        <source></source>
        <translation>Dias seguidos: %lld%@ · +Essência</translation>
    </message>
    <message id="Ridid %lld today · +Essence">
        <source></source>
        <translation>Ridid hoje: %lld · +Essência</translation>
    </message>
    <message id="You&apos;ve started. That&apos;s the hard part.">
        <source></source>
        <translation>Você começou. Essa é a parte difícil.</translation>
    </message>
    <message id="Keep going as long as it feels right.">
        <source></source>
        <translation>Continue enquanto parecer certo.</translation>
    </message>
    <message id="Two minutes done.">
        <source></source>
        <translation>Dois minutos feitos.</translation>
    </message>
    <message id="Finish it, or keep the momentum going.">
        <source></source>
        <translation>Termine, ou mantenha o embalo.</translation>
    </message>
    <message id="I did it">
        <source></source>
        <translation>Eu fiz</translation>
    </message>
    <message id="Stop">
        <source></source>
        <translation>Parar</translation>
    </message>
    <message id="Stability">
        <source></source>
        <translation>Estabilidade</translation>
    </message>
    <message id="Execution">
        <source></source>
        <translation>Execução</translation>
    </message>
    <message id="Regulation">
        <source></source>
        <translation>Regulação</translation>
    </message>
    <message id="Closure">
        <source></source>
        <translation>Fechamento</translation>
    </message>
    <message id="Sleep, baseline, steadiness">
        <source></source>
        <translation>Sono, base, constância</translation>
    </message>
    <message id="Action, follow-through">
        <source></source>
        <translation>Ação, persistência</translation>
    </message>
    <message id="Composure under load">
        <source></source>
        <translation>Calma sob pressão</translation>
    </message>
    <message id="Finishing what you opened">
        <source></source>
        <translation>Terminar o que você começou</translation>
    </message>
    <message id="How aligned are you today?">
        <source></source>
        <translation>Quão alinhado você está hoje?</translation>
    </message>
    <message id="Save check-in">
        <source></source>
        <translation>Salvar check-in</translation>
    </message>
    <message id="Check in again">
        <source></source>
        <translation>Fazer check-in de novo</translation>
    </message>
    <message id="Today&apos;s rudizovnt">
        <source></source>
        <translation>Seu rudizovnt de hoje</translation>
    </message>
    <message id="%lld redirects chosen · %lld blocks held">
        <source></source>
        <translation>%lld redirecionamentos escolhidos · %lld bloqueios mantidos</translation>
    </message>
    <message id="Alive">
        <source></source>
        <translation>Vivo</translation>
    </message>
    <message id="What would make me feel alive today?">
        <source></source>
        <translation>O que me faria sentir vivo hoje?</translation>
    </message>
    <message id="…">
        <source></source>
        <translation>…</translation>
    </message>
    <message id="Accomplish">
        <source></source>
        <translation>Realizar</translation>
    </message>
    <message id="3 things to do that would make me feel accomplished">
        <source></source>
        <translation>3 coisas para fazer que me fariam sentir realizado</translation>
    </message>
    <message id="Task %lld">
        <source></source>
        <translation>Tarefa %lld</translation>
    </message>
    <message id="From Ostrelle OS: one of today&apos;s 3 things.">
        <source></source>
        <translation>Do Ostrelle OS: uma das suas 3 coisas de hoje.</translation>
    </message>
    <message id="3 things I appreciate about today">
        <source></source>
        <translation>3 coisas que valorizo em hoje</translation>
    </message>
    <message id="%lld">
        <source></source>
        <translation>%lld</translation>
    </message>
    <message id="Good">
        <source></source>
        <translation>Bem</translation>
    </message>
    <message id="Pleasant">
        <source></source>
        <translation>Agradável</translation>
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
        <translation>Satisfeito</translation>
    </message>
    <message id="Bad">
        <source></source>
        <translation>Mal</translation>
    </message>
    <message id="Unpleasant">
        <source></source>
        <translation>Desagradável</translation>
    </message>
    <message id="Sad">
        <source></source>
        <translation>Triste</translation>
    </message>
    <message id="Afraid">
        <source></source>
        <translation>Com medo</translation>
    </message>
    <message id="Angry">
        <source></source>
        <translation>Com raiva</translation>
    </message>
    <message id="Rarely">
        <source></source>
        <translation>Raramente</translation>
    </message>
    <message id="Sometimes">
        <source></source>
        <translation>Às vezes</translation>
    </message>
    <message id="Often">
        <source></source>
        <translation>Frequentemente</translation>
    </message>
    <message id="Very often">
        <source></source>
        <translation>Muito frequentemente</translation>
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
        <translation>equilíbrio</translation>
    </message>
    <message id="Retake">
        <source></source>
        <translation>Refazer</translation>
    </message>
    <message id="12 quick questions about how often you&apos;ve felt good and bad over the past four weeks.">
        <source></source>
        <translation>12 perguntas rápidas sobre com que frequência você se sentiu bem e mal nas últimas quatro semanas.</translation>
    </message>
    <message id="Check my inner world">
        <source></source>
        <translation>Verificar meu mundo interior</translation>
    </message>
    <message id="A well-being questionnaire (Diener, 2009), not an energy or frequency reading.">
        <source></source>
        <translation>Um questionário de bem-estar (Diener, 2009), não uma leitura de energia ou frequência.</translation>
    </message>
    <message id="Over the past four weeks, how often did you feel…">
        <source></source>
        <translation>Nas últimas quatro semanas, com que frequência você se sentiu…</translation>
    </message>
    <message id="See my balance">
        <source></source>
        <translation>Ver meu equilíbrio</translation>
    </message>
    <message id="Dusa · Action">
        <source></source>
        <translation>Dusa · Ação</translation>
    </message>
    <message id="Orlin · Awareness">
        <source></source>
        <translation>Orlin · Consciência</translation>
    </message>
    <message id="Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks.">
        <source></source>
        <translation>Ganhe perguntando, escolhendo redirecionamentos, fazendo check-in, concluindo tarefas e mantendo bloqueios.</translation>
    </message>
    <message id="+%lld · %@">
        <source></source>
        <translation>+%lld · %@</translation>
    </message>
    <message id="Where you&apos;re slipping · %lld">
        <source></source>
        <translation>Onde você está escorregando · %lld</translation>
    </message>
    <message id="Nothing&apos;s slipping. Keep the rhythm.">
        <source></source>
        <translation>Nada está escorregando. Mantenha o ritmo.</translation>
    </message>
    <message id="Fix it now">
        <source></source>
        <translation>Corrigir agora</translation>
    </message>
    <message id="JUMP TO">
        <source></source>
        <translation>IR PARA</translation>
    </message>
    <message id="Every page">
        <source></source>
        <translation>Todas as páginas</translation>
    </message>
    <message id="Vision board">
        <source></source>
        <translation>Quadro de visão</translation>
    </message>
    <message id="Done for today">
        <source></source>
        <translation>Feito por hoje</translation>
    </message>
    <message id="Evening opens at 5">
        <source></source>
        <translation>A noite abre às 17h</translation>
    </message>
    <message id="Evening questions">
        <source></source>
        <translation>Perguntas da noite</translation>
    </message>
    <message id="Morning questions">
        <source></source>
        <translation>Perguntas da manhã</translation>
    </message>
    <message id="%lld of %lld today">
        <source></source>
        <translation>%lld de %lld hoje</translation>
    </message>
    <message id="Add your first">
        <source></source>
        <translation>Adicione o primeiro</translation>
    </message>
    <message id="%n installed" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%n instalado</numerusform>
            <numerusform>%n instalados</numerusform>
        </translation>
    </message>
    <message id="Browse guides">
        <source></source>
        <translation>Explorar guias</translation>
    </message>
    <message id="Lists: %lld">
        <source></source>
        <translation>Listas: %lld</translation>
    </message>
    <message id="Start a board">
        <source></source>
        <translation>Comece um quadro</translation>
    </message>
    <message id="Done today">
        <source></source>
        <translation>Feito hoje</translation>
    </message>
    <message id="Steady your breath">
        <source></source>
        <translation>Acalme a respiração</translation>
    </message>
    <message id="Ask a great mind">
        <source></source>
        <translation>Pergunte a uma grande mente</translation>
    </message>
    <message id="YOUR BEST SELF">
        <source></source>
        <translation>SUA MELHOR VERSÃO</translation>
    </message>
    <message id="Name who you want to be.">
        <source></source>
        <translation>Diga quem você quer ser.</translation>
    </message>
    <message id="Write your dharma">
        <source></source>
        <translation>Escreva seu dharma</translation>
    </message>
    <message id="One line in your own words. Each day is measured against it.">
        <source></source>
        <translation>Uma frase com suas próprias palavras. Cada dia é medido por ela.</translation>
    </message>
    <message id="What makes up today's score">
        <source></source>
        <translation>O que compõe a pontuação de hoje</translation>
    </message>
    <message id="Today's Day score: what makes it up">
        <source></source>
        <translation>A pontuação do dia de hoje: o que a compõe</translation>
    </message>
    <message id="RIGHT NOW">
        <source></source>
        <translation>AGORA</translation>
    </message>
    <message id="See who you're becoming">
        <source></source>
        <translation>Veja quem você está se tornando</translation>
    </message>
    <message id="Write who you want to be">
        <source></source>
        <translation>Escreva quem você quer ser</translation>
    </message>
    <message id="BEST SELF">
        <source></source>
        <translation>MELHOR VERSÃO</translation>
    </message>
    <message id="TO GET CLOSER">
        <source></source>
        <translation>PARA CHEGAR MAIS PERTO</translation>
    </message>
    <message id="STEP %lld">
        <source></source>
        <translation>PASSO %lld</translation>
    </message>
    <message id="Someone who can %@">
        <source></source>
        <translation>Alguém capaz de: %@</translation>
    </message>
    <message id="Feeling %@">
        <source></source>
        <translation>Humor: %@</translation>
    </message>
    <message id="%lld of %lld habits">
        <source></source>
        <translation>%lld de %lld hábitos</translation>
    </message>
    <message id="Ridid %lld, starting out">
        <source></source>
        <translation>Ridid %lld, começando</translation>
    </message>
    <message id="Ridid %lld, recalibrating">
        <source></source>
        <translation>Ridid %lld, reajustando</translation>
    </message>
    <message id="Ridid %lld, finding rhythm">
        <source></source>
        <translation>Ridid %lld, encontrando o ritmo</translation>
    </message>
    <message id="Ridid %lld, building momentum">
        <source></source>
        <translation>Ridid %lld, ganhando impulso</translation>
    </message>
    <message id="Ridid %lld, in flow">
        <source></source>
        <translation>Ridid %lld, em fluxo</translation>
    </message>
    <message id="Nothing logged yet today">
        <source></source>
        <translation>Nada registrado hoje ainda</translation>
    </message>
    <message id="%n points to go" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Falta %n ponto</numerusform>
            <numerusform>Faltam %n pontos</numerusform>
        </translation>
    </message>
    <message id="A full day as your best self">
        <source></source>
        <translation>Um dia inteiro como sua melhor versão</translation>
    </message>
    <message id="%lld above your usual">
        <source></source>
        <translation>%lld acima do seu normal</translation>
    </message>
    <message id="%lld below your usual">
        <source></source>
        <translation>%lld abaixo do seu normal</translation>
    </message>
    <message id="right on your usual">
        <source></source>
        <translation>bem no seu normal</translation>
    </message>
    <message id="Your usual: %lld">
        <source></source>
        <translation>Seu normal: %lld</translation>
    </message>
    <message id="Close the day tonight">
        <source></source>
        <translation>Feche o dia hoje à noite</translation>
    </message>
    <message id="Rate how aligned you feel">
        <source></source>
        <translation>Avalie o quanto você se sente alinhado</translation>
    </message>
    <message id="Answer the morning questions">
        <source></source>
        <translation>Responda às perguntas da manhã</translation>
    </message>
    <message id="Write tonight's reflection">
        <source></source>
        <translation>Escreva a reflexão desta noite</translation>
    </message>
    <message id="Log your habits">
        <source></source>
        <translation>Registre seus hábitos</translation>
    </message>
    <message id="Pray, breathe or do a reset">
        <source></source>
        <translation>Ore, respire ou faça uma pausa</translation>
    </message>
    <message id="Finish one of your 3 things">
        <source></source>
        <translation>Conclua uma das suas 3 coisas</translation>
    </message>
    <message id="%lld of 3 done">
        <source></source>
        <translation>%lld de 3 feitas</translation>
    </message>
    <message id="3 things">
        <source></source>
        <translation>3 coisas</translation>
    </message>
    <message id="A full day.">
        <source></source>
        <translation>Um dia completo.</translation>
    </message>
    <message id="A minute for yourself">
        <source></source>
        <translation>Um minuto para você</translation>
    </message>
    <message id="CHECK IN">
        <source></source>
        <translation>CHECK-IN</translation>
    </message>
    <message id="Check in to see today&apos;s Ridid">
        <source></source>
        <translation>Faça o check-in para ver o Ridid de hoje</translation>
    </message>
    <message id="Day streak">
        <source></source>
        <translation>Sequência de dias</translation>
    </message>
    <message id="Day streak, kept today">
        <source></source>
        <translation>Sequência de dias, mantida hoje</translation>
    </message>
    <message id="Essence, %lld%% balanced">
        <source></source>
        <translation>Essência, %lld%% equilibrada</translation>
    </message>
    <message id="Every part of today is done.">
        <source></source>
        <translation>Cada parte de hoje está feita.</translation>
    </message>
    <message id="Intention">
        <source></source>
        <translation>Intenção</translation>
    </message>
    <message id="Next: %@">
        <source></source>
        <translation>Próximo: %@</translation>
    </message>
    <message id="Practice">
        <source></source>
        <translation>Prática</translation>
    </message>
    <message id="Pray">
        <source></source>
        <translation>Orar</translation>
    </message>
    <message id="Pray or breathe">
        <source></source>
        <translation>Ore ou respire</translation>
    </message>
    <message id="Ridid %lld">
        <source></source>
        <translation>Ridid %lld</translation>
    </message>
    <message id="See your Ridid line">
        <source></source>
        <translation>Ver sua linha de Ridid</translation>
    </message>
    <message id="Set one for today">
        <source></source>
        <translation>Defina uma para hoje</translation>
    </message>
    <message id="Start">
        <source></source>
        <translation>Começar</translation>
    </message>
    <message id="Thing %lld">
        <source></source>
        <translation>Coisa %lld</translation>
    </message>
    <message id="Today&apos;s path">
        <source></source>
        <translation>O caminho de hoje</translation>
    </message>
    <message id="· %lld OF %lld">
        <source></source>
        <translation>· %lld DE %lld</translation>
    </message>
    <message id="Good afternoon.">
        <source></source>
        <translation>Boa tarde.</translation>
    </message>
    <message id="Good evening.">
        <source></source>
        <translation>Boa noite.</translation>
    </message>
    <message id="Become who you keep saying you want to be.">
        <source></source>
        <translation>Torne-se quem você vive dizendo que quer ser.</translation>
    </message>
    <message id="“%1”">
        <source></source>
        <translation>“%1”</translation>
    </message>
    <message id="— %1">
        <source></source>
        <translation>— %1</translation>
    </message>
    <message id="Another line">
        <source></source>
        <translation>Outra frase</translation>
    </message>
    <message id="Everything is hidden. Customize brings any of it back.">
        <source></source>
        <translation>Tudo está oculto. Em Personalizar você traz qualquer item de volta.</translation>
    </message>
    <message id="Your day">
        <source></source>
        <translation>Seu dia</translation>
    </message>
    <message id="Show, hide or drag any box">
        <source></source>
        <translation>Mostre, oculte ou arraste qualquer quadro</translation>
    </message>
    <message id="Customize Today…">
        <source></source>
        <translation>Personalizar Hoje…</translation>
    </message>
    <message id="Customize Today (%n hidden)…" numerus="yes">
        <source></source>
        <translation>
            <numerusform>Personalizar Hoje (%n oculto)…</numerusform>
            <numerusform>Personalizar Hoje (%n ocultos)…</numerusform>
        </translation>
    </message>
    <message id="Customize Today">
        <source></source>
        <translation>Personalizar Hoje</translation>
    </message>
    <message id="Reset">
        <source></source>
        <translation>Redefinir</translation>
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
        <translation>Oculte este quadro. Traga-o de volta com Personalizar.</translation>
    </message>
    <message id="Today&apos;s wisdom">
        <source></source>
        <translation>A sabedoria de hoje</translation>
    </message>
    <message id="Right now and your best self">
        <source></source>
        <translation>Agora e sua melhor versão</translation>
    </message>
    <message id="Your day, drawn">
        <source></source>
        <translation>Seu dia, desenhado</translation>
    </message>
    <message id="Jump to">
        <source></source>
        <translation>Ir para</translation>
    </message>
    <message id="Intention set">
        <source></source>
        <translation>Intenção definida</translation>
    </message>
    <message id="Intention kept">
        <source></source>
        <translation>Intenção cumprida</translation>
    </message>
    <message id="Morning journal">
        <source></source>
        <translation>Diário da manhã</translation>
    </message>
    <message id="Evening journal">
        <source></source>
        <translation>Diário da noite</translation>
    </message>
    <message id="Habits (none due)">
        <source></source>
        <translation>Hábitos (nenhum pendente)</translation>
    </message>
    <message id="A practice">
        <source></source>
        <translation>Uma prática</translation>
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
            <numerusform>3 coisas: %n de 3</numerusform>
            <numerusform>3 coisas: %n de 3</numerusform>
        </translation>
    </message>
</context>
</TS>
