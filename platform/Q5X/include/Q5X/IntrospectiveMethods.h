#pragma once
// Reflective tables: per class eight accessor functions by property id, the
// property records, the superclass and the metaclass; per package the list of
// class tables indexed by type id. All of them are aggregate-initialized
// statics of the packages that own them.
#include <cstdint>

#include "Q5X/Deviant.h"
#include "Q5X/Handles.h"
#include "kernel/containers/sequence/SequenceRef.h"

namespace Q5X {

namespace NSInterface {
class ClassObjectIntf;
class TypeIntf;
class PropertyIntf;
} // namespace NSInterface

struct IntrospectiveMethods;

struct PackageIntrospectiveMethods {
    IntrospectiveMethods* const* entries; // indexed by type id; may hold nulls
    unsigned count;
};

using PackageTableGetter = PackageIntrospectiveMethods const* (*)();

// Names a class (propertyId 0) or a property of any package's table.
struct MetaReference {
    PackageTableGetter getter;
    std::uint32_t typeId;
    std::uint32_t propertyId;
    void* reserved[2];
};

enum MetaPropertyFlags : unsigned {
    kPropertyComposite = 0x08,
    kPropertyDeclared = 0x20,
    kPropertyMultiValued = 0x40,
};

struct MetaPropertyDescription {
    NSInterface::PropertyIntf* property; // filled when the class is created
    char const* name;
    PackageTableGetter typeGetter;
    std::uint32_t typeId;
    char const* documentation;
    void* runtime1[4];
    unsigned flags;
    char const* defaultLiteral;
    std::uint32_t visibility;
    std::uint32_t lowerBound;
    std::int32_t upperBound;
    unsigned propertyId;
    char const* associationName;
    bool hasOpposite;
    MetaReference opposite;
    void* runtime2[4];
    char const* implicitOppositeName;
    void* runtime3[17];
    std::uint32_t redefinedCount;
    MetaReference const* redefined;
    std::uint32_t subsettedCount;
    MetaReference const* subsetted;

    bool isMultiValued() const { return (flags & kPropertyMultiValued) != 0; }
};

// The eight reflective functions and four data words of one class.
struct IntrospectiveMethods {
    Object (*getSingleValued)(NSInterface::ClassObjectIntf const* object, Deviant d, unsigned id);
    bool (*hasSingleValued)(NSInterface::ClassObjectIntf const* object, Deviant d, unsigned id);
    void (*setSingleValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id, Object const& value);
    void (*setOnlySingleValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id, Object const& value);
    void (*removeSingleValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id);
    void (*removeOnlySingleValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id);
    SequenceRef (*getMultiValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id, bool immutable);
    SequenceRef (*getOnlyMultiValued)(NSInterface::ClassObjectIntf* object, Deviant d, unsigned id, bool immutable);
    MetaPropertyDescription** properties;
    MetaReference const* superclass;
    NSInterface::TypeIntf* metaclass;
    PackageIntrospectiveMethods const* package;
};

// The runtime's own package table: 13 ClassObject, 23 FactoryObject,
// 28 Boolean, 29 String, 32 Real, 33 Integer; the other entries are null.
extern PackageIntrospectiveMethods const sPackageIntrospectiveMethods;
PackageIntrospectiveMethods const* get_Q5X_PackageIntrospectiveMethods();

} // namespace Q5X
