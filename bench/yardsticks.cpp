// What the host takes for a plain job; other benchmarks are judged as multiples of it.

#include <benchmark/benchmark.h>

#include <cstdlib>

static void MallocFree(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        void* block = std::malloc(64);
        benchmark::DoNotOptimize(block);
        std::free(block);
    }
}
BENCHMARK(MallocFree);
