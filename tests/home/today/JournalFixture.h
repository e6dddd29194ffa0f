/*
 * Lets a test play a journal session by hand: it speaks through say(), ends an utterance with
 * spoken(), and reads the outcome from the recorded calls and saved(). Both card() and the page
 * model build their cards from services(), so whichever made a card, its requests end in the same
 * records. The day store is opened among the member initialisers, ahead of the members that
 * dereference it. The clock starts at 9:00 on 4 March 2026.
 */
#pragma once

#include "../../day/DayFixture.h"

#include "BoardStore.h"
#include "DictationHints.h"
#include "GuideStore.h"
#include "JournalPageModel.h"
#include "RequestAuthoriser.h"
#include "FileAudioInput.h"
#include "JournalCard.h"
#include "Listener.h"
#include "RecordingSpeech.h"
#include "ReflectionActions.h"
#include "ScriptedRecognizer.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QNetworkAccessManager>

#include <chrono>
#include <memory>

// The companion's reply, recorded: every request with its pairs and facts, answered at once with reply.
class RecordingReflection : public ReflectionActions
{
public:
    struct Call
    {
        bool evening;
        QList<QuestionAnswer> pairs;
        int inARow;
        int thisWeek;
        bool firstEver;
    };

    QCoro::Task<ReflectResult> reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                       bool firstEver) override
    {
        // Nothing is awaited here and a QCoro task starts at once, so the call is recorded and the
        // result ready by the time the caller gets the task.
        calls.append({evening, pairs, inARow, thisWeek, firstEver});
        co_return result;
    }

    QList<Call> calls;
    // Read when a request is made, so a test sets another result before the card asks.
    ReflectResult result = ReflectResult::success(QStringLiteral("A kind reply."));
};

// A journal card over a day store, speech that only records, a scripted recogniser and a recorded reply.
struct JournalFixture
{
    JournalFixture()
        : day(DayFixture::localTime(2026, 3, 4, 9, 0))
    {}

    // The lambdas hold this and the references point at members, so the fixture must outlive the
    // cards made from it. They read voiceOn when called, so a test can switch it after the card is
    // made.
    JournalCard::Services services()
    {
        return {*day.store,
                reflection,
                speech,
                day.clock,
                [this] { return voiceOn; },
                [this] {
                    // A listener is made afresh on each call with its own audio input, but they
                    // share the one recogniser, whatever locale is asked for. That is how say()
                    // reaches the dictation that is running.
                    return std::make_unique<Listener>(
                        Listener::Services{day.clock, std::make_shared<FileAudioInput>(),
                                           [this](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                           [] { return QStringLiteral("en-US"); }, hints});
                },
                [] { return QStringLiteral("Mira"); },
                [this] { ++todayShown; }};
    }

    std::unique_ptr<JournalCard> card(bool evening = false)
    {
        auto made = std::make_unique<JournalCard>(evening, services());
        made->appear();
        return made;
    }

    // Runs the newest utterance's completion, as the speaker does when it has spoken.
    void spoken()
    {
        // Needs at least one recorded utterance. The completion is not taken off the list, so a
        // second call without a new utterance runs the same one again.
        speech.completions.last()();
        QCoreApplication::processEvents();
    }

    // Says text into the running dictation and lets its pause end it.
    void say(const QString &text)
    {
        using namespace std::chrono_literals;
        recognizer.send(text);
        // Moves the clock by 1.8 s in two steps, without waiting in real time; processEvents()
        // then delivers what was queued.
        day.clock.advance(1000ms);
        day.clock.advance(800ms);
        QCoreApplication::processEvents();
    }

    QStringList saved(bool evening = false) const
    {
        const TodayStore::Day today = day.store->today();
        // Read from the store, not the card. Answers that were never saved and a saved empty list
        // both come back as an empty list.
        return (evening ? today.pmAnswers : today.amAnswers).value_or(QStringList());
    }

    // Adds a guide from JSON members over a plain manifest.
    void addGuide(const QString &slug, const char *members)
    {
        QJsonObject object = QJsonDocument::fromJson(members).object();
        // These inserts replace members of the same name, so a category or version given by the
        // caller has no effect.
        object.insert(QStringLiteral("slug"), slug);
        object.insert(QStringLiteral("version"), 1);
        object.insert(QStringLiteral("summary"), QStringLiteral("s"));
        object.insert(QStringLiteral("category"), QStringLiteral("calm"));
        object.insert(QStringLiteral("author"), QJsonObject{{QStringLiteral("name"), QStringLiteral("Team")},
                                                            {QStringLiteral("kind"), QStringLiteral("team")}});
        // The result is dereferenced directly, so the caller's members must complete a valid
        // manifest.
        guides.install(*GuideManifest::fromJson(object));
    }

    DayFixture day;
    // The comma expression runs open() at this point in the member order and then yields true.
    bool opened = (day.open(), true); // the store, before everything that holds it
    QNetworkAccessManager network;
    RequestAuthoriser authoriser;
    BoardStore board{day.defaults, day.clock};
    GuideStore guides{{day.defaults, day.clock, network, authoriser, board, QUrl(QStringLiteral("http://127.0.0.1:9")),
                       QStringLiteral(":/guides.json")}};
    // Cards made here come without the appear() call that card() adds.
    JournalPageModel page{{*day.store, guides, day.clock,
                           [this](bool evening) { return std::make_unique<JournalCard>(evening, services()); },
                           QStringLiteral("en_US")}};
    RecordingReflection reflection;
    RecordingSpeech speech;
    ScriptedRecognizer recognizer;
    DictationHints hints{{}, [] { return QStringList(); }};
    bool voiceOn = true;
    int todayShown = 0;
};
