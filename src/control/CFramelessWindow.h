#pragma once

#include <QMainWindow>

class ButtonPasser;

// A main window whose title bar is its own widget: the native title is
// hidden, the title bar transparent and the content runs under it, with the
// close, minimise and zoom buttons floating over its top left. The zoom
// button switches full screen, where the window can fill its screen. Styled at construction and at every show.
class CFramelessWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CFramelessWindow(QWidget* parent = nullptr);

    void initUI();

    // The button setters act only once the window is styled and has its
    // native window; the value is recorded when they act.
    void setCloseBtnEnabled(bool enabled);
    void setMinBtnEnabled(bool enabled);
    void setZoomBtnEnabled(bool enabled);
    // false: the close button no longer closes the window. true changes
    // nothing (closing is not given back).
    void setCloseBtnQuit(bool quit);
    // true: a title strip above the content; false: the content under the
    // hidden title bar.
    void setTitlebarVisible(bool visible);
    void setDraggableAreaHeight(int height);
    // Pins the window buttons 12 px below the window's top.
    void relayoutWindowButtons();

    int draggableAreaHeight() const { return m_nDraggableAreaHeight; }
    bool isNativeStyled() const { return m_bNativeStyled; }
    bool isCloseBtnEnabled() const { return m_bCloseBtnEnabled; }
    bool isMinBtnEnabled() const { return m_bMinBtnEnabled; }
    bool isZoomBtnEnabled() const { return m_bZoomBtnEnabled; }
    bool isTitlebarVisible() const { return m_bTitlebarVisible; }

    // The window's background behind the title bar, #272933.
    static const QColor BackgroundColor;
    static constexpr int ButtonsTop = 12;

public Q_SLOTS:
    void onRestoreFromFullScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setButtonEnabled(int which, bool enabled, bool& record);
    void updateZoomButton();

    int m_nDraggableAreaHeight = 40;
    bool m_bNativeStyled = false;
    bool m_bCloseBtnEnabled = true;
    bool m_bMinBtnEnabled = true;
    bool m_bZoomBtnEnabled = true;
    bool m_bTitlebarVisible = false;
    ButtonPasser* m_pButtonPasser = nullptr;
};
