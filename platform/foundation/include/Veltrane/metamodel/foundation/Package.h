/*
 * Gives packages a value handle over PackageIntf and supplies the element name for sequences of
 * them.
 */
#pragma once
// Handles of packages and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Package : public Handle<NSInterface::PackageIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Package> {
    // The namespace is spelled with dots, not with the C++ scope operator, and is kept apart from
    // the short name.
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Package";
};
} // namespace Q5X
