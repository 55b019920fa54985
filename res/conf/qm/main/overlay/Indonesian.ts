<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Full Screen</source>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Pilih area</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Ukuran tetap</translation>
    </message>
    <message>
        <source>Record without Screen</source>
        <translation>Rekam tanpa layar</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Terakhir digunakan</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>Kunci rasio aspek</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>Buka kunci rasio aspek</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Tangkapan layar</translation>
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
        <source>Text</source>
        <translation>Teks</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Salin ke papan klip</translation>
    </message>
    <message>
        <source>The screenshot could not be saved. Check that the output folder can be written to.</source>
        <translation>Tangkapan layar tidak dapat disimpan. Periksa apakah folder keluaran dapat ditulisi.</translation>
    </message>
    <message>
        <source>The screenshot has been copied to the clipboard.</source>
        <translation>Tangkapan layar telah disalin ke papan klip.</translation>
    </message>
</context>
</TS>
