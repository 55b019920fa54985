<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>The file name cannot be empty</source>
        <translation>The file name cannot be empty</translation>
    </message>
    <message>
        <source>The file name already exists.</source>
        <translation>The file name already exists.</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Rename failed, file may be open, occupied, or damaged</source>
        <translation>Rename failed, file may be open, occupied, or damaged</translation>
    </message>
    <message>
        <source>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</source>
        <translation>The file you are trying to open does't exist. It might have been moved, rename, or deleted.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Are you sure you want to delete the file?</translation>
    </message>
    <message>
        <source>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</source>
        <translation>The file could not be deleted. It may be in use, or you may not have permission to change its folder.</translation>
    </message>
    <message>
        <source>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</source>
        <translation>The file could not be moved to the bin folder. It may be in use, or you may not have permission to change its folder.</translation>
    </message>
</context>
</TS>
