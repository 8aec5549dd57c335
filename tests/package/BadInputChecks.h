#pragma once
// The check that the bad-input tables share: a call is refused with a clear
// text and leaves the linked world as it was.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LinkedWorld.h"
#include "RaisedText.h"

namespace testsupport {

// The call raises a Q5X::Exception whose text holds one of the fragments,
// and nothing a reader sees has changed.
inline void expectRefusedUnchanged(LinkedWorld const& w, std::function<void()> const& call,
                                   std::vector<std::string> const& fragments)
{
    std::string const before = w.observe();
    std::optional<std::string> const text = raised(call);
    ASSERT_TRUE(text) << "no exception";
    bool found = false;
    for (std::string const& f : fragments)
        found = found || text->find(f) != std::string::npos;
    EXPECT_TRUE(found) << *text;
    std::string const after = w.observe();
    EXPECT_EQ(after, before) << ObservedState::difference(before, after);
}

} // namespace testsupport
