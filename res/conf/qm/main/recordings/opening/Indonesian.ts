<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Tidak ada pengelola file yang dapat menampilkan folder %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Tidak ada program yang dapat membuka %1.</translation>
    </message>
</context>
</TS>
