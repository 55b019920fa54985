<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Жоден файловий менеджер не зміг показати теку %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Жодна програма не змогла відкрити %1.</translation>
    </message>
</context>
</TS>
