#include "X11ScreenCapture.h"

#include <QCoroFuture>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QtConcurrent>

#include <xcb/damage.h>
#include <xcb/shape.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The longest the picture waits for other clients to repaint what our hidden windows covered; a client that
// never repaints (hung, or covered there by yet another window) costs this much, and no more.
constexpr std::chrono::milliseconds repaintLimit{250};

ScreenInfo infoOf(const QScreen *screen)
{
    return ScreenInfo{screen->name(), screen->geometry(), screen->devicePixelRatio()};
}

struct Connection
{
    xcb_connection_t *connection = nullptr;
    int screenNumber = 0;

    explicit Connection(const QByteArray &display)
    {
        connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
        if (!ok())
            return;
        // Asked together up front instead of one round trip each on the first grab.
        xcb_prefetch_extension_data(connection, &xcb_shape_id);
        xcb_prefetch_extension_data(connection, &xcb_damage_id);
        xcb_prefetch_extension_data(connection, &xcb_shm_id);
    }
    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool ok() const { return connection && !xcb_connection_has_error(connection); }

    xcb_screen_t *screen() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; it.rem; xcb_screen_next(&it), ++i) {
            if (i == screenNumber)
                return it.data;
        }
        return nullptr;
    }
};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

// The child of the root that holds the window: the window itself when unmanaged, else the manager's frame.
xcb_window_t topLevelOf(xcb_connection_t *c, xcb_window_t window, xcb_window_t root)
{
    xcb_window_t current = window;
    for (int depth = 0; depth < 16; ++depth) {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, current), nullptr));
        if (!tree)
            return XCB_WINDOW_NONE;
        if (tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return current;
        current = tree->parent;
    }
    return current;
}

// A window made invisible for the grab, with what restores its shape.
struct HiddenWindow
{
    xcb_window_t window = XCB_WINDOW_NONE;
    QRect frame; // on the root, border included
    bool wasShaped = false;
    std::vector<xcb_rectangle_t> rectangles;

    // What the window showed of the screen, and so what others must paint once it is gone.
    QRegion covered() const
    {
        if (!wasShaped)
            return frame;
        QRegion region;
        for (const xcb_rectangle_t &r : rectangles)
            region += QRect(r.x, r.y, r.width, r.height);
        return region.translated(frame.topLeft());
    }
};

std::vector<HiddenWindow> hideWindows(xcb_connection_t *c, xcb_window_t root, const QRect &area,
                                      const QList<quint32> &windows)
{
    std::vector<HiddenWindow> hidden;
    const auto shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (!shape || !shape->present)
        return hidden;
    std::vector<xcb_window_t> seen;
    for (const quint32 id : windows) {
        const xcb_window_t top = topLevelOf(c, id, root);
        if (top == XCB_WINDOW_NONE || std::find(seen.begin(), seen.end(), top) != seen.end())
            continue;
        seen.push_back(top);
        auto attributes = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
        if (!geometry || !QRect(geometry->x, geometry->y, geometry->width, geometry->height).intersects(area))
            continue;
        HiddenWindow entry;
        entry.window = top;
        const int border = geometry->border_width;
        entry.frame = QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        auto extents = reply(xcb_shape_query_extents_reply(c, xcb_shape_query_extents(c, top), nullptr));
        entry.wasShaped = extents && extents->bounding_shaped;
        if (entry.wasShaped) {
            auto rects = reply(
                xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, top, XCB_SHAPE_SK_BOUNDING), nullptr));
            if (rects) {
                const xcb_rectangle_t *data = xcb_shape_get_rectangles_rectangles(rects.get());
                entry.rectangles.assign(data, data + xcb_shape_get_rectangles_rectangles_length(rects.get()));
            }
        }
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, top, 0, 0, 0,
                             nullptr);
        hidden.push_back(std::move(entry));
    }
    return hidden;
}

void restoreWindows(xcb_connection_t *c, const std::vector<HiddenWindow> &hidden)
{
    for (const HiddenWindow &entry : hidden) {
        if (entry.wasShaped) {
            xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, entry.window,
                                 0, 0, uint32_t(entry.rectangles.size()), entry.rectangles.data());
        } else {
            xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, entry.window, 0, 0, XCB_PIXMAP_NONE);
        }
    }
    xcb_flush(c);
}

