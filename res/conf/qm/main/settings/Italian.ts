<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Conflitto di scorciatoie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Costante</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabile</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di uscita</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Modalità frequenza</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Avvia il programma all'accensione</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Disattiva il conto alla rovescia prima di registrare</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Esci dal programma alla chiusura della finestra principale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Svuota memoria</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>La cache contiene i dati temporanei generati durante l'uso del programma. Svuotarla non influisce sul normale utilizzo del programma</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Memoria liberata!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Non è possibile svuotare la memoria durante una registrazione o una conversione.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Impossibile liberare la memoria.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Aggiungi effetto clic del mouse</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Stile di visualizzazione</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Mostra i tasti premuti</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Aggiungi clic del mouse</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Mostra tastiera su schermo</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Tutti i tasti</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Tasti di gioco</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Aggiungi mouse su schermo</translation>
    </message>
</context>
</TS>
