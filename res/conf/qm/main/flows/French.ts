<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>L'enregistrement n'a pas pu être déplacé dans le dossier de sortie. Il est conservé dans %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>La capture d'écran n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Veuillez d'abord arrêter le traitement en cours !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>L'enregistrement s'est arrêté car il n'a pas pu être écrit : le disque est peut-être plein. Ce qui a été enregistré jusque-là est conservé dans le dossier de sortie.</translation>
    </message>
</context>
</TS>
