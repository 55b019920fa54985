<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>No file manager could show the folder %1.</source>
        <translation>কোনো ফাইল ম্যানেজার %1 ফোল্ডারটি দেখাতে পারেনি।</translation>
    </message>
    <message>
        <source>No program could open %1.</source>
        <translation>কোনো প্রোগ্রাম %1 খুলতে পারেনি।</translation>
    </message>
</context>
</TS>
