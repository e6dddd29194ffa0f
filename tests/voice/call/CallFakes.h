#pragma once

#include "CallChat.h"
#include "CallPage.h"
#include "CallPages.h"
#include "CallPanel.h"
#include "CallWire.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <memory>

// A call page that records the scripts its commands would run in the real page; the test posts its messages.
// The scripts go to a list that outlives the page, so a test can read them after the call dropped it.
class FakeCallPage : public CallPage
{
    Q_OBJECT

public:
    explicit FakeCallPage(std::shared_ptr<QStringList> scripts)
        : scripts(std::move(scripts))
    {}

    void load() override { loaded = true; }
    void answer(const QString &sdp) override { record(CallWire::answerCommand(sdp)); }
    void mute(bool on) override { record(CallWire::muteCommand(on)); }
    void hangup() override { record(CallWire::hangupCommand()); }
    void post(const QJsonObject &message) { Q_EMIT posted(message); }
    // The page stops running on its own.
    void lose() { Q_EMIT lost(); }

    bool loaded = false;
    std::shared_ptr<QStringList> scripts;

private:
    // The command as it travels to the helper and the script the helper runs for it.
    void record(const QJsonObject &command)
    {
        *scripts << CallWire::pageScript(CallWire::line(command)).value_or(QString());
    }
};

// Makes fake pages and keeps a weak hold of each, or makes none when the web engine "cannot run".
class FakeCallPages : public CallPages
{
public:
    std::unique_ptr<CallPage> make() override
    {
        if (!canRun)
            return nullptr;
        scripts << std::make_shared<QStringList>();
        auto page = std::make_unique<FakeCallPage>(scripts.last());
        made << page.get();
        return page;
    }
    FakeCallPage *last() const { return made.isEmpty() ? nullptr : made.last().data(); }
    // The scripts the last page was given.
    const QStringList &lastScripts() const { return *scripts.last(); }

    bool canRun = true;
    QList<QPointer<FakeCallPage>> made;
    QList<std::shared_ptr<QStringList>> scripts;
};

class FakeCallPanel : public CallPanel
{
public:
    bool exists() const override { return made; }
    void show() override
    {
        made = true;
        visible = true;
        ++shows;
    }
    void glide(bool tucked) override { glides << tucked; }
    void hide() override { visible = false; }

    bool made = false;
    bool visible = false;
    int shows = 0;
    QList<bool> glides;
};

class FakeCallChat : public CallChat
{
public:
    QJsonArray callLeads() override { return leads; }
    void recordCall(const QList<CallCaption> &captions, int seconds) override
    {
        recorded << captions;
        recordedSeconds << seconds;
    }

    QJsonArray leads;
    QList<QList<CallCaption>> recorded;
    QList<int> recordedSeconds;
};

// A message as the call's page posts it: its type under "t" beside the members.
inline QJsonObject callMessage(const char *type, QJsonObject members = {})
{
    members.insert(QStringLiteral("t"), QString::fromUtf8(type));
    return members;
}
