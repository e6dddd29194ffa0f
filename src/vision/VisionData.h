#pragma once

#include <QStringList>

// What the vision board keeps of the user's in the settings, for the export and for "Erase everything" (the
// pictures live in the vision folder, which the day store names).
namespace VisionData {

// "visionBoardV1", "visionBoardColumns" and "boardBackground".
QStringList settingsKeys();

} // namespace VisionData
