/*
 * Decides from the environment and the usable render nodes whether Qt Quick draws in software, and
 * sets that for the process.
 */
#include "SceneGraphChoice.h"

#include <QDir>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <unistd.h>

namespace SceneGraphChoice {

bool software(const QProcessEnvironment &environment, const QStringList &renderNodes)
{
    if (!environment.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty() ||
        !environment.value(QStringLiteral("QSG_RHI_BACKEND")).isEmpty())
        return false;
    const QString mesaSoftware = environment.value(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
    // Unset, 0 and false in any casing leave the decision to the render nodes; another value, such
    // as 1, chooses software.
    if (!mesaSoftware.isEmpty() && mesaSoftware != QLatin1String("0") &&
        mesaSoftware.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0)
        return true;
    return renderNodes.isEmpty();
}

QStringList renderNodes(const QString &folder)
{
    QStringList usable;
    const QDir dir(folder);
    // Device nodes are not regular files, so QDir::Files alone would miss them; QDir::System lets
    // them in.
    for (const QString &name : dir.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)) {
        const QString path = dir.filePath(name);
        if (::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0)
            usable.append(path);
    }
    return usable;
}

void apply()
{
    if (software(QProcessEnvironment::systemEnvironment(), renderNodes()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace SceneGraphChoice
