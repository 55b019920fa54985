/*
 * Lets the user fill in one recording plan. CreateSchedule, EditSchedule or DuplicateSchedule
 * loads the form, Save checks it and emits SignalClickedCreate, and GetScheduleData copies the
 * form into a plan. The region list has a fixed layout that several methods compute with: the
 * screens, then "Select Region" at index ScreenCount(), then the recent regions in the order of
 * s_listRect. Choosing "Select Region" opens a separate picker window, and saving is held back
 * until it is done or cancelled.
 */
#include "schedule/newtask/NewTask.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimeEdit>

#include "CClearEdit.h"
#include "CPublicFunction.h"
#include "schedule/picker/RegionPickerParts.h"
#include "schedule/picker/SelectRectFrame.h"

// Screen index and rectangle of each recent region, newest first. It is static, so regions drawn
// in one window are offered in the next; entry j belongs to list item ScreenCount() + 1 + j.
QList<QPair<int, QRect>> NewTask::s_listRect;

namespace {
// The two leads differ by exactly the default duration, 1500 - 600 = 900 s, so a new task has the
// same length in both time modes.
constexpr int kNewStartLeadSecs = 600;
constexpr int kNewEndLeadSecs = 1500;
constexpr int kDefaultDurationSecs = 900;
constexpr int kDayOfSecs = 86400;
const char* const kIdFormat = "yyyyMMddHHmmss";
const char* const kInvalidNameChars = "\\/:*?\"<>|";

// Matches only the default rectangle, which GetScheduleData stores to mean the whole screen.
bool isNullRect(const QRect& rect)
{
    return rect == QRect();
}
}

NewTask::NewTask(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    // Closing destroys the window, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    FillRegions();
    connect(ui.button_ok, &QPushButton::clicked, this, &NewTask::SlotClickedCreate);
    connect(ui.button_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui.radio_time, &QRadioButton::toggled, this, &NewTask::SlotTimeToggled);
    connect(ui.combo_region, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NewTask::SlotSelectChanged);
    resize(UINewTask::kWidth, UINewTask::kHeight);
    ui.label_err->hide();
    for (QComboBox* box : {ui.combo_repeat, ui.combo_region, ui.combo_after})
        box->installEventFilter(this);
}

NewTask::~NewTask()
{
    // Covers a window destroyed without a close event; after a normal close both the picker and
    // the mask are already gone.
    ClosePicker();
    delete m_pMask;
}

int NewTask::ScreenCount() const
{
    return QGuiApplication::screens().size();
}

void NewTask::FillRegions()
{
    // Clearing and refilling changes the current index, which must not reach SlotSelectChanged
    // while the list is incomplete.
    const QSignalBlocker block(ui.combo_region);
    ui.combo_region->clear();
    const int screens = ScreenCount();
    if (screens <= 1) {
        ui.combo_region->addItem(QObject::tr("Full Screen"));
    } else {
        for (int i = 0; i < screens; ++i)
            ui.combo_region->addItem(QStringLiteral("%1 %2").arg(QObject::tr("Full Screen")).arg(i + 1));
    }
    ui.combo_region->addItem(QObject::tr("Select Region"));
}

// Appends without clearing, so it may run only once per window or the items no longer line up with
// s_listRect.
void NewTask::ListRecentRegions()
{
    for (const auto& entry : s_listRect)
        ui.combo_region->addItem(QStringLiteral("%1 x %2").arg(entry.second.width()).arg(entry.second.height()));
}

void NewTask::CreateSchedule(int count)
{
    // Blocked so that setting one field does not make the slots adjust another one halfway through
    // the filling.
    const QSignalBlocker b1(ui.edit_start), b2(ui.edit_end), b3(ui.radio_time);
    const QDateTime now = QDateTime::currentDateTime();
    // GetScheduleData reads the id back from this property. New and duplicated plans get one from
    // the current time, while an edited plan keeps its own.
    setProperty("schedule_id", now.toString(QLatin1String(kIdFormat)));
    ui.edit_name->setText(QObject::tr("Task %1").arg(count + 1));
    ui.edit_start->setMinimumDate(QDate::currentDate());
    ui.edit_start->setDateTime(now.addSecs(kNewStartLeadSecs));
    ui.radio_time->setChecked(true);
    ui.edit_end->setMinimumDate(QDate::currentDate());
    ui.edit_end->setDateTime(now.addSecs(kNewEndLeadSecs));
    ui.edit_duration->setTime(QTime(0, 0).addSecs(kDefaultDurationSecs));
    ui.combo_repeat->setCurrentIndex(0);
    ListRecentRegions();
    ui.combo_after->setCurrentIndex(0);
}

