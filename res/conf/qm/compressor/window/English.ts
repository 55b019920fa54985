<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Video Compressor</source>
        <translation>Video Compressor</translation>
    </message>
    <message>
        <source>Reduce the video size without losing quality</source>
        <translation>Reduce the video size without losing quality</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Compression Level</translation>
    </message>
    <message>
        <source>High: highest file size reduction</source>
        <translation>High: highest file size reduction</translation>
    </message>
    <message>
        <source>Medium: medium file size reduction</source>
        <translation>Medium: medium file size reduction</translation>
    </message>
    <message>
        <source>Low: Less file size reduction</source>
        <translation>Low: Less file size reduction</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Compressing, please wait...</source>
        <translation>Compressing, please wait...</translation>
    </message>
    <message>
        <source>Compression failed, please try again.</source>
        <translation>Compression failed, please try again.</translation>
    </message>
    <message>
        <source>Compressed successfully!</source>
        <translation>Compressed successfully!</translation>
    </message>
    <message>
        <source>Choose a file or drag &amp; drop it here</source>
        <translation>Choose a file or drag &amp; drop it here</translation>
    </message>
    <message>
        <source>Supported Video Format:</source>
        <translation>Supported Video Format:</translation>
    </message>
    <message>
        <source>Target File</source>
        <translation>Target File</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Output Settings</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Unsupported file format.</source>
        <translation>Unsupported file format.</translation>
    </message>
    <message>
        <source>The input field cannot be empty</source>
        <translation>The input field cannot be empty</translation>
    </message>
    <message>
        <source>The name cannot contain the following characters:</source>
        <translation>The name cannot contain the following characters:</translation>
    </message>
    <message>
        <source>You don't have permission to save in this location. Contact the administrator to obtain permission.</source>
        <translation>You don't have permission to save in this location. Contact the administrator to obtain permission.</translation>
    </message>
    <message>
        <source>There is not enough space available on the disk.</source>
        <translation>There is not enough space available on the disk.</translation>
    </message>
    <message>
        <source>Please stop your current process first!</source>
        <translation>Please stop your current process first!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Media Files</source>
        <translation>Media Files</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>This file has no video to compress.</source>
        <translation>This file has no video to compress.</translation>
    </message>
</context>
</TS>
