#pragma once

#include <QJsonObject>
#include <QPushButton>

class QLabel;

// One tile of the tools page: a picture, a title and a line of text from
// an entry of the tool-item table, which the tile keeps whole.
class ToolItem : public QPushButton
{
    Q_OBJECT

public:
    explicit ToolItem(QWidget* parent = nullptr);

    void SetItemData(const QJsonObject& data);
    const QJsonObject& ItemData() const { return m_data; }
    QString Title() const;

private:
    void InitView();
    void InitConnect() {}

    QLabel* m_pImage = nullptr;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pText = nullptr;
    QJsonObject m_data;
};
