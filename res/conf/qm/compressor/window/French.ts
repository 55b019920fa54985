<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Compresseur vidéo</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Réduisez la taille de la vidéo sans perte de qualité</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>Élevé : réduction maximale de la taille</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Moyen : réduction moyenne de la taille</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Faible : réduction moindre de la taille</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Compression en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Échec de la compression, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Compression réussie !</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Choisissez un fichier ou glissez-déposez-le ici</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Formats vidéo pris en charge :</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Fichier sélectionné</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Format de fichier non pris en charge.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>Le champ de saisie ne peut pas être vide</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>Le nom ne peut pas contenir les caractères suivants :</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>Vous n'avez pas l'autorisation d'enregistrer à cet emplacement. Contactez l'administrateur pour l'obtenir.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>L'espace disponible sur le disque est insuffisant.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Veuillez d'abord arrêter le traitement en cours !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir le fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Fichiers multimédias</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>Ce fichier ne contient pas de vidéo à compresser.</translation>
    </message>
</context>
</TS>
