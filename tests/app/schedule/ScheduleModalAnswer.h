#pragma once

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "PXMessageBox.h"

// Answers each message box the code under test runs (modal, in its own
// event loop): remembers its text and clicks the first visible button whose
// object name ("button_ok" for Yes/OK, "button_cancel" for Cancel/No) or
// caption is the key.
class ModalAnswer : public QObject
{
public:
    explicit ModalAnswer(const QString& button) : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(50);
    }

    QString text;        // the last box's
    QStringList texts;   // every box's, in order
    int boxes = 0;

private:
    void poll()
    {
        auto* box = qobject_cast<PXMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        ++boxes;
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("box_text")))
            text = label->text();
        texts << text;
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            if (b->isVisible() && (b->objectName() == m_button || b->text() == m_button)) {
                b->click();
                return;
            }
        }
        box->reject();
    }

    QString m_button;
    QTimer m_timer;
    QPointer<PXMessageBox> m_last;
};
