// The capture-device manager over a camera list of the test's own, and
// over the real list with the test camera switched on.
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "cameras/CCameraList.h"
#include "shell/RecordManager.h"

namespace {

// One camera of the fake list. The tests fill it with nested braces in member order (device, then
// sizes, then rates), so reordering these members breaks or silently changes those initialisers.
struct FakeCamera
{
    CameraDevice device;
    QList<QSize> sizes;
    QList<int> rates;
};

// Answers all three queries from the public list at the moment of the call, so a test can swap the
// cameras while a RecordManager is alive. Sizes and rates are looked up by id, not by name. The
// first entry with the id wins, and an unknown id gives an empty list.
class FakeCameras : public ICameraLister
{
public:
    QList<FakeCamera> cameras;

    QList<CameraDevice> Devices() override
    {
        QList<CameraDevice> list;
        for (const FakeCamera& c : cameras)
            list << c.device;
        return list;
    }
    QList<QSize> Resolutions(const QString& id) override
    {
        for (const FakeCamera& c : cameras)
            if (c.device.id == id)
                return c.sizes;
        return QList<QSize>();
    }
    QList<int> FrameRates(const QString& id) override
    {
        for (const FakeCamera& c : cameras)
            if (c.device.id == id)
                return c.rates;
        return QList<int>();
    }
};

} // namespace

Q_DECLARE_METATYPE(QList<int>)
Q_DECLARE_METATYPE(QList<QSize>)

class tst_RecordManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsCamerasWithTheFirstAsDefault();
    void frameRateChoice_data();
    void frameRateChoice();
    void resolutionsUpTo1920Wide();
    void selectedResolution();
    void unknownNameGivesNothing();
    void defaultDevicesKeepSelections();
    void oneInstance();
    void realListHoldsTheTestCameraOnlyWhenAsked();

private:
    // A member rather than a local, so the pointer handed to CCameraList in init() stays valid for
    // the whole of each test function.
    FakeCameras m_fake;
};

void tst_RecordManager::init()
{
    // The one test object serves all functions, so cameras left by the previous one are dropped
    // here.
    m_fake.cameras.clear();
    CCameraList::setForTests(&m_fake);
    qunsetenv("PX_TEST_CAMERA");
}

void tst_RecordManager::cleanup()
{
    // Runs even after a failed check, since a failing QCOMPARE only returns from the test
    // function. Null takes the fake out of use, so nothing points at it once the test object is
    // gone.
    CCameraList::setForTests(nullptr);
    qunsetenv("PX_TEST_CAMERA");
}

void tst_RecordManager::listsCamerasWithTheFirstAsDefault()
{
    m_fake.cameras = {{{"/dev/video0", "USB Camera"}, {}, {}}, {{"/dev/video2", "Desk Cam"}, {}, {}}};
    RecordManager manager;
    // The stale entry shows that GetWebcamDevices() replaces the list: appending two cameras to it
    // would give three entries.
    QList<QMap<QString, QVariant> > list{{{"stale", 1}}};
    QMap<QString, QVariant> def;
    QCOMPARE(manager.GetWebcamDevices(list, def), 2);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].value("id").toString(), QString("/dev/video0"));
    QCOMPARE(list[0].value("name").toString(), QString("USB Camera"));
    QCOMPARE(list[0].value("is_default").toBool(), true);
    QCOMPARE(list[1].value("is_default").toBool(), false);
    // The default is the whole first entry, its is_default flag included, not just its id.
    QCOMPARE(def, list[0]);

    // Without cameras the default map stays as it was.
    m_fake.cameras.clear();
    QCOMPARE(manager.GetWebcamDevices(list, def), 0);
    QVERIFY(list.isEmpty());
    QCOMPARE(def.value("name").toString(), QString("USB Camera"));
}

