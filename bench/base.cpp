// The base services that sit on hot paths.

#include "base/containers/sort_list.h"
#include "base/memory/allocator.h"
#include "base/trap/trap_frame.h"

#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <vector>

namespace {

// Keeps ULONG values in the order that Compare gives; the base class is told the size of an
// element.
class NumberList : public CRySortList {
public:
    NumberList()
        : CRySortList(sizeof(ULONG))
    {
    }

protected:
    int Compare(const void* key, UWORD, const void* element) const override
    {
        ULONG a = *static_cast<const ULONG*>(key);
        ULONG b = *static_cast<const ULONG*>(element);
        // Comes out as 1, 0 or -1: for 1 and 2 it is 0 - 1 = -1. A plain a - b would wrap, and
        // 3000000000 against 1 would turn negative as a 32-bit int.
        return (a > b) - (a < b);
    }
};

std::vector<ULONG> MillionRandomKeys()
{
    std::vector<ULONG> keys(1'000'000);
    // The generator starts from its default seed, so both insert benchmarks get the same keys in
    // the same order.
    std::generate(keys.begin(), keys.end(), std::mt19937());
    return keys;
}

// At most twice MallocFree.
void TrapFrame(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        CRyTrapFrame frame("CMain::StatusThread");
        benchmark::DoNotOptimize(&frame);
    }
}
BENCHMARK(TrapFrame);

// At most ten times MallocFree.
void RyMallocFree(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        // The same 64 bytes as in MallocFree, or the ratio would compare unlike jobs.
        void* block = RyMalloc(nullptr, 64);
        benchmark::DoNotOptimize(block);
        RyFree(&block);
    }
}
BENCHMARK(RyMallocFree);

// No slower than StdSetInsert.
void SortListInsert(benchmark::State& state)
{
    std::vector<ULONG> keys = MillionRandomKeys();
    for ([[maybe_unused]] auto round : state) {
        // Built and destroyed within the round, so the time covers the inserts and the teardown,
        // as with the set below.
        NumberList list;
        for (ULONG key : keys)
            list.Insert(&key, 0, &key);
        benchmark::DoNotOptimize(list.Count());
    }
}
BENCHMARK(SortListInsert)->Unit(benchmark::kMillisecond);

void StdSetInsert(benchmark::State& state)
{
    std::vector<ULONG> keys = MillionRandomKeys();
    for ([[maybe_unused]] auto round : state) {
        std::set<ULONG> set;
        for (ULONG key : keys)
            set.insert(key);
        benchmark::DoNotOptimize(set.size());
    }
}
BENCHMARK(StdSetInsert)->Unit(benchmark::kMillisecond);

} // namespace
