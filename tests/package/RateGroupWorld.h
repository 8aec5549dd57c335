#pragma once
// The scene of the rate-group tests: a world with the five linked classes
// made in its model, helpers that read a list as the objects it holds, and a
// recorder of the runtime's reference records while a call runs.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "Q5X/standin/CallLog.h"
#include "Q5X/standin/DeviantHooks.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/Element.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/DataStore.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Runnable.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace rategrouptest {

using namespace sampletimetest;
using Q5X::ClassObject;
using Q5X::NSInterface::ClassObjectIntf;
namespace fnd = ::Veltrane::metamodel::foundation;
using vlc::DataPort;
using vlc::DataStore;
using vlc::InterRateData;
using vlc::Runnable;
using vlc::Task;

// Objects compare by their class-object pointers, whatever handle holds them.
template <class H>
ClassObjectIntf const* objectOf(H const& h)
{
    return h.get() ? Q5X::convertPointer<ClassObjectIntf>(h.get()) : nullptr;
}

// The objects a list holds, in order.
template <class S>
std::vector<ClassObjectIntf const*> objectsOf(S const& list)
{
    std::vector<ClassObjectIntf const*> objects;
    if (list.empty())
        return objects;
    for (auto const& element : list)
        objects.push_back(objectOf(element));
    return objects;
}

// The foundation owner of an element in d, as a class object.
template <class H>
ClassObjectIntf const* ownerOf(H const& h, Deviant d)
{
    return objectOf(Q5X::convertHandle<fnd::Element>(h)->getOwner(d));
}

template <class S, class H>
std::size_t countOf(S const& list, H const& h)
{
    auto const objects = objectsOf(list);
    return static_cast<std::size_t>(std::count(objects.begin(), objects.end(), objectOf(h)));
}

// The reference records made while f runs.
template <class F>
std::vector<standin::ReferenceRecord> recordsOf(F&& f)
{
    standin::referenceLog().clear();
    standin::callLogEnabled() = true;
    try {
        f();
    } catch (...) {
        standin::callLogEnabled() = false;
        throw;
    }
    standin::callLogEnabled() = false;
    return standin::referenceLog();
}

inline Runnable makeRunnable(Model const& m, char const* name = "r")
{
    return Runnable::create(m, SampleTime::create(m, 0.01), "", "C", name);
}

} // namespace rategrouptest
