<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Grabar pantalla</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Grabar juego</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Grabar vídeo en streaming</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Lista de grabaciones</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Herramientas rápidas</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Grabación programada</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Abrir el programa</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Grabación a pantalla completa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Pausar/Reanudar</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Iniciar/Detener</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Captura de pantalla completa</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Mostrar/ocultar teclado</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Mostrar/ocultar barra de anotación</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
</TS>
