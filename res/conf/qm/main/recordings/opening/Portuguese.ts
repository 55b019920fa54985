<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nenhum gestor de ficheiros conseguiu mostrar a pasta %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nenhum programa conseguiu abrir %1.</translation>
    </message>
</context>
</TS>
