#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The credited portraits of the library's authors and the tradition glyphs shown where there is none. The credits
// come from the resource "Authors/credits.json" (a JSON array of records with the string keys "slug", "author",
// "file", "source", "licence" and "creator"), read on the first lookup; one bad record leaves no credits at all.
// The app ships none, so every voice shows its glyph.
class Portraits
{
public:
    struct Credit
    {
        QString slug;
        QString author;
        QString file;
        QString source;
        QString licence;
        QString creator;

        bool operator==(const Credit &) const = default;
    };

    explicit Portraits(QString resource = QStringLiteral(":/Authors/credits.json"));

    // Lower-cased, then every run of Unicode scalars other than ASCII letters and digits becomes one "-", with none
    // at either end: "Café Noir!" gives "caf-noir".
    static QString slug(const QString &name);
    // The tradition symbol of a title or name: the first keyword of the glyph table found anywhere in it, ignoring
    // case; "✦" when none is.
    static QString glyph(const QString &title);
    // The credits of a JSON array of records; nothing when one of them lacks a key or holds a non-string.
    static std::optional<QList<Credit>> decode(const QByteArray &json);

    // The credit whose slug is the name's slug.
    std::optional<Credit> credit(const QString &name);
    // The credited portrait's picture file: the stem of the credit's file with the extension "jpg", beside the
    // credits; empty without a credit or a readable file (asked again on every call, so a file put later is found).
    QString picture(const QString &name);
    // The help tag of a voice's cover: the portrait's credit line, or the plain name without a credit.
    QString helpTag(const QString &name);

private:
    void loadCredits();

    QString m_resource;
    bool m_loaded = false;
    QHash<QString, Credit> m_credits;
};
