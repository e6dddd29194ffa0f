#pragma once

#include "QuibraError.h"
#include "QuibraReply.h"
#include "QuibraTurn.h"
#include "ScreenLine.h"
#include "Shot.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QUrl>

#include <chrono>
#include <optional>
#include <stop_token>

class AIConsent;
class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// What a look request gave: the reply, or why there is none.
struct QuibraResult
{
    std::optional<QuibraReply> reply;
    std::optional<QuibraError> error;
};

// Sends one screen look to the maker's server ("api/vellmora/quibra") and maps its answer. Nothing leaves the
// machine before the user's consent to AI sharing is confirmed; nothing is retried or stored.
class QuibraClient
{
public:
    static constexpr int maxLines = 40;
    static constexpr int jpegQuality = 72;
    static constexpr std::chrono::seconds timeout{60};

    QuibraClient(QNetworkAccessManager &network, Clock &clock, AIConsent &consent, RequestAuthoriser &authoriser,
                 QUrl base);

    // One look. A stop request aborts the transfer and gives a cancellation.
    QCoro::Task<QuibraResult> ask(Shot shot, QList<ScreenLine> lines, QString question, std::optional<QString> figure,
                                  QList<QuibraTurn> recent, std::stop_token stop = {});

    // The request body, its members in the server's order; none when the picture cannot be encoded.
    static std::optional<QByteArray> body(const Shot &shot, const QList<ScreenLine> &lines, const QString &question,
                                          const std::optional<QString> &figure, const QList<QuibraTurn> &recent);
    // The picture as the request carries it: JPEG at quality 72; empty when it cannot be encoded.
    static QByteArray jpeg(const QImage &image);
    // What a reply that is not 200 means for the user.
    static QuibraError failure(int status, const QByteArray &body);

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    AIConsent &m_consent;
    RequestAuthoriser &m_authoriser;
    QUrl m_base;
};
