// Times sealing and opening the conversation vault at about 2 MiB (2,000 messages in 20 threads): the
// JSON encoding with the AES-GCM sealing, and the opening with the strict JSON decoding, as the vault
// does them. Prints the median of 50 runs of each, in milliseconds of the thread's own processor time,
// so that other work on a shared machine does not count; the goal is 2 ms each. whole_ms= is the store's look
// for unpaired surrogates in what it opened, after the opening.
#include "ChatRecords.h"
#include "ChatVault.h"
#include "Json.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

Chat::Vault bigVault()
{
    Chat::Vault vault;
    QDateTime at(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (int t = 0; t < 20; ++t) {
        Chat::Thread thread{Json::newId(), {}, at, true, 40, {}};
        for (int m = 0; m < 100; ++m) {
            at = at.addSecs(37);
            QString content;
            while (content.size() < 950)
                content += QStringLiteral("I keep coming back to the walk by the river, and what it did for me. ");
            thread.messages.append(Chat::Message{Json::newId(),
                                                 m % 2 ? QStringLiteral("assistant") : QStringLiteral("user"),
                                                 content,
                                                 at,
                                                 {},
                                                 {},
                                                 {},
                                                 {},
                                                 {}});
        }
        thread.updated = at;
        vault.threads.append(thread);
    }
    vault.profile =
        Chat::Profile{at, QStringLiteral("Ana"), QStringLiteral("sleep"), QStringLiteral("calm"), {}, {}, {}};
    return vault;
}

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Chat::Vault vault = bigVault();
    const QByteArray key(ChatVault::keySize, 'k');
    std::vector<double> seal;
    std::vector<double> open;
    std::vector<double> whole;
    qsizetype bytes = 0;
    for (int run = 0; run < 50; ++run) {
        double start = cpuMs();
        const std::optional<QByteArray> sealed = ChatVault::sealVault(vault, key);
        seal.push_back(cpuMs() - start);
        if (!sealed)
            return 1;
        bytes = sealed->size();
        // The vault opens the file's bytes where they lie; the copy stands in for reading the file.
        QByteArray box(sealed->constData(), sealed->size());
        start = cpuMs();
        const std::optional<QByteArrayView> plain = ChatVault::openInPlace(box, key);
        std::optional<Chat::Vault> back = plain ? Chat::Vault::decode(*plain) : std::nullopt;
        open.push_back(cpuMs() - start);
        if (!back)
            return 1;
        start = cpuMs();
        Chat::makeWellFormed(*back);
        whole.push_back(cpuMs() - start);
        if (*back != vault)
            return 1;
    }
    std::printf("bytes=%lld\nseal_ms=%.3f\nopen_ms=%.3f\nwhole_ms=%.3f\n", static_cast<long long>(bytes), median(seal),
                median(open), median(whole));
    return 0;
}
