<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>L'enregistrement n'a pas pu être converti en %1. Il est conservé tel qu'il a été enregistré : %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>Le programme s’est arrêté pendant un enregistrement. Ce qui a été enregistré a été sauvegardé : %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Un enregistrement qui n'avait pas pu être déplacé dans le dossier de sortie à sa fin y a maintenant été déplacé : %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>Le dossier de sortie des paramètres, « %1 », n'est pas un chemin complet vers un dossier accessible en écriture. Les enregistrements sont enregistrés dans %2 à la place ; vous pouvez choisir un autre dossier dans les paramètres.</translation>
    </message>
</context>
</TS>
