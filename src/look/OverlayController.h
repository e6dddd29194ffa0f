#pragma once

#include "Answer.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

class Clock;

// The screen-look overlay. Until its panels land it keeps the phase the views would draw.
class OverlayController : public QObject
{
    Q_OBJECT

public:
    enum class Phase { Hidden, Answer, Error };

    explicit OverlayController(Clock &clock, QObject *parent = nullptr);

    std::function<void()> onClose;
    std::function<void(Answer)> onDeeper;

    // The screen is named as Qt names it.
    void prepare(const QString &screen);
    void showAnswer(const Answer &answer);
    void showError(const QString &text, QPointF at);
    void dismiss();
    // Dismisses after the seconds unless something was shown or dismissed meanwhile.
    void dismiss(double afterSeconds);

    Phase phase() const { return m_phase; }
    std::optional<Answer> answer() const { return m_answer; }
    QString errorText() const { return m_error; }

Q_SIGNALS:
    void phaseChanged();

private:
    Clock &m_clock;
    Phase m_phase = Phase::Hidden;
    std::optional<Answer> m_answer;
    QString m_error;
    quint64 m_dismissToken = 0;
};
