#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

// The menu behind a source row's device button: one checkable entry per
// listed device (the device's "name" as text, its whole map as data), then
// "None" and the sound filters the row offers. The device entries and
// "None" form one exclusive group; the filters are checked on their own.
// The entries are rebuilt from each fresh listing, since devices come and
// go while the program runs. GUI thread only.
class CDeviceMenu : public QObject
{
public:
    using Device = QMap<QString, QVariant>;
    enum Filter { NoFilter = 0x0, GainFilter = 0x1, DenoiseFilter = 0x2 };
    // The media engine's one system-sound entry, whatever the output device.
    static constexpr const char* kDefaultAudioDevice = "Default Audio Device";

    // The menu with "None" and the filters asked for, put onto button; the
    // menu is a child of parent, and so is this object.
    CDeviceMenu(QPushButton* button, int filters, QWidget* parent);

    QMenu* Menu() const { return m_pMenu; }
    QActionGroup* Group() const { return m_pGroup; }
    QPushButton* Button() const { return m_pButton; }
    QAction* NoneAction() const { return m_pNoneAction; }
    // Null where the row does not offer the filter.
    QAction* GainAction() const { return m_pGainAction; }
    QAction* DenoiseAction() const { return m_pDenoiseAction; }
    // Whether the entry stands for a device (rather than "None" or a filter).
    static bool IsDevice(const QAction* action);

    // The device to select from a fresh listing: the listed device named as
    // the stored one, else the default device; the default device as well
    // when nothing is stored. Names, not ids, are compared, since a device
    // plugged in again may come back with another id.
    static Device ChooseDevice(const QList<Device>& devices, const Device& def, const Device& stored);
    // The same device in two listings: "is_default" and "volume" may change
    // between them.
    static bool SameDevice(const Device& a, const Device& b);

    // Replaces the device entries with devices, in list order, before "None"
    // and the filters; checks the entry of selection and shows its name on
    // the button. An empty list shows "None".
    void SetDevices(const QList<Device>& devices, const Device& selection);
    // The button shows the text of "None", and "None" is checked.
    void ShowNone();
    // The button shows the device's name, cut to the button's width.
    void ShowDevice(const Device& device);
    // The name a user reads for the device: the sound server's, or ours in
    // the user's language for the system-sound entry.
    static QString DisplayName(const Device& device);
    // Checks the filter entries and shows each filter's star (either may
    // be null) while it is on.
    void SetFilters(bool gain, bool denoise, QLabel* gainStar = nullptr, QLabel* denoiseStar = nullptr);
    void UpdateText();

private:
    void AppendTail();

    QPushButton* m_pButton = nullptr;
    QMenu* m_pMenu = nullptr;
    QActionGroup* m_pGroup = nullptr;
    QAction* m_pNoneAction = nullptr;
    QAction* m_pGainAction = nullptr;
    QAction* m_pDenoiseAction = nullptr;
};
