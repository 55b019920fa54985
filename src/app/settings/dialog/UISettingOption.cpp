#include "settings/dialog/UISettingOption.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "settings/CSettingManager.h"
#include "settings/pages/AudioOption.h"
#include "settings/pages/GeneralOption.h"
#include "settings/pages/MouseOption.h"
#include "settings/pages/OutputOption.h"
#include "settings/pages/ShortcutOption.h"
#include "settings/pages/VideoOption.h"

namespace {

const QString kVideo = QStringLiteral("Video");
const QString kAudio = QStringLiteral("Audio");
const QString kMouse = QStringLiteral("Mouse");
const QString kShortcuts = QStringLiteral("ShortcutsMac");
const QString kGeneral = QStringLiteral("General");
const QString kClickEffect = QStringLiteral("Click_Effect");

// Where each tab scrolls the pages to; the last one goes to the end.
constexpr int kScrollPositions[UISettingOption::TabCount] = { 0, 100, 260, 420, 480, -1 };
// A tab's title, page and spacing are three items of the content layout.
constexpr int kItemsPerSection = 3;
constexpr int kSectionSpacing = 8;
// How long the opening tab shows itself pressed.
constexpr int kOpenClickMs = 100;

} // namespace

UISettingOption::UISettingOption(QWidget* parent)
    : PXDialog(parent)
{
    ui.setupUi(this);
    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    InitToolBar();
    InitConnect();
    InitSettingItems();
}

UISettingOption::~UISettingOption() = default;

void UISettingOption::InitToolBar()
{
    const QString texts[TabCount] = { QObject::tr("Output"), QObject::tr("Video"), QObject::tr("Audio"),
        QObject::tr("Mouse"), QObject::tr("Shortcuts"), QObject::tr("General") };
    for (int id = 0; id < TabCount; ++id)
        ui.layout_tabs->addWidget(CreateTabButton(this, texts[id], id));
    ui.layout_tabs->addStretch();
    m_pTabGroup->button(TabOutput)->setChecked(true);
}

QPushButton* UISettingOption::CreateTabButton(QWidget* parent, const QString& text, int id)
{
    auto* button = new QPushButton(text, parent);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setObjectName(QStringLiteral("button_tab"));
    button->setFixedSize(136, 40);
    button->setCheckable(true);
    m_pTabGroup->addButton(button, id);
    return button;
}

void UISettingOption::InitConnect()
{
    connect(m_pTabGroup, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(SlotTabClicked(QAbstractButton*)));
    connect(ui.button_ok, SIGNAL(clicked()), this, SLOT(SlotClickedApply()));
    connect(ui.button_cancel, SIGNAL(clicked()), this, SLOT(reject()));
    connect(ui.button_reset, SIGNAL(clicked()), this, SLOT(SlotClickReset()));
    connect(ui.scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &UISettingOption::FollowScroll);
}

void UISettingOption::AddSettingItem(QWidget* widget)
{
    ui.layout_content->addWidget(widget);
}

void UISettingOption::InitSettingItems()
{
    m_pOutput = new OutputOption(this);
    m_pVideo = new VideoOption(this);
    m_pAudio = new AudioOption(this);
    m_pMouse = new MouseOption(this);
    m_pShortcut = new ShortcutOption(this);
    m_pGeneral = new GeneralOption(this);

    struct Section
    {
        int tab;
        QWidget* page;
        bool spacingAfter;
    };
    // No spacing follows the Mouse page: its neighbours' titles and the
    // last two pages are what the tab-following looks at.
    const Section sections[] = { { TabOutput, m_pOutput, true }, { TabVideo, m_pVideo, true },
        { TabAudio, m_pAudio, true }, { TabMouse, m_pMouse, false }, { TabShortcuts, m_pShortcut, true },
        { TabGeneral, m_pGeneral, false } };
    for (const Section& section : sections) {
        auto* title = new QLabel(m_pTabGroup->button(section.tab)->text(), this);
        title->setObjectName(QStringLiteral("label_title"));
        AddSettingItem(title);
        AddSettingItem(section.page);
        if (section.spacingAfter)
            ui.layout_content->addSpacing(kSectionSpacing);
    }

    CSettingManager* store = CSettingManager::getInstance();
    m_pOutput->SetOutputPath(store->GetOutputPath());
    m_pVideo->SetOption(store->m_videoMap);
    m_pAudio->SetOption(store->m_audioMap);
    m_pMouse->SetOption(store->m_mouseMap);
    m_pShortcut->SetOption(store->m_shortcutsMap);
    m_pGeneral->SetOption(store->m_generalMap);
    QWidget* owner = parentWidget();
    m_pShortcut->SetRegisterHwnd(owner ? static_cast<unsigned long long>(owner->effectiveWinId()) : 0);
}

