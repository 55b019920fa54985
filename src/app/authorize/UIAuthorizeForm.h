#pragma once

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"
#include "PXApplication.h"
#include "authorize/CLoadButton.h"

// The permission dialog's form, written by hand because it is built from
// the program's own title bar and row buttons.
class Ui_UIAuthorize
{
public:
    CDialogTitleBar* titleBar = nullptr;
    QLabel* label_text = nullptr;
    QLabel* label_link = nullptr;
    CLoadButton* button_screen = nullptr;
    CLoadButton* button_camera = nullptr;
    CLoadButton* button_micro = nullptr;
    CLoadButton* button_install = nullptr;
    QPushButton* button_ok = nullptr;

    void setupUi(QDialog* dialog)
    {
        auto* mainLayout = new QVBoxLayout(dialog);
        mainLayout->setSpacing(0);
        mainLayout->setContentsMargins(0, 0, 0, 0);
        mainLayout->setSizeConstraint(QLayout::SetFixedSize);

        titleBar = new CDialogTitleBar(dialog);
        titleBar->setObjectName(QStringLiteral("titleBar"));
        titleBar->setMinimumWidth(720);
        dialog->setWindowTitle(QObject::tr("Authorize"));
        mainLayout->addWidget(titleBar);

        auto* grid = new QGridLayout();
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(32);
        grid->setContentsMargins(40, 32, 40, 32);

        const QString title = PXApplication::s_instance ? PXApplication::s_instance->GetAppValue(QStringLiteral("Title"))
                                                        : QString();
        label_text = new QLabel(QObject::tr("%1 needs your permissions for screen, camera, and microphone for optimal "
                                            "recording. Please authorize the following permissions.").arg(title),
                                dialog);
        label_text->setObjectName(QStringLiteral("label_text"));
        label_text->setWordWrap(true);
        grid->addWidget(label_text, 0, 0, 1, 3);

        button_screen = addRow(dialog, grid, 1, QStringLiteral("icon_screen"), QObject::tr("Authorize for screen access"),
            QObject::tr("Go to <b>Preferences > Privacy & Policy > Screen Recording</b>"), QObject::tr("Authorize"));
        button_camera = addRow(dialog, grid, 2, QStringLiteral("icon_webcam"), QObject::tr("Authorize for camera access"),
            QObject::tr("Go to <b>Preferences > Privacy & Policy > Camera</b>"), QObject::tr("Authorize"));
        button_micro = addRow(dialog, grid, 3, QStringLiteral("icon_micro"), QObject::tr("Authorize for microphone access"),
            QObject::tr("Go to <b>Preferences > Privacy & Policy > Microphone</b>"), QObject::tr("Authorize"));
        button_install = addRow(dialog, grid, 4, QStringLiteral("icon_speaker"),
            QObject::tr("Install macOS virtual audio driver to access sound"),
            QObject::tr("Click <b>Install</b> button on the right to install"), QObject::tr("Install"));

        label_link = new QLabel(QStringLiteral("<a style='color: #07BE8B;' href = trouble >%1</a>")
                                    .arg(QObject::tr("Are you having trouble authorizing the permission?")),
                                dialog);
        label_link->setObjectName(QStringLiteral("label_link"));
        grid->addWidget(label_link, 5, 0, 1, 3);
        mainLayout->addLayout(grid);

        auto* buttonRow = new QHBoxLayout();
        buttonRow->setSpacing(0);
        buttonRow->setContentsMargins(40, 8, 40, 20);
        buttonRow->addStretch();
        button_ok = new QPushButton(QObject::tr("Done"), dialog);
        button_ok->setObjectName(QStringLiteral("button_ok"));
        button_ok->setMinimumSize(128, 28);
        button_ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        buttonRow->addWidget(button_ok);
        buttonRow->addStretch();
        mainLayout->addLayout(buttonRow);
    }

private:
    static CLoadButton* addRow(QDialog* dialog, QGridLayout* grid, int row, const QString& iconName,
                               const QString& title, const QString& hint, const QString& buttonText)
    {
        auto* icon = new QLabel(dialog);
        icon->setObjectName(iconName);
        icon->setFixedSize(28, 28);
        grid->addWidget(icon, row, 0, Qt::AlignVCenter);

        auto* texts = new QVBoxLayout();
        texts->setSpacing(4);
        texts->setContentsMargins(0, 0, 0, 0);
        auto* titleLabel = new QLabel(title, dialog);
        titleLabel->setObjectName(QStringLiteral("label_title"));
        titleLabel->setWordWrap(true);
        if (row == 1)
            titleLabel->setMinimumWidth(480);
        auto* hintLabel = new QLabel(hint, dialog);
        hintLabel->setObjectName(QStringLiteral("label_hint"));
        hintLabel->setWordWrap(true);
        texts->addWidget(titleLabel);
        texts->addWidget(hintLabel);
        grid->addLayout(texts, row, 1, Qt::AlignVCenter);

        auto* button = new CLoadButton(dialog);
        button->setObjectName(QStringLiteral("button_authorize"));
        button->setText(buttonText);
        button->setMinimumSize(96, 28);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        grid->addWidget(button, row, 2);
        return button;
    }
};
