#pragma once
// The walker steps of the data-attribute block, which every data attribute
// takes after its own: unlink the default value and the owned type, drop the
// Type's record (the stored Type stays until the state goes), and gather the
// two single containments, clearing this end only.
#include <vector>

#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Type.h"
#include "Veltrane/metamodel/foundation/ValueSpecification.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/identity/WalkerSteps.h"

namespace Q5X {

// w is the write state, self the walking object as a class object.
template <class State>
void unlinkDataAttributeContained(State* w, Deviant d, NSInterface::ClassObjectIntf const* self)
{
    attempt([&] { unlinkContained(w->getDefaultValue(d), d, self); });
    attempt([&] { unlinkContained(w->getOwnedType(d), d, self); });
}

// table is the data attribute level's, typeId its Type property; the record
// goes also when no type is set.
template <class State>
void unlinkDataAttributeType(State* w, Deviant d, IntrospectiveMethods const* table, unsigned typeId)
{
    attempt([&] {
        d.removeReferred(w->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d).getDeviant(), table, typeId);
    });
}

namespace detail {
// A single containment's object, when valid, joins the children; this end
// is cleared with its one-sided setter.
template <class Handle, class Object, class Get, class SetOnly>
void collectSingle(Object* object, Deviant d, std::vector<ClassObject>& children, Get get, SetOnly setOnly)
{
    attempt([&] {
        Handle const child = (object->*get)(d);
        if (!child.isValid())
            return;
        children.emplace_back(child);
        (object->*setOnly)(d, Handle());
    });
}
} // namespace detail

// object is the identity itself: its own getters and one-sided setters.
template <class Object>
void collectDataAttributeContained(Object* object, Deviant d, std::vector<ClassObject>& children)
{
    using ::Veltrane::metamodel::foundation::Type;
    using ::Veltrane::metamodel::foundation::ValueSpecification;
    detail::collectSingle<ValueSpecification>(object, d, children, &Object::getDefaultValue,
                                              &Object::setOnlyDefaultValue);
    detail::collectSingle<Type>(object, d, children, &Object::getOwnedType, &Object::setOnlyOwnedType);
}

} // namespace Q5X
