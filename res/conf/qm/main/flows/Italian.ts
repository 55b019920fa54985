<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Impossibile spostare la registrazione nella cartella di output. È conservata in %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Impossibile salvare lo screenshot.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Interrompi prima il processo in corso!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>La registrazione si è interrotta perché non è stato possibile scriverla: il disco potrebbe essere pieno. Quanto registrato fino ad allora è salvato nella cartella di output.</translation>
    </message>
</context>
</TS>
