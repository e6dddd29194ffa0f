// The plan request's answer: any bytes with any status give a reply or a failure, never both, and the check-in's
// focus length is always a usable number of minutes.
#include "FuzzSupport.h"

#include "PlanClient.h"
#include "PlanMessages.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    for (const int status : {200, 402}) {
        const PlanResult result = PlanClient::result(status, bytes);
        Fuzz::require(result.reply.has_value() != result.failure.has_value(), "a reply or a failure");
        Fuzz::require(!result.reply || status == 200, "only 200 succeeds");
        if (!result.reply)
            continue;
        const PlanMessages::Reading reading = PlanMessages::Reading::read(*result.reply);
        Fuzz::require(reading.minutes >= 1 && reading.minutes <= PlanMessages::Reading::longestMinutes,
                      "a focus length of 1 to 240 minutes");
        Fuzz::require(!reading.quote || (!reading.quote->text.isNull() && !reading.quote->author.isNull()),
                      "a quote has both texts");
        PlanMessages::NextMove::read(*result.reply);
        PlanMessages::readSteps(*result.reply);
        PlanMessages::Review::read(*result.reply);
    }
    return 0;
}
