#pragma once
// Handles of comments and their typed sequences; comments can be created.
#include "Q5X/Values.h"
#include "Veltrane/metamodel/foundation/Handle.h"
#include "Veltrane/metamodel/foundation/NSInterface/CommentIntf.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

namespace Veltrane::metamodel::foundation {

class Comment : public Handle<NSInterface::CommentIntf> {
public:
    using Handle::Handle;

    // A new Comment in the model's deviant, under a fresh id or the given one.
    static Comment create(::Q5X::Model const& model);
    static Comment createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id);
};

} // namespace Veltrane::metamodel::foundation

namespace Q5X {
template <>
struct SequenceElementName<Veltrane::metamodel::foundation::Comment> {
    static constexpr char const* nameSpace = "Veltrane.metamodel.foundation";
    static constexpr char const* shortName = "Comment";
};
} // namespace Q5X
