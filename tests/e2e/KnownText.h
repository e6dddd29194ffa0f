#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

// What the known-text window shows and where: a few lines of large dark text on white at a fixed place on the
// screen, so that a look over it has something certain to read.
namespace KnownText {

inline const QString title = QStringLiteral("Known text");
inline const QRect frame(240, 300, 1100, 330);
inline const QPoint margin(48, 40);
inline constexpr int pixelSize = 30;

inline QStringList lines()
{
    return {QStringLiteral("Quarterly revenue grew 12 percent"), QStringLiteral("Shipping costs fell in March"),
            QStringLiteral("Hiring plan approved for autumn")};
}

inline QFont font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    return font;
}

// The box of line `index` in window coordinates; the lines stand one and a half line heights apart.
inline QRect lineBox(int index)
{
    const QFontMetrics metrics(font());
    const int step = metrics.height() * 3 / 2;
    return QRect(margin.x(), margin.y() + index * step, metrics.horizontalAdvance(lines().value(index)),
                 metrics.height());
}

// The same box on the screen.
inline QRect lineOnScreen(int index)
{
    return lineBox(index).translated(frame.topLeft());
}

} // namespace KnownText
