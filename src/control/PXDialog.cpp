#include "PXDialog.h"

#include <QLabel>

#include "CDialogTitleBar.h"
#include "TransparentWidget.h"

#include "window/CNativeWindowLayer.h"
#include "window/CWindowButton.h"
#include "window/CWindowStacking.h"

const QColor PXDialog::BackgroundColor = QColor::fromRgbF(0.1176, 0.1176, 0.1176, 1.0);

PXDialog::PXDialog(QWidget* parent)
    : QDialog(parent)
{
    // Frameless from the start, and still a dialog: changing the flags once
    // the native window exists would re-create it, and dropping the type
    // would make a parented dialog a child widget.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Kept above the window it belongs to, also where no window manager does.
    CWindowStacking::instance();
}

PXDialog::~PXDialog()
{
    delete m_pMask;
}

void PXDialog::showEvent(QShowEvent* event)
{
    InitUI();
    QDialog::showEvent(event);
}

void PXDialog::InitUI()
{
    CNativeWindowLayer* l = CNativeWindowLayer::instance();
    QWidget* window = l->nativeWindow(this);
    if (!window) {
        const Qt::WindowFlags frameless = Qt::WindowFlags(windowType()) | Qt::FramelessWindowHint;
        if (!testAttribute(Qt::WA_WState_Created) && windowFlags() != frameless)
            setWindowFlags(frameless);
        return;
    }
    // The title is what the user sees of a dialog's name in its strip: the
    // window title, or the one its title bar was given. A dialog that has
    // neither keeps its strip bare.
    if (windowTitle().isEmpty()) {
        for (const CDialogTitleBar* bar : findChildren<CDialogTitleBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!bar->Title().isEmpty()) {
                setWindowTitle(bar->Title());
                break;
            }
        }
    }
    l->setTitleHidden(window, windowTitle().isEmpty());
    l->setTitlebarTransparent(window, true);
    l->setBackgroundColor(window, BackgroundColor);
    int mask = l->styleMask(window);
    if (!(mask & CNativeWindowLayer::StyleTitled)) {
        // The buttons a dialog of these flags has: close always; minimise
        // and zoom only when asked for.
        mask |= CNativeWindowLayer::StyleTitled | CNativeWindowLayer::StyleClosable;
        if (windowFlags() & Qt::WindowMinimizeButtonHint)
            mask |= CNativeWindowLayer::StyleMiniaturizable;
        if (windowFlags() & Qt::WindowMaximizeButtonHint)
            mask |= CNativeWindowLayer::StyleResizable;
        l->setStyleMask(window, mask);
    }
    // Over a window kept above the others (the webcam window and its
    // toolbars, the recording frame) a dialog is kept above as well: it
    // would open under its own parent's level, hidden but for its edges.
    if (QWidget* parent = parentWidget() ? parentWidget()->window() : nullptr) {
        QWidget* parentNative = l->nativeWindow(parent);
        int level = parentNative ? l->level(parentNative) : CNativeWindowLayer::NormalLevel;
        if (level <= CNativeWindowLayer::NormalLevel && (parent->windowFlags() & Qt::WindowStaysOnTopHint))
            level = TransparentWidget::OnTopLevel;
        if (level > l->level(window))
            l->setLevel(window, level);
    }
    if (m_nCloseBtnEnabled >= 0) {
        if (CWindowButton* close = l->standardWindowButton(window, CNativeWindowLayer::CloseButton))
            close->setEnabled(m_nCloseBtnEnabled);
    }
}

void PXDialog::ShowMask(QWidget* widget)
{
    if (m_pMask || !widget)
        return;
    auto* mask = new QLabel(widget);
    mask->setObjectName(QStringLiteral("label_mask_no"));
    mask->resize(widget->width(), widget->height());
    mask->move(0, 0);
    mask->raise();
    mask->show();
    m_pMask = mask;
}

void PXDialog::SlotHideMask()
{
    delete m_pMask;
    m_pMask = nullptr;
}

void PXDialog::setCloseBtnEnabled(bool enabled)
{
    CNativeWindowLayer* l = CNativeWindowLayer::instance();
    QWidget* window = l->nativeWindow(this);
    if (!window)
        return;
    m_nCloseBtnEnabled = enabled ? 1 : 0;
    if (CWindowButton* close = l->standardWindowButton(window, CNativeWindowLayer::CloseButton))
        close->setEnabled(enabled);
}
