/*
 * Builds a panel with a font size page, a pen size page and eight colour swatches, and turns what
 * is checked in it into a pen or a text style. The widgets themselves hold the state: the getters
 * read the combo box and the ids of the checked buttons at each call. Process-wide values preset
 * the widgets while they are built and are written back in the destructor. The size label follows
 * the chosen dot, on a click and again when the layout moves or resizes it.
 */
#include "palette/CPaletteWidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "CStyledItemDelegate.h"

namespace {

// The choices the last palette was closed with, for the whole process.
QString s_strFontSize = QStringLiteral("12");
// Both are button group ids, not positions; an id that no button has falls back to a default when
// the next panel is built.
int s_nPenSize = 10;
int s_nColorIndex = 1;

const char* const kFontSizes[] = {"8", "9", "10", "12", "14", "16", "18", "20", "28", "36", "48", "72"};

struct PenSize
{
    int id;
    const char* name;
};
// The id is also the pen width in pixels. CreatePenSizeTab names these three ids again when it
// restores the last choice, so a change here needs one there.
const PenSize kPenSizes[] = {{3, "button_small"}, {10, "button_middle"}, {16, "button_larg"}};

const QSize kFullSize(246, 64);
const QSize kColorOnlySize(160, 64);
// Colour swatches and pen dots share one cell size: two rows fit the panel.
const QSize kSwatchSize(16, 16);

} // namespace

CPaletteWidget::CPaletteWidget(QWidget* parent)
    : TransparentWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // The colour of button id n stands at index n - 1, so the order here is tied to the ids given
    // out in InitView.
    m_listColors = {QColor(0xD9001B), QColor(0xF59A23), QColor(0xFFF234), QColor(0xAEFF61),
                    QColor(0x6792FF), QColor(0x8080FF), QColor(0xEC808D), QColor(0xFFFFFF)};
    InitView();
}

// The child widgets are still alive here, as QObject deletes them only after this body has run. Of
// several panels, the last one destroyed decides the presets.
CPaletteWidget::~CPaletteWidget()
{
    s_strFontSize = m_pFontSizeBox->currentText();
    s_nPenSize = m_pSizeGroup->checkedId();
    s_nColorIndex = m_pColorGroup->checkedId();
}

void CPaletteWidget::InitView()
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    container->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(container);

    auto* grid = new QGridLayout(container);
    grid->setSpacing(8);
    grid->setContentsMargins(12, 12, 12, 12);
    // Kept at its natural size in the middle: the colours-only panel is
    // narrower than the grid with the hidden size page would need.
    grid->setAlignment(Qt::AlignCenter);

    m_pStack = new QStackedWidget(container);
    // The order of the pages must match FontMode (0) and PenMode (1), since SetPaletteMode uses
    // the mode as the page index.
    m_pStack->addWidget(CreateFontSizeTab());
    m_pStack->addWidget(CreatePenSizeTab());
    m_pStack->setCurrentIndex(1);
    grid->addWidget(m_pStack, 0, 0, 2, 1);

    m_pSeparator = new QLabel(container);
    m_pSeparator->setObjectName(QStringLiteral("label_separator"));
    m_pSeparator->setFixedWidth(1);
    grid->addWidget(m_pSeparator, 0, 1, 2, 1);

    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    const int firstRow[] = {1, 2, 3, 4};
    // Ids choose the colour, positions only the place: the last swatch of this row has id 5 and so
    // shows up in SelectedColor as index 4.
    const int secondRow[] = {6, 7, 8, 5};
    for (int i = 0; i < 4; ++i) {
        CreateColorButton(grid, firstRow[i], 0, 2 + i);
        CreateColorButton(grid, secondRow[i], 1, 2 + i);
    }
    // The lookup gives null for an unknown id, such as the -1 that checkedId returns when nothing
    // is checked.
    QAbstractButton* color = m_pColorGroup->button(s_nColorIndex);
    (color ? color : m_pColorGroup->button(1))->setChecked(true);

    UpdateSizeLabel();
    setFixedSize(kFullSize);
}

QWidget* CPaletteWidget::CreateFontSizeTab()
{
    auto* page = new QWidget(m_pStack);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pFontSizeBox = new QComboBox(page);
    m_pFontSizeBox->setObjectName(QStringLiteral("combo_font_size"));
    m_pFontSizeBox->setFixedSize(72, 28);
    m_pFontSizeBox->setItemDelegate(new CStyledItemDelegate(m_pFontSizeBox));
    for (const char* size : kFontSizes)
        m_pFontSizeBox->addItem(QString::fromLatin1(size));
    // The box is not editable, so a text missing from the list would leave the first entry, 8,
    // selected.
    m_pFontSizeBox->setCurrentText(s_strFontSize);
    grid->addWidget(m_pFontSizeBox, 0, 0);
    return page;
}

