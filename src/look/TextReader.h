#pragma once

#include "LineFinder.h"
#include "ScreenLine.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>

#include <memory>

class OcrEnginePool;
class QThreadPool;

// Reads the text of a look's picture: lines with their boxes in picture pixels. The lines are found first in one
// fast pass over the whole picture, then recognised in parallel, up to one engine per core; dark and light screens
// read alike. One shared instance, created at launch: one engine loads in the background when warmed, and the first
// reading of many lines adds the others, which stay loaded.
class TextReader : public QObject
{
    Q_OBJECT

public:
    // engines 0: one per core.
    explicit TextReader(QObject *parent = nullptr);
    TextReader(int engines, const QString &tessdata, QObject *parent = nullptr);
    ~TextReader() override;

    // The English recognition data installed on this system, or empty.
    static QString findTessdata();

    // Starts loading the first engine in the background; returns at once.
    void warmUp();
    // Blocks until the engines started so far have loaded; true when at least one can read. Never on the GUI thread.
    bool waitUntilWarm() const;
    // The most engines reading uses.
    int engineCount() const;
    // The engines loaded or loading so far.
    int startedEngines() const;

    // Reads on worker threads and resumes the caller on its own thread; never fails: a failed recognition gives
    // an empty or partial list.
    QCoro::Task<QList<ScreenLine>> read(const QImage &image);
    // The same, blocking the calling thread; never call it on the GUI thread.
    QList<ScreenLine> readNow(const QImage &image) const;

    // The stages of readNow, for measuring them.
    static QImage prepare(const QImage &image);
    QList<ScreenLine> recognise(const QImage &grey, const QList<LineFinder::Line> &lines) const;

    // The lines ordered by the distance of their box centre to the point, nearest first; ties keep their order.
    static QList<ScreenLine> nearest(QList<ScreenLine> lines, QPointF point);

private:
    std::shared_ptr<OcrEnginePool> m_pool;
    std::unique_ptr<QThreadPool> m_readers;
};
