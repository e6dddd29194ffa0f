// Draws the figures' pictures at build time: each SVG named on the command line becomes a square PNG with
// a transparent margin, in the small and the large size.
//
//     render_figures <output folder> <small size> <large size> <name>=<file.svg> ...
//
// writes <output folder>/Vellmoras/<name>.png and <output folder>/VellmorasLarge/<name>.png.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool render(QSvgRenderer &svg, int size, const QString &path)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A margin of a twelfth on each side keeps the figure clear of a round mask.
    const qreal margin = size / 12.0;
    svg.render(&painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QTextStream err(stderr);
    bool smallOk = false;
    bool largeOk = false;
    if (arguments.size() < 4) {
        err << "usage: render_figures <output folder> <small size> <large size> <name>=<file.svg> ...\n";
        return 2;
    }
    const QDir out(arguments.takeFirst());
    const int small = arguments.takeFirst().toInt(&smallOk);
    const int large = arguments.takeFirst().toInt(&largeOk);
    if (!smallOk || !largeOk || small <= 0 || large <= 0) {
        err << "sizes must be positive whole numbers\n";
        return 2;
    }
    if (!out.mkpath(QStringLiteral("Vellmoras")) || !out.mkpath(QStringLiteral("VellmorasLarge"))) {
        err << "cannot create the output folders\n";
        return 1;
    }
    for (const QString &pair : arguments) {
        const qsizetype split = pair.indexOf(u'=');
        if (split <= 0) {
            err << "not <name>=<file.svg>: " << pair << "\n";
            return 2;
        }
        const QString name = pair.left(split);
        QSvgRenderer svg(pair.mid(split + 1));
        if (!svg.isValid()) {
            err << "cannot read " << pair.mid(split + 1) << "\n";
            return 1;
        }
        if (!render(svg, small, out.filePath(QStringLiteral("Vellmoras/%1.png").arg(name))) ||
            !render(svg, large, out.filePath(QStringLiteral("VellmorasLarge/%1.png").arg(name)))) {
            err << "cannot write the pictures of " << name << "\n";
            return 1;
        }
    }
    return 0;
}
