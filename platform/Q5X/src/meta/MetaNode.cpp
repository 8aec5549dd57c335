/*
 * Sets up the state shared by meta objects and supplies the defaults for those that hold no
 * children.
 */
#include "MetaNode.h"

#include "Q5X/NSInterface/ModelIntf.h"

namespace standin::meta {

// The home must not be null: its root deviant is read here and kept for later validity checks.
MetaNode::MetaNode(ModelIntf* home) : fHome(home), fHomeRoot(home->getRootDeviant()), fModel(home) {}

MetaNode::~MetaNode() = default;

bool MetaNode::forgetChild(ClassObjectIntf const*) { return false; }

void MetaNode::collectChildren(std::vector<ClassObjectIntf*>&) const {}

void MetaNode::setOwner(ClassObjectIntf* owner) { fOwner = Q5X::Generic::SmartPtr<ClassObjectIntf>(owner); }

MetaNode* metaNodeOf(ClassObjectIntf const* object)
{
    // The interface and the node are sibling bases of a meta object, so only a dynamic cast can
    // cross between them; null stays null.
    return const_cast<MetaNode*>(dynamic_cast<MetaNode const*>(object));
}

void retainMetaObject(ClassObjectIntf* object)
{
    // Leaky: stale slots point to meta objects until the process ends.
    static auto* held = new std::vector<ClassObjectIntf*>();
    // No decRef matches this count, so balanced use by handles and lists cannot bring the object
    // to 0 and delete it.
    object->incRef();
    held->push_back(object);
}

} // namespace standin::meta
