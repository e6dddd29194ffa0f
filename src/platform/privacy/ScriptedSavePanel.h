#pragma once

#include "SavePanel.h"
#include "ScriptedPanel.h"

// Answers with a fixed choice and remembers every request: the fake for tests.
using ScriptedSavePanel = ScriptedPanel<SavePanel>;
