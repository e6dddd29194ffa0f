#include "KnownText.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

// Paints the known lines and says "shown" on its standard output once the first frame is on the screen; says
// "escape" there for every Escape press that reaches it.
class KnownTextWindow : public QRasterWindow
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
            std::puts("escape");
            std::fflush(stdout);
        }
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
        painter.setFont(KnownText::font());
        painter.setPen(QColor(0x11, 0x11, 0x11));
        const QFontMetrics metrics(KnownText::font());
        const QStringList lines = KnownText::lines();
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(KnownText::lineBox(i).left(), KnownText::lineBox(i).top() + metrics.ascent(), lines[i]);
        painter.end();
        if (!m_announced) {
            m_announced = true;
            // After this paint has reached the server, not before.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::puts("shown");
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
    }

private:
    bool m_announced = false;
};

} // namespace

// A plain window of known text for the end-to-end look; it runs until it is terminated.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    KnownTextWindow window;
    window.setTitle(KnownText::title);
    window.setGeometry(KnownText::frame);
    window.show();
    return app.exec();
}
