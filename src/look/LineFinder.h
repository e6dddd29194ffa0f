#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// Finds where lines of text stand in a grey picture of a screen, dark or light: text is where brightness changes
// often along a row. Runs in a few milliseconds, so only the lines themselves go to the recogniser.
class LineFinder
{
public:
    struct Line
    {
        QRect box;
        // The usual height of the marks the line is made of; a box much taller than this holds several lines.
        int markHeight = 0;
    };

    // Lines in reading order (top to bottom, then left to right). grey must be Format_Grayscale8.
    static QList<Line> find(const QImage &grey);
};
