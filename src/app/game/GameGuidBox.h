#pragma once

#include <QWidget>

// The guide that slides up over the game picker: how to record a game.
class GameGuidBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPanelHeight = 330;
    static constexpr int kSlideMs = 300;

    explicit GameGuidBox(QWidget* parent = nullptr);

    void ShowBox();
    QWidget* BackPanel() const { return m_pBack; }

public slots:
    void SlotClickedClose();

private:
    void CreateContent();
    void StartAnimation(bool open);

    QWidget* m_pBack = nullptr;
};
