#pragma once

// The glowing ring that follows the cursor during a look; created with no panel.
class CursorHalo
{
};
