<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Peredam Bising</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Hilangkan bising pada video dan audio Anda</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Format audio yang didukung:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Hilangkan bising</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Sedang menghilangkan bising, harap tunggu...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Gagal menghilangkan bising, silakan coba lagi.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Bising berhasil dihilangkan!</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>Video ini tidak memiliki trek suara yang dapat dihilangkan derau-nya.</translation>
    </message>
</context>
</TS>
