// ocr-fixtures OUTDIR: writes screens of interface text for ocr-bench, 1568 × 980 pixels, light and dark, dense
// and sparse, each as NAME.png with NAME.txt beside it: one line per text drawn, x, y, width, height and the text,
// separated by tabs.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

// Words that sentence() picks by index. Some hold digits, a percent sign, a currency sign,
// brackets or a hyphen, so lines mix plain words with such characters. The fixtures depend on the
// order and the length of this list: with the same seed, adding, removing or moving an entry
// changes the text drawn. No entry may be empty, because sentence() takes the first character of
// its first word.
const QStringList vocabulary = {
    QStringLiteral("the"),       QStringLiteral("project"),  QStringLiteral("window"),    QStringLiteral("settings"),
    QStringLiteral("open"),      QStringLiteral("recent"),   QStringLiteral("files"),     QStringLiteral("and"),
    QStringLiteral("meeting"),   QStringLiteral("notes"),    QStringLiteral("from"),      QStringLiteral("Tuesday"),
    QStringLiteral("report"),    QStringLiteral("budget"),   QStringLiteral("review"),    QStringLiteral("draft"),
    QStringLiteral("with"),      QStringLiteral("changes"),  QStringLiteral("to"),        QStringLiteral("version"),
    QStringLiteral("update"),    QStringLiteral("calendar"), QStringLiteral("invite"),    QStringLiteral("team"),
    QStringLiteral("quarterly"), QStringLiteral("numbers"),  QStringLiteral("show"),      QStringLiteral("that"),
    QStringLiteral("sales"),     QStringLiteral("grew"),     QStringLiteral("in"),        QStringLiteral("March"),
    QStringLiteral("please"),    QStringLiteral("send"),     QStringLiteral("final"),     QStringLiteral("copy"),
    QStringLiteral("before"),    QStringLiteral("Friday"),   QStringLiteral("design"),    QStringLiteral("system"),
    QStringLiteral("button"),    QStringLiteral("colour"),   QStringLiteral("layout"),    QStringLiteral("search"),
    QStringLiteral("results"),   QStringLiteral("for"),      QStringLiteral("weather"),   QStringLiteral("London"),
    QStringLiteral("download"),  QStringLiteral("complete"), QStringLiteral("account"),   QStringLiteral("balance"),
    QStringLiteral("invoice"),   QStringLiteral("paid"),     QStringLiteral("shipping"),  QStringLiteral("address"),
    QStringLiteral("message"),   QStringLiteral("reply"),    QStringLiteral("forward"),   QStringLiteral("archive"),
    QStringLiteral("important"), QStringLiteral("today"),    QStringLiteral("yesterday"), QStringLiteral("will"),
    QStringLiteral("be"),        QStringLiteral("ready"),    QStringLiteral("after"),     QStringLiteral("lunch"),
    QStringLiteral("Anna"),      QStringLiteral("Miller"),   QStringLiteral("wrote"),     QStringLiteral("about"),
    QStringLiteral("new"),       QStringLiteral("feature"),  QStringLiteral("request"),   QStringLiteral("is"),
    QStringLiteral("waiting"),   QStringLiteral("approval"), QStringLiteral("of"),        QStringLiteral("our"),
    QStringLiteral("garden"),    QStringLiteral("photos"),   QStringLiteral("travel"),    QStringLiteral("plans"),
    QStringLiteral("2,480"),     QStringLiteral("14:32"),    QStringLiteral("v5.3"),      QStringLiteral("42%"),
    QStringLiteral("$1,299"),    QStringLiteral("2024"),     QStringLiteral("(draft)"),   QStringLiteral("e-mail"),
};

struct Palette
{
    // light and dark fill these by position, so a colour moved here must be moved in both of them
    // too.
    QColor background, panel, text, secondary, accent, buttonText;
};

const Palette light{QColor(0xff, 0xff, 0xff), QColor(0xf2, 0xf2, 0xf5), QColor(0x1d, 0x1d, 0x1f),
                    QColor(0x6e, 0x6e, 0x73), QColor(0x00, 0x6a, 0xd6), QColor(0xff, 0xff, 0xff)};
