/*
 * Checks the input and output lists that am::device_audios gives. pretend() installs a factory in
 * AudioInputLister, so that queries are answered by a Pretend object with the test's own inputs,
 * default name and result, and describe() turns the list that comes back into short strings to
 * compare. cleanup() removes the factory after each test, which the last test relies on because it
 * asks the real sound server.
 */
#include "capture/device_audios.h"

#include "audiodevices/AudioInputLister.h"

#include "PxTestEnv.h"

#include <QTest>

using am::AudioInput;
using am::AudioInputLister;

namespace {

// The inputs the test pretends the system has.
struct Pretend : AudioInputLister
{
    std::vector<AudioInput> inputs;
    std::string def;
    bool ok = true;
    bool list(std::vector<AudioInput>& out, std::string& d) override
    {
        // The inputs are handed out even when ok is false, so a test can check that the data of a
        // failed listing is not used.
        out = inputs;
        d = def;
        return ok;
    }
};

AudioInput input(const char* name, const char* description, bool monitor = false)
{
    AudioInput in;
    in.name = name;
    in.description = description;
    in.isMonitor = monitor;
    return in;
}

void pretend(std::vector<AudioInput> inputs, std::string def, bool ok = true)
{
    // Captured by value, since the factory runs after this function has returned. It may run more
    // than once, as inputList() makes two queries after one pretend(), and builds a new object
    // each time.
    AudioInputLister::setForTests([=] {
        auto p = std::make_unique<Pretend>();
        p->inputs = inputs;
        p->def = def;
        p->ok = ok;
        return p;
    });
}

QStringList describe(const std::list<am::DEVICE_AUDIOS>& list)
{
    QStringList out;
    for (const auto& d : list)
        out << QString::fromStdString(d.id + "|" + d.name + (d.is_default ? "|default" : "")) ;
    return out;
}

} // namespace

class TestDeviceAudios : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        AudioInputLister::setForTests(nullptr);
    }

    void inputList_data()
    {
        QTest::addColumn<QString>("def");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("default microphone marked") << "usb" << QStringList{"builtin|Built-in Microphone", "usb|USB Mic|default"};
        // When the system's default is itself filtered out, the first input that remains is
        // marked, so the list still has a default.
        QTest::newRow("default is a monitor: the first takes its place")
            << "speakers.monitor" << QStringList{"builtin|Built-in Microphone|default", "usb|USB Mic"};
        QTest::newRow("default is the loopback") << "loop" << QStringList{"builtin|Built-in Microphone|default", "usb|USB Mic"};
        QTest::newRow("no default named") << "" << QStringList{"builtin|Built-in Microphone|default", "usb|USB Mic"};
    }

    void inputList()
    {
        QFETCH(QString, def);
        QFETCH(QStringList, expected);
        // Two of these five may remain. The monitor goes by its flag, "loop" because its
        // description contains the loopback's name, and the last because its own name is the
        // loopback's.
        pretend({input("builtin", "Built-in Microphone"), input("speakers.monitor", "Monitor of Speakers", true),
                 input("loop", "My BlackHole 2ch device"), input("usb", "USB Mic"),
                 input("BlackHole 2ch", "Loopback")},
                def.toStdString());
        std::list<am::DEVICE_AUDIOS> list;
        QCOMPARE(am::device_audios::get_input_devices(list), 0);
        QCOMPARE(describe(list), expected);
        for (const auto& d : list)
            QCOMPARE(d.volume, 1);

        std::string id, name;
        QCOMPARE(am::device_audios::get_default_input_device(id, name), 0);
        // The separate default query has to name the same input as the entry marked in the list.
        for (const auto& d : list) {
            if (d.is_default) {
                QCOMPARE(id, d.id);
                QCOMPARE(name, d.name);
            }
        }
    }

    void loopbackNameCaseMatters()
    {
        pretend({input("a", "blackhole 2ch")}, "a");
        std::list<am::DEVICE_AUDIOS> list;
        am::device_audios::get_input_devices(list);
        // The lower-case name is not taken for the loopback, so the input stays and is the
        // default.
        QCOMPARE(describe(list), QStringList{"a|blackhole 2ch|default"});
    }

    void noInputsAtAll()
    {
        pretend({}, "");
        // The list starts with a stale entry to show that a query replaces the contents and does
        // not append to them.
        std::list<am::DEVICE_AUDIOS> list{am::DEVICE_AUDIOS{"old", "old", true, 1}};
        QCOMPARE(am::device_audios::get_input_devices(list), 0);
        QVERIFY(list.empty());
        std::string id = "x", name = "y";
        // Having no input is not an error: the result is 0 and both strings are emptied.
        QCOMPARE(am::device_audios::get_default_input_device(id, name), 0);
        QVERIFY(id.empty() && name.empty());

        // A listing that fails gives an empty list with result 0, although the lister filled in an
        // input.
        pretend({input("a", "A")}, "a", false);
        QCOMPARE(am::device_audios::get_input_devices(list), 0);
        QVERIFY(list.empty());
    }

    void outputIsTheFixedLoopbackEntry()
    {
        // No inputs are offered, which shows that the output entry does not come from the lister's
        // inputs.
        pretend({}, "");
        std::list<am::DEVICE_AUDIOS> list{am::DEVICE_AUDIOS{"old", "old", false, 1}};
        QCOMPARE(am::device_audios::get_output_devices(list), 0);
        QCOMPARE(describe(list), QStringList{"BlackHole 2ch|Default Audio Device|default"});
        QCOMPARE(list.front().volume, 1);
        std::string id, name;
        QCOMPARE(am::device_audios::get_default_ouput_device(id, name), 0);
        QCOMPARE(id, std::string("BlackHole 2ch"));
        QCOMPARE(name, std::string("Default Audio Device"));
    }

    void theTestSessionsMicrophones()
    {
        if (!PxTest::hasPulse())
            QSKIP("no PulseAudio server in this session");
        std::list<am::DEVICE_AUDIOS> list;
        QCOMPARE(am::device_audios::get_input_devices(list), 0);
        // The session's sinks have monitors; none of them is a microphone.
        const QStringList seen = describe(list);
        // The microphone has to be the default even if the server's own default is something else,
        // such as a monitor.
        QVERIFY2(seen.contains("microphone|Microphone|default"), qPrintable(seen.join(',')));
        for (const auto& d : list)
            QVERIFY2(!QString::fromStdString(d.id).endsWith(".monitor"), d.id.c_str());
    }
};

QTEST_GUILESS_MAIN(TestDeviceAudios)
#include "tst_device_audios.moc"
