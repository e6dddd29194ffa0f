/*
 * Fills printf-style formats by scanning the text once from left to right. Plain characters are
 * copied; a conversion is parsed into a Directive, paired with an argument and turned into text by
 * formatOne, which picks a helper by the conversion letter. Padding happens in two places:
 * signedNumber adds zeros, because they belong between the sign and the digits, and printf adds
 * spaces around the finished piece. A conversion that is unknown or lacks its argument is copied
 * as it was written.
 */
#include "Format.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

struct Directive
{
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = 0;
    // -1 means that no precision was written, which is not the same as 0: %f then takes six
    // decimals, and the 0 flag still pads.
    int precision = -1;
    bool wide = false; // a 64-bit length modifier
    QChar conversion;
};

// Reals use the fewest digits that read back to the same value: 0.1 shows as "0.1" and 2.0 as "2".
QString asText(const Format::Argument &argument)
{
    const auto &value = argument.value();
    if (const auto *integer = std::get_if<qint64>(&value))
        return QString::number(*integer);
    if (const auto *real = std::get_if<double>(&value))
        return QString::number(*real, 'g', QLocale::FloatingPointShortest);
    return std::get<QString>(value);
}

// The argument must not hold a text, or std::get throws; formatOne returns texts before it gets
// here. The same holds for asReal.
qint64 asInteger(const Format::Argument &argument)
{
    const auto &value = argument.value();
    // The bound lies just under 2^63 (about 9.22e18), so the cast stays in range; -2.7 gives -2.
    if (const auto *real = std::get_if<double>(&value)) {
        // Truncate toward zero, as a cast would; values that do not fit give 0.
        if (!std::isfinite(*real) || std::fabs(*real) >= 9.2e18)
            return 0;
        return qint64(*real);
    }
    return std::get<qint64>(value);
}

double asReal(const Format::Argument &argument)
{
    const auto &value = argument.value();
    if (const auto *integer = std::get_if<qint64>(&value))
        return double(*integer);
    return std::get<double>(value);
}

// Sign, then zero padding or precision digits, then the digits themselves.
QString signedNumber(bool negative, QString digits, const Directive &directive, const QString &prefix = QString())
{
    QString sign = negative     ? QStringLiteral("-")
                   : directive.plus  ? QStringLiteral("+")
                   : directive.space ? QStringLiteral(" ")
                                : QString();
    sign += prefix;
    // The 0 flag gives way to left alignment and to a precision. "%05d" of -42 has one sign
    // character and two digits, so fill is 2 and the result is "-0042".
    if (directive.zero && !directive.leftAlign && directive.precision < 0) {
        const qsizetype fill = directive.width - sign.size() - digits.size();
        if (fill > 0)
            digits.prepend(QString(fill, QLatin1Char('0')));
    }
    return sign + digits;
}

// The digits of a real as the C library's printf writes them in the "C" locale (ties of the exact
// binary value go to even: 2.25 with one decimal is 2.2).
QString realDigits(double value, char form, int precision)
{
    // The cap bounds the buffer. The largest double has 309 digits before the point, so with the
    // point and 100 decimals it needs 410 characters of the 500 there.
    precision = qMin(precision, 100);
    const std::chars_format chars = form == 'f'   ? std::chars_format::fixed
                                    : form == 'e' ? std::chars_format::scientific
                                                  : std::chars_format::general;
    std::string buffer(size_t(400 + precision), '\0');
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, chars,
                                            form == 'g' && precision == 0 ? 1 : precision);
    if (error != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString formatOne(const Directive &directive, const Format::Argument &argument)
{
    // Nothing is lost in the narrowing, since printf passes on only the ASCII letters that
    // isConversion accepts.
    const char c = char(directive.conversion.unicode());
    const bool isText = std::holds_alternative<QString>(argument.value());
    switch (c) {
    case '@':
    case 's':
        return asText(argument);
    case 'd':
    case 'i': {
        if (isText)
            return asText(argument);
        // The whole value shows whatever the length modifier says: nothing is cut to 32 bits.
        const qint64 value = asInteger(argument);
        const bool negative = value < 0;
        // The magnitude is taken in unsigned arithmetic, because the smallest qint64 has no
        // positive counterpart in qint64 and negating it would overflow.
        QString digits = QString::number(negative ? quint64(0) - quint64(value) : quint64(value));
        // A precision is a minimum count of digits: "%.3d" of 7 gives "007", and of -7 "-007", as
        // the sign is not counted.
        if (directive.precision >= 0 && digits.size() < directive.precision)
            digits.prepend(QString(directive.precision - digits.size(), QLatin1Char('0')));
        return signedNumber(negative, digits, directive);
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
        if (isText)
            return asText(argument);
        const qint64 raw = asInteger(argument);
        // Without a 64-bit length modifier only the low 32 bits count: -1 gives "ffffffff" for %x
        // and sixteen f for %llx.
        const quint64 value = directive.wide ? quint64(raw) : quint64(quint32(raw));
        const int base = c == 'u' ? 10 : c == 'o' ? 8 : 16;
        QString digits = QString::number(value, base);
        if (c == 'X')
            digits = digits.toUpper();
        if (directive.precision >= 0 && digits.size() < directive.precision)
            digits.prepend(QString(directive.precision - digits.size(), QLatin1Char('0')));
        QString prefix;
        if (directive.alternate && value != 0)
            prefix = c == 'x'   ? QStringLiteral("0x")
                     : c == 'X' ? QStringLiteral("0X")
                     : c == 'o' ? QStringLiteral("0")
                                : QString();
        // Sign flags have no meaning for unsigned conversions. The prefix goes in with the sign,
        // so zeros land after it: "%#06x" of 255 has prefix "0x" and digits "ff", which leaves a
        // fill of 2 and gives "0x00ff".
        Directive unsignedDirective = directive;
        unsignedDirective.plus = unsignedDirective.space = false;
        return signedNumber(false, digits, unsignedDirective, prefix);
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G': {
        if (isText)
            return asText(argument);
        const double value = asReal(argument);
        const int precision = directive.precision >= 0 ? directive.precision : 6;
        const char form = char(QChar(QLatin1Char(c)).toLower().unicode());
        QString digits = std::isnan(value)   ? QStringLiteral("nan")
                         : std::isinf(value) ? QStringLiteral("inf")
                                             : realDigits(std::fabs(value), form, precision);
        if (QChar(QLatin1Char(c)).isUpper())
            digits = digits.toUpper();
        // A precision left in place would make signedNumber skip zero padding. With it cleared,
        // "%06.2f" of 3.14159 turns "3.14" into "003.14".
        Directive realDirective = directive;
        realDirective.precision = -1; // the precision is spent on the digits
        // Zeros in front of "inf" or "nan" would make no sense, so these are padded with spaces by
        // printf.
        if (!std::isfinite(value))
            realDirective.zero = false;
        // signbit also catches negative zero, which shows as "-0.000000" with %f; a plain
        // comparison with 0 would miss it.
        return signedNumber(std::signbit(value) && !std::isnan(value), digits, realDirective);
    }
    default:
        return QString();
    }
}

// Must list the same letters as the switch in formatOne: a letter found only here would reach its
// default case and vanish from the result.
bool isConversion(QChar c)
{
    return QStringView(u"@sdiuxXofFeEgG").contains(c);
}

// Reads ASCII digits from at and moves it past them; with no digit there it gives 0 and at stays.
// isDigit also accepts the digits of other scripts, hence the check against 128. The cap at 100000
// is applied at each step, so a long run of digits cannot overflow an int.
int readNumber(const QString &format, qsizetype &at)
{
    int value = 0;
    while (at < format.size() && format.at(at).isDigit() && format.at(at).unicode() < 128) {
        value = qMin(value * 10 + (format.at(at).unicode() - '0'), 100000);
        ++at;
    }
    return value;
}

} // namespace

