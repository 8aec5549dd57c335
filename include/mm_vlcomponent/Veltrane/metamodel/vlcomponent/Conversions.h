#pragma once
// The named conversions that the package's bodies call, each a one-line
// alias of the generic conversions: castToY(element) for an element of a
// generic sequence, castToY(handle) / toClassObject(handle) for a handle of
// any type, castToYIntf(pointer) for an interface pointer. An object without
// the target interface, or a null source, gives an empty result; a package
// result keeps the source's deviant only when it belongs to the object's
// model (else it takes the object's root deviant).
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/NamedElementIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/NSInterface/TypeIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Veltrane/metamodel/foundation/Foundation.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"
#include "Veltrane/metamodel/vlcomponent/Sequences.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "Veltrane/metamodel/vlcomponent/VLDataAttribute.h"
#include "kernel/cooperativevisitor/Conversions.h"

// castTo<Name>(element): the Y handle of a sequence element, in its deviant.
#define VLCOMPONENT_ELEMENT_CONVERSION(Name, Y) \
    inline Y castTo##Name(::Q5X::Generic::Ref const& element) { return ::Q5X::convertElement<Y>(element); }

// Function(handle): the Y handle of any handle's object, in its deviant.
#define VLCOMPONENT_HANDLE_CONVERSION(Function, Y)   \
    template <class X, class = typename X::Interface> \
    Y Function(X const& source)                      \
    {                                                \
        return ::Q5X::convertHandle<Y>(source);      \
    }

// castTo<Name>Intf(pointer): the pointer of the object's interface I, or null.
#define VLCOMPONENT_POINTER_CONVERSION(Name, I) \
    template <class P>                          \
    I* castTo##Name(P const* p)                 \
    {                                           \
        return ::Q5X::convertPointer<I>(p);     \
    }

