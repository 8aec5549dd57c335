/*
 * Extends a meta type with its package, properties, superclass and abstractness; implementers must
 * supply the first two, while the others have default bodies.
 */
#pragma once
// Metaclasses.
#include "Q5X/NSInterface/TypeIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Q5X::NSInterface {

class ClassIntf : public TypeIntf {
public:
    virtual Package getPackage(Deviant d) const = 0;
    virtual Sequence<Property> getOwnedProperties(Deviant d) = 0;
    // Empty and false by default.
    virtual Class getSuperClass(Deviant d) const;
    virtual bool isAbstract(Deviant d) const;

    Q5X_DECLARE_CAST_SUPPORT(ClassIntf)
};

} // namespace Q5X::NSInterface
