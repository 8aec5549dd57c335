#pragma once
// The checks after every step: each live deviant of the current model
// against the oracle (validity, every value, undo availability), no
// duplicates in any sequence, both ends of every association in the
// deviants where the histories keep them in step; and what a destroyed
// model leaves.
#include <string>

#include "Q5X/Exception.h"
#include "kernel/containers/sequence/Ref.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace stress {

class Oracle;
struct Live;

// The first divergence, or empty.
std::string checkAll(Oracle const& oracle, Live& live);
// After the current model was destroyed: its objects are gone in every
// deviant, reads say why, and nothing but the test's handle holds them.
std::string checkDestroyedModel(Oracle const& oracle, Live& live);

// An object as a sequence element in d.
Q5X::Generic::Ref elementRef(Q5X::NSInterface::ClassObjectIntf* object, Q5X::Deviant d);

template <class F>
std::string raisedText(F&& f)
{
    try {
        f();
    } catch (Q5X::Exception const& e) {
        return e.text();
    }
    return {};
}

} // namespace stress
