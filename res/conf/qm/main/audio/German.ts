<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Bitte schalten Sie Audio oder Mikrofon für die Aufnahme ein.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Möchten Sie die aktuelle Aufnahme wirklich löschen und eine neue beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Möchten Sie wirklich beenden? Die Aufnahme wird nicht gespeichert, wenn Sie Ja wählen.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Ihr Mikrofon oder Audio ist getrennt</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Die Aufnahme ist fehlgeschlagen. Bitte starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Standard-Audiogerät</translation>
    </message>
</context>
</TS>
