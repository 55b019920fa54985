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
        <source>Authorize for camera access</source>
        <translation>Kamera erişimine izin ver</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>Mikrofon erişimine izin ver</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>Bir X11 oturumu gerekir: Wayland altında yalnızca X11 programlarının pencereleri kaydedilir</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>Kamera aygıtına (&lt;b&gt;/dev/video*&lt;/b&gt;) okuma erişimi gerekir; bu erişim &lt;b&gt;video&lt;/b&gt; grubuna verilir</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>Bir giriş aygıtı olan ses sunucusu (PulseAudio veya PipeWire) gerekir</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>Sistem sesini ses sunucusu üzerinden kaydet</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>Monitörü olan bir varsayılan çıkışla çalışan PulseAudio (veya PipeWire'ın pulse sunucusu) gerekir. Başlatmak veya ses ayarlarını açmak için &lt;b&gt;Kur&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>Hiçbir ses sunucusu yanıt vermiyor ve başlatılacak biri kurulu değil: PulseAudio'yu veya PipeWire'ın pulse sunucusunu (pipewire-pulse) kurun</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Ses sunucusu başlamadı. Hesabınız için PulseAudio'yu veya PipeWire'ı başlatın, ardından yeniden &lt;b&gt;Kur&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Ses sunucusunun varsayılan çıkışı yok. Ses ayarlarından birini seçin, ardından yeniden &lt;b&gt;Kur&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>Varsayılan çıkışın kaydedilecek monitörü yok. Ses ayarlarından başka bir çıkış seçin, ardından yeniden &lt;b&gt;Kur&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>Henüz izin verilmedi. Anlatıldığı gibi yapın, ardından yeniden &lt;b&gt;Yetki ver&lt;/b&gt; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>Aşağıdaki kısayollar ayarlanamadı:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: tuş birleşimi okunamadı</translation>
    </message>
</context>
</TS>
