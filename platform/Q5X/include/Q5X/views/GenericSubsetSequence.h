#pragma once
// A view over a property that subsets others. It forwards to the inner
// sequence and never writes to a superset: every superset here is a derived
// union that already shows what the subset holds.
#include <vector>

#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/views/ForwardingSequence.h"

namespace Q5X {

class GenericSubsetSequence final : public ForwardingSequence {
public:
    struct Superset {
        IntrospectiveMethods const* table;
        unsigned id;
    };

    GenericSubsetSequence(ClassObject owner, Generic::SmartPtr<Generic::SequenceIntf> inner);

    void addSuperset(IntrospectiveMethods const* table, unsigned id) { fSupersets.push_back({table, id}); }
    std::vector<Superset> const& supersets() const { return fSupersets; }
    ClassObject const& owner() const { return fOwner; }

private:
    ClassObject fOwner;
    std::vector<Superset> fSupersets;
};

} // namespace Q5X
