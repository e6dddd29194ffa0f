#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Clock;
class Defaults;

// The lines of wisdom that come with the app, read once from its resource "wisdom.json" (one JSON array of lines)
// when made. A resource that is missing or does not decode gives no lines at all. Keeps the line of the day and
// finds a line that speaks to a handful of words; nothing here talks to a server.
class Wisdom : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY currentChanged)
    Q_PROPERTY(QString currentAuthor READ currentAuthor NOTIFY currentChanged)

public:
    struct Line
    {
        QString id;
        QString text;   // the line itself
        QString author; // who said or wrote it, as shown

        bool operator==(const Line &) const = default;
    };

    // A number drawn uniformly from [0, 1).
    using Random = std::function<double()>;

    static const QString lastIdKey; // "wisdomLastID"

    // Reads the resource and draws the first line of the day; random defaults to the system's generator.
    Wisdom(Defaults &defaults, Clock &clock, Random random = {}, QString resource = QStringLiteral(":/wisdom.json"),
           QObject *parent = nullptr);

    // Every line of the resource, in file order.
    const QList<Line> &lines() const { return m_lines; }
    // The line of the day; none while there are no lines.
    const std::optional<Line> &current() const { return m_current; }

    // Draws another line of the day and remembers its id: lines whose author begins with "Proverbs" are held
    // back except one time in five, and the line drawn last is not drawn again while another exists.
    Q_INVOKABLE void next();

    // A line whose text holds one of the words (ignoring case), the same one all day (UTC) for the same words;
    // none when no line holds any. An empty word matches nothing.
    std::optional<Line> line(const QStringList &about) const;

    // The lines of a JSON array of objects, each with the string keys "id", "text" and "author" (other keys are
    // ignored); nothing when the data is not such an array, so one bad record leaves no partial list.
    static std::optional<QList<Line>> decode(const QByteArray &json);

    bool hasCurrent() const { return m_current.has_value(); }
    QString currentText() const { return m_current ? m_current->text : QString(); }
    QString currentAuthor() const { return m_current ? m_current->author : QString(); }

Q_SIGNALS:
    void currentChanged();

private:
    Defaults &m_defaults;
    Clock &m_clock;
    Random m_random;
    QList<Line> m_lines;
    QStringList m_folded; // each line's text in lower case, for line(about:)
    std::optional<Line> m_current;
};
