#pragma once
// The scene of the model tests: the rate-group world's helpers, a model
// made in its model and one filled with an object in each containment.
#include "RateGroupWorld.h"
#include "Veltrane/metamodel/foundation/Comment.h"
#include "Veltrane/metamodel/foundation/ElementImport.h"
#include "Veltrane/metamodel/foundation/NamespaceImport.h"
#include "Veltrane/metamodel/vlcomponent/FunctionPort.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace modeltest {

using namespace rategrouptest;
using VModel = vlc::Model;
using vlc::Operation;
using vlc::Parameter;
using ModelIntf = vlc::NSInterface::ModelIntf;

// A model with one object in each of its containments but terminate.
struct UnionScene {
    explicit UnionScene(World& w) : model(w.model), m(VModel::create(w.model))
    {
        Deviant const d = w.root;
        m->getOwnedComments(d).append(comment);
        m->getElementImports(d).append(elementImport);
        m->getNamespaceImports(d).append(namespaceImport);
        m->getFunctionInports(d).append(inport);
        m->getRunnables(d).append(runnable);
        m->setInitialize(d, initialize);
        m->getOwnedParameters(d).append(owned);
        m->getParameterArguments(d).append(argument);
        m->getInports(d).append(in);
        m->getOutports(d).append(out);
        m->getInterRateSignals(d).append(ir);
    }
    Q5X::Model model;
    VModel m;
    fnd::Comment comment = fnd::Comment::create(model);
    fnd::ElementImport elementImport = fnd::ElementImport::create(model);
    fnd::NamespaceImport namespaceImport = fnd::NamespaceImport::create(model);
    vlc::FunctionPort inport = vlc::FunctionPort::create(model);
    Runnable runnable = makeRunnable(model);
    Operation initialize = Operation::create(model);
    Parameter owned = Parameter::create(model);
    Parameter argument = Parameter::create(model);
    DataPort in = DataPort::create(model);
    DataPort out = DataPort::create(model);
    InterRateData ir = InterRateData::create(model);
};

} // namespace modeltest
