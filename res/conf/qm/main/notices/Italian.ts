<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>Impossibile convertire la registrazione in %1. È conservata così come è stata registrata: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>Il programma si è chiuso durante una registrazione. Ciò che è stato registrato è stato salvato: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Una registrazione che al termine non era stato possibile spostare nella cartella di output è stata spostata ora: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>La cartella di output delle impostazioni, "%1", non è un percorso completo di una cartella scrivibile. Le registrazioni vengono invece salvate in %2; puoi scegliere un'altra cartella nelle impostazioni.</translation>
    </message>
</context>
</TS>