void roundTrip(xcb_connection_t *c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Watches the screen's drawing from before our windows are hidden until the pictures others draw in their place
// are all there.
class RepaintWatch
{
public:
    RepaintWatch(xcb_connection_t *c, xcb_window_t root)
        : m_connection(c)
    {
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(c, &xcb_damage_id);
        if (!extension || !extension->present)
            return;
        m_firstEvent = extension->first_event;
        xcb_generic_error_t *error = nullptr;
        auto agreed = reply(xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), &error));
        std::free(error);
        if (!agreed)
            return;
        const xcb_damage_damage_t damage = xcb_generate_id(c);
        // Raw rectangles: every drawing's own rectangle, as it happens.
        if (auto failed = reply(xcb_request_check(
                c, xcb_damage_create_checked(c, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))))
            return;
        m_damage = damage;
        // A new damage reports its whole drawable once; the check above made that report arrive, and it goes.
        while (xcb_generic_event_t *event = xcb_poll_for_event(c))
            std::free(event);
    }
    ~RepaintWatch()
    {
        if (m_damage == XCB_NONE)
            return;
        xcb_damage_destroy(m_connection, m_damage);
        xcb_flush(m_connection);
    }
    RepaintWatch(const RepaintWatch &) = delete;
    RepaintWatch &operator=(const RepaintWatch &) = delete;

    // Returns once every pixel of the region has been drawn since the watch began (by the server's background or
    // by the clients that were sent the exposures), or at the deadline. Without the extension, once the server has
    // handled our requests: exposures are sent by then, though not necessarily painted.
    void waitUntilPainted(QRegion region, QDeadlineTimer deadline)
    {
        if (m_damage == XCB_NONE) {
            roundTrip(m_connection);
            return;
        }
        xcb_flush(m_connection);
        while (true) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == m_firstEvent + XCB_DAMAGE_NOTIFY) {
                    const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
                    region -= QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
                }
                std::free(event);
            }
            if (region.isEmpty() || deadline.hasExpired() || xcb_connection_has_error(m_connection))
                return;
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno != EINTR)
                return;
        }
    }

private:
    xcb_connection_t *m_connection;
    uint8_t m_firstEvent = 0;
    xcb_damage_damage_t m_damage = XCB_NONE; // none until the server made one
};

int bitsPerPixel(xcb_connection_t *c, uint8_t depth)
{
    xcb_format_iterator_t it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c));
    for (; it.rem; xcb_format_next(&it)) {
        if (it.data->depth == depth)
            return it.data->bits_per_pixel;
    }
    return 0;
}

// The parts of the hidden windows' places that another client must repaint once they are gone: where a viewable
// window lies below one and none above it. Elsewhere the root shows through, which the server paints itself while it
// handles the shape change, before any later request of ours; a window above was never exposed.
QRegion paintedByOthers(xcb_connection_t *c, xcb_window_t root, const QRect &area,
                        const std::vector<HiddenWindow> &hidden)
{
    QRegion uncovered;
    for (const HiddenWindow &entry : hidden)
        uncovered += entry.covered();
    uncovered = uncovered.intersected(area);
    auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
    if (!tree)
        return uncovered;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const size_t count = size_t(xcb_query_tree_children_length(tree.get()));
    // Every question first, then every answer: one round trip for all the windows.
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_geometry_cookie_t> geometries;
    for (size_t i = 0; i < count; ++i) {
        attributes.push_back(xcb_get_window_attributes(c, children[i]));
        geometries.push_back(xcb_get_geometry(c, children[i]));
    }
    // The children come bottom first: each hidden window exposes what was drawn below it, less what lies above.
    QRegion below;
    QRegion exposed;
    for (size_t i = 0; i < count; ++i) {
        auto attribute = reply(xcb_get_window_attributes_reply(c, attributes[i], nullptr));
        auto geometry = reply(xcb_get_geometry_reply(c, geometries[i], nullptr));
        const auto ours = std::find_if(hidden.begin(), hidden.end(),
                                       [&](const HiddenWindow &entry) { return entry.window == children[i]; });
        if (ours != hidden.end()) {
            exposed += ours->covered().intersected(below);
            continue;
        }
        if (!attribute || !geometry || attribute->map_state != XCB_MAP_STATE_VIEWABLE ||
            attribute->_class == XCB_WINDOW_CLASS_INPUT_ONLY)
            continue;
        const int border = geometry->border_width;
        const QRect frame(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
        // A window above the exposed parts keeps them covered.
        exposed -= frame;
        below += frame;
    }
    return exposed.intersected(uncovered);
}

} // namespace

