#include "TextReader.h"

#include "OcrEnginePool.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QLineF>
#include <QThread>
#include <QThreadPool>
#include <QVersionNumber>
#include <QtConcurrent>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Lines of ordinary screen text read as well at their own size as enlarged, at a fraction of the cost; only tiny
// ones are enlarged first.
constexpr int smallHeight = 10;
constexpr double enlargeSmall = 2.0;
// Below this mean confidence a "line" is an icon, a photo or a border the finder took for text.
constexpr float leastConfidence = 40.0f;

// The middle brightness of the pixels around a box: its background.
int backgroundAround(const QImage &grey, const QRect &box)
{
    std::array<int, 256> histogram{};
    int count = 0;
    const QRect ring = box.adjusted(-2, -2, 2, 2).intersected(grey.rect());
    auto add = [&](int x, int y) {
        ++histogram[grey.constScanLine(y)[x]];
        ++count;
    };
    for (int x = ring.left(); x <= ring.right(); ++x) {
        add(x, ring.top());
        add(x, ring.bottom());
    }
    for (int y = ring.top() + 1; y < ring.bottom(); ++y) {
        add(ring.left(), y);
        add(ring.right(), y);
    }
    int seen = 0;
    for (int value = 0; value < 256; ++value) {
        seen += histogram[value];
        if (seen * 2 >= count)
            return value;
    }
    return 255;
}

// The line alone on a plain margin of its own background, dark text on light, at a comfortable size.
struct Strip
{
    QImage image;
    QPoint origin; // the picture position of the strip's top-left corner, in picture pixels
    double enlargement = 1.0;
};

