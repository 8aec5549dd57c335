// Reflective tables of the levels without properties of their own.
#include "TableSupport.h"
#include "Veltrane/metamodel/foundation/NSInterface/CommentIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ElementImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/NamespaceImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/PackageImportIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueSpecificationIntf.h"
#include "Veltrane/metamodel/foundation/NSInterface/ValueTypeIntf.h"

namespace Veltrane::metamodel::foundation::NSInterface {

namespace {

using namespace detail;

// Builds the tables of nine classes that add no properties and differ only in name and superclass.
// All nine share gNoProperties, whose single null slot keeps index 0 empty as in the tables that
// do have properties; writing to it would affect every one of them. The names are arrays at
// namespace scope because levelTable takes them as template arguments, where a string literal is
// not allowed.
constexpr char kPackageableElement[] = "Veltrane.metamodel.foundation.PackageableElement";
// Type sits under PackageableElement, which sits under NamedElement, so a reader climbing the
// superclasses finds the name property two levels up.
constexpr char kType[] = "Veltrane.metamodel.foundation.Type";
// Comment and the three import classes hang directly under Element and so have no name property.
constexpr char kComment[] = "Veltrane.metamodel.foundation.Comment";
constexpr char kElementImport[] = "Veltrane.metamodel.foundation.ElementImport";
constexpr char kPackageImport[] = "Veltrane.metamodel.foundation.PackageImport";
constexpr char kNamespaceImport[] = "Veltrane.metamodel.foundation.NamespaceImport";
// The superclass is TypedElement, not PackageableElement.
constexpr char kParameter[] = "Veltrane.metamodel.foundation.Parameter";
// The longest chain here: ValueType, Type, PackageableElement, NamedElement, Element.
constexpr char kValueType[] = "Veltrane.metamodel.foundation.ValueType";
// Shares the PackageableElement superclass reference with Type.
constexpr char kValueSpecification[] = "Veltrane.metamodel.foundation.ValueSpecification";

::Q5X::MetaPropertyDescription* gNoProperties[] = {nullptr};

::Q5X::MetaReference const gElement = superclass(kFoundation, kElementTypeId);
::Q5X::MetaReference const gNamedElement = superclass(kFoundation, kNamedElementTypeId);
::Q5X::MetaReference const gPackageableElement = superclass(kFoundation, kPackageableElementTypeId);
::Q5X::MetaReference const gTypedElement = superclass(kFoundation, kTypedElementTypeId);
::Q5X::MetaReference const gTypeBase = superclass(kFoundation, kTypeTypeId);

} // namespace

::Q5X::IntrospectiveMethods PackageableElementIntf::sIntrospectiveMethods =
    levelTable<PackageableElementIntf, kPackageableElement>(gNoProperties, &gNamedElement);
::Q5X::IntrospectiveMethods TypeIntf::sIntrospectiveMethods =
    levelTable<TypeIntf, kType>(gNoProperties, &gPackageableElement);
::Q5X::IntrospectiveMethods CommentIntf::sIntrospectiveMethods =
    levelTable<CommentIntf, kComment>(gNoProperties, &gElement);
::Q5X::IntrospectiveMethods ElementImportIntf::sIntrospectiveMethods =
    levelTable<ElementImportIntf, kElementImport>(gNoProperties, &gElement);
::Q5X::IntrospectiveMethods PackageImportIntf::sIntrospectiveMethods =
    levelTable<PackageImportIntf, kPackageImport>(gNoProperties, &gElement);
::Q5X::IntrospectiveMethods NamespaceImportIntf::sIntrospectiveMethods =
    levelTable<NamespaceImportIntf, kNamespaceImport>(gNoProperties, &gElement);
::Q5X::IntrospectiveMethods ParameterIntf::sIntrospectiveMethods =
    levelTable<ParameterIntf, kParameter>(gNoProperties, &gTypedElement);
::Q5X::IntrospectiveMethods ValueTypeIntf::sIntrospectiveMethods =
    levelTable<ValueTypeIntf, kValueType>(gNoProperties, &gTypeBase);
::Q5X::IntrospectiveMethods ValueSpecificationIntf::sIntrospectiveMethods =
    levelTable<ValueSpecificationIntf, kValueSpecification>(gNoProperties, &gPackageableElement);

} // namespace Veltrane::metamodel::foundation::NSInterface
