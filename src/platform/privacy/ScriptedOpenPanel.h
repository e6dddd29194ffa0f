#pragma once

#include "OpenPanel.h"
#include "ScriptedPanel.h"

// Answers with a fixed choice and remembers every request: the fake for tests.
using ScriptedOpenPanel = ScriptedPanel<OpenPanel>;
