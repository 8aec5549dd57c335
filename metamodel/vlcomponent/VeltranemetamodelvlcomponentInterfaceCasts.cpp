// Class information and cast tables of the package's interfaces. Each
// table lists the interface's own record, then its bases from the nearest
// to the runtime's counting interface; three bases sit in a second subobject
// and get a cast of their own.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"
#include "ClassTags.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
using ::Q5X::CooperativeVisitor::internal::ClassInfo;

unsigned modelIntfClassTag() { return classTagOf<NSInterface::ModelIntf>(); }
unsigned parameterIntfClassTag() { return classTagOf<NSInterface::ParameterIntf>(); }
unsigned dataStoreIntfClassTag() { return classTagOf<NSInterface::DataStoreIntf>(); }
unsigned dataPortIntfClassTag() { return classTagOf<NSInterface::DataPortIntf>(); }
unsigned functionPortIntfClassTag() { return classTagOf<NSInterface::FunctionPortIntf>(); }
unsigned interRateDataIntfClassTag() { return classTagOf<NSInterface::InterRateDataIntf>(); }
unsigned runnableIntfClassTag() { return classTagOf<NSInterface::RunnableIntf>(); }
unsigned vLDataAttributeIntfClassTag() { return classTagOf<NSInterface::VLDataAttributeIntf>(); }
unsigned factoryIntfClassTag() { return classTagOf<NSInterface::FactoryIntf>(); }
unsigned sampleTimeIntfClassTag() { return classTagOf<NSInterface::SampleTimeIntf>(); }
unsigned applicationIntfClassTag() { return classTagOf<NSInterface::ApplicationIntf>(); }
unsigned namespaceIntfClassTag() { return classTagOf<NSInterface::NamespaceIntf>(); }
unsigned taskIntfClassTag() { return classTagOf<NSInterface::TaskIntf>(); }
unsigned operationIntfClassTag() { return classTagOf<NSInterface::OperationIntf>(); }
unsigned clockIntfClassTag() { return classTagOf<NSInterface::ClockIntf>(); }
} // namespace NSImplementation

namespace NSInterface {

using ::Q5X::CooperativeVisitor::internal::castToSubobject;
using ::Q5X::CooperativeVisitor::internal::castUnchanged;
using ::Q5X::CooperativeVisitor::internal::ClassInfo;
using ::Q5X::CooperativeVisitor::internal::ClassMetaInfo;
using ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar;
namespace fnd = ::Veltrane::metamodel::foundation::NSInterface;

ClassInfo const& ModelIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::modelIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar ModelIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void ModelIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::ClassIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypeIntf::classInfo(), &castUnchanged);
    info.add(fnd::PackageableElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castToSubobject<ModelIntf, fnd::NamespaceIntf>);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& ParameterIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::parameterIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar ParameterIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void ParameterIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(VLDataAttributeIntf::classInfo(), &castUnchanged);
    info.add(fnd::PropertyIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& DataStoreIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::dataStoreIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar DataStoreIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void DataStoreIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(VLDataAttributeIntf::classInfo(), &castUnchanged);
    info.add(fnd::PropertyIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& DataPortIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::dataPortIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar DataPortIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void DataPortIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(VLDataAttributeIntf::classInfo(), &castUnchanged);
    info.add(fnd::PropertyIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& FunctionPortIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::functionPortIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar FunctionPortIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void FunctionPortIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(RunnableIntf::classInfo(), &castUnchanged);
    info.add(OperationIntf::classInfo(), &castUnchanged);
    info.add(fnd::OperationIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& InterRateDataIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::interRateDataIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar InterRateDataIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void InterRateDataIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(VLDataAttributeIntf::classInfo(), &castUnchanged);
    info.add(fnd::PropertyIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& RunnableIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::runnableIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar RunnableIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void RunnableIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(OperationIntf::classInfo(), &castUnchanged);
    info.add(fnd::OperationIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& VLDataAttributeIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::vLDataAttributeIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar VLDataAttributeIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void VLDataAttributeIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::PropertyIntf::classInfo(), &castUnchanged);
    info.add(fnd::TypedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& FactoryIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::factoryIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar FactoryIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void FactoryIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::FactoryObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& SampleTimeIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::sampleTimeIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar SampleTimeIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void SampleTimeIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& ApplicationIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::applicationIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar ApplicationIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void ApplicationIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::DomainRootIntf::classInfo(), &castUnchanged);
    info.add(fnd::PackageIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castUnchanged);
    info.add(fnd::PackageableElementIntf::classInfo(), &castToSubobject<ApplicationIntf, fnd::PackageableElementIntf>);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& NamespaceIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::namespaceIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar NamespaceIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void NamespaceIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::PackageIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castUnchanged);
    info.add(fnd::PackageableElementIntf::classInfo(), &castToSubobject<NamespaceIntf, fnd::PackageableElementIntf>);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& TaskIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::taskIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar TaskIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void TaskIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::PackageableElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& OperationIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::operationIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar OperationIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void OperationIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::OperationIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamespaceIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

ClassInfo const& ClockIntf::classInfo()
{
    static ClassInfo const info{veltraneVisitationDomainTag(), NSImplementation::clockIntfClassTag()};
    return info;
}

ClassMetaInfoRegistrar ClockIntf::classMetaInfoRegistrar() { return &::Veltrane::metamodel::vlcomponent::registerClassMetaInfo; }

void ClockIntf::describeCasts(ClassMetaInfo& info)
{
    info.add(classInfo(), &castUnchanged);
    info.add(fnd::PackageableElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::NamedElementIntf::classInfo(), &castUnchanged);
    info.add(fnd::ElementIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ClassObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::NSInterface::ObjectIntf::classInfo(), &castUnchanged);
    info.add(::Q5X::ReferenceCountingIntf::classInfo(), &castUnchanged);
}

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
