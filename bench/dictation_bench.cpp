// dictation-bench WAV: runs the recogniser on a 16 kHz mono WAV file as the microphone would feed it
// (buffers of 1024 frames) and prints "rtf=<real-time factor>", then the final transcript, then
// "wall_rtf=<x>" and "load_ms=<model load>".
//
// rtf is the processor time the decoding took over the length of the audio: decoding runs on one thread,
// so this is its cost on one core, and other work on a shared machine does not inflate it the way it does
// the wall-clock figure. The model is loaded (and timed) before the clock starts, as the running
// application keeps its decoders between dictations.
#include "AudioInput.h"
#include "PocketSphinxRecognizer.h"
#include "ProcessTime.h"
#include "WavFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <condition_variable>
#include <cstdio>
#include <mutex>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dictation-bench WAV\n");
        return 2;
    }
    const auto samples = WavFile::readMono16k(QString::fromLocal8Bit(argv[1]));
    if (!samples) {
        std::fprintf(stderr, "not a 16 kHz mono 16-bit WAV file\n");
        return 1;
    }
    PocketSphinxRecognizer recognizer;
    if (!recognizer.isAvailable()) {
        std::fprintf(stderr, "speech model missing\n");
        return 1;
    }
    // Load the model once first, as the running application keeps its decoders.
    QElapsedTimer loading;
    loading.start();
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        auto warm = recognizer.recognize({}, [&](const RecognitionTask::Result &result) {
            if (result.isFinal || result.error) {
                std::lock_guard lock(mutex);
                finished = true;
                done.notify_one();
            }
        });
        warm->endAudio();
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return finished; });
    }

    const double loadMs = double(loading.nsecsElapsed()) / 1e6;

    std::mutex mutex;
    std::condition_variable done;
    std::optional<RecognitionTask::Result> final;
    QElapsedTimer timer;
    timer.start();
    const double processStart = processSeconds();
    auto task = recognizer.recognize({}, [&](const RecognitionTask::Result &result) {
        if (result.isFinal || result.error) {
            std::lock_guard lock(mutex);
            final = result;
            done.notify_one();
        }
    });
    for (qsizetype at = 0; at < samples->size(); at += 1024)
        task->append(samples->constData() + at, std::min<qsizetype>(1024, samples->size() - at));
    task->endAudio();
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return final.has_value(); });
    }
    const double processTime = processSeconds() - processStart;
    const double wallTime = double(timer.nsecsElapsed()) / 1e9;
    const double audioSeconds = double(samples->size()) / AudioInput::sampleRate;
    std::printf("rtf=%.4f\n%s\nwall_rtf=%.4f\nload_ms=%.0f\n", processTime / audioSeconds, qPrintable(final->text),
                wallTime / audioSeconds, loadMs);
    return final->error ? 1 : 0;
}
