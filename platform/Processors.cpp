/*
 * Takes the processor count from the affinity mask, or from the hardware when that call fails.
 */
#include "platform/Processors.h"

#include <algorithm>
#include <thread>

#include <sched.h>

namespace platform {

unsigned UsableProcessors()
{
    unsigned n = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        n = static_cast<unsigned>(CPU_COUNT(&set));
    // hardware_concurrency may return 0 when it cannot tell.
    return std::max(n, 1u);
}

} // namespace platform
