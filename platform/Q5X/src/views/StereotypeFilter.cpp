#include "StereotypeFilter.h"

#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "kernel/util/ObjectRefManager.h"

namespace standin {

using Q5X::Generic::Ref;

namespace {

struct NoState {};

void deleteFunctor(void* functor) { delete static_cast<NoState*>(functor); }

// A stereotype and a class object of one object share its counting record,
// so both directions keep the value and only test the type.
Ref stereotypeOnly(void*, Ref const& element)
{
    Q5X::ReferenceCountingIntf* counted = element.object();
    if (!counted || !counted->cast(Q5X::NSInterface::StereotypeObjectIntf::classInfo()))
        return Ref();
    return Ref(counted, element.deviant(), &Q5X::objectRefManager);
}

Q5X::filtered_sequence_internal::GenericFilterTable const kTable{&deleteFunctor, &stereotypeOnly, &stereotypeOnly, 1};

} // namespace

Q5X::filtered_sequence_internal::GenericFilter makeStereotypeFilter() { return {&kTable, new NoState()}; }

} // namespace standin
