<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>শর্টকাট দ্বন্দ্ব</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>ডিফল্টে ফিরুন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>আউটপুট</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>মাউস</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>স্থির</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>পরিবর্তনশীল</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>সাধারণ মান</translation>
    </message>
    <message>
        <source>High</source>
        <translation>উচ্চ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>মূল</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>আউটপুট ফরম্যাট</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>ফ্রেম রেট</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>ফ্রেম রেট মোড</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>গুণমান</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>কোডেক</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>স্যাম্পল রেট</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>বিটরেট</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>চালু হলে প্রোগ্রাম শুরু করুন</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>রেকর্ডিংয়ের আগে কাউন্টডাউন বন্ধ করুন</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>মূল উইন্ডো বন্ধ করলে প্রোগ্রাম থেকে বের হন</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>ক্যাশ</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>স্টোরেজ খালি করুন</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>ক্যাশ হলো প্রোগ্রাম ব্যবহারের সময় তৈরি হওয়া অস্থায়ী ডেটা। ক্যাশ খালি করলে প্রোগ্রামের স্বাভাবিক ব্যবহারে কোনো প্রভাব পড়ে না</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>স্টোরেজ খালি করা হয়েছে!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>রেকর্ডিং বা রূপান্তর চলাকালীন স্টোরেজ খালি করা যাবে না।</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>স্টোরেজ খালি করা যায়নি।</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>মাউস ক্লিক ইফেক্ট যোগ করুন</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>উপরে বাঁয়ে</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>উপরে ডানে</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>নিচে বাঁয়ে</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>নিচে ডানে</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>অবস্থান</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>প্রদর্শনের ধরন</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>কী চাপা দেখান</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>মাউস ক্লিক যোগ করুন</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>অন-স্ক্রিন কিবোর্ড দেখান</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>সব কী</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>গেম কী</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>অন-স্ক্রিন মাউস যোগ করুন</translation>
    </message>
</context>
</TS>
