<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Attiva l'audio o il microfono per registrare.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Vuoi davvero eliminare la registrazione corrente e iniziarne una nuova?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Vuoi davvero uscire? La registrazione non verrà salvata se selezioni Sì.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Il microfono o l'audio è scollegato</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Registrazione non riuscita. Riavvia il programma e riprova a registrare.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Dispositivo audio predefinito</translation>
    </message>
</context>
</TS>
