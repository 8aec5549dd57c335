// Class information and cast tables of the foundation's interfaces. Each
// table lists the interface, then its bases in order down to the runtime's
// counting interface. Every base sits at the object's start but the second
// bases of ClassIntf and PackageIntf, whose casts move to their subobject.
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Veltrane/metamodel/foundation/ClassInfo.h"
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/CommentIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DependencyIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueSpecificationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueTypeIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::CooperativeVisitor::internal::ClassInfo;
using ::Q5X::CooperativeVisitor::internal::Second;

// The tables live for the process, like the runtime's: nothing to register.
// Every chain ends with the runtime's class-object, object and counting
// interfaces.
#define VELTRANE_FOUNDATION_CAST_SUPPORT(Intf, ...)                                                            \
    ClassInfo const& Intf::classInfo()                                                                         \
    {                                                                                                          \
        static ClassInfo const info = makeClassInfo<Intf>();                                                   \
        return info;                                                                                           \
    }                                                                                                          \
    ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar Intf::classMetaInfoRegistrar() { return nullptr; } \
    void Intf::describeCasts(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)                         \
    {                                                                                                          \
        ::Q5X::CooperativeVisitor::internal::describeBases<Intf, __VA_ARGS__ __VA_OPT__(, )                     \
            ::Q5X::NSInterface::ClassObjectIntf, ::Q5X::NSInterface::ObjectIntf, ::Q5X::ReferenceCountingIntf>(info); \
    }

// With a single argument, __VA_OPT__ drops its comma, so this table holds just the three runtime
// interfaces. ParameterIntf, below, gets six: TypedElementIntf, NamedElementIntf and ElementIntf,
// then the same three. A line must spell out the whole chain, because the macro does not pick up
// the bases of a base: DomainRootIntf repeats everything PackageIntf lists, including the Second
// mark. Second goes on the base whose subobject lies away from the object's start; left out, the
// cast would hand back the unmoved address. NamedElementIntf and ElementIntf stay unmarked even in
// ClassIntf, since they are reached through its first base.
VELTRANE_FOUNDATION_CAST_SUPPORT(ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageableElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(NamespaceIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(TypedElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(PropertyIntf, TypedElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(OperationIntf, NamespaceIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(TypeIntf, PackageableElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(ClassIntf, TypeIntf, PackageableElementIntf, Second<NamespaceIntf>, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageIntf, NamespaceIntf, Second<PackageableElementIntf>, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(DomainRootIntf, PackageIntf, NamespaceIntf, Second<PackageableElementIntf>, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(CommentIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(ElementImportIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageImportIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(NamespaceImportIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(DependencyIntf, PackageableElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(ParameterIntf, TypedElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(ValueTypeIntf, TypeIntf, PackageableElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(ValueSpecificationIntf, PackageableElementIntf, NamedElementIntf, ElementIntf)

VELTRANE_FOUNDATION_CAST_SUPPORT(DomainIntf, NamedElementIntf, ElementIntf)

#undef VELTRANE_FOUNDATION_CAST_SUPPORT

} // namespace Veltrane::metamodel::foundation::NSInterface
