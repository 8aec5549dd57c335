#pragma once
// Names of objects and lists as the demonstration prints them.
#include <string>

#include "Q5X/Deviant.h"

namespace demo {

// A handle's name in d, or "-" for none (or an object gone in d).
template <class H>
std::string nameOf(H const& h, Q5X::Deviant d)
{
    if (!h.get() || !h->deviant_isValid(d))
        return "-";
    return h->getName(d).to_string();
}

template <class S>
std::string namesOf(S const& list, Q5X::Deviant d)
{
    std::string names;
    if (list.empty())
        return "()";
    for (auto const& element : list)
        names += (names.empty() ? "(" : ", ") + nameOf(element, d);
    return names + ")";
}

} // namespace demo
