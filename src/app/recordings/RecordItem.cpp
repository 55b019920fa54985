#include "recordings/RecordItem.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "CElidedLabel.h"
#include "CPublicFunction.h"
#include "CStyleMenu.h"
#include "PXEvent.h"
#include "recordings/CLanguageTable.h"
#include "recordings/CRecordMenu.h"
#include "recordings/CRenameBox.h"

namespace {

// Long enough for the pointer to cross from the row onto its own buttons
// without the buttons flickering off and on.
constexpr int kHideButtonsDelayMs = 100;

} // namespace

RecordItem::RecordItem(QWidget* parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setContextMenuPolicy(Qt::CustomContextMenu);
    InitConnect();
    LoadDefaultImage();
    UpdateText();
    installEventFilter(this);
}

void RecordItem::InitConnect()
{
    connect(this, &QWidget::customContextMenuRequested, this, &RecordItem::SlotCustomContextMenuRequested);
    connect(ui.buttonMore, &QPushButton::clicked, this, &RecordItem::SlotClickedMore);
    connect(ui.buttonPlay, &QPushButton::clicked, this, &RecordItem::SlotClickedPlay);
    connect(ui.buttonView, &QPushButton::clicked, this, &RecordItem::SlotClickedPlay);
    connect(ui.buttonVideo, &QPushButton::clicked, this, &RecordItem::SlotClickedPlay);
    connect(ui.buttonEdit, &QPushButton::clicked, this, &RecordItem::SlotClickedEdit);
    connect(ui.buttonFolder, &QPushButton::clicked, this, &RecordItem::SlotClickedFolder);
    connect(ui.buttonDelete, &QPushButton::clicked, this, &RecordItem::SlotClickedDelete);
}

void RecordItem::LoadDefaultImage()
{
    // Drawn once: a list of a thousand rows would draw it a thousand times.
    static const QPixmap picture = QPixmap::fromImage(QImage(CLanguageTable::PictureFolder("main/tool") + "audio_pic.svg"))
                                       .scaled(ui.labelImage->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pixAudio = picture;
    ui.labelImage->setPixmap(m_pixAudio);
}

void RecordItem::UpdateText()
{
    ui.buttonPlay->setToolTip(QObject::tr("Play"));
    ui.buttonView->setToolTip(QObject::tr("Preview"));
    ui.buttonFolder->setToolTip(QObject::tr("Open Folder"));
    ui.buttonEdit->setToolTip(QObject::tr("Edit"));
    ui.buttonDelete->setToolTip(QObject::tr("Delete"));
    ui.buttonMore->setToolTip(QObject::tr("More"));
}

void RecordItem::SetRecordData(const CRecord& record)
{
    m_record = record;
    ui.labelName->setText(m_record.m_strName);
    ui.labelName->setToolTip(m_record.m_strName);
    ui.labelSize->setText(m_record.GetRecordFileSize());
    ui.labelDate->setText(m_record.GetRecordDateTime());
    switch (m_record.m_enType) {
    case CRecord::Image:
        ui.labelInfo->setText(m_record.GetImageSize());
        ui.labelImage->setPixmap(QPixmap::fromImage(m_record.m_imgThumbnail));
        ui.buttonVideo->hide();
        break;
    case CRecord::Audio:
        ui.labelInfo->setText(m_record.GetRecordDuration());
        ui.labelImage->setPixmap(m_pixAudio);
        ui.buttonVideo->show();
        break;
    default:
        ui.labelInfo->setText(m_record.GetRecordDuration());
        ui.labelImage->setPixmap(QPixmap::fromImage(m_record.m_imgThumbnail));
        ui.buttonVideo->show();
        break;
    }
    HideButtons();
    ui.labelNew->setVisible(m_record.m_bNew);
}

void RecordItem::HideButtons()
{
    for (QPushButton* button : { ui.buttonPlay, ui.buttonEdit, ui.buttonFolder, ui.buttonMore, ui.buttonView, ui.buttonDelete })
        button->hide();
}

void RecordItem::UpdateButton(bool hover)
{
    if (!hover) {
        HideButtons();
        return;
    }
    const bool picture = m_record.m_enType == CRecord::Image;
    ui.buttonPlay->setVisible(!picture);
    ui.buttonEdit->setVisible(!picture);
    ui.buttonView->setVisible(picture);
    ui.buttonDelete->setVisible(picture);
    ui.buttonMore->show();
}

void RecordItem::SetNewFlagVisible(bool visible)
{
    m_record.m_bNew = visible;
    ui.labelNew->setVisible(visible);
}

void RecordItem::SetHover(bool hover)
{
    PXBase::CPublicFunction::RefreshStyle(this, "hover", hover);
}

void RecordItem::enterEvent(QEvent* event)
{
    SetHover(true);
    UpdateButton(true);
    QWidget::enterEvent(event);
}

void RecordItem::leaveEvent(QEvent* event)
{
    SetHover(false);
    QTimer::singleShot(kHideButtonsDelayMs, this, [this]() { HideButtons(); });
    QWidget::leaveEvent(event);
}

void RecordItem::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}

