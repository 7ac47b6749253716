// Carries the shared precompiled header (cmake/precompiled_qt.h): the
// libraries, the program and the benchmarks reuse the one this target builds.
