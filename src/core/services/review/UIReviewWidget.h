#pragma once

#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantMap>
#include <QWidget>

class QButtonGroup;
class QDialog;
class QVBoxLayout;

// The rating prompt's form, built in code.
class UIReviewWidget
{
public:
    QLabel* label_title = nullptr;
    QList<QRadioButton*> stars;       // one to five
    QLabel* label_review = nullptr;
    QWidget* itemsWidget = nullptr;
    QPlainTextEdit* edit = nullptr;
    QLabel* label_word = nullptr;
    QLabel* label_forgot = nullptr;
    QPushButton* button_ok = nullptr;

    void setupUi(QDialog* dialog, QButtonGroup* starGroup);
    // A reason as a checkable button carrying its table entry.
    QPushButton* AddReviewItem(const QVariantMap& item, QButtonGroup* group);

private:
    void AddRadioButton(QDialog* dialog, QVBoxLayout* layout, QButtonGroup* starGroup);
    QWidget* NewItemsWidget(QWidget* parent);
    QWidget* NewMessageWidget(QWidget* parent);
    void AddSubmitButton(QWidget* parent, QVBoxLayout* layout);

    QVBoxLayout* m_pItemsLayout = nullptr;
};
