/*
 * Declares the interfaces first and then, through one macro, four names per interface: the handle
 * class, its immutable reference and two sequence aliases. The handles and interfaces stay
 * incomplete here, so code that calls their members or needs their size must include the full
 * header.
 */
#pragma once
// Names of the foundation's interfaces, handles and typed sequences, for
// headers that only pass them along.
#include "Q5X/Handles.h"
#include "kernel/containers/sequence/SequenceRef.h"

namespace Veltrane::metamodel::foundation {

namespace NSInterface {
// The macro below pastes Intf onto each handle name, so every name passed to it needs its
// interface declared in this list.
class ElementIntf;
class NamedElementIntf;
class PackageableElementIntf;
class NamespaceIntf;
class TypedElementIntf;
class PropertyIntf;
class OperationIntf;
class TypeIntf;
class ClassIntf;
class PackageIntf;
class DomainRootIntf;
class CommentIntf;
class DependencyIntf;
class ElementImportIntf;
class PackageImportIntf;
class NamespaceImportIntf;
class ParameterIntf;
class ValueTypeIntf;
class ValueSpecificationIntf;
class DomainIntf;
} // namespace NSInterface

// Declared by hand because it has no interface in the list above and gets no handle or sequence
// aliases.
class VisibilityKind;

// Each handle X writes; its base ImmutableX only reads.
#define VELTRANE_FOUNDATION_DECLARE_HANDLE(X)                        \
    class X;                                                         \
    using Immutable##X = ::Q5X::ImmutableRef<NSInterface::X##Intf>;  \
    using SequenceOf##X = ::Q5X::Sequence<X>;                        \
    using ImmutableSequenceOf##X = ::Q5X::ImmutableSequence<X>;

// For Element this yields class Element, ImmutableElement, SequenceOfElement and
// ImmutableSequenceOfElement.
VELTRANE_FOUNDATION_DECLARE_HANDLE(Element)
VELTRANE_FOUNDATION_DECLARE_HANDLE(NamedElement)
VELTRANE_FOUNDATION_DECLARE_HANDLE(PackageableElement)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Namespace)
VELTRANE_FOUNDATION_DECLARE_HANDLE(TypedElement)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Property)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Operation)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Type)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Class)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Package)
VELTRANE_FOUNDATION_DECLARE_HANDLE(DomainRoot)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Comment)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Dependency)
VELTRANE_FOUNDATION_DECLARE_HANDLE(ElementImport)
VELTRANE_FOUNDATION_DECLARE_HANDLE(PackageImport)
VELTRANE_FOUNDATION_DECLARE_HANDLE(NamespaceImport)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Parameter)
VELTRANE_FOUNDATION_DECLARE_HANDLE(ValueType)
VELTRANE_FOUNDATION_DECLARE_HANDLE(ValueSpecification)
VELTRANE_FOUNDATION_DECLARE_HANDLE(Domain)

#undef VELTRANE_FOUNDATION_DECLARE_HANDLE

} // namespace Veltrane::metamodel::foundation
