#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Contact with the maker's support by e-mail.
namespace Support {

// The maker's support address.
QString address();
// The new message: subject "Ostrelle OS <version> (<build>)", body two line breaks, an em dash, a line
// break, then "Ostrelle OS <version> (<build>) · <system>"; "dev" and "0" stand in for a missing version
// and build.
QUrl mailto(const QString &version, const QString &build, const QString &system);
// Opens the message in the user's mail program through the opener.
void contact(const std::function<void(QUrl)> &open);

} // namespace Support
