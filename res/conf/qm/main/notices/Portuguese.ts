<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>Não foi possível converter a gravação para %1. Ela é mantida como foi gravada: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>O programa terminou durante uma gravação. O que foi gravado foi guardado: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Uma gravação que não pôde ser movida para a pasta de saída ao terminar foi movida para lá agora: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>A pasta de saída das configurações, "%1", não é um caminho completo para uma pasta gravável. As gravações são salvas em %2; você pode escolher outra pasta nas configurações.</translation>
    </message>
</context>
</TS>
