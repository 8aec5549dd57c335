/*
 * Defines the DomainRoot handle over DomainRootIntf and the name its sequences use; unlike Domain,
 * it declares no create functions.
 */
#pragma once
// Handles of domain roots and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class DomainRoot : public Handle<NSInterface::DomainRootIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// Must be visible before the first use of this template for DomainRoot, or the primary template
// would be picked.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::DomainRoot> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "DomainRoot";
};
} // namespace Q5X
