#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "AppTestEnv.h"
#include "CStyleMenu.h"
#include "ConfigManager.h"
#include "filemanager/CFileManager.h"
#include "PXEvent.h"
#include "RecordingFixtures.h"
#include "DesktopUrlSpy.h"
#include "recordings/CRecordFiles.h"
#include "recordings/CRecordMenu.h"
#include "recordings/RecordItem.h"

using namespace RecordingFixtures;

namespace {

class FakeFileManager : public PXBase::IFileManager
{
public:
    QStringList shown;
    bool result = true;
    bool ShowItem(const QString& path) override
    {
        shown << path;
        return result;
    }
};

// Texts of a menu as the user reads them: "-" a separator, a submenu as
// "Title[entries]".
QStringList menuTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            out << "-";
        else if (action->menu())
            out << action->text() + "[" + menuTexts(action->menu()).join(",") + "]";
        else
            out << action->text();
    }
    return out;
}

QString table(const QString& language)
{
    return ConfigManager::getInstance()->ConfigDirPath() + "/listmenu/" + language + ".json";
}

void whenModal(const std::function<void(QWidget*)>& action)
{
    QTimer::singleShot(20, [action]() {
        if (QWidget* box = QApplication::activeModalWidget())
            action(box);
        else
            whenModal(action);
    });
}

} // namespace

class tst_RecordItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuByType_data();
    void menuByType();
    void menuEntriesPostEvents();
    void shareOpensHttpsOnly();
    void copyPutsFileFormats();
    void rowShowsType();
    void playAndDoubleClick();
    void missingFileIsReportedAndRemoved();
    void renameFromTheRow();
    void moveToBinKeepsEveryFile();
    void failedMoveAndGoneFile();

private:
    QTemporaryDir m_dir;
    QString m_video;
    QString m_audio;
    QString m_picture;
};

void tst_RecordItem::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_video = m_dir.filePath("out/video/clip.mp4");
    m_audio = m_dir.filePath("out/audio/tone.wav");
    m_picture = m_dir.filePath("out/screenshot/shot.png");
    QVERIFY(makeVideo(m_video, 0, 2));
    QVERIFY(makeAudio(m_audio, 2));
    QVERIFY(makePicture(m_picture, QSize(800, 600)));
}

void tst_RecordItem::menuByType_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    const QString share = "[YouTube,Facebook,Vimeo,Instagram,Google Drive,Dropbox]";
    QTest::newRow("English video") << "English" << int(CRecord::Video)
        << QStringList { "Play", "Edit", "Compress", "Denoiser", "-", "Copy", "Share" + share, "Rename", "-", "Open Folder", "Remove from List", "Delete" };
    QTest::newRow("English audio") << "English" << int(CRecord::Audio)
        << QStringList { "Play", "Edit", "Denoiser", "-", "Copy", "Share" + share, "Rename", "-", "Open Folder", "Remove from List", "Delete" };
    QTest::newRow("English picture") << "English" << int(CRecord::Image)
        << QStringList { "Preview", "-", "Copy", "Share" + share, "Rename", "-", "Open Folder", "Remove from List", "Delete" };
    QTest::newRow("German video") << "German" << int(CRecord::Video)
        << QStringList { "Abspielen", "Bearbeiten", "Komprimieren", "Entrauschen", "-", "Kopieren", "Teilen" + share, "Umbenennen", "-", "Ordner öffnen", "Aus Liste entfernen", "Löschen" };
    QTest::newRow("German picture") << "German" << int(CRecord::Image)
        << QStringList { "Vorschau", "-", "Kopieren", "Teilen" + share, "Umbenennen", "-", "Ordner öffnen", "Aus Liste entfernen", "Löschen" };
}

void tst_RecordItem::menuByType()
{
    QFETCH(QString, language);
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QObject receiver;
    std::unique_ptr<CStyleMenu> menu(CRecordMenu::Build(&receiver, type, table(language), ":/res/skin/resoures/menu/recordlist/"));
    QVERIFY(menu);
    QCOMPARE(menuTexts(menu.get()), texts);
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
}

