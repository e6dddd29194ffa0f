#pragma once

#include <QString>

#include <optional>

namespace Chat {

// The action offered beside a chat error.
enum class ErrorAction { SignIn, Plans, Retry };

// Why a message got no answer. It holds no words of ours: the view that shows it chooses them (chatErrorText()).
struct Error
{
    enum class Kind {
        ConsentRefused, // SI sharing is off: nothing went out
        SignInNeeded,   // the server wants a signed-in user
        MonthlyCap,     // this month's conversations are used up
        TimedOut,       // no answer in time, after the one resend
        NoConnection,   // no answer at all
        TooManyMessages,
        NoAnswer, // an answer without a reply
    };

    Kind kind = Kind::NoAnswer;
    // The server's own words for the failure, shown in place of ours for a monthly cap, too many messages and no
    // answer.
    std::optional<QString> given;

    // The action offered beside it; none when nothing would help (the consent refusal).
    std::optional<ErrorAction> action() const;

    bool operator==(const Error &other) const = default;
};

} // namespace Chat

// The words the views show for a chat error, translated: the server's own where its kind allows them, else ours.
QString chatErrorText(const Chat::Error &error);
