<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Pilih platform</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Pilih platform untuk mulai merekam</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Catatan: jika hasil rekaman hitam, mulai ulang peramban.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Terdeteksi beberapa monitor. Pastikan area rekaman sesuai dengan layar platform streaming sebelum mengeklik REC.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Jangan tampilkan lagi</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>Halaman %1 tidak dapat dibuka: tidak ada peramban web yang merespons. Buka halaman di peramban Anda, lalu klik REC.</translation>
    </message>
</context>
</TS>
