#pragma once

#include <QProcessEnvironment>
#include <QStringList>

// How Qt Quick draws the app's windows. Where OpenGL would itself be drawn by the processor (no graphics card's
// render node the user may open, or Mesa told to draw in software), Qt Quick's own software renderer draws the
// same views with far less memory and start-up work than OpenGL emulated in software. A renderer the user chose
// (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left as chosen.
namespace SceneGraphChoice {

bool software(const QProcessEnvironment &environment, const QStringList &renderNodes);

// The graphics render nodes (/dev/dri/renderD*) this user may open for reading and writing.
QStringList renderNodes(const QString &folder = QStringLiteral("/dev/dri"));

// Chooses the renderer for this process; call before the first window is made.
void apply();

} // namespace SceneGraphChoice
