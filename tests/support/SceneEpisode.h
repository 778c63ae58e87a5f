#pragma once
// The scene episode a shared test is built for: one source, built once for
// Zari (LIMBASTO_TEST_ZARI) and once for Zelvo (LIMBASTO_TEST_ZELVO), with
// `Episode` naming that program's side (ZariEpisode.h, ZelvoEpisode.h). A table
// holds the rows of both; each build runs those of its own program.

#include <QString>

#if defined(LIMBASTO_TEST_ZARI)
#include "ZariEpisode.h"
using Episode = ZariEpisode;
#elif defined(LIMBASTO_TEST_ZELVO)
#include "ZelvoEpisode.h"
using Episode = ZelvoEpisode;
#else
#error "a shared scene test is built for one program: LIMBASTO_TEST_ZARI or LIMBASTO_TEST_ZELVO"
#endif

// Whether a table row names the program under test ("zari", "zelvo", or
// "both").
inline bool forThisProgram(const char *program)
{
    return QLatin1String(program) == QLatin1String("both") || QLatin1String(program) == QLatin1String(Episode::name);
}
