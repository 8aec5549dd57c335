#pragma once
// Shared handle to a BRIX::Type. Registries keep copies of type infos beyond
// the lifetime of the static that made them, so ownership is shared.
#include <memory>

namespace BRIX {

class Type;

class TypeInfo {
public:
    enum class Kind { Value, Enum, Iterator, Sequence, Empty };

    TypeInfo() noexcept = default;
    // Takes ownership of type; a null type gives an empty info.
    TypeInfo(Type* type, Kind kind);

    Type const* type() const noexcept { return fType.get(); }
    explicit operator bool() const noexcept { return fType != nullptr; }
    Kind kind() const noexcept { return fKind; }

private:
    std::shared_ptr<Type const> fType;
    Kind fKind = Kind::Empty;
};

} // namespace BRIX
