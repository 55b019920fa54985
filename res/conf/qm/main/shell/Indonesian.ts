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
        <source>Authorize for camera access</source>
        <translation>Izinkan akses kamera</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Izinkan akses mikrofon</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Memerlukan sesi X11: di Wayland hanya jendela program X11 yang direkam</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Memerlukan akses baca ke perangkat kamera (&lt;b&gt;/dev/video*&lt;/b&gt;), yang diberikan kepada grup &lt;b&gt;video&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Memerlukan server suara (PulseAudio atau PipeWire) dengan perangkat input</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Rekam suara sistem melalui server suara</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Memerlukan PulseAudio (atau server pulse PipeWire) yang berjalan, dengan output bawaan yang memiliki monitor. Klik &lt;b&gt;Siapkan&lt;/b&gt; untuk memulainya atau membuka pengaturan suara</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Siapkan</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Tidak ada server suara yang menjawab, dan tidak ada yang terpasang untuk dimulai: pasang PulseAudio atau server pulse PipeWire (pipewire-pulse)</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Server suara tidak dimulai. Mulai PulseAudio atau PipeWire untuk akun Anda, lalu klik &lt;b&gt;Siapkan&lt;/b&gt; lagi</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Server suara tidak memiliki output bawaan. Pilih satu di pengaturan suara, lalu klik &lt;b&gt;Siapkan&lt;/b&gt; lagi</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Output bawaan tidak memiliki monitor untuk direkam. Pilih output lain di pengaturan suara, lalu klik &lt;b&gt;Siapkan&lt;/b&gt; lagi</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Belum diizinkan. Lakukan seperti yang dijelaskan, lalu klik &lt;b&gt;Izinkan&lt;/b&gt; lagi</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Pintasan berikut tidak dapat diatur:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: kombinasi tombol tidak dapat dibaca</translation>
    </message>
</context>
</TS>
