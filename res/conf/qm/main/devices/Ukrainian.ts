<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Your microphone is disconnected</source>
        <translation>Ваш мікрофон від'єднано</translation>
    </message>
    <message>
        <source>Your audio is disconnected</source>
        <translation>Ваш аудіопристрій від'єднано</translation>
    </message>
    <message>
        <source>Reopen the platform address</source>
        <translation>Знову відкрити адресу платформи</translation>
    </message>
    <message>
        <source>Record mouse cursor in recording</source>
        <translation>Записувати курсор миші під час запису</translation>
    </message>
    <message>
        <source>Select another platform</source>
        <translation>Вибрати іншу платформу</translation>
    </message>
</context>
</TS>
