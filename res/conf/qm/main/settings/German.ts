<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Tastenkürzel in Konflikt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Bildratenmodus</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Programm beim Systemstart öffnen</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Countdown vor der Aufnahme ausschalten</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Programm beim Schließen des Hauptfensters beenden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Speicher leeren</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Der Cache enthält temporäre Daten, die bei der Nutzung des Programms entstehen. Das Leeren des Caches beeinträchtigt die normale Nutzung des Programms nicht</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Speicher wurde freigegeben!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Der Speicher kann während einer Aufnahme oder Umwandlung nicht geleert werden.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Der Speicher konnte nicht freigegeben werden.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Mausklick-Effekt hinzufügen</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Anzeigestil</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Tastenanschläge anzeigen</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Mausklicks hinzufügen</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Bildschirmtastatur anzeigen</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Alle Tasten</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Spieltasten</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Bildschirmmaus hinzufügen</translation>
    </message>
</context>
</TS>
