/*
 * Default bodies for the name, visibility, client dependencies, qualified name and namespace of a
 * named element. Name and visibility sit in the state for the deviant, and their setters ask for
 * the write state only when the value really changes. The qualified name is put together by
 * walking up the containers at call time. The namespace is just a reading of the container, so its
 * setters and removers raise an error instead of storing anything.
 */
#include "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf.h"

#include "../StateAccess.h"
#include "Veltrane/metamodel/foundation/Dependency.h"
#include "Veltrane/metamodel/foundation/NamedElement.h"
#include "Veltrane/metamodel/foundation/Namespace.h"
#include "kernel/containers/sequence/SequenceFactories.h"

namespace Veltrane::metamodel::foundation::NSInterface {

using ::Q5X::ClassObject;
using ::Q5X::Deviant;
using ::Q5X::String;
using detail::readStateOf;
using detail::writeStateOf;

namespace {
constexpr char const* kSource = "Veltrane/metamodel/foundation/NSInterface/NamedElementIntf";
// Shared text of the four namespace mutators below, which tells the caller what to change instead.
constexpr char const* kDerivedNamespace = "the namespace of an element is its container; change the container";
} // namespace

NamedElementIntf const* NamedElementIntf::getReadDeviantI(Deviant, NamedElementIntf const*) const { return nullptr; }
NamedElementIntf* NamedElementIntf::getWriteDeviantI(Deviant, NamedElementIntf const*) const { return nullptr; }

NamedElement NamedElementIntf::This(Deviant d) { return NamedElement(this, d); }
ImmutableNamedElement NamedElementIntf::This(Deviant d) const
{
    return ImmutableNamedElement(const_cast<NamedElementIntf*>(this), d);
}

// A name counts as present even when it is empty, so the answer is true without a look at the
// state, and removeName leaves the name as it was.
bool NamedElementIntf::hasName(Deviant) const { return true; }
void NamedElementIntf::removeName(Deviant) {}
String NamedElementIntf::getName(Deviant d) const { return readStateOf(this, d, kSource, 33)->getName(d); }

void NamedElementIntf::setName(Deviant d, String const& name)
{
    // Setting "A" on an element already named "A" ends here, before a write state is asked for.
    if (readStateOf(this, d, kSource, 37)->getName(d) == name)
        return;
    writeStateOf(this, d, kSource, 39)->setName(d, name);
}

// Visibility follows the same rule as the name: it is present at any time, and both remove forms
// leave the value unchanged.
bool NamedElementIntf::hasVisibility(Deviant) const { return true; }
void NamedElementIntf::removeVisibility(Deviant) {}
void NamedElementIntf::removeOnlyVisibility(Deviant) {}

VisibilityKind NamedElementIntf::getVisibility(Deviant d) const
{
    return readStateOf(this, d, kSource, 47)->getVisibility(d);
}

void NamedElementIntf::setVisibility(Deviant d, VisibilityKind const& visibility)
{
    // Comparing through the read state first keeps an unchanged visibility from asking for a write
    // state.
    if (readStateOf(this, d, kSource, 52)->getVisibility(d) == visibility)
        return;
    writeStateOf(this, d, kSource, 54)->setVisibility(d, visibility);
}

// A visibility is a plain value with no opposite end, so the Only form has nothing to leave out.
void NamedElementIntf::setOnlyVisibility(Deviant d, VisibilityKind const& visibility) { setVisibility(d, visibility); }

SequenceOfDependency NamedElementIntf::getClientDependencies(Deviant d)
{
    return ::Q5X::makeDeviantSequence<Dependency>(this, d, kClientDependencyId);
}

// There is no association to leave out, so this differs from getClientDependencies only in being
// const.
SequenceOfDependency NamedElementIntf::getClientDependenciesWithoutAssociation(Deviant d) const
{
    return ::Q5X::makeDeviantSequence<Dependency>(this, d, kClientDependencyId);
}

String NamedElementIntf::qualifiedName(Deviant d) const { return qualifiedNameWithSeparator(d, String("::")); }

String NamedElementIntf::qualifiedNameWithSeparator(Deviant d, String const& separator) const
{
    // The text grows from the inside out. For c in b in a, with "::" as separator, it goes from
    // "c" to "b::c" to "a::b::c".
    std::u16string text = getName(d).utf16();
    ClassObject container = readStateOf(this, d, kSource, 75)->getContainerQ5X(d);
    while (container.get()) {
        auto const* named =
            static_cast<NamedElementIntf const*>(container.get()->cast(NamedElementIntf::classInfo()));
        // The walk stops at the first container that is not a named element; named containers
        // further up add nothing.
        if (!named)
            break;
        // An unnamed container still adds its separator, so c inside one gives "::c".
        text = named->getName(d).utf16() + separator.utf16() + text;
        // The first container came from this element's read state; from here on the container
        // itself is asked, with the same deviant.
        container = named->getContainerQ5X(d);
    }
    return String(std::move(text));
}

bool NamedElementIntf::hasNamespace(Deviant d) const
{
    // This test is narrower than the one in the qualified name: a container that is named but no
    // namespace adds a prefix there, yet gives false here.
    ClassObject const container = readStateOf(this, d, kSource, 90)->getContainerQ5X(d);
    return container.get() && container.get()->cast(NamespaceIntf::classInfo());
}

Namespace NamedElementIntf::getNamespace(Deviant d) const
{
    return Namespace(readStateOf(this, d, kSource, 96)->getContainerQ5X(d));
}

// The four mutators ignore their arguments and raise before any state is touched.
void NamedElementIntf::setNamespace(Deviant, Namespace const&) { ::Q5X::raiseAt(kSource, 99, kDerivedNamespace); }
void NamedElementIntf::setOnlyNamespace(Deviant, Namespace const&) { ::Q5X::raiseAt(kSource, 100, kDerivedNamespace); }
void NamedElementIntf::removeNamespace(Deviant) { ::Q5X::raiseAt(kSource, 101, kDerivedNamespace); }
void NamedElementIntf::removeOnlyNamespace(Deviant) { ::Q5X::raiseAt(kSource, 102, kDerivedNamespace); }

} // namespace Veltrane::metamodel::foundation::NSInterface
