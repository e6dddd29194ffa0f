/*
 * Decides the home window's appearance, frame and Escape handling from plain values, without
 * touching a window. frameText and frameFromText convert a frame to text and back, and placed
 * replaces a frame that is too small before fitted settles its final size and position. The
 * functions share no state.
 */
#include "HomeRules.h"

#include <QStringList>

bool HomeRules::isDark(const QString &appearance, bool systemPrefersDark)
{
    if (appearance == QStringLiteral("light"))
        return false;
    if (appearance == QStringLiteral("system"))
        return systemPrefersDark;
    return true;
}

// The size is cut first, because the moves can bring the frame fully inside only once it is no
// larger than the screen. On a 1440 by 875 screen at 0,0, a frame 1060 wide at x 1000 has its
// right edge at 2059, past 1439, and moves to x 380.
QRect HomeRules::fitted(const QRect &frame, const QRect &visibleScreen)
{
    QRect result = frame;
    result.setWidth(qMin(frame.width(), visibleScreen.width()));
    result.setHeight(qMin(frame.height(), visibleScreen.height()));
    if (result.right() > visibleScreen.right())
        result.moveRight(visibleScreen.right());
    if (result.bottom() > visibleScreen.bottom())
        result.moveBottom(visibleScreen.bottom());
    if (result.left() < visibleScreen.left())
        result.moveLeft(visibleScreen.left());
    if (result.top() < visibleScreen.top())
        result.moveTop(visibleScreen.top());
    return result;
}

QRect HomeRules::placed(const QRect &frame, const QRect &visibleScreen)
{
    QRect result = frame;
    // One short side is enough to discard the frame, position included: 700 by 600 becomes 1060 by
    // 720 on a 1440 by 875 screen, but 976 by 676 on one of 1000 by 700.
    if (frame.width() < minimumSize.width() || frame.height() < minimumSize.height()) {
        const QSize size(qMin(defaultSize.width(), visibleScreen.width() - 24),
                         qMin(defaultSize.height(), visibleScreen.height() - 24));
        result = QRect(QPoint(), size);
        result.moveCenter(visibleScreen.center());
    }
    return fitted(result, visibleScreen);
}

QString HomeRules::frameText(const QRect &frame)
{
    return QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

std::optional<QRect> HomeRules::frameFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // Only the size must be positive; x and y may be negative, as on a screen left of the main
    // one.
    if (values[2] <= 0 || values[3] <= 0)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

bool HomeRules::escapeLeavesImmersive(bool immersive, bool editingText, bool sheetOpen, bool statDetailOpen,
                                      bool rankOpen)
{
    return immersive && !editingText && !sheetOpen && !statDetailOpen && !rankOpen;
}
