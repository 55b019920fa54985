<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>Перевірка звуку</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>Натисніть &lt;b&gt;Перевірити&lt;/b&gt;, щоб переконатися, що звук або мікрофон працюють правильно:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
</TS>