void NewTask::FillFrom(const CSchedule& plan, const QDateTime& start)
{
    const QSignalBlocker b1(ui.edit_start), b2(ui.edit_end), b3(ui.radio_time);
    ui.edit_start->setDateTime(start);
    const bool hasEnd = !plan.m_strEndTime.isEmpty();
    if (!hasEnd)
        ui.radio_duration->setChecked(true);
    // The end is computed from the start passed in, not taken from the stored end, because that
    // start may be a later occurrence or today's date: 10:00 with 5400 s shows 11:30.
    ui.edit_end->setDateTime(start.addSecs(plan.m_nDuration));
    // The toggled signal is blocked above, so the switch between the two fields that
    // SlotTimeToggled would make is done by hand.
    ui.edit_end->setVisible(hasEnd);
    ui.edit_duration->setTime(QTime(0, 0).addSecs(plan.m_nDuration));
    ui.edit_duration->setVisible(!hasEnd);
    // The index is used as the enum value here and in GetScheduleData, so the items must stay in
    // the order of ENRepeat; the same holds for combo_after and ENAfter.
    ui.combo_repeat->setCurrentIndex(int(plan.m_enRepeat));
    ListRecentRegions();
    // Must follow ListRecentRegions: a region added first would be in s_listRect already and then
    // be listed a second time.
    AddSelectRect(plan.m_rect, plan.m_nIndex);
    ui.combo_after->setCurrentIndex(int(plan.m_enAfter));
}

void NewTask::EditSchedule(const CSchedule& plan)
{
    setProperty("schedule_id", plan.m_strId);
    ui.edit_name->setText(plan.m_strTaskName);
    FillFrom(plan, plan.GetRecentStartTime());
}

void NewTask::DuplicateSchedule(const CSchedule& plan)
{
    setProperty("schedule_id", QDateTime::currentDateTime().toString(QLatin1String(kIdFormat)));
    ui.edit_name->setText(plan.m_strTaskName + QStringLiteral("_Duplicated"));
    // Keeps only the time of day and puts it on today. If that moment has passed, CheckDateTime
    // refuses to save until the user changes it.
    FillFrom(plan, QDateTime(QDate::currentDate(), plan.GetStartTime().time()));
}

// Used by both the check and GetScheduleData, so the name that was checked is the one stored.
QString NewTask::TaskName() const
{
    QString name = ui.edit_name->text().trimmed();
    name.remove(QLatin1Char('\n'));
    return name;
}

// In time mode the result is negative when the end lies before the start; CheckDateTime has to
// catch that.
int NewTask::DurationSecs() const
{
    if (ui.radio_time->isChecked())
        return int(ui.edit_start->dateTime().secsTo(ui.edit_end->dateTime()));
    return QTime(0, 0).secsTo(ui.edit_duration->time());
}

void NewTask::GetScheduleData(CSchedule& plan)
{
    const ENRepeat repeat = ENRepeat(ui.combo_repeat->currentIndex());
    plan.m_strId = property("schedule_id").toString();
    plan.m_strTaskName = TaskName();
    plan.SetStartTime(repeat, ui.edit_start->dateTime());
    if (ui.radio_time->isChecked())
        plan.m_strEndTime = ui.edit_end->dateTime().toString(CSchedule::kTimeFormat);
    else
        plan.m_strEndTime.clear();
    plan.m_nDuration = DurationSecs();
    plan.m_enRepeat = repeat;
    // Saving arms the plan again: an expired or inactive one comes out active, with its old tips
    // cleared.
    plan.m_enState = EN_STATE_ACTIVE;
    plan.m_strTips.clear();
    plan.m_enAfter = ENAfter(ui.combo_after->currentIndex());
    const int screens = ScreenCount();
    const int index = ui.combo_region->currentIndex();
    // With two screens, index 1 is the second screen, index 3 is s_listRect entry 0 and index 2 is
    // "Select Region", which falls to the last branch.
    if (index >= 0 && index < screens) {
        plan.m_nIndex = index;
        plan.m_rect = QRect();
    } else if (index > screens && index - screens - 1 < s_listRect.size()) {
        plan.m_nIndex = s_listRect.at(index - screens - 1).first;
        plan.m_rect = s_listRect.at(index - screens - 1).second;
    } else {
        // "Select Region" with no region drawn yet: Save waits for the
        // picker, so this is only reached by a direct call; take the whole
        // first screen rather than a region nobody chose.
        plan.m_nIndex = 0;
        plan.m_rect = QRect();
    }
}

// Covers the given widget at its present size. A later call resizes the same label, which stays a
// child of the first parent.
void NewTask::ShowMask(QWidget* parent)
{
    if (!parent)
        return;
    if (!m_pMask) {
        m_pMask = new QLabel(parent);
        m_pMask->setObjectName(QStringLiteral("label_mask_no"));
    }
    m_pMask->resize(parent->size());
    m_pMask->move(0, 0);
    m_pMask->show();
}

