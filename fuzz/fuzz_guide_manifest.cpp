// The guides' readers of outside data: the catalog reply from the server, a bundled list and the stored list of
// added guides. Any bytes give guides or nothing, never a crash; what decodes writes back the same, and cleaning
// keeps its promises (no bracket left, every text and list within its cap, the identity kept).
#include "FuzzSupport.h"

#include "GuideManifest.h"
#include "GuideStore.h"
#include "Text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Only an element that is a single UTF-16 unit is compared, so a bracket that Text::characters
// returns joined to further units does not count as one.
bool bracketFree(const QString &text)
{
    for (const QString &character : Text::characters(text))
        if (character.size() == 1 && QStringLiteral("[]<>{}").contains(character.front()))
            return false;
    return true;
}

// The limit is inclusive and counted with Text::characterCount, not in the UTF-16 units of
// QString::size().
void checkText(const QString &text, int limit)
{
    Fuzz::require(Text::characterCount(text) <= limit, "a cleaned text keeps within its cap");
    Fuzz::require(bracketFree(text), "a cleaned text holds no bracket");
}

// Cleans a guide and checks the result; an absent list counts as empty and so passes its cap.
void checkCleaned(const GuideManifest &guide)
{
    const GuideManifest cleaned = guide.cleaned();
    checkText(cleaned.title, GuideManifest::titleLimit);
    checkText(cleaned.summary, GuideManifest::summaryLimit);
    checkText(cleaned.author.name, GuideManifest::authorLimit);
    if (cleaned.persona) {
        checkText(cleaned.persona->name, GuideManifest::personaNameLimit);
        checkText(cleaned.persona->manner, GuideManifest::mannerLimit);
        Fuzz::require(cleaned.persona->leads.value_or(QStringList()).size() <= GuideManifest::leadCount,
                      "at most four leads");
    }
    Fuzz::require(cleaned.habits.value_or(QList<GuideManifest::Habit>()).size() <= GuideManifest::habitCount,
                  "at most eight habits");
    // Titles are checked after cleaning, so a column titled only "[]" may not stay with an empty
    // title.
    for (const GuideManifest::Column &column : cleaned.board.value_or(QList<GuideManifest::Column>())) {
        checkText(column.title, GuideManifest::columnLimit);
        Fuzz::require(!column.title.isEmpty(), "no list without a title");
        Fuzz::require(column.cards.value_or(QStringList()).size() <= GuideManifest::cardCount, "at most 12 cards");
    }
    // The cap holds for the morning and the evening set separately, not for their sum.
    for (bool evening : {false, true})
        Fuzz::require(cleaned.questions(evening).size() <= GuideManifest::questionCount, "at most nine questions");
    Fuzz::require(cleaned.slug == guide.slug && cleaned.version == guide.version, "identity is kept");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

// The same bytes are tried as a catalog reply, a bundled list and a stored guide, each independent
// of whether the others accept them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    if (const auto reply = GuideStore::decodeCatalog(bytes))
        for (const GuideManifest &guide : reply->guides.value_or(QList<GuideManifest>())) {
            // fromJson gives an optional, and an empty one never equals a guide, so a failed
            // reading breaks this property too. That makes value() in the hash check below safe.
            Fuzz::require(GuideManifest::fromJson(guide.toJson()) == guide, "a manifest reads back as written");
            Fuzz::require(qHash(GuideManifest::fromJson(guide.toJson()).value()) == qHash(guide),
                          "equal manifests hash alike");
            checkCleaned(guide);
        }
    // Bytes that are not JSON give a null document, whose array() and object() are empty. A
    // document holds one or the other, so at most one of the two readers below sees content.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (const auto guides = GuideManifest::listFromJson(document.array()))
        for (const GuideManifest &guide : *guides)
            checkCleaned(guide);
    if (const auto installed = GuideStore::Installed::fromJson(document.object()))
        Fuzz::require(GuideStore::Installed::fromJson(installed->toJson()) == installed,
                      "an added guide reads back as stored");
    return 0;
}
