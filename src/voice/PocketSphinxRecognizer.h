#pragma once

#include "SpeechRecognizer.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

struct ps_decoder_s;

// US-English recognition on this computer with PocketSphinx and Debian's model, with a search bounded
// for speed (see Pool::take). Each recognition runs on a worker thread of its own with a decoder taken from a small
// pool (loading one takes a moment, so decoders are kept for the next dictation). The statistical
// language model cannot take hint words, so contextual strings are accepted and not used.
class PocketSphinxRecognizer : public SpeechRecognizer
{
public:
    // The folder holding "en-us", "en-us.lm.bin" and "cmudict-en-us.dict".
    explicit PocketSphinxRecognizer(QString modelFolder = defaultModelFolder());
    ~PocketSphinxRecognizer() override;

    static QString defaultModelFolder();

    bool isAvailable() const override;
    bool supportsOnDeviceRecognition() const override { return true; }
    std::unique_ptr<RecognitionTask> recognize(const Request &request, RecognitionTask::Handler handler) override;

    // The decoder pool, shared with running tasks so that it outlives the recogniser if need be.
    struct Pool
    {
        QString modelFolder;
        std::mutex mutex;
        std::vector<ps_decoder_s *> idle;

        ~Pool();
        // A decoder ready for an utterance; null when the model cannot be loaded.
        ps_decoder_s *take();
        void give(ps_decoder_s *decoder);
    };

private:
    std::shared_ptr<Pool> m_pool;
};
