<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Definições da webcam</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Eliminar e gravar de novo</translation>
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
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Reconhecimento de fundo por IA</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Reconhecimento de ecrã verde: deteta o fundo verde na imagem da webcam</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Mudar o fundo</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Escolha uma área de gravação ou ligue a webcam.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>O som e o microfone estão silenciados! Para que o vídeo tenha som, ative o som e o microfone. Tem a certeza de que quer continuar a gravar sem som?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>O seu jogo ou programa foi minimizado ou fechado. A gravação foi parada automaticamente.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>A webcam pode estar a ser usada por outro programa ou foi desligada.</translation>
    </message>
</context>
</TS>
