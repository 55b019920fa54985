<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Selecionar um jogo</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Escolha um jogo ou um processo:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Como gravar uma partida</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Nenhum jogo detectado</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Não encontra o seu jogo? Avise-nos.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Passo 1. Inicie um jogo e entre nele;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Passo 2. Selecione o jogo e clique em REC ou pressione %1 para começar a gravar.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Mantenha a janela aberta para detectar corretamente o jogo ou o processo;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Mantenha o tamanho da janela durante a gravação para a melhor qualidade;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Defina a taxa de quadros para 60 fps em &lt;b&gt;Configurações &gt; Vídeo&lt;/b&gt; para a melhor qualidade.</translation>
    </message>
</context>
</TS>
