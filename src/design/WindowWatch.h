#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>

// Follows one window and says when its shown, exposed or minimised state may have changed.
class WindowWatch : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~WindowWatch() override;

    void follow(QQuickWindow *window);
    QQuickWindow *window() const { return m_window; }

    // Shown, exposed and not minimised.
    static bool isVisible(const QWindow *window);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_connections;
};
