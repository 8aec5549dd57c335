#pragma once
// Views of a model's object list in one deviant: only the entries valid in
// that deviant show; the containee view shows those contained by the model.
#include "ModelImpl.h"
#include "Q5X/standin/IndexedView.h"

namespace standin {

class ModelObjectView final : public IndexedView {
public:
    enum class Filter { Objects, Containees };
    ModelObjectView(ModelImpl* model, Filter filter) : fModel(model), fFilter(filter) {}

    int generic_size(Q5X::Deviant d) const override;
    Q5X::Generic::Ref generic_at(Q5X::Deviant d, int index) const override;
    Q5X::Generic::IteratorIntf* generic_begin(Q5X::Deviant d) const override;
    Q5X::Generic::IteratorIntf* generic_end(Q5X::Deviant d) const override;
    void generic_add(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;
    bool specialized_addObject(Q5X::Deviant d, Q5X::NSInterface::ClassObjectIntf* object) override;
    int generic_removeAll(Q5X::Deviant d, Q5X::Generic::Ref const& r) override;
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override;

    // Whether raw entry i of the list shows in d.
    bool shows(Q5X::Deviant d, std::size_t i) const;
    ModelImpl* model() const { return fModel; }

private:
    ModelImpl* fModel; // models are never freed
    Filter fFilter;
};

} // namespace standin