const Palette dark{QColor(0x1e, 0x1f, 0x22), QColor(0x2b, 0x2d, 0x30), QColor(0xdf, 0xe1, 0xe5),
                   QColor(0x8c, 0x8f, 0x94), QColor(0x35, 0x74, 0xf0), QColor(0xff, 0xff, 0xff)};

// One fixture in the making: the picture and the list of what it says grow together. text() is the
// one method that adds to truth, so words drawn straight through painter would be missing from the
// .txt file. save() ends the painter and therefore comes last.
class Screen
{
public:
    // The seed fixes the sequence of words, so a screen gets the same random picks on every run.
    Screen(const Palette &palette, quint32 seed)
        : image(1568, 980, QImage::Format_RGB32)
        , palette(palette)
        , random(seed)
    {
        // A new QImage holds uninitialised pixels, so the whole picture is filled before anything
        // is drawn on it.
        image.fill(palette.background);
        painter.begin(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
    }

    // x and y are the top left corner of the line's box, not its baseline. The same corner goes
    // into the truth list, with the width and height the font's metrics give.
    void text(int x, int y, const QString &line, int size, QColor colour, bool bold = false,
              const QString &family = QStringLiteral("DejaVu Sans"))
    {
        QFont font(family);
        font.setPixelSize(size);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetrics metrics(font);
        // drawText() takes the baseline, so the ascent is added to bring the top of the line to y.
        painter.drawText(x, y + metrics.ascent(), line);
        // The line is put in last: arg() replaces the lowest marker left, so a percent sign in the
        // text, as in "42%", cannot be taken for a marker of a later value. Width is the advance
        // of the line and height that of the font, not the bounds of the inked pixels.
        truth << QStringLiteral("%1\t%2\t%3\t%4\t%5")
                     .arg(x)
                     .arg(y)
                     .arg(metrics.horizontalAdvance(line))
                     .arg(metrics.height())
                     .arg(line);
    }

    // Needs at least one word, as the first is capitalised by index. Words may repeat.
    QString sentence(int words)
    {
        QStringList parts;
        // bounded() gives 0 up to one less than the size, so the index is within the list.
        for (int i = 0; i < words; ++i)
            parts << vocabulary[int(random.bounded(quint32(vocabulary.size())))];
        // A first character without an upper case form stays as it is, such as the bracket of
        // "(draft)".
        parts[0][0] = parts[0][0].toUpper();
        return parts.join(QLatin1Char(' '));
    }

    // Fills a column with wrapped text; gives the y below it.
    int paragraph(int x, int y, int width, int lines, int size, int leading, QColor colour)
    {
        // Has to be the family, size and weight that text() uses below, or the lines would be
        // wrapped to widths other than those drawn.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        for (int i = 0; i < lines; ++i) {
            // The first word is taken without measuring, so a line has at least one word even if
            // that is wider than the column.
            QString line = sentence(1);
            for (;;) {
                const QString longer = line + QLatin1Char(' ') + sentence(1).toLower();
                // The word that would not fit is dropped, not carried to the next line, but it has
                // used up a random pick. Each round makes the line longer, so the loop ends.
                if (metrics.horizontalAdvance(longer) > width)
                    break;
                line = longer;
            }
            text(x, y, line, size, colour);
            y += leading;
        }
        return y;
    }

    // The bar takes the top 30 pixels and the sidebar the 950 below, together the full height of
    // 980. Items stand 34 apart: with 26 of them the last is at 50 + 25 * 34 = 900.
    void chrome(int sidebarItems)
    {
        // Each panel is filled before its words, which it would otherwise cover.
        painter.fillRect(0, 0, 1568, 30, palette.panel);
        int x = 16;
        for (const QString &item : {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("View"),
                                    QStringLiteral("Window"), QStringLiteral("Help")}) {
            text(x, 8, item, 13, palette.text);
            x += 70;
        }
        text(1380, 8, QStringLiteral("Tue 14:32"), 13, palette.text);
        painter.fillRect(0, 30, 230, 950, palette.panel);
        int y = 50;
        for (int i = 0; i < sidebarItems; ++i) {
            // The first item looks selected: accent colour and bold.
            text(20, y, sentence(2), 13, i == 0 ? palette.accent : palette.text, i == 0);
            y += 34;
        }
    }

