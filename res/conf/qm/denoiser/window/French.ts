<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Denoiser</source>
        <translation>Réducteur de bruit</translation>
    </message>
    <message>
        <source>Eliminate the noise in your video and audio</source>
        <translation>Éliminez le bruit de vos vidéos et de vos fichiers audio</translation>
    </message>
    <message>
        <source>Supported Audio Format:</source>
        <translation>Formats audio pris en charge :</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Débruiter</translation>
    </message>
    <message>
        <source>Denoising, please wait...</source>
        <translation>Réduction du bruit en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>Failed to denoise, please try again.</source>
        <translation>Échec de la réduction du bruit, veuillez réessayer.</translation>
    </message>
    <message>
        <source>Denoised successfully!</source>
        <translation>Bruit réduit avec succès !</translation>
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
        <source>This video has no sound track to denoise.</source>
        <translation>Cette vidéo n&apos;a pas de piste audio à débruiter.</translation>
    </message>
</context>
</TS>
