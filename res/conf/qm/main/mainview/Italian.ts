<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Registra schermo</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Registra audio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Registra gioco</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Registra video in streaming</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Elenco registrazioni</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Strumenti rapidi</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Registrazione pianificata</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Apri il programma</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Registrazione a schermo intero</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausa/Riprendi</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Avvia/Ferma</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Screenshot a schermo intero</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Mostra/nascondi tastiera</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Mostra/nascondi barra annotazioni</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Matita</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
</TS>
