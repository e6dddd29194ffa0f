#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The server's answer to a painting, read from its body alone (the status plays no part), and the failures a
// painting can meet. A failure holds no words of ours: the view chooses the text (VisionStore::errorText).
struct VisionError
{
    enum class Kind {
        SharingOff,   // the user declined AI sharing
        Unreachable,  // no answer arrived (no connection, time-out)
        NotWritten,   // the picture came but could not be written into the vision folder
        AuthRequired, // the server asks for a sign-in
        NoCredits,    // no gem left
        Server,       // the server's own words, in message
        Failed,       // any other failure, or an unreadable answer
    };
    Kind kind = Kind::Failed;
    QString message;
    bool operator==(const VisionError &other) const = default;
};

struct VisionReply
{
    std::optional<QByteArray> image; // the picture's bytes on success
    std::optional<int> balance;      // the gem balance a success reports
    VisionError error;               // what went wrong when there is no image

    // Success is "ok" true with an "image" in standard Base64 (padded, nothing outside the alphabet). Otherwise
    // "code" "auth_required" or "no_credits", then the server's "error" text, then a plain failure.
    static VisionReply parse(const QByteArray &body);
    // Standard Base64 only: no line breaks, no characters outside the alphabet, padding in place.
    static std::optional<QByteArray> strictBase64(const QString &text);
};
