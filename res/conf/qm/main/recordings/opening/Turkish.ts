<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Hiçbir dosya yöneticisi %1 klasörünü gösteremedi.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Hiçbir program %1 dosyasını açamadı.</translation>
    </message>
</context>
</TS>
