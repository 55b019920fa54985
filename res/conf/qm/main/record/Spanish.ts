<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Ajustes de la cámara web</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Eliminar y volver a grabar</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Reconocimiento de fondo con IA</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Reconocimiento de pantalla verde: detecta el fondo verde en la imagen de la cámara web</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Cambiar fondo</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Cámara web</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Elija una zona de grabación o active la cámara web.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>¡El sonido y el micrófono están silenciados! Para que su vídeo tenga sonido, active el sonido y el micrófono. ¿Seguro que quiere seguir grabando sin sonido?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Su juego o programa se ha minimizado o cerrado. La grabación se ha detenido automáticamente.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Es posible que otro programa esté usando la cámara web o que se haya desconectado.</translation>
    </message>
</context>
</TS>
