#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestEnv.h"
#include "ConfigManager.h"
#include "PXApplication.h"
#include "webcam/background/BackgroundItem.h"
#include "webcam/background/BackgroundSelectBox.h"
#include "webcam/background/PopupWidget.h"

namespace {

const QString kBlur = QStringLiteral("../Resources/conf/webcam/bg_blur.png");

QWidget* flowContent(BackgroundSelectBox& box)
{
    return box.findChild<QWidget*>(QStringLiteral("widget_content"));
}

// The flow's widgets in their order: the add button, black, the pictures.
QList<QWidget*> flowWidgets(BackgroundSelectBox& box)
{
    QList<QWidget*> widgets;
    QLayout* flow = flowContent(box)->layout();
    for (int i = 0; i < flow->count(); ++i)
        widgets.append(flow->itemAt(i)->widget());
    return widgets;
}

QList<BackgroundItem*> items(BackgroundSelectBox& box)
{
    QList<BackgroundItem*> list;
    for (QWidget* w : flowWidgets(box))
        if (auto* item = qobject_cast<BackgroundItem*>(w))
            list.append(item);
    return list;
}

BackgroundItem* itemOf(BackgroundSelectBox& box, const QString& path)
{
    for (BackgroundItem* item : items(box))
        if (item->GetItemImage() == path)
            return item;
    return nullptr;
}

QJsonArray customList()
{
    QFile file(BackgroundSelectBox::CustomListPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("root")).toArray();
}

void writeJson(const QString& path, const QJsonArray& root)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("root"), root}}).toJson());
}

QString makePicture(const QString& path, const QColor& color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "PNG");
    return path;
}

// The add button's file dialog, answered with a file (or cancelled).
void answerAddDialog(BackgroundSelectBox& box, const QString& file)
{
    QTest::mouseClick(box.findChild<QAbstractButton*>(QStringLiteral("button_add")), Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = box.findChild<QFileDialog*>()) != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Open"));
    QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("All Picture Files (*.png;*.jpg;*.jpeg;*.bmp)")});
    if (file.isEmpty()) {
        dialog->reject();
    } else {
        dialog->setDirectory(QFileInfo(file).absolutePath());
        dialog->selectFile(QFileInfo(file).fileName());
        static_cast<QDialog*>(dialog)->accept();
    }
}

} // namespace

class TestBackgroundSelectBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void freshOrder();
    void selectBk();
    void addPicture();
    void twoAddsInOneSecond();
    void cancelledAddChangesNothing();
    void removeByPath();
    void removeKeepsForeignFiles();
    void popupHidesUnlessDialogOpen();

private:
    QString m_strAppDir;
    QTemporaryDir m_files;
};

void TestBackgroundSelectBox::init()
{
    PxAppTest::freshUser();
    m_strAppDir = ConfigManager::getInstance()->m_strAppDirPath;
}

void TestBackgroundSelectBox::cleanup()
{
    ConfigManager::getInstance()->m_strAppDirPath = m_strAppDir;
}

void TestBackgroundSelectBox::freshOrder()
{
    BackgroundSelectBox box;
    const QList<QWidget*> flow = flowWidgets(box);
    QCOMPARE(flow.size(), 8);
    QCOMPARE(flow.at(0)->objectName(), QStringLiteral("button_add"));
    QCOMPARE(flow.at(0)->size(), QSize(100, 60));
    QCOMPARE(flow.at(1)->objectName(), QStringLiteral("button_black"));
    const QList<BackgroundItem*> pictures = items(box);
    QCOMPARE(pictures.size(), 7);
    QCOMPARE(pictures.first()->GetItemImage(), QString());
    QCOMPARE(pictures.at(1)->GetItemImage(), kBlur);
    // The pictures are decoded when the picker first shows.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (BackgroundItem* item : pictures.mid(1)) {
        QVERIFY(!item->IsCloseEnabled());
        QVERIFY(!item->toolTip().isEmpty());
        // Every built-in picture of the tree loads.
        const QLabel* thumbnail = item->findChild<QLabel*>();
        QVERIFY2(thumbnail->pixmap() && !thumbnail->pixmap()->isNull(), qPrintable(item->GetItemImage()));
        QVERIFY(thumbnail->pixmap()->width() <= 98 && thumbnail->pixmap()->height() <= 58);
    }
    QCOMPARE(pictures.at(1)->toolTip(), QStringLiteral("Blur"));
    QCOMPARE(box.GetBkPath(), QString());

    PXApplication::s_instance->SetCurrentLanguage(QStringLiteral("German"));
    BackgroundSelectBox german;
    QCOMPARE(items(german).at(1)->toolTip(), QStringLiteral("Unschärfe"));
    QCOMPARE(german.findChild<QAbstractButton*>(QStringLiteral("button_black"))->toolTip(), QStringLiteral("Schwarz"));
    PXApplication::s_instance->SetCurrentLanguage(QStringLiteral("English"));
}

