/*
 * Maps the kind of a chat error to the action offered beside it and to the words shown for it.
 * Both switches name every kind and have no default, so a compiler that checks enum switches can
 * point out a newly added kind; the return after each switch serves the kinds that break out.
 */
#include "ChatError.h"

#include "AIConsent.h"
#include "Language.h"

namespace Chat {

std::optional<ErrorAction> Error::action() const
{
    switch (kind) {
    case Kind::ConsentRefused:
        return std::nullopt;
    case Kind::SignInNeeded:
        return ErrorAction::SignIn;
    case Kind::MonthlyCap:
        return ErrorAction::Plans;
    case Kind::TimedOut:
    case Kind::NoConnection:
    case Kind::TooManyMessages:
    case Kind::NoAnswer:
        break;
    }
    return ErrorAction::Retry;
}

} // namespace Chat

QString chatErrorText(const Chat::Error &error)
{
    using Kind = Chat::Error::Kind;
    switch (error.kind) {
    case Kind::ConsentRefused:
        return AIConsent::refusalText();
    case Kind::SignInNeeded:
        return ::tr("Sign in under Account to talk with your Vellmora.");
    case Kind::MonthlyCap:
        // The fallback is used only when given is absent; a text that is present but empty is
        // returned as it is.
        return error.given.value_or(::tr("That's this month's conversations."));
    case Kind::TimedOut:
        return ::tr("That took too long. Try again.");
    case Kind::NoConnection:
        return ::tr("No connection to your Vellmora. Check your network and try again.");
    case Kind::TooManyMessages:
        return error.given.value_or(::tr("Too many messages. Take a breath and try again shortly."));
    case Kind::NoAnswer:
        break;
    }
    return error.given.value_or(::tr("Your Vellmora couldn't answer just now. Try again."));
}