// In the rows with rates the expected choice is the largest one. The row with 60 before 30 rules
// out simply taking the last, which would give 30, and the empty row pins the fallback of 30.
void tst_RecordManager::frameRateChoice_data()
{
    QTest::addColumn<QList<int> >("rates");
    QTest::addColumn<int>("chosen");
    QTest::newRow("15, 25, 30 records at 30") << QList<int>{15, 25, 30} << 30;
    QTest::newRow("24, 25 records at the last") << QList<int>{24, 25} << 25;
    QTest::newRow("60 and 30 records at 60") << QList<int>{60, 30} << 60;
    QTest::newRow("none reported records at 30") << QList<int>{} << 30;
}

void tst_RecordManager::frameRateChoice()
{
    QFETCH(QList<int>, rates);
    QFETCH(int, chosen);
    m_fake.cameras = {{{"/dev/video0", "Cam"}, {{640, 480}}, rates}};
    RecordManager manager;
    // The rates come back in the camera's own order, so {60, 30} must stay unsorted.
    QCOMPARE(manager.GetWebcamFrameRates("Cam"), rates);
    QCOMPARE(manager.GetWebcamFrameRate("Cam"), chosen);
}

// The two single-size getters differ. GetWebcamResolution() answers 640x480 for the first camera
// here, while GetSelectedWebcamResolution() falls back to the largest size offered.
void tst_RecordManager::resolutionsUpTo1920Wide()
{
    m_fake.cameras = {{{"/dev/video0", "USB Camera"}, {{640, 480}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}, {30}}};
    RecordManager manager;
    // The limit is inclusive: 1920x1080 stays, while 2560x1440 and 3840x2160 are left out.
    QCOMPARE(manager.GetWebcamResolutions("USB Camera"), (QList<QSize>{{640, 480}, {1280, 720}, {1920, 1080}}));
    QCOMPARE(manager.GetWebcamResolution("USB Camera"), QSize(640, 480));

    m_fake.cameras = {{{"/dev/video0", "Small"}, {{320, 240}, {352, 288}}, {30}}};
    // With only 320x240 and 352x288 on offer this getter finds nothing suitable and answers 0x0,
    // yet the selected size below is still the larger of the two.
    QCOMPARE(manager.GetWebcamResolution("Small"), QSize(0, 0));
    QCOMPARE(manager.GetSelectedWebcamResolution("Small"), QSize(352, 288));
}

void tst_RecordManager::selectedResolution()
{
    m_fake.cameras = {{{"/dev/video0", "Cam"}, {{640, 480}, {1280, 720}, {1920, 1080}}, {30}}};
    RecordManager manager;
    // Nothing has been selected yet, so the largest size stands in.
    QCOMPARE(manager.GetSelectedWebcamResolution("Cam"), QSize(1920, 1080));
    manager.SelectWebcamResolution("Cam", QSize(1280, 720));
    QCOMPARE(manager.GetSelectedWebcamResolution("Cam"), QSize(1280, 720));
    // The choice is stored under the camera's name without a check against its sizes. The check
    // happens on reading, which is why m_mapResolution holds 800x600 while the getter answers
    // 1920x1080.
    manager.SelectWebcamResolution("Cam", QSize(800, 600));
    QCOMPARE(manager.m_mapResolution.value("Cam").toSize(), QSize(800, 600));
    // A size the camera does not offer (any more) gives way to the largest.
    QCOMPARE(manager.GetSelectedWebcamResolution("Cam"), QSize(1920, 1080));
}

void tst_RecordManager::unknownNameGivesNothing()
{
    m_fake.cameras = {{{"/dev/video0", "Cam"}, {{640, 480}}, {30}}};
    RecordManager manager;
    // Names match exactly, case included.
    QVERIFY(manager.GetWebcamResolutions("cam").isEmpty());
    // "Ca" is the start of "Cam", so a prefix match would wrongly return its rates.
    QVERIFY(manager.GetWebcamFrameRates("Ca").isEmpty());
    // An unknown name gets the same fallback of 30 as a camera that reports no rates.
    QCOMPARE(manager.GetWebcamFrameRate("cam"), 30);
    QCOMPARE(manager.GetSelectedWebcamResolution("cam"), QSize(0, 0));
}

