#pragma once

#include "Typography.h"

#include <QGuiApplication>

// Chooses Qt Quick's software renderer on the offscreen platform, as the page tests draw.
struct OffscreenSoftwareQuick
{
    OffscreenSoftwareQuick()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
};

// A page bench's application, drawn as the page tests draw and with the app's own text faces. The platform is chosen
// before the application starts, so that choice is the first of its bases.
class PageBenchApplication : private OffscreenSoftwareQuick, public QGuiApplication
{
public:
    PageBenchApplication(int &argc, char **argv)
        : QGuiApplication(argc, argv)
    {
        Typography::registerFonts();
    }
};
