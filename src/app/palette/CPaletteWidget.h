#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>

#include "TransparentWidget.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QStackedWidget;

// The small panel in which the user picks the colour and the pen or font
// size of the annotation tool in use. The last choices outlive the panel:
// they preset the next one built in this process (never written to disk).
// GUI thread only.
class CPaletteWidget : public TransparentWidget
{
    Q_OBJECT

public:
    // 0 font sizes, 1 pen sizes, 2 colours only.
    enum PaletteMode
    {
        FontMode = 0,
        PenMode = 1,
        ColorMode = 2,
    };

    explicit CPaletteWidget(QWidget* parent = nullptr);
    ~CPaletteWidget() override;

    // Any other value changes nothing.
    void SetPaletteMode(int mode);
    QPen GetPalettePen() const;
    // Sets only the point size and the weight of the font.
    void GetTextStyle(QFont& font, QColor& color) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void SlotGroupSizeClicked(QAbstractButton* button);

private:
    void InitView();
    QWidget* CreateFontSizeTab();
    QWidget* CreatePenSizeTab();
    void CreateColorButton(class QGridLayout* grid, int id, int row, int column);
    QColor SelectedColor() const;
    void UpdateSizeLabel();
    // The size label's text under the chosen dot.
    void PlaceSizeLabel();

    QButtonGroup* m_pSizeGroup = nullptr;
    QButtonGroup* m_pColorGroup = nullptr;
    QList<QColor> m_listColors;
    QComboBox* m_pFontSizeBox = nullptr;
    QLabel* m_pSizeLabel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QLabel* m_pSeparator = nullptr;
};
