// Creating tasks in a model, with or without an id and a priority and a name.
#include "Veltrane/metamodel/vlcomponent/Task.h"

#include "NSImplementation/VeltranemetamodelvlcomponentTaskImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::TaskImpl;

Task Task::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<TaskImpl, Task, &registerObjectIdInModel>(model);
}

Task Task::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<TaskImpl, Task, &registerObjectIdInModel>(model, id);
}

Task Task::create(::Q5X::Model model, ::Q5X::Integer priority, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(priority), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the object with the values set before it (and the ends set before
// it at both sides).
Task Task::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::Integer priority, ::Q5X::String name)
{
    Task const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setPriority(d, priority);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
