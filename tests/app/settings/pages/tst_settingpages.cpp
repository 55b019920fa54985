/*
 * Tests the option pages one by one, without the dialog and the setting store. Most tests hand a
 * page a map of stored values, let it fill its controls, and compare the map it gives back, so
 * fallbacks for missing, unlisted or malformed values show up in the result. The rest cover user
 * input, such as wheel turns, button clicks and the folder choice, and the colours of the mouse
 * preview. Each test builds fresh pages, so a fallback starts from a page's initial state unless
 * the test sets an option first.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest>

#include "settings/pages/AudioOption.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/KeyboardOption.h"
#include "settings/pages/MouseOption.h"
#include "settings/pages/MousePreview.h"
#include "settings/pages/OptionCombo.h"
#include "settings/pages/OutputOption.h"
#include "settings/pages/VideoOption.h"
#include "settings/pages/WebcamOption.h"

namespace {

// A wheel turn over the widget, as the pointer passing over a closed list
// makes it.
bool sendWheel(QWidget* widget, int delta)
{
    // The event is aimed at the widget's centre. A delta of 120 is one notch of an ordinary wheel,
    // positive away from the user, which moves a list towards its first entry.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    return QApplication::sendEvent(widget, &wheel);
}

// The key is the name shown in the list and the value is the name the program stores. QMap sorts
// by key, so "Bahasa Indonesia" comes first whatever the order of insertion.
QMap<QString, QVariant> languageTable()
{
    QMap<QString, QVariant> languages;
    languages.insert(QString::fromUtf8("Deutsch"), "German");
    languages.insert(QString::fromUtf8("English"), "English");
    languages.insert(QString::fromUtf8("Français"), "French");
    languages.insert(QString::fromUtf8("Bahasa Indonesia"), "Indonesian");
    return languages;
}

} // namespace

class tst_SettingPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stringToNum_data();
    void stringToNum();
    void videoRoundTrip_data();
    void videoRoundTrip();
    void audioRoundTrip_data();
    void audioRoundTrip();
    void wheelLeavesListsAlone();
    void generalSwitchesAndLanguage();
    void outputFolderRule_data();
    void outputFolderRule();
    void outputFolderDialog();
    void mouseCarriesOnlyTheClickEffect();
    void webcamCorner();
    void keyboardStyles();
    void mousePreviewColours();
};

void tst_SettingPages::stringToNum_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("fps") << "60 fps" << 60;
    QTest::newRow("hz") << "48000 Hz" << 48000;
    // The unit is not applied: "128 Kbps" gives 128, not 128000.
    QTest::newRow("kbps") << "128 Kbps" << 128;
    QTest::newRow("no blank") << "25" << 25;
    // Text without a number and empty text both give 0, so a caller cannot tell them from a real
    // zero.
    QTest::newRow("no number") << "Original" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_SettingPages::stringToNum()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(QStringToNum(text), number);
}

void tst_SettingPages::videoRoundTrip_data()
{
    QTest::addColumn<QVariantMap>("given");
    QTest::addColumn<QVariantMap>("expected");
    // The input holds text, as values read from an INI file do, while the page answers with
    // numbers for all but the format.
    const QVariantMap defaults { { "Size", "0" }, { "Output_Format", "MP4" }, { "Frame_Rate", "60" },
        { "Frame_Rate_Mode", "0" }, { "Quality", "2" }, { "Codec", "0" } };
    const QVariantMap back { { "Size", 0 }, { "Output_Format", "MP4" }, { "Frame_Rate", 60 }, { "Frame_Rate_Mode", 0 },
        { "Quality", 2 }, { "Codec", 0 } };
    QTest::newRow("defaults as loaded from the file") << defaults << back;

    // A rate that is not in the list falls back to 15, not to the default of 60. The row without a
    // rate expects the same.
    QVariantMap unlisted = defaults;
    unlisted["Frame_Rate"] = 20;
    QVariantMap fifteen = back;
    fifteen["Frame_Rate"] = 15;
    QTest::newRow("20 fps is not offered") << unlisted << fifteen;

    QVariantMap noRate = defaults;
    noRate.remove("Frame_Rate");
    QTest::newRow("no frame rate") << noRate << fifteen;

    // "mov" does not match the entry "MOV", so the page stays at MP4.
    QVariantMap lower = defaults;
    lower["Output_Format"] = "mov";
    QTest::newRow("format compared case-sensitively") << lower << back;

    QVariantMap mov = defaults;
    mov["Output_Format"] = "MOV";
    QVariantMap movBack = back;
    movBack["Output_Format"] = "MOV";
    QTest::newRow("MOV") << mov << movBack;

    // Every value here differs from the defaults, so a hidden row that ignored its input would be
    // noticed.
    QVariantMap hidden { { "Size", 3 }, { "Output_Format", "TS" }, { "Frame_Rate", 120 }, { "Frame_Rate_Mode", 1 },
        { "Quality", 1 }, { "Codec", 1 } };
    QTest::newRow("hidden rows kept") << hidden << hidden;

    // 9 lies beyond the list and "x" is no number; both rows end at index 0, and the valid values
    // beside them still come through.
    QVariantMap broken = hidden;
    broken["Size"] = 9;
    broken["Codec"] = "x";
    QVariantMap kept = hidden;
    kept["Size"] = 0;
    kept["Codec"] = 0;
    QTest::newRow("an index naming no entry leaves the list") << broken << kept;
}

void tst_SettingPages::videoRoundTrip()
{
    QFETCH(QVariantMap, given);
    QFETCH(QVariantMap, expected);
    VideoOption page;
    page.SetOption(given);
    QCOMPARE(page.GetOption(), expected);
    // What a user sees of the hidden rows: nothing.
    QVERIFY(page.Combo("Size")->isHidden());
    QVERIFY(page.Combo("Codec")->isHidden());
    QVERIFY(page.Combo("Frame_Rate_Mode")->isHidden());
    // isHidden() tells whether a widget was hidden explicitly, so it is false here although the
    // page was never shown. isVisible() would be false for every row.
    QVERIFY(!page.Combo("Quality")->isHidden());
}

void tst_SettingPages::audioRoundTrip_data()
{
    QTest::addColumn<QVariantMap>("given");
    QTest::addColumn<QVariantMap>("expected");
    const QVariantMap defaults { { "Output_Format", "MP3" }, { "Sample_Rate", "48000" }, { "Bit_Rate", "128000" } };
    const QVariantMap back { { "Output_Format", "MP3" }, { "Sample_Rate", 48000 }, { "Bit_Rate", 128000 } };
    QTest::newRow("defaults") << defaults << back;
    QVariantMap above = defaults;
    // The match has some tolerance: 128400 selects the 128000 entry, and it is the entry's own
    // number that comes back.
    above["Bit_Rate"] = 128400;
    QTest::newRow("a few hundred above 128000") << above << back;
    QVariantMap lower = defaults;
    lower["Output_Format"] = "mp3";
    QVariantMap first = back;
    first["Output_Format"] = "MP3";
    QTest::newRow("lower-case format keeps the entry") << lower << first;
    // 11025 is no whole number of thousands and must still come back exactly.
    const QVariantMap other { { "Output_Format", "FLAC" }, { "Sample_Rate", 11025 }, { "Bit_Rate", 320000 } };
    QTest::newRow("others") << other << other;
    QVariantMap unlisted = other;
    // Neither number is in its list, so each list answers with its first entry, 8000 in both
    // cases. The format is looked up separately and stays FLAC.
    unlisted["Sample_Rate"] = 96000;
    unlisted["Bit_Rate"] = 1000000;
    QVariantMap firsts { { "Output_Format", "FLAC" }, { "Sample_Rate", 8000 }, { "Bit_Rate", 8000 } };
    QTest::newRow("unlisted numbers keep the first entries") << unlisted << firsts;
}

void tst_SettingPages::audioRoundTrip()
{
    QFETCH(QVariantMap, given);
    QFETCH(QVariantMap, expected);
    AudioOption page;
    page.SetOption(given);
    QCOMPARE(page.GetOption(), expected);
}

void tst_SettingPages::wheelLeavesListsAlone()
{
    VideoOption video;
    AudioOption audio;
    GeneralOption general;
    QMap<QString, QVariant> languages = languageTable();
    // The language list needs entries before the wheel test means anything for it.
    general.SetLanguageMap("English", languages);
    const QList<QComboBox*> combos { video.Combo("Frame_Rate"), video.Combo("Output_Format"),
        audio.Combo("Bit_Rate"), general.LanguageCombo() };
    for (QComboBox* combo : combos) {
        // Starting at 1 leaves room on both sides. One turn down and two up would go 1, 2, 1, 0 in
        // a list that reacts, so the final index gives it away; a single turn each way would end
        // at 1 again and prove nothing.
        combo->setCurrentIndex(1);
        sendWheel(combo, -120);
        sendWheel(combo, 120);
        sendWheel(combo, 120);
        QCOMPARE(combo->currentIndex(), 1);
    }
    // The same list outside a page does turn: the pages' filter is what
    // stops it.
    QComboBox bare;
    bare.addItems({ "a", "b", "c" });
    bare.setCurrentIndex(1);
    sendWheel(&bare, -120);
    QCOMPARE(bare.currentIndex(), 2);
}

void tst_SettingPages::generalSwitchesAndLanguage()
{
    GeneralOption page;
    // Accepts both the text "true" and a real boolean. The switch left out of the map comes back
    // as false.
    page.SetOption({ { "Run_program", "true" }, { "Exit_program", true } });
    QCOMPARE(page.GetOption(),
        (QVariantMap { { "Run_program", true }, { "Disable_Countdown", false }, { "Exit_program", true } }));
    // The row is hidden, yet the comparison above shows that its value is carried through.
    QVERIFY(page.CheckBox("Run_program")->isHidden());

    QMap<QString, QVariant> languages = languageTable();
    page.SetLanguageMap("French", languages);
    QCOMPARE(page.LanguageCombo()->count(), 4);
    QCOMPARE(page.LanguageCombo()->itemText(0), QString("Bahasa Indonesia"));
    // The stored name is returned, not the "Français" that the list shows.
    QCOMPARE(page.GetSelectLangauge(), QString("French"));

    GeneralOption unknown;
    // A language missing from the table leaves the first entry selected, which is Indonesian here
    // because of the sorting. Without a table the answer is empty.
    unknown.SetLanguageMap("Klingon", languages);
    QCOMPARE(unknown.GetSelectLangauge(), QString("Indonesian"));
    GeneralOption none;
    QCOMPARE(none.GetSelectLangauge(), QString());
}

void tst_SettingPages::outputFolderRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");
    // The folder gets "/Recording" appended unless its last part already is exactly that. The
    // comparison heeds case, so "recording" gets a "Recording" inside it, and the root must not
    // produce a double slash.
    QTest::newRow("plain") << "/home/u/Videos" << "/home/u/Videos/Recording";
    QTest::newRow("already Recording") << "/home/u/Videos/Recording" << "/home/u/Videos/Recording";
    QTest::newRow("lower case") << "/home/u/recording" << "/home/u/recording/Recording";
    QTest::newRow("root") << "/" << "/Recording";
}

void tst_SettingPages::outputFolderRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QCOMPARE(OutputOption::RecordingFolderFor(chosen), shown);
}

void tst_SettingPages::outputFolderDialog()
{
    OutputOption page;
    page.SetOutputPath("/data/Recording");
    QString answer = "/media/disk";
    QString startedAt;
    // Takes the place of the folder dialog, which would otherwise block the test. The lambda
    // refers to the local variables, so changing the answer below changes the next choice.
    OutputOption::SetFolderChooserForTests([&](QWidget*, const QString& start) {
        startedAt = start;
        return answer;
    });
    QTest::mouseClick(page.FolderButton(), Qt::LeftButton);
    QCOMPARE(startedAt, QString("/data/Recording"));
    QCOMPARE(page.GetOutputPath(), QString("/media/disk/Recording"));
    answer.clear();   // cancelled
    QTest::mouseClick(page.FolderButton(), Qt::LeftButton);
    // An empty choice means the dialog was cancelled, and the path shown before stays.
    QCOMPARE(page.GetOutputPath(), QString("/media/disk/Recording"));
    // Removed before the locals that the lambda refers to go out of scope.
    OutputOption::SetFolderChooserForTests({});
}

void tst_SettingPages::mouseCarriesOnlyTheClickEffect()
{
    MouseOption page;
    page.SetOption({ { "Click_Effect", "true" }, { "Highlight_Color", "#FF0000" }, { "Left_Color", "#00FF00" } });
    // The colours are taken in without complaint but not given back, so storing this page's answer
    // cannot replace the colours kept elsewhere.
    QCOMPARE(page.GetOption(), (QVariantMap { { "Click_Effect", true } }));
    // An empty map switches the effect off; it does not leave the earlier true in place.
    page.SetOption({});
    QCOMPARE(page.GetOption(), (QVariantMap { { "Click_Effect", false } }));
    // The colour slots without their buttons do nothing.
    page.SlotClickedColor();
    page.SlotHighlightToggled(true);
    // The whole style text is compared, tabs and spaces included, so any change to its layout has
    // to be made here too.
    QCOMPARE(MouseOption::ColorToStyleSheet("#123456"),
        QString("QPushButton{background:#123456;border-radius: 4px;} \t\tQPushButton:hover{background:#123456;"
                "border-radius: 4px;border: 1px solid #5E5E5E;}"));
}

void tst_SettingPages::webcamCorner()
{
    WebcamOption page;
    // Until a position is set, the label carries no corner name.
    QCOMPARE(page.PositionLabel()->text(), QString("Position"));
    page.SetOption({ { "Position", "3" } });
    QCOMPARE(page.PositionLabel()->text(), QString("Position (Bottom Right)"));
    QVERIFY(page.Button(3)->isChecked());
    QCOMPARE(page.GetOption(), (QVariantMap { { "Position", 3 } }));
    // No button has the number 7, so the choice made before, 3, remains.
    page.SetOption({ { "Position", 7 } });
    QCOMPARE(page.GetOption(), (QVariantMap { { "Position", 3 } }));
    page.Button(1)->click();
    QCOMPARE(page.PositionLabel()->text(), QString("Position (Top Right)"));
    QCOMPARE(page.GetOption(), (QVariantMap { { "Position", 1 } }));
}

void tst_SettingPages::keyboardStyles()
{
    KeyboardOption page;
    const QVariantMap defaults { { "Show_Clicks", "true" }, { "Mouse_Clicks", "false" }, { "Full_Keys", "true" },
        { "Screen_Mouse", "false" } };
    page.SetOption(defaults);
    QVERIFY(page.ShowClicks()->isChecked());
    QVERIFY(page.MouseClicks()->isEnabled());
    QVERIFY(!page.MouseClicks()->isChecked());
    QVERIFY(page.FullKeys()->isChecked());
    // The key options belong to the keyboard style, so they are disabled while clicks are shown,
    // yet Full_Keys keeps its check mark and its value.
    QVERIFY(!page.FullKeys()->isEnabled());
    QVERIFY(!page.ScreenMouse()->isEnabled());
    const QVariantMap back { { "Show_Clicks", true }, { "Mouse_Clicks", false }, { "Full_Keys", true },
        { "Screen_Mouse", false } };
    QCOMPARE(page.GetOption(), back);

    // Showing the page lays it out before the mouse clicks are aimed at the centres of its
    // buttons.
    page.show();
    QTest::mouseClick(page.ShowKeyboard(), Qt::LeftButton);
    QVERIFY(!page.MouseClicks()->isEnabled());
    QVERIFY(page.GameKeys()->isEnabled());
    QVERIFY(page.ScreenMouse()->isEnabled());
    QTest::mouseClick(page.GameKeys(), Qt::LeftButton);
    QVERIFY(!page.FullKeys()->isChecked());
    // The game keys have no entry of their own in the map: choosing them shows as Full_Keys being
    // false. Mouse_Clicks keeps its value although its box is now disabled.
    QVariantMap keyboard = back;
    keyboard["Show_Clicks"] = false;
    keyboard["Full_Keys"] = false;
    QCOMPARE(page.GetOption(), keyboard);
}

void tst_SettingPages::mousePreviewColours()
{
    MousePreview preview;
    preview.DrawHighlight(false, QColor("#3366FF"));
    // With the highlight off and no button pressed the circle is fully transparent, whatever
    // highlight colour was passed.
    preview.MouseClicked(0);
    QCOMPARE(preview.CircleColor().alpha(), 0);
    preview.m_leftColor = QColor("#00FF00");
    // Button 1 takes the left colour at an alpha of 128, about half transparent.
    preview.MouseClicked(1);
    QCOMPARE(preview.CircleColor(), QColor(0, 255, 0, 128));
    // Switching the highlight on replaces the click colour at once, without another call to
    // MouseClicked(), and uses the same alpha.
    preview.DrawHighlight(true, QColor("#3366FF"));
    QCOMPARE(preview.CircleColor(), QColor(0x33, 0x66, 0xFF, 128));
}

QTEST_MAIN(tst_SettingPages)
#include "tst_settingpages.moc"
