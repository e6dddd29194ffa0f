#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <concepts>
#include <variant>

// printf-style formats as the interface texts use them ("%lld of %lld allowed", "Checked %@",
// "%1$@", "%02d", "%.1f", "%%"), filled without a locale: digits are ASCII and the decimal mark is
// a full stop whatever the user's region.
namespace Format {

// One value handed to a format: a whole number, a real number or a text.
class Argument
{
public:
    template <std::integral T>
    Argument(T value)
        : m_value(qint64(value))
    {}
    template <std::floating_point T>
    Argument(T value)
        : m_value(double(value))
    {}
    Argument(const QString &text)
        : m_value(text)
    {}
    Argument(QStringView text)
        : m_value(text.toString())
    {}
    // A UTF-8 text.
    Argument(const char *text)
        : m_value(QString::fromUtf8(text))
    {}

    // Whole numbers and Booleans as integers, other numbers as reals, anything else as its text.
    static Argument fromVariant(const QVariant &value);

    const std::variant<qint64, double, QString> &value() const { return m_value; }

private:
    std::variant<qint64, double, QString> m_value;
};

// Fills format with the arguments. Conversions: %@ and %s (text; a number in its shortest form),
// %d %i %u %x %X %o (integers, with the length modifiers h, hh, l, ll, q, z, j, t), %f %F %e %E %g %G
// (reals), %% (a percent sign); flags - + space 0 #, a width and a precision; "%n$" picks the n-th
// argument. A conversion whose argument is missing, or that is not one of these, stays as written.
// A number given for text shows as text and a text given for a number shows unchanged.
QString printf(const QString &format, const QList<Argument> &arguments);

} // namespace Format
