/*
 * Finds a newer release, downloads and stages it, and hands the swap to a shell script that acts
 * once the app has ended. A check runs as a chain of coroutines on the GUI thread: the manifest is
 * fetched and judged, then the release is either announced or downloaded, with extraction and
 * verification done on a worker thread. The current state drives the rest: Downloading and Ready
 * turn new checks away, and the release kept in it is what the swap verifies against. Since the
 * updater can be destroyed while a coroutine waits, members are touched after a wait only once a
 * QPointer still holds.
 */
#include "Updates.h"

#include "BuildInfo.h"
#include "Clock.h"
#include "Defaults.h"
#include "HttpExchange.h"
#include "Language.h"
#include "Log.h"
#include "Notifier.h"
#include "RequestAuthoriser.h"
#include "UpdateManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroThread>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Written only after a usable manifest has been read, so a failed check leaves the earlier date in
// place across restarts.
const QString checkedAtKey = QStringLiteral("updatesCheckedAt");

// Runs work on a thread of its own and resumes on the GUI thread with its result. Callers hand the work in by
// std::ref: GCC 12 destroys a lambda temporary in a co_await expression twice.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> offThread(Work work)
{
    std::optional<std::invoke_result_t<Work>> result;
    // The thread writes through references into this coroutine's frame, so the frame must stay
    // until the thread has ended. With std::ref the callable itself lives in the caller's frame,
    // which waits here too.
    QThread *thread = QThread::create([&result, &work] { result = work(); });
    thread->start();
    // The thread's own wait, not its private finished signal: a coroutine of ours bound to that signal reads its
    // private tag through a null reference.
    co_await qCoro(thread).waitForFinished();
    // Returns only when the thread has really ended, so the result read below is complete.
    thread->wait();
    // This runs inside the thread object's own finished slot: it may only go once that slot has returned.
    thread->deleteLater();
    co_return std::move(*result);
}

// Tests the folder's own permission; renaming a folder also needs its parent writable, which is
// why canInstall asks about both.
bool writableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

QString Updates::swapScript()
{
    // Paths arrive as positional parameters, never pasted into the script text, so spaces or
    // quotes in them do no harm. kill -0 sends no signal and only asks whether the process exists.
    // The aside name carries the shell's own pid and sits beside the install, and the old copy is
    // deleted only after the new one has taken its place. If the first mv fails, the install stays
    // where it was and can still be reopened.
    return QStringLiteral("pid=\"$1\"; old=\"$2\"; new=\"$3\"; reopen=\"$4\"\n"
                          "while kill -0 \"$pid\" 2>/dev/null; do sleep 0.2; done\n"
                          "aside=\"$old.replaced-$$\"\n"
                          "if mv \"$old\" \"$aside\"; then\n"
                          "  if mv \"$new\" \"$old\"; then rm -rf \"$aside\"; else mv \"$aside\" \"$old\"; fi\n"
                          "fi\n"
                          "[ \"$reopen\" = 1 ] && \"$old/bin/vellmora-quibra\" >/dev/null 2>&1 &\n"
                          "exit 0");
}

// The date is read through m_services because the parameter has been moved from by then; this
// relies on m_services being declared before m_lastChecked.
Updates::Updates(Services services, Settings settings, QObject *parent)
    : QObject(parent)
    , m_services(std::make_unique<Services>(std::move(services)))
    , m_settings(std::move(settings))
    , m_lastChecked(m_services->defaults.date(checkedAtKey))
{}

// Leaves m_services null, which start, check and swapAfterQuit each test before doing anything.
Updates::Updates(QObject *parent)
    : QObject(parent)
{}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
Updates::~Updates() = default;

void Updates::start()
{
    if (!m_services)
        return;
    m_timer = m_services->clock.createTimer();
    m_timer->setSingleShot(true);
    // One timer serves both intervals: the first shot turns it into a repeating one. check returns
    // at its first wait, so the six hours count from the start of the first check, not its end.
    connect(m_timer.get(), &Timer::timeout, this, [this] {
        check(true);
        m_timer->setSingleShot(false);
        m_timer->start(21600s);
    });
    m_timer->start(20s);
}

