<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Não foi possível mover a gravação para a pasta de saída. Ela está em %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Não foi possível salvar a captura de tela.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Pare primeiro o processo atual!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>A gravação parou porque não pôde ser gravada: o disco pode estar cheio. O que foi gravado até então está salvo na pasta de saída.</translation>
    </message>
</context>
</TS>
