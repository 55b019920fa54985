#include "region/CCustomBox.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"

namespace {
// Remembered for the process only, never stored.
int s_nWidth = -1;
int s_nHeight = -1;
bool s_bKeep = false;

constexpr int kTitleWidth = 360;
constexpr int kFieldWidth = 110;
constexpr int kFieldHeight = 40;
constexpr int kKeepSide = 28;
constexpr int kButtonMinWidth = 88;
constexpr int kButtonHeight = 28;

QLineEdit* makeField(QWidget* parent, const QString& text)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setFixedSize(kFieldWidth, kFieldHeight);
    edit->setAlignment(Qt::AlignCenter);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setValidator(new QIntValidator(1, CCustomBox::kMaxSide, edit));
    edit->setText(text);
    return edit;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(kButtonMinWidth);
    button->setFixedHeight(kButtonHeight);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}
}

CCustomBox::CCustomBox(QWidget* parent)
    : PXDialog(parent)
{
    InitView();
    InitConnect();
}

void CCustomBox::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pTitleBar = new CDialogTitleBar(this);
    m_pTitleBar->setObjectName(QStringLiteral("titleBar"));
    m_pTitleBar->setFixedWidth(kTitleWidth);
    m_pTitleBar->SetTitle(QObject::tr("Custom"), false);
    setWindowTitle(QObject::tr("Custom"));
    layout->addWidget(m_pTitleBar);

    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(24, 0, 24, 0);
    fields->setSpacing(8);
    m_pWidthEdit = makeField(this, QStringLiteral("1920"));
    m_pHeightEdit = makeField(this, QStringLiteral("1080"));
    m_pKeepButton = new QPushButton(this);
    m_pKeepButton->setObjectName(QStringLiteral("button_keep"));
    m_pKeepButton->setFixedSize(kKeepSide, kKeepSide);
    m_pKeepButton->setCheckable(true);
    m_pKeepButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pKeepButton->setToolTip(QObject::tr("Lock aspect ratio"));
    fields->addStretch();
    fields->addWidget(m_pWidthEdit);
    fields->addWidget(m_pKeepButton);
    fields->addWidget(m_pHeightEdit);
    fields->addStretch();
    layout->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 20, 24, 20);
    m_pCancelButton = makeButton(this, "button_cancel", QObject::tr("Cancel"));
    m_pOkButton = makeButton(this, "button_ok", QObject::tr("OK"));
    buttons->addStretch();
    buttons->addWidget(m_pCancelButton);
    buttons->addWidget(m_pOkButton);
    layout->addLayout(buttons);
}

void CCustomBox::InitConnect()
{
    connect(m_pCancelButton, &QPushButton::clicked, this, &CCustomBox::reject);
    connect(m_pOkButton, &QPushButton::clicked, this, &CCustomBox::accept);
    connect(m_pKeepButton, &QPushButton::clicked, this, &CCustomBox::SlotKeepClicked);
    connect(m_pWidthEdit, &QLineEdit::textChanged, this, &CCustomBox::SlotScaleLineEdits);
    connect(m_pHeightEdit, &QLineEdit::textChanged, this, &CCustomBox::SlotScaleLineEdits);
}

int CCustomBox::FieldValue(const QLineEdit* edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    return ok ? value : 0;
}

void CCustomBox::UpdateOkEnabled()
{
    // An empty, zero or oversized side would hand a free selection, a
    // division by zero or an impossible capture to the overlay.
    m_pOkButton->setEnabled(m_pWidthEdit->hasAcceptableInput() && m_pHeightEdit->hasAcceptableInput());
}

void CCustomBox::SetCustomSize(const QSize& size)
{
    {
        const QSignalBlocker blockWidth(m_pWidthEdit);
        const QSignalBlocker blockHeight(m_pHeightEdit);
        m_pWidthEdit->setText(QString::number(s_nWidth == -1 ? size.width() : s_nWidth));
        m_pHeightEdit->setText(QString::number(s_nHeight == -1 ? size.height() : s_nHeight));
    }
    m_pKeepButton->setChecked(s_bKeep);
    SlotKeepClicked();
    UpdateOkEnabled();
}

QSize CCustomBox::GetCustomSize()
{
    s_nWidth = FieldValue(m_pWidthEdit);
    s_nHeight = FieldValue(m_pHeightEdit);
    s_bKeep = m_pKeepButton->isChecked();
    return QSize(s_nWidth, s_nHeight);
}

void CCustomBox::SlotKeepClicked()
{
    if (m_pKeepButton->isChecked()) {
        const int w = FieldValue(m_pWidthEdit);
        const int h = FieldValue(m_pHeightEdit);
        // A zero or empty side has no ratio to keep: the lock does not take.
        if (w > 0 && h > 0)
            m_dRatio = double(w) / double(h);
        else
            m_pKeepButton->setChecked(false);
    }
    m_pKeepButton->setToolTip(m_pKeepButton->isChecked() ? QObject::tr("Unlock aspect ratio")
                                                         : QObject::tr("Lock aspect ratio"));
}

void CCustomBox::SlotScaleLineEdits(const QString&)
{
    if (m_pKeepButton->isChecked() && m_dRatio > 0.0) {
        const QSignalBlocker blockWidth(m_pWidthEdit);
        const QSignalBlocker blockHeight(m_pHeightEdit);
        // A side being retyped reads 0 for a moment; the other keeps its value.
        if (sender() == m_pWidthEdit) {
            const int w = FieldValue(m_pWidthEdit);
            if (w > 0)
                m_pHeightEdit->setText(QString::number(qBound(1, int(w / m_dRatio), kMaxSide)));
        } else if (sender() == m_pHeightEdit) {
            const int h = FieldValue(m_pHeightEdit);
            if (h > 0)
                m_pWidthEdit->setText(QString::number(qBound(1, int(h * m_dRatio), kMaxSide)));
        }
    }
    UpdateOkEnabled();
}
