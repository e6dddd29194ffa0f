// A start of the application in miniature, for the language it is relaunched in: opens the settings
// database at the given path, loads the interface language chosen there as the application does at
// start, and prints the titles of the main menu and of the status menu, one a line, as
// "main<TAB>title" and "status<TAB>title" (the menus' own titles first, then their items').
#include "Language.h"
#include "ShellMenus.h"
#include "SqliteDefaults.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

void print(QTextStream &out, const QString &kind, const QList<MenuEntry> &entries)
{
    for (const MenuEntry &entry : entries) {
        if (!entry.title.isEmpty())
            out << kind << '\t' << entry.title << '\n';
        print(out, kind, entry.children);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    SqliteDefaults defaults(arguments.at(1));
    AppLanguage::loadInterface(defaults);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    print(out, QStringLiteral("main"), ShellMenus::mainMenu());
    print(out, QStringLiteral("status"),
          ShellMenus::statusMenu({QStringLiteral("Vellmora")}, QStringLiteral("Vellmora"), true));
    return 0;
}
