#pragma once

#include <QString>
#include <QVariantList>

#include <optional>
#include <span>

// A length a picker offers: its minutes and its label (untranslated, as pickers take them).
struct Length
{
    int minutes;
    const char *label;
};

namespace Lengths {

// The picker's options, in order: {value: minutes, label}.
QVariantList options(std::span<const Length> offered);
// The label of the length of these minutes; none when it is not offered.
std::optional<QString> label(std::span<const Length> offered, int minutes);

} // namespace Lengths
