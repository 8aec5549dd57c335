#include "kernel/containers/sequence/GenericCombinedSequence.h"

#include "kernel/containers/sequence/IteratorProxy.h"
#include "kernel/containers/sequence/ViewTypeName.h"

namespace Q5X::combined_sequence_internal {

using Generic::IteratorIntf;
using Generic::Ref;
using Generic::SmartPtr;

namespace {

constexpr char const* kSource = "q5x/kernel/containers/sequence/GenericCombinedSequence";

[[noreturn]] void unionTakesNo(int line, char const* operation)
{
    raiseTextAt(kSource, line, std::string("a union view does not support ") + operation);
}

// A part index and an iterator of that part. It stands on an element, or
// past the last part (no part iterator): empty parts are stepped over.
class CombinedIterator final : public IteratorProxy {
public:
    CombinedIterator(GenericCombinedSequence const* view, std::size_t part, Deviant d)
        : fView(const_cast<GenericCombinedSequence*>(view)), fPart(part)
    {
        enterPart(d);
        settle(d);
    }

    Ref generic_current(Deviant d) const override
    {
        if (!fIt)
            raiseAt(kSource, 35, "sequence index out of bounds");
        return fIt->generic_current(d);
    }
    void generic_next(Deviant d) override
    {
        if (!fIt)
            return;
        fIt->generic_next(d);
        settle(d);
    }
    void generic_previous(Deviant d) override
    {
        if (fIt) {
            SmartPtr<IteratorIntf> const begin(parts()[fPart]->generic_begin(d));
            if (!fIt->generic_isEqual(begin.get())) {
                fIt->generic_previous(d);
                return;
            }
        }
        // Back to the last element of the nearest earlier part that has one.
        for (std::size_t p = fPart; p-- > 0;) {
            if (parts()[p]->generic_empty(d))
                continue;
            fPart = p;
            fIt = SmartPtr<IteratorIntf>(parts()[p]->generic_end(d));
            fEnd = SmartPtr<IteratorIntf>(parts()[p]->generic_end(d));
            fIt->generic_previous(d);
            return;
        }
    }
    IteratorIntf* generic_clone() const override { return new CombinedIterator(*this); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        auto const* o = dynamic_cast<CombinedIterator const*>(other);
        if (!o || o->fView.get() != fView.get() || o->fPart != fPart)
            return false;
        return !fIt || fIt->generic_isEqual(o->fIt.get());
    }

private:
    CombinedIterator(CombinedIterator const& o)
        : IteratorProxy(o),
          fView(o.fView),
          fPart(o.fPart),
          fIt(o.fIt ? o.fIt->generic_clone() : nullptr),
          fEnd(o.fEnd ? o.fEnd->generic_clone() : nullptr)
    {
    }

    std::vector<SmartPtr<GenericCombinedSequence::Part>> const& parts() const { return fView->parts(); }

    void enterPart(Deviant d)
    {
        if (fPart < parts().size()) {
            fIt = SmartPtr<IteratorIntf>(parts()[fPart]->generic_begin(d));
            fEnd = SmartPtr<IteratorIntf>(parts()[fPart]->generic_end(d));
        } else {
            fPart = parts().size();
            fIt = SmartPtr<IteratorIntf>();
            fEnd = SmartPtr<IteratorIntf>();
        }
    }
    void settle(Deviant d)
    {
        while (fIt && fIt->generic_isEqual(fEnd.get())) {
            ++fPart;
            enterPart(d);
        }
    }

    SmartPtr<GenericCombinedSequence> fView;
    std::size_t fPart;
    SmartPtr<IteratorIntf> fIt;
    SmartPtr<IteratorIntf> fEnd;
};

} // namespace

IteratorIntf* GenericCombinedSequence::generic_begin(Deviant d) const { return new CombinedIterator(this, 0, d); }
IteratorIntf* GenericCombinedSequence::generic_end(Deviant d) const
{
    return new CombinedIterator(this, fParts.size(), d);
}

int GenericCombinedSequence::generic_size(Deviant d) const
{
    int n = 0;
    for (auto const& part : fParts)
        n += part->generic_size(d);
    return n;
}

bool GenericCombinedSequence::generic_empty(Deviant d) const
{
    for (auto const& part : fParts)
        if (!part->generic_empty(d))
            return false;
    return true;
}

Ref GenericCombinedSequence::generic_at(Deviant d, int index) const
{
    if (index < 0)
        raiseAt(kSource, 133, "sequence index must be positive");
    for (auto const& part : fParts) {
        int const n = part->generic_size(d);
        if (index < n)
            return part->generic_at(d, index);
        index -= n;
    }
    raiseAt(kSource, 140, "sequence index out of bounds");
}

Ref GenericCombinedSequence::generic_front(Deviant d) const
{
    for (auto const& part : fParts)
        if (!part->generic_empty(d))
            return part->generic_front(d);
    raiseAt(kSource, 148, "sequence is empty");
}

Ref GenericCombinedSequence::generic_back(Deviant d) const
{
    for (auto it = fParts.rbegin(); it != fParts.rend(); ++it)
        if (!(*it)->generic_empty(d))
            return (*it)->generic_back(d);
    raiseAt(kSource, 156, "sequence is empty");
}

bool GenericCombinedSequence::generic_contains(Deviant d, Ref const& r) const
{
    for (auto const& part : fParts)
        if (part->generic_contains(d, r))
            return true;
    return false;
}

int GenericCombinedSequence::generic_removeAll(Deviant d, Ref const& r)
{
    int removed = 0;
    for (auto const& part : fParts)
        removed += part->generic_removeAll(d, r);
    return removed;
}

void GenericCombinedSequence::generic_clear(Deviant d)
{
    for (auto const& part : fParts)
        part->generic_clear(d);
}

std::string GenericCombinedSequence::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    return viewSequenceTypeName(immutableSequence, immutableElement);
}

void GenericCombinedSequence::generic_insertAt(Deviant, int, Ref const&) { unionTakesNo(186, "insertAt"); }
IteratorIntf* GenericCombinedSequence::generic_insert(Deviant, IteratorIntf const*, Ref const&)
{
    unionTakesNo(189, "insert");
}
IteratorIntf* GenericCombinedSequence::generic_erase(Deviant, IteratorIntf const*) { unionTakesNo(191, "erase"); }
IteratorIntf* GenericCombinedSequence::generic_eraseRange(Deviant, IteratorIntf const*, IteratorIntf const*)
{
    unionTakesNo(194, "eraseRange");
}
void GenericCombinedSequence::generic_removeAt(Deviant, int) { unionTakesNo(196, "removeAt"); }
void GenericCombinedSequence::generic_popBack(Deviant) { unionTakesNo(197, "popBack"); }
void GenericCombinedSequence::generic_popFront(Deviant) { unionTakesNo(198, "popFront"); }
void GenericCombinedSequence::generic_add(Deviant, Ref const&) { unionTakesNo(199, "add"); }
void GenericCombinedSequence::generic_addFront(Deviant, Ref const&) { unionTakesNo(200, "addFront"); }
void GenericCombinedSequence::generic_replaceAt(Deviant, int, Ref const&) { unionTakesNo(201, "replaceAt"); }

} // namespace Q5X::combined_sequence_internal
