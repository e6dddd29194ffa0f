#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The page that carries one call's media: it opens the microphone, runs the peer connection and posts what
// happens as message objects (member "t" names each). The controller drives it with a few commands. One page
// per call.
class CallPage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CallPage() override = default;

    // Loads the page; from then on it posts its messages.
    virtual void load() = 0;
    // Applies the server's answer; the page then asks for the opening greeting and posts "live".
    virtual void answer(const QString &sdp) = 0;
    // Holds the microphone closed, or lets it open again once the call is live.
    virtual void mute(bool on) = 0;
    // Closes the connection and stops the microphone.
    virtual void hangup() = 0;

Q_SIGNALS:
    void posted(const QJsonObject &message);
    // The page stopped running on its own (its process ended or misbehaved); it posts nothing more.
    void lost();
};
