<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Pusat Pesan</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Gagal memuat.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Tidak ada pesan</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Tandai Semua Sudah Dibaca</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Pesan tidak tersedia di versi ini.</translation>
    </message>
</context>
</TS>
