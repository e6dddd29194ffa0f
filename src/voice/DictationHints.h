#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FrontWindow;

// The words that help the recogniser: the fixed vocabulary (the council's names and the app's own words) and,
// while a screen look runs, words about the window in front. The composition root makes one and hands it to
// every listener; the look sets and clears the screen words. GUI thread only.
class DictationHints
{
public:
    // frontWindow: where contextFromScreen() looks (without one it finds nothing). councilNames: the council's
    // member names, asked at the first vocabulary() call.
    explicit DictationHints(std::shared_ptr<FrontWindow> frontWindow = {},
                            std::function<QStringList()> councilNames = {});
    ~DictationHints();

    // Words about the front window for on-device recognition during a screen look.
    QStringList screenContext() const { return m_screenWords; }
    void setScreenContext(const QStringList &words) { m_screenWords = words; }
    // The hint words: the council's names at first use, then the system's own words.
    QStringList vocabulary() const;
    // Up to 20 hint words about the window in front (contextWords() of its application and title), read afresh
    // at every call; empty when no window is in front or the session cannot tell.
    QStringList contextFromScreen() const;

    // Up to 20 hint words from the front application's name and its window title (either may be empty).
    static QStringList contextWords(const QString &applicationName, const QString &windowTitle);

private:
    std::shared_ptr<FrontWindow> m_frontWindow;
    std::function<QStringList()> m_councilNames;
    QStringList m_screenWords;
    // Built at the first call: the council's names do not change while dictations run.
    mutable std::optional<QStringList> m_vocabulary;
};
