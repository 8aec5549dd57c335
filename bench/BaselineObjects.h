#pragma once
// Plain objects the baselines measure against. The virtual one is made in
// another translation unit so that the call through it cannot be devirtualized.
#include <cstdint>
#include <memory>
#include <string>

namespace qzbench {

struct Obj {
    std::uint64_t id = 0;
    std::uint32_t value = 0;
    double weight = 0.0;
};

class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual std::uint32_t value() const = 0;
};

std::unique_ptr<ValueSource> makeValueSource(std::uint32_t value);

// A virtual call that answers a copy of a stored text.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::u16string text() const = 0;
};

std::unique_ptr<TextSource> makeTextSource(std::u16string text);

} // namespace qzbench
