<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü aç</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Dosya adı boş olamaz</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>Bu dosya adı zaten var.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Geçersiz dosya adı</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Yeniden adlandırılamadı; dosya açık, kullanımda veya bozuk olabilir</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>Açmaya çalıştığınız dosya mevcut değil. Taşınmış, yeniden adlandırılmış veya silinmiş olabilir.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Dosya silinemedi. Kullanımda olabilir veya klasörünü değiştirme izniniz olmayabilir.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Dosya "bin" klasörüne taşınamadı. Kullanımda olabilir veya klasörünü değiştirme izniniz olmayabilir.</translation>
    </message>
</context>
</TS>
