<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Tekan %1 untuk mulai/berhenti</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Tekan %1 untuk jeda</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Tangkapan layar penuh disimpan!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Pintasan berikut mungkin sedang digunakan oleh aplikasi lain:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Anda dapat mengubah pintasan agar lebih mudah digunakan. Ubah sekarang?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Nanti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Pilih mode perekaman di sini.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Klik di sini untuk mulai merekam.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Jelajahi fitur lainnya di sini.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Mengerti!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1 memerlukan izin Anda untuk layar, kamera, dan mikrofon agar perekaman optimal. Berikan izin berikut.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Izinkan akses layar</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>Buka &lt;b&gt;Preferensi &gt; Privasi &amp; Kebijakan &gt; Perekaman Layar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Izinkan akses kamera</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>Buka &lt;b&gt;Preferensi &gt; Privasi &amp; Kebijakan &gt; Kamera&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Izinkan akses mikrofon</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>Buka &lt;b&gt;Preferensi &gt; Privasi &amp; Kebijakan &gt; Mikrofon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Instal driver audio virtual macOS untuk mengakses suara</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Klik tombol &lt;b&gt;Instal&lt;/b&gt; di sebelah kanan untuk menginstal</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instal</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>Mengalami kesulitan memberikan izin?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>Mulai ulang program agar pengaturan izin berlaku.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Mulai ulang</translation>
    </message>
</context>
</TS>
