#include "panel/CExportWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "clicks/LateClickGuard.h"

namespace {

constexpr int kPanelWidth = 480;
constexpr int kTitleHeight = 32;
constexpr int kPageHeight = 148;

QPushButton* newButton(const char* name, const QString& text, int minWidth, int height)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setFixedHeight(height);
    button->setMinimumWidth(minWidth);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

QWidget* newPage(QVBoxLayout*& layout)
{
    auto* page = new QWidget;
    page->setObjectName("widget_back");
    page->setFixedSize(kPanelWidth, kPageHeight);
    layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(24, 24, 24, 24);
    return page;
}

} // namespace

CExportWidget::CExportWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);

    m_pStack = new QStackedWidget;
    m_pStack->setFixedWidth(kPanelWidth);
    m_pStack->addWidget(NewProgressPage());
    m_pStack->addWidget(NewChoicePage("icon_ask", m_pAskText, m_pYes, m_pNo, 90, 28));
    m_pStack->addWidget(NewChoicePage("icon_error", m_pFailedText, m_pFailedCancel, m_pRetry, 88, 32));
    m_pStack->addWidget(NewChoicePage("icon_ok", m_pSuccessText, m_pOpenFolder, m_pOpenFile, 88, 32));
    // The pages' buttons share their places: a click meant for the page
    // before must not land on the one that came in its place.
    new LateClickGuard(m_pStack);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(NewTitle(), 0, Qt::AlignHCenter);
    layout->addWidget(m_pStack, 0, Qt::AlignHCenter);
    layout->addStretch();

    // The texts every page starts with; UpdateText leaves the confirmation
    // page's alone.
    m_pAskText->setText(QObject::tr("Are you sure to terminate the export process?"));
    m_pYes->setText(QObject::tr("Yes"));
    m_pNo->setText(QObject::tr("NO"));
    UpdateText();

    connect(m_pMinButton, &QPushButton::clicked, this, &CExportWidget::SignalClickedMin);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CExportWidget::SlotClickedClose);
    // Escape closes a result as its close button does; a running export is
    // stopped only by a click.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this]() {
        if (CurrentPage() == PageFailed || CurrentPage() == PageSuccess)
            SlotClickedClose();
    });
    connect(m_pStack, &QStackedWidget::currentChanged, this, [this](int page) {
        const bool wasAsking = m_nShownPage == PageConfirm;
        m_nShownPage = page;
        if ((page == PageConfirm) != wasAsking)
            emit SignalAskingStop(page == PageConfirm);
    });
    connect(m_pProgressCancel, &QPushButton::clicked, this, &CExportWidget::SlotClickedCancel);
    connect(m_pYes, &QPushButton::clicked, this, &CExportWidget::SignalClickedYes);
    connect(m_pNo, &QPushButton::clicked, this, &CExportWidget::SlotClickedNo);
    connect(m_pFailedCancel, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pRetry, &QPushButton::clicked, this, &CExportWidget::SignalClickedRetry);
    connect(m_pOpenFolder, &QPushButton::clicked, this, &CExportWidget::SignalClickedOpenFolder);
    connect(m_pOpenFile, &QPushButton::clicked, this, &CExportWidget::SignalClickedOpenFile);
}

QWidget* CExportWidget::NewTitle()
{
    auto* title = new QWidget;
    title->setObjectName("widget_title");
    title->setFixedSize(kPanelWidth, kTitleHeight);
    auto* layout = new QHBoxLayout(title);
    layout->setSpacing(4);
    layout->setContentsMargins(10, 0, 10, 0);
    m_pTitle = new QLabel;
    m_pMinButton = new QPushButton;
    m_pMinButton->setObjectName("min_button");
    m_pCloseButton = new QPushButton;
    m_pCloseButton->setObjectName("close_button");
    for (QPushButton* b : {m_pMinButton, m_pCloseButton}) {
        b->setFixedSize(24, 24);
        b->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    }
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pMinButton);
    layout->addWidget(m_pCloseButton);
    return title;
}

