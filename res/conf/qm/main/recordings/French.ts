<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>Le nom du fichier ne peut pas être vide</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>Ce nom de fichier existe déjà.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Échec du renommage : le fichier est peut-être ouvert, utilisé ou endommagé</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>Le fichier que vous essayez d'ouvrir n'existe pas. Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Impossible de supprimer le fichier. Il est peut-être utilisé, ou vous n'avez pas le droit de modifier son dossier.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>Impossible de déplacer le fichier dans le dossier « bin ». Il est peut-être utilisé, ou vous n'avez pas le droit de modifier son dossier.</translation>
    </message>
</context>
</TS>
