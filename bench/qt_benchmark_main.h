// The main function of a benchmark that needs a QApplication (editor
// widgets): include it once, at the end of the benchmark's file. Without a
// display the widgets run offscreen.
//
// A benchmark that measures in a fresh process (peak memory) defines
// BENCH_CHILD_MAIN before including this: started as `bench --child ...`, the
// program runs that function instead of the benchmarks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#ifdef BENCH_CHILD_MAIN
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return BENCH_CHILD_MAIN(argc - 2, argv + 2);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