void NewTask::ShowErr(const QString& text)
{
    ui.label_err->setText(text);
    ui.label_err->setVisible(!text.isEmpty());
    if (!text.isEmpty())
        ui.label_err->raise();
}

void NewTask::SetError(QWidget* edit, bool error)
{
    PXBase::CPublicFunction::RefreshStyle(edit, "error", error);
}

bool NewTask::CheckTaskName()
{
    SetError(ui.edit_name, false);
    const QString name = TaskName();
    if (name.isEmpty()) {
        ShowErr(QObject::tr("Task name cannot be empty"));
        SetError(ui.edit_name, true);
        return false;
    }
    if (!PXBase::CPublicFunction::CheckFileNameValid(name)) {
        QString chars;
        // This list only words the message; CheckFileNameValid decides, so the two must name the
        // same characters.
        for (const char* c = kInvalidNameChars; *c; ++c)
            chars += QStringLiteral(" ") + QLatin1Char(*c);
        ShowErr(QObject::tr("Task name cannot contain the following characters:") + chars);
        SetError(ui.edit_name, true);
        return false;
    }
    return true;
}

bool NewTask::CheckDateTime()
{
    SetError(ui.edit_start, false);
    SetError(ui.edit_end, false);
    const int duration = DurationSecs();
    // Applies to repeating plans too: their first start must also lie in the future.
    if (ui.edit_start->dateTime() <= QDateTime::currentDateTime()) {
        ShowErr(QObject::tr("Invalid date and time"));
        SetError(ui.edit_start, true);
        return false;
    }
    if (duration < kMinDurationSecs) {
        ShowErr(QObject::tr("Invalid date and time"));
        SetError(ui.edit_end, true);
        return false;
    }
    if (duration > kMaxDurationSecs) {
        ShowErr(QObject::tr("The recording time cannot exceed 24 hours!"));
        SetError(ui.edit_end, true);
        return false;
    }
    return true;
}

void NewTask::SlotClickedCreate()
{
    // While the picker is open there is no region to save yet.
    if (m_pPicker || ui.combo_region->currentIndex() == ScreenCount())
        return;
    // The checks stop at the first failure, so only one message shows. The window stays open here;
    // closing it is left to others.
    if (CheckTaskName() && CheckDateTime())
        emit SignalClickedCreate();
}

// Carries the length over when the mode changes: a start of 10:00 with 00:15 gives an end of
// 10:15, and the way back gives 00:15 again.
void NewTask::SlotTimeToggled(bool on)
{
    ui.edit_end->setVisible(on);
    ui.edit_duration->setVisible(!on);
    if (on) {
        const QSignalBlocker block(ui.edit_end);
        ui.edit_end->setDateTime(ui.edit_start->dateTime().addSecs(QTime(0, 0).secsTo(ui.edit_duration->time())));
    } else {
        // A QTime cannot hold a full day, so whole days are dropped: 25 hours apart gives 01:00.
        ui.edit_duration->setTime(
            QTime(0, 0).addSecs(int(ui.edit_start->dateTime().secsTo(ui.edit_end->dateTime()) % kDayOfSecs)));
    }
}

// Moves the end only when the new start leaves it too close, before it or a day or more away. With
// the end at 10:15, a start moved to 10:20 gives -300 s, and the end becomes 10:35.
void NewTask::SlotStartDateTimeChanged(QDateTime start)
{
    if (!ui.radio_time->isChecked())
        return;
    const QSignalBlocker block(ui.edit_end);
    const qint64 a = start.secsTo(ui.edit_end->dateTime());
    if (a <= 3)
        ui.edit_end->setDateTime(start.addSecs(kDefaultDurationSecs));
    else if (a >= kDayOfSecs)
        ui.edit_end->setDateTime(start.addSecs(kMaxDurationSecs));
}

// The mirror case, where the start gives way: with a start of 10:00, an end moved to 09:50 puts
// the start at 09:35.
void NewTask::SlotEndDateTimeChanged(QDateTime end)
{
    const QSignalBlocker block(ui.edit_start);
    const qint64 a = ui.edit_start->dateTime().secsTo(end);
    if (a <= 3)
        ui.edit_start->setDateTime(end.addSecs(-kDefaultDurationSecs));
    else if (a >= kDayOfSecs)
        ui.edit_start->setDateTime(end.addSecs(-kMaxDurationSecs));
}

