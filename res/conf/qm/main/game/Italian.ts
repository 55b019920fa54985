<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Game</source>
        <translation>Seleziona un gioco</translation>
    </message>
    <message>
        <source>Choose a game or a process:</source>
        <translation>Scegli un gioco o un processo:</translation>
    </message>
    <message>
        <source>How to record a gameplay</source>
        <translation>Come registrare una partita</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>No game detected</source>
        <translation>Nessun gioco rilevato</translation>
    </message>
    <message>
        <source>Can't find your game? Let us know.</source>
        <translation>Non trovi il tuo gioco? Faccelo sapere.</translation>
    </message>
    <message>
        <source>Step 1. Launch and enter a game;</source>
        <translation>Passo 1. Avvia un gioco ed entra nella partita;</translation>
    </message>
    <message>
        <source>Step 2. Select the game and click REC or press %1 to start recording.</source>
        <translation>Passo 2. Seleziona il gioco e fai clic su REC o premi %1 per avviare la registrazione.</translation>
    </message>
    <message>
        <source>1. Keep the window open for accurate game or process detection;</source>
        <translation>1. Tieni aperta la finestra per rilevare correttamente il gioco o il processo;</translation>
    </message>
    <message>
        <source>2. Maintain the game or process window size during recording for optimal quality;</source>
        <translation>2. Non modificare le dimensioni della finestra durante la registrazione per la qualità migliore;</translation>
    </message>
    <message>
        <source>3. Set the frame rate to 60 fps in &lt;b&gt;Settings &gt; Video&lt;/b&gt; for optimal game recording quality.</source>
        <translation>3. Imposta la frequenza a 60 fps in &lt;b&gt;Impostazioni &gt; Video&lt;/b&gt; per la qualità migliore.</translation>
    </message>
</context>
</TS>
