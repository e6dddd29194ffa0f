#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariantList>

class AppModel;

// The figure chooser: one figure at a time from either half of the catalogue (the plain figures or the sacred
// ones), paged with wrapping arrows, and the one shown made the companion. Browsing and switching halves store
// nothing; only choosing writes the central model's figure. Each opening starts again at the stored figure.
class VellmoraPickerModel : public QObject
{
    Q_OBJECT

    // value (false: the plain figures, true: the sacred ones), label.
    Q_PROPERTY(QVariantList halves READ halves CONSTANT)
    Q_PROPERTY(bool sacred READ sacred WRITE setSacred NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
    Q_PROPERTY(bool forward READ forward NOTIFY changed)
    Q_PROPERTY(QString shownId READ shownId NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(bool chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QString chooseText READ chooseText NOTIFY changed)
    Q_PROPERTY(bool hearEnabled READ hearEnabled NOTIFY changed)

public:
    explicit VellmoraPickerModel(AppModel &model, QObject *parent = nullptr);

    // Starts at the stored figure: its half, its place in it (the lamp for an id the catalogue lacks).
    Q_INVOKABLE void appear();
    QVariantList halves() const;
    bool sacred() const { return m_sacred; }
    // Shows the other half at the stored figure, or at its first figure when the stored one is not in it.
    void setSacred(bool sacred);
    int index() const;
    int count() const;
    bool forward() const { return m_forward; }
    // Moves by delta figures, wrapping at both ends.
    Q_INVOKABLE void step(int delta);

    QString shownId() const;
    QString name() const;
    // The figure's kind and note.
    QString line() const;
    QString position() const;
    QUrl picture() const;
    bool chosen() const;
    QString chooseText() const;
    // Makes the shown figure the companion; the sheet stays open.
    Q_INVOKABLE void choose();
    bool hearEnabled() const;
    Q_INVOKABLE void hear();

    // The portrait's side for a visible screen height and a text-size factor: the height less 72 and the
    // text's room, kept between 200 and 360.
    Q_INVOKABLE double portraitSide(double screenHeight, double textFactor) const;
    // The sheet's size from the home window's content (empty: no window) and the visible screen: the window less
    // a margin on each side, at least 720 x 560, at most the screen less 48 x 72.
    Q_INVOKABLE QSizeF sheetSize(QSizeF host, QSizeF screen) const;

Q_SIGNALS:
    void changed();

private:
    int placeOfStored() const;

    AppModel &m_model;
    bool m_sacred = false;
    int m_index = 0;
    bool m_forward = true;
};
