#pragma once

#include "Language.h"
#include "MemoryDefaults.h"

// The interface in a language while it lives, loaded from the choice in the settings as at a start; English again
// afterwards, so that the test's other cases read the English texts.
class InterfaceLanguage
{
public:
    InterfaceLanguage(Defaults &defaults, const QString &code)
    {
        AppLanguage::setChoice(defaults, code);
        AppLanguage::loadInterface(defaults);
    }
    ~InterfaceLanguage()
    {
        MemoryDefaults english;
        AppLanguage::setChoice(english, QStringLiteral("en"));
        AppLanguage::loadInterface(english);
    }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;
};
