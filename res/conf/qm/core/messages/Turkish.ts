<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Mesaj Merkezi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Yükleme başarısız.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Mesaj yok</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Tümünü okundu olarak işaretle</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Bu sürümde mesajlar kullanılamıyor.</translation>
    </message>
</context>
</TS>
