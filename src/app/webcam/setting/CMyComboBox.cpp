#include "webcam/setting/CMyComboBox.h"

CMyComboBox::CMyComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void CMyComboBox::showPopup()
{
    // Emitted first, so a slot in this thread refills the list before it
    // opens.
    emit aboutToShowPopup();
    QComboBox::showPopup();
}
