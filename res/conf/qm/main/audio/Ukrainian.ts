<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Системний звук</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Підсилення</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумозаглушення</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Увімкніть звук або мікрофон для запису.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Ви впевнені, що хочете видалити поточний запис і почати новий?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Ви впевнені, що хочете вийти? Запис не буде збережено, якщо ви виберете «Так».</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Ваш мікрофон або звук від'єднано</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Не вдалося записати. Перезапустіть програму та спробуйте записати знову.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Типовий аудіопристрій</translation>
    </message>
</context>
</TS>
