<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Kısayol çakışması</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Çıktı</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Fare</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Değişken</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Çıktı biçimi</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Kare hızı modu</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bit hızı</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Program başlangıçta açılsın</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Kayıttan önce geri sayımı kapat</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Ana pencere kapanınca programdan çık</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Depolamayı temizle</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>Önbellek, program kullanılırken oluşan geçici verilerdir. Önbelleği temizlemek programın normal kullanımını etkilemez</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>Depolama boşaltıldı!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>Kayıt veya dönüştürme sürerken depolama temizlenemez.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>Depolama boşaltılamadı.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Fare tıklama efekti ekle</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Görüntü stili</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Tuş basışlarını göster</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Fare tıklamalarını ekle</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Ekran klavyesini göster</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Tüm tuşlar</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Oyun tuşları</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Ekran faresi ekle</translation>
    </message>
</context>
</TS>
