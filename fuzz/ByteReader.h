#pragma once
// Reads a fuzz input as a stream of choices; past its end every choice is
// the first one, so that every input decodes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace reflectivefuzz {

class ByteReader {
public:
    ByteReader(std::uint8_t const* data, std::size_t size) : fData(data), fSize(size) {}

    bool more() const { return fAt < fSize; }
    std::uint8_t byte() { return fAt < fSize ? fData[fAt++] : 0; }

    template <class T>
    T const& pick(std::vector<T> const& from)
    {
        return from[byte() % from.size()];
    }

private:
    std::uint8_t const* fData;
    std::size_t fSize;
    std::size_t fAt = 0;
};

} // namespace reflectivefuzz
