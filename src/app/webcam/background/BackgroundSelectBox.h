#pragma once

#include <QJsonArray>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class BackgroundItem;
class FlowLayout;

// The picker of the webcam background: black, the built-in pictures of the
// program's tree (the blur picture among them) and the pictures the user
// added, which are copied into the cache folder. A background is its path:
// empty for black, "../Resources/conf/webcam/bg_blur.png" for the blurred
// camera picture, else the picture's file. GUI thread only.
class BackgroundSelectBox : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundSelectBox(QWidget* parent = nullptr);

    // Black first, then every item of that path in turn.
    void SelectBk(const QString& path);
    // Empty while nothing is selected.
    QString GetBkPath() const;

    // The built-in list in the program's tree and the user's list in the
    // cache folder, with the folder the added pictures are copied into.
    static QString BuiltInListPath();
    static QString CustomListPath();
    static QString CustomFolderPath();
    static const char* const kBlurPath;

Q_SIGNALS:
    void SignalSelectBk(QString path);
    // false when the add button's file dialog opens, true when it closed.
    void SignalClickedAdd(bool bEnd);

public Q_SLOTS:
    void SlotBakChanged(QAbstractButton* button, bool checked);
    void SlotClickedAdd();
    void SlotItemCloseClicked();
    void SlotItemDoubleClicked();

protected:
    // Copies the picture into the cache folder and appends it; the new
    // item, or null when the copy failed (nothing is added then).
    BackgroundItem* AddItem(const QString& source);

private:
    void InitView();
    void InitItems();
    BackgroundItem* CreateItem(const QString& path, const QString& tooltip, bool closable);
    void LoadCustomItems();
    void WriteCustomItems();
    // Drops the list entry of that picture; its file goes only when it is a
    // copy this picker made and no other entry names it.
    void RemoveItem(const QString& path);
    QString UniqueName(const QString& folder, const QString& suffix) const;

    QButtonGroup* m_pGroup = nullptr;
    QWidget* m_pContent = nullptr;
    FlowLayout* m_pFlow = nullptr;
    QPushButton* m_pAddButton = nullptr;
    BackgroundItem* m_pBlackItem = nullptr;
    QJsonArray m_arrCustom;
};
