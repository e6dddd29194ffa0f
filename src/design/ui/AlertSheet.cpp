#include "AlertSheet.h"

#include "Language.h"
#include "ScreenFit.h"

#include <QtMath>

namespace {

// The window's margin on each side and the room left above and below it on the screen.
constexpr qreal margin = 28;
constexpr qreal screenRoom = 48;
// A body line holds about this many body-text heights: some 60 characters.
constexpr qreal lineInBodyHeights = 28;

} // namespace

AlertSheet::AlertSheet(const Alert &alert, QObject *parent)
    : QObject(parent)
    , m_alert(alert)
    , m_buttons(alert.buttons.isEmpty() ? QStringList{::tr("OK")} : alert.buttons)
{}

QList<int> AlertSheet::otherButtons() const
{
    QList<int> others;
    for (int i = DefaultButton + 1; i < m_buttons.size(); ++i)
        others.append(i);
    return others;
}

QString AlertSheet::symbol() const
{
    switch (m_alert.style) {
    case Alert::Style::Warning:
    case Alert::Style::Critical:
        return QStringLiteral("exclamationmark.circle");
    case Alert::Style::Informational:
        break;
    }
    return {};
}

int AlertSheet::escapeChoice() const
{
    return m_buttons.size() == 1 ? DefaultButton : NoChoice;
}

bool AlertSheet::key(int key, int focusedButton)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(focusedButton >= 0 && focusedButton < m_buttons.size() ? focusedButton : DefaultButton);
        return true;
    case Qt::Key_Escape:
        dismiss();
        return true;
    default:
        return false;
    }
}

void AlertSheet::choose(int index)
{
    if (index >= 0 && index < m_buttons.size())
        answer(index);
}

void AlertSheet::dismiss()
{
    answer(escapeChoice());
}

qreal AlertSheet::width(qreal bodyPixels)
{
    return qRound(lineInBodyHeights * qMax<qreal>(bodyPixels, 1)) + 2 * margin;
}

qreal AlertSheet::textRoom(qreal screenHeight, qreal restHeight)
{
    return qMax<qreal>(screenHeight - 2 * screenRoom - restHeight, 0);
}

QRect AlertSheet::placed(const QSize &size, const QRect &over, const QRect &screen)
{
    const QRect around = over.isValid() ? over : screen;
    // A third of the free height above it and two thirds below: the eye meets a question there first.
    const QRect frame(QPoint(around.left() + (around.width() - size.width()) / 2,
                             around.top() + (around.height() - size.height()) / 3),
                      size);
    return screen.isValid() ? ScreenFit::fit(QRectF(frame), QRectF(screen)).toRect() : frame;
}

void AlertSheet::answer(int choice)
{
    if (m_answered)
        return;
    m_answered = true;
    m_choice = choice;
    Q_EMIT answeredWith(choice);
}
