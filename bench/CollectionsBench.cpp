// The hot paths of the collections against the standard containers that do the same work:
// IntList.Add against std::vector::push_back, chained-map lookups against std::unordered_map,
// and the short-keyed attribute list (insert, find) against a sorted std::vector.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/collections/ChainedDictionary.h"
#include "base/collections/SortedShortListIntegerFallback.h"
#include "base/collections/TypedList.h"

namespace {

using namespace Quiren;
using namespace Quiren::Collections;

void IntListAdd(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        IntList list;
        for (int32_t i = 0; i < n; ++i)
            list.Add(i);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(IntListAdd)->Arg(16)->Arg(1024)->Arg(65536);

void VectorPushBack(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        std::vector<int32_t> list;
        for (int32_t i = 0; i < n; ++i)
            list.push_back(i);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(VectorPushBack)->Arg(16)->Arg(1024)->Arg(65536);

std::vector<int32_t> ShuffledKeys(int32_t n, int32_t spread) {
    std::vector<int32_t> keys(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        keys[static_cast<size_t>(i)] = i * spread;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(42));
    return keys;
}

void ChainedMapLookup(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 7);
    IntToIntDictionary map;
    for (int32_t k : keys)
        map.Add(k, k + 1);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t k : keys)
            sum += map.Item(k);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ChainedMapLookup)->Arg(64)->Arg(4096)->Arg(262144);

void UnorderedMapLookup(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 7);
    std::unordered_map<int32_t, int32_t> map;
    for (int32_t k : keys)
        map.emplace(k, k + 1);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t k : keys) {
            auto it = map.find(k);
            sum += it == map.end() ? INT32_MIN : it->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(UnorderedMapLookup)->Arg(64)->Arg(4096)->Arg(262144);

// Attribute collections hold a handful to a few dozen small keys.
Ref<Object> SharedValue() {
    static Ref<Object> value = MakeRef<Object>();
    return value;
}

void ShortListInsert(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 13);
    Ref<Object> value = SharedValue();
    for (auto _ : state) {
        SortedShortListIntegerFallback list;
        for (int32_t k : keys)
            list.SetItem(k, value);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ShortListInsert)->Arg(4)->Arg(16)->Arg(64);

using SortedVector = std::vector<std::pair<int32_t, Ref<Object>>>;

void SortedVectorSet(SortedVector& list, int32_t key, const Ref<Object>& value) {
    auto it =
        std::lower_bound(list.begin(), list.end(), key, [](const auto& e, int32_t k) { return e.first < k; });
    if (it != list.end() && it->first == key)
        it->second = value;
    else
        list.emplace(it, key, value);
}

void SortedVectorInsert(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 13);
    Ref<Object> value = SharedValue();
    for (auto _ : state) {
        SortedVector list;
        list.reserve(16);
        for (int32_t k : keys)
            SortedVectorSet(list, k, value);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(SortedVectorInsert)->Arg(4)->Arg(16)->Arg(64);

void ShortListFind(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 13);
    SortedShortListIntegerFallback list;
    for (int32_t k : keys)
        list.SetItem(k, SharedValue());
    for (auto _ : state) {
        int64_t found = 0;
        for (int32_t k : keys)
            found += list.IndexOfKey(k + (k & 1));  // half hit, half miss
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(ShortListFind)->Arg(4)->Arg(16)->Arg(64);

void SortedVectorFind(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    auto keys = ShuffledKeys(n, 13);
    SortedVector list;
    for (int32_t k : keys)
        SortedVectorSet(list, k, SharedValue());
    for (auto _ : state) {
        int64_t found = 0;
        for (int32_t k : keys) {
            int32_t probe = k + (k & 1);
            auto it = std::lower_bound(list.begin(), list.end(), probe,
                                       [](const auto& e, int32_t key) { return e.first < key; });
            found += it != list.end() && it->first == probe ? it - list.begin() : -1;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(SortedVectorFind)->Arg(4)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
