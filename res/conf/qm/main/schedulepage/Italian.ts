<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Nuova attività</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Crea un'attività di registrazione che si avvia e si ferma automaticamente all'orario programmato</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Fai clic per creare un'attività di registrazione</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Nota: la registrazione programmata funziona solo mentre il programma è in esecuzione!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Creazione non riuscita, l'orario di registrazione dell'attività si sovrappone a</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Vuoi davvero cancellare tutte le registrazioni programmate? Le registrazioni non ancora avviate verranno annullate e rimosse se fai clic su Sì.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Vuoi davvero eliminare l'attività selezionata?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Registrazione non riuscita in</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Pianificazione registrazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fine attività</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Area di registrazione</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Dopo la registrazione</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Sospendi il PC</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Nota: registrazioni fino a 24 ore</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Il nome dell'attività non può essere vuoto</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Il nome dell'attività non può contenere i seguenti caratteri:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Data e ora non valide</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>La durata della registrazione non può superare 24 ore!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>La tua attività di registrazione programmata, %1, si avvierà automaticamente al termine del conto alla rovescia</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>L'attività di registrazione programmata, %1, non è stata avviata perché era in corso un'altra registrazione o uno strumento.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>È prevista una registrazione programmata nelle prossime 24 ore. Funziona solo mentre il programma è in esecuzione. Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Non è stato possibile leggere per intero l'elenco delle registrazioni pianificate. Sono mostrate le attività leggibili; il file com'era è conservato come %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Attività %1</translation>
    </message>
</context>
</TS>
