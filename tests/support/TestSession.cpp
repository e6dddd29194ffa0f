/*
 * Gives a test the path of a project program, but only when the environment names an existing
 * session folder and a bus address.
 */
#include "TestSession.h"

#include <QFileInfo>
#include <QtGlobal>

namespace TestSession {

bool isOwn()
{
    const QString root = qEnvironmentVariable("VQ_TEST_SESSION");
    return !root.isEmpty() && QFileInfo(root).isDir() && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

QString program(const char *target)
{
    if (!isOwn()) {
        qWarning("%s is started only in a session of the test's own: run the test through ctest", target);
        return {};
    }
    // Hyphens become underscores for the variable's name: "vellmora-quibra" is looked up as
    // VQ_PROGRAM_vellmora_quibra.
    const QByteArray variable = "VQ_PROGRAM_" + QByteArray(target).replace('-', '_');
    const QString path = qEnvironmentVariable(variable.constData());
    if (path.isEmpty())
        qWarning("%s is not among the test's PROGRAMS in its CMakeLists.txt", target);
    return path;
}

} // namespace TestSession
