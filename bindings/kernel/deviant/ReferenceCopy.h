#pragma once
// The copy steps of single-valued references in internal_deviationAssign:
// the source's target, re-targeted to the copy's deviant, is written only
// when this state holds another one. A required reference has no presence
// test; an optional one copies its absence too.
#include "Q5X/Deviant.h"
#include "kernel/deviant/GuardedStep.h"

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

} // namespace Q5X
