#pragma once
// The process's models by URI.
#include "Q5X/NSInterface/ModelIntf.h"

namespace Q5X {

class ModelCache {
public:
    // The base name of models made without one.
    static char const* const UNTITLED;

    static ModelCache& instance();

    // A URI made from base that no earlier call answered and that is not
    // bound: distinct on every call.
    String getNextAvailableModelUri(String const& base);
    // Raises Q5X::Exception when uri is bound already.
    void bindModel(String const& uri, Model const& model);
    // The model bound to uri, or an empty handle.
    Model lookup(String const& uri) const;

    ModelCache(ModelCache const&) = delete;
    ModelCache& operator=(ModelCache const&) = delete;

private:
    struct Entries;
    ModelCache();
    ~ModelCache() = delete;

    Entries* fEntries;
};

} // namespace Q5X
