/*
 * Draws the streak as a picture to share and writes it as a PNG into a folder. values gathers the
 * numbers from the stores at one moment, draw lays them out from top to bottom without touching
 * the stores, and write puts the finished picture under a name made from the streak. In draw a
 * running top carries the position down the column, so a change to one element's height moves what
 * follows it. A failed write shows as an empty result.
 */
#include "StreakShareCard.h"

#include "Momentum.h"
#include "Streaks.h"

#include "Clock.h"
#include "Font.h"
#include "Language.h"
#include "Symbol.h"
#include "Theme.h"
#include "TodayStore.h"
#include "Typography.h"

#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

QColor gold()
{
    return Theme::colour(Theme::Colour::Gold, true);
}

QColor goldSoft()
{
    return Theme::colour(Theme::Colour::GoldSoft, true);
}

QColor alpha(QColor colour, double a)
{
    colour.setAlphaF(float(a));
    return colour;
}

// Full colour up to from, then fading to clear at to. The gradient's last stop goes on past its
// edge, so filling the whole picture paints nothing outside the circle.
void glow(QPainter &painter, QPointF centre, double from, double to, const QColor &colour)
{
    QRadialGradient gradient(centre, to);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(from / to, colour);
    gradient.setColorAt(1, alpha(colour, 0));
    painter.fillRect(QRectF(0, 0, StreakShareCard::width, StreakShareCard::height), gradient);
}

QFont tracked(QFont font, double spacing)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// Draws text centred on a line at top; gives the line's height.
double centred(QPainter &painter, const QString &text, const QFont &font, double top, const QBrush &ink)
{
    const QFontMetricsF metrics(font);
    // Filled as a path so that the ink can be a gradient. addText wants the baseline, hence the
    // ascent added to top.
    QPainterPath path;
    const double x = (StreakShareCard::width - metrics.horizontalAdvance(text)) / 2;
    path.addText(QPointF(x, top + metrics.ascent()), font, text);
    painter.fillPath(path, ink);
    return metrics.height();
}

} // namespace

QString StreakShareCard::dateText(QDate date)
{
    // The interface language's long date without the weekday, its month abbreviated: "Mar 20, 2026", "20. März 2026".
    const QLocale locale(AppLanguage::interfaceLocalisations().value(0, u"en"_s));
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Four d's are the weekday, while d and dd are the day: dddd, MMMM d, yyyy becomes MMMM d,
    // yyyy, then MMM d, yyyy. A weekday at the end leaves a space, which trimmed takes off.
    static const QRegularExpression weekday(u"d{4}[,\\s]*"_s);
    format.remove(weekday);
    format.replace(u"MMMM"_s, u"MMM"_s);
    return locale.toString(date, format.trimmed());
}

StreakShareCard::Values StreakShareCard::values(const TodayStore &today, const KeptDays &kept, const Clock &clock)
{
    const QDateTime now = clock.now();
    const Streaks::Result streak = Streaks::compute(today, kept, now);
    Values result;
    result.streak = streak.days;
    // Keeps the best from falling below the running streak: a streak of 12 with a best of 9 gives
    // 12.
    result.best = std::max(streak.best, streak.days);
    result.shields = streak.shields;
    result.zovoz = today.zovozScore(today.today(), now);
    result.keptThisWeek = Momentum::keptCount(7, 0, today);
    result.date = now.date();
    return result;
}

QString StreakShareCard::zovozText(std::optional<int> zovoz)
{
    return zovoz ? QString::number(*zovoz) : u"—"_s;
}

QString StreakShareCard::shieldsText(int shields)
{
    // One mark per shield, at most mostShields of them, so the text's length stays bounded; 0 or
    // less gives the digit 0.
    return shields > 0 ? QString(std::min(shields, Streaks::mostShields), u'◆') : u"0"_s;
}

QString StreakShareCard::weekText(int kept)
{
    return QString::number(kept) + u"/7"_s;
}

QString StreakShareCard::alignedText(int streak)
{
    return streak == 1 ? ::tr("DAY ALIGNED") : ::tr("DAYS ALIGNED");
}

QString StreakShareCard::fileName(int streak)
{
    return u"torvanel-streak-"_s + QString::number(streak) + u".png"_s;
}

