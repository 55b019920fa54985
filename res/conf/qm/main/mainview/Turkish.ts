<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Record Screen</source>
        <translation>Ekranı kaydet</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Ses kaydet</translation>
    </message>
    <message>
        <source>Record Game</source>
        <translation>Oyun kaydet</translation>
    </message>
    <message>
        <source>Record Streaming Video</source>
        <translation>Canlı yayın videosu kaydet</translation>
    </message>
    <message>
        <source>Recording List</source>
        <translation>Kayıt listesi</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Hızlı araçlar</translation>
    </message>
    <message>
        <source>Scheduled Recording</source>
        <translation>Zamanlanmış kayıt</translation>
    </message>
    <message>
        <source>Open Program</source>
        <translation>Programı aç</translation>
    </message>
    <message>
        <source>Full-screen Recording</source>
        <translation>Tam ekran kayıt</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran görüntüsü</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Pause/Resume</source>
        <translation>Duraklat/Devam et</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Başlat/Durdur</translation>
    </message>
    <message>
        <source>Full-screen Screenshot</source>
        <translation>Tam ekran görüntüsü</translation>
    </message>
    <message>
        <source>Show/Hide Keyboard</source>
        <translation>Klavyeyi göster/gizle</translation>
    </message>
    <message>
        <source>Show/Hide Annotation Bar</source>
        <translation>Not çubuğunu göster/gizle</translation>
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
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
</context>
</TS>
