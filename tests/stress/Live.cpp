#include "Live.h"

#include "Q5X/NSInterface/ModelIntf.h"

namespace stress {

Live::~Live()
{
    for (auto& open : transactions)
        while (!open.empty())
            open.pop_back();
    if (!models.empty())
        models.back()->destroyModel();
}

} // namespace stress
