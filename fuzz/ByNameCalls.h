#pragma once
// Creation by name in the fuzzer: a createFromString call of one of the
// world's factories, with a name from a table of good and bad names or
// made of the input's raw bytes, a text from a table, and an id from the
// edge ids or one another object holds.
#include <cstdint>
#include <string>

#include "ByteReader.h"
#include "LinkedWorld.h"

namespace reflectivefuzz {

struct ByNameCall {
    enum Overload : std::uint8_t { kFreshId, kFreshIdAndText, kGivenId };

    testsupport::NamedFactory const* factory;
    testsupport::Place const* place;
    Overload overload;
    std::u16string name;
    std::u16string text;
    std::int32_t id;

    std::string log() const;
};

ByNameCall decodeByName(ByteReader& in, testsupport::LinkedWorld const& world);

// Makes the call and checks what it did: the answer the name asks for (a
// new object of the factory's model, a value of the named type or nothing)
// or a Q5X::Exception, and no object listed or unlisted otherwise. Answers
// what went wrong, or nothing. The object made becomes the world's
// "created" target.
std::string runByName(ByNameCall const& c, testsupport::LinkedWorld& world);

} // namespace reflectivefuzz
