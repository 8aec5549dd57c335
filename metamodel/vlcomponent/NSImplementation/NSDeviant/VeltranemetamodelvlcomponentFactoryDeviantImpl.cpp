// The factory's state, its empty creates and its copy: the runtime's steps
// only.
#include "VeltranemetamodelvlcomponentFactoryDeviantImpl.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

using ::Q5X::Deviant;
using ::Q5X::Real;
using ::Veltrane::metamodel::foundation::Domain;
using S = FactoryStateCreates;

// The state declares no members of its own, so there is nothing to release here beyond what the
// base levels hold.
FactoryDeviantImpl::~FactoryDeviantImpl() = default;

// The braces build a default handle of the return type, and the deviant stays unnamed because it
// is not used. Return types stand before S:: and are looked up from the namespace, while parameter
// types after it are looked up in the class first. A create added to FactoryStateCreates needs a
// body here as well, or the program does not link.
Model S::createModel(Deviant) { return {}; }
// The overloads with initial values drop them: the operation and the string given here reach no
// object, and the result is as empty as that of the short form.
Model S::createModel(Deviant, Operation, String) { return {}; }
Parameter S::createParameter(Deviant) { return {}; }
Parameter S::createParameter(Deviant, String, ValueType, String) { return {}; }
DataStore S::createDataStore(Deviant) { return {}; }
DataStore S::createDataStore(Deviant, String, ValueType, String) { return {}; }
DataPort S::createDataPort(Deviant) { return {}; }
DataPort S::createDataPort(Deviant, Runnable, SampleTime, String, ValueType, String) { return {}; }
FunctionPort S::createFunctionPort(Deviant) { return {}; }
FunctionPort S::createFunctionPort(Deviant, SampleTime, String, String, String) { return {}; }
InterRateData S::createInterRateData(Deviant) { return {}; }
InterRateData S::createInterRateData(Deviant, Runnable, Runnable, String, ValueType, String) { return {}; }
Runnable S::createRunnable(Deviant) { return {}; }
Runnable S::createRunnable(Deviant, SampleTime, String, String, String) { return {}; }
SampleTime S::createSampleTime(Deviant) { return {}; }
SampleTime S::createSampleTime(Deviant, Real) { return {}; }
Application S::createApplication(Deviant) { return {}; }
// Domain belongs to the foundation package, hence the using declaration above.
Application S::createApplication(Deviant, Namespace, Domain, String) { return {}; }
Namespace S::createNamespace(Deviant) { return {}; }
Namespace S::createNamespace(Deviant, String) { return {}; }
Task S::createTask(Deviant) { return {}; }
Task S::createTask(Deviant, ::Q5X::Integer, String) { return {}; }
Operation S::createOperation(Deviant) { return {}; }
Operation S::createOperation(Deviant, String, String, String) { return {}; }
Clock S::createClock(Deviant) { return {}; }
Clock S::createClock(Deviant, Real, Real, String) { return {}; }

} // namespace NSImplementation

// With no property of its own, the factory has no value, reference or list step. A property added
// to it later would need one ahead of the runtime's steps.
void NSInterface::FactoryIntf::internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                                        ::Q5X::Deviant sourceDeviant)
{
    // The state class and the site have to belong together: both are the factory's.
    auto const copy = ::Q5X::copySides<NSImplementation::FactoryDeviantImpl>(this, d, source, sourceDeviant,
                                                                             NSImplementation::kFactoryStateSite);
    ::Q5X::copyRuntimeSteps(copy);
}

} // namespace Veltrane::metamodel::vlcomponent