void TestBackgroundSelectBox::selectBk()
{
    BackgroundSelectBox box;
    QSignalSpy chosen(&box, SIGNAL(SignalSelectBk(QString)));
    box.SelectBk(QString());
    QCOMPARE(box.GetBkPath(), QString());
    QCOMPARE(chosen.size(), 1);
    box.SelectBk(QStringLiteral("/nowhere.png"));
    QCOMPARE(box.GetBkPath(), QString());
    QCOMPARE(chosen.size(), 1); // black stayed selected
    chosen.clear();
    box.SelectBk(kBlur);
    QCOMPARE(box.GetBkPath(), kBlur);
    QCOMPARE(chosen.size(), 1);
    chosen.clear();
    const QString office = QStringLiteral("../Resources/conf/webcam/bg_office.jpg");
    box.SelectBk(office);
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(0).at(0).toString(), QString());
    QCOMPARE(chosen.at(1).at(0).toString(), office);
}

void TestBackgroundSelectBox::addPicture()
{
    BackgroundSelectBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy adds(&box, SIGNAL(SignalClickedAdd(bool)));
    QSignalSpy chosen(&box, SIGNAL(SignalSelectBk(QString)));
    const QString source = makePicture(m_files.filePath(QStringLiteral("pics/photo.final.JPG")), Qt::red);
    const QDateTime before = QDateTime::currentDateTime();
    answerAddDialog(box, source);
    const QDateTime after = QDateTime::currentDateTime();
    QCOMPARE(adds.size(), 2);
    QCOMPARE(adds.at(0).at(0).toBool(), false);
    QCOMPARE(adds.at(1).at(0).toBool(), true);

    const QJsonArray list = customList();
    QCOMPARE(list.size(), 1);
    const QString name = list.at(0).toObject().value(QStringLiteral("Name")).toString();
    QStringList allowed;
    for (QDateTime t = before.addSecs(-1); t <= after.addSecs(1); t = t.addSecs(1))
        allowed << QStringLiteral("bk_") + t.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QVERIFY2(allowed.contains(name), qPrintable(name));
    const QString target = BackgroundSelectBox::CustomFolderPath() + QLatin1Char('/') + name + QStringLiteral(".JPG");
    QCOMPARE(list.at(0).toObject().value(QStringLiteral("Icon")).toString(), target);
    QVERIFY(QFile::exists(target));
    QTRY_COMPARE(box.GetBkPath(), target);
    QCOMPARE(chosen.last().at(0).toString(), target);
    BackgroundItem* added = itemOf(box, target);
    QVERIFY(added && added->IsCloseEnabled());
    QCOMPARE(flowWidgets(box).last(), static_cast<QWidget*>(added));

    // A new picker finds it again.
    BackgroundSelectBox again;
    QVERIFY(itemOf(again, target));
}

void TestBackgroundSelectBox::twoAddsInOneSecond()
{
    BackgroundSelectBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QString source = makePicture(m_files.filePath(QStringLiteral("pics/same.png")), Qt::green);
    answerAddDialog(box, source);
    answerAddDialog(box, source);
    const QJsonArray list = customList();
    QCOMPARE(list.size(), 2);
    const QString first = list.at(0).toObject().value(QStringLiteral("Icon")).toString();
    const QString second = list.at(1).toObject().value(QStringLiteral("Icon")).toString();
    QVERIFY(first != second);
    QVERIFY(list.at(0).toObject().value(QStringLiteral("Name")) != list.at(1).toObject().value(QStringLiteral("Name")));
    QVERIFY(QFile::exists(first));
    QVERIFY(QFile::exists(second));

}

