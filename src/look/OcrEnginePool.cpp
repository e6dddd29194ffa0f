#include "OcrEnginePool.h"

#include "Log.h"

#include <QThread>

#include <tesseract/baseapi.h>

#include <dlfcn.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The engine's OpenMP loops would start their own threads inside each of ours and fight over the cores (several
// times slower than one thread per engine). OMP_THREAD_LIMIT is read when the runtime loads, before main, so the
// setting is made per thread instead: no nested parallel region on a thread that allows no active level.
void keepOpenMpOnThisThread()
{
    using SetInt = void (*)(int);
    if (auto setLevels = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels")))
        setLevels(0);
    if (auto setThreads = reinterpret_cast<SetInt>(dlsym(RTLD_DEFAULT, "omp_set_num_threads")))
        setThreads(1);
}

std::unique_ptr<tesseract::TessBaseAPI> loadEngine(const QString &tessdata)
{
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // No dictionaries: screen text is names, numbers and code as often as words, and reading is to stay literal.
    const std::vector<std::string> names{"load_system_dawg",  "load_freq_dawg",   "load_punc_dawg", "load_number_dawg",
                                         "load_unambig_dawg", "load_bigram_dawg", "debug_file"};
    const std::vector<std::string> values{"0", "0", "0", "0", "0", "0", "/dev/null"};
    const QByteArray path = tessdata.toLocal8Bit();
    if (tessdata.isEmpty() ||
        engine->Init(path.constData(), "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) != 0)
        return nullptr;
    // Pictures come with their polarity already made dark-on-light.
    engine->SetVariable("tessedit_do_invert", "0");
    // A first small recognition fills the engine's buffers, so the first look pays nothing for it.
    std::vector<unsigned char> blank(64 * 32, 255);
    engine->SetImage(blank.data(), 64, 32, 1, 64);
    engine->SetSourceResolution(96);
    engine->Recognize(nullptr);
    engine->Clear();
    return engine;
}

} // namespace

OcrEnginePool::OcrEnginePool(QString tessdata, int engines, int warm)
    : m_tessdata(std::move(tessdata))
    , m_count(std::max(1, engines))
    , m_warm(std::clamp(warm, 1, m_count))
{}

OcrEnginePool::~OcrEnginePool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (QThread *thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

void OcrEnginePool::start()
{
    std::lock_guard lock(m_mutex);
    if (m_started)
        return;
    m_started = true;
    growTo(m_warm);
}

void OcrEnginePool::growTo(int wanted)
{
    // Engines that failed to load once fail again: no more are tried.
    if (m_settled > 0 && m_working == 0)
        return;
    for (int i = int(m_threads.size()); i < std::min(wanted, m_count); ++i) {
        QThread *thread = QThread::create([this] { serve(); });
        thread->setObjectName(QStringLiteral("ocr-engine-%1").arg(i));
        // Reading is work the user waits for.
        thread->start(QThread::HighPriority);
        m_threads.push_back(thread);
    }
}

int OcrEnginePool::started() const
{
    std::lock_guard lock(m_mutex);
    return int(m_threads.size());
}

bool OcrEnginePool::waitReady()
{
    start();
    std::unique_lock lock(m_mutex);
    m_loaded.wait(lock, [this] { return m_settled == int(m_threads.size()); });
    return m_working > 0;
}

void OcrEnginePool::serve()
{
    keepOpenMpOnThisThread();
    std::unique_ptr<tesseract::TessBaseAPI> engine = loadEngine(m_tessdata);
    {
        std::lock_guard lock(m_mutex);
        ++m_settled;
        if (engine)
            ++m_working;
        else if (m_settled == int(m_threads.size()) && m_working == 0)
            Log::write(QStringLiteral("ocr engine unavailable"));
    }
    m_loaded.notify_all();
    if (!engine)
        return;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                break;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        job(*engine);
    }
    engine->End();
}

void OcrEnginePool::runAll(std::vector<Job> jobs)
{
    if (jobs.empty())
        return;
    start();
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    size_t remaining = jobs.size();
    {
        std::unique_lock lock(m_mutex);
        // The engines added now join the batch as each loads; the loaded ones start on it at once.
        growTo(int(std::min<size_t>(jobs.size(), size_t(m_count))));
        m_loaded.wait(lock, [this] { return m_working > 0 || m_settled == int(m_threads.size()); });
        if (m_working == 0)
            return;
        for (Job &job : jobs) {
            m_queue.push_back([&, job = std::move(job)](tesseract::TessBaseAPI &engine) {
                job(engine);
                std::lock_guard doneLock(doneMutex);
                if (--remaining == 0)
                    doneSignal.notify_all();
            });
        }
    }
    m_wake.notify_all();
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return remaining == 0; });
}