QCoro::Task<> Updates::check(bool quiet)
{
    using Kind = State::Kind;
    // Failed and Available do not block, so a release whose download failed is tried again by the
    // next check.
    if (!m_services || m_state.kind == Kind::Downloading || m_state.kind == Kind::Ready)
        co_return;
    QPointer<Updates> self(this);
    // One check runs at a time; a second caller waits for checkEnded instead of sending another
    // request.
    if (m_inFlight) {
        co_await qCoro(this, &Updates::checkEnded);
        // A requested check that joined a quiet one which failed silently runs one of its own.
        if (!self || quiet || m_state.kind != Kind::Idle)
            co_return;
        if (m_inFlight) { // another joiner was first
            co_await qCoro(this, &Updates::checkEnded);
            co_return;
        }
    }
    m_inFlight = true;
    co_await run(quiet);
    if (!self)
        co_return;
    // Cleared before the signal: a joiner resumes on checkEnded and looks at the flag, and finding
    // it still set would wait for a second signal that is not coming.
    m_inFlight = false;
    Q_EMIT checkEnded();
}

QCoro::Task<> Updates::run(bool quiet)
{
    QPointer<Updates> self(this);
    // Without a manifest address there is nothing to ask: the check fails at once, as one without a connection.
    if (m_settings.manifestUrl.isEmpty() || !m_settings.manifestUrl.isValid()) {
        // A quiet failure goes back to Idle, which is also how a waiting requested check
        // recognises that it must run its own.
        setState({quiet ? State::Kind::Idle : State::Kind::Failed, std::nullopt});
        Log::write(QStringLiteral("update check failed"));
        co_return;
    }
    setState({State::Kind::Checking, std::nullopt});
    QNetworkRequest request(m_settings.manifestUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The manifest carries nothing of the user's: it goes out with no authorisation at all.
    m_services->authoriser.setBearer(request, std::nullopt);
    const HttpExchange::Result result =
        co_await HttpExchange::send(m_services->network, m_services->clock, request, "GET", {}, 15s);
    if (!self)
        co_return;
    std::optional<Release> release;
    if (result.status == 200)
        release = UpdateManifest::parse(result.body);
    // A bad status, an unreadable manifest and a page outside the permitted hosts all end here,
    // before the release reaches the state or a notification.
    if (!release || !UpdateManifest::isAllowed(release->url, m_settings.pageHosts)) {
        setState({quiet ? State::Kind::Idle : State::Kind::Failed, std::nullopt});
        Log::write(QStringLiteral("update check failed"));
        co_return;
    }
    setLastChecked(m_services->clock.now());
    m_services->defaults.setDate(checkedAtKey, *m_lastChecked);

    // With build 41 installed, a manifest naming 41 or 40 means up to date; only 42 or higher goes
    // on, so an older release is never offered.
    if (m_settings.currentBuild >= release->build) {
        setState({State::Kind::UpToDate, std::nullopt});
        co_return;
    }
    Log::write(QStringLiteral("update available build=") + QString::number(release->build));
    if (canInstall(*release)) {
        co_await fetch(*release);
    } else {
        setState({State::Kind::Available, release});
        announce(*release, false);
    }
}

// False is no error: the release is then only announced. fetch and stage rely on a true answer,
// since stage dereferences the archive address without testing it.
bool Updates::canInstall(const Release &release) const
{
    if (!release.dmg || !UpdateManifest::isAllowed(*release.dmg, {m_settings.archiveHost}))
        return false;
    // SHA-256 gives 32 bytes, two hexadecimal digits each, hence 64.
    if (!release.sha256 || release.sha256->size() != 64)
        return false;
    // In place of a code signature: a configured key and a signature to check against it.
    if (m_settings.publicKey.isEmpty() || !release.signature || release.signature->isEmpty())
        return false;
    // A self-contained per-user install of ours: a system install, an AppImage mount or a read-only
    // folder never replaces itself.
    const QString folder = m_settings.installFolder;
    if (folder.isEmpty() || folder.startsWith(QLatin1String("/usr/")) || folder.contains(QLatin1String("/.mount_")))
        return false;
    const std::optional<UpdateStaging::BuildInfoFile> info = UpdateStaging::readBuildInfo(folder);
    if (!info || info->appId != m_settings.appId)
        return false;
    // The swap renames the install folder within its parent, so both must be writable.
    return writableFolder(folder) && writableFolder(QFileInfo(folder).absolutePath());
}

// Takes the release by value, because a reference could dangle once the coroutine has waited.
QCoro::Task<> Updates::fetch(Release release)
{
    QPointer<Updates> self(this);
    // With no readable staged copy the optional is empty and equals no build, so the code goes
    // straight to the download.
    if (UpdateStaging::stagedBuild(m_settings.stagingFolder) == release.build) {
        // A copy from an earlier run is trusted only after its archive and build pass again.
        const QString folder = m_settings.stagingFolder;
        const QString key = m_settings.publicKey;
        const QString appId = m_settings.appId;
        // Captures copies and not the updater, which may be destroyed while the thread works.
        auto work = [=] { return UpdateStaging::recheck(folder, release, key, appId); };
        const std::optional<UpdateStaging::Error> refused = co_await offThread(std::ref(work));
        if (!self)
            co_return;
        if (!refused) {
            setState({State::Kind::Ready, release});
            announce(release, true);
            co_return;
        }
        // The refused recheck has already removed the staging folder; control falls through to a
        // fresh download.
        Log::write(QStringLiteral("update staged copy refused: ") + UpdateStaging::errorName(*refused));
    }
    setState({State::Kind::Downloading, release});
    const std::optional<UpdateStaging::Error> refused = co_await stage(release);
    if (!self)
        co_return;
    if (refused) {
        Log::write(QStringLiteral("update download failed: ") + UpdateStaging::errorName(*refused));
        // Available rather than Failed: the release exists, and the user can still get it from its
        // page.
        setState({State::Kind::Available, release});
        announce(release, false);
        co_return;
    }
    Log::write(QStringLiteral("update staged build=") + QString::number(release.build));
    setState({State::Kind::Ready, release});
    announce(release, true);
}

QCoro::Task<std::optional<UpdateStaging::Error>> Updates::stage(Release release)
{
    QPointer<Updates> self(this);
    const QString folder = m_settings.stagingFolder;
    // Clears whatever an earlier attempt or another build left, so extraction starts from an empty
    // place.
    QDir(folder).removeRecursively();
    if (!QDir().mkpath(folder))
        co_return UpdateStaging::Error::Write;
    const QUrl address = *release.dmg;
    const QString archive = UpdateStaging::archivePath(folder);
    const bool downloaded = co_await download(address, archive);
    if (!self)
        co_return UpdateStaging::Error::Write;
    // Every kind of download failure is reported as MissingApp, and the partial archive goes with
    // the folder.
    if (!downloaded) {
        QDir(folder).removeRecursively();
        co_return UpdateStaging::Error::MissingApp;
    }
    const QString key = m_settings.publicKey;
    const QString appId = m_settings.appId;
    const UpdateStaging::Limits limits = m_settings.limits;
    auto work = [=] { return UpdateStaging::stage(folder, release, key, appId, limits); };
    const std::optional<UpdateStaging::Error> refused = co_await offThread(std::ref(work));
    co_return refused;
}

// Leaves a partial file behind on failure for stage to remove. Nothing after the wait uses a
// member, so no QPointer is needed.
QCoro::Task<bool> Updates::download(QUrl url, QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        co_return false;
    QNetworkRequest request(url);
    m_services->authoriser.setBearer(request, std::nullopt);
    const HttpExchange::Transfer transfer =
        HttpExchange::start(m_services->network, request, "GET", {}, m_settings.archiveCap);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(transfer.reply,
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    // The archive goes straight to the file as it arrives; 120 s without a byte ends the download.
    QObject scope;
    std::unique_ptr<Timer> idle = m_services->clock.createTimer();
    idle->setSingleShot(true);
    bool writeFailed = false;
    // scope is the context of both connections, so they end with this frame, whose locals the
    // lambdas refer to.
    connect(idle.get(), &Timer::timeout, &scope, [&reply] { reply->abort(); });
    connect(reply.get(), &QNetworkReply::readyRead, &scope, [&] {
        // Restarted whenever data arrives, so the limit is on silence and not on total time: a
        // ten-minute download passes if no gap reaches 120 s.
        idle->start(120s);
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        const QByteArray bytes = reply->readAll();
        if (file.write(bytes) != bytes.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    idle->start(120s);
    // A reply that has already finished will not emit the signal again, and waiting for it would
    // never end.
    if (!reply->isFinished())
        co_await qCoro(reply.get(), &QNetworkReply::finished);
    idle->stop();
    // Picks up bytes that no readyRead has delivered; when none are left, zero written equals zero
    // expected.
    if (reply->error() == QNetworkReply::NoError && !writeFailed) {
        const QByteArray rest = reply->readAll();
        writeFailed = file.write(rest) != rest.size();
    }
    // Closing flushes buffered bytes, so the file's error is read only afterwards to catch a late
    // write failure such as a full disk.
    file.close();
    co_return reply->error() == QNetworkReply::NoError && !writeFailed && !*transfer.tooLarge &&
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 && file.error() == QFile::NoError;
}

void Updates::announce(const Release &release, bool ready)
{
    const QString key = ready ? QStringLiteral("updatesReadyAnnounced") : QStringLiteral("updatesAnnounced");
    // Each key stores the highest build announced: after 42, a check finding 42 again stays silent
    // and 43 speaks. Two keys let the same build be announced once as available and once as ready.
    if (m_services->defaults.integer(key).value_or(0) >= release.build)
        return;
    m_services->defaults.setInteger(key, release.build);
    m_services->notifier.show({QString::fromLatin1(notificationTag), trf("Ostrelle OS %@ is ready", release.version),
                               ready ? ::tr("Relaunch to update. Your data and permissions stay.")
                                     : ::tr("Open Settings › About to download it."),
                               ::tr("Open")});
}

// Runs the recheck on the calling thread, so it blocks until the archive and copy have been read.
// True means only that the script has started; it waits until this process ends, so the caller
// must still quit.
bool Updates::swapAfterQuit(bool reopen)
{
    if (!m_services || !m_state.release)
        return false;
    const QString staged = UpdateStaging::stagedApp(m_settings.stagingFolder);
    if (!QFileInfo::exists(staged))
        return false;
    // Once more just before the swap: the kept archive and the copy must still be what was verified.
    if (const auto refused = UpdateStaging::recheck(m_settings.stagingFolder, *m_state.release, m_settings.publicKey,
                                                    m_settings.appId)) {
        Log::write(QStringLiteral("update staged copy refused: ") + UpdateStaging::errorName(*refused));
        const Release release = *m_state.release;
        // The recheck has removed the copy, and leaving Ready lets a later check download it
        // again.
        setState({State::Kind::Available, release, true});
        return false;
    }
    // With sh -c, the first argument after the script becomes $0, so "swap" fills that place and
    // the pid, install folder, staged copy and reopen flag land in $1 to $4.
    const QStringList arguments{QStringLiteral("-c"),
                                swapScript(),
                                QStringLiteral("swap"),
                                QString::number(QCoreApplication::applicationPid()),
                                m_settings.installFolder,
                                staged,
                                reopen ? QStringLiteral("1") : QStringLiteral("0")};
    if (!m_services->startDetached(QStringLiteral("/bin/sh"), arguments)) {
        Log::write(QStringLiteral("update swap failed to start"));
        return false;
    }
    Log::write(QStringLiteral("update swap started reopen=") +
               (reopen ? QStringLiteral("true") : QStringLiteral("false")));
    return true;
}

QString Updates::currentVersion()
{
    return BuildInfo::version();
}

int Updates::currentBuild()
{
    // toInt gives 0 when the text is not a number.
    return BuildInfo::build().toInt();
}

void Updates::setLastChecked(const QDateTime &at)
{
    m_lastChecked = at;
    Q_EMIT lastCheckedChanged();
}

void Updates::setState(State state)
{
    // The comparison covers the release and copyRefused as well as the kind, so a change in any of
    // them is signalled and an identical state is not.
    if (state == m_state)
        return;
    // Assigned before the signal, so a listener calling state() sees the new value.
    m_state = state;
    Q_EMIT stateChanged();
}
