// The description of the enumeration SampleTimeMode: the runtime enumeration
// with its five literals, made once per process; it outlives the package.
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "../MetaDescriptions.h"
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

// Held without a count: the package that the enumeration joins keeps it.
::Q5X::NSInterface::EnumerationIntf* gEnumeration = nullptr;

// In the order of their values.
constexpr char const* kLiterals[] = {"PERIODIC", "APERIODIC", "CONSTANT", "CONTINUOUS", "INHERITED"};

} // namespace

::Q5X::NSInterface::EnumerationIntf*& staticGetSampleTimeModeMeta() { return gEnumeration; }

void staticCreateSampleTimeModeMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    if (gEnumeration)
        return;
    ::Q5X::Deviant const d = factory.getDeviant();
    // The created handle is kept to the end, so nothing drops the
    // enumeration's last count before the package holds it.
    ::Q5X::Enumeration const created = factory->createEnumeration(d);
    gEnumeration = created.operator->();
    sSampleTimeModeIntrospectiveMethods.metaclass = gEnumeration;
    gEnumeration->setName(d, ::Q5X::String("SampleTimeMode"));
    gEnumeration->setPackage(d, package);

    ::Q5X::Enumeration const enumeration(gEnumeration, d);
    package->getTypes(d).append(::Q5X::Type(enumeration));
    for (char const* name : kLiterals) {
        ::Q5X::EnumerationLiteral const literal = factory->createEnumerationLiteral(d);
        literal->setName(d, ::Q5X::String(name));
        literal->setEnumeration(d, enumeration);
        enumeration->getLiterals(d).append(literal);
    }
}

// The enumeration stays with the runtime; its slot stays set.
void staticDestroySampleTimeModeMeta(::Q5X::Factory, ::Q5X::Package) {}

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
