/*
 * Presents the stored board to the views and passes their edits back to the store. Edits do not
 * touch the described columns: the store's columnsChanged() signal has them rebuilt by describe()
 * and then announced, so the views follow the store. Pictures are copied into the vision folder
 * before their names are stored. A drop is only noted at first and is applied from the event loop
 * once the drag has ended. Results of imports and pastes, and some failures, appear as a message
 * that clears itself.
 */
#include "BoardModel.h"

#include "BoardDrop.h"
#include "BoardStore.h"
#include "BoardSuggestions.h"
#include "ChatStore.h"
#include "Clock.h"
#include "Language.h"
#include "OpenPanel.h"
#include "Text.h"
#include "VisionFolder.h"
#include "VisionImages.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

const QString BoardModel::talkAsk = QStringLiteral("Help me turn my vision board into what I do this week. ");

BoardModel::BoardModel(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_suggestions(m_services.store, m_services.clock)
    , m_paste([this](const BoardImport::Columns &columns) { appendPasted(columns); })
{
    // The description is replaced before the signal goes out, so a view that reads it in response
    // gets the new columns.
    connect(&m_services.store, &BoardStore::columnsChanged, this, [this] {
        m_columns = describe();
        Q_EMIT columnsChanged();
    });
    // The store may already hold columns, and no signal announces those, so the first description
    // is made here.
    m_columns = describe();
    connect(&m_services.store, &BoardStore::backgroundChanged, this, &BoardModel::backgroundChanged);
}

QVariantList BoardModel::describe() const
{
    // The suggestions' own texts read in the user's language; what the user wrote is never looked up.
    const QSet<QString> catalogue = BoardSuggestions::texts(m_services.clock.now().toLocalTime().date().year());
    const auto shown = [&catalogue](const QString &text) { return catalogue.contains(text) ? ::tr(text) : text; };
    QVariantList columns;
    for (const BoardStore::Column &column : m_services.store.columns()) {
        QVariantList cards;
        // Each card carries both forms: "text" is what is stored, "shownText" what is displayed.
        // Saving the shown form back would replace the stored key with its translation.
        for (const BoardStore::Card &card : column.cards)
            cards.append(QVariantMap{{QStringLiteral("id"), card.id},
                                     {QStringLiteral("text"), card.text},
                                     {QStringLiteral("shownText"), shown(card.text)},
                                     {QStringLiteral("image"), card.image.value_or(QString())}});
        columns.append(QVariantMap{{QStringLiteral("id"), column.id},
                                   {QStringLiteral("title"), column.title},
                                   {QStringLiteral("shownName"), shown(column.title)},
                                   {QStringLiteral("shownTitle"), shown(column.title).toUpper()},
                                   {QStringLiteral("count"), int(column.cards.size())},
                                   {QStringLiteral("cards"), cards}});
    }
    return columns;
}

bool BoardModel::hasColumns() const
{
    return m_services.store.columnCount() > 0;
}

bool BoardModel::canMoveCards() const
{
    // With a single column there is no other one to move a card to.
    return m_services.store.columnCount() >= 2;
}

// Estimates the height of the tallest column from text lengths alone, without measuring any font.
// The result is 0 for a board without cards and never more than maxCardsRoom.
int BoardModel::cardsRoom() const
{
    int room = 0;
    for (const BoardStore::Column &column : m_services.store.columns()) {
        int cards = 0;
        for (const BoardStore::Card &card : column.cards) {
            // Division rounded up, with at least one line: were lineLength 30, 61 characters would
            // give (61 + 29) / 30 = 3 lines, and an empty text 1.
            const int lines = std::max(1, int((card.text.size() + lineLength - 1) / lineLength));
            // The spacing is added only from the second card on, as it lies between cards.
            cards += (cards > 0 ? cardSpacing : 0) + cardPadding + lines * lineRoom + (card.image ? pictureRoom : 0);
            // At the limit no further card or column can change the answer, so the count stops
            // here.
            if (cards >= maxCardsRoom)
                return maxCardsRoom;
        }
        room = std::max(room, cards);
    }
    return room;
}

bool BoardModel::hasBackground() const
{
    return m_services.store.background().has_value();
}

QUrl BoardModel::backgroundUrl() const
{
    // The stored name passes through VisionFolder::path(), so one that is not bare gives an empty
    // URL. fromLocalFile() also encodes characters such as "#", which would otherwise start a
    // fragment.
    const QString path = VisionFolder::path(m_services.folder, m_services.store.backgroundText());
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

void BoardModel::flash(const QString &text)
{
    // A text already on show raises no second signal, but its timer is started all the same.
    if (m_message != text) {
        m_message = text;
        Q_EMIT messageChanged();
    }
    // Each flash clears its own text only: a different message that came meanwhile keeps its own time.
    m_services.clock.singleShot(flashTime, this, [this, text] {
        if (m_message != text)
            return;
        m_message.clear();
        Q_EMIT messageChanged();
    });
}

void BoardModel::addColumn(const QString &title)
{
    m_services.store.addColumn(title);
}

void BoardModel::renameColumn(const QString &columnId, const QString &title)
{
    m_services.store.renameColumn(columnId, title);
}

void BoardModel::moveColumn(const QString &columnId, int offset)
{
    m_services.store.moveColumn(columnId, offset);
}

void BoardModel::removeColumn(const QString &columnId)
{
    m_services.store.removeColumn(columnId);
}

void BoardModel::addCard(const QString &text, const QString &columnId)
{
    m_services.store.addCard(text, columnId);
}

void BoardModel::saveCard(const QString &cardId, const QString &text)
{
    const QString trimmed = Text::trimWhite(text);
    // Saving a card with nothing but white space deletes it, along with any picture reference it
    // holds.
    if (trimmed.isEmpty()) {
        m_services.store.removeCard(cardId);
        return;
    }
    // Works on the current card and changes its text alone, so the picture name survives the
    // update. A card that has gone meanwhile is not written.
    std::optional<BoardStore::Card> card = m_services.store.card(cardId);
    if (!card)
        return;
    card->text = trimmed;
    m_services.store.updateCard(*card);
}

void BoardModel::removeCard(const QString &cardId)
{
    m_services.store.removeCard(cardId);
}

void BoardModel::moveCardTo(const QString &cardId, const QString &columnId)
{
    m_services.store.move(cardId, columnId);
}

// Takes a drop and returns whether the items held a card. The move itself comes later: during a
// drag it waits for endDrag(), otherwise it is queued at once. An empty beforeCardId means that no
// card was named to stand before.
bool BoardModel::drop(const QStringList &items, const QString &columnId, const QString &beforeCardId)
{
    const std::optional<QString> card = BoardDrop::cardId(items);
    if (!card)
        return false;
    m_dropped = Move{*card, columnId, beforeCardId.isEmpty() ? std::nullopt : std::optional<QString>(beforeCardId)};
    if (!m_dragging)
        applyDropLater();
    return true;
}

void BoardModel::beginDrag()
{
    m_dragging = true;
}

void BoardModel::endDrag()
{
    m_dragging = false;
    // Called even when nothing was dropped; the queued step then finds no move and returns.
    applyDropLater();
}

void BoardModel::applyDropLater()
{
    // Queued: the drag and drop code still on the stack uses the views the move replaces.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, not when it was made: if a new drag has begun by
            // then, the move stays noted until that drag ends.
            if (m_dragging || !m_dropped)
                return;
            // Emptied before the store is called, so a second queued call, or one caused by the
            // store's signals, cannot apply the same move twice.
            const Move move = *std::exchange(m_dropped, std::nullopt);
            m_services.store.move(move.cardId, move.columnId, move.beforeCardId);
        },
        Qt::QueuedConnection);
}

