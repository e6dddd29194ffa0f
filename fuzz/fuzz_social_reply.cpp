// The partner link's and the team's replies, the phone's check-in rows and profile, the reading of any answer by the
// request routine, and the strict time stamp readers. Any bytes give a reply or none; what is read holds only what its
// reply said.
#include "FuzzSupport.h"

#include "Iso8601.h"
#include "PartnerClient.h"
#include "PhoneSync.h"
#include "SocialRequest.h"
#include "TeamClient.h"

#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    const QString text = QString::fromUtf8(bytes);
    for (const auto &read :
         {Iso8601::withFractions(text), Iso8601::withoutFractions(text), Iso8601::withOrWithoutFractions(text)}) {
        if (read)
            Fuzz::require(read->isValid(), "a read time stamp is a valid instant");
    }

    // The phone's rows and profile, and its day keys.
    if (const auto rows = PhoneSync::readRows(bytes)) {
        for (const PhoneSync::Row &row : *rows) {
            if (const auto key = PhoneSync::macKey(row.day))
                Fuzz::require(PhoneSync::macKey(*PhoneSync::phoneKey(*key)) == key, "a day key goes there and back");
        }
    }
    if (const auto name = PhoneSync::readName(bytes))
        Fuzz::require(!name->isEmpty() && name->size() <= PhoneSync::longestName * 32, "a name is short and not blank");

    // The first byte picks the status among a few that matter.
    static const int statuses[] = {200, 204, 401, 404, 500, 502};
    const int status = size > 0 ? statuses[data[0] % 6] : 200;
    const SocialRequest::Outcome outcome = SocialRequest::read(status, bytes.mid(1), QStringLiteral("no_partner"));
    Fuzz::require(!(outcome.reply && outcome.error), "a reply is never also a failure");
    if (status == 401)
        Fuzz::require(outcome.signedOut == true && !outcome.reply, "401 signs out");

    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return 0;
    const QJsonObject object = document.object();

    const PartnerClient::Partnership partnership = PartnerClient::read(object, QStringLiteral("2025-06-30"));
    Fuzz::require(partnership.linked == partnership.myCheers.has_value(), "the own cheer setting comes with me");
    Fuzz::require(partnership.partner.has_value() == object.value(QLatin1String("partner")).isObject(),
                  "a partner exactly for a partner object");
    PartnerClient::readInvite(object);

    const TeamClient::Reply team = TeamClient::read(object);
    Fuzz::require(team.team.has_value() == object.value(QLatin1String("team")).isObject(),
                  "a team exactly for a team object");
    if (team.place)
        Fuzz::require(object.value(QLatin1String("place")).isObject(), "a place only from a place object");
    TeamClient::readLookUp(object);
    return 0;
}
