#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AskControl;
class Listener;

// The ask box's state and handlers: the small field at the cursor in which the user speaks or types the question
// of a screen look. It listens as soon as it is shown, mirrors the recognised words into the field until the user
// types, and sends the field with Return, with the hot key's second press (the control's `sends`) or by itself at
// the end of speech; Escape and the close button close it without a question. It hands its one result to `done`;
// every path stops the listener first, and nothing follows the first result. GUI thread only.
class AskBox : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString who READ who CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool typed READ typed NOTIFY typedChanged)
    Q_PROPERTY(bool focused READ focused NOTIFY focusedChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listenerChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY listenerChanged)
    Q_PROPERTY(QString waveformHelp READ waveformHelp CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    Q_PROPERTY(QColor gold READ gold CONSTANT)

public:
    // Receives the question, or none when the box is closed without one.
    using Done = std::function<void(std::optional<QString>)>;
    using ListenerFactory = std::function<std::unique_ptr<Listener>()>;

    AskBox(QString who, AskControl *control, Done done, ListenerFactory makeListener, QObject *parent = nullptr);
    ~AskBox() override;

    QString who() const { return m_who; }
    QString text() const { return m_text; }
    // An edit of the field: anything other than the recognised text counts as typing and ends the dictation.
    void setText(const QString &text);
    bool typed() const { return m_typed; }
    bool focused() const { return m_focused; }
    bool listening() const;
    QString placeholder() const;
    QString waveformHelp() const;
    QString closeHelp() const;
    QString caption() const;
    // The look's accent: the waveform and the border.
    static QColor gold();
    // The result went out (or the box left the screen); the box does nothing more.
    bool finished() const { return m_finished; }
    // The box's own listener; none before it is first shown.
    Listener *listener() const { return m_listener.get(); }

    // The box came on screen: focus the field and start listening.
    Q_INVOKABLE void appear();
    // The box left the screen.
    Q_INVOKABLE void disappear();
    // Return in the field: send the field.
    Q_INVOKABLE void submit();
    // Escape in the field.
    Q_INVOKABLE void escape();
    // The close button.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void textChanged();
    void typedChanged();
    void focusedChanged();
    void listenerChanged();
    void finishedChanged();

private:
    void transcriptChanged();
    void levelChanged();
    void stopListening();
    // Stops the listener, then hands the result on, once.
    void send(std::optional<QString> result);
    void finish();

    QString m_who;
    QPointer<AskControl> m_control;
    Done m_done;
    ListenerFactory m_makeListener;
    std::unique_ptr<Listener> m_listener;
    QString m_text;
    bool m_typed = false;
    bool m_focused = false;
    bool m_finished = false;
};
