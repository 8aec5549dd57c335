#pragma once
// The counting interface. Its own operations count nothing: objects that are
// owned rather than shared (states, embedded storages) keep these defaults.
#include <utility>

#include "Q5X/Cleanup.h"
#include "kernel/cooperativevisitor/ClassInfo.h"

namespace Q5X {

class ReferenceCountingIntf : public Cleanup {
public:
    ReferenceCountingIntf() = default;
    ReferenceCountingIntf(ReferenceCountingIntf const&) : Cleanup(), fRegistered(false) {}
    ReferenceCountingIntf& operator=(ReferenceCountingIntf const&) { return *this; }
    ~ReferenceCountingIntf() override;

    virtual void incRef() {}
    virtual void decRef() {}
    virtual int numRef() const { return 0; }
    virtual void const* getListOfReferences() const { return nullptr; }
    virtual std::pair<unsigned, void const*> getVisitMethod(CooperativeVisitor::internal::VisitTable const& table) const;
    virtual void* cast(CooperativeVisitor::internal::ClassInfo const& target) const;

    static CooperativeVisitor::internal::ClassInfo const& classInfo();

    bool isRegistered() const { return fRegistered; }
    void setRegistered(bool registered) { fRegistered = registered; }

protected:
    bool fRegistered = false;
};

// Withdraws a registered counted object at its destruction. Never throws.
struct DeviantRegistry {
    static void retract(ReferenceCountingIntf* object) noexcept;
    static int retractCount();
};

} // namespace Q5X
