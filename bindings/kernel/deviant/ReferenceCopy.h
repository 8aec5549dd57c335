#pragma once
// The copy steps of single-valued references in internal_deviationAssign:
// the source's target, re-targeted to the copy's deviant, is written only
// when this state holds another one. A required reference has no presence
// test; an optional one copies its absence too. Between two states of
// exactly the class the steps take the counted field (and its has-bit).
#include "Q5X/Deviant.h"
#include "kernel/deviant/GuardedStep.h"
#include "kernel/deviant/StateCopy.h"

namespace Q5X {

template <auto Get, auto Set, class Target, class Source>
void copyReference(Target* target, Deviant d, Source* source, Deviant sourceDeviant)
{
    attempt([&] {
        auto value = (source->*Get)(sourceDeviant);
        value.setDeviant(d);
        if (value.get() != (target->*Get)(d).get())
            (target->*Set)(d, value);
    });
}

template <auto Has, auto Get, auto Set, auto Remove, class Target, class Source>
void copyOptionalReference(Target* target, Deviant d, Source* source, Deviant sourceDeviant)
{
    attempt([&] {
        if (!(source->*Has)(sourceDeviant)) {
            (target->*Remove)(d);
            return;
        }
        auto value = (source->*Get)(sourceDeviant);
        value.setDeviant(d);
        if (!(target->*Has)(d) || value.get() != (target->*Get)(d).get())
            (target->*Set)(d, value);
    });
}

template <auto Get, auto Set, auto Field, class S, class Intf>
[[gnu::always_inline]] inline void copyReference(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyReference<Get, Set>(sideFor<Get>(c.target), c.d, sideFor<Get>(c.source), c.sourceDeviant);
    attempt([&] { (c.exactTarget->*Field).assign(c.exactSource->*Field); });
}

template <auto Has, auto Get, auto Set, auto Remove, auto Field, unsigned kBit, class S, class Intf>
[[gnu::always_inline]] inline void copyOptionalReference(CopySides<S, Intf> const& c)
{
    if (!c.exact())
        return copyOptionalReference<Has, Get, Set, Remove>(sideFor<Get>(c.target), c.d, sideFor<Get>(c.source),
                                                            c.sourceDeviant);
    attempt([&] { c.exactTarget->copyOptional(c.exactTarget->*Field, kBit, *c.exactSource, c.exactSource->*Field); });
}

} // namespace Q5X
