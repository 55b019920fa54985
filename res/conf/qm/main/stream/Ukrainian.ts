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
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Виявлено кілька моніторів. Перш ніж натиснути REC, переконайтеся, що область запису збігається з екраном стрімінгової платформи.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Більше не показувати</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Зрозуміло</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>Не вдалося відкрити сторінку %1: жоден браузер не відповів. Відкрийте сторінку у своєму браузері, потім натисніть REC.</translation>
    </message>
</context>
</TS>