void UISettingOption::SetLanguageMap(const QString& language, QMap<QString, QVariant>& languages, int page)
{
    m_pGeneral->SetLanguageMap(language, languages);
    if (QAbstractButton* tab = m_pTabGroup->button(page))
        tab->animateClick(kOpenClickMs);
}

QString UISettingOption::GetSelectLangauge()
{
    return m_pGeneral ? m_pGeneral->GetSelectLangauge() : QStringLiteral("English");
}

void UISettingOption::SetEngineBusyQuery(EngineBusyQuery query)
{
    m_pGeneral->SetEngineBusyQuery(std::move(query));
}

int UISettingOption::ScrollPositionOf(int tab)
{
    return tab >= 0 && tab < TabCount ? kScrollPositions[tab] : 0;
}

void UISettingOption::SlotTabClicked(QAbstractButton* button)
{
    const int id = m_pTabGroup->id(button);
    if (id < 0 || id >= TabCount)
        return;
    QScrollBar* bar = ui.scrollArea->verticalScrollBar();
    const int position = kScrollPositions[id];
    bar->setValue(position < 0 ? bar->maximum() : position);
}

void UISettingOption::FollowScroll(int value)
{
    const int count = ui.layout_content->count();
    for (int c = 0; kItemsPerSection * c < count; ++c) {
        QWidget* widget = ui.layout_content->itemAt(kItemsPerSection * c)->widget();
        if (widget && widget->mapTo(ui.scrollArea->viewport(), QPoint(0, 0)).y() >= 0) {
            if (QAbstractButton* tab = m_pTabGroup->button(c))
                tab->setChecked(true);
            break;
        }
    }
    QScrollBar* bar = ui.scrollArea->verticalScrollBar();
    const int last = count / kItemsPerSection;
    if (value == bar->maximum() && last < TabCount)
        m_pTabGroup->button(last)->setChecked(true);
}

void UISettingOption::SlotClickedApply()
{
    CSettingManager* store = CSettingManager::getInstance();
    store->m_videoMap = m_pVideo->GetOption();
    store->m_audioMap = m_pAudio->GetOption();
    store->m_mouseMap.insert(kClickEffect, m_pMouse->GetOption().value(kClickEffect));
    store->m_shortcutsMap = m_pShortcut->GetOption();
    store->m_generalMap = m_pGeneral->GetOption();
    store->UpdateSettingOption();
    const QString path = m_pOutput->GetOutputPath();
    if (path != store->GetOutputPath()) {
        store->SetOutputPath(path);
        m_bOutputPathChanged = true;
    }
    accept();
}

void UISettingOption::SlotClickReset()
{
    CSettingManager* store = CSettingManager::getInstance();
    m_pOutput->SetOutputPath(store->GetDefaultPath());
    QMap<QString, QVariant> defaults;
    store->GetDefaultSetting(defaults);
    m_pVideo->SetOption(defaults.value(kVideo).toMap());
    m_pAudio->SetOption(defaults.value(kAudio).toMap());
    m_pMouse->SetOption(defaults.value(kMouse).toMap());
    m_pShortcut->SetOption(defaults.value(kShortcuts).toMap());
    m_pGeneral->SetOption(defaults.value(kGeneral).toMap());
}

void UISettingOption::done(int result)
{
    // Rows register as their editing ends; whatever was not stored is given
    // back here, so the hot keys in force are always the stored ones.
    CSettingManager* store = CSettingManager::getInstance();
    if (store->m_shortcutManager)
        store->RegisterShortcuts();
    PXDialog::done(result);
}

void UISettingOption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pMouse->MouseClicked(1);
    else if (event->button() == Qt::RightButton)
        m_pMouse->MouseClicked(2);
    PXDialog::mousePressEvent(event);
}

void UISettingOption::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        m_pMouse->MouseClicked(0);
    PXDialog::mouseReleaseEvent(event);
}
