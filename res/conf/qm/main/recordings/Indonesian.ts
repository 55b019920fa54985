<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nama baru</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Nama file tidak boleh kosong</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>Nama file sudah ada.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nama file tidak valid</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Gagal mengganti nama, file mungkin sedang dibuka, digunakan, atau rusak</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>File yang ingin Anda buka tidak ada. File mungkin telah dipindahkan, diganti namanya, atau dihapus.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Yakin ingin menghapus file ini?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>File tidak dapat dihapus. File mungkin sedang digunakan, atau Anda tidak memiliki izin untuk mengubah foldernya.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>File tidak dapat dipindahkan ke folder "bin". File mungkin sedang digunakan, atau Anda tidak memiliki izin untuk mengubah foldernya.</translation>
    </message>
</context>
</TS>
