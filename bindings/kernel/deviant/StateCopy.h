#pragma once
// The shared steps of internal_deviationAssign: the sides of a copy, the
// sequence step, and the runtime's steps that end every copy (stereotypes,
// model, container, external id, tool infos). Between two states of exactly
// the class a step takes the fields; otherwise it reads the source through
// its getters in the source's deviant and the target through its getters in
// d, and calls only the target's setters.
#include <typeinfo>

#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/Values.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/util/PrimaryChain.h"

namespace Q5X {

// Where a state class reports: its source and the lines of its checks.
struct StateSite {
    char const* source;
    int hasIdLine;
    int removeIdLine;
    int setIdLine;
    int getIdLine;
    int rootFactoryLine; // createRootDeviation with another deviant than the root
    int copySourceLine;  // internal_deviationAssign with a source of another class
};

// The deviation table copies only states of one class; a source that is
// null or of another class is an internal failure, raised at file:line.
template <class Intf>
Intf* sourceOf(NSInterface::ObjectIntf* source, char const* file, int line)
{
    void* typed = source ? source->cast(Intf::classInfo()) : nullptr;
    if (!typed)
        raiseAt(file, line, "Internal Error");
    return static_cast<Intf*>(typed);
}
template <class Intf>
Intf* sourceOf(NSInterface::ObjectIntf* source, StateSite const& site)
{
    return sourceOf<Intf>(source, site.source, site.copySourceLine);
}

// The two sides of a copy, the target in d and the source in sourceDeviant,
// as the class's interface. Where both are exactly the class's own state S,
// a state its table makes, no accessor of theirs can be observed, so the
// steps read and write the fields of exactTarget and exactSource; anything
// else (an identity, another class on the same layers) leaves them null and
// takes the accessors.
template <class S, class Intf>
struct CopySides {
    Intf* target;
    Deviant d;
    Intf* source;
    Deviant sourceDeviant;
    S* exactTarget;
    S const* exactSource;

    bool exact() const { return exactTarget != nullptr; }
};

// The sides of internal_deviationAssign on target; a source that is null or
// of another class raises at the site's copy line, as sourceOf.
template <class S, class Intf>
[[gnu::always_inline]] inline CopySides<S, Intf> copySides(Intf* target, Deviant d, NSInterface::ObjectIntf* source,
                                                          Deviant sourceDeviant, StateSite const& site)
{
    // A class's type information is one object, so equal classes compare
    // by address; only another class goes on to compare names.
    if (source && typeid(*target) == typeid(S) && typeid(*source) == typeid(S)) {
        S* const to = static_cast<S*>(target);
        auto const* from = static_cast<S const*>(dynamic_cast<void const*>(source));
        return {target, d, const_cast<S*>(from), sourceDeviant, to, from};
    }
    return {target, d, sourceOf<Intf>(source, site), sourceDeviant, nullptr, nullptr};
}

// The sides of a copy whose steps always take the accessors: S, a layer
// that no state is exactly, only names the fields the steps would take.
template <class S, class Intf>
CopySides<S, Intf> accessorSides(Intf* target, Deviant d, Intf* source, Deviant sourceDeviant)
{
    return {target, d, source, sourceDeviant, nullptr, nullptr};
}

namespace detail {
template <class M>
struct MemberClass;
template <class C, class T>
struct MemberClass<T C::*> {
    using type = C;
};
} // namespace detail

// A side of a copy as the interface that declares Member, an accessor:
// through the primary chain where the class holds that interface twice.
template <auto Member, class Intf>
[[gnu::always_inline]] inline auto* sideFor(Intf* side)
{
    return asLevel<typename detail::MemberClass<decltype(Member)>::type>(side);
}

// A target sequence assigned from the source's unless both hold the same.
// Two empty sequences are equal whatever they are: most lists a copy meets
// are, and that answer needs no cast between the two. An empty target, as
// every new state the table copies into has, equals no other source.
inline void copySequence(SequenceRef const& target, Deviant d, SequenceRef const& source, Deviant sourceDeviant)
{
    if (target->generic_empty(d)) {
        if (!source->generic_empty(sourceDeviant))
            target->generic_assign(d, source.get(), sourceDeviant);
        return;
    }
    if (!target->generic_equal(d, source.get(), sourceDeviant))
        target->generic_assign(d, source.get(), sourceDeviant);
}

// The runtime's three per-state maps, asked for once: they live as long as
// the process, and every copy and every state destroyed tests them, mostly
// to find them empty.
struct PerStateMaps {
    using ClassObjectIntf = NSInterface::ClassObjectIntf;
    decltype(ClassObjectIntf::appliedStereotypeInstance_sparse()) stereotypes;
    decltype(ClassObjectIntf::externalId_sparse()) externalIds;
    decltype(ClassObjectIntf::externalToolInfo_sparse()) toolInfos;

