/*
 * Shows an alert in a QML window and holds the caller in a nested event loop until it is answered.
 * An AlertSheet on the stack carries the alert to the view and the answer back. When the view
 * cannot be made, the fallback presenter shows the alert instead.
 */
#include "QuickAlertPresenter.h"

#include "AlertSheet.h"
#include "Appearance.h"
#include "Log.h"
#include "ScreenFit.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <memory>

const QUrl QuickAlertPresenter::view(QStringLiteral("qrc:/qt/qml/VellmoraQuibra/Alerts/AlertWindow.qml"));

QuickAlertPresenter::QuickAlertPresenter(Parts parts)
    : m_parts(std::move(parts))
{}

int QuickAlertPresenter::present(const Alert &alert)
{
    // Declared before the window so that it is destroyed after it: the view holds a bare pointer
    // to the sheet.
    AlertSheet sheet(alert);
    QQmlComponent component(&m_parts.engine, view);
    std::unique_ptr<QObject> made(component.isError() ? nullptr
                                                      : component.createWithInitialProperties(
                                                            {{QStringLiteral("sheet"), QVariant::fromValue(&sheet)}}));
    // Also null when the view's root object is not a window.
    auto *window = qobject_cast<QQuickWindow *>(made.get());
    if (!window) {
        Log::write(QStringLiteral("alert view failed"));
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        made.reset();
        return m_parts.fallback.present(alert);
    }
    Appearance::setDark(*window, m_parts.dark ? m_parts.dark() : true);

    // Over the window the user works in, which it stays above.
    QWindow *front = QGuiApplication::focusWindow();
    if (front && front->isVisible())
        window->setTransientParent(front);
    const QScreen *screen = front && front->screen() ? front->screen() : nullptr;
    const QRect screenArea = screen ? screen->availableGeometry() : ScreenFit::visible().toRect();
    // With no focused window the rectangle is invalid, and placed() centres on the screen area
    // instead.
    window->setGeometry(AlertSheet::placed(window->size(), front ? front->geometry() : QRect(), screenArea));

    QEventLoop loop;
    // The sheet stores the choice before it emits, so choice() is ready once the loop ends.
    QObject::connect(&sheet, &AlertSheet::answeredWith, &loop, &QEventLoop::quit);
    window->show();
    window->raise();
    window->requestActivate();
    // The application quitting ends the loop too: the alert then counts as closed without an answer.
    loop.exec(QEventLoop::DialogExec);
    window->hide();
    return sheet.choice();
}
