#pragma once
// Counted base of the storages' iterators. A new iterator has count 0 and
// belongs to its caller until a handle retains it; the last release deletes it.
#include <cstdint>

#include "Q5X/Asserter.h"
#include "Q5X/Generic/SequenceIntf.h"

namespace Q5X {

class IteratorProxy : public Generic::IteratorIntf {
public:
    void incRef() override
    {
        if (fCount < 0)
            raiseAt(kCountSource, 61, kCountMessage);
        ++fCount;
    }
    void decRef() override
    {
        if (--fCount < 0)
            raiseAt(kCountSource, 70, kCountMessage);
        if (fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

protected:
    IteratorProxy() = default;
    // A clone is a new iterator: it starts uncounted.
    IteratorProxy(IteratorProxy const& o) : Generic::IteratorIntf(o) {}
    IteratorProxy& operator=(IteratorProxy const&) = delete;

private:
    static constexpr char const* kCountSource = "q5x/kernel/containers/sequence/SequenceProxy";
    static constexpr char const* kCountMessage = "Internal assertion without a message detected! Please fix me asap";

    std::int32_t fCount = 0;
};

} // namespace Q5X
