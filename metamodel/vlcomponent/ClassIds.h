#pragma once
// The package type ids of the class list by name, and the check that an
// order of its own names each listed class exactly once.
#include <cstddef>

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

enum class TypeId : unsigned {
#define QZ_METACLASS(Name, name, Id, ...) Name = Id,
#define QZ_ENUMERATION(Name, Id) Name = Id,
#include "ClassList.h"
};

// All of the list, then the metaclasses and the enumeration apart.
inline constexpr TypeId kListedIds[] = {
#define QZ_METACLASS(Name, ...) TypeId::Name,
#define QZ_ENUMERATION(Name, Id) TypeId::Name,
#include "ClassList.h"
};

inline constexpr TypeId kMetaclassIds[] = {
#define QZ_METACLASS(Name, ...) TypeId::Name,
#include "ClassList.h"
};

inline constexpr TypeId kEnumerationIds[] = {
#define QZ_METACLASS(...)
#define QZ_ENUMERATION(Name, Id) TypeId::Name,
#include "ClassList.h"
};

template <std::size_t N, std::size_t M>
constexpr bool namesEachOnce(TypeId const (&order)[N], TypeId const (&listed)[M])
{
    if (N != M)
        return false;
    for (TypeId id : listed) {
        std::size_t seen = 0;
        for (TypeId o : order)
            seen += o == id;
        if (seen != 1)
            return false;
    }
    return true;
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
