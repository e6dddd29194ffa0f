#include "DrawCanvas.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace {

QPointF systemPointer()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    return QCursor::pos();
}

} // namespace

DrawCanvas::DrawCanvas(QObject *parent)
    : QObject(parent)
    , m_screens(systemScreens)
    , m_pointer(systemPointer)
{}

DrawCanvas::~DrawCanvas() = default;

void DrawCanvas::setScreens(std::function<QList<ScreenInfo>()> screens)
{
    m_screens = std::move(screens);
}

void DrawCanvas::setPointer(std::function<QPointF()> pointer)
{
    m_pointer = std::move(pointer);
}

QCoro::Task<std::optional<Drawing>> DrawCanvas::draw()
{
    const QList<ScreenInfo> screens = m_screens ? m_screens() : QList<ScreenInfo>();
    const QPointF pointer = m_pointer ? m_pointer() : QPointF();
    std::optional<ScreenInfo> chosen;
    for (const ScreenInfo &screen : screens) {
        if (QRectF(screen.geometry).contains(pointer)) {
            chosen = screen;
            break;
        }
    }
    if (!chosen && !screens.isEmpty())
        chosen = screens.first();
    if (!chosen)
        co_return std::nullopt;

    // Only one canvas at a time: an earlier one closes and its waiter gets nothing.
    if (isOpen() || m_waiter)
        finish(std::nullopt);

    m_cancelled = false;
    const ScreenInfo screen = *chosen;
    auto view = std::make_unique<CanvasView>(QSizeF(screen.geometry.size()));
    CanvasView *opened = view.get();
    connect(opened, &CanvasView::handedOver, this, [this, screen, opened](const CanvasView::Strokes &strokes) {
        if (m_view.get() != opened)
            return;
        if (strokes.isEmpty())
            finish(std::nullopt);
        else
            finish(Drawing{screen, strokes});
    });
    connect(opened, &CanvasView::cancelled, this, [this, opened] {
        if (m_view.get() != opened)
            return;
        m_cancelled = true;
        finish(std::nullopt);
    });
    m_view = std::move(view);
    m_screen = screen;
    Handoff<std::optional<Drawing>> handoff;
    m_waiter = handoff;
    Q_EMIT openChanged();

    // A named awaiter: GCC 12 destroys a temporary inside co_await twice.
    const std::optional<Drawing> drawing = co_await handoff;
    co_return drawing;
}

void DrawCanvas::finish(std::optional<Drawing> drawing)
{
    if (m_view) {
        // The view may be the one calling in; it goes once control returns to the event loop.
        m_view.release()->deleteLater();
        m_screen.reset();
        Q_EMIT openChanged();
    }
    // The waiting owner resumes from the event loop, not inside the caller of finish.
    if (const auto waiter = std::exchange(m_waiter, std::nullopt))
        waiter->deliver(std::move(drawing));
}

void DrawCanvas::handOver()
{
    if (m_view)
        m_view->handOver();
}
