<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Kompresor Video</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Perkecil ukuran video tanpa kehilangan kualitas</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Tingkat kompresi</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Tinggi: pengurangan ukuran terbesar</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Sedang: pengurangan ukuran sedang</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Rendah: pengurangan ukuran lebih kecil</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Kompres</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Sedang mengompres, harap tunggu...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Kompresi gagal, silakan coba lagi.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Berhasil dikompres!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Pilih file atau seret dan lepas di sini</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Format video yang didukung:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>File terpilih</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Telusuri</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Pengaturan output</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nama file</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Format file tidak didukung.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Kolom isian tidak boleh kosong</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Nama tidak boleh berisi karakter berikut:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Anda tidak memiliki izin untuk menyimpan di lokasi ini. Hubungi administrator untuk mendapatkan izin.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>Ruang yang tersedia di disk tidak cukup.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Hentikan dulu proses yang sedang berjalan!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka file</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Berkas Media</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Semua Berkas</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>File ini tidak berisi video yang dapat dikompres.</translation>
    </message>
</context>
</TS>
