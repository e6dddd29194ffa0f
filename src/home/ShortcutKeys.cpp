/*
 * Both public functions run converted(), one pass from left to right, and differ only in whether
 * arrow signs become words. The pass gathers modifier signs until another character arrives. That
 * character starts the key, and the chord is then written with its modifiers in a fixed order.
 */
#include "ShortcutKeys.h"

namespace {

struct Modifiers
{
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool command = false;
    bool any() const { return ctrl || alt || shift || command; }
};

bool takeModifier(QChar c, Modifiers &modifiers)
{
    switch (c.unicode()) {
    case 0x2318: // ⌘
        modifiers.command = true;
        return true;
    case 0x2303: // ⌃
        modifiers.ctrl = true;
        return true;
    case 0x2325: // ⌥
        modifiers.alt = true;
        return true;
    case 0x21E7: // ⇧
        modifiers.shift = true;
        return true;
    default:
        return false;
    }
}

QString keyName(const QString &key, bool forSequence)
{
    if (!forSequence)
        return key;
    if (key == u"↓")
        return QStringLiteral("Down");
    if (key == u"↑")
        return QStringLiteral("Up");
    if (key == u"←")
        return QStringLiteral("Left");
    if (key == u"→")
        return QStringLiteral("Right");
    return key;
}

QString converted(const QString &text, bool forSequence)
{
    QString out;
    Modifiers modifiers;
    qsizetype i = 0;
    while (i < text.size()) {
        if (takeModifier(text.at(i), modifiers)) {
            ++i;
            continue;
        }
        // With no modifier pending, the character is plain text between chords and is copied as it
        // is.
        if (!modifiers.any()) {
            out += text.at(i++);
            continue;
        }
        // The key of a chord: a word ("Tab", "Space") or one character.
        qsizetype end = i + 1;
        // A letter takes the whole run of letters after it, so "⌃Tab" gives "Ctrl+Tab"; a digit,
        // sign or arrow stands alone.
        if (text.at(i).isLetter()) {
            while (end < text.size() && text.at(end).isLetter())
                ++end;
        }
        const QString key = text.mid(i, end - i);
        if (modifiers.command && modifiers.ctrl && key == u"F") {
            out += QStringLiteral("F11");
        } else {
            // Command and control share one "Ctrl+", so a chord with both does not name it twice;
            // "⇧⌘N" gives "Ctrl+Shift+N".
            if (modifiers.command || modifiers.ctrl)
                out += QStringLiteral("Ctrl+");
            if (modifiers.alt)
                out += QStringLiteral("Alt+");
            if (modifiers.shift)
                out += QStringLiteral("Shift+");
            out += keyName(key, forSequence);
        }
        // Without this reset the modifiers would carry over to the text after the chord.
        modifiers = {};
        i = end;
    }
    return out;
}

} // namespace

QString ShortcutKeys::display(const QString &chords)
{
    return converted(chords, false);
}

QString ShortcutKeys::sequence(const QString &chord)
{
    return converted(chord, true);
}
