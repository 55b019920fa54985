#include "recordings/CRenameBox.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CClearEdit.h"
#include "CDialogTitleBar.h"
#include "CPublicFunction.h"

namespace {

constexpr int kBoxWidth = 480;
constexpr int kAnimateClickMs = 100;
// The longest file name, in bytes of its encoded form, the file systems here
// take (NAME_MAX); a longer one is refused as "name too long".
constexpr int kMaxFileNameBytes = 255;

} // namespace

CRenameBox::CRenameBox(QWidget* parent)
    : PXDialog(parent)
{
    InitView();
    InitConnect();
    m_pOk->setFocus();
}

void CRenameBox::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_pTitleBar = new CDialogTitleBar(this);
    m_pTitleBar->setObjectName("titleBar");
    m_pTitleBar->SetTitle(QObject::tr("Rename"), false);
    m_pTitleBar->setFixedWidth(kBoxWidth);
    layout->addWidget(m_pTitleBar);

    auto* editArea = new QVBoxLayout;
    editArea->setContentsMargins(24, 0, 24, 0);
    editArea->setSpacing(8);
    m_pEdit = new CClearEdit(this);
    m_pEdit->setObjectName("line_edit");
    m_pEdit->setFixedHeight(32);
    m_pEdit->setPlaceholderText(QObject::tr("New Name"));
    m_pEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    editArea->addWidget(m_pEdit);
    m_pTip = new QLabel(this);
    m_pTip->setObjectName("label_tip");
    editArea->addWidget(m_pTip);
    layout->addLayout(editArea);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 12, 24, 20);
    buttons->addStretch();
    m_pCancel = new QPushButton(QObject::tr("Cancel"), this);
    m_pCancel->setObjectName("button_cancel");
    m_pOk = new QPushButton(QObject::tr("OK"), this);
    m_pOk->setObjectName("button_ok");
    for (QPushButton* button : { m_pCancel, m_pOk }) {
        button->setMinimumWidth(88);
        button->setFixedHeight(28);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        // Return is the box's own key (keyPressEvent), never a default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void CRenameBox::InitConnect()
{
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pOk, &QPushButton::clicked, this, &CRenameBox::SlotClickedOK);
    connect(this, &QDialog::finished, this, &PXDialog::SlotHideMask);
}

QString CRenameBox::Tip() const
{
    return m_pTip->text();
}

void CRenameBox::SetNewName(const QString& path)
{
    m_pEdit->setText(QFileInfo(path).completeBaseName());
    m_pEdit->setFocus();
    m_pEdit->selectAll();
    m_strOldPath = path;
}

void CRenameBox::SlotClickedOK()
{
    m_pTip->clear();
    const QFileInfo old(m_strOldPath);
    const QString folder = old.absolutePath();
    const QString suffix = old.suffix();
    const QString name = m_pEdit->text().trimmed().remove(QLatin1Char('\n'));
    QString newPath = folder + "/" + name;
    if (!suffix.isEmpty())
        newPath += "." + suffix;

    // File names here are case-sensitive: only the very same path is
    // "unchanged"; a change of letter case alone is a real rename.
    if (newPath == old.absoluteFilePath() || newPath == m_strOldPath) {
        accept();
        return;
    }
    if (name.isEmpty()) {
        m_pTip->setText(QObject::tr("The file name cannot be empty"));
        return;
    }
    if (QFileInfo::exists(newPath)) {
        m_pTip->setText(QObject::tr("The file name already exists."));
        return;
    }
    if (!PXBase::CPublicFunction::CheckFileNameValid(name)
        || QFile::encodeName(QFileInfo(newPath).fileName()).size() > kMaxFileNameBytes) {
        m_pTip->setText(QObject::tr("Invalid file name"));
        return;
    }
    if (QFile::rename(m_strOldPath, newPath)) {
        m_strNewPath = newPath;
        accept();
        return;
    }
    m_pTip->setText(QObject::tr("Rename failed, file may be open, occupied, or damaged"));
}

void CRenameBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        m_pOk->animateClick(kAnimateClickMs);
        return;
    }
    // Escape cancels, as in any box; the keypad's Enter does nothing (the
    // dialog's own handling would press a default button with it).
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QWidget::keyPressEvent(event);
}
