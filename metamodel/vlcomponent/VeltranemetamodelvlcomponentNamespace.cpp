// Creating namespaces in a model, with or without an id and a name.
#include "Veltrane/metamodel/vlcomponent/Namespace.h"

#include "NSImplementation/VeltranemetamodelvlcomponentNamespaceImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::NamespaceImpl;

Namespace Namespace::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NamespaceImpl, Namespace, &registerObjectIdInModel>(model);
}

Namespace Namespace::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NamespaceImpl, Namespace, &registerObjectIdInModel>(model, id);
}

Namespace Namespace::create(::Q5X::Model model, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(name));
}

// The name is set in the deviant the namespace was made in.
Namespace Namespace::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, ::Q5X::String name)
{
    Namespace const created = createWithId(model, id);
    created->setName(created.getDeviant(), name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
