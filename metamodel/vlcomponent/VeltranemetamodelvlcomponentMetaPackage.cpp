// The life cycle of the meta-package "vlcomponent": creation under the host's
// metamodel package, the update that completes the metaclasses and tags
// them, destruction, and the accessors.
#include "Veltrane/metamodel/vlcomponent/MetaPackage.h"

#include "ClassIds.h"
#include "MetaDescriptions.h"
#include "Q5X/DomainRegistry.h"
#include "Q5X/MetaTags.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Veltrane/HostMetaModel.h"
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
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "Veltrane/metamodel/vlcomponent/VLDataAttribute.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

namespace {

// Builds, completes and takes down the meta-package around one shared pointer, sMetaPackage, whose
// null value means that no package exists. Initialization creates the package if the pointer is
// null, then updates it in either case. Creation and update walk their own order lists and find
// the functions of a class by its id, whereas destruction walks the function table itself. Tags
// come after the updates, because they are put on metaclasses that must already exist.
constexpr char const* kPackageName = "vlcomponent";
constexpr char const* kQualifiedName = "Veltrane.metamodel.vlcomponent";
constexpr char const* kMetaclassTag = "q5x_metaclass";
// The index of IsFrame in the property array of DataPort.
constexpr unsigned kIsFramePropertyId = 3;

// Constant-initialized: initialize() reaches it from static initializers.
::Q5X::NSInterface::PackageIntf* sMetaPackage = nullptr;

using CreateMeta = void (*)(::Q5X::Factory, ::Q5X::Package);
using UpdateMeta = void (*)(::Q5X::Factory);
using DestroyMeta = void (*)(::Q5X::Factory, ::Q5X::Package);

// One row per listed type. The update pointer is null for the enumeration, so a loop that calls
// update must not meet that row.
struct MetaFunctions {
    TypeId id;
    CreateMeta create;
    UpdateMeta update; // none for the enumeration
    DestroyMeta destroy;
};

// Package type id order, which is also the order of destruction.
constexpr MetaFunctions kFunctions[] = {
#define QZ_METACLASS(Name, ...) \
    {TypeId::Name, &staticCreate##Name##Meta, &staticUpdate##Name##Meta, &staticDestroy##Name##Meta},
#define QZ_ENUMERATION(Name, Id) {TypeId::Name, &staticCreate##Name##Meta, nullptr, &staticDestroy##Name##Meta},
#include "ClassList.h"
};

// Searches the table from the front and returns a reference into it, which stays valid for the
// whole process. An id without a row would get the functions of the first class.
MetaFunctions const& functionsOf(TypeId id)
{
    for (MetaFunctions const& f : kFunctions)
        if (f.id == id)
            return f;
    return kFunctions[0]; // unreachable: the orders below name listed ids only
}

// Every base metaclass comes before its subclasses.
constexpr TypeId kCreationOrder[] = {
    TypeId::SampleTimeMode, TypeId::Model,       TypeId::VLDataAttribute, TypeId::Parameter,
    TypeId::DataStore,      TypeId::DataPort,    TypeId::Operation,       TypeId::Runnable,
    TypeId::FunctionPort,   TypeId::InterRateData, TypeId::Factory,       TypeId::SampleTime,
    TypeId::Application,    TypeId::Namespace,   TypeId::Task,            TypeId::Clock,
};
// Compares ids alone. That a base precedes its subclasses, as VLDataAttribute does Parameter, has
// to be kept by hand when a class is added.
static_assert(namesEachOnce(kCreationOrder, kListedIds));

// The creation order without SampleTimeMode, which has no update function.
constexpr TypeId kUpdateOrder[] = {
    TypeId::Model,    TypeId::VLDataAttribute, TypeId::Parameter,  TypeId::DataStore,   TypeId::DataPort,
    TypeId::Operation, TypeId::Runnable,       TypeId::FunctionPort, TypeId::InterRateData, TypeId::Factory,
    TypeId::SampleTime, TypeId::Application,   TypeId::Namespace,  TypeId::Task,        TypeId::Clock,
};
// Checked against the metaclass ids and not all listed ids: naming the enumeration here would make
// the update loop call a null pointer.
static_assert(namesEachOnce(kUpdateOrder, kMetaclassIds));

::Q5X::Model metaRegistry()
{
    ::Q5X::Model registry = ::Q5X::DomainRegistry::instance().getMetaRegistry();
    registry.operator->(); // an empty registry raises here
    return registry;
}

// Gives the package an owner: the parent if it is set and valid in its own deviant, otherwise the
// meta registry, where the package becomes a top-level object. Each way writes both directions of
// the link.
void attach(::Q5X::Package const& package, ::Q5X::Package const& parent)
{
    ::Q5X::Deviant const d = package.getDeviant();
    if (parent.get() && parent.get()->deviant_isValid(parent.getDeviant())) {
        package->setNestingPackage(d, parent);
        // The parent's list is filled by hand in addition to the nesting package set above.
        parent->getNestedPackages(d).append(package);
        return;
    }
    ::Q5X::Model const registry = metaRegistry();
    // The registry's object list is one direction; the one-sided setter below writes the other.
    registry->getObjects(d).append(::Q5X::handle_cast<::Q5X::ClassObject>(package));
    package->setOnlyModelQ5X(d, registry);
}

// The MetaClass() accessors give immutable handles, so the class is first cast to its writable
// form and then to the named element that the tag function takes.
void tagMetaClass(char const* tag, ::Q5X::ImmutableClass const& metaclass)
{
    ::Q5X::Class const writable = ::Q5X::handle_cast<::Q5X::Class>(metaclass);
    ::Q5X::applyTagToMetaElement(tag, ::Q5X::handle_cast<::Q5X::ImmutableNamedElement>(writable));
}

// Reads sMetaPackage directly, so the package must have been created before. The tag's value is
// the dotted name, not the short one given to setName.
void tagMetaPackage()
{
    ::Q5X::NSInterface::NamespaceIntf* const ns = sMetaPackage;
    ::Q5X::staticApplyTag("q5x_metamodel", kQualifiedName, ns);
}

// IsFrame's property object is the one the runtime wrote into its record
// when DataPort's metaclass was created.
void tagIsFrame()
{
    ::Q5X::MetaPropertyDescription* const* const records = NSInterface::DataPortIntf::sIntrospectiveMethods.properties;
    ::Q5X::MetaPropertyDescription const* const record = records ? records[kIsFramePropertyId] : nullptr;
    ::Q5X::ImmutableClass const owner = ImmutableDataPort::MetaClass();
    ::Q5X::ImmutableProperty const property(record ? record->property : nullptr, owner.getDeviant());
    ::Q5X::Property const writable = ::Q5X::handle_cast<::Q5X::Property>(property);
    ::Q5X::applyTagToMetaElement("q5x_hide_in_vexo", ::Q5X::handle_cast<::Q5X::ImmutableNamedElement>(writable));
}

void applyTags()
{
    tagMetaClass(kMetaclassTag, ImmutableTask::MetaClass());
    tagMetaPackage();
    tagMetaClass(kMetaclassTag, ImmutableDataPort::MetaClass());
    // The factory metaclass gets two tags, this one in addition to the common one.
    tagMetaClass("q5x_factory", ImmutableFactory::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableFactory::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableOperation::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableNamespace::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableFunctionPort::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableParameter::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableSampleTime::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableRunnable::MetaClass());
    // Depends on DataPort's metaclass having been created, as the property object is taken from
    // its record.
    tagIsFrame();
    tagMetaClass(kMetaclassTag, ImmutableModel::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableInterRateData::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableClock::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableVLDataAttribute::MetaClass());
    tagMetaClass(kMetaclassTag, ImmutableDataStore::MetaClass());
}

} // namespace

::Q5X::NSInterface::PackageIntf*& staticGetVlcomponentMetaPackage() { return sMetaPackage; }

::Q5X::Package staticGetVlcomponentMetaModel(::Q5X::Model model)
{
    // Before creation the pointer is null and the handle is made over null, without the raise that
    // MetaPackage() has. The deviant is that of the caller's model.
    return ::Q5X::Package(sMetaPackage, model.getDeviant());
}

::Q5X::NSInterface::PackageIntf*& staticInitializeVlcomponentMeta()
{
    ::Q5X::NSInterface::PackageIntf*& slot = staticGetVlcomponentMetaPackage();
    ::Q5X::Model const registry = metaRegistry();
    ::Q5X::Factory const factory = ::Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    // The slot is a reference to sMetaPackage, so creation fills it and the return below hands out
    // the new package.
    if (!slot) {
        ::Q5X::Package const parent(::Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage(),
                                    registry.getDeviant());
        staticCreateVlcomponentMetaPackage(factory, parent);
    }
    // Runs on every call, also when the package was already there, so the updates and tags are
    // then applied again.
    staticUpdateVlcomponentMetaPackage(factory);
    return slot;
}

void staticCreateVlcomponentMetaPackage(::Q5X::Factory factory, ::Q5X::Package parent)
{
    if (sMetaPackage)
        return;
    ::Q5X::Deviant const d = factory.getDeviant();
    ::Q5X::Package const package = factory->createPackage(d);
    // Kept as soon as it exists: a failure below leaves it to update and
    // destroy, and a later create does nothing.
    sMetaPackage = package.operator->();
    package->setName(d, ::Q5X::String(kPackageName));
    package->setUri(d, ::Q5X::DomainRegistry::instance().getDomainCanonicalUri(kPackageName));
    // sMetaPackage is a plain pointer and holds no count, so the package must join an owner's list
    // before the local handle goes out of scope.
    attach(package, parent);
    for (TypeId id : kCreationOrder)
        functionsOf(id).create(factory, package);
}

void staticUpdateVlcomponentMetaPackage(::Q5X::Factory factory)
{
    for (TypeId id : kUpdateOrder)
        functionsOf(id).update(factory);
    // Kept behind the loop so that tagging sees updated metaclasses.
    applyTags();
}

void staticDestroyVlcomponentMetaPackage(::Q5X::Factory factory, ::Q5X::Package)
{
    // Makes a second destroy harmless to call: the pointer is cleared at the end of the first. The
    // package argument is ignored in favour of sMetaPackage.
    if (!sMetaPackage)
        return;
    ::Q5X::Deviant const d = factory.getDeviant();
    ::Q5X::Package package(sMetaPackage, d);
    // Checked before anything is destroyed, so that a refused write leaves
    // the package whole.
    if (::Q5X::DeviantAssertions::sAssertionsEnabled)
        d.internal_assertWritable(sMetaPackage);
    // Follows type id order, not the reverse of creation. The enumeration's function is called too
    // but does nothing.
    for (MetaFunctions const& f : kFunctions)
        f.destroy(factory, package);
    // Comes after the loop because the class functions are still handed the package.
    sMetaPackage->destroy(d);
    // Lets a later initialization create a new package instead of updating a destroyed one.
    sMetaPackage = nullptr;
}

void staticTerminateVlcomponentMeta()
{
    // Called for its check alone: an empty registry raises here, before the factory is fetched.
    metaRegistry();
    ::Q5X::Factory const factory = ::Q5X::DomainRegistry::instance().getMetaRegistryFactory();
    // The empty package passed below is enough, since the destroy function does not use that
    // argument.
    if (sMetaPackage)
        staticDestroyVlcomponentMetaPackage(factory, ::Q5X::Package());
}

} // namespace NSImplementation

::Q5X::Package MetaPackage()
{
    ::Q5X::NSInterface::PackageIntf* const package = NSImplementation::staticGetVlcomponentMetaPackage();
    // Asking for the meta-package before start-up has created it raises the null-reference error
    // instead of returning an empty handle.
    if (!package)
        ::Q5X::raiseAt(::Q5X::NullRefSite<::Q5X::NSInterface::PackageIntf>::file,
                       ::Q5X::NullRefSite<::Q5X::NSInterface::PackageIntf>::line, ::Q5X::kNullRefMessage);
    ::Q5X::Model const root = package->getRootModel(::Q5X::Deviant());
    // The handle is placed in the root deviant of the model that holds the package, so the caller
    // needs no model of its own.
    return ::Q5X::Package(package, root->getRootDeviant());
}

} // namespace Veltrane::metamodel::vlcomponent
