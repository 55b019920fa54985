<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Pintasan bentrok</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Setel ulang ke bawaan</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Keluaran</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Pintasan</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstan</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standar</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Tinggi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Asli</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format keluaran</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Laju bingkai</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Mode laju bingkai</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kualitas</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Laju sampel</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Laju bit</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Jalankan program saat komputer menyala</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Matikan hitung mundur sebelum merekam</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Keluar dari program saat jendela utama ditutup</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Bersihkan penyimpanan</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Cache adalah data sementara yang dibuat saat program digunakan. Membersihkan cache tidak memengaruhi penggunaan normal program</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Penyimpanan telah dibersihkan!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Penyimpanan tidak dapat dibersihkan selama perekaman atau konversi berlangsung.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Penyimpanan tidak dapat dibersihkan.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Tambahkan efek klik mouse</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Kiri atas</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Kanan atas</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Kiri bawah</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Kanan bawah</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisi</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Gaya tampilan</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Tampilkan tombol yang ditekan</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Tambahkan klik mouse</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Tampilkan keyboard di layar</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Semua tombol</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Tombol game</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Tambahkan mouse di layar</translation>
    </message>
</context>
</TS>
