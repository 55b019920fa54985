#include "services/review/ReviewWidget.h"

#include <QButtonGroup>
#include <QEvent>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextCursor>
#include <QTimer>

#include "CGaReportManager.h"
#include "CJsonReader.h"
#include "CPublicFunction.h"
#include "ConfigManager.h"
#include "PXApplication.h"
#include "services/review/CReviewHandler.h"

namespace {

// "Not Interested" with nothing chosen closes the prompt after this long.
constexpr int kDismissDelayMs = 1000;

void Report(const char* key)
{
    PXBase::CGaReportManager::getInstance()->SendGaReport(QLatin1String(key), QString(), false);
}

} // namespace

ReviewWidget::ReviewWidget(QWidget* parent)
    : PXDialog(parent)
{
    m_pStarGroup = new QButtonGroup;
    m_pStarGroup->setExclusive(true);
    m_pItemGroup = new QButtonGroup;
    m_pItemGroup->setExclusive(false);
    ui.setupUi(this, m_pStarGroup);
    m_pHandler = new CReviewHandler;
    ui.label_word->setText(QStringLiteral("%1/%2").arg(0).arg(CReviewHandler::kMaxCommentLength));
    LoadReviewData();
    for (const QVariantMap& item : qAsConst(m_listItems))
        ui.AddReviewItem(item, m_pItemGroup);
    InitConnect();
    ui.edit->setFocus();
    Report("Rate_Popup");
}

ReviewWidget::~ReviewWidget()
{
    delete m_pHandler;
    delete m_pStarGroup;
    delete m_pItemGroup;
}

void ReviewWidget::SetDeviceTypeString(const QString& device)
{
    m_pHandler->SetDeviceTypeString(device);
}

void ReviewWidget::SetUser(const QString& user)
{
    m_pHandler->SetUser(user);
}

void ReviewWidget::LoadReviewData()
{
    ClearReviewData();
    PXApplication* app = PXApplication::s_instance;
    const QString path = QStringLiteral("%1/review/%2.json")
                             .arg(ConfigManager::getInstance()->ConfigDirPath(), app ? app->CurrentLanguage() : QString());
    const QJsonObject table = PXBase::CJsonReader::ParseJsonFileToObject(path);
    const QString title = app ? app->GetAppValue(QStringLiteral("Title")) : QString();
    const QString heading = table.value(QStringLiteral("title")).toString();
    ui.label_title->setText(heading.isEmpty() ? QString() : heading.arg(title));
    ui.edit->setPlaceholderText(table.value(QStringLiteral("edit")).toString());
    for (const QJsonValue& rate : table.value(QStringLiteral("rates")).toArray())
        m_listRates.append(rate.toObject().toVariantMap());
    for (const QJsonValue& entry : table.value(QStringLiteral("items")).toArray()) {
        QVariantMap item = entry.toObject().toVariantMap();
        item.insert(QStringLiteral("ID"), item.value(QStringLiteral("ID")).toString().toInt());
        m_listItems.append(item);
    }
}

void ReviewWidget::ClearReviewData()
{
    m_listRates.clear();
    m_listItems.clear();
}

void ReviewWidget::InitConnect()
{
    connect(m_pStarGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ReviewWidget::SlotReviewButtonClicked);
    connect(m_pItemGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &ReviewWidget::SlotItemButtonClicked);
    connect(ui.button_ok, &QPushButton::clicked, this, &ReviewWidget::SlotClickSubmit);
    connect(ui.label_forgot, &QLabel::linkActivated, this, &ReviewWidget::SlotClickLink);
    connect(ui.edit, &QPlainTextEdit::textChanged, this, &ReviewWidget::SlotEditTextChanged);
    connect(m_pHandler, &CReviewHandler::SignalSubmitFinish, this, &ReviewWidget::reject);
}

void ReviewWidget::UpdateReviewText(int starId)
{
    const int index = starId - 1;
    ui.label_review->setText(index >= 0 && index < m_listRates.size()
                                 ? m_listRates.at(index).value(QStringLiteral("Text")).toString()
                                 : QString());
}

void ReviewWidget::SetBit(int bit, bool on)
{
    m_nState = on ? (m_nState | bit) : (m_nState & ~bit);
    UpdateSubmitState();
}

void ReviewWidget::UpdateSubmitState()
{
    ui.button_ok->setEnabled(m_nState != 0);
}

void ReviewWidget::SlotReviewButtonClicked(QAbstractButton* button)
{
    const int id = m_pStarGroup->id(button);
    UpdateReviewText(id);
    if (id != -1)
        m_nState |= StarChosen;
    ui.itemsWidget->setEnabled(id != 5);
    UpdateSubmitState();
}

void ReviewWidget::SlotItemButtonClicked(QAbstractButton*)
{
    bool any = false;
    for (QAbstractButton* item : m_pItemGroup->buttons())
        any = any || item->isChecked();
    SetBit(ReasonTicked, any);
}

void ReviewWidget::SlotEditTextChanged()
{
    const int limit = CReviewHandler::kMaxCommentLength;
    const QString text = ui.edit->toPlainText();
    if (text.size() > limit) {
        // Cut at once rather than a character at a time: a paste of a long
        // text would otherwise re-enter this slot for every character.
        QTextCursor cursor = ui.edit->textCursor();
        cursor.setPosition(limit);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        ui.edit->setTextCursor(cursor);
        return;   // the cut changes the text again and comes back here
    }
    const int length = text.size();
    ui.label_word->setText(QStringLiteral("%1/%2").arg(length).arg(limit));
    PXBase::CPublicFunction::RefreshStyle(ui.label_word, "over", length >= limit);
    SetBit(CommentWritten, length > 0);
}

void ReviewWidget::SlotClickSubmit()
{
    Report("Rate_Submit");
    SubmitReviewContent();
}

void ReviewWidget::SlotClickLink()
{
    Report("Rate_Not_Interested");
    if (m_nState == 0) {
        QTimer::singleShot(kDismissDelayMs, this, &ReviewWidget::reject);
        return;
    }
    SubmitReviewContent();
}

void ReviewWidget::SubmitReviewContent()
{
    setEnabled(false);
    const int score = qMax(0, m_pStarGroup->checkedId());
    QStringList ids;
    for (QAbstractButton* item : m_pItemGroup->buttons())
        if (item->isChecked())
            ids << QStringLiteral("%1").arg(item->property("ItemInfo").toMap().value(QStringLiteral("ID")).toInt());
    m_pHandler->SubmitData(score, ids.join(QLatin1Char(',')), ui.edit->toPlainText());
}

bool ReviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* star = qobject_cast<QAbstractButton*>(watched);
    if (star && ui.stars.contains(static_cast<QRadioButton*>(star))) {
        if (event->type() == QEvent::Enter)
            UpdateReviewText(m_pStarGroup->id(star));
        else if (event->type() == QEvent::Leave)
            UpdateReviewText(m_pStarGroup->checkedId());
    }
    return PXDialog::eventFilter(watched, event);
}
