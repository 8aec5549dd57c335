#pragma once
// Counted base of sequence views built on demand (filtered and combined
// views, and the runtime's views over objects). The count starts at 0: the
// first handle that retains a new view owns it, the last release deletes it.
#include <cstdint>

#include "Q5X/Asserter.h"
#include "Q5X/Generic/SequenceIntf.h"

namespace Q5X {

class SequenceProxy : public Generic::SequenceIntf {
public:
    SequenceProxy() = default;
    SequenceProxy(SequenceProxy const&) = delete;
    SequenceProxy& operator=(SequenceProxy const&) = delete;
    ~SequenceProxy() override = default;

    void incRef() override
    {
        if (fCount < 0)
            failCount(26);
        ++fCount;
    }
    // A count taken below 0 reports and keeps the view: whoever released it
    // once too often must not free it under another holder.
    void decRef() override
    {
        --fCount;
        if (fCount < 0)
            failCount(35);
        if (fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    bool generic_empty(Deviant d) const override { return generic_size(d) == 0; }

protected:
    bool fFlag = false; // kept for the runtime's views; unused here

private:
    [[noreturn]] static void failCount(int line)
    {
        raiseAt("q5x/kernel/containers/sequence/SequenceProxy", line,
                "Internal assertion without a message detected! Please fix me asap");
    }

    std::int32_t fCount = 0;
};

} // namespace Q5X
