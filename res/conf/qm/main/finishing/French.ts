<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Finalisation de l'enregistrement</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Un enregistrement est en cours de finalisation. Le programme se fermera dès qu'il sera enregistré.</translation>
    </message>
</context>
</TS>
