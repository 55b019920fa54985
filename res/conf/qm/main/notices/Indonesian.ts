<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be converted to %1. It is kept as it was recorded: %2</source>
        <translation>Rekaman tidak dapat dikonversi ke %1. Rekaman disimpan seperti saat direkam: %2</translation>
    </message>
    <message>
        <source>The program ended during a recording. What was recorded has been saved: %1</source>
        <translation>Program berhenti saat merekam. Hasil rekaman telah disimpan: %1</translation>
    </message>
    <message>
        <source>A recording that could not be moved to the output folder when it ended has been moved there now: %1</source>
        <translation>Rekaman yang tidak dapat dipindahkan ke folder keluaran saat selesai kini telah dipindahkan ke sana: %1</translation>
    </message>
    <message>
        <source>The output folder in the settings, "%1", is not a full path to a folder that can be written to. Recordings are saved in %2 instead; you can choose another folder in the settings.</source>
        <translation>Folder keluaran di pengaturan, "%1", bukan jalur lengkap ke folder yang dapat ditulisi. Rekaman disimpan di %2; Anda dapat memilih folder lain di pengaturan.</translation>
    </message>
</context>
</TS>
