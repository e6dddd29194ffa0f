#pragma once

// Regular: the home window may show and the app is in the taskbar. Accessory: no visible window, tray only.
enum class ActivationPolicy { Regular, Accessory };
