#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The rules of the app's menus (context and drop-down menus, their submenus): an opaque card with a hairline rim in
// the window's appearance, rows whose text is the primary label, gold while the row is highlighted and faded when it
// cannot be chosen, and a faint gold wash behind the highlighted row. Text and marks follow the text size, as every
// control's do; lengths are logical pixels.
class MenuLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal fontSize READ fontSize CONSTANT)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(qreal radius READ radius CONSTANT)
    Q_PROPERTY(qreal rowRadius READ rowRadius CONSTANT)
    Q_PROPERTY(qreal rowHorizontalPadding READ rowHorizontalPadding CONSTANT)
    Q_PROPERTY(qreal rowVerticalPadding READ rowVerticalPadding CONSTANT)
    Q_PROPERTY(qreal minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(qreal barPadding READ barPadding CONSTANT)
    Q_PROPERTY(qreal barSpacing READ barSpacing CONSTANT)

public:
    using QObject::QObject;

    // The nominal size of a row's text; Font.sans multiplies it by the text-size factor.
    static constexpr qreal fontSize() { return 13; }
    // Room between the card's rim and its rows.
    static constexpr qreal padding() { return 5; }
    static constexpr qreal radius() { return 10; }
    static constexpr qreal rowRadius() { return 6; }
    static constexpr qreal rowHorizontalPadding() { return 10; }
    static constexpr qreal rowVerticalPadding() { return 6; }
    // A menu of short entries is never narrower than this.
    static constexpr qreal minimumWidth() { return 200; }
    // A menu bar: the card colour and the separator's hairline under it; its titles are drawn as a menu's rows are
    // (text, highlight wash, row padding and radius), with this much room around them and between them.
    static constexpr qreal barPadding() { return 3; }
    static constexpr qreal barSpacing() { return 2; }

    // The card: the appearance's card colour, opaque, so nothing under the menu shows through its text.
    Q_INVOKABLE static QColor fill(bool dark);
    Q_INVOKABLE static QColor rim(bool dark);
    Q_INVOKABLE static QColor separator(bool dark);
    // A row's text, check mark and submenu arrow.
    Q_INVOKABLE static QColor text(bool enabled, bool highlighted, bool dark);
    // The wash behind a row: none unless it is highlighted (under the pointer or the keyboard's choice) and can be
    // chosen; stronger while pressed.
    Q_INVOKABLE static QColor highlight(bool highlighted, bool down, bool enabled, bool dark);
    // The size of the check mark and the submenu arrow for a row text of the given pixel size.
    Q_INVOKABLE static qreal markSize(qreal textPixels) { return qRound(textPixels * 0.85); }
};
