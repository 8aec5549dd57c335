/*
 * Makes the info an owner of type; a null type forces the kind to Empty, whatever was passed.
 */
#include "BRIX/TypeInfo.h"

#include "BRIX/Type.h"

namespace BRIX {

TypeInfo::TypeInfo(Type* type, Kind kind)
    : fType(type)
    , fKind(type ? kind : Kind::Empty)
{
}

} // namespace BRIX
