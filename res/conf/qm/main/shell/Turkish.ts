<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>Başlatmak/durdurmak için %1 tuşuna basın</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>Duraklatmak için %1 tuşuna basın</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>Tam ekran görüntüsü kaydedildi!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>Aşağıdaki kısayollar başka bir uygulama tarafından kullanılıyor olabilir:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>Daha rahat kullanım için kısayolları değiştirebilirsiniz. Şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>Buradan bir kayıt modu seçin.</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>Kaydı başlatmak için buraya tıklayın.</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>Diğer özellikleri burada keşfedin.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>Anladım!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Yetki ver</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>%1, en iyi kayıt için ekran, kamera ve mikrofon izinlerinize ihtiyaç duyar. Lütfen aşağıdaki izinleri verin.</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>Ekran erişimine izin ver</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tercihler &gt; Gizlilik ve İlkeler &gt; Ekran Kaydı&lt;/b&gt; bölümüne gidin</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>Kamera erişimine izin ver</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tercihler &gt; Gizlilik ve İlkeler &gt; Kamera&lt;/b&gt; bölümüne gidin</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Mikrofon erişimine izin ver</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tercihler &gt; Gizlilik ve İlkeler &gt; Mikrofon&lt;/b&gt; bölümüne gidin</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>Sese erişmek için macOS sanal ses sürücüsünü yükleyin</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>Yüklemek için sağdaki &lt;b&gt;Yükle&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>İzin verirken sorun mu yaşıyorsunuz?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>İzin ayarlarının geçerli olması için lütfen programı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
</context>
</TS>
