/*
 * Supplies the texts, links and server state of the about section. Values are worked out when
 * read, from the parts handed to the constructor and from fixed tables here; only the server state
 * changes later, and it follows AppModel. A link goes by name through link() to openLink(), which
 * passes the address to the opener in the parts, and contactSupport() uses that same opener.
 */
#include "AboutSettings.h"

#include "AppModel.h"
#include "Language.h"
#include "Support.h"

#include <QSysInfo>

// link() derives the page addresses from this one by setting a path, and siteHost() shows its
// host.
const QUrl AboutSettings::site(QStringLiteral("https://torvanel.app"));
const QUrl AboutSettings::appStore(QStringLiteral("https://apps.apple.com/app/torvanel"));

AboutSettings::AboutSettings(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    // One signal serves both serverOK and serverText, since the text is derived from the flag.
    connect(&m_parts.model, &AppModel::serverOKChanged, this, &AboutSettings::serverChanged);
}

QString AboutSettings::versionLine() const
{
    // The fallbacks are for display only: with both empty the line reads "Version dev (0)", while
    // contactSupport() passes on the values as they are.
    const QString version = m_parts.version.isEmpty() ? QStringLiteral("dev") : m_parts.version;
    const QString build = m_parts.build.isEmpty() ? QStringLiteral("0") : m_parts.build;
    return ::trf("Version %@ (%@)", version, build);
}

bool AboutSettings::serverOK() const
{
    // No answer yet counts as not reachable, so serverText() shows the failure text until the
    // model holds true.
    return m_parts.model.serverOK().value_or(false);
}

QString AboutSettings::serverText() const
{
    return serverOK() ? ::tr("Connected") : ::tr("Can't reach Torvanel");
}

QString AboutSettings::supportAddress() const
{
    return Support::address();
}

QString AboutSettings::siteHost() const
{
    return site.host();
}

QVariantList AboutSettings::columns() const
{
    struct Column
    {
        const char *glyph;
        const char *title;
        AboutColumn::Tone tone;
        const char *line;
    };
    using enum AboutColumn::Tone;
    // QT_TRID_NOOP only marks the texts for translation; the lookup happens in the loop below,
    // when the list is built.
    static constexpr Column table[] = {
        {"dusa", QT_TRID_NOOP("Human Self (Outer World)"), Gold,
         QT_TRID_NOOP("Your thoughts, habits, emotions, needs, relationships, choices, actions, and lived human "
                      "experience.")},
        {"orlin", QT_TRID_NOOP("Higher Self (Inner World)"), Violet,
         QT_TRID_NOOP("Your wisdom, intuition, values, purpose, perspective, presence, and who you know you can be.")},
        {"\u221e", QT_TRID_NOOP("Revivovud"), GoldSoft,
         QT_TRID_NOOP("Your Ridid Score is your daily read of how in sync the two are. Not your worth, just your "
                      "current signal.")},
    };
    QVariantList list;
    // The title is translated before it is put in capitals, because the lookup needs the text
    // exactly as it stands in the table.
    for (const Column &column : table)
        list.append(QVariant::fromValue(
            AboutColumn{::tr(column.glyph), ::tr(column.title).toUpper(), ::tr(column.line), column.tone}));
    return list;
}

QUrl AboutSettings::link(const QString &name)
{
    if (name == QLatin1String("appStore"))
        return appStore;
    if (name == QLatin1String("site"))
        return site;
    // These names double as the path on the site: "privacy" becomes "/privacy". A new page of this
    // kind must be named like its path.
    if (name == QLatin1String("privacy") || name == QLatin1String("terms") || name == QLatin1String("support") ||
        name == QLatin1String("account")) {
        QUrl url = site;
        url.setPath(QLatin1Char('/') + name);
        return url;
    }
    return {};
}

void AboutSettings::openLink(const QString &name) const
{
    const QUrl url = link(name);
    // An unknown name gives an empty QUrl, which is not valid, so nothing opens. The opener is
    // tested too, because calling an empty std::function throws.
    if (url.isValid() && m_parts.open)
        m_parts.open(url);
}

void AboutSettings::contactSupport() const
{
    if (m_parts.open)
        m_parts.open(Support::mailto(m_parts.version, m_parts.build, QSysInfo::prettyProductName()));
}
