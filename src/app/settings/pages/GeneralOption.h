#pragma once

#include <QMap>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include "settings/cache/EngineBusyQuery.h"

class CErrorWidget;
class LoadBox;
class QCheckBox;
class QComboBox;
class QPushButton;

// The general page: the "General" switches of setting.ini, the interface
// language, and "Clear Storage", which empties the record cache at once
// (not on Apply) on a thread of its own.
class GeneralOption : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralOption(QWidget* parent = nullptr);
    // A clearing still running goes on alone; the window is given back.
    ~GeneralOption() override;

    void SetOption(const QVariantMap& option);
    QVariantMap GetOption() const;

    // Display name to language name; current is a language name.
    void SetLanguageMap(const QString& current, QMap<QString, QVariant>& languages);
    // The chosen language name; empty without entries.
    QString GetSelectLangauge() const;

    // Asked before clearing; the cache is left alone while it answers true.
    // The real engine's state by default.
    void SetEngineBusyQuery(EngineBusyQuery query);

    void StartLoad();
    void StopLoad();
    // The notice toast (named "widget_ok"); created on first use, empty
    // text only creates it.
    void ShowErrWidget(const QString& text);

    // For tests: the controls and whether a clearing runs.
    QComboBox* LanguageCombo() const { return m_pLanguage; }
    QPushButton* ClearButton() const { return m_pClear; }
    QCheckBox* CheckBox(const QString& key) const;
    bool IsClearing() const { return m_bClearing; }
    // The toast, once a message was shown; the loading box, once a
    // clearing ran.
    CErrorWidget* Toast() const;
    LoadBox* LoadingBox() const;
    QString LastMessage() const { return m_lastMessage; }

Q_SIGNALS:
    // On the GUI thread once the worker has ended; the outcome is in
    // m_bClearOk.
    void SignalClearFinished();

public Q_SLOTS:
    void SlotClickedClear();
    void SlotClearFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitView();
    // ok false shows the toast as an error.
    void ShowToast(const QString& text, bool ok);

    QCheckBox* m_pRunProgram = nullptr;
    QCheckBox* m_pDisableCountdown = nullptr;
    QCheckBox* m_pExitProgram = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QPushButton* m_pClear = nullptr;
    // Children of the window, which may take them before the page goes.
    QPointer<CErrorWidget> m_pToast;
    QPointer<LoadBox> m_pLoadBox;
    EngineBusyQuery m_engineBusy;
    bool m_bClearing = false;
    bool m_bClearOk = false;
    QString m_lastMessage;
};
