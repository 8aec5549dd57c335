/*
 * Hands the inner sequence to the forwarding base and keeps the owner handle beside it.
 */
#include "Q5X/views/GenericSubsetSequence.h"

#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X {

GenericSubsetSequence::GenericSubsetSequence(ClassObject owner, Generic::SmartPtr<Generic::SequenceIntf> inner)
    : ForwardingSequence(std::move(inner)), fOwner(std::move(owner))
{
}

} // namespace Q5X
