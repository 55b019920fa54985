#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class CGlobalShortcut;

// The recorder's thirteen system-wide hot keys. Each press becomes a PXEvent
// command 70000 + type posted to the main window (types 0 to 5) or to the
// annotation receiver, the recording toolbar on screen (types 6 to 12).
// Created and owned by the settings store. GUI thread only.
class CShortcutManager : public QObject
{
    Q_OBJECT

public:
    enum ShortcutType {
        StartStop = 0,
        Pause = 1,
        Screenshot = 2,
        FullScreenshot = 3,
        FullScreenRecord = 4,
        Keyboard = 5,   // the keystroke overlay's switch; no row on the hot-key page
        AnnotationBar = 6,
        Pencil = 7,
        Rectangle = 8,
        Ellipse = 9,
        Arrow = 10,
        Line = 11,
        Text = 12,
    };
    static constexpr int kShortcutCount = 13;

    explicit CShortcutManager(QObject* parent = nullptr);
    ~CShortcutManager() override;

    // Registers all thirteen types from the texts stored under their keys (an
    // absent key is an empty text); returns the mask of failures, bit n set
    // when type n could not be registered.
    int RegisterShortcuts(const QMap<QString, QVariant>& shortcuts);
    // Registers one type with one text (Qt's key-sequence text); true on
    // success. A type already holding that very sequence answers true
    // without asking the system again; a refused one asks again next time.
    bool RegisterOneShortcuts(ShortcutType type, const QString& text);
    // Null is allowed; a newer receiver replaces the older one.
    void SetAnnotationReceiver(QObject* receiver);
    // Only clears when receiver is the current one (a dead receiver reads as
    // null), so an older toolbar going away leaves a newer one in place.
    void ClearAnnotationReceiver(QObject* receiver);

    // The key of the type in the "ShortcutsMac" group ("Start_Stop", ...).
    static QString ShortcutKey(ShortcutType type);
    // The translated label the shortcut page and the main view's notice show.
    static QString ShortcutLabel(ShortcutType type);
    // Whether a stored hot-key text names no key combination at all (a
    // hand edit or a damaged file): not empty, yet read as an unknown key.
    static bool IsUnreadable(const QString& text);

    // The hot-key object of a type, null until the type was first
    // registered (type 5 never has one).
    CGlobalShortcut* Shortcut(ShortcutType type) const;
    bool IsRegistered(ShortcutType type) const;

private:
    void OnActivated(int type);

    CGlobalShortcut* m_shortcuts[kShortcutCount] = {};
    bool m_registered[kShortcutCount] = {};
    QPointer<QObject> m_annotationReceiver;
};
