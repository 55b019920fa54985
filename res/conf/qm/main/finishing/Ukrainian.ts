<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Завершення запису</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Запис завершується. Програма закриється, щойно його буде збережено.</translation>
    </message>
</context>
</TS>