namespace Format {

Argument Argument::fromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Argument(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Argument(value.toDouble());
    default:
        return Argument(value.toString());
    }
}

QString printf(const QString &format, const QList<Argument> &arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype next = 0; // the argument that the next conversion without a position takes
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar c = format.at(at);
        if (c != QLatin1Char('%')) {
            result.append(c);
            ++at;
            continue;
        }
        const qsizetype start = at++;
        if (at < format.size() && format.at(at) == QLatin1Char('%')) {
            result.append(QLatin1Char('%'));
            ++at;
            continue;
        }
        Directive directive;
        qsizetype position = -1;
        {
            // Digits after the % may be a position or a flag and width, so they are read through a
            // copy of at. In "%1$@" a $ follows, which gives position 0 and moves at past it; in
            // "%02d" none follows, so at stays and the 0 is read again as a flag.
            qsizetype probe = at;
            const int number = readNumber(format, probe);
            if (probe > at && probe < format.size() && format.at(probe) == QLatin1Char('$') && number > 0) {
                position = number - 1;
                at = probe + 1;
            }
        }
        for (; at < format.size(); ++at) {
            const QChar flag = format.at(at);
            if (flag == QLatin1Char('-'))
                directive.leftAlign = true;
            else if (flag == QLatin1Char('+'))
                directive.plus = true;
            else if (flag == QLatin1Char(' '))
                directive.space = true;
            else if (flag == QLatin1Char('0'))
                directive.zero = true;
            else if (flag == QLatin1Char('#'))
                directive.alternate = true;
            else
                break;
        }
        directive.width = readNumber(format, at);
        // A point without digits means precision 0: "%.f" of 2.7 gives "3".
        if (at < format.size() && format.at(at) == QLatin1Char('.')) {
            ++at;
            directive.precision = readNumber(format, at);
        }
        while (at < format.size() && QStringView(u"hlqLzjt").contains(format.at(at))) {
            if (format.at(at) != QLatin1Char('h'))
                directive.wide = true;
            ++at;
        }
        // The kept text runs through the character that did not fit, and the scan goes on after
        // it. A lone % at the end has no such character, so qMin holds at to the end.
        if (at >= format.size() || !isConversion(format.at(at))) {
            // Not a conversion we know: keep what was written.
            at = qMin(at + 1, format.size());
            result.append(QStringView(format).mid(start, at - start));
            continue;
        }
        directive.conversion = format.at(at++);
        // A conversion with a position does not advance next: in "%2$@ %@" the second one takes
        // the first argument.
        const qsizetype index = position >= 0 ? position : next++;
        if (index >= arguments.size()) {
            result.append(QStringView(format).mid(start, at - start));
            continue;
        }
        QString piece = formatOne(directive, arguments.at(index));
        // A piece already filled with zeros has reached the width, so it gets no spaces here.
        if (piece.size() < directive.width) {
            const QString fill(directive.width - piece.size(), QLatin1Char(' '));
            piece = directive.leftAlign ? piece + fill : fill + piece;
        }
        result.append(piece);
    }
    return result;
}

} // namespace Format
