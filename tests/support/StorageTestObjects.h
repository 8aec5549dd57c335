#pragma once
// Elements for the storage tests: a counted stereotype object (the element
// type of the runtime's stereotype sequences) and a handle type named like a
// package class, so that typed names and element checks can be shown without
// the package. A plain testsupport::TestClassObject is an element of the
// wrong type for both.
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/RuntimeCastSupport.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace testsupport {

class TestStereotype : public Q5X::NSInterface::StereotypeObjectIntf {
public:
    void incRef() override
    {
        ++fCount;
        ++fIncRefs;
    }
    void decRef() override
    {
        ++fDecRefs;
        --fCount;
    }
    int numRef() const override { return fCount; }
    int incRefs() const { return fIncRefs; }
    int decRefs() const { return fDecRefs; }

    bool deviant_isValid(Q5X::Deviant) const override { return true; }
    void internal_unlinkReferences(Q5X::Deviant) override {}
    void internal_destroyContainment(Q5X::Deviant, bool) override {}
    void destroy(Q5X::Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    Q5X_DECLARE_CAST_SUPPORT(TestStereotype)

private:
    int fCount = 0;
    int fIncRefs = 0;
    int fDecRefs = 0;
};

inline Q5X::CooperativeVisitor::internal::ClassInfo const& TestStereotype::classInfo()
{
    static Q5X::CooperativeVisitor::internal::ClassInfo const info = Q5X::makeQ5XClassInfo<TestStereotype>();
    return info;
}

inline void TestStereotype::describeCasts(Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)
{
    Q5X::describeChain<TestStereotype, Q5X::NSInterface::StereotypeObjectIntf, Q5X::NSInterface::ClassObjectIntf,
        Q5X::NSInterface::ObjectIntf, Q5X::ReferenceCountingIntf>(info);
}

inline Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar TestStereotype::classMetaInfoRegistrar()
{
    return nullptr;
}

// Stands for a package class handle: its sequences carry the package's names.
struct TestModel : Q5X::Ref<TestStereotype> {
    using Q5X::Ref<TestStereotype>::Ref;
};

} // namespace testsupport

template <>
struct Q5X::SequenceElementName<testsupport::TestModel> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.vlcomponent";
    static constexpr char const* shortName = "Model";
};
