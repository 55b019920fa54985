<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Diskte boş alan kalmadı.</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>Klasöre yazılamıyor.</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>Disk bu kadar büyük bir dosyayı tutamaz.</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>Dosya video veya ses olarak okunamadı.</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>Dosyanın seçilen bölümünde görüntü ya da ses yok.</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>Yeni dosyada video yok.</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>Yeni dosyada ses yok.</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>Yeni dosya eksik kaldı.</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>Videonun görüntüsü %1 x %2 piksel: bir kenarı %3 pikselden büyük görüntüler açılamaz.</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>Bu dosya açılabilecek bir video veya ses dosyası değil.</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>Dosyanın yaklaşık %1 alana ihtiyacı var; %2 boş.</translation>
    </message>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>Hiçbir dosya yöneticisi %1 klasörünü gösteremedi.</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>Hiçbir program %1 dosyasını açamadı.</translation>
    </message>
</context>
</TS>
