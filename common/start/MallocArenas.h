#pragma once
// glibc gives each thread that allocates a malloc arena of its own, and an
// arena keeps what was freed in it for later. The audio, SoundFont-loading and
// window-system threads would each hold some megabytes that way; one arena for
// the whole program costs a lock, which these few threads hardly ever meet.

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lim {

// Call first thing in main(), before any thread starts.
inline void useOneMallocArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace lim
