/*
 * Builds a dialog in code from a title bar, a heading, a read-only list and two buttons, and fills
 * it from two lists of rows. The constructor lays everything out once; SetShortcuts then replaces
 * only the heading and the list text, so it may be called again before each exec(). The buttons
 * lead straight to QDialog's reject and accept, so the result of exec() carries the whole answer.
 */
#include "shell/ShortcutsTipBox.h"

#include "CDialogTitleBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The title bar is fixed to this width, and since the dialog takes its size from the layout, this
// sets the least width of the whole box.
const int kBoxWidth = 560;
const int kListMaxHeight = 100;

QLabel* GrayLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_gray"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without wrapping, a long translation would widen the fixed-size dialog.
    label->setWordWrap(true);
    return label;
}

QPushButton* RowButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumSize(88, 28);
    // Spacing counts from the button's real edges, not from the margins a style may add.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

ShortcutsTipBox::ShortcutsTipBox(QWidget* parent)
    : PXDialog(parent)
{
    InitView();
}

ShortcutsTipBox::~ShortcutsTipBox() = default;

void ShortcutsTipBox::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);

    m_pTitleBar = new CDialogTitleBar(this);
    m_pTitleBar->setObjectName(QStringLiteral("titleBar"));
    m_pTitleBar->SetTitle(QString(), false);
    m_pTitleBar->setFixedWidth(kBoxWidth);
    layout->addWidget(m_pTitleBar);

    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(24, 0, 24, 0);
    inner->setSpacing(8);
    m_pHeading = GrayLabel(QObject::tr("The following shortcuts may be in use by another application:"), this);
    inner->addWidget(m_pHeading);
    m_pTextEdit = new QPlainTextEdit(this);
    m_pTextEdit->setReadOnly(true);
    m_pTextEdit->setMaximumHeight(kListMaxHeight);
    inner->addWidget(m_pTextEdit);
    inner->addWidget(GrayLabel(
        QObject::tr("You may change the shortcuts for more convenient use, do you want to change them now?"), this));
    layout->addLayout(inner);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(24, 20, 24, 20);
    buttons->addStretch();
    QPushButton* later = RowButton(QStringLiteral("button_cancel"), QObject::tr("Later"), this);
    QPushButton* yes = RowButton(QStringLiteral("button_ok"), QObject::tr("Yes"), this);
    buttons->addWidget(later);
    buttons->addWidget(yes);
    layout->addLayout(buttons);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);

    // The dialog keeps to its layout's size hint: the user cannot resize it, and a longer heading
    // makes it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ShortcutsTipBox::SetShortcuts(const QStringList& shortcuts, const QStringList& unreadable)
{
    // No other program is to blame for a combination that cannot be read.
    m_pHeading->setText(shortcuts.isEmpty() && !unreadable.isEmpty()
                            ? QObject::tr("The following shortcuts could not be set up:")
                            : QObject::tr("The following shortcuts may be in use by another application:"));
    // Rows A and B with the unreadable row C give three lines, A, B, C; two empty lists clear the
    // text.
    m_pTextEdit->setPlainText((shortcuts + unreadable).join(QLatin1Char('\n')));
}

QString ShortcutsTipBox::UnreadableRow(const QString& label)
{
    return QObject::tr("%1: the key combination could not be read").arg(label);
}
