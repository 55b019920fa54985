<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Impostazioni webcam</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Elimina e registra di nuovo</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Riconoscimento dello sfondo con IA</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Riconoscimento green screen: rileva lo sfondo verde nell'immagine della webcam</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Cambia sfondo</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Prossimamente</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Scegli un'area di registrazione o attiva la webcam.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Audio e microfono sono disattivati! Perché il video abbia l'audio, riattiva audio e microfono. Vuoi davvero continuare a registrare senza audio?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Il gioco o il programma è stato ridotto a icona o chiuso. La registrazione è stata interrotta automaticamente.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>La webcam potrebbe essere usata da un altro programma o essere stata scollegata.</translation>
    </message>
</context>
</TS>
