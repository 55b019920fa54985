<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Webcam-Einstellungen</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Löschen und neu aufnehmen</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>KI-Hintergrunderkennung</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Greenscreen-Erkennung: erkennt den grünen Hintergrund im Webcam-Bild</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst verfügbar</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Bitte wählen Sie einen Aufnahmebereich oder schalten Sie die Webcam ein.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Ton und Mikrofon sind stummgeschaltet! Damit Ihr Video Ton hat, schalten Sie Ton und Mikrofon ein. Möchten Sie wirklich ohne Ton weiter aufnehmen?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Ihr Spiel oder Programm wurde minimiert oder geschlossen. Die Aufnahme wurde automatisch beendet.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Ihre Webcam wird möglicherweise von einem anderen Programm verwendet oder wurde getrennt.</translation>
    </message>
</context>
</TS>
