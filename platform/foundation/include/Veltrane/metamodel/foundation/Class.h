/*
 * Defines the Class handle by inheriting the constructors of Handle, so a Ref to ClassIntf
 * converts to it implicitly.
 */
#pragma once
// Handles of classes and their typed sequences.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Class : public Handle<NSInterface::ClassIntf> {
public:
    using Handle::Handle;
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
// Keyed on the handle, not on ClassIntf, and must be declared before anything instantiates it for
// Class.
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Class> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Class";
};
} // namespace Q5X
