/*
 * Keeps one process-wide table of models by URI and makes up URIs that are still unused. An
 * offered URI stays reserved whether or not a model is bound to it later, and binding takes any
 * URI without a model, offered or not. Entries are never removed.
 */
#include "Q5X/ModelCache.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Q5X/Asserter.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/standin/RegistryHooks.h"

namespace Q5X {

namespace {
constexpr char const* kSource = "q5x/kernel/model/ModelCache";
} // namespace

char const* const ModelCache::UNTITLED = "Untitled";

struct ModelCache::Entries {
    std::unordered_map<std::u16string, Model> bound;
    std::unordered_set<std::u16string> offered;
    // Shared by all base texts: after Untitled1, the base Model gives Model2.
    unsigned long nextSuffix = 1;

    bool isTaken(std::u16string const& uri) const { return offered.count(uri) || bound.count(uri); }
};

ModelCache::ModelCache() : fEntries(new Entries()) {}

ModelCache& ModelCache::instance()
{
    // Leaky: bound models are looked up until the process ends.
    static auto* cache = new ModelCache();
    return *cache;
}

String ModelCache::getNextAvailableModelUri(String const& base)
{
    std::u16string uri;
    do {
        uri = base.utf16() + String(std::to_string(fEntries->nextSuffix++)).utf16();
    } while (fEntries->isTaken(uri));
    // The counter alone does not keep URIs apart: base A1 with suffix 1 and base A with suffix 11
    // both give A11. This record makes the second one move on.
    fEntries->offered.insert(uri);
    return String(uri);
}

void ModelCache::bindModel(String const& uri, Model const& model)
{
    if (standin::bindModelFails())
        raiseAt(kSource, 40, "cannot bind the model");
    // Tested first because emplace would silently keep the old model.
    if (fEntries->bound.count(uri.utf16()))
        raiseTextAt(kSource, 42, "a model is bound to " + uri.to_string() + " already");
    fEntries->bound.emplace(uri.utf16(), model);
}

Model ModelCache::lookup(String const& uri) const
{
    auto it = fEntries->bound.find(uri.utf16());
    return it == fEntries->bound.end() ? Model() : it->second;
}

} // namespace Q5X

namespace standin {

bool& bindModelFails()
{
    static bool fails = false;
    return fails;
}

} // namespace standin