void tst_RecordManager::defaultDevicesKeepSelections()
{
    m_fake.cameras = {{{"/dev/video0", "Cam"}, {}, {}}};
    RecordManager manager;
    // The first call finds nothing chosen and fills in the default of each kind.
    manager.InitDefaultDevice();
    QCOMPARE(manager.m_mapWebcam.value("name").toString(), QString("Cam"));
    // The test session's sound server has a default microphone and the
    // loopback entry is the default system sound.
    QCOMPARE(manager.m_mapMicro.value("is_default").toInt(), 1);
    QCOMPARE(manager.m_mapSpeaker.value("id").toString(), QString("BlackHole 2ch"));

    // This entry is not marked as default and its id is made up, so a second pick of the default
    // microphone could not produce it by chance.
    const QMap<QString, QVariant> chosen{{"id", "elsewhere"}, {"name", "Other Mic"}, {"is_default", 0}, {"volume", 1}};
    manager.SelectMicro(chosen);
    // "Cam" is no longer in the list, yet it must survive the second InitDefaultDevice(): a kind
    // that already has a device is not filled again.
    m_fake.cameras = {{{"/dev/video4", "New Cam"}, {}, {}}};
    manager.InitDefaultDevice();
    QCOMPARE(manager.m_mapMicro, chosen);
    QCOMPARE(manager.m_mapWebcam.value("name").toString(), QString("Cam"));

    // A kind without a default stays empty.
    RecordManager none;
    // The list is emptied before the first InitDefaultDevice() of this manager, so there is no
    // camera it could take as default.
    m_fake.cameras.clear();
    none.InitDefaultDevice();
    QVERIFY(none.m_mapWebcam.isEmpty());
}

void tst_RecordManager::oneInstance()
{
    QObject parent;
    RecordManager* first = RecordManager::getInstance();
    // A parent passed once the instance exists is ignored. Were it adopted, the local parent would
    // delete the shared instance at the end of this test.
    QCOMPARE(RecordManager::getInstance(&parent), first);
    QCOMPARE(first->parent(), static_cast<QObject*>(nullptr));
}

void tst_RecordManager::realListHoldsTheTestCameraOnlyWhenAsked()
{
    // Takes out the fake that init() put in, so the calls below reach the real list.
    CCameraList::setForTests(nullptr);
    RecordManager manager;
    QList<QMap<QString, QVariant> > list;
    QMap<QString, QVariant> def;
    const QString name = CCameraList::TestCameraName();
    manager.GetWebcamDevices(list, def);
    // The machine may have cameras of its own, so the test looks for the name and does not expect
    // an empty list.
    for (const auto& device : list)
        QVERIFY(device.value("name").toString() != name);
    QVERIFY(manager.GetWebcamResolutions(name).isEmpty());

    // The same manager must see the change, so the variable has to count at each listing and not
    // only when the manager is built.
    qputenv("PX_TEST_CAMERA", "1");
    const int count = manager.GetWebcamDevices(list, def);
    QVERIFY(count >= 1);
    QCOMPARE(list.last().value("name").toString(), name);
    QCOMPARE(list.last().value("id").toString(), name);
    // The machine's real cameras, if any, come first and hold the default.
    QCOMPARE(list.last().value("is_default").toBool(), count == 1);
    QCOMPARE(manager.GetWebcamResolutions(name), (QList<QSize>{{640, 480}, {1280, 720}, {1920, 1080}}));
    QCOMPARE(manager.GetWebcamFrameRates(name), (QList<int>{30, 60}));
    // From {30, 60} the larger rate is chosen again, here with the larger one last.
    QCOMPARE(manager.GetWebcamFrameRate(name), 60);
    QCOMPARE(manager.GetSelectedWebcamResolution(name), QSize(1920, 1080));
}

PX_APP_TEST_MAIN(tst_RecordManager, "tst_recordmanager")

#include "tst_recordmanager.moc"
