/*
 * Fills the meta registry with a host package, the Q5X package, four primitive types and two
 * runtime classes. The packages come first because the types and classes are put into one of them.
 * Each result is noted in a pointer that outlives the call: in StartUp, in the type table or in
 * the host's package pointer. A later call skips what is noted there, and returns at once when
 * everything was finished.
 */
#include "Q5X/Initialize.h"

#include "../meta/MetaPackage.h"
#include "../meta/MetaFactory.h"
#include "../meta/RuntimeTables.h"
#include "Q5X/DomainRegistry.h"
#include "Q5X/MetaConstruction.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/FactoryIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Veltrane/HostMetaModel.h"

namespace Q5X {

namespace {

using standin::meta::MetaFactory;

// What start-up has made so far; a failed start-up resumes from here.
struct StartUp {
    // Set as the last step, so an exception anywhere before it makes the next call go through the
    // steps again.
    bool done = false;
    // A plain pointer: makeTopLevelPackage lists the package in its model's objects before the
    // local handle goes away.
    NSInterface::PackageIntf* runtimePackage = nullptr;
    NSInterface::ClassIntf* classObject = nullptr;
    NSInterface::ClassIntf* factoryObject = nullptr;
};

StartUp& progress()
{
    static StartUp s;
    return s;
}

// A package of the meta registry itself, outside any other package.
Package makeTopLevelPackage(Factory const& factory, char const* name, char const* qualifiedName)
{
    Deviant const d = factory.getDeviant();
    Package package = factory->createPackage(d);
    package->setName(d, String(name));
    // Null leaves the qualified name unset here. The cast is unchecked, so factory must be one
    // that creates MetaPackage objects.
    if (qualifiedName)
        static_cast<standin::meta::MetaPackage*>(package.operator->())->setQualifiedName(String(qualifiedName));
    package->setUri(d, DomainRegistry::instance().getDomainCanonicalUri(name));
    package->getModelQ5X(d)->getObjects(d).append(ClassObject(package));
    return package;
}

// Answers a reference, so that setting metaclass changes the shared table. The id must have an
// entry there.
IntrospectiveMethods& tableOf(unsigned typeId) { return *sPackageIntrospectiveMethods.entries[typeId]; }

void makePrimitiveTypes(MetaFactory& maker, Package const& package)
{
    struct Primitive {
        unsigned typeId;
        char const* name;
    };
    static Primitive const primitives[] = {
        {standin::meta::kBooleanTypeId, "Boolean"},
        {standin::meta::kStringTypeId, "String"},
        {standin::meta::kRealTypeId, "Real"},
        {standin::meta::kIntegerTypeId, "Integer"},
    };
    Deviant const d = package.getDeviant();
    for (Primitive const& p : primitives) {
        IntrospectiveMethods& table = tableOf(p.typeId);
        // A filled entry marks the type as made. After a failure at Real, the next run skips
        // Boolean and String and makes Real and Integer.
        if (table.metaclass)
            continue;
        DataType type = maker.createDataType(d);
        type->setName(d, String(p.name));
        type->setContainerQ5X(d, ClassObject(package));
        package->getTypes(d).append(Type(type));
        // Noted only after the type is named and listed in the package; noted earlier, a failure
        // in between would make the next run skip a half-made type.
        table.metaclass = type.get();
    }
}

void makeRuntimeClasses(Factory const& factory, Package const& package, StartUp& s)
{
    static char const* classObjectDoc = "An object of a model.";
    static char const* factoryObjectDoc = "An object that creates the objects of a model by type name.";
    if (!s.classObject) {
        staticCreateMetaClass(s.classObject, factory, package, standin::meta::classObjectProperties,
                              standin::meta::kClassObjectPropertyCount, "ClassObject", "Q5X.ClassObject", true,
                              &classObjectDoc);
        tableOf(standin::meta::kClassObjectTypeId).metaclass = s.classObject;
    }
    if (!s.factoryObject) {
        staticCreateMetaClass(s.factoryObject, factory, package, standin::meta::factoryObjectProperties, 0,
                              "FactoryObject", "Q5X.FactoryObject", true, &factoryObjectDoc);
        tableOf(standin::meta::kFactoryObjectTypeId).metaclass = s.factoryObject;
    }
    // Unlike the creations above, the updates have no guard: they run again on each retry until
    // initialize() succeeds.
    staticUpdateMeta(s.classObject, factory, package, standin::meta::classObjectProperties,
                     standin::meta::kClassObjectPropertyCount, "ClassObject", "Q5X.ClassObject",
                     &NSInterface::ClassObjectIntf::sIntrospectiveMethods);
    staticUpdateMeta(s.factoryObject, factory, package, standin::meta::factoryObjectProperties, 0, "FactoryObject",
                     "Q5X.FactoryObject", &NSInterface::FactoryObjectIntf::sIntrospectiveMethods);
}

} // namespace

void initialize()
{
    StartUp& s = progress();
    if (s.done)
        return;
    Factory factory = DomainRegistry::instance().getMetaRegistryFactory();
    MetaFactory& maker = standin::meta::metaFactoryOf(factory);

    // A reference to the pointer itself, so the assignment below stores the new package where the
    // host meta model looks for it. A package already there is kept.
    NSInterface::PackageIntf*& host = Veltrane::metamodel::NSImplementation::staticGetMetamodelMetaPackage();
    if (!host)
        host = makeTopLevelPackage(factory, "metamodel", "Veltrane.metamodel").get();

    if (!s.runtimePackage)
        s.runtimePackage = makeTopLevelPackage(factory, "Q5X", nullptr).get();
    // Wrapped from the stored pointer because on a retry the package was made by an earlier call.
    Package const runtime(s.runtimePackage, factory.getDeviant());
    makePrimitiveTypes(maker, runtime);
    makeRuntimeClasses(factory, runtime, s);
    s.done = true;
}

} // namespace Q5X
