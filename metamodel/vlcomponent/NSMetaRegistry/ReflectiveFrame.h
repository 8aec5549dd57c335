#pragma once
// The eight reflective functions of a class, written once: each checks the
// object, then the property id, and calls the interface operation that the
// class's row for that id names, converting between the runtime's generic
// handles and the interface's typed values. A class gives only its rows,
// indexed by property id (row 0 stands for id 0 and is never dispatched),
// and where its failures are raised.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

#include "Q5X/Asserter.h"
#include "Q5X/Cager.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "kernel/containers/sequence/GenericFilteredSequence.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation::reflective {

using ::Q5X::Deviant;
using ::Q5X::Object;
using ::Q5X::SequenceRef;
using ::Q5X::NSInterface::ClassObjectIntf;

// What a row dispatches.
enum class Kind : unsigned char {
    kNone,     // nothing: the id is undispatched in all eight
    kRequired, // single-valued, lower bound 1: has answers true unasked
    kOptional, // single-valued, lower bound 0: has asks the object
    kMulti,    // multi-valued: only the two sequence getters
};

// The operations of one property id of interface I. A null setOnly and
// removeOnly leave those two functions undispatched for the id; a null view
// shows the sequence itself also when the object view is asked.
template <class I>
struct Row {
    Kind kind = Kind::kNone;
    Object (*get)(I const&, Deviant) = nullptr;
    bool (*has)(I const&, Deviant) = nullptr;
    void (*set)(I&, Deviant, Object const&) = nullptr;
    void (*setOnly)(I&, Deviant, Object const&) = nullptr;
    void (*remove)(I&, Deviant) = nullptr;
    void (*removeOnly)(I&, Deviant) = nullptr;
    SequenceRef (*getMany)(I&, Deviant) = nullptr;
    SequenceRef (*getManyOnly)(I&, Deviant) = nullptr;
    SequenceRef (*view)(SequenceRef const& typed) = nullptr;
};

// Where a class's failures are raised, and the name they carry.
struct Site {
    char const* qualifiedName;
    char const* source;
};
// The lines of the two checks, the same in every class's source.
inline constexpr int kObjectLine = 41;
inline constexpr int kPropertyLine = 47;

// --- the conversions of single values ---

template <class V, class = void>
struct IsHandle : std::false_type {};
template <class V>
struct IsHandle<V, std::void_t<typename V::Interface>> : std::true_type {};

// A typed handle becomes the object's generic handle (null stays null), a
// value its value object.
template <class V>
Object toObject(V const& value)
{
    if constexpr (IsHandle<V>::value)
        return ::Q5X::convertHandle<Object>(value);
    else
        return static_cast<Object>(value);
}

// The other way round: an object of another class, or an empty one, gives
// the invalid handle; a value is built by its constructor from an object.
template <class V>
V fromObject(Object const& object)
{
    if constexpr (IsHandle<V>::value)
        return ::Q5X::convertHandle<V>(object);
    else
        return V(object);
}

// The value type a setter takes: a member function, or a function of the interface.
template <class F>
struct SetterValue;
template <class C, class V>
struct SetterValue<void (C::*)(Deviant, V const&)> {
    using type = V;
};
template <class C, class V>
struct SetterValue<void (*)(C&, Deviant, V const&)> {
    using type = V;
};

// The row entries over one operation F each.
template <class I, auto F>
Object getOf(I const& self, Deviant d)
{
    return toObject(std::invoke(F, self, d));
}
template <class I, auto F>
bool hasOf(I const& self, Deviant d)
{
    return std::invoke(F, self, d);
}
// The setter gets a counted copy of the value, converted; both go also
// when the conversion or the setter throws.
template <class I, auto F>
void setOf(I& self, Deviant d, Object const& value)
{
    Object const copy(value);
    std::invoke(F, self, d, fromObject<typename SetterValue<decltype(F)>::type>(copy));
}
template <class I, auto F>
void removeOf(I& self, Deviant d)
{
    std::invoke(F, self, d);
}
// The typed sequence handle, seen as a plain one: no count taken or dropped.
template <class I, auto F>
SequenceRef getManyOf(I& self, Deviant d)
{
    return std::invoke(F, self, d);
}

