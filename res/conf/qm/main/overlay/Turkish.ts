<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Select Region</source>
        <translation>Bölge seç</translation>
    </message>
    <message>
        <source>Fixed Size</source>
        <translation>Sabit boyut</translation>
    </message>
    <message>
        <source>Record without Screen</source>
        <translation>Ekransız kaydet</translation>
    </message>
    <message>
        <source>Recently Used</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Lock aspect ratio</source>
        <translation>En boy oranını kilitle</translation>
    </message>
    <message>
        <source>Unlock aspect ratio</source>
        <translation>En boy oranının kilidini aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Panoya kopyala</translation>
    </message>
    <message>
        <source>The screenshot could not be saved. Check that the output folder can be written to.</source>
        <translation>Ekran görüntüsü kaydedilemedi. Çıktı klasörüne yazılabildiğini kontrol edin.</translation>
    </message>
    <message>
        <source>The screenshot has been copied to the clipboard.</source>
        <translation>Ekran görüntüsü panoya kopyalandı.</translation>
    </message>
</context>
</TS>
