// Class information and cast tables of the foundation's interfaces. Each
// table lists the interface, then its bases in order down to the runtime's
// counting interface. Every base sits at the object's start but the second
// bases of ClassIntf and PackageIntf, whose casts move to their subobject.
#include "Q5X/RuntimeCastSupport.h"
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

namespace {

using ::Q5X::CooperativeVisitor::internal::castToSubobject;
using ::Q5X::CooperativeVisitor::internal::castUnchanged;
using ::Q5X::CooperativeVisitor::internal::ClassInfo;
using ::Q5X::CooperativeVisitor::internal::ClassMetaInfo;

// The tail every chain ends with: the element and the runtime's interfaces.
void addElementChain(ClassMetaInfo& info)
{
    ::Q5X::describeChain<ElementIntf, ::Q5X::NSInterface::ClassObjectIntf, ::Q5X::NSInterface::ObjectIntf,
                         ::Q5X::ReferenceCountingIntf>(info);
}

template <class... Levels>
void addAtStart(ClassMetaInfo& info)
{
    (info.add(Levels::classInfo(), &castUnchanged), ...);
}

} // namespace

// The tables live for the process, like the runtime's: nothing to register.
#define VELTRANE_FOUNDATION_CAST_SUPPORT(Intf)                                                         \
    ClassInfo const& Intf::classInfo()                                                                 \
    {                                                                                                  \
        static ClassInfo const info = makeClassInfo<Intf>();                                           \
        return info;                                                                                   \
    }                                                                                                  \
    ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar Intf::classMetaInfoRegistrar() { return nullptr; } \
    void Intf::describeCasts(ClassMetaInfo& info)

VELTRANE_FOUNDATION_CAST_SUPPORT(ElementIntf) { addElementChain(info); }

VELTRANE_FOUNDATION_CAST_SUPPORT(NamedElementIntf)
{
    addAtStart<NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageableElementIntf)
{
    addAtStart<PackageableElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(NamespaceIntf)
{
    addAtStart<NamespaceIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(TypedElementIntf)
{
    addAtStart<TypedElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(PropertyIntf)
{
    addAtStart<PropertyIntf, TypedElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(OperationIntf)
{
    addAtStart<OperationIntf, NamespaceIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(TypeIntf)
{
    addAtStart<TypeIntf, PackageableElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(ClassIntf)
{
    addAtStart<ClassIntf, TypeIntf, PackageableElementIntf>(info);
    info.add(NamespaceIntf::classInfo(), &castToSubobject<ClassIntf, NamespaceIntf>);
    addAtStart<NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageIntf)
{
    addAtStart<PackageIntf, NamespaceIntf>(info);
    info.add(PackageableElementIntf::classInfo(), &castToSubobject<PackageIntf, PackageableElementIntf>);
    addAtStart<NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(DomainRootIntf)
{
    addAtStart<DomainRootIntf, PackageIntf, NamespaceIntf>(info);
    info.add(PackageableElementIntf::classInfo(), &castToSubobject<DomainRootIntf, PackageableElementIntf>);
    addAtStart<NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(CommentIntf)
{
    addAtStart<CommentIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(ElementImportIntf)
{
    addAtStart<ElementImportIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(PackageImportIntf)
{
    addAtStart<PackageImportIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(NamespaceImportIntf)
{
    addAtStart<NamespaceImportIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(DependencyIntf)
{
    addAtStart<DependencyIntf, PackageableElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(ParameterIntf)
{
    addAtStart<ParameterIntf, TypedElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(ValueTypeIntf)
{
    addAtStart<ValueTypeIntf, TypeIntf, PackageableElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(ValueSpecificationIntf)
{
    addAtStart<ValueSpecificationIntf, PackageableElementIntf, NamedElementIntf>(info);
    addElementChain(info);
}

VELTRANE_FOUNDATION_CAST_SUPPORT(DomainIntf)
{
    addAtStart<DomainIntf, NamedElementIntf>(info);
    addElementChain(info);
}

#undef VELTRANE_FOUNDATION_CAST_SUPPORT

} // namespace Veltrane::metamodel::foundation::NSInterface
