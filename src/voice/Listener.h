#pragma once

// The shared dictation component. The shell only holds one during a held look.
class Listener
{
};
