/*
 * Turns exported files into new board columns. Control runs from file, which guards the read, to
 * contents, which picks the trello, csv or text reader by extension and reports NothingFound when
 * the reader made no column. The csv reader splits its input with parseCsv first, then groups the
 * rows. No state is kept between calls: each reader builds its own columns, and the caller decides
 * what happens to them.
 */
#include "BoardImport.h"

#include "Language.h"
#include "Text.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace BoardImport {

namespace {

const QString importedTitle = QStringLiteral("Imported");

// A new random identifier in the stored form. An export brings thousands of cards, and the system's random source
// costs a call into the kernel for each one; these ids are only told apart, never kept secret, so the fast
// generator (seeded from the system's) serves.
QString newId()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char *>(words), sizeof(words));
    // Each mask keeps the random low bits and fixes the high ones: a byte 0xFF becomes 0x4F here
    // and 0xBF in the next step.
    bytes[6] = char((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = char((bytes[8] & 0x3F) | 0x80); // the standard variant
    // QUuid prints lower-case digits, while board ids are upper-case text compared exactly, so the
    // case is changed here.
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

BoardStore::Card newCard(const QString &text)
{
    return {newId(), text, std::nullopt};
}

// The array under key when it holds objects only.
std::optional<QJsonArray> objectArray(const QJsonObject &object, QLatin1String key)
{
    // A missing key gives an undefined value, which is no array either, so absent and mistyped are
    // refused alike. One element that is no object refuses the whole array, so callers can use
    // toObject on each element.
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &element : array)
        if (!element.isObject())
            return std::nullopt;
    return array;
}

// Closed is JSON true or the number 1; anything else, or nothing, is open.
bool isClosed(const QJsonObject &object)
{
    const QJsonValue closed = object.value(QLatin1String("closed"));
    return (closed.isBool() && closed.toBool()) || (closed.isDouble() && closed.toDouble() == 1.0);
}

double position(const QJsonObject &object)
{
    // A missing or non-numeric position counts as 0 and so sorts ahead of the positive ones.
    const QJsonValue pos = object.value(QLatin1String("pos"));
    return pos.isDouble() ? pos.toDouble() : 0.0;
}

std::optional<QString> optionalText(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

// A key telling a missing list id from every text, the empty one included.
QString listKey(const std::optional<QString> &id)
{
    // The prefix keeps the two cases apart: an empty id gives "=", a missing one "-", and an id
    // that is itself "-" gives "=-".
    return id ? QLatin1Char('=') + *id : QStringLiteral("-");
}

// The open objects of an array in order of position; equal positions keep the file's order.
QList<QJsonObject> openByPosition(const QJsonArray &array)
{
    QList<QJsonObject> open;
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        if (!isClosed(object))
            open.append(object);
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const QJsonObject &a, const QJsonObject &b) { return position(a) < position(b); });
    return open;
}

