/*
 * Times small operations as yardsticks for the benchmark cases. Data is prepared before the clock
 * starts, the operation runs for the given number of iterations, and the elapsed nanoseconds are
 * divided by that number, which must not be zero. Pointers pass through DoNotOptimize so that the
 * compiler cannot reuse an earlier result, and sums pass through it so that the loops are not
 * dropped. The maps built by fieldMap are the only data kept between calls.
 */
#include "BaselineTimings.h"

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace qzbench {

// Built once per size and kept: building a million entries must not repeat
// for every run.
FieldMap const& fieldMap(std::size_t n)
{
    // Each map sits behind its own pointer, so references handed out earlier stay valid when
    // another size is added.
    static std::map<std::size_t, std::unique_ptr<FieldMap>> cache;
    std::unique_ptr<FieldMap>& slot = cache[n];
    if (!slot) {
        slot = std::make_unique<FieldMap>();
        // Seeding with n gives the same keys on every run.
        std::mt19937_64 random(n);
        slot->map.reserve(n);
        slot->keys.reserve(n);
        while (slot->map.size() < n) {
            std::uint64_t const key = random();
            // A repeated random key is refused by emplace and not listed, so keys holds exactly
            // the map's keys, once each.
            if (slot->map.emplace(key, Obj{key, static_cast<std::uint32_t>(key & 0xffff), 0.5}).second)
                slot->keys.push_back(key);
        }
        // Lookups then do not follow the order of insertion.
        std::shuffle(slot->keys.begin(), slot->keys.end(), random);
    }
    return *slot;
}

double virtualCallNs(std::int64_t iterations)
{
    std::unique_ptr<ValueSource> source = makeValueSource(42);
    ValueSource* p = source.get();
    std::uint32_t sum = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(p);
        sum += p->value();
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

double virtualTextCopyNs(std::size_t length, std::int64_t iterations)
{
    std::unique_ptr<TextSource> source = makeTextSource(std::u16string(length, u'x'));
    TextSource* p = source.get();
    std::size_t sum = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(p);
        // The timing includes destroying the temporary copy.
        sum += p->text().size();
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

// The texts are equal but stored apart, so the comparison finds no early difference and has to
// cover the whole length.
double textEqualityNs(std::size_t length, std::int64_t iterations)
{
    std::u16string const a(length, u'x');
    std::u16string const b(length, u'x');
    std::u16string const* pa = &a;
    std::u16string const* pb = &b;
    std::size_t equal = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(pa);
        benchmark::DoNotOptimize(pb);
        equal += *pa == *pb;
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(equal);
    return ns / static_cast<double>(iterations);
}

// n must be at least 1, since the first key is read without a check. The keys are walked in a
// circle, and all of them are in the map, so find never answers end().
double mapFindFieldNs(std::size_t n, std::int64_t iterations)
{
    FieldMap const& data = fieldMap(n);
    std::uint32_t sum = 0;
    std::size_t i = 0;
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        auto it = data.map.find(data.keys[i]);
        sum += it->second.value;
        if (++i == data.keys.size())
            i = 0;
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(sum);
    return ns / static_cast<double>(iterations);
}

// Batches of 1,000, freed untimed between batches.
double newAndPushBackNs(std::size_t size, std::int64_t iterations)
{
    constexpr std::int64_t kBatch = 1000;
    std::vector<char*> made;
    made.reserve(kBatch);
    double ns = 0;
    for (std::int64_t done = 0; done < iterations; done += kBatch) {
        // The last batch may be short: 2,500 iterations run as 1,000, 1,000 and 500.
        std::int64_t const n = std::min(kBatch, iterations - done);
        auto const start = TimerClock::now();
        for (std::int64_t k = 0; k < n; ++k) {
            char* p = new char[size];
            benchmark::DoNotOptimize(p);
            made.push_back(p);
        }
        ns += nsSince(start);
        for (char* p : made)
            delete[] p;
        // clear() keeps the reserved capacity, so no push_back in a later batch has to grow the
        // vector.
        made.clear();
    }
    return ns / static_cast<double>(iterations);
}

double newAndDeleteNs(std::size_t size, std::int64_t iterations)
{
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        char* p = new char[size];
        // Lets the pointer escape; otherwise the compiler may remove the new and delete as a pair.
        benchmark::DoNotOptimize(p);
        delete[] p;
    }
    return nsSince(start) / static_cast<double>(iterations);
}

// The set orders plain addresses, while the vector owns the integers and keeps those addresses
// distinct. n must be at least 1, because the last key made is the one moved out and in.
double setEraseInsertNs(std::size_t n, std::int64_t iterations)
{
    std::vector<std::unique_ptr<int>> keys;
    std::set<void*> set;
    for (std::size_t i = 0; i < n; ++i) {
        keys.push_back(std::make_unique<int>(static_cast<int>(i)));
        set.insert(keys.back().get());
    }
    void* key = keys.back().get();
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(key);
        // Erasing first makes the insert add a node again; inserting a key still present would
        // change nothing.
        set.erase(key);
        set.insert(key);
    }
    double const ns = nsSince(start);
    benchmark::DoNotOptimize(set.size());
    return ns / static_cast<double>(iterations);
}

} // namespace qzbench

namespace qzbench {

double copyPointersNs(std::size_t n, std::int64_t iterations)
{
    std::vector<void*> source(n);
    for (std::size_t k = 0; k < n; ++k)
        source[k] = &source[k];
    auto const start = TimerClock::now();
    for (std::int64_t k = 0; k < iterations; ++k) {
        benchmark::DoNotOptimize(source.data());
        // Both containers are built and destroyed within the iteration, so freeing them is part of
        // the time.
        std::vector<void*> const copy(source.begin(), source.end());
        std::set<void*> const keys(source.begin(), source.end());
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(&keys);
    }
    return nsSince(start) / static_cast<double>(iterations);
}

} // namespace qzbench