// The object view of a sequence of primitive values: a filtered view over
// the typed handle with the converters of Table, paired with its deviant.
template <class Element, ::Q5X::filtered_sequence_internal::GenericFilterTable const& Table>
SequenceRef filteredView(SequenceRef const& typed)
{
    using ::Q5X::filtered_sequence_internal::GenericFilteredSequence;
    auto* view = new GenericFilteredSequence(::Q5X::ImmutableSequence<Element>(typed), {&Table, nullptr});
    return SequenceRef(view, typed.getDeviant());
}

template <auto F>
inline constexpr bool kGiven = !std::is_null_pointer_v<decltype(F)>;

// The rows of interface I.
template <class I>
struct Rows {
    // A single-valued property of lower bound 1; SetOnly and RemoveOnly
    // only for the references and Mode.
    template <auto Get, auto Set, auto Remove, auto SetOnly = nullptr, auto RemoveOnly = nullptr>
    static constexpr Row<I> required()
    {
        return single<Kind::kRequired, Get, nullptr, Set, Remove, SetOnly, RemoveOnly>();
    }
    // A single-valued property of lower bound 0, whose has is asked.
    template <auto Get, auto Has, auto Set, auto Remove, auto SetOnly = nullptr, auto RemoveOnly = nullptr>
    static constexpr Row<I> optional()
    {
        return single<Kind::kOptional, Get, Has, Set, Remove, SetOnly, RemoveOnly>();
    }
    // A multi-valued property: getPs, getPsWithoutAssociation and, for a
    // sequence of primitive values, its object view.
    template <auto Get, auto GetOnly, auto View = nullptr>
    static constexpr Row<I> multi()
    {
        Row<I> r;
        r.kind = Kind::kMulti;
        r.getMany = &getManyOf<I, Get>;
        r.getManyOnly = &getManyOf<I, GetOnly>;
        if constexpr (kGiven<View>)
            r.view = View;
        return r;
    }

private:
    template <Kind K, auto Get, auto Has, auto Set, auto Remove, auto SetOnly, auto RemoveOnly>
    static constexpr Row<I> single()
    {
        Row<I> r;
        r.kind = K;
        r.get = &getOf<I, Get>;
        if constexpr (kGiven<Has>)
            r.has = &hasOf<I, Has>;
        r.set = &setOf<I, Set>;
        r.remove = &removeOf<I, Remove>;
        if constexpr (kGiven<SetOnly>)
            r.setOnly = &setOf<I, SetOnly>;
        if constexpr (kGiven<RemoveOnly>)
            r.removeOnly = &removeOf<I, RemoveOnly>;
        return r;
    }
};

// --- the failures ---
// Out of line and cold, so that the dispatch stays a short straight path.

[[noreturn, gnu::cold, gnu::noinline]] inline void raiseIllegalObject(Site const& site)
{
    ::Q5X::raiseTextAt(site.source, kObjectLine, "illegal object");
}

// Id 0: the name and the function, joined as text of any length.
[[noreturn, gnu::cold, gnu::noinline]] inline void raiseIdZero(Site const& site, char const* function)
{
    ::Q5X::raiseTextAt(site.source, kPropertyLine,
                       std::string(site.qualifiedName) + "::" + function + " on illegal property");
}

// Any other id, as a signed number: 4294967295 reads -1. The longest text
// (110 characters) fits the buffer.
[[noreturn, gnu::cold, gnu::noinline]] inline void raiseIllegalId(Site const& site, char const* function, unsigned id)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s::%s on illegal property with id %d", site.qualifiedName, function,
                  static_cast<int>(id));
    ::Q5X::raiseTextAt(site.source, kPropertyLine, text);
}

