<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Nouvelle tâche</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Créez une tâche d'enregistrement qui démarre et s'arrête automatiquement à l'heure prévue</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Cliquez pour créer une tâche d'enregistrement</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Remarque : l'enregistrement programmé ne fonctionne que lorsque le programme est en cours d'exécution !</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Échec de la création, la durée d'enregistrement de la tâche chevauche</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Voulez-vous vraiment effacer tous les enregistrements programmés ? Les enregistrements non démarrés seront annulés et supprimés si vous cliquez sur Oui.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Voulez-vous vraiment supprimer la tâche sélectionnée ?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Échec de l'enregistrement dans</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Programme d'enregistrement</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fin de la tâche</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Paramètres d'enregistrement</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Zone d'enregistrement</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Après l'enregistrement</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Mettre le PC en veille</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Remarque : enregistrement limité à 24 heures</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Le nom de la tâche ne peut pas être vide</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Le nom de la tâche ne peut pas contenir les caractères suivants :</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Date et heure non valides</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>La durée d'enregistrement ne peut pas dépasser 24 heures !</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Votre tâche d'enregistrement programmée, %1, démarrera automatiquement à la fin du compte à rebours</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>La tâche d'enregistrement programmée, %1, n'a pas démarré car un autre enregistrement ou un outil était en cours.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Une tâche d'enregistrement programmée est prévue dans les 24 prochaines heures. Elle ne fonctionne que lorsque le programme est en cours d'exécution. Voulez-vous vraiment quitter le programme ?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>La liste des enregistrements planifiés n'a pas pu être lue entièrement. Les tâches lisibles sont affichées ; le fichier tel qu'il était est conservé sous %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tâche %1</translation>
    </message>
</context>
</TS>
