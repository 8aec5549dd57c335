// Creating operations in a model, with or without an id, a body, a language
// and a name.
#include "Veltrane/metamodel/vlcomponent/Operation.h"

#include "NSImplementation/VeltranemetamodelvlcomponentOperationImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::OperationImpl;

Operation Operation::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<OperationImpl, Operation, &registerObjectIdInModel>(model);
}

Operation Operation::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<OperationImpl, Operation, &registerObjectIdInModel>(model, id);
}

Operation Operation::create(::Q5X::Model model, ::Q5X::String body, ::Q5X::String language, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(body), std::move(language), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the object with the values set before it.
Operation Operation::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String body,
                                  ::Q5X::String language, ::Q5X::String name)
{
    Operation const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setBody(d, body);
    created->setLanguage(d, language);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