struct X11ScreenCapture::Session
{
    std::mutex mutex;
    std::unique_ptr<Connection> x;
    // The segment the server writes pictures into, attached on both sides while the connection lasts; none until a
    // grab needs one, and never when the server refused it (a remote display).
    const uchar *memory = nullptr;
    size_t bytes = 0;
    xcb_shm_seg_t segment = 0;
    bool sharedRefused = false;
    // Whether the last attempt reached the display; read without the lock.
    std::atomic<bool> reachable{false};

    ~Session() { dropSegment(); }

    // The open connection, opened again when the server dropped it; none when the display cannot be reached.
    Connection *connect(const QByteArray &display)
    {
        if (!x || !x->ok()) {
            dropSegment();
            x = std::make_unique<Connection>(display);
            sharedRefused = false;
        }
        reachable = x->ok();
        return reachable ? x.get() : nullptr;
    }

    // A segment of at least `wanted` bytes attached on both sides; false when the server has no MIT-SHM or cannot
    // attach it, and the caller then asks the plain way.
    bool reserve(size_t wanted)
    {
        if (memory && bytes >= wanted)
            return true;
        if (sharedRefused || !x || !x->ok())
            return false;
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(x->connection, &xcb_shm_id);
        if (!extension || !extension->present) {
            sharedRefused = true;
            return false;
        }
        dropSegment();
        const int id = ::shmget(IPC_PRIVATE, wanted, IPC_CREAT | 0600);
        if (id < 0)
            return false;
        void *attached = ::shmat(id, nullptr, SHM_RDONLY);
        if (attached == reinterpret_cast<void *>(-1)) {
            ::shmctl(id, IPC_RMID, nullptr);
            return false;
        }
        const xcb_shm_seg_t made = xcb_generate_id(x->connection);
        auto refused =
            reply(xcb_request_check(x->connection, xcb_shm_attach_checked(x->connection, made, uint32_t(id), 0)));
        // Both sides have it attached (or never will): it goes once both let go, even should this process die.
        ::shmctl(id, IPC_RMID, nullptr);
        if (refused) {
            ::shmdt(attached);
            sharedRefused = true;
            return false;
        }
        memory = static_cast<const uchar *>(attached);
        bytes = wanted;
        segment = made;
        return true;
    }

    void dropSegment()
    {
        if (!memory)
            return;
        if (x && x->ok()) {
            xcb_shm_detach(x->connection, segment);
            xcb_flush(x->connection);
        }
        ::shmdt(memory);
        memory = nullptr;
        bytes = 0;
        segment = 0;
    }
};