QWidget* CExportWidget::NewProgressPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(layout);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    m_pProgressText = new QLabel;
    m_pPercent = new QLabel("0%");
    row->addWidget(m_pProgressText);
    row->addWidget(m_pPercent);
    row->addStretch();
    layout->addLayout(row);
    layout->addSpacing(8);
    m_pProgress = new QProgressBar;
    m_pProgress->setOrientation(Qt::Horizontal);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setFixedHeight(6);
    m_pProgress->setTextVisible(false);
    layout->addWidget(m_pProgress);
    layout->addSpacing(36);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_pProgressCancel = newButton("button_cancel", QString(), 90, 28);
    buttons->addWidget(m_pProgressCancel);
    layout->addLayout(buttons);
    return page;
}

QWidget* CExportWidget::NewChoicePage(const char* iconName, QLabel*& message, QPushButton*& left,
                                      QPushButton*& right, int buttonMinWidth, int buttonHeight)
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(layout);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel;
    icon->setObjectName(iconName);
    icon->setFixedSize(36, 36);
    message = new QLabel;
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setWordWrap(true);
    row->addWidget(icon, 0, Qt::AlignVCenter);
    row->addWidget(message, 1, Qt::AlignVCenter);
    layout->addLayout(row);
    // A message of three lines (the failure and its cause, in a longer
    // language) takes some of the room above the buttons.
    layout->addSpacing(12);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    left = newButton("button_cancel", QString(), buttonMinWidth, buttonHeight);
    right = newButton("button_ok", QString(), buttonMinWidth, buttonHeight);
    buttons->addWidget(left);
    buttons->addWidget(right);
    layout->addLayout(buttons);
    return page;
}

void CExportWidget::SetExportStart()
{
    m_pProgressCancel->setEnabled(true);
    m_pStack->setCurrentIndex(PageProgress);
    m_pProgress->setValue(0);
    m_pPercent->setText(QString("(%1%)").arg(0));
}

void CExportWidget::SetExportStopping()
{
    m_pProgressCancel->setEnabled(false);
    m_pStack->setCurrentIndex(PageProgress);
}

void CExportWidget::SetExportProcess(int n)
{
    m_pProgress->setValue(n);
    m_pPercent->setText(QString("(%1%)").arg(n));
}

void CExportWidget::SetFailureCause(JobFailure cause)
{
    m_enFailure = cause;
    UpdateFailureText();
}

void CExportWidget::SetExportFailed()
{
    m_pStack->setCurrentIndex(PageFailed);
}

void CExportWidget::SetExportSucess()
{
    m_pStack->setCurrentIndex(PageSuccess);
}

void CExportWidget::UpdateFailureText()
{
    const QString cause = JobFailureText(m_enFailure);
    const QString text = QObject::tr("Failed to export, please try again.");
    m_pFailedText->setText(cause.isEmpty() ? text : text + QLatin1Char('\n') + cause);
}

QString CExportWidget::FailureMessage() const
{
    return m_pFailedText->text();
}

int CExportWidget::CurrentPage() const
{
    return m_pStack->currentIndex();
}

QString CExportWidget::PercentText() const
{
    return m_pPercent->text();
}

int CExportWidget::ProgressValue() const
{
    return m_pProgress->value();
}

void CExportWidget::SlotClickedCancel()
{
    m_pStack->setCurrentIndex(PageConfirm);
}

void CExportWidget::SlotClickedNo()
{
    m_pStack->setCurrentIndex(PageProgress);
}

void CExportWidget::SlotClickedClose()
{
    switch (m_pStack->currentIndex()) {
    case PageProgress:
        m_pStack->setCurrentIndex(PageConfirm);
        break;
    case PageConfirm:
        m_pStack->setCurrentIndex(PageProgress);
        break;
    default:
        hide();
        break;
    }
}

void CExportWidget::UpdateText()
{
    m_pTitle->setText(QObject::tr("Export"));
    m_pProgressText->setText(QObject::tr("Exporting, please wait..."));
    m_pProgressCancel->setText(QObject::tr("Cancel"));
    UpdateFailureText();
    m_pFailedCancel->setText(QObject::tr("Cancel"));
    m_pRetry->setText(QObject::tr("Retry"));
    m_pSuccessText->setText(QObject::tr("Export successful!"));
    m_pOpenFolder->setText(QObject::tr("Open Folder"));
    m_pOpenFile->setText(QObject::tr("Open File"));
}

void CExportWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
