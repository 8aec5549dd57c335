// Creating clocks in a model, with or without an id and a tick size, a life span and a name.
#include "Veltrane/metamodel/vlcomponent/Clock.h"

#include "NSImplementation/VeltranemetamodelvlcomponentClockImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::ClockImpl;

Clock Clock::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<ClockImpl, Clock, &registerObjectIdInModel>(model);
}

Clock Clock::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<ClockImpl, Clock, &registerObjectIdInModel>(model, id);
}

Clock Clock::create(::Q5X::Model model, ::Q5X::Real tickSize, ::Q5X::Real lifeSpan, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, tickSize, lifeSpan, std::move(name));
}

// Each value is a write of its own, after the clock exists with its
// defaults; an equal one writes nothing.
Clock Clock::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Real tickSize, ::Q5X::Real lifeSpan,
                          ::Q5X::String name)
{
    Clock const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setTickSize(d, tickSize);
    created->setLifeSpan(d, lifeSpan);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
