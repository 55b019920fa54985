#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <climits>

#include "palette/CPaletteWidget.h"

namespace {

QAbstractButton* button(CPaletteWidget& palette, const QString& name)
{
    return palette.findChild<QAbstractButton*>(name);
}

QLabel* sizeLabel(CPaletteWidget& palette)
{
    return palette.findChild<QLabel*>(QStringLiteral("label_size"));
}

// The pen-size dot the size label's text stands under: the one whose
// centre is nearest to the text's.
QString dotUnderLabel(CPaletteWidget& palette)
{
    QLabel* label = sizeLabel(palette);
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    const int centre = label->x() + label->indent() + text / 2;
    QString nearest;
    int best = INT_MAX;
    for (const char* name : {"button_small", "button_middle", "button_larg"}) {
        const int distance = qAbs(button(palette, QLatin1String(name))->geometry().center().x() - centre);
        if (distance < best) {
            best = distance;
            nearest = QLatin1String(name);
        }
    }
    return nearest;
}

QComboBox* fontBox(CPaletteWidget& palette)
{
    return palette.findChild<QComboBox*>();
}

} // namespace

class TestPaletteWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithDefaults();
    void choicesOutliveThePalette();
    void penWidthBySize_data();
    void penWidthBySize();
    void textStyleSetsSizeAndWeightOnly();
    void modes();
};

// Runs first: the remembered choices are the process's.
void TestPaletteWidget::startsWithDefaults()
{
    CPaletteWidget palette;
    QCOMPARE(palette.size(), QSize(246, 64));
    QVERIFY(button(palette, QStringLiteral("button_middle"))->isChecked());
    QVERIFY(button(palette, QStringLiteral("button_color_1"))->isChecked());
    QCOMPARE(fontBox(palette)->currentText(), QStringLiteral("12"));
    QCOMPARE(fontBox(palette)->count(), 12);
    QCOMPARE(sizeLabel(palette)->text(), QStringLiteral("10px"));
    QCOMPARE(palette.GetPalettePen().color(), QColor(0xD9001B));
    QCOMPARE(palette.findChild<QStackedWidget*>()->currentIndex(), 1);
}

void TestPaletteWidget::choicesOutliveThePalette()
{
    {
        CPaletteWidget palette;
        palette.show();
        QVERIFY(QTest::qWaitForWindowExposed(&palette));
        QTest::mouseClick(button(palette, QStringLiteral("button_small")), Qt::LeftButton);
        QTest::mouseClick(button(palette, QStringLiteral("button_color_6")), Qt::LeftButton);
        fontBox(palette)->setCurrentText(QStringLiteral("28"));
        QCOMPARE(sizeLabel(palette)->text(), QStringLiteral("3px"));
    }
    CPaletteWidget next;
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    QCOMPARE(dotUnderLabel(next), QStringLiteral("button_small"));
    QVERIFY(button(next, QStringLiteral("button_small"))->isChecked());
    QVERIFY(button(next, QStringLiteral("button_color_6"))->isChecked());
    QVERIFY(!button(next, QStringLiteral("button_color_1"))->isChecked());
    QCOMPARE(fontBox(next)->currentText(), QStringLiteral("28"));
    QCOMPARE(sizeLabel(next)->text(), QStringLiteral("3px"));
    QCOMPARE(next.GetPalettePen().color(), QColor(0x8080FF));
}

void TestPaletteWidget::penWidthBySize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("label");
    QTest::newRow("small") << "button_small" << 3 << "3px";
    QTest::newRow("middle") << "button_middle" << 10 << "10px";
    QTest::newRow("large") << "button_larg" << 16 << "16px";
}

void TestPaletteWidget::penWidthBySize()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QString, label);
    CPaletteWidget palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    QTest::mouseClick(button(palette, name), Qt::LeftButton);
    QCOMPARE(palette.GetPalettePen().width(), width);
    QCOMPARE(sizeLabel(palette)->text(), label);
    QCOMPARE(dotUnderLabel(palette), name);
}

void TestPaletteWidget::textStyleSetsSizeAndWeightOnly()
{
    CPaletteWidget palette;
    fontBox(palette)->setCurrentText(QStringLiteral("48"));
    QTest::mouseClick(button(palette, QStringLiteral("button_color_3")), Qt::LeftButton);
    QFont font(QStringLiteral("DejaVu Serif"), 9, QFont::Bold, true);
    QColor color;
    palette.GetTextStyle(font, color);
    QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(font.italic());
    QCOMPARE(font.pointSize(), 48);
    QCOMPARE(font.weight(), int(QFont::Normal));
    QCOMPARE(color, QColor(0xFFF234));
}

void TestPaletteWidget::modes()
{
    CPaletteWidget palette;
    palette.show();
    QVERIFY(QTest::qWaitForWindowExposed(&palette));
    auto* stack = palette.findChild<QStackedWidget*>();
    auto* separator = palette.findChild<QLabel*>(QStringLiteral("label_separator"));
    palette.SetPaletteMode(0);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(palette.width(), 246);
    palette.SetPaletteMode(2);
    QVERIFY(!stack->isVisible());
    QVERIFY(!separator->isVisible());
    QCOMPARE(palette.size(), QSize(160, 64));
    palette.SetPaletteMode(7);
    QCOMPARE(palette.size(), QSize(160, 64));
    QVERIFY(!stack->isVisible());
    palette.SetPaletteMode(1);
    QVERIFY(stack->isVisible());
    QVERIFY(separator->isVisible());
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(palette.width(), 246);
    palette.SetPaletteMode(-1);
    QCOMPARE(stack->currentIndex(), 1);
    // The colour swatches stay inside the panel in every mode.
    for (int mode : {0, 1, 2}) {
        palette.SetPaletteMode(mode);
        QApplication::processEvents();
        for (int id = 1; id <= 8; ++id) {
            QWidget* swatch = button(palette, QStringLiteral("button_color_%1").arg(id));
            const QRect inPanel(swatch->mapTo(&palette, QPoint(0, 0)), swatch->size());
            QVERIFY2(palette.rect().contains(inPanel), qPrintable(QStringLiteral("mode %1 id %2").arg(mode).arg(id)));
        }
    }
}

QTEST_MAIN(TestPaletteWidget)
#include "tst_cpalettewidget.moc"
