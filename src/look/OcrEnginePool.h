#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

class QThread;
namespace tesseract {
class TessBaseAPI;
}

// Recognition engines, one per worker thread, loaded in the background and kept warm once loaded. A few load at
// start; a batch of more jobs than engines adds engines up to the limit, which join the batch as each loads (about
// 20 MB each, so an idle application keeps only the few). Engines are not thread-safe; each stays on its own thread
// and takes jobs from one queue.
class OcrEnginePool
{
public:
    using Job = std::function<void(tesseract::TessBaseAPI &)>;

    // At most `engines` engines, of which `warm` load at start.
    OcrEnginePool(QString tessdata, int engines, int warm);
    ~OcrEnginePool();
    OcrEnginePool(const OcrEnginePool &) = delete;
    OcrEnginePool &operator=(const OcrEnginePool &) = delete;

    // Starts the warm engines' threads, which load them in parallel; returns at once. Later calls do nothing.
    void start();
    // Blocks until every engine started so far has loaded or failed; true when at least one can work.
    bool waitReady();
    // The most engines the pool grows to.
    int size() const { return m_count; }
    // The engines started so far, loaded or loading.
    int started() const;
    // Runs every job on some engine and blocks until all are done. Jobs for the same batch may run at once; a batch
    // of more jobs than engines starts more, up to size().
    void runAll(std::vector<Job> jobs);

private:
    void serve();
    // Starts engines until `wanted` are started (at most size()); the caller holds the mutex.
    void growTo(int wanted);

    QString m_tessdata;
    int m_count;
    int m_warm;
    std::vector<QThread *> m_threads;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_loaded;
    std::deque<Job> m_queue;
    int m_settled = 0;
    int m_working = 0;
    bool m_started = false;
    bool m_stopping = false;
};