QImage StreakShareCard::draw(const Values &values, double textFactor)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(1);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // A new QImage holds undefined pixels, so this opaque fill over the whole area has to come
    // before the glows, which blend with it.
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, QColor::fromRgbF(0.06f, 0.05f, 0.09f));
    background.setColorAt(1, QColor::fromRgbF(0.02f, 0.02f, 0.04f));
    painter.fillRect(picture.rect(), background);
    glow(painter, QPointF(0.5 * width, 0.38 * height), 10, 620, alpha(gold(), 0.35));
    glow(painter, QPointF(0.1 * width, height), 10, 700, alpha(Theme::colour(Theme::Colour::Violet, true), 0.28));

    const double margin = 80;
    // textFactor scales the type only; the picture, its margins and the flame keep their size. The
    // serif sizes go through Font::serifSize, so the number's gradient below uses it too.
    const auto mono = [textFactor](double nominal) {
        return Typography::font(Font::monoFace(Font::Semibold), nominal * textFactor);
    };
    const auto serif = [textFactor](double nominal) {
        return Typography::font(Font::serifFace(Font::SerifLight), Font::serifSize(nominal, textFactor));
    };

    // The header: the brand on the left, the date on the right.
    const QFont brand = serif(64);
    const QFontMetricsF brandMetrics(brand);
    painter.setFont(brand);
    painter.setPen(goldSoft());
    painter.drawText(QPointF(margin, margin + brandMetrics.ascent()), ::tr("Torvanel"));
    const QFont dateFont = mono(30);
    const QString date = dateText(values.date);
    painter.setFont(dateFont);
    painter.setPen(alpha(Qt::white, 0.6));
    const QFontMetricsF dateMetrics(dateFont);
    painter.drawText(QPointF(width - margin - dateMetrics.horizontalAdvance(date),
                             margin + brandMetrics.ascent() - brandMetrics.descent() / 2),
                     date);

    // Everything below stands centred in the column under the header.
    double top = margin + brandMetrics.height() + 60;
    const int flameSize = 150;
    QImage flame = Symbol::render(u"flame.fill"_s, Qt::white, flameSize);
    {
        // SourceIn keeps the flame's alpha and swaps its white for the gradient. The braces end
        // this painter before the image is drawn.
        QPainter tint(&flame);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QLinearGradient fire(0, 0, 0, flameSize);
        fire.setColorAt(0, goldSoft());
        fire.setColorAt(0.5, QColor(255, 149, 0));
        fire.setColorAt(1, gold());
        tint.fillRect(flame.rect(), fire);
    }
    painter.drawImage(QPointF((width - flameSize) / 2.0, top), flame);
    // The number's line starts 30 pixels above the lower edge of the flame's image, so the two may
    // overlap.
    top += flameSize - 30;

    // Made after top has moved, as the gradient is in picture coordinates and has to run over the
    // number itself.
    QLinearGradient numberInk(0, top, 0, top + Font::serifSize(320, textFactor));
    numberInk.setColorAt(0, Qt::white);
    numberInk.setColorAt(1, goldSoft());
    top += centred(painter, QString::number(values.streak), serif(320), top, numberInk) * 0.92;
    top += centred(painter, alignedText(values.streak), tracked(mono(40), 10), top, gold()) + 40;

    // The stats panel.
    const QFont valueFont = serif(64);
    const QFont labelFont = tracked(mono(22), 4);
    // 34 above and below, with 10 between value and label; the 34 and the 68 in the column
    // rectangle repeat this padding and have to change with it.
    const double panelHeight = 34 + QFontMetricsF(valueFont).height() + 10 + QFontMetricsF(labelFont).height() + 34;
    const QRectF panel(margin, top, width - 2 * margin, panelHeight);
    painter.setPen(QPen(alpha(gold(), 0.35), 2));
    painter.setBrush(alpha(Qt::white, 0.06));
    // The pen, 2 wide, is centred on the outline, so moving in by 1 keeps the whole border inside
    // the panel.
    painter.drawRoundedRect(panel.adjusted(1, 1, -1, -1), 40, 40);
    const QList<std::pair<QString, QString>> stats{
        {zovozText(values.zovoz), ::tr("ZOVOZ")},
        {weekText(values.keptThisWeek), ::tr("THIS WEEK")},
        {QString::number(values.best), ::tr("BEST")},
        {shieldsText(values.shields), ::tr("SHIELDS")},
    };
    const double cell = panel.width() / double(stats.size());
    for (qsizetype i = 0; i < stats.size(); ++i) {
        const QRectF column(panel.left() + double(i) * cell, panel.top() + 34, cell, panel.height() - 68);
        painter.setFont(valueFont);
        painter.setPen(Qt::white);
        painter.drawText(column, Qt::AlignHCenter | Qt::AlignTop, stats.at(i).first);
        painter.setFont(labelFont);
        painter.setPen(alpha(Qt::white, 0.55));
        painter.drawText(column, Qt::AlignHCenter | Qt::AlignBottom, stats.at(i).second);
    }
    top = panel.bottom() + 40;

    // The tagline.
    const QFont tagline = Typography::font(Font::sansFace(Font::Medium), 28 * textFactor);
    painter.setFont(tagline);
    painter.setPen(alpha(Qt::white, 0.55));
    painter.drawText(QRectF(margin, top, width - 2 * margin, height - top - margin),
                     Qt::AlignHCenter | Qt::TextWordWrap,
                     trf("Balance the inner & outer world · %@", u"torvanel.app"_s));
    // Painting has to end before the picture is handed out.
    painter.end();
    return picture;
}

std::optional<QString> StreakShareCard::write(const QImage &picture, const QString &folder, int streak)
{
    if (folder.isEmpty() || picture.isNull())
        return std::nullopt;
    const QString path = folder + u'/' + fileName(streak);
    // A new file of our own beside the name (mode 0600), renamed over it: whatever stood at the name, a link
    // included, is replaced as an entry of the folder and never written through (which QSaveFile would do).
    QTemporaryFile file(folder + u"/.torvanel-streak-XXXXXX"_s);
    if (!file.open())
        return std::nullopt;
    // A lighter compression than the default: the picture writes in about half the time for a slightly larger file.
    const bool saved = picture.save(&file, "PNG", 70) && file.flush();
    // Flushed and closed before the rename, so that a failed write shows up in saved and the old
    // file stays.
    file.close();
    std::error_code error;
    if (saved)
        std::filesystem::rename(QFile::encodeName(file.fileName()).toStdString(), QFile::encodeName(path).toStdString(),
                                error);
    // Auto-removal is still on here, so a failed save or rename deletes the temporary file.
    if (!saved || error)
        return std::nullopt;
    file.setAutoRemove(false);
    return path;
}
