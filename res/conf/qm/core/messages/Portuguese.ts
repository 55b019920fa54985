<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Central de mensagens</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Falha ao carregar.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Nenhuma mensagem</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Marcar tudo como lido</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>As mensagens não estão disponíveis nesta versão.</translation>
    </message>
</context>
</TS>
