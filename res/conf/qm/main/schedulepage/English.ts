<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Create an auto-start and auto-end recording task at schedule time</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Click to create a recording task</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Note: Scheduled recording only available when the program is running!</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Failed to create, the recording time of the task overlaps with</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Task Name</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Are you sure to delete the selected task?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Failed to record in</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Recording Schedule</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>End Task</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Recording Area</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>After Recording</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Do Nothing</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Sleep PC</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Note: Supports recording for only 24 hours</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>Task name cannot be empty</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>Task name cannot contain the following characters:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Invalid date and time</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>The recording time cannot exceed 24 hours!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>Your scheduled recording task, %1, will auto-start after the countdown ends</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>The scheduled recording task, %1, was not started because another recording or tool was running.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Exit Program</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Task %1</translation>
    </message>
</context>
</TS>
