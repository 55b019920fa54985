<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>Test audio</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>Fai clic su &lt;b&gt;Prova&lt;/b&gt; per verificare che audio o microfono funzionino correttamente:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
</TS>
