#pragma once

#include <QMetaType>
#include <QString>

// One column of the about section's picture of the two selves: its glyph, title (in capitals), line and tone.
struct AboutColumn
{
    Q_GADGET
    Q_PROPERTY(QString glyph MEMBER glyph)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString line MEMBER line)
    Q_PROPERTY(Tone tone MEMBER tone)

public:
    // The colour the column is drawn in.
    enum class Tone { Gold, Violet, GoldSoft };
    Q_ENUM(Tone)

    QString glyph;
    QString title;
    QString line;
    Tone tone = Tone::Gold;

    bool operator==(const AboutColumn &) const = default;
};
Q_DECLARE_METATYPE(AboutColumn)
