// Creating data ports in a model, with or without an id and a runnable, a sample time, a QID, a value type and a name.
#include "Veltrane/metamodel/vlcomponent/DataPort.h"

#include "NSImplementation/VeltranemetamodelvlcomponentDataPortImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::DataPortImpl;

DataPort DataPort::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<DataPortImpl, DataPort, &registerObjectIdInModel>(model);
}

DataPort DataPort::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<DataPortImpl, DataPort, &registerObjectIdInModel>(model, id);
}

DataPort DataPort::create(::Q5X::Model model, Runnable runnable, SampleTime sampleTime, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(runnable), std::move(sampleTime), std::move(qid), std::move(type), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the object with the values set before it (and the ends set before
// it at both sides).
DataPort DataPort::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Runnable runnable, SampleTime sampleTime, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name)
{
    DataPort const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setRunnable(d, runnable);
    created->setSampleTime(d, sampleTime);
    created->setQID(d, qid);
    created->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, type);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