namespace {

// The picture in the size asked; the source may be a view of the shared segment, so the result never shares it.
QImage resampled(const QImage &source, QSize size)
{
    if (source.size() == size)
        return source.copy();
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The area's pixels through the session's shared memory segment: the X server writes them in place instead of
// sending megabytes over the socket, several times faster on a busy machine. The image is a view of the segment,
// valid until the next grab. Nothing when the server has no MIT-SHM (a remote display) or cannot attach the segment;
// the caller then asks the plain way.
std::optional<QImage> sharedPicture(X11ScreenCapture::Session &session, xcb_window_t root, const QRect &area)
{
    const qsizetype stride = qsizetype(area.width()) * 4;
    const size_t bytes = size_t(stride) * size_t(area.height());
    if (!session.reserve(bytes))
        return std::nullopt;
    xcb_connection_t *c = session.x->connection;
    auto image = reply(xcb_shm_get_image_reply(c,
                                               xcb_shm_get_image(c, root, int16_t(area.x()), int16_t(area.y()),
                                                                 uint16_t(area.width()), uint16_t(area.height()), ~0u,
                                                                 XCB_IMAGE_FORMAT_Z_PIXMAP, session.segment, 0),
                                               nullptr));
    if (!image || (image->depth != 24 && image->depth != 32) || bitsPerPixel(c, image->depth) != 32 ||
        image->size < bytes)
        return std::nullopt;
    return QImage(session.memory, area.width(), area.height(), stride, QImage::Format_RGB32);
}

qint64 lapMs(QElapsedTimer &timer)
{
    const qint64 ms = timer.elapsed();
    timer.restart();
    return ms;
}

// Hands the news that the pixels are in to the main thread, while the caller's worker goes on.
void announce(const ScreenCapture::PixelsRead &pixelsRead)
{
    if (pixelsRead)
        QMetaObject::invokeMethod(QCoreApplication::instance(), pixelsRead, Qt::QueuedConnection);
}

CapturedImage grabRoot(X11ScreenCapture::Session &session, const QByteArray &display, const QRect &native, QSize size,
                       const QList<quint32> &exclude, const ScreenCapture::PixelsRead &pixelsRead)
{
    const std::lock_guard<std::mutex> turn(session.mutex);
    const Connection *x = session.connect(display);
    xcb_screen_t *screen = x ? x->screen() : nullptr;
    if (!screen)
        return {QImage(), QStringLiteral("Couldn't reach the X display.")};
    const QRect area = native.intersected(QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    if (area.isEmpty())
        return {QImage(), QStringLiteral("The screen lies outside the X display.")};

    CapturedImage result;
    QElapsedTimer timer;
    timer.start();
    std::optional<RepaintWatch> watch;
    if (!exclude.isEmpty())
        watch.emplace(x->connection, screen->root);
    const std::vector<HiddenWindow> hidden = hideWindows(x->connection, screen->root, area, exclude);
    if (!hidden.empty()) {
        const QRegion repainted = paintedByOthers(x->connection, screen->root, area, hidden);
        if (!repainted.isEmpty())
            watch->waitUntilPainted(repainted, QDeadlineTimer(repaintLimit));
    }
    watch.reset();
    result.repaintWaitMs = lapMs(timer);
    if (std::optional<QImage> shared = sharedPicture(session, screen->root, area)) {
        restoreWindows(x->connection, hidden);
        announce(pixelsRead);
        result.readMs = lapMs(timer);
        result.image = resampled(*shared, size);
        result.scaleMs = lapMs(timer);
        return result;
    }
    xcb_generic_error_t *error = nullptr;
    auto image = reply(
        xcb_get_image_reply(x->connection,
                            xcb_get_image(x->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(area.x()),
                                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), ~0u),
                            &error));
    restoreWindows(x->connection, hidden);
    if (!image) {
        const int code = error ? error->error_code : 0;
        std::free(error);
        return {QImage(), QStringLiteral("The X server refused the screen picture (error %1).").arg(code)};
    }
    if ((image->depth != 24 && image->depth != 32) || bitsPerPixel(x->connection, image->depth) != 32)
        return {QImage(), QStringLiteral("This display's colour depth (%1 bits) can't be captured.").arg(image->depth)};

    const uchar *data = xcb_get_image_data(image.get());
    const qsizetype stride = qsizetype(area.width()) * 4;
    if (xcb_get_image_data_length(image.get()) < stride * area.height())
        return {QImage(), QStringLiteral("The X server sent a short screen picture.")};
    announce(pixelsRead);
    result.readMs = lapMs(timer);
    result.image = resampled(QImage(data, area.width(), area.height(), stride, QImage::Format_RGB32), size);
    result.scaleMs = lapMs(timer);
    return result;
}

} // namespace

X11ScreenCapture::X11ScreenCapture(const QProcessEnvironment &environment, WindowList ownWindows)
    : m_environment(environment)
    , m_ownWindows(ownWindows ? std::move(ownWindows) : WindowList(visibleTopLevelWindows))
    , m_session(std::make_shared<Session>())
{}

QByteArray X11ScreenCapture::display() const
{
    return m_environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
}

QRect X11ScreenCapture::nativeFrame(const ScreenInfo &screen)
{
    // Qt places a screen's logical frame at its native top-left corner, with the size divided by the ratio.
    return QRect(screen.geometry.topLeft(), (QSizeF(screen.geometry.size()) * screen.scale).toSize());
}

void X11ScreenCapture::warmUp(const ScreenInfo &screen)
{
    if (unavailableReason())
        return;
    // Nothing waits for it: a grab that comes first simply takes its turn after it. The connection, the worker
    // thread and the shared memory are made now, and the server writes the screen into the memory once: its first
    // writing of fresh pages would otherwise cost the first look several times a later read. This process never
    // touches those pages here, so they do not count in its resident memory until a look reads them.
    QThreadPool::globalInstance()->start([session = m_session, display = display(), native = nativeFrame(screen)] {
        const std::lock_guard<std::mutex> turn(session->mutex);
        const Connection *x = session->connect(display);
        xcb_screen_t *root = x ? x->screen() : nullptr;
        if (!root)
            return;
        const QRect area = native.intersected(QRect(0, 0, root->width_in_pixels, root->height_in_pixels));
        if (!area.isEmpty())
            sharedPicture(*session, root->root, area);
    });
}

QList<WId> X11ScreenCapture::visibleTopLevelWindows()
{
    QList<WId> ids;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->handle())
            ids.append(window->winId());
    }
    return ids;
}

