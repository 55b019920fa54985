<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>The recording could not be moved to the output folder. It is kept at %1</source>
        <translation>Kayıt çıktı klasörüne taşınamadı. Şurada tutuluyor: %1</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Ekran görüntüsü kaydedilemedi.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Lütfen önce geçerli işlemi durdurun!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The recording stopped because it could not be written: the disk may be full. What was recorded until then is saved in the output folder.</source>
        <translation>Kayıt yazılamadığı için durdu: disk dolu olabilir. O ana kadar kaydedilenler çıktı klasörüne kaydedildi.</translation>
    </message>
</context>
</TS>