void TestBackgroundSelectBox::cancelledAddChangesNothing()
{
    BackgroundSelectBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.SelectBk(kBlur);
    QSignalSpy adds(&box, SIGNAL(SignalClickedAdd(bool)));
    answerAddDialog(box, QString());
    QCOMPARE(adds.size(), 2);
    QCOMPARE(adds.at(1).at(0).toBool(), true);
    QCOMPARE(items(box).size(), 7);
    QCOMPARE(box.GetBkPath(), kBlur);
    QVERIFY(!QFile::exists(BackgroundSelectBox::CustomListPath()));

    // A copy that fails (the folder cannot be made: a file stands in its
    // place) adds nothing and leaves the selection.
    QFile blocker(BackgroundSelectBox::CustomFolderPath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    adds.clear();
    answerAddDialog(box, makePicture(m_files.filePath(QStringLiteral("pics/blocked.png")), Qt::gray));
    QCOMPARE(adds.size(), 2);
    QCOMPARE(items(box).size(), 7);
    QCOMPARE(box.GetBkPath(), kBlur);
}

void TestBackgroundSelectBox::removeByPath()
{
    // A tree of its own whose built-in list has three entries: a custom
    // item's place in the flow says nothing of its place in the list.
    QTemporaryDir tree;
    ConfigManager::getInstance()->m_strAppDirPath = tree.filePath(QStringLiteral("bin"));
    QDir().mkpath(tree.filePath(QStringLiteral("bin")));
    QJsonArray builtIn;
    for (const char* icon : {"bg_blur.png", "one.png", "two.png"}) {
        const QString rel = QStringLiteral("../Resources/conf/webcam/") + QLatin1String(icon);
        makePicture(tree.filePath(QStringLiteral("Resources/conf/webcam/")) + QLatin1String(icon), Qt::blue);
        builtIn.append(QJsonObject{{QStringLiteral("Name"), QLatin1String(icon)}, {QStringLiteral("Icon"), rel}});
    }
    writeJson(tree.filePath(QStringLiteral("Resources/conf/webcam/webcam_bk.json")), builtIn);

    const QString folder = BackgroundSelectBox::CustomFolderPath();
    QJsonArray custom;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("bk_20240307_09050%1").arg(i);
        files << makePicture(folder + QLatin1Char('/') + name + QStringLiteral(".png"), Qt::yellow);
        custom.append(QJsonObject{{QStringLiteral("Name"), name}, {QStringLiteral("Icon"), files.last()}});
    }
    writeJson(BackgroundSelectBox::CustomListPath(), custom);

    BackgroundSelectBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(items(box).size(), 1 + 3 + 3);
    box.SelectBk(files.at(0));
    // Removing an item that is not selected keeps the selection.
    emit itemOf(box, files.at(1))->SignalCloseClicked();
    QVERIFY(!itemOf(box, files.at(1)));
    QVERIFY(!QFile::exists(files.at(1)));
    QVERIFY(QFile::exists(files.at(0)));
    QVERIFY(QFile::exists(files.at(2)));
    QJsonArray list = customList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).toObject().value(QStringLiteral("Icon")).toString(), files.at(0));
    QCOMPARE(list.at(1).toObject().value(QStringLiteral("Icon")).toString(), files.at(2));
    QCOMPARE(box.GetBkPath(), files.at(0));

    // Removing the selected one selects blur.
    QSignalSpy chosen(&box, SIGNAL(SignalSelectBk(QString)));
    emit itemOf(box, files.at(0))->SignalCloseClicked();
    QTRY_COMPARE(box.GetBkPath(), kBlur);
    QCOMPARE(chosen.last().at(0).toString(), kBlur);
    QCOMPARE(customList().size(), 1);
    QVERIFY(!QFile::exists(files.at(0)));
    // Built-in items have no close: their signal removes nothing.
    emit itemOf(box, kBlur)->SignalCloseClicked();
    QVERIFY(itemOf(box, kBlur));
}

void TestBackgroundSelectBox::removeKeepsForeignFiles()
{
    const QString folder = BackgroundSelectBox::CustomFolderPath();
    const QString outside = makePicture(m_files.filePath(QStringLiteral("mine/holiday.png")), Qt::cyan);
    const QString outsideBk = makePicture(m_files.filePath(QStringLiteral("mine/bk_20240101_000000.png")), Qt::cyan);
    const QString inFolderOther = makePicture(folder + QStringLiteral("/portrait.png"), Qt::cyan);
    // A link in the folder that leads out of it.
    const QString link = folder + QStringLiteral("/bk_link.png");
    QVERIFY(QFile::link(outsideBk, link));
    const QString sneaky = folder + QStringLiteral("/../") + QFileInfo(outsideBk).fileName();
    QJsonArray custom;
    for (const QString& icon : {outside, outsideBk, inFolderOther, link, sneaky})
        custom.append(QJsonObject{{QStringLiteral("Name"), QStringLiteral("x")}, {QStringLiteral("Icon"), icon}});
    writeJson(BackgroundSelectBox::CustomListPath(), custom);

    BackgroundSelectBox box;
    for (const QString& icon : {outside, outsideBk, inFolderOther, link, sneaky}) {
        BackgroundItem* item = itemOf(box, icon);
        QVERIFY2(item, qPrintable(icon));
        emit item->SignalCloseClicked();
    }
    QCOMPARE(customList().size(), 0);
    QVERIFY(QFile::exists(outside));
    QVERIFY(QFile::exists(outsideBk));
    QVERIFY(QFile::exists(inFolderOther));
}

void TestBackgroundSelectBox::popupHidesUnlessDialogOpen()
{
    PopupWidget popup;
    QSignalSpy closed(&popup, SIGNAL(SignalPopupClose()));
    QSignalSpy chosen(&popup, SIGNAL(SignalSelectBk(QString)));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.size(), QSize(472, 144));
    popup.SelectBk(kBlur);
    QCOMPARE(chosen.last().at(0).toString(), kBlur);

    emit popup.SelectBox()->SignalClickedAdd(false);
    QVERIFY(!popup.close());
    QVERIFY(popup.isVisible());
    QCOMPARE(closed.size(), 0);
    emit popup.SelectBox()->SignalClickedAdd(true);
    QVERIFY(!popup.close());
    QVERIFY(!popup.isVisible());
    QCOMPARE(closed.size(), 1);
    // Hidden, never closed: it shows again as it was.
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QCOMPARE(popup.SelectBox()->GetBkPath(), kBlur);
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName("VornCapture");
    QCoreApplication::setApplicationName("tst_backgroundselectbox");
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    PXApplication app(argc, argv);
    TestBackgroundSelectBox tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_backgroundselectbox.moc"
