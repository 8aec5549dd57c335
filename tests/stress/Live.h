#pragma once
// The package itself, driven as a client drives it: models, deviants,
// nested transactions and objects, all indexed as the oracle indexes them.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Q5X/Handles.h"
#include "Q5X/Transaction.h"
#include "Step.h"
#include "Veltrane/metamodel/vlcomponent/Factory.h"

namespace stress {

struct Live {
    std::vector<Q5X::Model> models;
    std::vector<Q5X::Deviant> deviants;
    // Per deviant, its open transactions, innermost last.
    std::vector<std::vector<std::unique_ptr<Q5X::Transaction>>> transactions;
    std::vector<Q5X::ClassObject> objects;
    std::unordered_map<void const*, int> index; // object address -> object index
    // The current model's factory, made with the model in its root.
    Veltrane::metamodel::vlcomponent::Factory factory;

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

    // A new model with its root deviant and factory.
    void startModel(bool rootUndo);
    // An object of the class from the factory, made in d the way the step
    // says (id is the given one); empty when the factory answers none.
    Q5X::ClassObject createByName(Q5X::Deviant d, std::string const& cls, Via via, std::int32_t id) const;
};

} // namespace stress
