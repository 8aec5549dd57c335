/*
 * Looks behind the public interfaces at the meta-object side, testing the dynamic type first, so
 * that null and objects of other kinds get null or false as the answer.
 */
#include "Q5X/standin/MetaInspection.h"

#include "MetaClass.h"

namespace standin {

Q5X::IntrospectiveMethods const* reflectiveTableOf(Q5X::NSInterface::ClassIntf const* metaclass)
{
    auto const* meta = dynamic_cast<meta::MetaClass const*>(metaclass);
    return meta ? meta->table() : nullptr;
}

char const* documentationOf(Q5X::NSInterface::ClassIntf const* metaclass)
{
    auto const* meta = dynamic_cast<meta::MetaClass const*>(metaclass);
    return meta ? meta->documentation() : nullptr;
}

bool isDestroyedMetaObject(Q5X::NSInterface::ClassObjectIntf const* object)
{
    meta::MetaNode const* node = meta::metaNodeOf(object);
    return node && node->isDestroyed();
}

} // namespace standin
