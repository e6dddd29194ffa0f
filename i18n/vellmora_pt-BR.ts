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
    <message id="Site blocking needs browser control: Settings → Permissions → Browser control.">
        <source></source>
        <translation>O bloqueio de sites precisa do controle do navegador: Configurações → Permissões → Controle do navegador.</translation>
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
</context>
</TS>
