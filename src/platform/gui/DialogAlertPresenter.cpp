/*
 * Builds a message box from the alert, runs it and returns the clicked button's position in the
 * list.
 */
#include "DialogAlertPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

int DialogAlertPresenter::present(const Alert &alert)
{
    QMessageBox box;
    switch (alert.style) {
    case Alert::Style::Informational:
        box.setIcon(QMessageBox::Information);
        break;
    case Alert::Style::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Alert::Style::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setText(alert.title);
    box.setInformativeText(alert.text);
    // An alert without buttons gets OK, whose answer is 0.
    const QStringList buttons = alert.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : alert.buttons;
    QList<QAbstractButton *> made;
    for (int i = 0; i < buttons.size(); ++i) {
        // With two buttons, the single reject role also lets Escape give the second one.
        auto *button = box.addButton(buttons[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
        made.append(button);
        if (i == 0)
            box.setDefaultButton(button);
    }
    box.exec();
    // Clicking the second button gives 1; no clicked button gives -1.
    return int(made.indexOf(box.clickedButton()));
}
