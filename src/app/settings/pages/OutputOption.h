#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

// The output page: the folder finished recordings go to, chosen with the
// folder dialog. The shown text is the page's whole state; the dialog
// stores it on Apply when it changed.
class OutputOption : public QWidget
{
    Q_OBJECT

public:
    explicit OutputOption(QWidget* parent = nullptr);

    void SetOutputPath(const QString& path);
    QString GetOutputPath() const;

    // The folder the page shows for a chosen one: recordings always go into
    // a folder named "Recording".
    static QString RecordingFolderFor(const QString& chosen);

    // Test seam: answers the folder dialog (parent, start folder; an empty
    // answer is a cancel). An empty function restores the real dialog.
    using FolderChooser = std::function<QString(QWidget*, const QString&)>;
    static void SetFolderChooserForTests(FolderChooser chooser);

    QPushButton* FolderButton() const { return m_pFolder; }

public Q_SLOTS:
    void SlotSelectPath();

private:
    void InitView();

    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pFolder = nullptr;
};
