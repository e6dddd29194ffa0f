#pragma once

#include "AlertPresenter.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One alert while it is shown: what it says, its buttons (the first the default) and the answer once the user gave
// one. The alert's window lays it out and hands it the keys it gets, the buttons pressed and its closing.
class AlertSheet : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An alert sheet is made by the alert presenter.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList buttons READ buttons CONSTANT)
    Q_PROPERTY(QList<int> otherButtons READ otherButtons CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)

public:
    // The first button is the default one; an alert closed without a button answers NoChoice.
    enum Choice { NoChoice = -1, DefaultButton = 0 };
    Q_ENUM(Choice)

    explicit AlertSheet(const Alert &alert, QObject *parent = nullptr);

    QString title() const { return m_alert.title; }
    QString text() const { return m_alert.text; }
    // The alert's buttons; one "OK" when it names none.
    QStringList buttons() const { return m_buttons; }
    // The indexes of the buttons besides the default one, in order.
    QList<int> otherButtons() const;
    // The symbol beside the title: none for information, the exclamation mark for a warning or a failure.
    QString symbol() const;

    // The answer Escape and the window's closing give: none, unless the alert has only the one button.
    int escapeChoice() const;

    // Takes a key the window got, with the button that has the keyboard focus (-1 when none has): Return and
    // Enter choose that button or else the default one, Escape closes. Returns whether the key was taken.
    Q_INVOKABLE bool key(int key, int focusedButton = NoChoice);
    // The button at index was pressed; an index outside the buttons is ignored.
    Q_INVOKABLE void choose(int index);
    // Escape or the window closed.
    Q_INVOKABLE void dismiss();

    // The window's width for a body text of that many pixels: lines of about 60 characters, whatever the text size.
    Q_INVOKABLE static qreal width(qreal bodyPixels);
    // The height the title and text may take on a screen of that height beside the rest of the window; taller, they
    // scroll.
    Q_INVOKABLE static qreal textRoom(qreal screenHeight, qreal restHeight);
    // Where a window of that size goes: centred over the window the user works in (or the screen when there is
    // none), a little above the middle, inside the screen.
    static QRect placed(const QSize &size, const QRect &over, const QRect &screen);

    bool answered() const { return m_answered; }
    // The chosen button's index; NoChoice when it was closed without one or has not been answered yet.
    int choice() const { return m_choice; }

Q_SIGNALS:
    // Once, with the button's index or NoChoice.
    void answeredWith(int choice);

private:
    void answer(int choice);

    Alert m_alert;
    QStringList m_buttons;
    bool m_answered = false;
    int m_choice = NoChoice;
};
