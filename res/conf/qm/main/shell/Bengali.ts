<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Press %1 to Start/Stop</source>
        <translation>শুরু/বন্ধ করতে %1 চাপুন</translation>
    </message>
    <message>
        <source>Press %1 to Pause</source>
        <translation>বিরতি দিতে %1 চাপুন</translation>
    </message>
    <message>
        <source>Full-screen snapshot saved!</source>
        <translation>পূর্ণ-স্ক্রিন স্ন্যাপশট সংরক্ষিত হয়েছে!</translation>
    </message>
    <message>
        <source>The following shortcuts may be in use by another application:</source>
        <translation>নিচের শর্টকাটগুলো হয়তো অন্য কোনো অ্যাপ্লিকেশন ব্যবহার করছে:</translation>
    </message>
    <message>
        <source>You may change the shortcuts for more convenient use, do you want to change them now?</source>
        <translation>আরও সুবিধাজনক ব্যবহারের জন্য আপনি শর্টকাটগুলো বদলাতে পারেন। এখনই বদলাতে চান?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>পরে</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>Select a recording mode here.</source>
        <translation>এখানে একটি রেকর্ডিং মোড বেছে নিন।</translation>
    </message>
    <message>
        <source>Click here to start recording.</source>
        <translation>রেকর্ডিং শুরু করতে এখানে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Explore more features here.</source>
        <translation>এখানে আরও বৈশিষ্ট্য দেখুন।</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>এড়িয়ে যান</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরবর্তী</translation>
    </message>
    <message>
        <source>Got It!</source>
        <translation>বুঝেছি!</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>অনুমতি দিন</translation>
    </message>
    <message>
        <source>%1 needs your permissions for screen, camera, and microphone for optimal recording. Please authorize the following permissions.</source>
        <translation>সেরা রেকর্ডিংয়ের জন্য %1-এর স্ক্রিন, ক্যামেরা ও মাইক্রোফোনের অনুমতি প্রয়োজন। অনুগ্রহ করে নিচের অনুমতিগুলো দিন।</translation>
    </message>
    <message>
        <source>Authorize for screen access</source>
        <translation>স্ক্রিন অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Screen Recording&lt;/b&gt;</source>
        <translation>&lt;b&gt;পছন্দসমূহ &gt; গোপনীয়তা ও নীতি &gt; স্ক্রিন রেকর্ডিং&lt;/b&gt;-এ যান</translation>
    </message>
    <message>
        <source>Authorize for camera access</source>
        <translation>ক্যামেরা অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Camera&lt;/b&gt;</source>
        <translation>&lt;b&gt;পছন্দসমূহ &gt; গোপনীয়তা ও নীতি &gt; ক্যামেরা&lt;/b&gt;-এ যান</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>মাইক্রোফোন অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Go to &lt;b&gt;Preferences &gt; Privacy &amp; Policy &gt; Microphone&lt;/b&gt;</source>
        <translation>&lt;b&gt;পছন্দসমূহ &gt; গোপনীয়তা ও নীতি &gt; মাইক্রোফোন&lt;/b&gt;-এ যান</translation>
    </message>
    <message>
        <source>Install macOS virtual audio driver to access sound</source>
        <translation>সাউন্ড পেতে macOS ভার্চুয়াল অডিও ড্রাইভার ইনস্টল করুন</translation>
    </message>
    <message>
        <source>Click &lt;b&gt;Install&lt;/b&gt; button on the right to install</source>
        <translation>ইনস্টল করতে ডানদিকের &lt;b&gt;ইনস্টল&lt;/b&gt; বোতামে ক্লিক করুন</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>ইনস্টল</translation>
    </message>
    <message>
        <source>Are you having trouble authorizing the permission?</source>
        <translation>অনুমতি দিতে সমস্যা হচ্ছে?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message>
        <source>Please restart the program to ensure that the permission settings take effect.</source>
        <translation>অনুমতির সেটিংস কার্যকর করতে অনুগ্রহ করে প্রোগ্রামটি আবার চালু করুন।</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>আবার চালু করুন</translation>
    </message>
</context>
</TS>
