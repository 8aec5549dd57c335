// Creating parameters in a model, with or without an id, a QID, a value type
// and a name.
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

#include "NSImplementation/VeltranemetamodelvlcomponentParameterImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::ParameterImpl;

Parameter Parameter::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<ParameterImpl, Parameter, &registerObjectIdInModel>(model);
}

Parameter Parameter::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<ParameterImpl, Parameter, &registerObjectIdInModel>(model, id);
}

Parameter Parameter::create(::Q5X::Model model, ::Q5X::String qid, foundation::ValueType type, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(qid), std::move(type), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the object with the values set before it.
Parameter Parameter::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String qid,
                                  foundation::ValueType type, ::Q5X::String name)
{
    Parameter const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setQID(d, qid);
    created->setVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d, type);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
