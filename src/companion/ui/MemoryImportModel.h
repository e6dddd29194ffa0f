#pragma once

#include "ChatVault.h"

#include <QObject>
#include <QQmlEngine>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class BrowserOpener;
class ChatStore;
class Pasteboard;

// The memory import panel's state and rules: choose an assistant, copy the question, paste its answer,
// review the facts read from it and bring the ticked ones to the companion; below, the facts kept so far.
// The panel lives as long as it is shown; a new panel starts from the beginning.
class MemoryImportModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page")
    Q_PROPERTY(QVariantList apps READ apps CONSTANT)
    Q_PROPERTY(QString chosen READ chosen NOTIFY changed)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY changed)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY changed)
    Q_PROPERTY(QString openLabel READ openLabel NOTIFY changed)
    Q_PROPERTY(QString askHint READ askHint NOTIFY changed)
    Q_PROPERTY(QString pasted READ pasted WRITE setPasted NOTIFY changed)
    Q_PROPERTY(bool canRead READ canRead NOTIFY changed)
    Q_PROPERTY(bool nothingRead READ nothingRead NOTIFY changed)
    Q_PROPERTY(QStringList review READ review NOTIFY changed)
    Q_PROPERTY(QString foundLine READ foundLine NOTIFY changed)
    Q_PROPERTY(int keepCount READ keepCount NOTIFY changed)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY changed)
    Q_PROPERTY(QStringList about READ about NOTIFY aboutChanged)
    Q_PROPERTY(QString aboutHeader READ aboutHeader NOTIFY aboutChanged)
    Q_PROPERTY(QString savedNote READ savedNote NOTIFY changed)

public:
    enum class Stage { Choosing, Asking, Reviewing };
    Q_ENUM(Stage)

    // `saved` runs after the kept facts went to the store (the success sound).
    MemoryImportModel(ChatStore &chat, BrowserOpener &browser, Pasteboard &pasteboard, std::function<void()> saved = {},
                      QObject *parent = nullptr);

    QVariantList apps() const;
    QString chosen() const { return m_app; }
    Stage stage() const;
    bool copied() const { return m_copied; }
    QString copyLabel() const;
    QString copySymbol() const;
    QString openLabel() const;
    QString askHint() const;
    QString pasted() const { return m_pasted; }
    void setPasted(const QString &text);
    bool canRead() const;
    bool nothingRead() const { return m_nothingRead; }
    QStringList review() const { return m_review; }
    QString foundLine() const;
    int keepCount() const;
    QString saveLabel() const;
    QStringList about() const;
    QString aboutHeader() const;
    // "Saved encrypted on this computer." once the vault holds the facts; the failure when it could not.
    QString savedNote() const;

    Q_INVOKABLE void choose(const QString &id);
    Q_INVOKABLE void copyQuestion();
    Q_INVOKABLE void openApp();
    Q_INVOKABLE void read();
    Q_INVOKABLE bool isKept(int index) const;
    Q_INVOKABLE void setKept(int index, bool kept);
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();
    Q_INVOKABLE void forget(const QString &fact);
    Q_INVOKABLE void forgetAll();

Q_SIGNALS:
    void changed();
    void aboutChanged();

private:
    enum class Saving { Idle, Waiting, Saved, Failed };
    QString chosenName() const;
    void settled(ChatVault::Saved last);

    ChatStore &m_chat;
    BrowserOpener &m_browser;
    Pasteboard &m_pasteboard;
    std::function<void()> m_saved;
    QString m_app; // the chosen assistant's id
    QString m_pasted;
    QStringList m_review;
    QSet<QString> m_keep;
    bool m_copied = false;
    bool m_nothingRead = false;
    Saving m_saving = Saving::Idle;
};
