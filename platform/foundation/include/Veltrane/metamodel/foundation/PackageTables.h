/*
 * Numbers the foundation's metamodel types and declares the one package table, along with a
 * function that hands out its address.
 */
#pragma once
// The foundation's package table: its class tables by type id.
#include "Q5X/IntrospectiveMethods.h"

namespace Veltrane::metamodel::foundation {

enum TypeId : unsigned {
    kCommentTypeId = 1,
    kOperationTypeId = 2,
    kDependencyTypeId = 3,
    kClassTypeId = 4,
    kDomainTypeId = 5,
    kElementTypeId = 6,
    kElementImportTypeId = 7,
    kNamedElementTypeId = 8,
    kNamespaceImportTypeId = 9,
    kPackageImportTypeId = 10,
    kNamespaceTypeId = 11,
    kParameterTypeId = 12,
    kTypeTypeId = 13,
    kPackageTypeId = 14,
    kPackageableElementTypeId = 15,
    kValueSpecificationTypeId = 16,
    kTypedElementTypeId = 18,
    kPropertyTypeId = 19,
    kValueTypeTypeId = 20,
    kDomainRootTypeId = 25,
    // One past the highest id, 25, not the number of types: 0, 17 and 21 to 24 are unassigned, so
    // an array indexed by id needs 26 slots.
    kTypeCount = 26,
};

extern ::Q5X::PackageIntrospectiveMethods const sPackageIntrospectiveMethods;

// The address of sPackageIntrospectiveMethods.
::Q5X::PackageIntrospectiveMethods const* getPackageIntrospectiveMethods();

} // namespace Veltrane::metamodel::foundation
