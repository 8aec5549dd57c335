#pragma once
// The scene of the application tests: the model tests' helpers and an
// application holding one object per part of its packaged elements.
#include "ModelWorld.h"
#include "Veltrane/metamodel/foundation/Domain.h"
#include "Veltrane/metamodel/foundation/PackageImport.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Application.h"
#include "Veltrane/metamodel/vlcomponent/Clock.h"
#include "Veltrane/metamodel/vlcomponent/Namespace.h"

namespace applicationtest {

using namespace modeltest;
using vlc::Application;
using vlc::Clock;
using vlc::Namespace;
using ApplicationIntf = vlc::NSInterface::ApplicationIntf;
using Objects = std::vector<ClassObjectIntf const*>;

// An application with a stored packaged element (a value type), a model
// and a clock, each owned by it, in the model handle's deviant (the root).
struct ApplicationScene {
    explicit ApplicationScene(Q5X::Model const& m) : model(m)
    {
        Deviant const d = model.getDeviant();
        // The union takes no element: a stored one goes into the root state,
        // owned as the Package's association view would own it.
        auto* state = static_cast<ApplicationIntf*>(app->internal_getDeviation(d)->cast(ApplicationIntf::classInfo()));
        state->getPackagedElements(d).append(Q5X::convertHandle<fnd::PackageableElement>(stored));
        Q5X::convertHandle<fnd::Element>(stored)->setOnlyOwner(d, Q5X::convertHandle<fnd::Element>(app));
        app->getModels(d).append(component);
        app->getClocks(d).append(clock);
    }
    Q5X::Model model;
    Application app = Application::create(model);
    fnd::ValueType stored = fnd::ValueType::create(model);
    VModel component = VModel::create(model);
    Clock clock = Clock::create(model, 0.001, 10.0, "clock");
};

} // namespace applicationtest
