/*
 * Layers two handle templates over RefBase and names the pairings of handle and interface that the
 * runtime uses. A writing handle is also a read-only one through inheritance, so it can be passed
 * wherever the read-only form of its interface is expected. Moving to another interface runs
 * handle_cast, while the reverse step, from reading to writing, has no constructor and fails to
 * compile.
 */
#pragma once
// The runtime's handle families: {counted interface pointer, deviant}.
// ImmutableRef<I> is the read-only form and the base of Ref<I>; converting
// between families goes through the object's cooperative cast.
#include "kernel/util/RefBase.h"

namespace Q5X {

template <class I>
class ImmutableRef : public RefBase<I> {
public:
    using RefBase<I>::RefBase;
    // Declared because a default constructor is not inherited through the using declaration, and
    // the template below suppresses the implicit one.
    ImmutableRef() = default;
    template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
    ImmutableRef(ImmutableRef<J> const& o) : ImmutableRef(handle_cast<ImmutableRef>(o))
    {
    }
};

// Converts only from other writing handles: a read-only handle never turns
// into a writing one.
template <class I>
class Ref : public ImmutableRef<I> {
public:
    Ref() = default;
    // RefBase's constructors are not re-exported here, so a writing handle starts empty, from a
    // pointer with its deviant, or from another writing handle.
    Ref(I* p, Deviant d) : ImmutableRef<I>(p, d) {}
    template <class J, class = std::enable_if_t<!std::is_same_v<I, J>>>
    Ref(Ref<J> const& o) : Ref(handle_cast<Ref>(o))
    {
    }
};

namespace NSInterface {
// Naming an alias does not instantiate the handle, so these declarations are enough for the list
// below.
class ObjectIntf;
class ClassObjectIntf;
class ValueObjectIntf;
class StereotypeObjectIntf;
class FactoryObjectIntf;
class ModelIntf;
class FactoryIntf;
class NamedElementIntf;
class NamespaceIntf;
class PackageIntf;
class TypeIntf;
class DataTypeIntf;
class EnumerationIntf;
class EnumerationLiteralIntf;
class ClassIntf;
class PropertyIntf;
} // namespace NSInterface

using ImmutableObject = ImmutableRef<NSInterface::ObjectIntf>;
using Object = Ref<NSInterface::ObjectIntf>;
using ImmutableClassObject = ImmutableRef<NSInterface::ClassObjectIntf>;
using ClassObject = Ref<NSInterface::ClassObjectIntf>;
using ImmutableValueObject = ImmutableRef<NSInterface::ValueObjectIntf>;
using ValueObject = Ref<NSInterface::ValueObjectIntf>;
using StereotypeObject = Ref<NSInterface::StereotypeObjectIntf>;
using FactoryObject = Ref<NSInterface::FactoryObjectIntf>;
using Model = Ref<NSInterface::ModelIntf>;
using Factory = Ref<NSInterface::FactoryIntf>;
using Package = Ref<NSInterface::PackageIntf>;
using ImmutableNamedElement = ImmutableRef<NSInterface::NamedElementIntf>;
using NamedElement = Ref<NSInterface::NamedElementIntf>;
using Type = Ref<NSInterface::TypeIntf>;
using ImmutableDataType = ImmutableRef<NSInterface::DataTypeIntf>;
using DataType = Ref<NSInterface::DataTypeIntf>;
using ImmutableEnumeration = ImmutableRef<NSInterface::EnumerationIntf>;
using Enumeration = Ref<NSInterface::EnumerationIntf>;
using EnumerationLiteral = Ref<NSInterface::EnumerationLiteralIntf>;
using ImmutableClass = ImmutableRef<NSInterface::ClassIntf>;
using Class = Ref<NSInterface::ClassIntf>;
using ImmutableProperty = ImmutableRef<NSInterface::PropertyIntf>;
using Property = Ref<NSInterface::PropertyIntf>;

// Keyed by interface, so Enumeration and ImmutableEnumeration share one entry. A specialization
// must be seen before anything instantiates NullRefSite for its interface, which is why these stay
// beside the aliases.
template <> struct NullRefSite<NSInterface::ModelIntf> {
    static constexpr char const* file = "q5x/Model_h";
    static constexpr int line = 84;
};
template <> struct NullRefSite<NSInterface::FactoryIntf> {
    static constexpr char const* file = "q5x/Factory_h";
    static constexpr int line = 84;
};
template <> struct NullRefSite<NSInterface::PackageIntf> {
    static constexpr char const* file = "q5x/MPackage_h";
    static constexpr int line = 86;
};
template <> struct NullRefSite<NSInterface::EnumerationIntf> {
    static constexpr char const* file = "q5x/Enumeration_h";
    static constexpr int line = 85;
};
template <> struct NullRefSite<NSInterface::EnumerationLiteralIntf> {
    static constexpr char const* file = "q5x/EnumerationLiteral_h";
    static constexpr int line = 85;
};

} // namespace Q5X
