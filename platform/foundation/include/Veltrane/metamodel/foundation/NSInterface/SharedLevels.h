/*
 * Holds tables of operations as macros that take another macro's name and apply it to each row, so
 * one list can serve declarations and other expansions. PackageIntf expands both tables in its
 * body with the two DECLARE macros at the end. NamedElementIntf is a non-virtual base on both of
 * its chains, so without these overrides each subobject would run the inherited body on its own.
 * Nothing is included here: unqualified names such as Element or Namespace are looked up where a
 * table is expanded. A virtual added to a shared level needs a row too, or an unqualified call on
 * the joining class becomes ambiguous.
 */
#pragma once
// The operations of the levels that ClassIntf and PackageIntf inherit twice
// (the runtime's object and class-object levels, Element and NamedElement).
// Both classes answer each of them once, with the body of their first base,
// so that a call through either table runs the same body on the object's
// start, and a call through the class itself is unambiguous.
//
// X(result, name, (parameters), (arguments), qualifiers) for operations with
// a body; PURE(result, name, (parameters), qualifiers) for those that every
// concrete class must answer.

#define VELTRANE_FOUNDATION_SHARED_OPERATIONS(X)                                                                 \
    X(void, incRef, (), (), )                                                                                    \
    X(void, decRef, (), (), )                                                                                    \
    X(int, numRef, (), (), const)                                                                                \
    X(void const*, getListOfReferences, (), (), const)                                                           \
    X(bool, deviant_isValid, (::Q5X::Deviant d), (d), const)                                                     \
    X(void, deviant_destroyState, (::Q5X::NSInterface::ObjectIntf * state), (state), )                           \
    X(void, deviant_markModelDestroyed, (), (), )                                                                \
    X(void, deviant_commitTransientState, (::Q5X::Deviant d), (d), )                                             \
    X(::Q5X::NSInterface::ObjectIntf*, deviant_getCopyOfDeviation, (::Q5X::Deviant d), (d), )                    \
    X(::Q5X::NSInterface::ObjectIntf*, internal_getDeviation, (::Q5X::Deviant d), (d), )                         \
    X(void, internal_setDeviation, (::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf * state), (d, state), )     \
    X(::Q5X::NSInterface::ObjectIntf*, internal_createDeviation, (::Q5X::Deviant d), (d), )                      \
    X(void, internal_destroyDeviation, (::Q5X::Deviant d), (d), )                                                \
    X(void, internal_deviationAssign,                                                                            \
      (::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf * source, ::Q5X::Deviant sourceDeviant),                 \
      (d, source, sourceDeviant), )                                                                              \
    X(::Q5X::Deviant, getRootDeviant, (), (), const)                                                             \
    X(char const*, getVexoName, (bool immutable), (immutable), const)                                            \
    X(::Q5X::NSInterface::ObjectIntf const*, getReadDeviantI,                                                    \
      (::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf const* level), (d, level), const)                        \
    X(::Q5X::NSInterface::ObjectIntf*, getWriteDeviantI,                                                         \
      (::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf const* level), (d, level), const)                        \
    X(::Q5X::ExternalToolInfo, getExternalToolInfo, (::Q5X::Deviant d, ::Q5X::String const& tool), (d, tool),    \
      const)                                                                                                     \
    X(void, setExternalToolInfo, (::Q5X::Deviant d, ::Q5X::ExternalToolInfo const& info), (d, info), )           \
    X(void, removeExternalToolInfo, (::Q5X::Deviant d, ::Q5X::String const& tool), (d, tool), )                  \
    X(::Q5X::Object, get, (::Q5X::Deviant d, ::Q5X::String const& property), (d, property), const)               \
    X(::Q5X::Object, get, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property), (d, property), const)    \
    X(::Q5X::Object, getOne, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Integer const& index),     \
      (d, property, index), const)                                                                               \
    X(::Q5X::Object, getOne,                                                                                     \
      (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Integer const& index),                 \
      (d, property, index), const)                                                                               \
    X(bool, has, (::Q5X::Deviant d, ::Q5X::String const& property), (d, property), const)                        \
    X(bool, has, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property), (d, property), const)             \
    X(void, setOrAdd, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Object const& value),             \
      (d, property, value), )                                                                                    \
    X(void, setOrAdd, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Object const& value),  \
      (d, property, value), )                                                                                    \
    X(void, setOrAddOnly, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Object const& value),         \
      (d, property, value), )                                                                                    \
    X(void, setOrAddOnly,                                                                                        \
      (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Object const& value),                  \
      (d, property, value), )                                                                                    \
    X(void, remove, (::Q5X::Deviant d, ::Q5X::String const& property), (d, property), )                          \
    X(void, remove, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property), (d, property), )               \
    X(void, remove, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Object const& value),               \
      (d, property, value), )                                                                                    \
    X(void, remove, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Object const& value),    \
      (d, property, value), )                                                                                    \
    X(void, removeOnly, (::Q5X::Deviant d, ::Q5X::String const& property), (d, property), )                      \
    X(void, removeOnly, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property), (d, property), )           \
    X(void, removeOne, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Object const& value),            \
      (d, property, value), )                                                                                    \
    X(void, removeOne, (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Object const& value), \
      (d, property, value), )                                                                                    \
    X(void, removeOneOnly, (::Q5X::Deviant d, ::Q5X::String const& property, ::Q5X::Object const& value),        \
      (d, property, value), )                                                                                    \
    X(void, removeOneOnly,                                                                                       \
      (::Q5X::Deviant d, ::Q5X::ImmutableProperty const& property, ::Q5X::Object const& value),                  \
      (d, property, value), )                                                                                    \
    X(bool, hasId, (), (), const)                                                                                \
    X(void, removeId, (), (), )                                                                                  \
    X(void, setId, (::Q5X::Integer id), (id), )                                                                  \
    X(::Q5X::Integer, getId, (), (), const)                                                                      \
    X(::Q5X::SequenceOfClassObject, getContaineeQ5Xs, (::Q5X::Deviant d), (d), )                                 \
    X(::Q5X::SequenceOfClassObject, getContaineeQ5XsWithoutAssociation, (::Q5X::Deviant d), (d), const)          \
    X(bool, hasUri, (::Q5X::Deviant d), (d), const)                                                              \
    X(void, removeUri, (::Q5X::Deviant d), (d), )                                                                \
    X(void, setUri, (::Q5X::Deviant d, ::Q5X::String const& uri), (d, uri), )                                    \
    X(::Q5X::String, getUri, (::Q5X::Deviant d), (d), const)                                                     \
    X(bool, hasAppliedStereotypeInstances, (::Q5X::Deviant d), (d), const)                                       \
    X(::Q5X::SequenceOfStereotypeObject, getAppliedStereotypeInstances, (::Q5X::Deviant d), (d), )               \
    X(::Q5X::SequenceOfStereotypeObject, getAppliedStereotypeInstancesWithoutAssociation, (::Q5X::Deviant d),    \
      (d), const)                                                                                                \
    X(bool, hasModelQ5X, (::Q5X::Deviant d), (d), const)                                                         \
    X(void, removeModelQ5X, (::Q5X::Deviant d), (d), )                                                           \
    X(void, setModelQ5X, (::Q5X::Deviant d, ::Q5X::Model const& model), (d, model), )                            \
    X(::Q5X::Model, getModelQ5X, (::Q5X::Deviant d), (d), const)                                                 \
    X(void, removeOnlyModelQ5X, (::Q5X::Deviant d), (d), )                                                       \
    X(void, setOnlyModelQ5X, (::Q5X::Deviant d, ::Q5X::Model const& model), (d, model), )                        \
    X(bool, hasContainerQ5X, (::Q5X::Deviant d), (d), const)                                                     \
    X(void, removeContainerQ5X, (::Q5X::Deviant d), (d), )                                                       \
    X(void, setContainerQ5X, (::Q5X::Deviant d, ::Q5X::ClassObject const& container), (d, container), )          \
    X(::Q5X::ClassObject, getContainerQ5X, (::Q5X::Deviant d), (d), const)                                       \
    X(void, removeOnlyContainerQ5X, (::Q5X::Deviant d), (d), )                                                   \
    X(void, setOnlyContainerQ5X, (::Q5X::Deviant d, ::Q5X::ClassObject const& container), (d, container), )      \
    X(bool, hasRootModel, (::Q5X::Deviant d), (d), const)                                                        \
    X(void, removeRootModel, (::Q5X::Deviant d), (d), )                                                          \
    X(::Q5X::Model, getRootModel, (::Q5X::Deviant d), (d), const)                                                \
    X(void, removeOnlyRootModel, (::Q5X::Deviant d), (d), )                                                      \
    X(bool, hasExternalId, (::Q5X::Deviant d), (d), const)                                                       \
    X(void, removeExternalId, (::Q5X::Deviant d), (d), )                                                         \
    X(void, setExternalId, (::Q5X::Deviant d, ::Q5X::String const& id), (d, id), )                               \
    X(::Q5X::String, getExternalId, (::Q5X::Deviant d), (d), const)                                              \
    X(bool, hasExternalToolInfos, (::Q5X::Deviant d), (d), const)                                                \
    X(::Q5X::SequenceOfExternalToolInfo, getExternalToolInfos, (::Q5X::Deviant d), (d), )                        \
    X(::Q5X::SequenceOfExternalToolInfo, getExternalToolInfosWithoutAssociation, (::Q5X::Deviant d), (d), const) \
    X(::Q5X::NSInterface::ClassObjectIntf const*, getReadDeviantI,                                               \
      (::Q5X::Deviant d, ::Q5X::NSInterface::ClassObjectIntf const* level), (d, level), const)                   \
    X(::Q5X::NSInterface::ClassObjectIntf*, getWriteDeviantI,                                                    \
      (::Q5X::Deviant d, ::Q5X::NSInterface::ClassObjectIntf const* level), (d, level), const)                   \
    X(SequenceOfElement, getOwnedElements, (::Q5X::Deviant d), (d), )                                            \
    X(SequenceOfElement, getOwnedElementsWithoutAssociation, (::Q5X::Deviant d), (d), const)                     \
    X(bool, hasOwner, (::Q5X::Deviant d), (d), const)                                                            \
    X(void, removeOwner, (::Q5X::Deviant d), (d), )                                                              \
    X(void, setOwner, (::Q5X::Deviant d, Element const& owner), (d, owner), )                                    \
    X(Element, getOwner, (::Q5X::Deviant d), (d), const)                                                         \
    X(void, removeOnlyOwner, (::Q5X::Deviant d), (d), )                                                          \
    X(void, setOnlyOwner, (::Q5X::Deviant d, Element const& owner), (d, owner), )                                \
    X(SequenceOfComment, getOwnedComments, (::Q5X::Deviant d), (d), )                                            \
    X(SequenceOfComment, getOwnedCommentsWithoutAssociation, (::Q5X::Deviant d), (d), const)                     \
    X(ElementIntf const*, getReadDeviantI, (::Q5X::Deviant d, ElementIntf const* level), (d, level), const)      \
    X(ElementIntf*, getWriteDeviantI, (::Q5X::Deviant d, ElementIntf const* level), (d, level), const)           \
    X(::Q5X::String, qualifiedName, (::Q5X::Deviant d), (d), const)                                              \
    X(::Q5X::String, qualifiedNameWithSeparator, (::Q5X::Deviant d, ::Q5X::String const& separator),             \
      (d, separator), const)                                                                                     \
    X(bool, hasNamespace, (::Q5X::Deviant d), (d), const)                                                        \
    X(void, removeNamespace, (::Q5X::Deviant d), (d), )                                                          \
    X(void, setNamespace, (::Q5X::Deviant d, Namespace const& ns), (d, ns), )                                    \
    X(Namespace, getNamespace, (::Q5X::Deviant d), (d), const)                                                   \
    X(void, removeOnlyNamespace, (::Q5X::Deviant d), (d), )                                                      \
    X(void, setOnlyNamespace, (::Q5X::Deviant d, Namespace const& ns), (d, ns), )                                \
    X(bool, hasName, (::Q5X::Deviant d), (d), const)                                                             \
    X(void, removeName, (::Q5X::Deviant d), (d), )                                                               \
    X(void, setName, (::Q5X::Deviant d, ::Q5X::String const& name), (d, name), )                                 \
    X(::Q5X::String, getName, (::Q5X::Deviant d), (d), const)                                                    \
    X(bool, hasVisibility, (::Q5X::Deviant d), (d), const)                                                       \
    X(void, removeVisibility, (::Q5X::Deviant d), (d), )                                                         \
    X(void, setVisibility, (::Q5X::Deviant d, VisibilityKind const& visibility), (d, visibility), )              \
    X(VisibilityKind, getVisibility, (::Q5X::Deviant d), (d), const)                                             \
    X(void, removeOnlyVisibility, (::Q5X::Deviant d), (d), )                                                     \
    X(void, setOnlyVisibility, (::Q5X::Deviant d, VisibilityKind const& visibility), (d, visibility), )          \
    X(SequenceOfDependency, getClientDependencies, (::Q5X::Deviant d), (d), )                                    \
    X(SequenceOfDependency, getClientDependenciesWithoutAssociation, (::Q5X::Deviant d), (d), const)             \
    X(NamedElementIntf const*, getReadDeviantI, (::Q5X::Deviant d, NamedElementIntf const* level), (d, level),   \
      const)                                                                                                     \
    X(NamedElementIntf*, getWriteDeviantI, (::Q5X::Deviant d, NamedElementIntf const* level), (d, level), const)

