/*
 * Builds, links and takes down the metaclasses described by the reflective tables.
 * staticCreateMetaClass makes a class and its properties with names and owners only, and
 * staticUpdateMeta then turns the type ids in the records into pointers. Those references can lead
 * to other classes, so the classes they name have to exist before the update or they resolve to
 * null. staticDestroyMeta ends the properties and then the class.
 */
#include "Q5X/MetaConstruction.h"

#include "MetaClass.h"
#include "MetaFactory.h"
#include "MetaProperty.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Q5X {

namespace {

using NSInterface::ClassIntf;
using NSInterface::PropertyIntf;
using NSInterface::TypeIntf;
using standin::meta::MetaClass;
using standin::meta::MetaProperty;

constexpr char const* kSource = "q5x/kernel/meta/MetaConstruction";

// A package table's entry, or null for a missing getter, table or entry.
IntrospectiveMethods const* entryOf(PackageTableGetter getter, std::uint32_t typeId)
{
    PackageIntrospectiveMethods const* package = getter ? getter() : nullptr;
    // Entries run from 0 to count - 1, so an id equal to count is already out of range.
    if (!package || !package->entries || typeId >= package->count)
        return nullptr;
    return package->entries[typeId];
}

TypeIntf* typeOf(PackageTableGetter getter, std::uint32_t typeId)
{
    IntrospectiveMethods const* entry = entryOf(getter, typeId);
    return entry ? entry->metaclass : nullptr;
}

MetaClass* classOf(MetaReference const& reference)
{
    TypeIntf* type = typeOf(reference.getter, reference.typeId);
    // A type id may lead to a type that is no class, for which the cast gives null.
    return type ? dynamic_cast<MetaClass*>(type) : nullptr;
}

PropertyIntf* propertyOf(MetaReference const& reference)
{
    MetaClass* owner = classOf(reference);
    return owner ? owner->propertyById(reference.propertyId) : nullptr;
}

// An unresolved reference stays in the result as null, so positions still match those in the
// record.
std::vector<PropertyIntf*> propertiesOf(MetaReference const* references, std::uint32_t count)
{
    std::vector<PropertyIntf*> resolved;
    if (!references)
        return resolved;
    for (std::uint32_t i = 0; i < count; ++i)
        resolved.push_back(propertyOf(references[i]));
    return resolved;
}

// Each link is set even when there is nothing to link to, so a repeated update leaves no old
// target behind.
void resolve(MetaProperty& property, MetaPropertyDescription const& record)
{
    property.setType(typeOf(record.typeGetter, record.typeId));
    property.setOpposite(record.hasOpposite ? propertyOf(record.opposite) : nullptr);
    property.setSubsetted(propertiesOf(record.subsetted, record.subsettedCount));
    property.setRedefined(propertiesOf(record.redefined, record.redefinedCount));
}

// The setters used here exist only on MetaClass, so a class of another implementation raises
// instead of being changed.
MetaClass& metaClassOf(ClassIntf* metaclass)
{
    auto* meta = dynamic_cast<MetaClass*>(metaclass);
    if (!meta)
        raiseAt(kSource, 80, "class was not made by the meta factory");
    return *meta;
}

} // namespace

void staticCreateMetaClass(ClassIntf*& slot, Factory const& factory, Package const& package,
                           MetaPropertyDescription** properties, unsigned long count, char const* name,
                           char const* qualifiedName, bool isAbstract, char const** documentation)
{
    standin::meta::MetaFactory& maker = standin::meta::metaFactoryOf(factory);
    NSInterface::PackageIntf* owner = package.operator->();
    Deviant const d = factory.getDeviant();

    Class created = maker.createClass(d);
    // The slot is a plain pointer and holds no count of its own.
    slot = created.get();
    MetaClass& metaclass = metaClassOf(created.operator->());
    metaclass.setName(d, String(name ? name : ""));
    metaclass.setQualifiedName(String(qualifiedName ? qualifiedName : ""));
    metaclass.setAbstract(isAbstract);
    metaclass.setDocumentation(documentation ? *documentation : nullptr);
    metaclass.setOwner(owner);
    owner->getTypes(d).append(Type(created));

    if (!properties)
        return;
    // Slot 0 is unused and count itself is included: a count of 8 reads slots 1 to 8. A null
    // record is skipped but keeps its id, so the properties after it are not renumbered.
    for (unsigned long k = 1; k <= count; ++k) {
        MetaPropertyDescription* record = properties[k];
        if (!record)
            continue;
        Property made = maker.createProperty(d);
        // An unchecked cast, which relies on the meta factory making nothing but MetaProperty
        // objects here.
        auto* property = static_cast<MetaProperty*>(made.operator->());
        property->setName(d, String(record->name ? record->name : ""));
        property->setRecord(static_cast<unsigned>(k), record);
        property->setOwner(&metaclass);
        metaclass.addProperty(static_cast<unsigned>(k), property);
        record->property = property;
    }
}

void staticUpdateMeta(ClassIntf* metaclass, Factory const&, Package const&, MetaPropertyDescription** properties,
                      unsigned long count, char const*, char const*, IntrospectiveMethods const* table)
{
    if (!metaclass)
        return;
    MetaClass& updated = metaClassOf(metaclass);
    updated.setTable(table);
    // A missing table or superclass entry clears the superclass instead of keeping the one from an
    // earlier update.
    updated.setSuperClass(table && table->superclass ? classOf(*table->superclass) : nullptr);
    if (!properties)
        return;
    for (unsigned long k = 1; k <= count; ++k) {
        MetaPropertyDescription const* record = properties[k];
        MetaProperty* property = updated.propertyById(static_cast<unsigned>(k));
        // Both are needed, as a null record was given no property when the class was created.
        if (record && property)
            resolve(*property, *record);
    }
}

void staticDestroyMeta(ClassIntf* metaclass, MetaPropertyDescription**, unsigned long, char const*, char const*)
{
    if (!metaclass)
        return;
    MetaClass& destroyed = metaClassOf(metaclass);
    // The children are copied into a list of their own first, so the loop does not depend on the
    // metaclass's list staying unchanged while they are destroyed.
    std::vector<NSInterface::ClassObjectIntf*> owned;
    destroyed.collectChildren(owned);
    for (NSInterface::ClassObjectIntf* element : owned)
        if (auto* property = dynamic_cast<MetaProperty*>(element))
            property->destroyMeta();
    // Comes last because the metaclass is the owner its properties were given.
    destroyed.destroyMeta();
}

} // namespace Q5X
