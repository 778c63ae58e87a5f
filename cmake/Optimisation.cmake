# Optimised builds take -O2, as Debian builds its packages: CMake's -O3 for
# Release costs compile time and buys nothing the benchmarks show.
foreach(lang C CXX)
  string(REPLACE "-O3" "-O2" CMAKE_${lang}_FLAGS_RELEASE "${CMAKE_${lang}_FLAGS_RELEASE}")
endforeach()
