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
        <source>Authorize for camera access</source>
        <translation>ক্যামেরা অ্যাক্সেসের অনুমতি দিন</translation>
    </message>
    <message>
        <source>Authorize for microphone access</source>
        <translation>মাইক্রোফোন অ্যাক্সেসের অনুমতি দিন</translation>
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
    <message>
        <source>Needs an X11 session: under Wayland only the windows of X11 programs are recorded</source>
        <translation>একটি X11 সেশন দরকার: Wayland-এ শুধু X11 প্রোগ্রামের উইন্ডো রেকর্ড হয়</translation>
    </message>
    <message>
        <source>Needs read access to the camera device (&lt;b&gt;/dev/video*&lt;/b&gt;), given to the &lt;b&gt;video&lt;/b&gt; group</source>
        <translation>ক্যামেরা ডিভাইস (&lt;b&gt;/dev/video*&lt;/b&gt;) পড়ার অনুমতি দরকার, যা &lt;b&gt;video&lt;/b&gt; গ্রুপকে দেওয়া থাকে</translation>
    </message>
    <message>
        <source>Needs the sound server (PulseAudio or PipeWire) with an input device</source>
        <translation>ইনপুট ডিভাইসসহ সাউন্ড সার্ভার (PulseAudio বা PipeWire) দরকার</translation>
    </message>
    <message>
        <source>Record system sound through the sound server</source>
        <translation>সাউন্ড সার্ভারের মাধ্যমে সিস্টেমের শব্দ রেকর্ড করুন</translation>
    </message>
    <message>
        <source>Needs PulseAudio (or PipeWire's pulse server) running, with a default output that has a monitor. Click &lt;b&gt;Set up&lt;/b&gt; to start it or to open the sound settings</source>
        <translation>চালু থাকা PulseAudio (বা PipeWire-এর pulse সার্ভার) দরকার, যার ডিফল্ট আউটপুটে একটি মনিটর আছে। এটি চালু করতে বা সাউন্ড সেটিংস খুলতে &lt;b&gt;সেট আপ&lt;/b&gt;-এ ক্লিক করুন</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>সেট আপ</translation>
    </message>
    <message>
        <source>No sound server answers, and none is installed to start: install PulseAudio or PipeWire's pulse server (pipewire-pulse)</source>
        <translation>কোনো সাউন্ড সার্ভার সাড়া দিচ্ছে না, আর চালু করার মতো কোনোটি ইনস্টল করা নেই: PulseAudio বা PipeWire-এর pulse সার্ভার (pipewire-pulse) ইনস্টল করুন</translation>
    </message>
    <message>
        <source>The sound server did not start. Start PulseAudio or PipeWire for your account, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>সাউন্ড সার্ভার চালু হয়নি। আপনার অ্যাকাউন্টের জন্য PulseAudio বা PipeWire চালু করুন, তারপর আবার &lt;b&gt;সেট আপ&lt;/b&gt;-এ ক্লিক করুন</translation>
    </message>
    <message>
        <source>The sound server has no default output. Choose one in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>সাউন্ড সার্ভারের কোনো ডিফল্ট আউটপুট নেই। সাউন্ড সেটিংসে একটি বেছে নিন, তারপর আবার &lt;b&gt;সেট আপ&lt;/b&gt;-এ ক্লিক করুন</translation>
    </message>
    <message>
        <source>The default output has no monitor to record. Choose another output in the sound settings, then click &lt;b&gt;Set up&lt;/b&gt; again</source>
        <translation>ডিফল্ট আউটপুটে রেকর্ড করার মতো কোনো মনিটর নেই। সাউন্ড সেটিংসে অন্য একটি আউটপুট বেছে নিন, তারপর আবার &lt;b&gt;সেট আপ&lt;/b&gt;-এ ক্লিক করুন</translation>
    </message>
    <message>
        <source>Still not granted. Do as described, then click &lt;b&gt;Authorize&lt;/b&gt; again</source>
        <translation>এখনো অনুমতি দেওয়া হয়নি। বর্ণনা অনুযায়ী করুন, তারপর আবার &lt;b&gt;অনুমতি দিন&lt;/b&gt;-এ ক্লিক করুন</translation>
    </message>
    <message>
        <source>The following shortcuts could not be set up:</source>
        <translation>নিচের শর্টকাটগুলো সেট করা যায়নি:</translation>
    </message>
    <message>
        <source>%1: the key combination could not be read</source>
        <translation>%1: কী-সমন্বয়টি পড়া যায়নি</translation>
    </message>
</context>
</TS>
