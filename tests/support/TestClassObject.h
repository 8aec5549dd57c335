#pragma once
// A counted class object for tests. It counts incRef and decRef calls, and
// either deletes itself when the count drops to 0 (heap objects) or only
// counts (stack objects). It is valid in every deviant but those a test marks
// invalid, its walkers do nothing, and its read/write pair answers whatever
// state the test installs (null by default, as on a state).
#include <algorithm>
#include <vector>

#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/RuntimeCastSupport.h"

namespace testsupport {

class TestClassObject : public Q5X::NSInterface::ClassObjectIntf {
public:
    enum class AtZero { JustCount, Delete };

    explicit TestClassObject(AtZero atZero = AtZero::JustCount) : fAtZero(atZero) {}
    ~TestClassObject() override
    {
        if (fDestroyed)
            ++*fDestroyed;
    }

    void incRef() override
    {
        ++fCount;
        ++fIncRefs;
    }
    void decRef() override
    {
        ++fDecRefs;
        if (--fCount == 0 && fAtZero == AtZero::Delete)
            delete this;
    }
    int numRef() const override { return fCount; }

    int incRefs() const { return fIncRefs; }
    int decRefs() const { return fDecRefs; }
    // Counts this object's destruction into *counter (which must outlive it).
    void countDestructionIn(int* counter) { fDestroyed = counter; }

    void markInvalid(Q5X::Deviant d) { fInvalid.push_back(d); }
    bool deviant_isValid(Q5X::Deviant d) const override
    {
        return std::find(fInvalid.begin(), fInvalid.end(), d) == fInvalid.end();
    }

    // The state both halves of the pair answer; not owned.
    void setState(Q5X::NSInterface::ClassObjectIntf* state) { fState = state; }
    using Q5X::NSInterface::ClassObjectIntf::getReadDeviantI;
    using Q5X::NSInterface::ClassObjectIntf::getWriteDeviantI;
    Q5X::NSInterface::ClassObjectIntf const* getReadDeviantI(Q5X::Deviant,
                                                             Q5X::NSInterface::ClassObjectIntf const*) const override
    {
        return fState;
    }
    Q5X::NSInterface::ClassObjectIntf* getWriteDeviantI(Q5X::Deviant,
                                                        Q5X::NSInterface::ClassObjectIntf const*) const override
    {
        return fState;
    }

    void internal_unlinkReferences(Q5X::Deviant) override {}
    void internal_destroyContainment(Q5X::Deviant, bool) override {}
    void destroy(Q5X::Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }
    Q5X::ImmutableClass getMetaClass() const override { return {}; }

    Q5X_DECLARE_CAST_SUPPORT(TestClassObject)

private:
    AtZero fAtZero;
    int fCount = 0;
    int fIncRefs = 0;
    int fDecRefs = 0;
    int* fDestroyed = nullptr;
    std::vector<Q5X::Deviant> fInvalid;
    Q5X::NSInterface::ClassObjectIntf* fState = nullptr;
};

// Inline: the header is shared by every test file.
inline Q5X::CooperativeVisitor::internal::ClassInfo const& TestClassObject::classInfo()
{
    static Q5X::CooperativeVisitor::internal::ClassInfo const info = Q5X::makeQ5XClassInfo<TestClassObject>();
    return info;
}

inline void TestClassObject::describeCasts(Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)
{
    Q5X::describeChain<TestClassObject, Q5X::NSInterface::ClassObjectIntf, Q5X::NSInterface::ObjectIntf,
                       Q5X::ReferenceCountingIntf>(info);
}

inline Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar TestClassObject::classMetaInfoRegistrar()
{
    return nullptr;
}

} // namespace testsupport
