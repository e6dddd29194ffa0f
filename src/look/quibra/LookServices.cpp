/*
 * Feeds the front window's words to the dictation hints and clears them; without hints, nothing
 * happens.
 */
#include "LookServices.h"

#include "DictationHints.h"

void LookServices::primeDictation() const
{
    if (dictationHints)
        dictationHints->setScreenContext(dictationHints->contextFromScreen());
}

void LookServices::forgetScreenWords() const
{
    if (dictationHints)
        dictationHints->setScreenContext({});
}
