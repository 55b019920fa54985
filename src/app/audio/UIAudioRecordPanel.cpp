#include "audio/UIAudioRecordPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/CAudioChart.h"
#include "widgets/CPanelWidget.h"

namespace {
constexpr int kSwitchSize = 48;
constexpr int kStarSize = 8;
constexpr int kSelectHeight = 28;

QProgressBar* meterBar(QWidget* parent, const char* name, int value)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(value);
    bar->setGeometry(76, 36, 4, 36);
    return bar;
}

QLabel* star(QWidget* parent, int x)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("icon_star"));
    label->setFixedSize(kStarSize, kStarSize);
    label->move(x, 8);
    label->hide();
    return label;
}

CAudioChart* chart(QWidget* page)
{
    auto* c = new CAudioChart(page);
    c->setObjectName(QStringLiteral("button_select"));
    c->setFixedSize(UIAudioRecordPanel::kChartWidth, UIAudioRecordPanel::kChartHeight);
    return c;
}
}

void UIAudioRecordPanel::setupUi(QWidget* page)
{
    layout_main = new QHBoxLayout(page);
    layout_main->setSpacing(4);
    layout_main->setContentsMargins(0, 20, 56, 20);

    auto* charts = new QVBoxLayout();
    charts->setSpacing(4);
    charts->setContentsMargins(0, 0, 0, 0);
    label_chart_speaker = new QLabel(page);
    label_chart_speaker->setObjectName(QStringLiteral("label_chart"));
    chart_speaker = chart(page);
    label_chart_micro = new QLabel(page);
    label_chart_micro->setObjectName(QStringLiteral("label_chart"));
    chart_micro = chart(page);
    charts->addWidget(label_chart_speaker);
    charts->addWidget(chart_speaker);
    charts->addWidget(label_chart_micro);
    charts->addWidget(chart_micro);
    layout_main->addLayout(charts);
    layout_main->addSpacing(20);
    layout_main->addLayout(CreateSpeakerLayout(page));
    layout_main->addLayout(CreateMicrophoneLayout(page));
    layout_main->addStretch();

    button_rec = new QPushButton(page);
    button_rec->setObjectName(QStringLiteral("button_rec"));
    button_rec->setFixedSize(kRecordSize, kRecordSize);
    button_rec->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button_rec->setFocusPolicy(Qt::NoFocus);
    layout_main->addWidget(button_rec);

    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

QVBoxLayout* UIAudioRecordPanel::CreateColumn(QWidget* page, CPanelWidget*& panel, QPushButton*& sw, QLabel*& name,
                                              QProgressBar*& back, QProgressBar*& meter, QPushButton*& test,
                                              QPushButton*& select)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    panel = new CPanelWidget(page);
    panel->setFixedWidth(kColumnWidth);
    auto* inner = new QVBoxLayout(panel);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addStretch();
    sw = new QPushButton(panel);
    sw->setCheckable(true);
    sw->setFixedSize(kSwitchSize, kSwitchSize);
    sw->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    sw->setFocusPolicy(Qt::NoFocus);
    inner->addWidget(sw, 1, Qt::AlignHCenter);
    inner->addStretch();

    name = new QLabel(panel);
    name->setObjectName(QStringLiteral("label_name"));
    name->setGeometry(0, 0, kColumnWidth, kSelectHeight);
    name->setAlignment(Qt::AlignCenter);
    back = meterBar(panel, "progress_back", 100);
    meter = meterBar(panel, "progress_forward", 0);
    test = new QPushButton(panel);
    test->setObjectName(QStringLiteral("button_test"));
    test->setGeometry(16, 80, 72, 20);
    test->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    test->setFocusPolicy(Qt::NoFocus);
    test->hide();
    column->addWidget(panel, 1, Qt::AlignHCenter);

    select = new QPushButton(page);
    select->setObjectName(QStringLiteral("button_select"));
    select->setFixedSize(kColumnWidth, kSelectHeight);
    select->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    select->setFocusPolicy(Qt::NoFocus);
    column->addWidget(select, 0, Qt::AlignHCenter);
    return column;
}

QVBoxLayout* UIAudioRecordPanel::CreateSpeakerLayout(QWidget* page)
{
    QVBoxLayout* column = CreateColumn(page, panel_speaker, button_speaker, label_speaker, progress_speaker_back,
                                       progress_speaker, button_speaker_test, button_speaker_select);
    button_speaker->setObjectName(QStringLiteral("button_speaker"));
    star_speaker_gain = star(button_speaker, 4);
    button_speaker_select->setText(QStringLiteral("Audio"));
    return column;
}

QVBoxLayout* UIAudioRecordPanel::CreateMicrophoneLayout(QWidget* page)
{
    QVBoxLayout* column = CreateColumn(page, panel_micro, button_micro, label_micro, progress_micro_back,
                                       progress_micro, button_micro_test, button_micro_select);
    button_micro->setObjectName(QStringLiteral("button_micro"));
    star_micro_gain = star(button_micro, 8);
    star_micro_denoise = star(button_micro, 32);
    button_micro_select->setText(QStringLiteral("Microphone"));
    return column;
}

void UIAudioRecordPanel::retranslateUi(QWidget*)
{
    label_chart_speaker->setText(QObject::tr("System Sound"));
    label_chart_micro->setText(QObject::tr("Microphone"));
    label_speaker->setText(QObject::tr("System Sound"));
    label_micro->setText(QObject::tr("Microphone"));
    button_speaker_test->setText(QObject::tr("Test"));
    button_micro_test->setText(QObject::tr("Test"));
}
