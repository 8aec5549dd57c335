// The package's one-time work: the meta-package, inside a transaction on the
// meta registry, and the 126 dotted type names, in a fixed order.
#include <string>

#include "Q5X/DomainRegistry.h"
#include "Q5X/IteratorType.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/SequenceType.h"
#include "Q5X/Transaction.h"
#include "Q5X/TypeInfoRegistry.h"
#include "MetaSlots.h"
#include "StartUp.h"
#include "Veltrane/metamodel/vlcomponent/MetaPackage.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

// Performs the start-up work that InitializerClass stands for. The constructor first builds the
// meta-package in a transaction, then registers the type names under the common prefix, using the
// enumeration which the first step created. An exception in the first step leaves the names
// unregistered.
constexpr char const* kPrefix = "Veltrane.metamodel.vlcomponent.";

// The metaclasses in package type id order (1 to 16 without 15, the
// enumeration).
constexpr char const* kMetaclassNames[] = {
#define QZ_METACLASS(Name, ...) #Name,
#include "ClassList.h"
};

void registerIterator(std::string const& lastComponent)
{
    ::Q5X::TypeInfoRegistry::registerTypeInfo(kPrefix + lastComponent, ::Q5X::IteratorType::Create(::Q5X::Type()));
}

// Works like registerIterator but with a sequence info; the element type is again an empty Type,
// so the info does not tell which class the sequence holds.
void registerSequence(std::string const& lastComponent)
{
    ::Q5X::TypeInfoRegistry::registerTypeInfo(kPrefix + lastComponent, ::Q5X::SequenceType::Create(::Q5X::Type()));
}

void registerTypeNames(::Q5X::Deviant metaRoot)
{
    // The factory's own name carries an iterator-kind info, as the iterators do.
    registerIterator("Factory");

    ::Q5X::ImmutableEnumeration const enumeration(staticGetSampleTimeModeMeta(), metaRoot);
    ::Q5X::TypeInfoRegistry::registerMetaType(SampleTimeMode::getTypeName(), SampleTimeMode::getTypeInfo(),
                                              ::Q5X::handle_cast<::Q5X::ImmutableDataType>(enumeration));
    registerIterator("SampleTimeModeIterator");
    registerIterator("SampleTimeModeImmutableIterator");
    registerSequence("SequenceOfSampleTimeMode");
    registerSequence("ImmutableSequenceOfSampleTimeMode");

    // Eight names for each of 15 metaclasses make 120; with Factory, the enumeration and its four
    // collection names that gives 126. Clock, for instance, yields
    // Veltrane.metamodel.vlcomponent.ImmutableClockImmutableIterator first and ends with
    // SequenceOfClock.
    for (char const* name : kMetaclassNames) {
        // A std::string is needed because two character pointers cannot be joined with a plus
        // sign.
        std::string const x(name);
        registerIterator("Immutable" + x + "ImmutableIterator");
        registerIterator(x + "ImmutableIterator");
        registerIterator("Immutable" + x + "Iterator");
        registerIterator(x + "Iterator");
        registerSequence("ImmutableSequenceOfImmutable" + x);
        registerSequence("ImmutableSequenceOf" + x);
        registerSequence("SequenceOfImmutable" + x);
        registerSequence("SequenceOf" + x);
    }
}

} // namespace

InitializerClass::InitializerClass()
{
    ::Q5X::Model const registry = ::Q5X::DomainRegistry::instance().getMetaRegistry();
    ::Q5X::Deviant const metaRoot = registry->getRootDeviant();
    {
        ::Q5X::Transaction transaction(registry);
        staticInitializeVlcomponentMeta();
        // Reached only if the meta-package was built without an exception.
        transaction.commit();
    }
    // Has to follow the block above, since the enumeration's slot is null until the meta-package
    // has been created.
    registerTypeNames(metaRoot);
}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
