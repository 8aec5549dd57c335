#pragma once
// What every interface of the package brings along: the reflective table
// type and its eight functions, the cast support with the interface's chain,
// and the package's visitation domain.
#include "Q5X/Asserter.h"
#include "Q5X/IntrospectiveMethods.h"
#include "kernel/cooperativevisitor/ClassMetaInfo.h"
#include "kernel/cooperativevisitor/InterfaceChain.h"

namespace Veltrane::metamodel::vlcomponent {

// GetTag(Veltrane::VisitationDomain, RootVisitationDomain), computed once.
unsigned veltraneVisitationDomainTag();

// Hands a newly built cast table to the package's module-object list, whose
// entries never delete what they hold.
void registerClassMetaInfo(::Q5X::CooperativeVisitor::internal::ClassMetaInfo* info);

} // namespace Veltrane::metamodel::vlcomponent

// The eight functions of the class's reflective table, by property id. Only
// the runtime calls them, through XIntf::sIntrospectiveMethods.
#define VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS                                                                 \
    struct IntrospectiveMethodsImpl {                                                                             \
        static ::Q5X::Object getSingleValued(::Q5X::NSInterface::ClassObjectIntf const* object, ::Q5X::Deviant d, \
                                             unsigned id);                                                        \
        static bool hasSingleValued(::Q5X::NSInterface::ClassObjectIntf const* object, ::Q5X::Deviant d,          \
                                    unsigned id);                                                                 \
        static void setSingleValued(::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d, unsigned id,   \
                                    ::Q5X::Object const& value);                                                  \
        static void setOnlySingleValued(::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d,            \
                                        unsigned id, ::Q5X::Object const& value);                                 \
        static void removeSingleValued(::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d,             \
                                       unsigned id);                                                              \
        static void removeOnlySingleValued(::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d,         \
                                           unsigned id);                                                          \
        static ::Q5X::SequenceRef getMultiValued(::Q5X::NSInterface::ClassObjectIntf* object, ::Q5X::Deviant d,   \
                                                 unsigned id, bool objectView);                                   \
        static ::Q5X::SequenceRef getOnlyMultiValued(::Q5X::NSInterface::ClassObjectIntf* object,                 \
                                                     ::Q5X::Deviant d, unsigned id, bool objectView);             \
    };
