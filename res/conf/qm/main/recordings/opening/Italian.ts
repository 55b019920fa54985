<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Nessun gestore di file ha potuto mostrare la cartella %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Nessun programma ha potuto aprire %1.</translation>
    </message>
</context>
</TS>
