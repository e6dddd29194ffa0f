/*
 * Gathers what the vision page shows from several stores and passes the user's actions back to
 * them. Almost nothing is cached here: getters read the stores at each call, and the constructor
 * turns the stores' change signals into this model's own, which is what makes views read again.
 * Painting is the one asynchronous path, reported by painted() when it succeeds with a balance.
 */
#include "VisionPageModel.h"

#include "AppModel.h"
#include "Defaults.h"
#include "Language.h"
#include "Text.h"
#include "TodayStore.h"
#include "VisionFolder.h"
#include "VisionStore.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

const QString VisionPageModel::modeKey = QStringLiteral("visionMode");

namespace {

QVariantList choices(const QList<VisionStore::Choice> &list)
{
    QVariantList entries;
    for (const VisionStore::Choice &choice : list)
        entries.append(QVariantMap{{QStringLiteral("value"), choice.key},
                                   {QStringLiteral("label"), QString::fromUtf8(choice.label)}});
    return entries;
}

QVariantMap tile(const QString &folder, const QString &file, const QString &caption, const QString &tag,
                 const QString &itemId)
{
    // An empty path gives an empty address, so the tile stays in the wall but has no file to
    // enlarge.
    const QString path = VisionFolder::path(folder, file);
    return {{QStringLiteral("name"), file},
            {QStringLiteral("source"), path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path)},
            // The user's own words, never looked up in the translations.
            {QStringLiteral("caption"), caption},
            {QStringLiteral("tag"), tag.isEmpty() ? QString() : ::tr(tag).toUpper()},
            {QStringLiteral("itemId"), itemId}};
}

} // namespace

// m_services is declared before m_board and so is initialised first. The board must be built from
// the member, because the parameter has already been moved from.
VisionPageModel::VisionPageModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_board(m_services.board)
{
    VisionStore &vision = m_services.vision;
    connect(&vision, &VisionStore::drawingChanged, this, &VisionPageModel::drawingChanged);
    connect(&vision, &VisionStore::errorChanged, this, &VisionPageModel::errorChanged);
    connect(&vision, &VisionStore::itemsChanged, this, &VisionPageModel::tilesChanged);
    // Goals with an image are tiles too, so a change of the goals refreshes the same wall.
    connect(&m_services.today, &TodayStore::goalsChanged, this, &VisionPageModel::tilesChanged);
    connect(&m_services.model, &AppModel::creditBalanceChanged, this, &VisionPageModel::balanceChanged);
    // One signal serves all the defaults, so other keys are filtered out.
    connect(&m_services.defaults, &Defaults::changed, this, [this](const QString &key) {
        if (key == modeKey)
            Q_EMIT modeChanged();
    });
}

QString VisionPageModel::mode() const
{
    // With nothing stored yet the page opens on the board.
    return m_services.defaults.text(modeKey).value_or(QStringLiteral("board"));
}

// Only writes the setting; modeChanged comes back through the Defaults::changed connection made in
// the constructor.
void VisionPageModel::setMode(const QString &mode)
{
    m_services.defaults.setText(modeKey, mode);
}

QString VisionPageModel::line() const
{
    return showsBoard() ? ::tr("A column for each part of life you track, a card for each thing in it.")
                        : ::tr("Describe a moment from your best possible life. The Vellmora paints it. Keep it "
                               "where you'll see it.");
}

QVariantList VisionPageModel::modes() const
{
    // The labels are left as translation keys: QT_TRID_NOOP only marks them for extraction and
    // translates nothing here.
    return {QVariantMap{{QStringLiteral("value"), QStringLiteral("board")},
                        {QStringLiteral("label"), QString::fromUtf8(QT_TRID_NOOP("Board"))},
                        {QStringLiteral("symbol"), QStringLiteral("rectangle.split.3x1")}},
            QVariantMap{{QStringLiteral("value"), QStringLiteral("pictures")},
                        {QStringLiteral("label"), QString::fromUtf8(QT_TRID_NOOP("Pictures"))},
                        {QStringLiteral("symbol"), QStringLiteral("photo.on.rectangle.angled")}}};
}

QVariantList VisionPageModel::areas() const
{
    return choices(VisionStore::areas);
}

QVariantList VisionPageModel::styles() const
{
    return choices(VisionStore::styles);
}

bool VisionPageModel::drawing() const
{
    return m_services.vision.drawing();
}

QString VisionPageModel::errorText() const
{
    return m_services.vision.errorText();
}

QString VisionPageModel::balanceText() const
{
    // An unknown balance and a balance of zero differ: the first gives an empty text, the second
    // "0".
    const std::optional<int> balance = m_services.model.creditBalance();
    return balance ? QString::number(*balance) : QString();
}

QVariantList VisionPageModel::tiles() const
{
    const QString folder = m_services.today.visionFolder();
    QVariantList tiles;
    // The area's label serves as the tag, and the item's id is what removePicture() takes back.
    for (const VisionStore::Item &item : m_services.vision.items())
        tiles.append(tile(folder, item.file, item.description, VisionStore::areaLabel(item.area), item.id));
    for (const TodayStore::Goal &goal : m_services.today.goals())
        if (goal.image)
            tiles.append(tile(folder, *goal.image, goal.title, QString::fromUtf8(QT_TRID_NOOP("Goal")), QString()));
    return tiles;
}

bool VisionPageModel::canVisualize(const QString &text) const
{
    // The trimmed text is measured in characters by Text, not in QString's UTF-16 units. Nothing
    // may be painted while another drawing runs.
    return !m_services.vision.drawing() && Text::characterCount(Text::trimSpaces(text)) >= VisionStore::shortest;
}

void VisionPageModel::visualize(const QString &text, const QString &area, const QString &style)
{
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without
    // being awaited.
    paint(text, area, style);
}

// The texts are taken by value because the coroutine outlives the call; references to the caller's
// strings could dangle after the first suspension.
QCoro::Task<> VisionPageModel::paint(QString text, QString area, QString style)
{
    // The page model may be destroyed while the painting is awaited, so after co_await no member
    // may be touched before this pointer is checked.
    QPointer<VisionPageModel> self(this);
    const std::optional<int> balance = co_await m_services.vision.paint(text, area, style);
    // The store handed the balance to the central model; the words leave the field.
    if (self && balance)
        Q_EMIT painted();
}

void VisionPageModel::removePicture(const QString &itemId)
{
    m_services.vision.remove(itemId);
}

void VisionPageModel::shown()
{
    m_services.model.callRefreshCredits();
}
