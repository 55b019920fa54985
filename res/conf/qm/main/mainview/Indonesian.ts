<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Rekam layar</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Rekam audio</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Rekam game</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Rekam video streaming</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Daftar rekaman</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Alat cepat</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Rekaman terjadwal</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Buka program</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Rekaman layar penuh</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Tangkapan layar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Jeda/Lanjutkan</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Mulai/Berhenti</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Tangkapan layar penuh</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Tampilkan/sembunyikan keyboard</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Tampilkan/sembunyikan bilah anotasi</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Pensil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Persegi panjang</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Panah</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Garis</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Teks</translation>
    </message>
</context>
</TS>
