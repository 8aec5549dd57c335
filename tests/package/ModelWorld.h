#pragma once
// The scene of the model tests: the rate-group world's helpers and a model
// made in its model.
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

// The foundation owner of an operation in d, as a class object.
inline ClassObjectIntf const* ownerOf(Operation const& op, Deviant d)
{
    return objectOf(Q5X::convertHandle<fnd::Element>(op)->getOwner(d));
}

} // namespace modeltest
