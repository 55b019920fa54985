<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Video Sıkıştırıcı</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Videonun boyutunu kaliteden ödün vermeden küçültün</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Sıkıştırma düzeyi</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Yüksek: en fazla boyut azaltma</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Orta: orta düzeyde boyut azaltma</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Düşük: daha az boyut azaltma</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Sıkıştır</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Sıkıştırılıyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Sıkıştırma başarısız oldu, lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Başarıyla sıkıştırıldı!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Bir dosya seçin veya buraya sürükleyip bırakın</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Desteklenen video biçimleri:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Seçilen dosya</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Çıktı ayarları</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dosya adı</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Desteklenmeyen dosya biçimi.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Giriş alanı boş olamaz</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Ad şu karakterleri içeremez:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Bu konuma kaydetme izniniz yok. İzin almak için yöneticiye başvurun.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>Diskte yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Lütfen önce devam eden işlemi durdurun!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosyayı aç</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Medya Dosyaları</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tüm Dosyalar</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Bu dosyada sıkıştırılacak bir video yok.</translation>
    </message>
</context>
</TS>
