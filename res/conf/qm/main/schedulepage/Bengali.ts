<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>নতুন কাজ</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>নির্ধারিত সময়ে নিজে থেকে শুরু ও শেষ হওয়া একটি রেকর্ডিং কাজ তৈরি করুন</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>রেকর্ডিং কাজ তৈরি করতে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>দ্রষ্টব্য: প্রোগ্রাম চালু থাকলেই কেবল নির্ধারিত রেকর্ডিং কাজ করে!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>তৈরি করা যায়নি, কাজটির রেকর্ডিংয়ের সময় এর সাথে মিলে যায়:</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>আপনি কি সব নির্ধারিত রেকর্ডিং মুছে ফেলতে চান? হ্যাঁ চাপলে শুরু না হওয়া সব রেকর্ডিং বাতিল করে সরিয়ে দেওয়া হবে।</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>কাজের নাম</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>শুরুর সময়</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>সময়কাল</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>পুনরাবৃত্তি</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>অবস্থা</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>প্রতিলিপি</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>আপনি কি নির্বাচিত কাজটি মুছে ফেলতে চান?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>রেকর্ড করা যায়নি:</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>রেকর্ডিংয়ের সময়সূচি</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>কাজের শেষ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>সময়</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>রেকর্ডিং সেটিংস</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>রেকর্ডিংয়ের এলাকা</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>রেকর্ডিংয়ের পরে</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>কিছু করবেন না</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>পিসি ঘুমে পাঠান</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>দ্রষ্টব্য: সর্বোচ্চ ২৪ ঘণ্টা রেকর্ডিং সমর্থিত</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>কাজের নাম খালি রাখা যাবে না</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>কাজের নামে নিচের অক্ষরগুলো থাকতে পারবে না:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>তারিখ ও সময় সঠিক নয়</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>রেকর্ডিংয়ের সময় ২৪ ঘণ্টার বেশি হতে পারবে না!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>আপনার নির্ধারিত রেকর্ডিং কাজ %1 কাউন্টডাউন শেষ হলে নিজে থেকে শুরু হবে</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>নির্ধারিত রেকর্ডিং কাজ %1 শুরু হয়নি, কারণ অন্য একটি রেকর্ডিং বা টুল চলছিল।</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>আগামী ২৪ ঘণ্টার মধ্যে একটি নির্ধারিত রেকর্ডিং কাজ আছে। প্রোগ্রাম চালু থাকলেই কেবল এটি কাজ করে। আপনি কি প্রোগ্রাম থেকে বেরিয়ে যেতে চান?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>প্রোগ্রাম থেকে বের হন</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>না</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>নির্ধারিত রেকর্ডিংয়ের তালিকা পুরোপুরি পড়া যায়নি। যে কাজগুলো পড়া গেছে সেগুলো দেখানো হলো; ফাইলটি যেমন ছিল তেমনই %1 নামে রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>কাজ %1</translation>
    </message>
</context>
</TS>
