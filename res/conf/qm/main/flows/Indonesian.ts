<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Rekaman tidak dapat dipindahkan ke folder keluaran. Rekaman disimpan di %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Tangkapan layar tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Hentikan dulu proses yang sedang berjalan!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>Perekaman berhenti karena tidak dapat ditulis: disk mungkin penuh. Yang sudah terekam disimpan di folder keluaran.</translation>
    </message>
</context>
</TS>
