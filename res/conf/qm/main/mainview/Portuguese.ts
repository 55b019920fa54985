<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Gravar tela</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Gravar áudio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Gravar jogo</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Gravar vídeo em streaming</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Lista de gravações</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Ferramentas rápidas</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Gravação agendada</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Abrir o programa</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Gravação em tela cheia</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Retomar</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Parar</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Captura de tela cheia</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Mostrar/ocultar teclado</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Mostrar/ocultar barra de anotação</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápis</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
</TS>