void NewTask::AddSelectRect(const QRect& rect, int screen)
{
    const int screens = ScreenCount();
    if (isNullRect(rect)) {
        // A plan may name a screen that is no longer connected; it then falls back to the first
        // one.
        ui.combo_region->setCurrentIndex(screen >= 0 && screen < screens ? screen : 0);
        return;
    }
    for (int j = 0; j < s_listRect.size(); ++j) {
        if (s_listRect.at(j).first == screen && s_listRect.at(j).second == rect) {
            // A known region is selected where it stands and is not moved to the front, so list
            // and items stay aligned.
            ui.combo_region->setCurrentIndex(screens + 1 + j);
            return;
        }
    }
    // Makes room before the new entry goes in, so the list does not grow past kMaxRecentRegions.
    if (s_listRect.size() >= kMaxRecentRegions) {
        s_listRect.removeLast();
        // The oldest region is the last item, when this window lists it.
        if (ui.combo_region->count() > screens + 1 + s_listRect.size())
            ui.combo_region->removeItem(ui.combo_region->count() - 1);
    }
    s_listRect.prepend(qMakePair(screen, rect));
    // Inserted right after "Select Region" to match the prepend above; any other position would
    // make GetScheduleData read the wrong rectangle.
    ui.combo_region->insertItem(screens + 1, RegionPicker::PhysicalSizeText(rect, PXBase::CPublicFunction::GetDpiScale()));
    ui.combo_region->setCurrentIndex(screens + 1);
}

int NewTask::IndexOfScreen() const
{
    const QPoint centre = window()->geometry().center();
    QScreen* screen = QGuiApplication::screenAt(centre);
    // The window's centre may lie outside every screen, for instance when it is dragged mostly off
    // the edge.
    if (!screen)
        return 0;
    return QGuiApplication::screens().indexOf(screen);
}

void NewTask::ClosePicker()
{
    if (m_pPicker)
        m_pPicker->close();
    // Save and SlotSelectChanged both take a set pointer to mean that a picker is open, so it must
    // be reset here.
    m_pPicker = nullptr;
}

void NewTask::SlotSelectChanged(int index)
{
    if (index != ScreenCount() || m_pPicker)
        return;
    // Each true must be followed by one false; the cancel, done and close paths all send it.
    emit SignalScheduleSelectRect(true);
    ui.button_ok->setEnabled(false);
    // Has no parent, so it does not go away with this window; closeEvent and the destructor have
    // to close it.
    auto* picker = new SelectRectFrame(nullptr);
    m_pPicker = picker;
    connect(picker, &SelectRectFrame::SignalClickedCancel, this, [this] {
        ClosePicker();
        ui.button_ok->setEnabled(true);
        emit SignalScheduleSelectRect(false);
        // Leaves the "Select Region" item, because the combo box signals only a change of index
        // and choosing it again would otherwise open nothing.
        ui.combo_region->setCurrentIndex(0);
    });
    connect(picker, &SelectRectFrame::SignalClickedDone, this, [this, picker] {
        // Both values are read before ClosePicker, as the picker may not be usable afterwards.
        const QRect rect = picker->GetSelectRect();
        const int screen = picker->GetScreenIndex();
        AddSelectRect(rect, screen);
        ClosePicker();
        ui.button_ok->setEnabled(true);
        emit SignalScheduleSelectRect(false);
    });
    picker->show();
    picker->StartSelectRegion(IndexOfScreen());
}

bool NewTask::eventFilter(QObject* watched, QEvent* event)
{
    // Swallows the wheel so that scrolling over a list does not change a choice unnoticed or open
    // the region picker.
    if (event->type() == QEvent::Wheel
        && (watched == ui.combo_repeat || watched == ui.combo_region || watched == ui.combo_after))
        return true;
    return QWidget::eventFilter(watched, event);
}

void NewTask::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keys go to the window over the dimmed view, not to the view.
    if (!isAncestorOf(QApplication::focusWidget()))
        ui.edit_name->setFocus();
}

void NewTask::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels, as in any dialog; an open list or calendar takes its
    // own Escape before this.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void NewTask::closeEvent(QCloseEvent* event)
{
    delete m_pMask;
    // Deletion on close runs the destructor next, which deletes the mask too and must find null.
    m_pMask = nullptr;
    if (m_pPicker) {
        // Reached when the window closes in the middle of a selection, where neither done nor
        // cancel will report the end of it.
        ClosePicker();
        emit SignalScheduleSelectRect(false);
    }
    QWidget::closeEvent(event);
}

void NewTask::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        const int screens = ScreenCount();
        // These items were added at run time, so they are renamed by hand. Changing the text in
        // place keeps the selection and the recent regions after them.
        for (int i = 0; i < screens; ++i)
            ui.combo_region->setItemText(i, screens <= 1 ? QObject::tr("Full Screen")
                                                         : QStringLiteral("%1 %2").arg(QObject::tr("Full Screen")).arg(i + 1));
        ui.combo_region->setItemText(screens, QObject::tr("Select Region"));
    }
    QWidget::changeEvent(event);
}
