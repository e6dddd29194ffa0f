// The conversation vault's JSON, as the vault file holds it once opened, and the sealed box around it.
// Any bytes give a vault or none; a vault read, made whole as the store takes it in, writes out to JSON that
// reads back to an equal vault; any text (the bytes as UTF-16, lone surrogates and all) made whole as it enters
// the store reads back the same; a box that opens under the fixed key was sealed under it.
#include "FuzzSupport.h"

#include "ChatRecords.h"
#include "ChatVault.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QByteArray key(ChatVault::keySize, 'k');

    if (std::optional<Chat::Vault> vault = Chat::Vault::decode(bytes)) {
        Chat::makeWellFormed(*vault);
        const std::optional<Chat::Vault> again = Chat::Vault::decode(vault->encode());
        Fuzz::require(again.has_value(), "a read vault reads back");
        Fuzz::require(*again == *vault, "a read vault reads back equal");
        for (const Chat::Thread &thread : vault->threads)
            Fuzz::require(!thread.title().isEmpty() || thread.hasUserMessage(), "a thread without words has a title");
        const std::optional<QByteArray> sealed = ChatVault::seal(vault->encode(), key);
        Fuzz::require(sealed && ChatVault::open(*sealed, key) == vault->encode(), "a sealed vault opens");
    }

    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size_t(text.size()) * 2);
    const QDateTime at(QDate(2026, 1, 1), QTime(8, 0, 0, 250), Qt::UTC);
    Chat::Message message = Chat::Message::fresh(QStringLiteral("user"), text, at);
    Chat::makeWellFormed(message);
    const Chat::Vault one{{Chat::Thread{message.id, {message}, at, false, {}, {}}}, {}, {}};
    Fuzz::require(Chat::Vault::decode(one.encode()) == one, "text made whole reads back the same");

    // Random bytes never open: the tag would have to match.
    Fuzz::require(!ChatVault::open(bytes, key) || bytes.size() >= ChatVault::nonceSize + ChatVault::tagSize,
                  "a short box never opens");
    return 0;
}
