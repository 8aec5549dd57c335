// Class information and cast tables of the package's interfaces. Each
// table lists the interface's own record, then its bases from the nearest
// to the runtime's counting interface; Second<> marks the three bases that
// sit in a second subobject and get a cast of their own.
#include "ClassInterfaces.h"
#include "ClassTags.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
#define QZ_METACLASS(Name, name, ...) \
    unsigned name##IntfClassTag() { return classTagOf<NSInterface::Name##Intf>(); }
#include "ClassList.h"
} // namespace NSImplementation

namespace NSInterface {

namespace fnd = ::Veltrane::metamodel::foundation::NSInterface;
namespace q5x = ::Q5X::NSInterface;
using ::Q5X::ReferenceCountingIntf;

#define VLC_DEFINE_CAST_SUPPORT(Intf, classTag, ...)                                                   \
    ::Q5X::CooperativeVisitor::internal::ClassInfo const& Intf::classInfo()                             \
    {                                                                                                   \
        static ::Q5X::CooperativeVisitor::internal::ClassInfo const info{veltraneVisitationDomainTag(),   \
                                                                         NSImplementation::classTag()}; \
        return info;                                                                                    \
    }                                                                                                   \
    ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar Intf::classMetaInfoRegistrar()          \
    {                                                                                                   \
        return &registerClassMetaInfo;                                                                  \
    }                                                                                                   \
    void Intf::describeCasts(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)                  \
    {                                                                                                   \
        describeBases<Intf, __VA_ARGS__>(info);                                                         \
    }

VLC_DEFINE_CAST_SUPPORT(ModelIntf, modelIntfClassTag, fnd::ClassIntf, fnd::TypeIntf, fnd::PackageableElementIntf, Second<fnd::NamespaceIntf>, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(ParameterIntf, parameterIntfClassTag, VLDataAttributeIntf, fnd::PropertyIntf, fnd::TypedElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(DataStoreIntf, dataStoreIntfClassTag, VLDataAttributeIntf, fnd::PropertyIntf, fnd::TypedElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(DataPortIntf, dataPortIntfClassTag, VLDataAttributeIntf, fnd::PropertyIntf, fnd::TypedElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(FunctionPortIntf, functionPortIntfClassTag, RunnableIntf, OperationIntf, fnd::OperationIntf, fnd::NamespaceIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(InterRateDataIntf, interRateDataIntfClassTag, VLDataAttributeIntf, fnd::PropertyIntf, fnd::TypedElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(RunnableIntf, runnableIntfClassTag, OperationIntf, fnd::OperationIntf, fnd::NamespaceIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(VLDataAttributeIntf, vLDataAttributeIntfClassTag, fnd::PropertyIntf, fnd::TypedElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(FactoryIntf, factoryIntfClassTag, q5x::FactoryObjectIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(SampleTimeIntf, sampleTimeIntfClassTag, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(ApplicationIntf, applicationIntfClassTag, fnd::DomainRootIntf, fnd::PackageIntf, fnd::NamespaceIntf, Second<fnd::PackageableElementIntf>, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(NamespaceIntf, namespaceIntfClassTag, fnd::PackageIntf, fnd::NamespaceIntf, Second<fnd::PackageableElementIntf>, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(TaskIntf, taskIntfClassTag, fnd::PackageableElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(OperationIntf, operationIntfClassTag, fnd::OperationIntf, fnd::NamespaceIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)
VLC_DEFINE_CAST_SUPPORT(ClockIntf, clockIntfClassTag, fnd::PackageableElementIntf, fnd::NamedElementIntf, fnd::ElementIntf, q5x::ClassObjectIntf, q5x::ObjectIntf, ReferenceCountingIntf)

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
