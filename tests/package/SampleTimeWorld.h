#pragma once
// The world of the sample-time tests: a model with a root and a child
// deviant and the probes of ObjectWorld.
#include <cmath>

#include "ObjectWorld.h"
#include "Veltrane/metamodel/vlcomponent/SampleTime.h"

namespace sampletimetest {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::Model;
using Q5X::NSInterface::ObjectIntf;
using vlc::SampleTime;
using vlc::SampleTimeMode;
using World = testsupport::ObjectWorld<SampleTime>;

inline bool samePeriod(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace sampletimetest
