// Creating sample times in a model, with or without an id and a period.
#include <utility>

#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

#include "NSImplementation/VeltranemetamodelvlcomponentSampleTimeImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::SampleTimeImpl;

SampleTime SampleTime::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<SampleTimeImpl, SampleTime, &registerObjectIdInModel>(model);
}

SampleTime SampleTime::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<SampleTimeImpl, SampleTime, &registerObjectIdInModel>(model, id);
}

SampleTime SampleTime::create(::Q5X::Model model, ::Q5X::Real period)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, period);
}

// Writes the period only when it differs from the default, in the deviant
// the object was made in.
SampleTime SampleTime::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Real period)
{
    SampleTime const created = createWithId(model, id);
    created->setPeriod(created.getDeviant(), period);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
