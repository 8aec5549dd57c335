#pragma once
// The package itself, driven as a client drives it: models, deviants,
// nested transactions and objects, all indexed as the oracle indexes them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/Transaction.h"

namespace stress {

struct Live {
    std::vector<Q5X::Model> models;
    std::vector<Q5X::Deviant> deviants;
    // Per deviant, its open transactions, innermost last.
    std::vector<std::vector<std::unique_ptr<Q5X::Transaction>>> transactions;
    std::vector<Q5X::ClassObject> objects;
    std::unordered_map<void const*, int> index; // object address -> object index

    Live() = default;
    Live(Live const&) = delete;
    Live& operator=(Live const&) = delete;
    // Ends what is open and destroys the last model, so that a history
    // leaves nothing behind.
    ~Live();

    int objectOf(void const* address) const
    {
        auto const at = index.find(address);
        return at == index.end() ? -2 : at->second;
    }
};

} // namespace stress
