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

// A fixed set of recognition engines, one per worker thread, loaded once in the background and kept warm.
// Engines are not thread-safe; each stays on its own thread and takes jobs from one queue.
class OcrEnginePool
{
public:
    using Job = std::function<void(tesseract::TessBaseAPI &)>;

    OcrEnginePool(QString tessdata, int engines);
    ~OcrEnginePool();
    OcrEnginePool(const OcrEnginePool &) = delete;
    OcrEnginePool &operator=(const OcrEnginePool &) = delete;

    // Starts the threads, which load their engines in parallel; returns at once. Later calls do nothing.
    void start();
    // Blocks until every engine has loaded or failed; true when at least one can work.
    bool waitReady();
    int size() const { return m_count; }
    // Runs every job on some engine and blocks until all are done. Jobs for the same batch may run at once.
    void runAll(std::vector<Job> jobs);

private:
    void serve();

    QString m_tessdata;
    int m_count;
    std::vector<QThread *> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_loaded;
    std::deque<Job> m_queue;
    int m_settled = 0;
    int m_working = 0;
    bool m_started = false;
    bool m_stopping = false;
};