// --- the frame ---

// The eight functions of the class of interface I with rows Table (an
// array indexed by property id) and failures raised at S. Identity, where
// given, is the class's identity (on IdentityObject), whose objects pass the
// object check without the cooperative cast.
template <class I, auto const& Table, Site const& S, class Identity = void>
class Frame {
    using R = Row<I>;
    static constexpr std::size_t kCount = std::size(Table);

public:
    static Object getSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
    {
        I const& self = cast<I const>(object);
        R const& r = single(id, "getSingleValued");
        return r.get(self, d);
    }

    static bool hasSingleValued(ClassObjectIntf const* object, Deviant d, unsigned id)
    {
        I const& self = cast<I const>(object);
        R const& r = row(id, "hasSingleValued");
        if (r.kind == Kind::kRequired)
            return true;
        return r.kind == Kind::kOptional && r.has(self, d);
    }

    // The only one that holds the guard: from after the object check until
    // it returns or throws.
    static void setSingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
    {
        I& self = cast<I>(object);
        ::Q5X::Cager const guard;
        R const& r = single(id, "setSingleValued");
        r.set(self, d, value);
    }

    static void setOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id, Object const& value)
    {
        I& self = cast<I>(object);
        R const& r = row(id, "setOnlySingleValued");
        if (!r.setOnly)
            raiseIllegalId(S, "setOnlySingleValued", id);
        r.setOnly(self, d, value);
    }

    static void removeSingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
    {
        I& self = cast<I>(object);
        R const& r = single(id, "removeSingleValued");
        r.remove(self, d);
    }

    static void removeOnlySingleValued(ClassObjectIntf* object, Deviant d, unsigned id)
    {
        I& self = cast<I>(object);
        R const& r = row(id, "removeOnlySingleValued");
        if (!r.removeOnly)
            raiseIllegalId(S, "removeOnlySingleValued", id);
        r.removeOnly(self, d);
    }

    static SequenceRef getMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool objectView)
    {
        I& self = cast<I>(object);
        R const& r = row(id, "getMultiValued");
        if (r.kind != Kind::kMulti)
            return {};
        return many(r.getMany, r.view, self, d, objectView);
    }

    static SequenceRef getOnlyMultiValued(ClassObjectIntf* object, Deviant d, unsigned id, bool objectView)
    {
        I& self = cast<I>(object);
        R const& r = row(id, "getOnlyMultiValued");
        if (r.kind != Kind::kMulti)
            return {};
        return many(r.getManyOnly, r.view, self, d, objectView);
    }

private:
    // Null, or not an I: refused before anything else happens. The class's
    // own identity is an I by its exact type, which its vtable names; it
    // takes the interface's cast, so that is what the cast would answer.
    // Anything else is asked, I's class information once.
    template <class T, class O>
    static T& cast(O* object)
    {
        if constexpr (!std::is_void_v<Identity>) {
            // Any of its class-object subobjects may be the one passed.
            using Whole = std::conditional_t<std::is_const_v<O>, Identity const, Identity>;
            using Start = std::conditional_t<std::is_const_v<O>, void const, void>;
            if (object && Identity::isExactly(object)) [[likely]]
                return *static_cast<Whole*>(dynamic_cast<Start*>(object));
        }
        return *static_cast<T*>(castAsked(object));
    }
    // Out of line, so that the identity's case saves no registers.
    [[gnu::noinline]] static void* castAsked(ClassObjectIntf const* object)
    {
        static ::Q5X::CooperativeVisitor::internal::ClassInfo const& info = I::classInfo();
        void* const typed = object ? object->cast(info) : nullptr;
        if (!typed)
            raiseIllegalObject(S);
        return typed;
    }

    // The row of id; id 0 raises, any id past the table has the empty row.
    static R const& row(unsigned id, char const* function)
    {
        static constexpr R kNone{};
        if (id == 0)
            raiseIdZero(S, function);
        return id < kCount ? Table[id] : kNone;
    }

    static R const& single(unsigned id, char const* function)
    {
        R const& r = row(id, function);
        if (r.kind != Kind::kRequired && r.kind != Kind::kOptional)
            raiseIllegalId(S, function, id);
        return r;
    }

    // The result holds one count of its own on the getter's sequence (a
    // null one raises) and the function's deviant; the typed handle goes
    // on every path.
    static SequenceRef many(SequenceRef (*get)(I&, Deviant), SequenceRef (*view)(SequenceRef const&), I& self,
                            Deviant d, bool objectView)
    {
        SequenceRef const typed = get(self, d);
        if (objectView && view)
            return view(typed);
        return SequenceRef(typed.operator->(), d);
    }
};

