// Creating function ports in a model, with or without an id and a sample time, a body, a language and a name.
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"

#include "NSImplementation/VeltranemetamodelvlcomponentFunctionPortImpl.h"
#include "Veltrane/metamodel/vlcomponent/HandleGlue.h"
#include "kernel/identity/CreateObject.h"

namespace Veltrane::metamodel::vlcomponent {

using NSImplementation::FunctionPortImpl;

FunctionPort FunctionPort::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<FunctionPortImpl, FunctionPort, &registerObjectIdInModel>(model);
}

FunctionPort FunctionPort::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<FunctionPortImpl, FunctionPort, &registerObjectIdInModel>(model, id);
}

FunctionPort FunctionPort::create(::Q5X::Model model, SampleTime sampleTime, ::Q5X::String body,
                                  ::Q5X::String language, ::Q5X::String name)
{
    ::Q5X::Integer const id = ::Q5X::freshObjectId(model);
    return createWithId(std::move(model), id, std::move(sampleTime), std::move(body),
                        std::move(language), std::move(name));
}

// The setters run in the deviant the object was made in; one that fails
// leaves the port with the values set before it.
FunctionPort FunctionPort::createWithId(::Q5X::Model model, ::Q5X::Integer const& id, SampleTime sampleTime,
                                        ::Q5X::String body, ::Q5X::String language, ::Q5X::String name)
{
    FunctionPort const created = createWithId(model, id);
    ::Q5X::Deviant const d = created.getDeviant();
    created->setSampleTime(d, sampleTime);
    created->setBody(d, body);
    created->setLanguage(d, language);
    created->setName(d, name);
    return created;
}

} // namespace Veltrane::metamodel::vlcomponent
