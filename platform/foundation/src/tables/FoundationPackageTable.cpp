// The foundation's package table: its class tables by type id.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/CommentIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DependencyIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/DomainRootIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PropertyIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueSpecificationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueTypeIntf.h"

namespace Veltrane::metamodel::foundation {

namespace {

using namespace NSInterface;

// Maps each foundation type id to the reflective table of its class, so that a lookup is a plain
// array index. The array is published with its length in sPackageIntrospectiveMethods, and
// getPackageIntrospectiveMethods returns the address of that static object, which callers do not
// own. Ids 0, 17 and 21 to 24 have no table, so a reader must expect null as well as stay below
// kTypeCount. Only addresses are stored, so the array does not depend on the tables having been
// initialized first.
constexpr ::Q5X::IntrospectiveMethods* gEntries[kTypeCount] = {
    nullptr,                                        // 0
    &CommentIntf::sIntrospectiveMethods,            // 1
    &OperationIntf::sIntrospectiveMethods,          // 2
    &DependencyIntf::sIntrospectiveMethods,         // 3
    &ClassIntf::sIntrospectiveMethods,              // 4
    &DomainIntf::sIntrospectiveMethods,             // 5
    &ElementIntf::sIntrospectiveMethods,            // 6
    &ElementImportIntf::sIntrospectiveMethods,      // 7
    &NamedElementIntf::sIntrospectiveMethods,       // 8
    &NamespaceImportIntf::sIntrospectiveMethods,    // 9
    &PackageImportIntf::sIntrospectiveMethods,      // 10
    &NamespaceIntf::sIntrospectiveMethods,          // 11
    &ParameterIntf::sIntrospectiveMethods,          // 12
    &TypeIntf::sIntrospectiveMethods,               // 13
    &PackageIntf::sIntrospectiveMethods,            // 14
    &PackageableElementIntf::sIntrospectiveMethods, // 15
    &ValueSpecificationIntf::sIntrospectiveMethods, // 16
    nullptr,                                        // 17
    &TypedElementIntf::sIntrospectiveMethods,       // 18
    &PropertyIntf::sIntrospectiveMethods,           // 19
    &ValueTypeIntf::sIntrospectiveMethods,          // 20
    nullptr,                                        // 21
    nullptr,                                        // 22
    nullptr,                                        // 23
    nullptr,                                        // 24
    &DomainRootIntf::sIntrospectiveMethods,         // 25
};

// The assertions tie named ids to rows at build time, since the row comments bind nothing. Rows
// without an assertion rest on their position alone, so a new row must go exactly at its id.
static_assert(gEntries[kOperationTypeId] == &OperationIntf::sIntrospectiveMethods);
static_assert(gEntries[kClassTypeId] == &ClassIntf::sIntrospectiveMethods);
static_assert(gEntries[kElementTypeId] == &ElementIntf::sIntrospectiveMethods);
static_assert(gEntries[kNamespaceTypeId] == &NamespaceIntf::sIntrospectiveMethods);
// Package and PackageableElement are neighbours, in rows 14 and 15; swapping the two rows would
// fail both this check and the next.
static_assert(gEntries[kPackageTypeId] == &PackageIntf::sIntrospectiveMethods);
static_assert(gEntries[kPackageableElementTypeId] == &PackageableElementIntf::sIntrospectiveMethods);
static_assert(gEntries[kTypedElementTypeId] == &TypedElementIntf::sIntrospectiveMethods);
static_assert(gEntries[kPropertyTypeId] == &PropertyIntf::sIntrospectiveMethods);
static_assert(gEntries[kValueTypeTypeId] == &ValueTypeIntf::sIntrospectiveMethods);
// This also fixes the last row: kDomainRootTypeId has to be 25, which needs the null rows 21 to 24
// before it.
static_assert(gEntries[kDomainRootTypeId] == &DomainRootIntf::sIntrospectiveMethods);

} // namespace

::Q5X::PackageIntrospectiveMethods const sPackageIntrospectiveMethods = {gEntries, kTypeCount};

::Q5X::PackageIntrospectiveMethods const* getPackageIntrospectiveMethods() { return &sPackageIntrospectiveMethods; }

} // namespace Veltrane::metamodel::foundation
