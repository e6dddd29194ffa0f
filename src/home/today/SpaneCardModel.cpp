/*
 * Presents the newest stored result and describes the questionnaire's words and scale. The result
 * is read from the store at each call, and the store's signal makes the bound properties read
 * again. The static helpers need no store, so the sheet and the gauge can use them alone.
 */
#include "SpaneCardModel.h"

#include "TodayStore.h"

#include "Language.h"

#include <QVariantMap>

#include <algorithm>

namespace {

// The feelings in the order they are asked; the store sums the first six as positive, the last six as negative.
constexpr const char *feelings[] = {QT_TRID_NOOP("Positive"), QT_TRID_NOOP("Good"),   QT_TRID_NOOP("Pleasant"),
                                    QT_TRID_NOOP("Happy"),    QT_TRID_NOOP("Joyful"), QT_TRID_NOOP("Contented"),
                                    QT_TRID_NOOP("Negative"), QT_TRID_NOOP("Bad"),    QT_TRID_NOOP("Unpleasant"),
                                    QT_TRID_NOOP("Sad"),      QT_TRID_NOOP("Afraid"), QT_TRID_NOOP("Angry")};

// Indexed by the step's value minus one, so the order must follow the values 1 to 5.
constexpr const char *stepLabels[SpaneCardModel::steps] = {QT_TRID_NOOP("Rarely"), QT_TRID_NOOP("Sometimes"),
                                                           QT_TRID_NOOP("Often"), QT_TRID_NOOP("Very often"),
                                                           QT_TRID_NOOP("Always")};

} // namespace

SpaneCardModel::SpaneCardModel(TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&m_today, &TodayStore::spaneChanged, this, &SpaneCardModel::resultChanged);
}

bool SpaneCardModel::hasResult() const
{
    return m_today.latestSpane().has_value();
}

int SpaneCardModel::balance() const
{
    const auto latest = m_today.latestSpane();
    // 0 also stands for a real result with equal sums; hasResult() tells the two apart.
    return latest ? latest->positive - latest->negative : 0;
}

QString SpaneCardModel::positiveText() const
{
    const auto latest = m_today.latestSpane();
    return trf("Positive %lld/30", qint64(latest ? latest->positive : 0));
}

QString SpaneCardModel::negativeText() const
{
    const auto latest = m_today.latestSpane();
    return trf("Negative %lld/30", qint64(latest ? latest->negative : 0));
}

QStringList SpaneCardModel::items()
{
    QStringList words;
    // The words stay untranslated because they are the keys of the stored answers; a translated
    // key would change with the language.
    for (const char *word : feelings)
        words.append(QString::fromUtf8(word));
    return words;
}

QVariantList SpaneCardModel::scale()
{
    QVariantList options;
    for (int value = 1; value <= steps; ++value)
        options.append(QVariantMap{{QStringLiteral("value"), value},
                                   {QStringLiteral("label"), QString::fromUtf8(stepLabels[value - 1])}});
    return options;
}

void SpaneCardModel::record(const QMap<QString, int> &answers)
{
    m_today.recordSpane(answers);
}

QString SpaneCardModel::balanceText(int balance)
{
    return balance >= 1 ? trf("+%lld", qint64(balance)) : QString::number(balance);
}

qreal SpaneCardModel::markerOffset(int balance, qreal width)
{
    // Shifts -24..24 to 0..48 and scales it to the track. On a width of 240, balance 0 has its
    // centre at 120 and the marker starts at 114.
    const qreal centre = width * qreal(balance + widest) / qreal(2 * widest);
    // At balance 24 on 240 the start would be 234 and is held at 228. The lower bound is applied
    // last, so a track of 8 gives 0 and not -4.
    return std::max<qreal>(0, std::min<qreal>(centre - markerSize / 2.0, width - markerSize));
}

QSizeF SpaneCardModel::sheetSize(const QRectF &visible)
{
    // A visible area of 600 by 500 gives 552 by 428; the fixed limits take over from 668 wide and
    // 632 high.
    return {std::min(visible.width() - 48, 620.0), std::min(visible.height() - 72, 560.0)};
}
