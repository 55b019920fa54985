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
</context>
</TS>
