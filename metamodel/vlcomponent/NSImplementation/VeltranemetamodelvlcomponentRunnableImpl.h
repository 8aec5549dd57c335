#pragma once
// The identity of one Runnable object: its deviation table, id and count.
// Its levels are the runtime's object and class object, the foundation's
// Element, NamedElement, Namespace and Operation, the package's Operation
// and Runnable. It contains its function ports, owned parameters and
// imports; its unlink walker clears every bidirectional link at both ends.
//
// RunnableIdentity holds all of it over the class's own names and state, so
// that a function port, a runnable with its own metaclass and one level
// more, instantiates the same steps: its records name the Runnable table
// and ids, and the partners' ends are compared with it as a runnable.
#include <vector>

#include "NSDeviant/VeltranemetamodelvlcomponentRunnableDeviantImpl.h"
#include "Q5X/Handles.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "kernel/identity/IdentityObject.h"
#include "kernel/foundation/OperationSteps.h"
#include "kernel/identity/WalkerSteps.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

template <class Self, class State>
class RunnableIdentity : public ::Q5X::IdentityObject<Self, State> {
    using Base = ::Q5X::IdentityObject<Self, State>;

public:
    // Function ports, then the owned parameters and the imports.
    void unlinkContainedSteps(::Q5X::Deviant d, State* w)
    {
        ::Q5X::NSInterface::ClassObjectIntf const* const me = this->classObjectSelf();
        ::Q5X::attempt([&] { ::Q5X::unlinkEach(w->getFunctionPorts(d), d, me); });
        ::Q5X::unlinkOperationContained(w, d, me);
    }

    // Data ports, stores written and read, inter-rate data read and
    // written, the task, then the sample time's record (the sample time
    // stays set).
    void unlinkReferenceSteps(::Q5X::Deviant d, State* w)
    {
        using namespace NSInterface;
        using ::Q5X::attempt;
        ::Q5X::IntrospectiveMethods const* const table = &RunnableIntf::sIntrospectiveMethods;
        // A function port's This is its own handle; partners list runnables.
        Runnable const me = static_cast<NSInterface::RunnableIntf*>(this)->This(d);
        RunnableIntf const* const self = me.get();
        attempt([&] {
            ::Q5X::clearPartnerEnds<&DataPortIntf::hasRunnable, &DataPortIntf::getRunnable,
                                    &DataPortIntf::setOnlyRunnable>(w->getDataPorts(d), d, self, table,
                                                                    RunnableIntf::kDataPortId);
        });
        attempt([&] {
            ::Q5X::clearPartnerEnds<&DataStoreIntf::hasWriterGroup, &DataStoreIntf::getWriterGroup,
                                    &DataStoreIntf::setOnlyWriterGroup>(w->getDsWrites(d), d, self, table,
                                                                        RunnableIntf::kDsWriteId);
        });
        attempt([&] {
            ::Q5X::leaveEachPartnersList<&DataStoreIntf::getReaderGroupsWithoutAssociation>(
                w->getDsReads(d), d, me, table, RunnableIntf::kDsReadId);
        });
        attempt([&] {
            ::Q5X::clearPartnerEnds<&InterRateDataIntf::hasReaderGroup, &InterRateDataIntf::getReaderGroup,
                                    &InterRateDataIntf::setOnlyReaderGroup>(w->getIrReads(d), d, self, table,
                                                                            RunnableIntf::kIrReadId);
        });
        attempt([&] {
            ::Q5X::clearPartnerEnds<&InterRateDataIntf::hasWriterGroup, &InterRateDataIntf::getWriterGroup,
                                    &InterRateDataIntf::setOnlyWriterGroup>(w->getIrWrites(d), d, self, table,
                                                                            RunnableIntf::kIrWriteId);
        });
        attempt([&] {
            ::Q5X::leavePartnersList<&RunnableIntf::getTask, &RunnableIntf::setTask,
                                     &TaskIntf::getRunnablesWithoutAssociation>(w, d, me, table,
                                                                                RunnableIntf::kTaskId);
        });
        attempt([&] { ::Q5X::dropRecord(w->getSampleTime(d), d, table, RunnableIntf::kSampleTimeId); });
    }

    void collectContainedSteps(::Q5X::Deviant d, std::vector<::Q5X::ClassObject>& children)
    {
        ::Q5X::attempt([&] {
            ::Q5X::collectStoredAndClear(children, this->readState(d)->getFunctionPorts(d),
                                         [&] { return this->writeState(d)->getFunctionPorts(d); });
        });
        ::Q5X::collectOperationContained([&] { return this->readState(d); }, [&] { return this->writeState(d); }, d,
                                         children);
    }
};

class RunnableImpl final : public RunnableIdentity<RunnableImpl, RunnableDeviantImpl> {
public:
    static constexpr char const* kClassName = "RunnableImpl";
    static constexpr char const* kValueName = "Veltrane.metamodel.vlcomponent.Runnable";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.vlcomponent.ImmutableRunnable";
    static constexpr ::Q5X::IdentitySite kIdentitySite{
        "Veltrane/metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentRunnableImpl", 611};

    RunnableImpl() = default;
    ~RunnableImpl() override;

    // The Runnable metaclass in the meta registry's root deviant.
    static ::Q5X::ImmutableClass metaClass();
};

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
