<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Finishing the recording</source>
        <translation>Menyelesaikan rekaman</translation>
    </message>
    <message>
        <source>A recording is being finished. The program will close as soon as it is saved.</source>
        <translation>Sebuah rekaman sedang diselesaikan. Program akan ditutup segera setelah rekaman disimpan.</translation>
    </message>
</context>
</TS>
