#pragma once

#include "BoardModel.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppModel;
class Defaults;
class TodayStore;
class VisionStore;

// The vision page: its mode (the board or the picture wall), the form that has a scene painted, and the wall of
// the vision's pictures and the goals' pictures. The board mode's rules are the board model's.
class VisionPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the composition root")
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool showsBoard READ showsBoard NOTIFY modeChanged)
    Q_PROPERTY(QString line READ line NOTIFY modeChanged)
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(QVariantList areas READ areas CONSTANT)
    Q_PROPERTY(QVariantList styles READ styles CONSTANT)
    Q_PROPERTY(bool drawing READ drawing NOTIFY drawingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY tilesChanged)
    Q_PROPERTY(BoardModel *board READ board CONSTANT)

public:
    struct Services
    {
        VisionStore &vision;
        TodayStore &today;
        AppModel &model;
        Defaults &defaults;
        BoardModel::Services board;
    };

    static const QString modeKey; // "visionMode"

    explicit VisionPageModel(Services services, QObject *parent = nullptr);

    QString mode() const;
    void setMode(const QString &mode);
    // Only "board" shows the board; any other stored mode shows the picture wall.
    bool showsBoard() const { return mode() == QLatin1String("board"); }
    QString line() const;
    // The choices as the segmented controls and pickers take them: value, label (a translation key), symbol.
    QVariantList modes() const;
    QVariantList areas() const;
    QVariantList styles() const;
    bool drawing() const;
    QString errorText() const;
    // The gem balance, when known; empty otherwise.
    QString balanceText() const;
    // The vision's pictures newest first, then the goals that have one: name (the file in the vision folder),
    // source (the file's address, for the enlarged picture), caption, tag (translated, upper case; empty for none) and itemId (empty for a goal: those are not removed
    // here). The views draw the pictures from the board's picture cache.
    QVariantList tiles() const;
    BoardModel *board() { return &m_board; }

    // Whether the words may be painted: at least four characters once spaces (not line breaks) are trimmed.
    Q_INVOKABLE bool canVisualize(const QString &text) const;
    // Paints the words; painted() follows a picture that came with a balance, so the field empties.
    Q_INVOKABLE void visualize(const QString &text, const QString &area, const QString &style);
    Q_INVOKABLE void removePicture(const QString &itemId);
    // The page came on screen.
    Q_INVOKABLE void shown();

Q_SIGNALS:
    void modeChanged();
    void drawingChanged();
    void errorChanged();
    void balanceChanged();
    void tilesChanged();
    void painted();

private:
    QCoro::Task<> paint(QString text, QString area, QString style);

    Services m_services;
    BoardModel m_board;
};