Strip stripFor(const QImage &grey, const QRect &box)
{
    const QRect inner = box.adjusted(-1, -1, 1, 1).intersected(grey.rect());
    const int background = backgroundAround(grey, box);
    const int margin = std::max(6, inner.height() / 2);
    QImage strip(inner.width() + 2 * margin, inner.height() + 2 * margin, QImage::Format_Grayscale8);
    strip.fill(background);
    for (int y = 0; y < inner.height(); ++y) {
        std::copy_n(grey.constScanLine(inner.top() + y) + inner.left(), inner.width(),
                    strip.scanLine(margin + y) + margin);
    }
    if (background < 128)
        strip.invertPixels();
    double enlargement = 1.0;
    if (inner.height() < smallHeight) {
        enlargement = enlargeSmall;
        strip =
            strip.scaled(int(std::lround(strip.width() * enlargement)), int(std::lround(strip.height() * enlargement)),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return {strip, inner.topLeft() - QPoint(margin, margin), enlargement};
}

QString cleaned(const char *utf8)
{
    return QString::fromUtf8(utf8).simplified();
}

// Recognises one strip; a strip much taller than its letters holds several lines and is read as a block.
QList<ScreenLine> readStrip(tesseract::TessBaseAPI &engine, const Strip &strip, bool block)
{
    QList<ScreenLine> lines;
    engine.SetImage(strip.image.constBits(), strip.image.width(), strip.image.height(), 1,
                    int(strip.image.bytesPerLine()));
    engine.SetSourceResolution(96);
    engine.SetPageSegMode(block ? tesseract::PSM_SINGLE_BLOCK : tesseract::PSM_SINGLE_LINE);
    if (engine.Recognize(nullptr) != 0) {
        engine.Clear();
        return lines;
    }
    // The iterator reads the engine's results, so it must be gone before Clear() frees them.
    if (std::unique_ptr<tesseract::ResultIterator> it(engine.GetIterator()); it) {
        do {
            if (it->Confidence(tesseract::RIL_TEXTLINE) < leastConfidence)
                continue;
            std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            const QString line = text ? cleaned(text.get()) : QString();
            if (line.isEmpty())
                continue;
            int left = 0, top = 0, right = 0, bottom = 0;
            it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom);
            const double k = strip.enlargement;
            lines.append({line, QRectF(strip.origin.x() + left / k, strip.origin.y() + top / k, (right - left) / k,
                                       (bottom - top) / k)});
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    engine.Clear();
    return lines;
}

} // namespace

TextReader::TextReader(QObject *parent)
    : TextReader(0, findTessdata(), parent)
{}

TextReader::TextReader(int engines, const QString &tessdata, QObject *parent)
    : QObject(parent)
    , m_pool(std::make_shared<OcrEnginePool>(tessdata, engines > 0 ? engines : std::max(1, QThread::idealThreadCount()),
                                             1))
    , m_readers(std::make_unique<QThreadPool>())
{
    m_readers->setThreadPriority(QThread::HighPriority);
    m_readers->setMaxThreadCount(2);
}

TextReader::~TextReader()
{
    // Readings still running keep the engines alive through their own share of the pool.
    m_readers->waitForDone();
}

QString TextReader::findTessdata()
{
    const auto holdsEnglish = [](const QString &dir) {
        return !dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/eng.traineddata"));
    };
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    for (const QString &candidate : {prefix, prefix + QStringLiteral("/tessdata")}) {
        if (!prefix.isEmpty() && holdsEnglish(candidate))
            return QDir::cleanPath(candidate);
    }
    // Debian keeps the data under the engine's version: /usr/share/tesseract-ocr/<version>/tessdata. Newest first.
    QDir shared(QStringLiteral("/usr/share/tesseract-ocr"));
    QStringList versions = shared.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    QStringList candidates;
    for (const QString &version : versions)
        candidates.append(shared.filePath(version) + QStringLiteral("/tessdata"));
    candidates << QStringLiteral("/usr/share/tessdata") << QStringLiteral("/usr/local/share/tessdata")
               << QStringLiteral("/usr/share/tesseract-ocr/tessdata");
    for (const QString &candidate : candidates) {
        if (holdsEnglish(candidate))
            return candidate;
    }
    return {};
}

void TextReader::warmUp()
{
    m_pool->start();
}

bool TextReader::waitUntilWarm() const
{
    return m_pool->waitReady();
}

int TextReader::engineCount() const
{
    return m_pool->size();
}

int TextReader::startedEngines() const
{
    return m_pool->started();
}

QCoro::Task<QList<ScreenLine>> TextReader::read(const QImage &image)
{
    m_pool->start();
    // The future is made before the await: GCC 12 destroys the captures of a lambda made inside a co_await
    // expression twice, and by-value coroutine parameters of shared types likewise. The task starts at once, so
    // the caller's image is still there when the lambda copies it.
    QFuture<QList<ScreenLine>> reading =
        QtConcurrent::run(m_readers.get(), [this, picture = image] { return readNow(picture); });
    // The awaited future resumes this coroutine on the caller's thread.
    const QList<ScreenLine> lines = co_await reading;
    co_return lines;
}

QList<ScreenLine> TextReader::readNow(const QImage &image) const
{
    if (image.isNull())
        return {};
    const QImage grey = prepare(image);
    return recognise(grey, LineFinder::find(grey));
}

QImage TextReader::prepare(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

QList<ScreenLine> TextReader::recognise(const QImage &grey, const QList<LineFinder::Line> &found) const
{
    std::vector<QList<ScreenLine>> results(size_t(found.size()));
    // The longest lines first, so that no engine is left with a long one at the end.
    std::vector<qsizetype> order(size_t(found.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return found[a].box.width() > found[b].box.width(); });
    std::vector<OcrEnginePool::Job> jobs;
    jobs.reserve(order.size());
    for (const qsizetype i : order) {
        jobs.push_back([&grey, &found, &results, i](tesseract::TessBaseAPI &engine) {
            const LineFinder::Line &line = found[i];
            const bool block = line.box.height() > line.markHeight * 19 / 10;
            results[size_t(i)] = readStrip(engine, stripFor(grey, line.box), block);
        });
    }
    m_pool->runAll(std::move(jobs));
    QList<ScreenLine> lines;
    for (const QList<ScreenLine> &part : results)
        lines.append(part);
    return lines;
}

QList<ScreenLine> TextReader::nearest(QList<ScreenLine> lines, QPointF point)
{
    std::stable_sort(lines.begin(), lines.end(), [point](const ScreenLine &a, const ScreenLine &b) {
        return QLineF(a.box.center(), point).length() < QLineF(b.box.center(), point).length();
    });
    return lines;
}
