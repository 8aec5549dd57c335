/*
 * Presents a model's raw object list as a sequence for one deviant, keeping no list of its own:
 * size, indexing and iteration filter the raw entries through shows() on each call. Raw positions
 * count hidden entries, sequence indexes do not, so the two must not be mixed. Additions and
 * removals go to the model, which keeps the reference counts and decides whether an entry really
 * leaves.
 */
#include "ModelObjectView.h"

#include "Q5X/Asserter.h"
#include "kernel/util/ObjectRefManager.h"
#include "kernel/util/SmartPtr.h"

namespace standin {

using Q5X::Deviant;
using Q5X::Generic::IteratorIntf;
using Q5X::Generic::Ref;
using Q5X::NSInterface::ClassObjectIntf;

namespace {

Ref refOf(ClassObjectIntf* object, Deviant d)
{
    return Ref(object->cast(Q5X::ReferenceCountingIntf::classInfo()), d, &Q5X::objectRefManager);
}

// Walks the raw list, skipping entries that do not show.
class RawIterator final : public IteratorIntf {
public:
    // The start may name a hidden entry, so skip() moves on to the first one that shows, or to the
    // raw size if none does.
    RawIterator(ModelObjectView const* view, Deviant d, std::size_t raw)
        : fView(const_cast<ModelObjectView*>(view)), fDeviant(d), fRaw(raw)
    {
        skip();
    }
    void incRef() override { ++fCount; }
    void decRef() override
    {
        // The count starts at zero, so a new iterator belongs to nobody until its first incRef.
        if (--fCount <= 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    Ref generic_current(Deviant d) const override
    {
        // The list may have changed since the iterator stopped here, so the entry is checked again
        // before use.
        ModelImpl const* model = fView->model();
        if (fRaw >= model->rawSize() || !model->listedAt(fRaw))
            Q5X::raiseAt("q5x/kernel/model/ModelObjectView", 40, "sequence index out of bounds");
        return refOf(model->listedAt(fRaw), d);
    }
    void generic_next(Deviant) override
    {
        ++fRaw;
        skip();
    }
    void generic_previous(Deviant) override
    {
        // Steps back over hidden entries: with entry 1 of three hidden, it goes from 2 to 0.
        while (fRaw > 0) {
            --fRaw;
            if (fView->shows(fDeviant, fRaw))
                break;
        }
    }
    IteratorIntf* generic_clone() const override { return new RawIterator(fView.get(), fDeviant, fRaw); }
    bool generic_isEqual(IteratorIntf const* other) const override
    {
        auto const* o = dynamic_cast<RawIterator const*>(other);
        // Raw positions suffice: when nothing more shows, skip() stops at the raw size, where
        // generic_end starts too.
        return o && o->fView.get() == fView.get() && o->fRaw == fRaw;
    }

private:
    void skip()
    {
        std::size_t const n = fView->model()->rawSize();
        while (fRaw < n && !fView->shows(fDeviant, fRaw))
            ++fRaw;
        // The registry can shrink below a held position, and a step from the end goes one past it;
        // both come back to the current end.
        if (fRaw > n)
            fRaw = n;
    }

    Q5X::Generic::SmartPtr<ModelObjectView> fView;
    Deviant fDeviant;
    std::size_t fRaw;
    int fCount = 0;
};

} // namespace

bool ModelObjectView::shows(Deviant d, std::size_t i) const
{
    ClassObjectIntf* object = fModel->listedAt(i);
    // Null marks a raw entry that is not listed, such as a tombstone or a mere member.
    if (!object || !object->deviant_isValid(d))
        return false;
    if (fFilter == Filter::Objects)
        return true;
    // Converted first, so that both sides of the comparison are ClassObjectIntf pointers.
    ClassObjectIntf const* model = fModel;
    return object->hasContainerQ5X(d) && object->getContainerQ5X(d).get() == model;
}

int ModelObjectView::generic_size(Deviant d) const
{
    // Walks the whole raw list on each call, since validity depends on the deviant.
    int n = 0;
    for (std::size_t i = 0; i < fModel->rawSize(); ++i)
        n += shows(d, i) ? 1 : 0;
    return n;
}

Ref ModelObjectView::generic_at(Deviant d, int index) const
{
    if (index < 0)
        Q5X::raiseAt("q5x/kernel/model/ModelObjectView", 95, "sequence index must be positive");
    // The index drops only on entries that show: with entry 1 hidden, index 1 passes entry 0,
    // skips entry 1 and answers entry 2.
    for (std::size_t i = 0; i < fModel->rawSize(); ++i)
        if (shows(d, i) && index-- == 0)
            return refOf(fModel->listedAt(i), d);
    Q5X::raiseAt("q5x/kernel/model/ModelObjectView", 101, "sequence index out of bounds");
}

IteratorIntf* ModelObjectView::generic_begin(Deviant d) const { return new RawIterator(this, d, 0); }
IteratorIntf* ModelObjectView::generic_end(Deviant d) const
{
    return new RawIterator(this, d, fModel->rawSize());
}

void ModelObjectView::generic_add(Deviant d, Ref const& r)
{
    if (fFilter != Filter::Objects)
        unsupported("add");
    auto* counted = r.object();
    auto* object = counted ? static_cast<ClassObjectIntf*>(counted->cast(ClassObjectIntf::classInfo())) : nullptr;
    if (!object)
        Q5X::raiseTextAt("q5x/kernel/model/ModelObjectView", 118, "null object while inserting into Q5X.SequenceOfClassObject");
    (void)d;
    // Listing is model-wide, whatever the deviant. An object already listed is not added or
    // counted again.
    fModel->appendObject(object);
}

// An object at its own start is the class object that generic_add's cast
// answers for it (the one on its primary chain): listed without the cast.
bool ModelObjectView::specialized_addObject(Deviant, ClassObjectIntf* object)
{
    // The cast to void gives the start of the complete object. On false nothing has been listed,
    // and the object still has to go through generic_add.
    if (fFilter != Filter::Objects || dynamic_cast<void const*>(object) != object)
        return false;
    fModel->appendObject(object);
    return true;
}

int ModelObjectView::generic_removeAll(Deviant d, Ref const& r)
{
    auto* counted = r.object();
    auto* object = counted ? static_cast<ClassObjectIntf*>(counted->cast(ClassObjectIntf::classInfo())) : nullptr;
    if (!object)
        return 0;
    // Removing an absent element is silent, from the containees too.
    if (fFilter == Filter::Containees)
        return 0;
    // Answers 1 for a listed object even when the model keeps the entry, as it does through a
    // non-root deviant or while the root has an undo stack.
    return fModel->removeObject(d, object);
}

std::string ModelObjectView::generic_typeName(bool immutableSequence, bool immutableElement) const
{
    std::string name = "Q5X.";
    name += immutableSequence ? "ImmutableSequenceOf" : "SequenceOf";
    name += immutableElement ? "ImmutableClassObject" : "ClassObject";
    return name;
}

} // namespace standin