void tst_RecordItem::menuEntriesPostEvents()
{
    // Every table of the ten is whole, with the same commands in the same order.
    const QStringList languages { "English", "German", "French", "Spanish", "Italian", "Portuguese", "Turkish", "Ukrainian", "Indonesian", "Bengali" };
    QList<int> englishCommands;
    for (const QString& language : languages) {
        PxAppTest::CommandSink sink;
        std::unique_ptr<CStyleMenu> menu(CRecordMenu::Build(&sink, CRecord::Video, table(language), ":/res/skin/resoures/menu/recordlist/"));
        QVERIFY2(menu, qPrintable(language));
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                action->trigger();
        QVERIFY(sink.commands.isEmpty());   // posted, not sent: the menu closes first
        QCoreApplication::sendPostedEvents(&sink);
        if (englishCommands.isEmpty())
            englishCommands = sink.commands;
        QCOMPARE(sink.commands, englishCommands);
    }
    QCOMPARE(englishCommands, (QList<int> { 60101, 60102, 60103, 60110, 60109, 60105, 60106, 60107, 60108 }));
    QCOMPARE(CRecordMenu::TypeMask("0x03"), 3);
    QCOMPARE(CRecordMenu::TypeMask("107"), 0x07);
    QCOMPARE(CRecordMenu::TypeMask("zz"), 0);
    QObject receiver;
    QVERIFY(!CRecordMenu::Build(&receiver, 0, table("Klingon"), QString()));
}

void tst_RecordItem::shareOpensHttpsOnly()
{
    DesktopUrlSpy catcher;
    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(m_video, CRecord::Video));
    row.SetRecordData(record);
    QSignalSpy removed(&row, &RecordItem::SignalRemoveItem);

    std::unique_ptr<CStyleMenu> menu(row.BuildMenu());
    QVERIFY(menu);
    QMenu* share = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu())
            share = action->menu();
    QVERIFY(share);
    share->actions().at(0)->trigger();
    QCoreApplication::sendPostedEvents(&row);
    QCOMPARE(catcher.opened, (QList<QUrl> { QUrl("https://www.youtube.com/upload") }));

    // An event's address that is not https opens nothing.
    PXEvent::Post(&row, PXCommand::ShareDropbox, "file:///etc/passwd");
    PXEvent::Post(&row, PXCommand::ShareDropbox, "http://example.org/");
    QCoreApplication::sendPostedEvents(&row);
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(removed.count(), 0);
}

void tst_RecordItem::copyPutsFileFormats()
{
    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(m_picture, CRecord::Image));
    row.SetRecordData(record);
    PXEvent::Post(&row, PXCommand::ItemCopy);
    QCoreApplication::sendPostedEvents(&row);
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    QVERIFY(data);
    const QUrl url = QUrl::fromLocalFile(m_picture);
    QCOMPARE(data->urls(), QList<QUrl> { url });
    QCOMPARE(data->data("x-special/gnome-copied-files"), QByteArray("copy\n") + url.toEncoded());
    QCOMPARE(data->data("text/uri-list").trimmed(), url.toEncoded());
    QCOMPARE(data->text(), QString::fromUtf8(url.toEncoded()));
}

