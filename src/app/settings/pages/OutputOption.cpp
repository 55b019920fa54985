#include "settings/pages/OutputOption.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kRecording = QStringLiteral("Recording");

OutputOption::FolderChooser& folderChooser()
{
    static OutputOption::FolderChooser chooser;
    return chooser;
}

} // namespace

OutputOption::OutputOption(QWidget* parent)
    : QWidget(parent)
{
    InitView();
    connect(m_pFolder, SIGNAL(clicked()), this, SLOT(SlotSelectPath()));
}

void OutputOption::InitView()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(8);
    grid->setContentsMargins(16, 0, 16, 0);
    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QStringLiteral("line_edit"));
    m_pPath->setFixedSize(360, 28);
    m_pPath->setReadOnly(true);
    grid->addWidget(m_pPath, 0, 0);
    m_pFolder = new QPushButton(this);
    m_pFolder->setObjectName(QStringLiteral("button_folder"));
    m_pFolder->setFixedSize(24, 24);
    m_pFolder->setFocusPolicy(Qt::NoFocus);
    m_pFolder->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    grid->addWidget(m_pFolder, 0, 1);
    grid->setColumnStretch(2, 1);
}

void OutputOption::SetOutputPath(const QString& path)
{
    m_pPath->setText(path);
    m_pPath->setCursorPosition(0);
    m_pPath->setToolTip(path);
}

QString OutputOption::GetOutputPath() const
{
    return m_pPath->text();
}

QString OutputOption::RecordingFolderFor(const QString& chosen)
{
    const QString name = QDir(chosen).dirName();
    if (name == kRecording)
        return chosen;
    if (name.isEmpty() || chosen.endsWith(QLatin1Char('/')))
        return chosen + kRecording;
    return chosen + QLatin1Char('/') + kRecording;
}

void OutputOption::SetFolderChooserForTests(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void OutputOption::SlotSelectPath()
{
    const QString start = m_pPath->text();
    const QString chosen = folderChooser()
        ? folderChooser()(this, start)
        : QFileDialog::getExistingDirectory(this, QStringLiteral("Selected"), start, QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    SetOutputPath(RecordingFolderFor(chosen));
}
