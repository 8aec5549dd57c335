/*
 * Ties a meta data type to a package and its literals; getLiterals is non-const, so it cannot be
 * called through a const pointer.
 */
#pragma once
// Meta enumerations and their literals.
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Q5X::NSInterface {

class EnumerationIntf : public DataTypeIntf {
public:
    virtual void setPackage(Deviant d, Package const& package) = 0;
    virtual Package getPackage(Deviant d) const = 0;
    virtual Sequence<EnumerationLiteral> getLiterals(Deviant d) = 0;

    Q5X_DECLARE_CAST_SUPPORT(EnumerationIntf)
};

} // namespace Q5X::NSInterface
