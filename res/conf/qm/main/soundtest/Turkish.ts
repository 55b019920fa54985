<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>Ses testi</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>Ses veya mikrofonun düzgün çalışıp çalışmadığını denetlemek için &lt;b&gt;Test&lt;/b&gt; düğmesine tıklayın:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
</TS>
