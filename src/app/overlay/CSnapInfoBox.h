#pragma once

#include <QWidget>

class QLabel;

// The floating box beside the cursor while a region is chosen: the 2x
// magnifier ("label_preview") over the selection's size ("label_size").
class CSnapInfoBox : public QWidget
{
    Q_OBJECT

public:
    explicit CSnapInfoBox(QWidget* parent);

    // Moves the box beside the cursor at `pt` (in the parent), shows the
    // magnified screen and the text; (0,0) only hides the box.
    void ShowAt(const QPoint& pt, const QString& sizeText, const QPixmap& screen, double scale);

    QLabel* Preview() const { return m_pPreview; }
    QLabel* SizeLabel() const { return m_pSize; }

private:
    QLabel* m_pPreview = nullptr;
    QLabel* m_pSize = nullptr;
};
