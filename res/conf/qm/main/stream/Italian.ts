<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Seleziona una piattaforma</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Seleziona una piattaforma per iniziare a registrare</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Nota: se la registrazione risulta nera, riavvia il browser.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Rilevati più monitor. Assicurati che l'area di registrazione corrisponda allo schermo della piattaforma di streaming prima di fare clic su REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>Impossibile aprire la pagina di %1: nessun browser ha risposto. Apri la pagina nel browser, poi fai clic su REC.</translation>
    </message>
</context>
</TS>
