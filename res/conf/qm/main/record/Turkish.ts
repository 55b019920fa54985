<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Webcam Settings</source>
        <translation>Web kamerası ayarları</translation>
    </message>
    <message>
        <source>Delete and re-record</source>
        <translation>Sil ve yeniden kaydet</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>İmleç</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Daire</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Yatay çevir</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Dikey çevir</translation>
    </message>
    <message>
        <source>AI Background Recognition</source>
        <translation>Yapay zekâ ile arka plan tanıma</translation>
    </message>
    <message>
        <source>Green screen recognition, recognize the green screen in the webcam</source>
        <translation>Yeşil ekran tanıma: web kamerası görüntüsündeki yeşil arka planı tanır</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Arka planı değiştir</translation>
    </message>
    <message>
        <source>Webcam</source>
        <translation>Web kamerası</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Yakında</translation>
    </message>
    <message>
        <source>Please select a recording region or turn on webcam.</source>
        <translation>Lütfen bir kayıt alanı seçin veya web kamerasını açın.</translation>
    </message>
    <message>
        <source>Your audio and microphone are muted! To ensure your video has sound, please unmute your audio and microphone. Are you sure you want to continue recording without sound?</source>
        <translation>Ses ve mikrofon kapalı! Videonuzun sesli olması için sesi ve mikrofonu açın. Sessiz kaydetmeye devam etmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Your game or process has been minimized or closed. The recording has been automatically stopped.</source>
        <translation>Oyununuz veya programınız simge durumuna küçültüldü ya da kapatıldı. Kayıt otomatik olarak durduruldu.</translation>
    </message>
    <message>
        <source>Your webcam might be occupied by other programs or has been disconnected.</source>
        <translation>Web kameranız başka bir program tarafından kullanılıyor veya bağlantısı kesilmiş olabilir.</translation>
    </message>
</context>
</TS>
