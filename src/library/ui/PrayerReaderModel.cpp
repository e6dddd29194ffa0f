/*
 * Holds the one prayer being read and joins it to its bookmark in PrayerStore and to the held
 * amen. open() and close() set the reading and the hold before announcing the change, and without
 * a reading the texts are empty.
 */
#include "PrayerReaderModel.h"

#include "Language.h"
#include "PrayerStore.h"

#include <algorithm>

PrayerReaderModel::PrayerReaderModel(PrayerStore &store, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_hold(clock)
{
    connect(&m_store, &PrayerStore::savedChanged, this, &PrayerReaderModel::changed);
    connect(&m_hold, &AmenHold::completed, this, [this] {
        // A hold that completes after the reader was closed has no prayer to record.
        if (!m_reading)
            return;
        m_store.amen(*m_reading);
        m_hold.setDone(true);
    });
}

QString PrayerReaderModel::title() const
{
    return m_reading ? ::tr(m_reading->title) : QString();
}

QString PrayerReaderModel::text() const
{
    return m_reading ? ::tr(m_reading->text) : QString();
}

QString PrayerReaderModel::note() const
{
    return m_reading && m_reading->note ? ::tr(*m_reading->note) : QString();
}

QString PrayerReaderModel::source() const
{
    return m_reading ? ::tr(m_reading->source) : QString();
}

bool PrayerReaderModel::saved() const
{
    return m_reading && m_store.isSaved(m_reading->id);
}

QSizeF PrayerReaderModel::frameSize(const QRectF &visible)
{
    // A visible area of 600 by 500 gives 552 by 428; a large one stops at 560 by 560.
    return {std::min(visible.width() - 48, 560.0), std::min(visible.height() - 72, 560.0)};
}

void PrayerReaderModel::open(const Prayers::Reading &reading)
{
    m_reading = reading;
    // Done after a completed amen must not carry over to the next prayer, so the hold is reset
    // before the page is told.
    m_hold.release();
    m_hold.setDone(false);
    Q_EMIT changed();
}

void PrayerReaderModel::close()
{
    if (!m_reading)
        return;
    m_hold.release();
    m_reading.reset();
    Q_EMIT changed();
}

void PrayerReaderModel::toggleSaved()
{
    if (m_reading)
        m_store.toggleSaved(m_reading->id);
}
