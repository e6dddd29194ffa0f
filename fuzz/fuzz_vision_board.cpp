// The vision board's readers of outside data: the importers (a board export, a table, a note), the server's reply
// to a painting with its strict Base64, and the stored board and picture records. Any bytes give lists, a reply
// or nothing, never a crash, and what they give keeps the readers' promises.
#include "FuzzSupport.h"

#include "BoardImport.h"
#include "BoardStore.h"
#include "Json.h"
#include "Text.h"
#include "VisionReply.h"
#include "VisionStore.h"

#include <QJsonDocument>

namespace {

void checkColumns(const BoardImport::Columns &columns, bool titledLists)
{
    for (const BoardStore::Column &column : columns) {
        Fuzz::require(Json::isId(column.id), "every list gets a new id");
        if (titledLists)
            Fuzz::require(!column.title.isEmpty(), "an imported list has a title");
        for (const BoardStore::Card &card : column.cards) {
            Fuzz::require(Json::isId(card.id), "every card gets a new id");
            Fuzz::require(!card.image, "an imported card has no picture");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(bytes);

    if (const std::optional<BoardImport::Columns> board = BoardImport::trello(bytes))
        checkColumns(*board, false); // a Trello list may be named ""
    const BoardImport::Columns table = BoardImport::csv(text);
    checkColumns(table, true);
    for (const BoardStore::Column &column : table)
        for (const BoardStore::Card &card : column.cards)
            Fuzz::require(!Text::isWhiteBlank(card.text), "a table's card has text");
    checkColumns(BoardImport::text(text), true);
    for (const char *name : {"b.json", "t.csv", "n.md"}) {
        const auto result = BoardImport::contents(QString::fromLatin1(name), bytes);
        if (const auto *columns = std::get_if<BoardImport::Columns>(&result))
            Fuzz::require(!columns->isEmpty(), "a file that reads gives at least one list");
    }

    const VisionReply reply = VisionReply::parse(bytes);
    Fuzz::require(reply.image || !reply.balance, "a balance comes only with a picture");
    if (const std::optional<QByteArray> decoded = VisionReply::strictBase64(text))
        Fuzz::require(decoded->size() == text.size() / 4 * 3 - text.count(QLatin1Char('=')),
                      "strict Base64 gives three bytes for every four characters, less the padding");

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (const auto columns = BoardStore::fromJson(document.array()))
        Fuzz::require(BoardStore::fromJson(BoardStore::toJson(*columns)) == columns, "a stored board reads back");
    if (const auto items = VisionStore::fromJson(document.array()))
        Fuzz::require(VisionStore::fromJson(VisionStore::toJson(*items)) == items, "stored pictures read back");
    return 0;
}