QWidget* CPaletteWidget::CreatePenSizeTab()
{
    auto* page = new QWidget(m_pStack);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    int column = 0;
    for (const PenSize& size : kPenSizes) {
        auto* button = new QPushButton(page);
        button->setObjectName(QString::fromLatin1(size.name));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setFixedSize(kSwatchSize);
        m_pSizeGroup->addButton(button, size.id);
        grid->addWidget(button, 0, column++, Qt::AlignCenter);
    }
    // Keeps the lookup below from returning null: a stored -1, for example, becomes 10.
    const int remembered = (s_nPenSize == 3 || s_nPenSize == 16) ? s_nPenSize : 10;
    m_pSizeGroup->button(remembered)->setChecked(true);
    // Connected by name, so a changed slot signature fails only at run time. Checking a button
    // from code does not emit this signal, hence InitView's own call of UpdateSizeLabel.
    connect(m_pSizeGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(SlotGroupSizeClicked(QAbstractButton*)));

    // Across the three dots, its text moved under the chosen one.
    m_pSizeLabel = new QLabel(page);
    m_pSizeLabel->setObjectName(QStringLiteral("label_size"));
    m_pSizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pSizeLabel->installEventFilter(this);
    grid->addWidget(m_pSizeLabel, 1, 0, 1, 3);
    return page;
}

void CPaletteWidget::CreateColorButton(QGridLayout* grid, int id, int row, int column)
{
    auto* button = new QPushButton(grid->parentWidget());
    button->setObjectName(QStringLiteral("button_color_%1").arg(id));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFixedSize(kSwatchSize);
    m_pColorGroup->addButton(button, id);
    grid->addWidget(button, row, column);
}

// The two size modes pick a page by index; the colour mode hides the stack and separator, which
// then take no room in the grid, and narrows the panel from 246 to 160. The checked pen size
// survives every switch.
void CPaletteWidget::SetPaletteMode(int mode)
{
    switch (mode) {
    case FontMode:
    case PenMode:
        m_pStack->setCurrentIndex(mode);
        m_pStack->setVisible(true);
        m_pSeparator->setVisible(true);
        setFixedSize(kFullSize);
        break;
    case ColorMode:
        m_pStack->setVisible(false);
        m_pSeparator->setVisible(false);
        setFixedSize(kColorOnlySize);
        break;
    default:
        break;
    }
}

QColor CPaletteWidget::SelectedColor() const
{
    const int id = m_pColorGroup->checkedId();
    // With nothing checked the id is -1 and the first colour is returned.
    return (id >= 1 && id <= m_listColors.size()) ? m_listColors.at(id - 1) : m_listColors.first();
}

QPen CPaletteWidget::GetPalettePen() const
{
    QPen pen;
    pen.setColor(SelectedColor());
    // As wide as the size label says: the id is the width in pixels.
    pen.setWidth(m_pSizeGroup->checkedId());
    return pen;
}

void CPaletteWidget::GetTextStyle(QFont& font, QColor& color) const
{
    bool ok = false;
    const int points = m_pFontSizeBox->currentText().toInt(&ok, 10);
    // A text that is no positive number leaves the caller's point size as it was.
    if (ok && points > 0)
        font.setPointSize(points);
    font.setWeight(QFont::Normal);
    color = SelectedColor();
}

void CPaletteWidget::SlotGroupSizeClicked(QAbstractButton*)
{
    UpdateSizeLabel();
}

void CPaletteWidget::UpdateSizeLabel()
{
    m_pSizeLabel->setText(QStringLiteral("%1px").arg(m_pSizeGroup->checkedId()));
    PlaceSizeLabel();
}

void CPaletteWidget::PlaceSizeLabel()
{
    const QAbstractButton* dot = m_pSizeGroup->checkedButton();
    if (!dot)
        return;
    // Applies the style first, so that the text is measured in the font it will be drawn in.
    m_pSizeLabel->ensurePolished();
    const int text = m_pSizeLabel->fontMetrics().horizontalAdvance(m_pSizeLabel->text());
    // Centred under the dot as far as the label's room allows: kept
    // within it, the indent never widens the label (and so the layout).
    const int centre = dot->geometry().center().x() - m_pSizeLabel->x();
    // With a centre of 40, a text 24 wide and a label 64 wide, the indent is 28; a centre of 56
    // would ask for 44 and is held at 40. A label narrower than its text gets 0.
    const int indent = qBound(0, centre - text / 2, qMax(0, m_pSizeLabel->width() - text));
    // Setting an indent makes the label update its geometry, and this runs from the label's own
    // resize and move events, so an unchanged value is not set again.
    if (m_pSizeLabel->indent() != indent)
        m_pSizeLabel->setIndent(indent);
}

bool CPaletteWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The dots and the label take their places as the layout settles.
    if (watched == m_pSizeLabel && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        PlaceSizeLabel();
    // The filter only watches: the event goes on to the base class, whose answer decides whether
    // the label receives it.
    return TransparentWidget::eventFilter(watched, event);
}
