#include "PocketSphinxRecognizer.h"

#include <QFileInfo>
#include <QList>

#include <pocketsphinx.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace {

const auto kDomain = QStringLiteral("PocketSphinx");
constexpr int kPartialEvery = 8; // buffers between two partial results (about half a second)

// One recognition on its own worker thread.
class PocketSphinxTask : public RecognitionTask
{
public:
    PocketSphinxTask(std::shared_ptr<PocketSphinxRecognizer::Pool> pool, Handler handler)
        : m_pool(std::move(pool))
        , m_handler(std::move(handler))
    {
        m_thread = std::thread([this] { run(); });
    }

    ~PocketSphinxTask() override
    {
        cancel();
        m_thread.join();
    }

    void append(const float *samples, qsizetype frames) override
    {
        std::vector<int16> chunk(size_t(std::max<qsizetype>(frames, 0)));
        for (size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = int16(std::clamp(samples[i] * 32768.0f, -32768.0f, 32767.0f));
        {
            std::lock_guard lock(m_mutex);
            if (m_ended || m_cancelled)
                return;
            m_queue.push_back(std::move(chunk));
        }
        m_wake.notify_one();
    }

    void endAudio() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_ended = true;
        }
        m_wake.notify_one();
    }

    void cancel() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_cancelled = true;
            m_queue.clear();
        }
        m_wake.notify_one();
    }

private:
    void report(const Result &result)
    {
        std::lock_guard lock(m_mutex);
        if (!m_cancelled && m_handler)
            m_handler(result);
    }

    void run()
    {
        ps_decoder_t *ps = m_pool->take();
        if (!ps) {
            report({{}, false, Error{kDomain, 1}});
            return;
        }
        if (ps_start_utt(ps) < 0) {
            m_pool->give(ps);
            report({{}, false, Error{kDomain, 2}});
            return;
        }
        QString lastPartial;
        int sincePartial = 0;
        bool cancelled = false;
        for (;;) {
            std::vector<int16> chunk;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_cancelled || m_ended || !m_queue.empty(); });
                if (m_cancelled) {
                    cancelled = true;
                    break;
                }
                if (m_queue.empty())
                    break; // ended and drained
                chunk = std::move(m_queue.front());
                m_queue.pop_front();
            }
            if (!chunk.empty())
                ps_process_raw(ps, chunk.data(), chunk.size(), FALSE, FALSE);
            if (++sincePartial >= kPartialEvery) {
                sincePartial = 0;
                int32 score = 0;
                const char *hyp = ps_get_hyp(ps, &score);
                const QString text = hyp ? QString::fromUtf8(hyp).trimmed() : QString();
                if (!text.isEmpty() && text != lastPartial) {
                    lastPartial = text;
                    report({text, false, std::nullopt});
                }
            }
        }
        ps_end_utt(ps);
        if (!cancelled) {
            int32 score = 0;
            const char *hyp = ps_get_hyp(ps, &score);
            report({hyp ? QString::fromUtf8(hyp).trimmed() : QString(), true, std::nullopt});
        }
        m_pool->give(ps);
    }

    std::shared_ptr<PocketSphinxRecognizer::Pool> m_pool;
    Handler m_handler;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::vector<int16>> m_queue;
    bool m_ended = false;
    bool m_cancelled = false;
    std::thread m_thread;
};

} // namespace

PocketSphinxRecognizer::Pool::~Pool()
{
    for (ps_decoder_t *decoder : idle)
        ps_free(decoder);
}

ps_decoder_t *PocketSphinxRecognizer::Pool::take()
{
    {
        std::lock_guard lock(mutex);
        if (!idle.empty()) {
            ps_decoder_t *decoder = idle.back();
            idle.pop_back();
            return decoder;
        }
    }
    const QByteArray hmm = (modelFolder + QStringLiteral("/en-us")).toLocal8Bit();
    const QByteArray lm = (modelFolder + QStringLiteral("/en-us.lm.bin")).toLocal8Bit();
    const QByteArray dict = (modelFolder + QStringLiteral("/cmudict-en-us.dict")).toLocal8Bit();
    // Departures from the stock search, measured on recordings of read speech (bench/dictation-compare.sh):
    // at most 4000 active models a frame bounds the cost of loud or noisy audio (the stock limit let a clipped
    // clip decode slower than real time; 3000 cost words); the lattice comes straight from the first pass,
    // without the flat second pass, which was slower and no more accurate there; a language weight of 5.5
    // instead of 6.5 lets the acoustic evidence overrule the language model more often, which gave a fifth
    // fewer word errors than the stock search with no file worse; and the narrower word-exit beam pays for the
    // extra word ends that lower weight lets through, at no cost in words there.
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                   dict.constData(), "-maxhmmpf", "4000", "-fwdflat", "no", "-lw", "5.5", "-wbeam",
                                   "1e-25", "-logfn", "/dev/null", nullptr);
    if (!config)
        return nullptr;
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config);
    return decoder;
}

void PocketSphinxRecognizer::Pool::give(ps_decoder_t *decoder)
{
    std::lock_guard lock(mutex);
    idle.push_back(decoder);
}

PocketSphinxRecognizer::PocketSphinxRecognizer(QString modelFolder)
    : m_pool(std::make_shared<Pool>())
{
    m_pool->modelFolder = std::move(modelFolder);
}

PocketSphinxRecognizer::~PocketSphinxRecognizer() = default;

QString PocketSphinxRecognizer::defaultModelFolder()
{
    return QStringLiteral(VQ_POCKETSPHINX_MODEL_DIR "/en-us");
}

bool PocketSphinxRecognizer::isAvailable() const
{
    const QString folder = m_pool->modelFolder;
    return QFileInfo(folder + QStringLiteral("/en-us")).isDir() &&
           QFileInfo::exists(folder + QStringLiteral("/en-us.lm.bin")) &&
           QFileInfo::exists(folder + QStringLiteral("/cmudict-en-us.dict"));
}

std::unique_ptr<RecognitionTask> PocketSphinxRecognizer::recognize(const Request &request,
                                                                   RecognitionTask::Handler handler)
{
    Q_UNUSED(request)
    return std::make_unique<PocketSphinxTask>(m_pool, std::move(handler));
}
