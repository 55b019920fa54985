<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Нове завдання</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Створіть завдання запису, яке автоматично почнеться й завершиться в запланований час</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Натисніть, щоб створити завдання запису</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Примітка: запис за розкладом працює, лише поки програма запущена!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Не вдалося створити: час запису завдання перетинається з</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Ви дійсно бажаєте очистити всі записи за розкладом? Якщо натиснути «Так», усі ще не розпочаті записи буде скасовано й вилучено.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Назва завдання</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Час початку</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Ви дійсно бажаєте видалити вибране завдання?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Не вдалося записати в</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Розклад запису</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Завершення завдання</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Налаштування запису</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Область запису</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Після запису</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Нічого не робити</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Перевести ПК у сон</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Примітка: підтримується запис тривалістю до 24 годин</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Назва завдання не може бути порожньою</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Назва завдання не може містити такі символи:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Неправильні дата й час</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>Тривалість запису не може перевищувати 24 години!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Ваше завдання запису за розкладом, %1, почнеться автоматично після завершення відліку</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>Завдання запису за розкладом, %1, не розпочалося, бо виконувався інший запис або інструмент.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Протягом наступних 24 годин заплановано запис. Він працює, лише поки програма запущена. Ви дійсно бажаєте вийти з програми?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Вийти з програми</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Список запланованих записів не вдалося прочитати повністю. Показано завдання, які вдалося прочитати; файл у попередньому вигляді збережено як %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Завдання %1</translation>
    </message>
</context>
</TS>
