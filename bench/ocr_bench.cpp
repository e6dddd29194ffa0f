// ocr-bench IMAGE [RUNS]: recognises IMAGE RUNS times (default 5) with warm engines. Standard error: the time of
// each stage of each run, the warm-up and the memory. Standard output: "median_ms=<number>", then one line per
// recognised row: x, y, width, height and text, separated by tabs.

#include "LineFinder.h"
#include "TextReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the three stages of reading text from one picture: preparing it, finding the strips that
// hold lines, and recognising them. The engines are loaded and waited for first, so no run pays
// for that. Timings and memory go to standard error, the median and the rows to standard output,
// which can thus be piped alone. A call without an image ends with 2, an unreadable image or
// missing engines with 1.
QString memoryLine()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    QStringList parts;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // VmRSS is the resident memory now, VmHWM its peak so far; simplified() turns the line's
        // tabs and runs of blanks into single spaces.
        if (line.startsWith("VmRSS") || line.startsWith("VmHWM"))
            parts.append(QString::fromLatin1(line.simplified()));
    }
    return parts.join(QStringLiteral("  "));
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (args.size() < 2) {
        err << "usage: ocr-bench IMAGE [RUNS]\n";
        return 2;
    }
    const QImage image(args[1]);
    if (image.isNull()) {
        err << "cannot read " << args[1] << "\n";
        return 1;
    }
    // "0", "-3" or text that is no number (toInt gives 0) all become one run, so the median below
    // has a value to take.
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;

    const QString memoryBefore = memoryLine();
    QElapsedTimer clock;
    clock.start();
    TextReader reader;
    reader.warmUp();
    if (!reader.waitUntilWarm()) {
        err << "no recognition engine could load (tessdata: " << TextReader::findTessdata() << ")\n";
        return 1;
    }
    err << "warm-up engines=" << reader.engineCount() << " ms=" << msSince(clock) << "\n";
    err << "memory before engines: " << memoryBefore << "\n";
    err << "memory with engines:   " << memoryLine() << "\n";

    std::vector<double> totals;
    QList<ScreenLine> lines;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer total;
        total.start();
        QElapsedTimer stage;
        stage.start();
        const QImage grey = TextReader::prepare(image);
        const double prepareMs = msSince(stage);
        stage.restart();
        const QList<LineFinder::Line> found = LineFinder::find(grey);
        const double layoutMs = msSince(stage);
        stage.restart();
        // Overwritten by each run, so the rows printed at the end are those of the last.
        lines = reader.recognise(grey, found);
        const double recogniseMs = msSince(stage);
        const double totalMs = msSince(total);
        totals.push_back(totalMs);
        err << "run " << run + 1 << ": prepare=" << prepareMs << " layout=" << layoutMs << " (" << found.size()
            << " strips) recognise=" << recogniseMs << " (" << lines.size() << " lines) total=" << totalMs << "\n";
    }
    err << "memory after runs:     " << memoryLine() << "\n";
    err.flush();

    std::sort(totals.begin(), totals.end());
    const size_t n = totals.size();
    // With 5 runs the median is totals[2]; with 4 it is the mean of totals[1] and totals[2].
    const double median = n % 2 ? totals[n / 2] : (totals[n / 2 - 1] + totals[n / 2]) / 2;
    out << "median_ms=" << QString::number(median, 'f', 1) << "\n";
    for (const ScreenLine &line : lines) {
        // Position and size are rounded separately: x 10.4 and width 5.4 print as 10 and 5, though
        // the right edge, 15.8, is nearer 16.
        out << qRound(line.box.x()) << '\t' << qRound(line.box.y()) << '\t' << qRound(line.box.width()) << '\t'
            << qRound(line.box.height()) << '\t' << line.text << "\n";
    }
    return 0;
}