bool RecordItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonDblClick
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        SlotClickedPlay();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool RecordItem::CheckItemValid()
{
    if (m_record.IsValid())
        return true;
    // The box runs its own event loop, in which the page may take the row.
    QPointer<RecordItem> self(this);
    CLanguageTable::ShowMessage(this,
        QObject::tr("The file you are trying to open does't exist. It might have been moved, rename, or deleted."),
        CLanguageTable::kOk);
    if (self)
        emit SignalRemoveItem(false);
    return false;
}

CStyleMenu* RecordItem::BuildMenu()
{
    return CRecordMenu::Build(this, m_record.m_enType, CLanguageTable::FilePath("listmenu"),
        CLanguageTable::PictureFolder("menu/recordlist"));
}

void RecordItem::ShowMenu(const QPoint& globalPos)
{
    CStyleMenu* menu = BuildMenu();
    if (!menu)
        return;
    menu->exec(globalPos);
    delete menu;
}

void RecordItem::SlotCustomContextMenuRequested(const QPoint& pos)
{
    if (!CheckItemValid())
        return;
    ShowMenu(mapToGlobal(pos));
}

void RecordItem::SlotClickedMore()
{
    CLanguageTable::ClearHover(ui.buttonMore);
    if (!CheckItemValid())
        return;
    ShowMenu(ui.buttonMore->mapToGlobal(QPoint(0, ui.buttonMore->y() + 10)));
}

void RecordItem::SlotClickedPlay()
{
    SetNewFlagVisible(false);
    if (!CheckItemValid())
        return;
    CLanguageTable::ClearHover(ui.buttonPlay);
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(m_record.m_strPath));
    SetHover(false);
    HideButtons();
    if (!opened)
        CLanguageTable::ShowMessage(this, CLanguageTable::NothingOpened(m_record.m_strPath, false), CLanguageTable::kOk);
}

void RecordItem::SlotClickedEdit()
{
    SetNewFlagVisible(false);
    if (CheckItemValid())
        emit SignalEditItem(m_record.m_strPath);
}

void RecordItem::SlotClickedCompress()
{
    SetNewFlagVisible(false);
    if (CheckItemValid())
        emit SignalCompressItem(m_record.m_strPath);
}

void RecordItem::SlotClickedDenoise()
{
    SetNewFlagVisible(false);
    if (CheckItemValid())
        emit SignaDenoiseItem(m_record.m_strPath);
}

void RecordItem::SlotClickedFolder()
{
    if (!CheckItemValid())
        return;
    const bool shown = PXBase::CPublicFunction::OpenFolderAndSelectFile(m_record.m_strPath);
    SetHover(false);
    HideButtons();
    if (!shown)
        CLanguageTable::ShowMessage(this, CLanguageTable::NothingOpened(m_record.m_strPath, true), CLanguageTable::kOk);
}

void RecordItem::SlotClickedRename()
{
    if (!CheckItemValid())
        return;
    QWidget* parent = CLanguageTable::DialogParent(this);
    const QString oldPath = m_record.m_strPath;
    CRenameBox box(parent);
    box.SetNewName(oldPath);
    box.ShowMask(parent);
    QPointer<RecordItem> self(this);
    const bool renamed = box.exec() == QDialog::Accepted && !box.NewPath().isEmpty();
    // While the box was open a rescan may have taken the row or given it
    // another file.
    if (!renamed || !self || m_record.m_strPath != oldPath)
        return;
    m_record.RenameRecordFile(box.NewPath());
    ui.labelName->setText(m_record.m_strName);
    ui.labelName->setToolTip(m_record.m_strName);
}

void RecordItem::SlotClickedRemove()
{
    if (CheckItemValid())
        emit SignalRemoveItem(false);
}

void RecordItem::SlotClickedDelete()
{
    if (CheckItemValid())
        emit SignalRemoveItem(true);
}

void RecordItem::SlotClickedCopy()
{
    if (!CheckItemValid())
        return;
    if (QMimeData* data = CRecordFiles::ClipboardData(m_record.m_strPath))
        QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

CRecordFiles::Outcome RecordItem::RemoveItemFile(bool bDelete)
{
    if (bDelete)
        return CRecordFiles::Delete(m_record.m_strPath);
    return CRecordFiles::MoveToBin(m_record.m_strPath);
}

void RecordItem::customEvent(QEvent* event)
{
    PXEvent* command = PXEvent::Cast(event);
    if (!command)
        return;
    if (!command->m_strUrl.isEmpty()) {
        CLanguageTable::OpenWebLink(command->m_strUrl);
        return;
    }
    switch (command->m_nCommand) {
    case PXCommand::ItemPlay:
    case PXCommand::ItemPreview:
        SlotClickedPlay();
        break;
    case PXCommand::ItemEdit:
        SlotClickedEdit();
        break;
    case PXCommand::ItemCompress:
        SlotClickedCompress();
        break;
    case PXCommand::ItemRename:
        SlotClickedRename();
        break;
    case PXCommand::ItemShowInFolder:
        SlotClickedFolder();
        break;
    case PXCommand::ItemRemove:
        SlotClickedRemove();
        break;
    case PXCommand::ItemDelete:
        SlotClickedDelete();
        break;
    case PXCommand::ItemCopy:
        SlotClickedCopy();
        break;
    case PXCommand::ItemDenoise:
        SlotClickedDenoise();
        break;
    default:
        break;
    }
}
