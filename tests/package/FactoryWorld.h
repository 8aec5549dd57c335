#pragma once
// The scene of the factory tests: a model with a root and a child deviant,
// the factory made for the model's root handle, and what a created object
// shows of itself.
#include <string>

#include "ObjectWorld.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/standin/DeviantHooks.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace factorytest {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::ClassObject;
using Q5X::Deviant;
using Q5X::Integer;
using Q5X::Model;
using Q5X::Object;
using Q5X::String;
using Q5X::NSInterface::ClassObjectIntf;
using FactoryIntf = vlc::NSInterface::FactoryIntf;

// The factory of the model handle, owned by the handle answered.
inline vlc::Factory makeFactory(Model const& model)
{
    return vlc::Factory(FactoryIntf::createNewFactory(model), model.getDeviant());
}

struct FactoryWorld : testsupport::ObjectWorld<vlc::Factory> {
    vlc::Factory factory = makeFactory(model);
    FactoryIntf* f = factory.get();
};

// An object made by name, as a class object.
inline ClassObject classObjectOf(Object const& o) { return Q5X::convertHandle<ClassObject>(o); }

// The metaclass a created object answers.
inline Q5X::NSInterface::ClassIntf const* metaClassOf(Object const& o)
{
    return classObjectOf(o)->getMetaClass().get();
}

// Sets the runtime's writability assertions for a scope, and restores them.
class AssertionsSetTo {
public:
    explicit AssertionsSetTo(bool on) : fOld(Q5X::DeviantAssertions::enableAssertions(on)) {}
    ~AssertionsSetTo() { Q5X::DeviantAssertions::enableAssertions(fOld); }
    AssertionsSetTo(AssertionsSetTo const&) = delete;
    AssertionsSetTo& operator=(AssertionsSetTo const&) = delete;

private:
    bool fOld;
};

} // namespace factorytest
