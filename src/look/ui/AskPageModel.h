#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppModel;

Q_MOC_INCLUDE("AppModel.h")

// The rules of the home window's ask page: the voice row's status and explanation, which row is unfolded,
// the global shortcuts it lists, and the look it starts from the app.
class AskPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")

    // The central model: the chosen figure and whether answers are spoken.
    Q_PROPERTY(AppModel *model READ model CONSTANT)
    Q_PROPERTY(QString voiceStatus READ voiceStatus NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceLine READ voiceLine NOTIFY voiceChanged)
    // At most one row is unfolded.
    Q_PROPERTY(Row open READ open NOTIFY openChanged)
    // The shortcut rows: keys and what, both translated.
    Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(QStringList figures READ figures CONSTANT)

public:
    // The voice row, the shortcuts row, or neither.
    enum class Row { None, Voice, Keys };
    Q_ENUM(Row)

    explicit AskPageModel(AppModel &model, QObject *parent = nullptr);

    AppModel *model() const { return &m_model; }
    QString voiceStatus() const;
    QString voiceLine() const;
    Row open() const { return m_open; }
    static QVariantList shortcuts();
    QStringList figures() const;

    // Folds the row when it is unfolded, else unfolds it and folds the other.
    Q_INVOKABLE void openRow(AskPageModel::Row row);
    // A fresh page: both rows folded.
    Q_INVOKABLE void reset();
    // Starts a look from the app, which hides itself first.
    Q_INVOKABLE void ask();
    Q_INVOKABLE void setFigure(const QString &figure);
    Q_INVOKABLE void setVoiceOn(bool on);

Q_SIGNALS:
    void voiceChanged();
    void openChanged();

private:
    AppModel &m_model;
    Row m_open = Row::None;
};
