/*
 * Creates the box on the heap, so that it outlives this call, and shows it without waiting for an
 * answer.
 */
#include "message/PopupMessageBox.h"

#include <QLabel>
#include <QString>

#include "PXMessageBox.h"

namespace {
const int kOkButton = 0x400;
const int kBoxWidth = 380;
} // namespace

void PopupMessageBox(QWidget* parent, const QString& text)
{
    auto* box = new PXMessageBox(parent, QString(), text, kOkButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->SetBoxWidth(kBoxWidth);
    box->ShowMask(parent);
    box->setModal(true);
    box->show();
}
