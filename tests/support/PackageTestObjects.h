#pragma once
// Test-only objects of each package interface. A test state fills only the
// pure operations. A test object also counts incRef and decRef (it never
// deletes itself), is valid everywhere, answers a root deviant the test sets,
// and can answer another object, or none, for its own interface's record (to
// drive a handle's re-cast).
#include <string>
#include <vector>

#include "Q5X/NSInterface/ClassIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "vlcomponent/NSImplementation/NSDeviant/VeltranemetamodelvlcomponentFactoryDeviantImpl.h"

namespace testsupport {

namespace vlc = ::Veltrane::metamodel::vlcomponent::NSInterface;

// The factory's creates are pure: a test factory answers empty handles, as
// the factory's state does.
template <class I>
struct TestStateBase {
    using type = I;
};
template <>
struct TestStateBase<vlc::FactoryIntf> {
    using type = ::Veltrane::metamodel::vlcomponent::NSImplementation::FactoryStateCreates;
};

// A state-like object: only the pure operations are filled, so every
// default of the interface stays as it is.
template <class I>
class PackageTestState : public TestStateBase<I>::type {
public:
    void internal_unlinkReferences(::Q5X::Deviant) override {}
    void internal_destroyContainment(::Q5X::Deviant, bool) override {}
    void destroy(::Q5X::Deviant) override {}
    ::Q5X::ImmutableObject getStringObject() const override { return {}; }
    ::Q5X::ImmutableClass getMetaClass() const override { return {}; }
};

template <class I>
class PackageTestObject final : public PackageTestState<I> {
public:
    using ClassInfo = ::Q5X::CooperativeVisitor::internal::ClassInfo;

    void incRef() override
    {
        ++fCount;
        record("inc");
    }
    void decRef() override
    {
        --fCount;
        record("dec");
    }
    int numRef() const override { return fCount; }
    ::Q5X::Deviant getRootDeviant() const override { return fRoot; }
    bool deviant_isValid(::Q5X::Deviant) const override { return true; }

    void* cast(ClassInfo const& target) const override
    {
        if (fRecast && target == I::classInfo())
            return fRecastTo;
        return I::cast(target);
    }

    void setRoot(::Q5X::Deviant root) { fRoot = root; }
    // Answers target (null allowed) for I's own record from now on.
    void recastTo(I* target)
    {
        fRecast = true;
        fRecastTo = target;
    }
    // Appends "inc <name>" and "dec <name>" to *log (which must outlive it).
    void logCountsIn(std::vector<std::string>* log, std::string name)
    {
        fLog = log;
        fName = std::move(name);
    }

private:
    void record(char const* what)
    {
        if (fLog)
            fLog->push_back(std::string(what) + " " + fName);
    }

    int fCount = 0;
    ::Q5X::Deviant fRoot;
    bool fRecast = false;
    I* fRecastTo = nullptr;
    std::vector<std::string>* fLog = nullptr;
    std::string fName;
};

using TestModel = PackageTestObject<vlc::ModelIntf>;
using TestParameter = PackageTestObject<vlc::ParameterIntf>;
using TestDataStore = PackageTestObject<vlc::DataStoreIntf>;
using TestDataPort = PackageTestObject<vlc::DataPortIntf>;
using TestFunctionPort = PackageTestObject<vlc::FunctionPortIntf>;
using TestInterRateData = PackageTestObject<vlc::InterRateDataIntf>;
using TestRunnable = PackageTestObject<vlc::RunnableIntf>;
using TestVLDataAttribute = PackageTestObject<vlc::VLDataAttributeIntf>;
using TestFactory = PackageTestObject<vlc::FactoryIntf>;
using TestSampleTime = PackageTestObject<vlc::SampleTimeIntf>;
using TestApplication = PackageTestObject<vlc::ApplicationIntf>;
using TestNamespace = PackageTestObject<vlc::NamespaceIntf>;
using TestTask = PackageTestObject<vlc::TaskIntf>;
using TestOperation = PackageTestObject<vlc::OperationIntf>;
using TestClock = PackageTestObject<vlc::ClockIntf>;

} // namespace testsupport
