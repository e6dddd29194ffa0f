/*
 * Holds the view state of the guides page and builds the rows and maps it draws, rebuilding them
 * from the store at each read. One changed() signal, raised by the store's signals and by the
 * page's own state changes, makes the view read them again. A single text records what is open,
 * either a cover's slug or a prefixed slug for an added guide, so opening one closes the other. A
 * visit runs from shown() to hidden(), which bound the catalog fetch.
 */
#include "GuidesPageModel.h"

#include "AlertPresenter.h"
#include "BrowserOpener.h"
#include "GuideDetailText.h"
#include "GuideStore.h"
#include "Language.h"
#include "Page.h"

#include <QSet>

using namespace Qt::StringLiterals;

const QString GuidesPageModel::all = u"all"_s;
const QString GuidesPageModel::installedOf = u"installed:"_s;

GuidesPageModel::GuidesPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_category(all)
{
    // Both signals lead to the same changed(), because adding or removing a guide alters its cover
    // and detail as well as the added rows.
    connect(&m_services.store, &GuideStore::catalogChanged, this, &GuidesPageModel::changed);
    connect(&m_services.store, &GuideStore::installedChanged, this, &GuidesPageModel::changed);
}

GuidesPageModel::~GuidesPageModel()
{
    hidden();
}

// The texts below go to views that translate them.
QString GuidesPageModel::sourceLine() const
{
    return QString::fromUtf8(m_services.store.source() == GuideStore::Source::Server
                                 ? QT_TRID_NOOP("Made by the Torvanel team and reviewed before they appear.")
                                 : QT_TRID_NOOP("Made by the Torvanel team. More arrive once the catalog opens."));
}

bool GuidesPageModel::noteShown() const
{
    return m_services.store.unreachable();
}

QVariantList GuidesPageModel::installed() const
{
    QVariantList rows;
    for (const GuideStore::Installed &guide : m_services.store.installed()) {
        const GuideManifest &manifest = guide.manifest;
        // Empty when the store has no newer edition, which leaves updateLabel empty for the row.
        const std::optional<GuideManifest> newer = m_services.store.newer(manifest.slug);
        rows.append(QVariantMap{
            {u"slug"_s, manifest.slug},
            {u"symbol"_s, GuideManifest::symbol(manifest.category)},
            {u"title"_s, ::tr(manifest.title)},
            {u"status"_s, QString::fromUtf8(guide.personaOn ? QT_TRID_NOOP("speaking through your Vellmora")
                                                            : QT_TRID_NOOP("added"))},
            {u"open"_s, m_open == installedOf + manifest.slug},
            {u"hasVoice"_s, manifest.persona.has_value()},
            {u"voiceLabel"_s, manifest.persona ? trf("Your Vellmora speaks as %@", manifest.persona->name) : QString()},
            {u"voiceOn"_s, guide.personaOn},
            {u"hasJournal"_s, manifest.hasJournal()},
            {u"journalOn"_s, guide.journalOn},
            {u"updateLabel"_s, newer ? trf("Update to version %lld", newer->version) : QString()},
            {u"hasBoard"_s, !guide.columns.isEmpty()},
        });
    }
    return rows;
}

QVariantList GuidesPageModel::chips() const
{
    // Collects the categories in use, so a chip is offered only where at least one guide would
    // show. The chips follow the order of the category table; a guide whose category is not in
    // that table appears only under All.
    QSet<QString> present;
    for (const GuideManifest &guide : m_services.store.catalog())
        present.insert(guide.category);
    QVariantList chips{QVariantMap{{u"id"_s, all}, {u"title"_s, u"All"_s}, {u"on"_s, m_category == all}}};
    for (const GuideManifest::Category &row : GuideManifest::categories())
        if (present.contains(row.id))
            chips.append(QVariantMap{
                {u"id"_s, row.id}, {u"title"_s, QString::fromUtf8(row.label)}, {u"on"_s, m_category == row.id}});
    return chips;
}

QVariantList GuidesPageModel::covers() const
{
    QVariantList covers;
    for (const GuideManifest &guide : m_services.store.catalog()) {
        if (m_category != all && guide.category != m_category)
            continue;
        const QString adds = guide.adds();
        // The tint is worked out before the cover is appended, so size() is its position among the
        // covers shown: the third gets 2 / 6, about 0.33, and the seventh starts again at 0. The
        // cast keeps the division from being a whole-number one.
        covers.append(QVariantMap{
            {u"slug"_s, guide.slug},
            {u"title"_s, guide.title},
            {u"symbol"_s, GuideManifest::symbol(guide.category)},
            {u"detail"_s, m_services.store.installedGuide(guide.slug) ? trf("Added · %@", adds) : adds},
            {u"on"_s, m_open == guide.slug},
            {u"tint"_s, double(covers.size() % 6) / 6},
        });
    }
    return covers;
}

