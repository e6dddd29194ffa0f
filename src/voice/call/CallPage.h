#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The page that carries one call's media: it opens the microphone, runs the peer connection and posts what
// happens as message objects (member "t" names each). The controller drives it with short scripts
// ("answer(...)", "mute(true)", "hangup()"). One page per call.
class CallPage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CallPage() override = default;

    // Loads the page; from then on it posts its messages.
    virtual void load() = 0;
    // Evaluates a script in the page; its result and errors are ignored.
    virtual void run(const QString &script) = 0;

Q_SIGNALS:
    void posted(const QJsonObject &message);
};