std::optional<QString> BoardModel::choosePictureFile()
{
    return m_services.openPanel.choose({QString(), VisionImages::mimeTypes(), ::tr("Pictures")});
}

void BoardModel::choosePicture(const QString &cardId)
{
    const std::optional<QString> chosen = choosePictureFile();
    if (!chosen)
        return;
    const std::optional<QString> name = VisionFolder::copyIn(*chosen, m_services.folder, QStringLiteral("card-"));
    // Read after the panel has closed, so the update starts from the card as it is now. If the
    // copy failed or the card is gone, the board stays as it was.
    std::optional<BoardStore::Card> card = m_services.store.card(cardId);
    if (!name || !card)
        return;
    card->image = name;
    m_services.store.updateCard(*card);
}

void BoardModel::importFile(Source source)
{
    // The source only narrows what the panel offers; BoardImport::file() gets just the path.
    const QStringList types =
        source == Source::Trello
            ? QStringList{QStringLiteral("application/json")}
            : QStringList{QStringLiteral("text/csv"), QStringLiteral("text/markdown"), QStringLiteral("text/plain")};
    const std::optional<QString> chosen =
        m_services.openPanel.choose({::tr("Choose a Trello JSON export, or a Notion CSV or Markdown export."), types});
    if (!chosen)
        return;
    const auto result = BoardImport::file(*chosen);
    // The result holds either a failure or the columns. Returning here is what makes the std::get
    // below valid, and nothing has been added to the board yet.
    if (const auto *failure = std::get_if<BoardImport::Failure>(&result)) {
        flash(BoardImport::failureText(*failure));
        return;
    }
    const BoardImport::Columns &columns = std::get<BoardImport::Columns>(result);
    m_services.store.append(columns);
    // Counted in 64 bits to match the %lld in the message; plural() supplies the ending for each
    // %@.
    qint64 cards = 0;
    for (const BoardStore::Column &column : columns)
        cards += column.cards.size();
    const qint64 lists = columns.size();
    flash(trf("Imported %lld list%@, %lld card%@.", lists, plural(lists), cards, plural(cards)));
}

// Receives the columns from m_paste through the callback given in the constructor, and adds them
// as importFile() does.
void BoardModel::appendPasted(const BoardImport::Columns &columns)
{
    m_services.store.append(columns);
    const qint64 lists = columns.size();
    flash(trf("Added %lld list%@.", lists, plural(lists)));
}

void BoardModel::chooseBackground()
{
    const std::optional<QString> chosen = choosePictureFile();
    if (!chosen)
        return;
    const std::optional<QString> name = VisionFolder::copyIn(*chosen, m_services.folder, QStringLiteral("board-"));
    // The store is told only after a successful copy, so a failure leaves the present background
    // in place.
    if (!name) {
        flash(::tr("That picture couldn't be copied."));
        return;
    }
    m_services.store.setBackground(name);
}

void BoardModel::removeBackground()
{
    m_services.store.setBackground(std::nullopt);
}

void BoardModel::talkItThrough()
{
    // Hands the chat a title, the leads the store draws from the board, and the opening request.
    m_services.chat.talkItThrough({QStringLiteral("Vision board"), m_services.store.leads(), talkAsk});
}