// Rows here have four fields, not five: with no body there is no call to forward, so the arguments
// field is left out. Declaring them again in the joining class still matters, because a name found
// in two base subobjects is ambiguous even when both are pure. The comma before the closing
// parenthesis must stay; it passes an empty qualifiers argument, which means a non-const member,
// as in destroy. To give one of these a shared body, move its row to the table above and add the
// argument list, for example (d, detach) for internal_destroyContainment.
#define VELTRANE_FOUNDATION_SHARED_PURE_OPERATIONS(PURE)                                                         \
    PURE(void, internal_unlinkReferences, (::Q5X::Deviant d), )                                                  \
    PURE(void, internal_destroyContainment, (::Q5X::Deviant d, bool detach), )                                   \
    PURE(void, destroy, (::Q5X::Deviant d), )                                                                    \
    PURE(::Q5X::ImmutableObject, getStringObject, (), const)                                                     \
    PURE(::Q5X::ImmutableClass, getMetaClass, (), const)

// Turns the numRef row into int numRef () const override; and drops the arguments field, which
// only an expansion that forwards the call needs. Parameter lists are parenthesised in the rows so
// that their commas do not split them into several macro arguments; a result type with a bare
// comma would be split. The parameter called name in the setName row is not replaced, since
// substituted text is not searched again for macro parameters. The semicolon is part of the
// expansion, so rows follow each other without separators. Because of override, a row whose
// signature differs from the base's virtual stops the build.
#define VELTRANE_FOUNDATION_DECLARE_SHARED(result, name, parameters, arguments, qualifiers) \
    result name parameters qualifiers override;
// Turns the getMetaClass row into ::Q5X::ImmutableClass getMetaClass () const override = 0; with
// the order fixed by the grammar: const first, then override, and the pure specifier last. The
// joining class therefore stays abstract, and so does a class derived from it that leaves one of
// these rows unanswered. A single override in the concrete class fills the slot in the tables of
// both bases. It takes exactly four arguments, so a five-field row from the first table fails in
// the preprocessor, and the two tables cannot be expanded with each other's macro.
#define VELTRANE_FOUNDATION_DECLARE_SHARED_PURE(result, name, parameters, qualifiers) \
    result name parameters qualifiers override = 0;
