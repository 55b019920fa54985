<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Gürültü Giderici</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Video ve seslerinizdeki gürültüyü giderin</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Desteklenen ses biçimleri:</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Gürültüyü gider</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Gürültü gideriliyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Gürültü giderilemedi, lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Gürültü başarıyla giderildi!</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>Bu videoda gürültüsü giderilecek bir ses parçası yok.</translation>
    </message>
</context>
</TS>
