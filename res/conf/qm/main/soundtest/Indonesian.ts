<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>Tes suara</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>Klik tombol &lt;b&gt;Tes&lt;/b&gt; untuk memeriksa apakah audio atau mikrofon berfungsi dengan baik:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
</context>
</TS>
