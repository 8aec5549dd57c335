#pragma once
// The 15 metaclasses of the package in the meta-package's creation order:
// their description functions, reflective tables, property counts and
// superclass references.
#include <array>
#include <cstdint>

#include "Veltrane/metamodel/vlcomponent/MetaDescriptions.h"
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
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"

namespace metaclasses_table {

namespace vc = Veltrane::metamodel::vlcomponent;

inline constexpr Q5X::PackageTableGetter kVlc = &vc::get_vlcomponent_PackageIntrospectiveMethods;
inline constexpr Q5X::PackageTableGetter kFnd = &vc::get_foundation_PackageIntrospectiveMethods;
inline constexpr Q5X::PackageTableGetter kQ5X = &vc::get_Q5X_PackageIntrospectiveMethods;

struct Metaclass {
    char const* name;
    std::uint32_t typeId;
    Q5X::IntrospectiveMethods* table;
    vc::NSImplementation::ClassSlot slot;
    void (*create)(Q5X::Factory, Q5X::Package);
    void (*update)(Q5X::Factory);
    unsigned propertyCount;
    Q5X::PackageTableGetter superGetter;
    std::uint32_t superTypeId;
};

#define QZ_METACLASS(X, id, count, getter, superId)                                                                \
    {#X, id, &vc::NSInterface::X##Intf::sIntrospectiveMethods, &vc::NSImplementation::staticGet##X##Meta,          \
     &vc::NSImplementation::staticCreate##X##Meta, &vc::NSImplementation::staticUpdate##X##Meta, count, getter,    \
     superId}

inline Metaclass const kMetaclasses[] = {
    QZ_METACLASS(Model, 1, 14, kFnd, 4),        QZ_METACLASS(VLDataAttribute, 8, 2, kFnd, 19),
    QZ_METACLASS(Parameter, 2, 0, kVlc, 8),     QZ_METACLASS(DataStore, 3, 2, kVlc, 8),
    QZ_METACLASS(DataPort, 4, 3, kVlc, 8),      QZ_METACLASS(Operation, 14, 3, kFnd, 2),
    QZ_METACLASS(Runnable, 7, 8, kVlc, 14),     QZ_METACLASS(FunctionPort, 5, 0, kVlc, 7),
    QZ_METACLASS(InterRateData, 6, 4, kVlc, 8), QZ_METACLASS(Factory, 9, 0, kQ5X, 23),
    QZ_METACLASS(SampleTime, 10, 2, kFnd, 6),   QZ_METACLASS(Application, 11, 4, kFnd, 25),
    QZ_METACLASS(Namespace, 12, 3, kFnd, 14),   QZ_METACLASS(Task, 13, 2, kFnd, 15),
    QZ_METACLASS(Clock, 16, 3, kFnd, 15),
};

#undef QZ_METACLASS

// Words 0 to 7 of a reflective table: its eight functions.
inline std::array<bool, 8> functionsSet(Q5X::IntrospectiveMethods const& t)
{
    return {t.getSingleValued != nullptr,    t.hasSingleValued != nullptr,       t.setSingleValued != nullptr,
            t.setOnlySingleValued != nullptr, t.removeSingleValued != nullptr,   t.removeOnlySingleValued != nullptr,
            t.getMultiValued != nullptr,      t.getOnlyMultiValued != nullptr};
}
inline constexpr std::array<bool, 8> kAllSet{true, true, true, true, true, true, true, true};
inline constexpr std::array<bool, 8> kNoneSet{};

} // namespace metaclasses_table
