#include "InputMethodChoice.h"

namespace InputMethodChoice {

std::optional<QByteArray> module(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_IM_MODULE")).isEmpty())
        return std::nullopt;
    // Qt draws through Wayland when told to (a platform list may name it after another), and by itself in a Wayland
    // session or beside a Wayland socket. Under X11 compose is Qt's own default, so choosing it there changes nothing.
    const bool wayland = environment.value(QStringLiteral("QT_QPA_PLATFORM")).contains(QLatin1String("wayland")) ||
                         environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
                         !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (!wayland)
        return std::nullopt;
    return QByteArrayLiteral("compose");
}

void apply()
{
    if (const std::optional<QByteArray> chosen = module(QProcessEnvironment::systemEnvironment()))
        qputenv("QT_IM_MODULE", *chosen);
}

} // namespace InputMethodChoice
