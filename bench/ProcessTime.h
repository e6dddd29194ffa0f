#pragma once

#include <ctime>

// The CPU time the whole process has spent, in seconds: on a busy machine it moves less than the wall clock.
inline double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}
