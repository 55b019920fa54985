<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Центр повідомлень</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Не вдалося завантажити.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Немає повідомлень</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Позначити всі як прочитані</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Повідомлення недоступні в цій версії.</translation>
    </message>
</context>
</TS>
