#pragma once

#include "GuideManifest.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// What a guide's detail card shows, worked out from its manifest: the eyebrow, the sections under their
// conditions with their bullets, and the reading entries (a library voice opens the minds page; any other source
// only as an https link).
namespace GuideDetailText {

struct Reading
{
    enum class Kind { Mind, Link };
    Kind kind;
    QString label; // translated for a library voice, as given for a link
    QUrl url;      // a link's address
    bool operator==(const Reading &other) const = default;
};

// "Ann · version 12", looked up as a whole by the card's eyebrow.
QString eyebrow(const GuideManifest &guide);
QStringList protocolBullets(const GuideManifest &guide);
QStringList boardBullets(const GuideManifest &guide);
QStringList journalBullets(const GuideManifest &guide);
QList<Reading> reading(const GuideManifest &guide);
// Everything the card binds to, for the view.
QVariantMap detail(const GuideManifest &guide, bool installed);

} // namespace GuideDetailText
