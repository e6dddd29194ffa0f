#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantList>

class TodayStore;

// The rules of the inner-world card: the newest well-being result as a balance with both sums, or the invitation
// while there is none, and what the questionnaire of twelve feelings on a five-step scale asks and stores. The
// answers themselves belong to each card's SpaneQuestionnaire.
class SpaneCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(int balance READ balance NOTIFY resultChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY resultChanged)
    Q_PROPERTY(QString positiveText READ positiveText NOTIFY resultChanged)
    Q_PROPERTY(QString negativeText READ negativeText NOTIFY resultChanged)
    Q_PROPERTY(QStringList items READ items CONSTANT)
    Q_PROPERTY(QVariantList scale READ scale CONSTANT)

public:
    // Each sum runs from 6 to 30, so the balance from -24 to +24.
    static constexpr int widest = 24;
    static constexpr int markerSize = 12;
    static constexpr int steps = 5;

    explicit SpaneCardModel(TodayStore &today, QObject *parent = nullptr);

    bool hasResult() const;
    // Positive minus negative of the newest result, whatever its age; 0 without one.
    int balance() const;
    QString balanceText() const { return balanceText(balance()); }
    QString positiveText() const;
    QString negativeText() const;

    // The twelve feelings in the order they are asked, as their untranslated words (the answers' keys).
    static QStringList items();
    // The five steps for the segmented control: value 1 to 5 and its untranslated label.
    static QVariantList scale();
    // Stores a finished questionnaire as the newest result.
    void record(const QMap<QString, int> &answers);

    // "+%lld" from 1 up, "%lld" otherwise (so 0 is "0" and a negative balance keeps its minus).
    static QString balanceText(int balance);
    // How far the gauge's marker sits from the track's leading edge on a track of this width: its centre at the
    // balance's place on the scale, kept on the track and at the leading end when the track is narrower than it.
    Q_INVOKABLE static qreal markerOffset(int balance, qreal width);
    // The questionnaire's frame on the visible screen: at most 620 wide and 560 high, 48 and 72 smaller than it.
    Q_INVOKABLE static QSizeF sheetSize(const QRectF &visible);

Q_SIGNALS:
    void resultChanged();

private:
    TodayStore &m_today;
};
