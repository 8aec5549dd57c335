// Creating inter-rate data in a model, with or without an id and a reader, a writer, a QID, a value type and a name.
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"

#include "NSImplementation/VeltranemetamodelvlcomponentInterRateDataImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::InterRateDataImpl;

InterRateData InterRateData::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<InterRateDataImpl, InterRateData, &registerObjectIdInModel>(model);
}

InterRateData InterRateData::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<InterRateDataImpl, InterRateData, &registerObjectIdInModel>(model, id);
}

InterRateData InterRateData::create(::Q5X::Model model, Runnable readerGroup, Runnable writerGroup, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(readerGroup), std::move(writerGroup), std::move(qid), std::move(type), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the object with the values set before it (and the ends set before
// it at both sides).
InterRateData InterRateData::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Runnable readerGroup, Runnable writerGroup, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name)
{
    InterRateData const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setReaderGroup(d, readerGroup);
    created->setWriterGroup(d, writerGroup);
    created->setQID(d, qid);
    created->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, type);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
