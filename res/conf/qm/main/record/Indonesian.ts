<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Pengaturan webcam</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Hapus dan rekam ulang</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Lingkaran</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Balik horizontal</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Balik vertikal</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Pengenalan latar belakang dengan AI</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Pengenalan layar hijau: mengenali latar hijau pada gambar webcam</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Ganti latar belakang</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Webcam</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Segera hadir</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Pilih area perekaman atau nyalakan webcam.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Suara dan mikrofon dibisukan! Agar video Anda bersuara, nyalakan suara dan mikrofon. Yakin ingin melanjutkan perekaman tanpa suara?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Game atau program Anda diminimalkan atau ditutup. Perekaman dihentikan secara otomatis.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Webcam Anda mungkin sedang dipakai program lain atau terputus.</translation>
    </message>
</context>
</TS>
