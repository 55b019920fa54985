<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Nueva tarea</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Cree una tarea de grabación que empiece y termine automáticamente a la hora programada</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Haga clic para crear una tarea de grabación</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Nota: ¡la grabación programada solo funciona mientras el programa está en ejecución!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>No se pudo crear, el tiempo de grabación de la tarea se solapa con</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>¿Seguro que desea borrar todas las grabaciones programadas? Las grabaciones que no hayan empezado se cancelarán y eliminarán si hace clic en Sí.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nombre de la tarea</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>¿Seguro que desea eliminar la tarea seleccionada?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Error al grabar en</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Programación de grabación</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fin de la tarea</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Ajustes de grabación</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Área de grabación</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Después de grabar</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Suspender el PC</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Nota: admite grabaciones de hasta 24 horas</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>El nombre de la tarea no puede estar vacío</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>El nombre de la tarea no puede contener los siguientes caracteres:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Fecha y hora no válidas</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>¡El tiempo de grabación no puede superar las 24 horas!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Su tarea de grabación programada, %1, empezará automáticamente al terminar la cuenta atrás</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>La tarea de grabación programada, %1, no se inició porque había otra grabación o herramienta en curso.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Hay una tarea de grabación programada en las próximas 24 horas. Solo funciona mientras el programa está en ejecución. ¿Seguro que desea salir del programa?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>No se pudo leer por completo la lista de grabaciones programadas. Se muestran las tareas que se pudieron leer; el archivo tal como estaba se conserva como %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarea %1</translation>
    </message>
</context>
</TS>