    void button(int x, int y, const QString &label, bool primary)
    {
        // The same font as the label is drawn in, so that the 32 added to its width leaves 16 on
        // each side.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        const int width = QFontMetrics(font).horizontalAdvance(label) + 32;
        painter.setPen(Qt::NoPen);
        painter.setBrush(primary ? palette.accent : palette.panel);
        painter.drawRoundedRect(x, y, width, 30, 6, 6);
        text(x + 16, y + 7, label, 13, primary ? palette.buttonText : palette.text);
    }

    // The path must end in a suffix of four characters such as ".png": they are cut off to name
    // the .txt file, and the image format follows from the suffix. False if the text file cannot
    // be opened or the image cannot be saved.
    bool save(const QString &path)
    {
        // The painter has to let go of the image before it is written.
        painter.end();
        QFile file(path.left(path.size() - 4) + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QTextStream(&file) << truth.join(QLatin1Char('\n')) << '\n';
        return image.save(path);
    }

    // Declared before painter, so it is destroyed after it; a painter must not outlive the image
    // it is drawing on.
    QImage image;
    Palette palette;
    QRandomGenerator random;
    QPainter painter;
    QStringList truth;
};

// Every sentence() call advances the same generator, so changing the order of these calls, or
// their word counts, changes all the text after them.
bool dense(const QString &path, const Palette &palette, quint32 seed)
{
    Screen s(palette, seed);
    s.chrome(26);
    s.text(260, 50, s.sentence(5), 22, s.palette.text, true);
    s.text(260, 84, s.sentence(9), 13, s.palette.secondary);
    // Thirty lines of 22 end at 115 + 660 = 775, so the caption below lands at 787. The right
    // column ends at 775 as well, above the monospaced lines that start at 800.
    int y = s.paragraph(260, 115, 600, 30, 14, 22, s.palette.text);
    s.paragraph(900, 115, 620, 30, 13, 22, s.palette.text);
    s.text(260, y + 12, s.sentence(6), 12, s.palette.secondary);
    for (int i = 0; i < 4; ++i)
        s.text(900, 800 + i * 20, s.sentence(5).toLower(), 13, s.palette.text, false, QStringLiteral("JetBrains Mono"));
    s.button(1300, 920, QStringLiteral("Cancel"), false);
    s.button(1400, 920, QStringLiteral("Save As"), true);
    return s.save(path);
}

bool sparse(const QString &path, const Palette &palette, quint32 seed)
{
    Screen s(palette, seed);
    s.chrome(6);
    // The dialog's panel is drawn directly, since a shape has no place in the truth list, and
    // before the text that lies on it.
    s.painter.setPen(Qt::NoPen);
    s.painter.setBrush(s.palette.panel);
    s.painter.drawRoundedRect(540, 320, 560, 260, 12, 12);
    s.text(570, 345, s.sentence(4), 18, s.palette.text, true);
    // Four lines of 24 end at 385 + 96 = 481, clear of the buttons at 520.
    s.paragraph(570, 385, 500, 4, 14, 24, s.palette.text);
    s.button(820, 520, QStringLiteral("Cancel"), false);
    s.button(930, 520, QStringLiteral("Save As"), true);
    s.text(260, 60, s.sentence(3), 16, s.palette.secondary);
    return s.save(path);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which loads the platform plugin as it is built. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (app.arguments().size() < 2) {
        QTextStream(stderr) << "usage: ocr-fixtures OUTDIR\n";
        return 2;
    }
    const QDir out(app.arguments().at(1));
    // Creates OUTDIR itself with any missing parents; one that exists already counts as success.
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    // Stops at the first screen that cannot be saved, leaving those already written. Each has a
    // seed of its own, so the four differ in wording.
    const bool ok = dense(out.filePath(QStringLiteral("light-dense.png")), light, 11) &&
                    dense(out.filePath(QStringLiteral("dark-dense.png")), dark, 12) &&
                    sparse(out.filePath(QStringLiteral("light-sparse.png")), light, 13) &&
                    sparse(out.filePath(QStringLiteral("dark-sparse.png")), dark, 14);
    return ok ? 0 : 1;
}