namespace Veltrane::metamodel::vlcomponent {

// --- element conversions ---
VLCOMPONENT_ELEMENT_CONVERSION(ClassObject, ::Q5X::ClassObject)
VLCOMPONENT_ELEMENT_CONVERSION(StereotypeObject, ::Q5X::StereotypeObject)
VLCOMPONENT_ELEMENT_CONVERSION(Element, foundation::Element)
VLCOMPONENT_ELEMENT_CONVERSION(NamedElement, foundation::NamedElement)
VLCOMPONENT_ELEMENT_CONVERSION(PackageableElement, foundation::PackageableElement)
VLCOMPONENT_ELEMENT_CONVERSION(Dependency, foundation::Dependency)
VLCOMPONENT_ELEMENT_CONVERSION(Comment, foundation::Comment)
VLCOMPONENT_ELEMENT_CONVERSION(PackageImport, foundation::PackageImport)
VLCOMPONENT_ELEMENT_CONVERSION(ElementImport, foundation::ElementImport)
VLCOMPONENT_ELEMENT_CONVERSION(NamespaceImport, foundation::NamespaceImport)
VLCOMPONENT_ELEMENT_CONVERSION(ValueType, foundation::ValueType)
VLCOMPONENT_ELEMENT_CONVERSION(FoundationParameter, foundation::Parameter)
VLCOMPONENT_ELEMENT_CONVERSION(FoundationOperation, foundation::Operation)
VLCOMPONENT_ELEMENT_CONVERSION(Model, Model)
VLCOMPONENT_ELEMENT_CONVERSION(Clock, Clock)
VLCOMPONENT_ELEMENT_CONVERSION(Task, Task)
VLCOMPONENT_ELEMENT_CONVERSION(FunctionPort, FunctionPort)
VLCOMPONENT_ELEMENT_CONVERSION(Runnable, Runnable)
VLCOMPONENT_ELEMENT_CONVERSION(DataPort, DataPort)
VLCOMPONENT_ELEMENT_CONVERSION(DataStore, DataStore)
VLCOMPONENT_ELEMENT_CONVERSION(InterRateData, InterRateData)
VLCOMPONENT_ELEMENT_CONVERSION(Parameter, Parameter)

// --- handle conversions (a handle of the target type itself is copied) ---
VLCOMPONENT_HANDLE_CONVERSION(toClassObject, ::Q5X::ClassObject)
VLCOMPONENT_HANDLE_CONVERSION(castToObject, ::Q5X::Object)
VLCOMPONENT_HANDLE_CONVERSION(castToImmutableDataType, ::Q5X::ImmutableDataType)
VLCOMPONENT_HANDLE_CONVERSION(castToType, ::Q5X::Type)
VLCOMPONENT_HANDLE_CONVERSION(castToImmutableNamedElement, ::Q5X::ImmutableNamedElement)
VLCOMPONENT_HANDLE_CONVERSION(castToClass, ::Q5X::Class)
VLCOMPONENT_HANDLE_CONVERSION(castToProperty, ::Q5X::Property)
VLCOMPONENT_HANDLE_CONVERSION(castToValueObject, ::Q5X::ValueObject)
VLCOMPONENT_HANDLE_CONVERSION(castToElement, foundation::Element)
VLCOMPONENT_HANDLE_CONVERSION(castToNamedElement, foundation::NamedElement)
VLCOMPONENT_HANDLE_CONVERSION(castToPackageableElement, foundation::PackageableElement)
VLCOMPONENT_HANDLE_CONVERSION(castToDependency, foundation::Dependency)
VLCOMPONENT_HANDLE_CONVERSION(castToValueType, foundation::ValueType)
VLCOMPONENT_HANDLE_CONVERSION(castToFoundationType, foundation::Type)
VLCOMPONENT_HANDLE_CONVERSION(castToFoundationOperation, foundation::Operation)
VLCOMPONENT_HANDLE_CONVERSION(castToDomainRoot, foundation::DomainRoot)
VLCOMPONENT_HANDLE_CONVERSION(castToDomain, foundation::Domain)
VLCOMPONENT_HANDLE_CONVERSION(castToTask, Task)
VLCOMPONENT_HANDLE_CONVERSION(castToRunnable, Runnable)
VLCOMPONENT_HANDLE_CONVERSION(upcastToRunnable, Runnable)
VLCOMPONENT_HANDLE_CONVERSION(castToDataPort, DataPort)
VLCOMPONENT_HANDLE_CONVERSION(castToDataStore, DataStore)
VLCOMPONENT_HANDLE_CONVERSION(castToInterRateData, InterRateData)
VLCOMPONENT_HANDLE_CONVERSION(castToNamespace, Namespace)
VLCOMPONENT_HANDLE_CONVERSION(castToSampleTime, SampleTime)
VLCOMPONENT_HANDLE_CONVERSION(castToOperation, Operation)

// --- pointer conversions (states, identities, interface pointers) ---
VLCOMPONENT_POINTER_CONVERSION(ModelIntf, NSInterface::ModelIntf)
VLCOMPONENT_POINTER_CONVERSION(ParameterIntf, NSInterface::ParameterIntf)
VLCOMPONENT_POINTER_CONVERSION(DataStoreIntf, NSInterface::DataStoreIntf)
VLCOMPONENT_POINTER_CONVERSION(DataPortIntf, NSInterface::DataPortIntf)
VLCOMPONENT_POINTER_CONVERSION(FunctionPortIntf, NSInterface::FunctionPortIntf)
VLCOMPONENT_POINTER_CONVERSION(InterRateDataIntf, NSInterface::InterRateDataIntf)
VLCOMPONENT_POINTER_CONVERSION(RunnableIntf, NSInterface::RunnableIntf)
VLCOMPONENT_POINTER_CONVERSION(VLDataAttributeIntf, NSInterface::VLDataAttributeIntf)
VLCOMPONENT_POINTER_CONVERSION(FactoryIntf, NSInterface::FactoryIntf)
VLCOMPONENT_POINTER_CONVERSION(SampleTimeIntf, NSInterface::SampleTimeIntf)
VLCOMPONENT_POINTER_CONVERSION(ApplicationIntf, NSInterface::ApplicationIntf)
VLCOMPONENT_POINTER_CONVERSION(NamespaceIntf, NSInterface::NamespaceIntf)
VLCOMPONENT_POINTER_CONVERSION(TaskIntf, NSInterface::TaskIntf)
VLCOMPONENT_POINTER_CONVERSION(OperationIntf, NSInterface::OperationIntf)
VLCOMPONENT_POINTER_CONVERSION(ClockIntf, NSInterface::ClockIntf)
VLCOMPONENT_POINTER_CONVERSION(ElementIntf, foundation::NSInterface::ElementIntf)
VLCOMPONENT_POINTER_CONVERSION(ClassObjectIntf, ::Q5X::NSInterface::ClassObjectIntf)

} // namespace Veltrane::metamodel::vlcomponent

#undef VLCOMPONENT_ELEMENT_CONVERSION
#undef VLCOMPONENT_HANDLE_CONVERSION
#undef VLCOMPONENT_POINTER_CONVERSION
