<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Selecionar uma plataforma</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Selecione uma plataforma para começar a gravar</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Observação: se a gravação ficar preta, reinicie o navegador.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Vários monitores detectados. Certifique-se de que a área de gravação corresponde à tela da plataforma de streaming antes de clicar em REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>Não foi possível abrir a página de %1: nenhum navegador respondeu. Abra a página no seu navegador e clique em REC.</translation>
    </message>
</context>
</TS>