QVariantMap GuidesPageModel::detail() const
{
    // Searches the whole catalog and not just the chosen category, so an open detail stays when
    // its cover is filtered out. An added guide's prefixed key is not a bare slug, so opening such
    // a row leaves this map empty and detailShown() false.
    for (const GuideManifest &guide : m_services.store.catalog())
        if (guide.slug == m_open)
            return GuideDetailText::detail(guide, m_services.store.installedGuide(guide.slug).has_value());
    return {};
}

bool GuidesPageModel::detailShown() const
{
    return !detail().isEmpty();
}

bool GuidesPageModel::emptyShown() const
{
    return m_services.store.catalog().isEmpty();
}

void GuidesPageModel::shown()
{
    // A first visit starts at these already: telling the view again would build its covers twice.
    const bool afresh = m_category != all || !m_open.isEmpty();
    m_category = all;
    m_open.clear();
    // Ends a fetch still held from an earlier visit, so two calls of shown() in a row do not leave
    // the first one running.
    hidden();
    m_refresh = std::make_unique<std::stop_source>();
    // The task is not awaited, so the fetch goes on after shown() returns. The page state is reset
    // before this call, so a store signal raised during it already finds the fresh state.
    m_services.store.refresh(m_refresh->get_token());
    if (afresh)
        Q_EMIT changed();
}

void GuidesPageModel::hidden()
{
    // The stop must be requested before the source is dropped, since destroying a stop_source
    // requests nothing by itself. The fetch's token keeps the shared stop state alive after the
    // reset. With no fetch held, this does nothing.
    if (m_refresh)
        m_refresh->request_stop();
    m_refresh.reset();
}

void GuidesPageModel::setCategory(const QString &category)
{
    m_category = category;
    Q_EMIT changed();
}

void GuidesPageModel::toggleCover(const QString &slug)
{
    m_open = m_open == slug ? QString() : slug;
    Q_EMIT changed();
}

void GuidesPageModel::toggleInstalled(const QString &slug)
{
    // For the slug "focus" the key is "installed:focus", the same text installed() builds to
    // decide whether a row is open; both must use the same prefix.
    const QString key = installedOf + slug;
    m_open = m_open == key ? QString() : key;
    Q_EMIT changed();
}

void GuidesPageModel::install(const QString &slug)
{
    // The view passes only a slug, so the manifest is looked up in the current catalog; a slug
    // that is not there adds nothing.
    for (const GuideManifest &guide : m_services.store.catalog())
        if (guide.slug == slug) {
            m_services.store.install(guide);
            return;
        }
}

void GuidesPageModel::remove(const QString &slug)
{
    const int choice = m_services.alerts.present(
        {::tr("Remove this guide?"),
         ::tr("Its voice and journal questions stop. The board lists it added stay unless "
              "you take them out too."),
         {::tr("Remove the guide, keep its cards"), ::tr("Remove the guide and its board lists"), ::tr("Cancel")},
         Alert::Style::Warning});
    // The choice is the button's place in the list above: 0 keeps the board lists, 1 takes them
    // out too, and any other value, Cancel's 2 included, leaves the guide alone. Reordering the
    // buttons means changing these numbers.
    if (choice == 0 || choice == 1)
        m_services.store.remove(slug, choice == 1);
}

void GuidesPageModel::setPersona(const QString &slug, bool on)
{
    m_services.store.setPersona(slug, on);
}

void GuidesPageModel::setJournal(const QString &slug, bool on)
{
    m_services.store.setJournal(slug, on);
}

void GuidesPageModel::update(const QString &slug)
{
    // The newer edition is looked up at the click, and nothing happens when there is none. It is
    // held here as a copy, so it stays valid while the store changes its own lists.
    if (const std::optional<GuideManifest> newer = m_services.store.newer(slug))
        m_services.store.update(*newer);
}

void GuidesPageModel::openBoard()
{
    Page::show(m_services.defaults, Page::Id::Vision);
}

void GuidesPageModel::openMinds()
{
    Page::show(m_services.defaults, Page::Id::Minds);
}

void GuidesPageModel::openLink(const QString &url)
{
    // Only the https addresses the detail offers are opened.
    const QUrl address(url, QUrl::StrictMode);
    // Repeats the test reading() makes, because the address comes back from the view as plain
    // text. Strict parsing leaves a malformed address invalid instead of repairing it.
    if (address.isValid() && address.scheme() == u"https"_s)
        m_services.browser.open(address);
}
