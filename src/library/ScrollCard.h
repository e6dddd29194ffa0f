#pragma once

#include <QString>
#include <QUrl>

// One card of the wisdom scroll: a line of the wisdom site's library or a community lesson.
struct ScrollCard
{
    enum class Kind { Library, Lesson };

    QString id; // the site's id for a line, "post-" and the post id for a lesson
    QString text;
    QString author;
    QString topic; // topic key; empty when the site gives none
    Kind kind = Kind::Library;
    QString work; // a line's book or work; empty when the site names none (lines only)
    QUrl source;  // where a line can be read, an https address or empty (lines only)
    QUrl lesson;  // the lesson's page on the wisdom site (lessons only)

    // A line of the library, and a community lesson.
    static ScrollCard line(QString id, QString text, QString author, QString topic, QString work = {}, QUrl source = {})
    {
        return {std::move(id), std::move(text), std::move(author), std::move(topic),
                Kind::Library, std::move(work), std::move(source), QUrl()};
    }
    static ScrollCard lessonCard(QString id, QString text, QString author, QString topic, QUrl page)
    {
        return {std::move(id), std::move(text), std::move(author), std::move(topic), Kind::Lesson,
                QString(),     QUrl(),          std::move(page)};
    }

    bool isLesson() const { return kind == Kind::Lesson; }
    bool operator==(const ScrollCard &) const = default;
};