bool isLineBreak(char16_t c)
{
    // The range covers line feed, vertical tab, form feed and carriage return. A carriage return
    // with its line feed counts as two breaks; the empty line between them is skipped by text.
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

QString failureText(Failure failure)
{
    switch (failure) {
    case Failure::Unreadable:
        return tr("That file couldn't be read.");
    case Failure::NothingFound:
        return tr("No lists or cards were found in it.");
    }
    // Reached only by a value outside the enum. Without a default label, a compiler can warn when
    // a new Failure has no case.
    return {};
}

std::variant<Columns, Failure> file(const QString &path)
{
    // Only a regular file of a sane size is read: a pipe or a device would never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > fileLimit)
        return Failure::Unreadable;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        return Failure::Unreadable;
    // The file may grow after the size check, so one byte more than the limit is asked for:
    // getting 67,108,865 bytes proves it too large, and it is refused instead of being cut short.
    const QByteArray bytes = input.read(fileLimit + 1);
    if (bytes.size() > fileLimit || input.error() != QFileDevice::NoError)
        return Failure::Unreadable;
    return contents(info.fileName(), bytes);
}

std::variant<Columns, Failure> contents(const QString &name, const QByteArray &bytes)
{
    // Only the part after the last dot counts, so "board.old.JSON" is read as "json".
    const QString extension = QFileInfo(name).suffix().toLower();
    Columns columns;
    if (extension == QLatin1String("json")) {
        std::optional<Columns> board = trello(bytes);
        if (!board)
            return Failure::Unreadable;
        columns = std::move(*board);
    } else if (extension == QLatin1String("csv")) {
        columns = csv(QString::fromUtf8(bytes));
    } else {
        columns = text(QString::fromUtf8(bytes));
    }
    // A list without cards is still a column, so a board of empty lists is a success.
    if (columns.isEmpty())
        return Failure::NothingFound;
    return columns;
}

std::optional<Columns> trello(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject board = document.object();
    const std::optional<QJsonArray> lists = objectArray(board, QLatin1String("lists"));
    if (!lists)
        return std::nullopt;
    // Unlike lists, a missing or malformed cards array is tolerated and the lists come in empty.
    // Sorting before grouping leaves each group already in order.
    const QList<QJsonObject> cards = openByPosition(objectArray(board, QLatin1String("cards")).value_or(QJsonArray()));

    // The cards of each list, gathered once: a big board has thousands of them.
    QHash<QString, QList<const QJsonObject *>> byList;
    // The map holds pointers into cards, so that list must outlive it and stay unchanged while it
    // is used.
    for (const QJsonObject &card : cards)
        byList[listKey(optionalText(card, QLatin1String("idList")))].append(&card);

    Columns columns;
    for (const QJsonObject &list : openByPosition(*lists)) {
        BoardStore::Column column{newId(), optionalText(list, QLatin1String("name")).value_or(QStringLiteral("List")),
                                  {}};
        // Only open lists are looked up here, so cards of a closed list, or of a list id the board
        // lacks, are left out.
        for (const QJsonObject *card : byList.value(listKey(optionalText(list, QLatin1String("id"))))) {
            const QString name = Text::trimWhite(optionalText(*card, QLatin1String("name")).value_or(QString()));
            if (name.isEmpty())
                continue;
            const QString description =
                Text::trimWhite(optionalText(*card, QLatin1String("desc")).value_or(QString()));
            // A card "Run" with the description "5 km" becomes "Run", a line feed and "5 km"; the
            // name stays the first line.
            column.cards.append(newCard(description.isEmpty() ? name : name + u'\n' + description));
        }
        columns.append(column);
    }
    return columns;
}

QList<QStringList> parseCsv(const QString &source)
{
    QString text = source;
    // A byte order mark left in front would become part of the first header name, and csv would
    // not find its column by name.
    text.remove(QChar(0xFEFF));
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoting = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        const bool crlf = c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n';
        if (quoting) {
            if (c != u'"') {
                // Inside quotes commas and line breaks are data, and a two-character line break is
                // kept whole.
                field += crlf ? QStringLiteral("\r\n") : QString(c);
                i += crlf ? 1 : 0;
                continue;
            }
            // A doubled quote stands for one quote character: the field "say ""hi""" reads as say
            // "hi".
            if (i + 1 < size && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
                continue;
            }
            // The quote closes; the character after it is read as outside quotes.
            quoting = false;
            continue;
        }
        // A quote opens quoting even in the middle of a field, so ab"c,d" reads as the single
        // field abc,d.
        if (c == u'"') {
            quoting = true;
        } else if (c == u',') {
            row.append(field);
            field.clear();
        } else if (c == u'\n' || crlf) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            i += crlf ? 1 : 0;
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Picks up a last row that has no line break after it. Text that ends in a line break leaves
    // both empty here, so no extra row appears.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

Columns csv(const QString &text)
{
    const QList<QStringList> rows = parseCsv(text);
    if (rows.size() < 2)
        return {};
    QStringList header;
    for (const QString &name : rows.first())
        header.append(Text::trimSpaces(name.toLower()));
    qsizetype listIndex = -1;
    // The order of these names decides, not the order of the columns: with the header
    // "Tags,Status" the rows are grouped by Status.
    for (const char *name : {"status", "select", "group", "list", "category", "tags", "column"}) {
        listIndex = header.indexOf(QLatin1String(name));
        if (listIndex >= 0)
            break;
    }
    // Without a "name" column indexOf gives -1, which becomes 0, so the first column supplies the
    // card text.
    const qsizetype textIndex = std::max<qsizetype>(header.indexOf(QLatin1String("name")), 0);

    Columns columns;
    QHash<QString, qsizetype> groups;
    for (const QStringList &row : rows.sliced(1)) {
        if (row.size() <= textIndex)
            continue;
        const QString card = Text::trimWhite(row.at(textIndex));
        if (card.isEmpty())
            continue;
        // A row too short to reach the list column is treated like one whose cell is blank: both
        // go to the shared default list.
        QString list = listIndex >= 0 && row.size() > listIndex ? Text::trimSpaces(row.at(listIndex)) : QString();
        if (list.isEmpty())
            list = importedTitle;
        auto group = groups.find(list);
        if (group == groups.end()) {
            // The size before the append is the index of the new column, 0 for the first group. An
            // index stays valid as columns grows, where a pointer might not; lists appear in the
            // order first met.
            group = groups.insert(list, columns.size());
            columns.append({newId(), list, {}});
        }
        columns[*group].cards.append(newCard(card));
    }
    return columns;
}

Columns text(const QString &text)
{
    // The marker must be followed by white space: "1. Run" gives the card "Run", while "1.5 km"
    // does not match and stays whole.
    static const QRegularExpression bullet(
        QStringLiteral("^([-*\u2022\u25E6\u25AA\uFE0E\u2013]|\\d+[.)]|\\[[ xX]\\])\\s+"),
        QRegularExpression::UseUnicodePropertiesOption);
    constexpr qsizetype titleLength = 60;

    Columns columns;
    bool open = false;
    // Cards met before a heading need a list, so the default one is made on first use and not at
    // all when a heading comes first.
    const auto addCard = [&](const QString &card) {
        if (!open) {
            columns.append({newId(), importedTitle, {}});
            open = true;
        }
        columns.last().cards.append(newCard(Text::trimSpaces(card)));
    };
    const auto openList = [&](const QString &title) {
        columns.append({newId(), title, {}});
        open = true;
    };

    qsizetype start = 0;
    const qsizetype size = text.size();
    // Running up to and including size closes the last line even when no break follows it.
    for (qsizetype end = 0; end <= size; ++end) {
        if (end < size && !isLineBreak(text.at(end).unicode()))
            continue;
        const QString line = Text::trimSpaces(QStringView(text).sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            qsizetype hashes = 0;
            while (hashes < line.size() && line.at(hashes) == u'#')
                ++hashes;
            openList(Text::trimSpaces(QStringView(line).sliced(hashes)));
        } else if (const QRegularExpressionMatch match = bullet.match(line); match.hasMatch()) {
            // Bullets are tested before the colon rule, so "- Goals:" is a card and not a new
            // list.
            addCard(line.sliced(match.capturedEnd()));
        } else if (line.endsWith(u':') && Text::characterCount(line) <= titleLength) {
            openList(Text::trimSpaces(QStringView(line).chopped(1)));
        } else {
            addCard(line);
        }
    }
    // A line of only "#" characters, or a lone ":", opens a list with an empty title. Removal
    // waits until the end so that the cards below it go with that list and not into the one
    // before.
    columns.removeIf([](const BoardStore::Column &column) { return column.title.isEmpty(); });
    return columns;
}

} // namespace BoardImport
