/*
 * Maps symbol names to SVG resource paths read from a text resource. The first call of a function
 * below loads the table through table(), and later calls read the same constant copy.
 */
#include "SymbolCatalog.h"

#include <QFile>
#include <QHash>

namespace {

const QString folder = QStringLiteral(":/VellmoraQuibra/Symbols/");

struct Table
{
    QHash<QString, QString> icons;
    QString fallback;
};

const Table &table()
{
    // A local static is initialised once, even when several threads arrive together.
    static const Table loaded = [] {
        Table result;
        QFile file(folder + QStringLiteral("SymbolNames.txt"));
        // Without the file the table stays empty: no name is contained and each look-up gives an
        // empty path.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A line counts only with exactly two words: "gear cog" maps gear to cog.svg in the
            // folder.
            if (parts.size() != 2)
                continue;
            const QString path = folder + parts.at(1) + QStringLiteral(".svg");
            // The star sets the fallback and is not itself a name. When a name repeats, the later
            // line wins.
            if (parts.at(0) == QLatin1String("*"))
                result.fallback = path;
            else
                result.icons.insert(parts.at(0), path);
        }
        return result;
    }();
    return loaded;
}

} // namespace

namespace SymbolCatalog {

QString resourceFor(const QString &name)
{
    return table().icons.value(name, table().fallback);
}

bool contains(const QString &name)
{
    return table().icons.contains(name);
}

QStringList names()
{
    QStringList all = table().icons.keys();
    // QHash keeps its keys in no defined order, so sorting makes the list repeatable.
    all.sort();
    return all;
}

QString fallbackResource()
{
    return table().fallback;
}

} // namespace SymbolCatalog
