#include "export/CExportWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "clicks/LateClickGuard.h"

#include "export/ExportPanelTexts.h"

namespace {

const int kPanelWidth = 480;
const int kTitleHeight = 32;
const int kPageHeight = 148;

QPushButton* newButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QWidget* newPageBack(QWidget* parent, QVBoxLayout** layout)
{
    auto* back = new QWidget(parent);
    back->setObjectName(QStringLiteral("widget_back"));
    back->setAttribute(Qt::WA_StyledBackground);
    back->setFixedSize(kPanelWidth, kPageHeight);
    *layout = new QVBoxLayout(back);
    (*layout)->setSpacing(0);
    (*layout)->setContentsMargins(24, 24, 24, 24);
    return back;
}

QString percentText(int n)
{
    return QStringLiteral("(%1%)").arg(n);
}

} // namespace

CExportWidget::CExportWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addStretch();

    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setAttribute(Qt::WA_StyledBackground);
    title->setFixedSize(kPanelWidth, kTitleHeight);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(4);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    m_pTitle = new QLabel(title);
    m_pTitle->setObjectName(QStringLiteral("label_title"));
    titleLayout->addWidget(m_pTitle);
    m_pMinButton = newButton("min_button", title);
    m_pCloseButton = newButton("close_button", title);
    for (QPushButton* button : {m_pMinButton, m_pCloseButton}) {
        button->setFixedSize(24, 24);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setFocusPolicy(Qt::NoFocus);
        titleLayout->addWidget(button);
    }
    layout->addWidget(title, 0, Qt::AlignHCenter);

    m_pStack = new QStackedWidget(this);
    m_pStack->setFixedSize(kPanelWidth, kPageHeight);
    m_pStack->addWidget(NewProgressPage());
    m_pStack->addWidget(NewResultPage("icon_error", &m_pFailureMessage, &m_pFailureCancel, &m_pRetry));
    m_pStack->addWidget(NewResultPage("icon_ok", &m_pSuccessMessage, &m_pOpenFolder, &m_pOpenFile));
    // The pages' buttons share their places: a click meant for the page
    // before must not land on the one that came in its place.
    new LateClickGuard(m_pStack);
    layout->addWidget(m_pStack, 0, Qt::AlignHCenter);
    layout->addStretch();

    connect(m_pMinButton, &QPushButton::clicked, this, &CExportWidget::SignalClickedMin);
    connect(m_pProgressCancel, &QPushButton::clicked, this, &CExportWidget::SignalClickedCancel);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CExportWidget::SlotClickedClose);
    // Escape closes a result as its close button does; a running job is
    // stopped only by a click.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this]() {
        if (CurrentPage() != ProgressPage)
            SlotClickedClose();
    });
    connect(m_pOpenFolder, &QPushButton::clicked, this, &CExportWidget::SignalClickedOpenFolder);
    connect(m_pOpenFile, &QPushButton::clicked, this, &CExportWidget::SignalClickedOpenFile);
    connect(m_pRetry, &QPushButton::clicked, this, &CExportWidget::SignalClickedRetry);
    connect(m_pFailureCancel, &QPushButton::clicked, this, &QWidget::hide);

    UpdateText();
}

QWidget* CExportWidget::NewProgressPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPageBack(m_pStack, &layout);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    m_pProgressMessage = new QLabel(page);
    m_pPercent = new QLabel(QStringLiteral("0%"), page);
    m_pPercent->setObjectName(QStringLiteral("label_percent"));
    row->addWidget(m_pProgressMessage);
    row->addWidget(m_pPercent);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(8);
    m_pProgressBar = new QProgressBar(page);
    m_pProgressBar->setOrientation(Qt::Horizontal);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setFixedHeight(6);
    m_pProgressBar->setTextVisible(false);
    layout->addWidget(m_pProgressBar);
    layout->addSpacing(36);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_pProgressCancel = newButton("button_cancel", page);
    m_pProgressCancel->setFixedHeight(28);
    m_pProgressCancel->setMinimumWidth(90);
    buttons->addWidget(m_pProgressCancel);
    layout->addLayout(buttons);
    return page;
}

QWidget* CExportWidget::NewResultPage(const char* iconName, QLabel** message, QPushButton** left,
                                      QPushButton** right)
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPageBack(m_pStack, &layout);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel(page);
    icon->setObjectName(QLatin1String(iconName));
    icon->setFixedSize(36, 36);
    *message = new QLabel(page);
    (*message)->setObjectName(QStringLiteral("label_message"));
    (*message)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    (*message)->setWordWrap(true);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(*message, 1, Qt::AlignVCenter);
    layout->addLayout(row);
    // A message of three lines (the failure and its cause, in a longer
    // language) takes some of the room above the buttons.
    layout->addSpacing(12);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    *left = newButton("button_cancel", page);
    *right = newButton("button_ok", page);
    for (QPushButton* button : {*left, *right}) {
        button->setMinimumWidth(88);
        button->setFixedHeight(32);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return page;
}

void CExportWidget::SetExportStart()
{
    m_pMinButton->show();
    m_pStack->setCurrentIndex(ProgressPage);
    m_pProgressBar->setValue(0);
    m_pPercent->setText(percentText(0));
}

void CExportWidget::SetExportProcess(int n)
{
    m_pProgressBar->setValue(n);
    m_pPercent->setText(percentText(n));
}

void CExportWidget::SetExportFailed(JobFailure cause)
{
    m_enFailure = cause;
    UpdateFailureText();
    m_pMinButton->hide();
    m_pStack->setCurrentIndex(FailurePage);
}

void CExportWidget::SetExportSucess()
{
    m_pMinButton->hide();
    m_pStack->setCurrentIndex(SuccessPage);
}

void CExportWidget::UpdateFailureText()
{
    const QString cause = JobFailureText(m_enFailure);
    const QString text = QObject::tr(ToolExportPanelTexts().failure);
    m_pFailureMessage->setText(cause.isEmpty() ? text : text + QLatin1Char('\n') + cause);
}

QString CExportWidget::FailureMessage() const
{
    return m_pFailureMessage->text();
}

int CExportWidget::CurrentPage() const
{
    return m_pStack->currentIndex();
}

void CExportWidget::SlotClickedClose()
{
    switch (m_pStack->currentIndex()) {
    case ProgressPage:
        emit SignalClickedCancel();
        break;
    case FailurePage:
        hide();
        break;
    case SuccessPage:
        hide();
        emit SignalClickedClose();
        break;
    }
}

void CExportWidget::UpdateText()
{
    const ExportPanelTexts& texts = ToolExportPanelTexts();
    m_pTitle->setText(QObject::tr(texts.title));
    m_pProgressMessage->setText(QObject::tr(texts.progress));
    UpdateFailureText();
    m_pSuccessMessage->setText(QObject::tr(texts.success));
    m_pProgressCancel->setText(QObject::tr("Cancel"));
    m_pFailureCancel->setText(QObject::tr("Cancel"));
    m_pRetry->setText(QObject::tr("Retry"));
    m_pOpenFolder->setText(QObject::tr("Open Folder"));
    m_pOpenFile->setText(QObject::tr("Open File"));
}

void CExportWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
