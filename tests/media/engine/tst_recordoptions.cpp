// Reading a record-option map once: the forms a settings group holds its
// values in, and the log line a missing key leaves.
#include "engine/RecordOptionKeys.h"
#include "engine/RecordOptions.h"

#include <QMap>
#include <QMutex>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QVariant>

namespace {

QMutex g_lock;
QStringList g_warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtWarningMsg)
        return;
    QMutexLocker guard(&g_lock);
    g_warnings << text;
}

QStringList takeWarnings()
{
    QMutexLocker guard(&g_lock);
    QStringList out;
    out.swap(g_warnings);
    return out;
}

} // namespace

class tst_RecordOptions : public QObject
{
    Q_OBJECT

private slots:
    void convertsTheFormsAGroupHolds_data();
    void convertsTheFormsAGroupHolds();
    void logsAMissingKeyByNameOnce();
    void recordSuffix_data();
    void recordSuffix();
};

void tst_RecordOptions::convertsTheFormsAGroupHolds_data()
{
    QTest::addColumn<QVariant>("frameRate");
    QTest::addColumn<QVariant>("cursor");
    QTest::addColumn<int>("wantFrameRate");
    QTest::addColumn<bool>("wantCursor");
    // Loaded from the settings file: text; after a setter: int and bool.
    QTest::newRow("text") << QVariant(QStringLiteral("30")) << QVariant(QStringLiteral("true")) << 30 << true;
    QTest::newRow("typed") << QVariant(25) << QVariant(false) << 25 << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("fast")) << QVariant(QStringLiteral("false")) << 0
                                  << false;
}

void tst_RecordOptions::convertsTheFormsAGroupHolds()
{
    QFETCH(QVariant, frameRate);
    QFETCH(QVariant, cursor);
    QFETCH(int, wantFrameRate);
    QFETCH(bool, wantCursor);
    QMap<QString, QVariant> map;
    map.insert(RecordOptionKey::frame_rate, frameRate);
    map.insert(RecordOptionKey::mouse_cursor, cursor);
    map.insert(RecordOptionKey::rec_rect, QRect(10, 20, 640, 480));
    map.insert(RecordOptionKey::output_suffix, QStringLiteral("avi"));
    const RecordOptions o = RecordOptions::parse(map, "tst convert", {});
    QCOMPARE(o.frame_rate, wantFrameRate);
    QCOMPARE(o.mouse_cursor, wantCursor);
    QCOMPARE(o.rec_rect, QRect(10, 20, 640, 480));
    // Right and bottom one past the last pixel.
    const RECORD_DESKTOP_RECT r = o.captureRect();
    QCOMPARE(r.left, 10);
    QCOMPARE(r.top, 20);
    QCOMPARE(r.right, 650);
    QCOMPARE(r.bottom, 500);
    QCOMPARE(o.output_suffix, QStringLiteral("avi"));
    QCOMPARE(o.sample_rate, 0);
    QVERIFY(o.output_name.isEmpty());
}

void tst_RecordOptions::logsAMissingKeyByNameOnce()
{
    takeWarnings();
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QMap<QString, QVariant> map;
    map.insert(RecordOptionKey::frame_rate, 60);
    const auto needed = {RecordOptionKey::frame_rate, RecordOptionKey::sample_rate, RecordOptionKey::output_name};
    RecordOptions::parse(map, "tst reader", needed);
    RecordOptions::parse(map, "tst reader", needed);
    // Another reader missing the same key says so too.
    RecordOptions::parse(map, "tst other", {RecordOptionKey::sample_rate});
    qInstallMessageHandler(previous);

    const QStringList lines = takeWarnings();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.filter(QStringLiteral("tst reader")).filter(QStringLiteral("sample_rate")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("tst reader")).filter(QStringLiteral("output_name")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("tst other")).filter(QStringLiteral("sample_rate")).size(), 1);
    QVERIFY(lines.filter(QStringLiteral("frame_rate")).isEmpty());
}

void tst_RecordOptions::recordSuffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("recorded");
    // The writer has no muxer of its own for these: recorded as MP4 and
    // converted after the stop.
    QTest::newRow("mpeg") << "mpeg" << "mp4";
    QTest::newRow("avi") << "avi" << "mp4";
    QTest::newRow("ts") << "ts" << "mp4";
    // Written as they are.
    for (const char* suffix : {"mp4", "mov", "mkv", "flv", "wmv", "asf", "gif", ""})
        QTest::newRow(suffix[0] ? suffix : "empty") << suffix << suffix;
    // The comparison is case-sensitive: the settings store lower-cases.
    QTest::newRow("TS") << "TS" << "TS";
}

void tst_RecordOptions::recordSuffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, recorded);
    QCOMPARE(RecordOptions::recordSuffixFor(chosen), recorded);
}

QTEST_GUILESS_MAIN(tst_RecordOptions)
#include "tst_recordoptions.moc"
