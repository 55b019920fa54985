<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Tidak ada ruang kosong tersisa di disk.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Folder tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Disk tidak dapat menampung file sebesar ini.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>File tidak dapat dibaca sebagai video atau audio.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>Bagian file yang dipilih tidak berisi gambar maupun suara.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>File baru tidak berisi video.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>File baru tidak berisi suara.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>File baru tidak lengkap.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>Gambar video berukuran %1 x %2 piksel: gambar yang sisinya lebih dari %3 piksel tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>File ini bukan file video atau audio yang dapat dibuka.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>File memerlukan sekitar %1; tersedia %2.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Tidak ada pengelola file yang dapat menampilkan folder %1.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Tidak ada program yang dapat membuka %1.</translation>
    </message>
</context>
</TS>
