<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>ডিস্কে আর কোনো জায়গা খালি নেই।</translation>
    </message>
    <message>
        <source>The folder cannot be written to.</source>
        <translation>ফোল্ডারে লেখা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>The disk cannot hold a file this large.</source>
        <translation>ডিস্কে এত বড় ফাইল রাখা যায় না।</translation>
    </message>
    <message>
        <source>The file could not be read as video or audio.</source>
        <translation>ফাইলটি ভিডিও বা অডিও হিসেবে পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The chosen part of the file holds no pictures or sound.</source>
        <translation>ফাইলের বেছে নেওয়া অংশে কোনো ছবি বা শব্দ নেই।</translation>
    </message>
    <message>
        <source>The new file holds no video.</source>
        <translation>নতুন ফাইলে কোনো ভিডিও নেই।</translation>
    </message>
    <message>
        <source>The new file holds no sound.</source>
        <translation>নতুন ফাইলে কোনো শব্দ নেই।</translation>
    </message>
    <message>
        <source>The new file came out incomplete.</source>
        <translation>নতুন ফাইলটি অসম্পূর্ণ রয়ে গেছে।</translation>
    </message>
    <message>
        <source>The video's picture is %1 x %2 pixels: pictures larger than %3 pixels on a side cannot be opened.</source>
        <translation>ভিডিওর ছবি %1 x %2 পিক্সেল: কোনো দিকে %3 পিক্সেলের বেশি ছবি খোলা যায় না।</translation>
    </message>
    <message>
        <source>This file is not a video or audio file that can be opened.</source>
        <translation>এটি খোলা যায় এমন কোনো ভিডিও বা অডিও ফাইল নয়।</translation>
    </message>
    <message>
        <source>The file needs about %1; %2 are free.</source>
        <translation>ফাইলটির প্রায় %1 দরকার; খালি আছে %2।</translation>
    </message>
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
