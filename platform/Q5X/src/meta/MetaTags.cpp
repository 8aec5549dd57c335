/*
 * Records tags on named meta elements in one process-wide store, either for an element given
 * directly or for one found by qualified name below a namespace. Both routes end in apply, which
 * writes a set per element and a log in order of application. The query functions read that same
 * store.
 */
#include "Q5X/MetaTags.h"

#include <deque>
#include <map>
#include <unordered_set>

#include "MetaNode.h"
#include "Q5X/NSInterface/NamespaceIntf.h"
#include "Q5X/standin/MetaInspection.h"

namespace Q5X {

namespace {

using NSInterface::ClassObjectIntf;
using NSInterface::NamedElementIntf;

struct TagStore {
    // Keyed by address, so two elements with equal names have separate tags.
    std::map<NamedElementIntf const*, std::set<std::string>> tags;
    std::vector<standin::TagApplication> log;
};

TagStore& store()
{
    // Leaky: meta objects and their tags live until the process ends.
    static auto* s = new TagStore();
    return *s;
}

void apply(char const* tag, NamedElementIntf const* element)
{
    if (!tag || !element)
        return;
    TagStore& s = store();
    // The set ignores repeats but the log does not: applying one tag twice to an element leaves
    // one set entry and two log entries.
    s.tags[element].insert(tag);
    s.log.push_back({tag, element});
}

NamedElementIntf* namedOf(ClassObjectIntf* object)
{
    // The object must not be null; the search queues only non-null children for this reason.
    return static_cast<NamedElementIntf*>(object->cast(NamedElementIntf::classInfo()));
}

// Breadth first through the namespace and everything its meta objects hold.
NamedElementIntf* findByQualifiedName(NSInterface::NamespaceIntf* ns, String const& wanted)
{
    std::deque<ClassObjectIntf*> pending{ns};
    std::unordered_set<ClassObjectIntf*> seen{ns};
    std::vector<ClassObjectIntf*> children;
    while (!pending.empty()) {
        ClassObjectIntf* current = pending.front();
        pending.pop_front();
        NamedElementIntf* named = namedOf(current);
        // The first match in breadth-first order wins, so an element nearer the namespace hides a
        // deeper one with the same qualified name.
        if (named && named->getQualifiedName(Deviant()) == wanted)
            return named;
        children.clear();
        // An object that is not a meta object can still match by name, but has no children to
        // follow.
        if (standin::meta::MetaNode* node = standin::meta::metaNodeOf(current))
            node->collectChildren(children);
        // An object is queued only when it is first seen, so one held in two lists is visited once
        // and a cycle cannot keep the loop running.
        for (ClassObjectIntf* child : children)
            if (child && seen.insert(child).second)
                pending.push_back(child);
    }
    return nullptr;
}

} // namespace

void applyTagToMetaElement(char const* tag, ImmutableNamedElement const& element) { apply(tag, element.get()); }

void staticApplyTag(char const* tag, char const* qualifiedName, NSInterface::NamespaceIntf* ns)
{
    if (!ns || !qualifiedName)
        return;
    // An unknown name gives null, which apply ignores, leaving both the sets and the log
    // unchanged.
    apply(tag, findByQualifiedName(ns, String(qualifiedName)));
}

} // namespace Q5X

namespace standin {

std::set<std::string> tagsOf(Q5X::NSInterface::NamedElementIntf const* element)
{
    auto const& tags = Q5X::store().tags;
    auto it = tags.find(element);
    // The result is a copy, so tags applied later do not appear in it.
    return it == tags.end() ? std::set<std::string>() : it->second;
}

std::set<std::string> tagsOf(Q5X::ImmutableNamedElement const& element) { return tagsOf(element.get()); }

// This is the live log: it grows with later calls, which can invalidate iterators and element
// references taken from it.
std::vector<TagApplication> const& tagLog() { return Q5X::store().log; }

} // namespace standin
