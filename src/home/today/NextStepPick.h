#pragma once

#include <QString>

// One small thing the next-step card proposes: its text (the card's title), why it is proposed, where it comes from
// (which decides what completing it does) and its rough size in minutes.
struct NextStepPick
{
    struct Source
    {
        enum class Kind { Task, Step, GoalToday, Journal, Checkin, Breathe, Reset, Vellmora };

        Kind kind = Kind::Reset;
        int index = 0;        // Task: into today's tasks; Step: into the goal's steps
        QString goalId;       // Step, GoalToday
        bool evening = false; // Journal

        static Source task(int index) { return {Kind::Task, index, {}, false}; }
        static Source step(const QString &goalId, int index) { return {Kind::Step, index, goalId, false}; }
        static Source goalToday(const QString &goalId) { return {Kind::GoalToday, 0, goalId, false}; }
        static Source journal(bool evening) { return {Kind::Journal, 0, {}, evening}; }
        static Source of(Kind kind) { return {kind, 0, {}, false}; }

        bool operator==(const Source &other) const = default;
    };

    QString text;
    QString why;
    Source source;
    int minutes = 1;

    bool operator==(const NextStepPick &other) const = default;
};