// Rows of a class without properties of its own: every id undispatched.
template <class I>
inline constexpr Row<I> kNoRows[1] = {};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation::reflective

// The eight members of XIntf::IntrospectiveMethodsImpl, each the frame's
// function over the class's rows.
#define VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(Intf, FrameType)                                                   \
    ::Q5X::Object Intf::IntrospectiveMethodsImpl::getSingleValued(::Q5X::NSInterface::ClassObjectIntf const* object, \
                                                                  ::Q5X::Deviant d, unsigned id)                    \
    {                                                                                                               \
        return FrameType::getSingleValued(object, d, id);                                                           \
    }                                                                                                               \
    bool Intf::IntrospectiveMethodsImpl::hasSingleValued(::Q5X::NSInterface::ClassObjectIntf const* object,         \
                                                         ::Q5X::Deviant d, unsigned id)                             \
    {                                                                                                               \
        return FrameType::hasSingleValued(object, d, id);                                                           \
    }                                                                                                               \
    void Intf::IntrospectiveMethodsImpl::setSingleValued(::Q5X::NSInterface::ClassObjectIntf* object,               \
                                                         ::Q5X::Deviant d, unsigned id, ::Q5X::Object const& value) \
    {                                                                                                               \
        FrameType::setSingleValued(object, d, id, value);                                                           \
    }                                                                                                               \
    void Intf::IntrospectiveMethodsImpl::setOnlySingleValued(::Q5X::NSInterface::ClassObjectIntf* object,           \
                                                             ::Q5X::Deviant d, unsigned id,                         \
                                                             ::Q5X::Object const& value)                            \
    {                                                                                                               \
        FrameType::setOnlySingleValued(object, d, id, value);                                                       \
    }                                                                                                               \
    void Intf::IntrospectiveMethodsImpl::removeSingleValued(::Q5X::NSInterface::ClassObjectIntf* object,            \
                                                            ::Q5X::Deviant d, unsigned id)                          \
    {                                                                                                               \
        FrameType::removeSingleValued(object, d, id);                                                               \
    }                                                                                                               \
    void Intf::IntrospectiveMethodsImpl::removeOnlySingleValued(::Q5X::NSInterface::ClassObjectIntf* object,        \
                                                                ::Q5X::Deviant d, unsigned id)                      \
    {                                                                                                               \
        FrameType::removeOnlySingleValued(object, d, id);                                                           \
    }                                                                                                               \
    ::Q5X::SequenceRef Intf::IntrospectiveMethodsImpl::getMultiValued(::Q5X::NSInterface::ClassObjectIntf* object,   \
                                                                      ::Q5X::Deviant d, unsigned id,                \
                                                                      bool objectView)                              \
    {                                                                                                               \
        return FrameType::getMultiValued(object, d, id, objectView);                                                \
    }                                                                                                               \
    ::Q5X::SequenceRef Intf::IntrospectiveMethodsImpl::getOnlyMultiValued(                                          \
        ::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d, unsigned id, bool objectView)                \
    {                                                                                                               \
        return FrameType::getOnlyMultiValued(object, d, id, objectView);                                            \
    }
