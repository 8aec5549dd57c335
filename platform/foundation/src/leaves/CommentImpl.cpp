// Comments: counted objects with a state per deviant; they store only what every element stores.
#include "ElementState.h"
#include "kernel/identity/CreateObject.h"
#include "LeafIdentity.h"
#include "Veltrane/metamodel/foundation/Comment.h"

namespace Veltrane::metamodel::foundation {

namespace NSImplementation {
namespace {

// Declared ahead because the two classes name each other: the state's Identity alias needs only
// the name, while the identity below needs the finished state as a template argument.
class CommentImpl;

class CommentDeviantImpl final : public detail::ElementState<NSInterface::CommentIntf> {
public:
    using Interface = NSInterface::CommentIntf;
    using Identity = CommentImpl;

    // Fills this state, seen in d, from another Comment's state seen in sourceDeviant.
    void internal_deviationAssign(::Q5X::Deviant d, ::Q5X::NSInterface::ObjectIntf* source,
                                  ::Q5X::Deviant sourceDeviant) override
    {
        // One call is enough here, as no field is added at this level; it runs the Element steps
        // first and the runtime's after them.
        copyElementFields(d, sourceOf(source), sourceDeviant);
    }
};

class CommentImpl final : public detail::LeafIdentity<CommentImpl, CommentDeviantImpl> {
public:
    static constexpr char const* kValueName = "Veltrane.metamodel.foundation.Comment";
    static constexpr char const* kImmutableValueName = "Veltrane.metamodel.foundation.ImmutableComment";
    static constexpr char const* kClassName = "CommentImpl";

    using LeafIdentity::getReadDeviantI;
    using LeafIdentity::getWriteDeviantI;
    // Adds the overload chosen by a CommentIntf pointer; the using lines keep the inherited
    // ElementIntf pair from being hidden.
    Q5X_STATE_PAIR(NSInterface::CommentIntf)
};

} // namespace
} // namespace NSImplementation

Comment Comment::create(::Q5X::Model const& model)
{
    return ::Q5X::createObject<NSImplementation::CommentImpl, Comment>(model);
}

Comment Comment::createWithId(::Q5X::Model const& model, ::Q5X::Integer const& id)
{
    return ::Q5X::createObjectWithId<NSImplementation::CommentImpl, Comment>(model, id);
}

} // namespace Veltrane::metamodel::foundation
