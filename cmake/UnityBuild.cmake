# A build from scratch (./play on a new machine) spends most of its time
# reading the same headers again for every file. Each target's files are
# compiled in batches instead, a few to one compiler run.
option(LIMBASTO_UNITY "compile each target's files in batches" ON)
set(CMAKE_UNITY_BUILD ${LIMBASTO_UNITY})