    static PerStateMaps const& get()
    {
        static PerStateMaps const maps{ClassObjectIntf::appliedStereotypeInstance_sparse(),
                                       ClassObjectIntf::externalId_sparse(),
                                       ClassObjectIntf::externalToolInfo_sparse()};
        return maps;
    }
    bool empty() const { return stereotypes.empty() && externalIds.empty() && toolInfos.empty(); }
};

// The same between two sequences a state embeds, of one class: called
// directly, not through the sequence interface.
template <class Seq>
[[gnu::always_inline]] inline void copyStoredSequence(Seq& target, Deviant d, Seq const& source, Deviant sourceDeviant)
{
    if (target.Seq::generic_empty(d)) {
        if (!source.Seq::generic_empty(sourceDeviant))
            target.Seq::generic_assign(d, &source, sourceDeviant);
        return;
    }
    if (!target.Seq::generic_equal(d, &source, sourceDeviant))
        target.Seq::generic_assign(d, &source, sourceDeviant);
}

namespace detail {
// A sequence kept in the runtime's per-state maps: copied when the source
// has elements, emptied when only the target has.
template <class Has, class Get>
void copyOptionalSequence(NSInterface::ClassObjectIntf* target, Deviant d, NSInterface::ClassObjectIntf* source,
                          Deviant sourceDeviant, Has has, Get get)
{
    if ((source->*has)(sourceDeviant))
        copySequence((target->*get)(d), d, (source->*get)(sourceDeviant), sourceDeviant);
    else if ((target->*has)(d))
        (target->*get)(d).clear();
}

// The model and container steps through the accessors.
inline void copyRuntimeReferences(NSInterface::ClassObjectIntf* target, Deviant d,
                                  NSInterface::ClassObjectIntf* source, Deviant sourceDeviant)
{
    attempt([&] {
        Model model = source->getModelQ5X(sourceDeviant);
        model.setDeviant(d);
        if (model.get() != target->getModelQ5X(d).get())
            target->setModelQ5X(d, model);
    });
    attempt([&] {
        if (!source->hasContainerQ5X(sourceDeviant)) {
            target->removeContainerQ5X(d);
            return;
        }
        ClassObject container = source->getContainerQ5X(sourceDeviant);
        container.setDeviant(d);
        if (!target->hasContainerQ5X(d) || target->getContainerQ5X(d).get() != container.get())
            target->setContainerQ5X(d, container);
    });
}

// The runtime's steps of a copy, after the class's own and its bases';
// references() takes the model and container steps.
template <class References>
void runtimeSteps(NSInterface::ClassObjectIntf* target, Deviant d, NSInterface::ClassObjectIntf* source,
                  Deviant sourceDeviant, References references)
{
    using NSInterface::ClassObjectIntf;
    // Every state serves the per-state maps through StateBase: while all
    // three are empty, as they mostly are, neither side has stereotypes, an
    // external id or tool infos, and those steps have nothing to copy or
    // clear. Three tests instead of six virtual calls and their lookups.
    bool const mapsEmpty = PerStateMaps::get().empty();
    if (!mapsEmpty) {
        attempt([&] {
            detail::copyOptionalSequence(target, d, source, sourceDeviant,
                                         &ClassObjectIntf::hasAppliedStereotypeInstances,
                                         &ClassObjectIntf::getAppliedStereotypeInstances);
        });
    }
    references();
    if (mapsEmpty)
        return;
    attempt([&] {
        if (!source->hasExternalId(sourceDeviant)) {
            target->removeExternalId(d);
            return;
        }
        String const id = source->getExternalId(sourceDeviant);
        if (!target->hasExternalId(d) || target->getExternalId(d) != id)
            target->setExternalId(d, id);
    });
    attempt([&] {
        detail::copyOptionalSequence(target, d, source, sourceDeviant, &ClassObjectIntf::hasExternalToolInfos,
                                     &ClassObjectIntf::getExternalToolInfos);
    });
}
} // namespace detail

// The runtime's steps through the accessors of both sides.
inline void copyRuntimeSteps(NSInterface::ClassObjectIntf* target, Deviant d, NSInterface::ClassObjectIntf* source,
                             Deviant sourceDeviant)
{
    detail::runtimeSteps(target, d, source, sourceDeviant,
                         [&] { detail::copyRuntimeReferences(target, d, source, sourceDeviant); });
}

// Between two states of one class the model and container steps copy the
// fields; anything else reads and writes through the accessors.
template <class S, class Intf>
[[gnu::always_inline]] inline void copyRuntimeSteps(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyRuntimeSteps(primary(c.target), c.d, primary(c.source), c.sourceDeviant);
    auto const fields = [&] { attempt([&] { c.exactTarget->copyRuntimeFieldsFrom(*c.exactSource); }); };
    if (PerStateMaps::get().empty())
        fields();
    else
        detail::runtimeSteps(primary(c.target), c.d, primary(c.source), c.sourceDeviant, fields);
}

} // namespace Q5X
