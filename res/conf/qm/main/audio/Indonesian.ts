<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Suara Sistem</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Penguatan</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Pengurangan Bising</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Harap aktifkan audio atau mikrofon untuk merekam.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Yakin ingin menghapus rekaman saat ini dan memulai yang baru?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Yakin ingin keluar? Rekaman tidak akan disimpan jika Anda memilih Ya.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Mikrofon atau audio Anda terputus</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Perekaman gagal. Silakan mulai ulang program dan coba rekam lagi.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Perangkat Audio Default</translation>
    </message>
</context>
</TS>
