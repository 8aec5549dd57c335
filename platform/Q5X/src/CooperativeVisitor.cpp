#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Q5X/Exception.h"
#include "Q5X/standin/VisitorRegistry.h"

namespace Q5X::CooperativeVisitor::internal {

namespace {

// Tags are keyed by the type names, not by type_info addresses, so every
// library of the process gets the same number for the same type. Each domain
// counts from 1, which keeps the tags small enough to index cast tables.
struct DomainTags {
    unsigned next = 1;
    std::unordered_map<std::string, unsigned> classTags;
};

using TagTable = std::unordered_map<std::string, DomainTags>;

struct Bindings {
    std::vector<std::pair<std::string, ClassInfo>> log;
    std::unordered_map<std::string, ClassInfo> latest;
};

// Leaky: tags are requested from other libraries' static initializers and
// read until the process ends.
TagTable& tagTable()
{
    static auto* table = new TagTable();
    return *table;
}

Bindings& bindings()
{
    static auto* registry = new Bindings();
    return *registry;
}

} // namespace

unsigned GetTag(std::type_info const& cls, std::type_info const& domain)
{
    DomainTags& tags = tagTable()[domain.name()];
    auto const [it, added] = tags.classTags.try_emplace(cls.name(), tags.next);
    if (added)
        ++tags.next;
    return it->second;
}

void BindTagToName(ClassInfo const& info, char const* name)
{
    if (!name)
        throw Exception("BindTagToName: null name");
    Bindings& registry = bindings();
    registry.log.emplace_back(name, info);
    registry.latest.insert_or_assign(name, info);
}

} // namespace Q5X::CooperativeVisitor::internal

namespace standin {

using Q5X::CooperativeVisitor::internal::ClassInfo;

std::vector<std::pair<std::string, ClassInfo>> const& bindingLog()
{
    return Q5X::CooperativeVisitor::internal::bindings().log;
}

ClassInfo const* lookupBinding(std::string const& name)
{
    auto const& latest = Q5X::CooperativeVisitor::internal::bindings().latest;
    auto const it = latest.find(name);
    return it == latest.end() ? nullptr : &it->second;
}

} // namespace standin
