<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Виберіть платформу</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Виберіть платформу, щоб почати запис</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Примітка: якщо запис чорний, перезапустіть браузер.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
</context>
</TS>
