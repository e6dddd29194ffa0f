#pragma once

#include "WidgetBoard.h"

#include <QObject>
#include <QPointer>
#include <QString>

// One hideable part of the Today page (a block such as the quick-access tiles, keyed by its name in the layout's
// hidden parts), made by the part's view. Outside customising a shown part offers its hover button and a hidden
// one is gone, leaving no space; while customising it is always there, dimmed when hidden, with "Show" or "Hide".
class HideablePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(WidgetBoard *board READ board WRITE setBoard NOTIFY changed)
    Q_PROPERTY(QString part READ part WRITE setPart NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    Q_PROPERTY(QString buttonTip READ buttonTip NOTIFY changed)
    Q_PROPERTY(double contentOpacity READ contentOpacity NOTIFY changed)
    Q_PROPERTY(double lineOpacity READ lineOpacity NOTIFY changed)

public:
    enum class State { Gone, Shown, Editing };

    explicit HideablePart(QObject *parent = nullptr);

    WidgetBoard *board() const { return m_board; }
    void setBoard(WidgetBoard *board);
    QString part() const { return m_part; }
    void setPart(const QString &part);
    // The part's title, untranslated; the button's tooltip names it.
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    State state() const;
    bool present() const { return state() != State::Gone; }
    bool editing() const { return state() == State::Editing; }
    bool hidden() const;
    QString buttonLabel() const;
    QString buttonTip() const;
    double contentOpacity() const;
    double lineOpacity() const { return hidden() ? 0.15 : 0.4; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();

private:
    QPointer<WidgetBoard> m_board;
    QString m_part;
    QString m_title;
    QMetaObject::Connection m_layoutChanged;
    QMetaObject::Connection m_editingChanged;
};
