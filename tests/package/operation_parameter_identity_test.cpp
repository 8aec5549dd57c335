// The identities of operations and parameters: their dotted names, their
// metaclass, and the checks of their state factories and states with the
// class's own name in the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RaisedText.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentOperationImpl.h"
#include "vlcomponent/NSImplementation/VeltranemetamodelvlcomponentParameterImpl.h"

namespace operation_parameter_identity_test {

using namespace sampletimetest;
using testsupport::raisedText;
using Q5X::ClassObject;
namespace impl = vlc::NSImplementation;

// One row per class, so a single loop body can check both. The create function wraps the typed
// handle in a ClassObject, which lets the loop call the identity methods without knowing the
// class.
struct Case {
    char const* name;
    std::function<ClassObject(Model const&)> create;
    Q5X::ImmutableClass (*metaClass)();
    // Given a deviant that is no root, the factory is expected to raise. The delete in each row
    // runs just when it returns instead, so a failing test does not leak the state.
    std::function<void(Deviant)> rootFactory;
};

// The name is more than a label: the loop builds the dotted name, the Immutable name and the Impl
// name in the raised text from it. It must therefore match the class name letter for letter.
Case const kCases[] = {
    {"Operation", [](Model const& m) { return vlc::toClassObject(vlc::Operation::create(m)); },
     &vlc::ImmutableOperation::MetaClass, [](Deviant d) { delete impl::OperationImpl::createRootDeviation(d); }},
    {"Parameter", [](Model const& m) { return vlc::toClassObject(vlc::Parameter::create(m)); },
     &vlc::ImmutableParameter::MetaClass, [](Deviant d) { delete impl::ParameterImpl::createRootDeviation(d); }},
};

TEST(OperationParameterIdentity, NamesMetaclassAndChecks)
{
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        World w;
        ClassObject const object = c.create(w.model);
        std::string const dotted = std::string("Veltrane.metamodel.vlcomponent.") + c.name;
        EXPECT_EQ(std::string(object->getVexoName(false)), dotted);
        EXPECT_EQ(std::string(object->getVexoName(true)), "Veltrane.metamodel.vlcomponent.Immutable" + std::string(c.name));
        EXPECT_TRUE(c.metaClass().isValid());
        EXPECT_EQ(object->getMetaClass().get(), c.metaClass().get());
        EXPECT_TRUE(object->hasId());

        // The child deviant is the wrong argument here, and the text must name the concrete class,
        // for example "OperationImpl::createRootDeviation".
        EXPECT_NE(raisedText([&] { c.rootFactory(w.child); })
                      .find("no root deviant passed to " + std::string(c.name) + "Impl::createRootDeviation"),
                  std::string::npos);
        // Wraps the object's root state in a handle of its own, so that the two checks below call
        // the state and not the object.
        ClassObject const state(static_cast<Q5X::NSInterface::ClassObjectIntf*>(
                                    World::stateIn(object, w.root)->cast(Q5X::NSInterface::ClassObjectIntf::classInfo())),
                                w.root);
        // The object answered hasId above, but its state has no id to give and raises when asked.
        EXPECT_NE(raisedText([&] { state->getId(); }).find("this code should not be hit"), std::string::npos);
        EXPECT_EQ(state->getReadDeviantI(w.root, static_cast<Q5X::NSInterface::ClassObjectIntf const*>(nullptr)),
                  nullptr)
            << "a state never hands out a state";
    }
}

} // namespace operation_parameter_identity_test
