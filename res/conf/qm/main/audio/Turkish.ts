<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Sistem Sesi</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Kazanç</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Gürültü Azaltma</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Kayıt için lütfen sesi veya mikrofonu açın.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Mevcut kaydı silip yeni bir kayda başlamak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Çıkmak istediğinizden emin misiniz? Evet'i seçerseniz kayıt kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Mikrofonunuzun veya sesinizin bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>Kayıt başarısız oldu. Lütfen programı yeniden başlatıp tekrar kaydetmeyi deneyin.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Varsayılan Ses Aygıtı</translation>
    </message>
</context>
</TS>
