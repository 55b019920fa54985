#include "recordings/CRecordMenu.h"

#include <QAction>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include "CJsonReader.h"
#include "CStyleMenu.h"
#include "PXEvent.h"

namespace {

QAction* AddEntry(CStyleMenu* menu, QObject* receiver, const QString& icon, const QString& text, int command, const QString& url)
{
    QAction* action = menu->addAction(QIcon(icon), text);
    action->setIconVisibleInMenu(true);
    QPointer<QObject> target(receiver);
    QObject::connect(action, &QAction::triggered, menu, [target, command, url]() {
        if (target)
            PXEvent::Post(target, command, url);
    });
    return action;
}

} // namespace

int CRecordMenu::TypeMask(const QString& text)
{
    bool ok = false;
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    const int value = digits.toInt(&ok, 16);
    return ok ? (value & 0xFF) : 0;
}

CStyleMenu* CRecordMenu::Build(QObject* receiver, int recordType, const QString& tableFile, const QString& iconFolder)
{
    const QJsonValue root = PXBase::CJsonReader::ParseJsonFile(tableFile, QStringLiteral("root"));
    if (!root.isArray())
        return nullptr;
    auto* menu = new CStyleMenu(nullptr);
    const int bit = (recordType >= 0 && recordType < 8) ? (1 << recordType) : 0;
    for (const QJsonValue& value : root.toArray()) {
        const QJsonObject entry = value.toObject();
        const QString name = entry.value("Name").toString();
        const QString text = entry.value("ShowName").toString();
        const QString icon = iconFolder + entry.value("Icon").toString();
        if (name.isEmpty()) {
            menu->addSeparator();
        } else if (entry.contains("Child")) {
            auto* child = new CStyleMenu(menu);
            child->setTitle(text);
            child->setIcon(QIcon(icon));
            menu->addMenu(child);
            AddChildMenu(receiver, child, entry.value("Child"), iconFolder);
        } else if (TypeMask(entry.value("Type").toString()) & bit) {
            AddEntry(menu, receiver, icon, text, entry.value("Event").toString().toInt(), QString());
        }
    }
    return menu;
}

void CRecordMenu::AddChildMenu(QObject* receiver, CStyleMenu* menu, const QJsonValue& entries, const QString& iconFolder)
{
    if (!entries.isArray())
        return;
    for (const QJsonValue& value : entries.toArray()) {
        const QJsonObject entry = value.toObject();
        if (entry.value("Name").toString().isEmpty()) {
            menu->addSeparator();
            continue;
        }
        AddEntry(menu, receiver, iconFolder + entry.value("Icon").toString(), entry.value("ShowName").toString(),
            entry.value("Event").toString().toInt(), entry.value("Url").toString());
    }
}