std::optional<QString> X11ScreenCapture::unavailableReason() const
{
    if (m_environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Translated where it is shown.
        return QString::fromUtf8(
            QT_TRID_NOOP("Screen capture isn't available under Wayland. Log in with an X11 session "
                         "to let Ostrelle OS see your screen."));
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("Screen capture needs an X11 display, and this session has none.");
    return std::nullopt;
}

QList<ScreenInfo> X11ScreenCapture::screens() const
{
    QList<ScreenInfo> list;
    for (const QScreen *screen : QGuiApplication::screens())
        list.append(infoOf(screen));
    return list;
}

std::optional<ScreenInfo> X11ScreenCapture::primaryScreen() const
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return infoOf(screen);
    return std::nullopt;
}

QPointF X11ScreenCapture::pointer() const
{
    return QCursor::pos();
}

QCoro::Task<CaptureDisplays> X11ScreenCapture::displays()
{
    const QByteArray display = this->display();
    // Opening a connection of our own is where the X server can refuse us (authorisation, security extension); a
    // connection that was open at the last grab is asked again by the next one.
    bool reachable = m_session->reachable;
    if (!reachable) {
        // Futures are made before the await: GCC 12 destroys the captures of a lambda made inside co_await twice.
        QFuture<bool> probe = QtConcurrent::run([session = m_session, display] {
            const std::lock_guard<std::mutex> turn(session->mutex);
            return session->connect(display) != nullptr;
        });
        reachable = co_await probe;
    }
    CaptureDisplays result;
    if (!reachable) {
        result.refusal = QStringLiteral("cannot open X display ") + QString::fromLocal8Bit(display);
        co_return result;
    }
    for (const QScreen *screen : QGuiApplication::screens())
        result.names.append(screen->name());
    co_return result;
}

QCoro::Task<CapturedImage> X11ScreenCapture::grab(const ScreenInfo &screen, QSize size, const PixelsRead &pixelsRead)
{
    const QRect native = nativeFrame(screen);
    QList<quint32> exclude;
    for (const WId id : m_ownWindows())
        exclude.append(quint32(id));
    QFuture<CapturedImage> grabbing =
        QtConcurrent::run([session = m_session, display = display(), native, size, exclude, pixelsRead] {
            return grabRoot(*session, display, native, size, exclude, pixelsRead);
        });
    co_await grabbing;
    // Taken out of the future rather than copied: the picture is then held once, and the cursor's mark painted on it
    // later never has to copy all of it first.
    co_return grabbing.takeResult();
}
