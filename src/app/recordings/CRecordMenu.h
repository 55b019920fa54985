#pragma once

#include <QJsonValue>
#include <QString>

class CStyleMenu;
class QObject;
class QWidget;

// The context menu of a recording row, built from the list-menu table: an
// entry shows when its "Type" mask has the bit of the record's type; a
// "Child" array makes a submenu (the share pages), shown for every type;
// an empty "Name" a separator. Triggering an entry posts a PXEvent with its
// command id (and, in submenus, its web address) to the receiver, so the
// row acts only after the menu has closed.
class CRecordMenu
{
public:
    // A new menu without parent (the caller owns it); null when the table is
    // missing or is not an array under "root".
    static CStyleMenu* Build(QObject* receiver, int recordType, const QString& tableFile, const QString& iconFolder);
    // Fills a submenu from its entries; no type filter.
    static void AddChildMenu(QObject* receiver, CStyleMenu* menu, const QJsonValue& entries, const QString& iconFolder);
    // The "Type" mask: hexadecimal, "0x" allowed, low 8 bits; 0 when unreadable.
    static int TypeMask(const QString& text);
};
