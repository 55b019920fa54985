<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QObject</name>
    <message>
        <source>Sound Test</source>
        <translation>সাউন্ড টেস্ট</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Test&lt;/b&gt; button to check if the audio or microphone works properly:</source>
        <translation>অডিও বা মাইক্রোফোন ঠিকমতো কাজ করছে কি না দেখতে &lt;b&gt;টেস্ট&lt;/b&gt; বোতামে ক্লিক করুন:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>টেস্ট</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছু নয়</translation>
    </message>
</context>
</TS>
