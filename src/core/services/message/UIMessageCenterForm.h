#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CDialogTitleBar.h"

// The message center's form, written by hand because it is built from the
// program's own title bar.
class Ui_UIMessageCenter
{
public:
    enum Page { PageLoading = 0, PageFailed = 1, PageEmpty = 2, PageContent = 3 };

    CDialogTitleBar* titleBar_line = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QLabel* label_gif = nullptr;
    QMovie* movie = nullptr;
    QLabel* label_loading = nullptr;
    QLabel* label_failed_text = nullptr;
    // The failed page says the build has no message server rather than that
    // loading failed.
    bool failedForNoServer = false;
    QLabel* label_empty_text = nullptr;
    QScrollArea* scrollArea = nullptr;
    QVBoxLayout* listLayout = nullptr;
    QLabel* label_text = nullptr;
    QStackedWidget* imageStack = nullptr;

    void setupUi(QDialog* dialog, const QString& gifPath);
    void retranslateUi(QDialog* dialog);

private:
    QWidget* NewLoadingWidget(QWidget* parent, const QString& gifPath);
    QWidget* NewFailedWidget(QWidget* parent);
    QWidget* NewNoMessageWidget(QWidget* parent);
    QWidget* NewContentWidget(QWidget* parent);
    static QWidget* NewStatePage(QWidget* parent, QLabel* picture, QLabel* text);
};
