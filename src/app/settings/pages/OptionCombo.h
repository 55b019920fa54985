#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QEvent;
class QObject;
class QWidget;

// The drop-down lists of the settings pages: 160 x 28, drawn with the kit's
// item delegate, with the page as their event filter so that a wheel turned
// while the pointer merely passes over a closed list changes nothing.
QComboBox* CreateOptionCombo(QWidget* page, const QStringList& entries);

// What the pages' eventFilter answers for their lists: true (consume) for a
// wheel event on one of them.
bool IsWheelOnCombo(QObject* watched, QEvent* event, const QList<QComboBox*>& combos);

// The part before the first blank read as a base-10 number ("60 fps" is
// 60); 0 when it is none.
int QStringToNum(const QString& text);

// Makes the entry whose text equals text current; without one the list
// keeps its entry.
void SelectComboText(QComboBox* combo, const QString& text);
