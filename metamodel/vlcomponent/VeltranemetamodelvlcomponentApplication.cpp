// Creating applications in a model, with or without an id, a global
// namespace, a domain and a name.
#include "Veltrane/metamodel/vlcomponent/Application.h"

#include "NSImplementation/VeltranemetamodelvlcomponentApplicationImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::ApplicationImpl;

Application Application::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<ApplicationImpl, Application, &registerObjectIdInModel>(model);
}

Application Application::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<ApplicationImpl, Application, &registerObjectIdInModel>(model, id);
}

Application Application::create(::Q5X::Model model, Namespace globalNamespace,
                                ::Veltrane::metamodel::foundation::Domain domain, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(globalNamespace), std::move(domain),
                        std::move(name));
}

// The setters run in the deviant the application was made in. A namespace
// of another model raises after the application is created, registered and
// listed.
Application Application::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, Namespace globalNamespace,
                                      ::Veltrane::metamodel::foundation::Domain domain, ::Q5X::String name)
{
    Application const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setGlobalNamespace(d, globalNamespace);
    created->setDomain(d, domain);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