void tst_RecordItem::rowShowsType()
{
    struct Case { QString path; CRecord::RecordType type; QString info; bool overlay; QStringList hover; };
    const QList<Case> cases {
        { m_video, CRecord::Video, "00:00:02", true, { "button_play", "button_edit", "button_more" } },
        { m_audio, CRecord::Audio, "00:00:02", true, { "button_play", "button_edit", "button_more" } },
        { m_picture, CRecord::Image, "800*600", false, { "button_view", "button_delete", "button_more" } },
    };
    for (const Case& c : cases) {
        RecordItem row;
        CRecord record;
        QVERIFY(record.ParseRecordFile(c.path, c.type));
        row.SetRecordData(record);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const QList<QLabel*> texts = row.findChildren<QLabel*>("label_name");
        QStringList shown;
        for (QLabel* label : texts)
            shown << label->text();
        QVERIFY2(shown.contains(c.info), qPrintable(shown.join("|")));
        QVERIFY(shown.contains(QFileInfo(c.path).fileName()));
        QCOMPARE(row.findChild<QPushButton*>("button_video")->isVisible(), c.overlay);
        row.UpdateButton(true);
        QStringList visible;
        for (QPushButton* button : row.findChildren<QPushButton*>())
            if (button->isVisible() && button->objectName() != "button_video")
                visible << button->objectName();
        visible.sort();
        QStringList expected = c.hover;
        expected.sort();
        QCOMPARE(visible, expected);
        row.UpdateButton(false);
        QVERIFY(!row.findChild<QPushButton*>("button_more")->isVisible());
    }
}

void tst_RecordItem::playAndDoubleClick()
{
    DesktopUrlSpy catcher;
    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(m_video, CRecord::Video));
    record.m_bNew = true;
    row.SetRecordData(record);
    row.resize(900, 56);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QLabel* tag = row.findChild<QLabel*>("label_new");
    QVERIFY(tag->isVisible());

    // Opening the folder shows the file in the file manager and keeps the
    // tag; playing takes it away.
    auto files = std::make_shared<FakeFileManager>();
    PXBase::CFileManager::setForTests(files);
    PXEvent::Post(&row, PXCommand::ItemShowInFolder);
    QCoreApplication::sendPostedEvents(&row);
    PXBase::CFileManager::setForTests(nullptr);
    QCOMPARE(files->shown, QStringList { m_video });
    QVERIFY(tag->isVisible());
    QVERIFY(catcher.opened.isEmpty());

    // Where nothing could show it, the user is told so.
    files->result = false;
    PXBase::CFileManager::setForTests(files);
    QString told;
    whenModal([&told](QWidget* box) {
        if (QLabel* text = box->findChild<QLabel*>("box_text"))
            told = text->text();
        box->close();
    });
    PXEvent::Post(&row, PXCommand::ItemShowInFolder);
    QCoreApplication::sendPostedEvents(&row);
    PXBase::CFileManager::setForTests(nullptr);
    QCOMPARE(told, QStringLiteral("No file manager could show the folder %1.").arg(QFileInfo(m_video).absolutePath()));

    QTest::mouseDClick(&row, Qt::LeftButton, Qt::NoModifier, QPoint(600, 28));
    QCOMPARE(catcher.opened, QList<QUrl> { QUrl::fromLocalFile(m_video) });
    QVERIFY(!tag->isVisible());
    QVERIFY(!row.GetRecord().m_bNew);

    // A double-click on a button is the button's, not the row's.
    row.UpdateButton(true);
    QPushButton* more = row.findChild<QPushButton*>("button_more");
    QTest::mouseDClick(more, Qt::LeftButton);
    QCOMPARE(catcher.opened.size(), 1);
    QApplication::processEvents();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    QSignalSpy edit(&row, &RecordItem::SignalEditItem);
    QSignalSpy compress(&row, &RecordItem::SignalCompressItem);
    QSignalSpy denoise(&row, &RecordItem::SignaDenoiseItem);
    for (int command : { PXCommand::ItemEdit, PXCommand::ItemCompress, PXCommand::ItemDenoise, 60199 })
        PXEvent::Post(&row, command);
    QCoreApplication::sendPostedEvents(&row);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(0).toString(), m_video);
    QCOMPARE(compress.count(), 1);
    QCOMPARE(denoise.count(), 1);
}

