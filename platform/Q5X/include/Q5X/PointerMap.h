#pragma once
// An open-addressing hash map keyed by non-null pointers: power-of-two
// capacity, multiplicative hashing, linear probing with backward-shift
// deletion, entries inline. A lookup touches one slot run, hit or miss, and
// allocates nothing; the deviants' state and snapshot tables use it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

namespace Q5X {

template <class V>
class PointerMap {
public:
    PointerMap() = default;
    PointerMap(PointerMap const&) = delete;
    PointerMap& operator=(PointerMap const&) = delete;
    PointerMap(PointerMap&& o) noexcept { swap(o); }
    PointerMap& operator=(PointerMap&& o) noexcept
    {
        if (this != &o) {
            release();
            swap(o);
        }
        return *this;
    }
    ~PointerMap() { release(); }

    std::size_t size() const { return fSize; }
    bool empty() const { return fSize == 0; }

    V* find(void const* key) const
    {
        if (fSize == 0)
            return nullptr;
        for (std::size_t i = home(key);; i = (i + 1) & fMask) {
            Slot& s = fSlots[i];
            if (s.key == key)
                return &s.value;
            if (!s.key)
                return nullptr;
        }
    }
    bool contains(void const* key) const { return find(key) != nullptr; }
    // Starts fetching the slot where key's probe begins: a hint only.
    void prefetch(void const* key) const noexcept
    {
        if (fSize != 0)
            __builtin_prefetch(&fSlots[home(key)]);
    }

    // Inserts or replaces; answers true when the key was new.
    bool assign(void const* key, V value)
    {
        if (V* held = find(key)) {
            *held = std::move(value);
            return false;
        }
        if ((fSize + 1) * 2 > capacity())
            grow();
        place(key, std::move(value));
        ++fSize;
        return true;
    }

    // Inserts when the key is new, in one probe; answers the held value and
    // whether it was inserted.
    std::pair<V*, bool> insert(void const* key, V value)
    {
        if ((fSize + 1) * 2 > capacity())
            grow();
        std::size_t i = home(key);
        while (fSlots[i].key) {
            if (fSlots[i].key == key)
                return {&fSlots[i].value, false};
            i = (i + 1) & fMask;
        }
        fSlots[i].key = key;
        fSlots[i].value = std::move(value);
        ++fSize;
        return {&fSlots[i].value, true};
    }

    // Answers whether the key was there.
    bool erase(void const* key)
    {
        if (fSize == 0)
            return false;
        std::size_t i = home(key);
        while (fSlots[i].key != key) {
            if (!fSlots[i].key)
                return false;
            i = (i + 1) & fMask;
        }
        // Shift later members of the run back so that no probe stops early.
        for (std::size_t j = (i + 1) & fMask;; j = (j + 1) & fMask) {
            if (!fSlots[j].key)
                break;
            std::size_t const h = home(fSlots[j].key);
            if (((j - h) & fMask) >= ((j - i) & fMask)) {
                fSlots[i] = std::move(fSlots[j]);
                i = j;
            }
        }
        fSlots[i].key = nullptr;
        fSlots[i].value = V();
        --fSize;
        return true;
    }

    // Room for n entries without growing; a map already that large stays.
    void reserve(std::size_t n)
    {
        std::size_t const wanted = roomFor(n);
        if (wanted > capacity())
            rehash(wanted);
    }
    // The smallest room that holds the entries, where that is at most a
    // quarter of what is held: for a map that is kept long after its use.
    // Without memory for the smaller room, the map keeps what it has.
    void shrinkToFit() noexcept
    {
        if (fSize == 0) {
            release();
            return;
        }
        std::size_t const wanted = roomFor(fSize);
        if (wanted * 4 > capacity())
            return;
        try {
            rehash(wanted);
        } catch (std::bad_alloc const&) {
        }
    }

    void clear()
    {
        for (std::size_t i = 0; i < capacity(); ++i) {
            fSlots[i].key = nullptr;
            fSlots[i].value = V();
        }
        fSize = 0;
    }

    // f(key, value&) for every entry, in slot order. f must not change the map.
    template <class F>
    void forEach(F&& f)
    {
        for (std::size_t i = 0; i < capacity(); ++i)
            if (fSlots[i].key)
                f(fSlots[i].key, fSlots[i].value);
    }

private:
    struct Slot {
        void const* key = nullptr;
        V value = V();
    };

    std::size_t capacity() const { return fSlots ? fMask + 1 : 0; }
    // Two multiplications: one alone spreads keys of some strides (objects
    // packed in pools, 136 bytes apart for instance) over few home slots.
    std::size_t home(void const* key) const
    {
        std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> fShift) & fMask;
    }
    void place(void const* key, V value)
    {
        std::size_t i = home(key);
        while (fSlots[i].key)
            i = (i + 1) & fMask;
        fSlots[i].key = key;
        fSlots[i].value = std::move(value);
    }
    // The smallest power of two, at least 16, that keeps n entries at most
    // half full.
    static std::size_t roomFor(std::size_t n)
    {
        std::size_t room = 16;
        while (room < 2 * n)
            room *= 2;
        return room;
    }
    void grow() { rehash(capacity() ? capacity() * 2 : 16); }
    void rehash(std::size_t newCapacity)
    {
        std::size_t const oldCapacity = capacity();
        Slot* old = fSlots;
        fSlots = new Slot[newCapacity];
        fMask = newCapacity - 1;
        unsigned bits = 0;
        while ((std::size_t(1) << bits) < newCapacity)
            ++bits;
        fShift = 64 - bits;
        for (std::size_t i = 0; i < oldCapacity; ++i)
            if (old[i].key)
                place(old[i].key, std::move(old[i].value));
        delete[] old;
    }
    void release()
    {
        delete[] fSlots;
        fSlots = nullptr;
        fMask = 0;
        fSize = 0;
    }
    void swap(PointerMap& o) noexcept
    {
        std::swap(fSlots, o.fSlots);
        std::swap(fMask, o.fMask);
        std::swap(fShift, o.fShift);
        std::swap(fSize, o.fSize);
    }

    Slot* fSlots = nullptr;
    std::size_t fMask = 0;
    unsigned fShift = 64;
    std::size_t fSize = 0;
};

} // namespace Q5X
