#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QWindow;

// The appearance a view draws in, read as Appearance.dark or Appearance.card in any item. It belongs
// to the window the item is in: the application is dark, and only a window that follows the user's
// choice (the home window) is given another appearance with setDark(). An item outside any window
// draws dark. The colours are Theme's palette in that appearance; a neutral line is
// Theme.line(alpha, Appearance.dark), so that the binding follows the appearance.
class Appearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Appearance is read through its attached properties.")
    QML_ATTACHED(Appearance)
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(QColor gold READ gold NOTIFY darkChanged)
    Q_PROPERTY(QColor goldSoft READ goldSoft NOTIFY darkChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY darkChanged)
    Q_PROPERTY(QColor card READ card NOTIFY darkChanged)
    Q_PROPERTY(QColor cardDeep READ cardDeep NOTIFY darkChanged)

public:
    explicit Appearance(QObject *attachee);
    ~Appearance() override;

    static Appearance *qmlAttachedProperties(QObject *object);

    // Sets the appearance window draws in; every item in it follows.
    static void setDark(QWindow &window, bool dark);
    // The appearance window draws in: dark unless it was set otherwise; no window, dark.
    static bool isDark(const QWindow *window);

    bool dark() const { return m_dark; }
    QColor gold() const;
    QColor goldSoft() const;
    QColor ink() const;
    QColor card() const;
    QColor cardDeep() const;

Q_SIGNALS:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWindow *window);
    void update();

    QPointer<QQuickItem> m_item;
    QPointer<QWindow> m_window;
    bool m_dark = true;
};