void tst_RecordItem::missingFileIsReportedAndRemoved()
{
    const QString path = m_dir.filePath("out/video/vanishing.mp4");
    QVERIFY(QFile::copy(m_video, path));
    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(path, CRecord::Video));
    row.SetRecordData(record);
    QVERIFY(QFile::remove(path));

    DesktopUrlSpy catcher;
    QSignalSpy removed(&row, &RecordItem::SignalRemoveItem);
    QSignalSpy edit(&row, &RecordItem::SignalEditItem);
    QString message;
    whenModal([&message](QWidget* box) {
        for (QLabel* label : box->findChildren<QLabel*>())
            message += label->text();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->isVisible()) {
                button->click();
                break;
            }
    });
    PXEvent::Post(&row, PXCommand::ItemEdit);
    QCoreApplication::sendPostedEvents(&row);
    QVERIFY2(message.contains("does't exist"), qPrintable(message));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toBool(), false);
    QCOMPARE(edit.count(), 0);
    QVERIFY(catcher.opened.isEmpty());
}

void tst_RecordItem::renameFromTheRow()
{
    const QString path = m_dir.filePath("out/screenshot/before.png");
    QVERIFY(QFile::copy(m_picture, path));
    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(path, CRecord::Image));
    row.SetRecordData(record);
    whenModal([](QWidget* box) {
        box->findChild<QLineEdit*>("line_edit")->setText("after");
        box->findChild<QPushButton*>("button_ok")->click();
    });
    PXEvent::Post(&row, PXCommand::ItemRename);
    QCoreApplication::sendPostedEvents(&row);
    QCOMPARE(row.GetRecord().m_strPath, m_dir.filePath("out/screenshot/after.png"));
    QCOMPARE(row.GetRecord().m_strName, QStringLiteral("after.png"));
    QVERIFY(QFile::exists(m_dir.filePath("out/screenshot/after.png")));
    QStringList names;
    for (QLabel* label : row.findChildren<QLabel*>("label_name"))
        names << label->text() + "|" + label->toolTip();
    QVERIFY2(names.contains("after.png|after.png"), qPrintable(names.join(",")));
}

void tst_RecordItem::moveToBinKeepsEveryFile()
{
    const QString video = m_dir.filePath("bin-case/video/a.mp4");
    QVERIFY(ensureFolder(video));
    QVERIFY(QFile::copy(m_video, video));
    const QString bin = m_dir.filePath("bin-case/bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::copy(m_audio, bin + "/a.mp4"));   // a name taken in the bin

    RecordItem row;
    CRecord record;
    QVERIFY(record.ParseRecordFile(video, CRecord::Video));
    row.SetRecordData(record);
    QCOMPARE(row.RemoveItemFile(false), CRecordFiles::Done);
    QVERIFY(!QFile::exists(video));
    QStringList inBin = QDir(bin).entryList(QDir::Files, QDir::Name);
    QCOMPARE(inBin, (QStringList { "a(1).mp4", "a.mp4" }));
    QCOMPARE(QFileInfo(bin + "/a(1).mp4").size(), QFileInfo(m_video).size());
    QCOMPARE(QFileInfo(bin + "/a.mp4").size(), QFileInfo(m_audio).size());
}

void tst_RecordItem::failedMoveAndGoneFile()
{
    // A file where the bin folder should be: the move cannot happen.
    const QString video = m_dir.filePath("blocked/video/b.mp4");
    QVERIFY(ensureFolder(video));
    QVERIFY(QFile::copy(m_video, video));
    QFile blocker(m_dir.filePath("blocked/bin"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(CRecordFiles::MoveToBin(video), CRecordFiles::Failed);
    QVERIFY(QFile::exists(video));

    QCOMPARE(CRecordFiles::Delete(video), CRecordFiles::Done);
    QCOMPARE(CRecordFiles::Delete(video), CRecordFiles::Gone);
    QCOMPARE(CRecordFiles::MoveToBin(video), CRecordFiles::Gone);
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QApplication app(argc, argv);
    tst_RecordItem tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_recorditem.moc"
