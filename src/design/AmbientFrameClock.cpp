#include "AmbientFrameClock.h"

void AmbientFrameClock::hold()
{
    if (m_holders++ == 0)
        start();
}

void AmbientFrameClock::release()
{
    if (m_holders == 0)
        return;
    if (--m_holders == 0)
        stop();
}
