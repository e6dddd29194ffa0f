/*
 * Picks the words for a sign-in failure by its kind. Most kinds return a fixed translated
 * sentence, while words carried by the error itself are returned as they are, untranslated. A kind
 * that leaves the switch without returning ends in the sentence that names the HTTP status.
 */
#include "AccountErrorText.h"

#include "Language.h"

QString accountErrorText(const AccountError &error)
{
    using Kind = AccountError::Kind;
    switch (error.kind) {
    case Kind::NotConfigured:
        return ::tr("Sign-in isn't included in this build.");
    case Kind::Cancelled:
        return ::tr("Sign-in was cancelled.");
    case Kind::Connection:
    case Kind::Refused:
        // Without words of its own the error falls to the status sentence, so a refusal is not
        // shown as a blank message.
        if (error.given)
            return *error.given;
        break;
    case Kind::Failed:
        break;
    case Kind::NoAccount:
        return ::tr("No Torvanel account uses that email. Sign up in the Torvanel app first.");
    case Kind::CodeRejected:
        return ::tr("That code has expired or isn't right. Send a new one.");
    case Kind::TooManyTries:
        return ::tr("Too many tries. Wait a minute, then send a new code.");
    case Kind::NoSession:
        return ::tr("Sign-in didn't return a session.");
    case Kind::BrowserFailed:
        return ::tr("Sign-in failed.");
    case Kind::NoReturn:
        return ::tr("Sign-in didn't return to the app. The sign-in return address may not be allowed yet.");
    case Kind::LinkWithoutCode:
        return ::tr("That link didn't carry a sign-in. Send a new one from this computer.");
    case Kind::LinkFromElsewhere:
        return ::tr("That link is from another device or an older email. Send a new one from this computer.");
    case Kind::ShortCode:
        return ::tr("Enter the 6-digit code from the email.");
    case Kind::SyncFailed:
        return ::trf("Sync failed (HTTP %lld).", qint64(error.status));
    }
    // With status 500 this reads "Sign-in failed (HTTP 500)."; the cast gives the 64-bit value
    // that %lld expects.
    return ::trf("Sign-in failed (HTTP %lld).", qint64(error.status));
}
