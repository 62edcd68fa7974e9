// How many processors this process may run on, for sizing its worker threads.
#pragma once

namespace platform {

// The processors the process's affinity allows (what the machine has where that cannot be read); at least 1.
unsigned UsableProcessors();

} // namespace platform
