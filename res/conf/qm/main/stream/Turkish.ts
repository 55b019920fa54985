<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Select a Platform</source>
        <translation>Platform seçin</translation>
    </message>
    <message>
        <source>Please select a platform to start recording</source>
        <translation>Kayda başlamak için bir platform seçin</translation>
    </message>
    <message>
        <source>Note: If the recording result is black, please restart the browser.</source>
        <translation>Not: Kayıt siyah çıkarsa tarayıcıyı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Multiple monitors detected. Please ensure the recording area matches the streaming platform screen before clicking REC.</source>
        <translation>Birden fazla monitör algılandı. REC'e tıklamadan önce kayıt alanının yayın platformunun ekranıyla eşleştiğinden emin olun.</translation>
    </message>
    <message>
        <source>Don't show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Got It</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>The page of %1 could not be opened: no web browser answered. Open the page in your browser, then click REC.</source>
        <translation>%1 sayfası açılamadı: hiçbir web tarayıcısı yanıt vermedi. Sayfayı tarayıcınızda açın, ardından REC'e tıklayın.</translation>
    </message>
</context>
</TS>
