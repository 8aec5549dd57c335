#pragma once
// Meta packages: nested packages and the types they own.
#include "Q5X/NSInterface/NamespaceIntf.h"

namespace Q5X::NSInterface {

class PackageIntf : public NamespaceIntf {
public:
    // Records the parent package (one-sided).
    virtual void setNestingPackage(Deviant d, Package const& parent) = 0;
    virtual Package getNestingPackage(Deviant d) const = 0;
    virtual Sequence<Package> getNestedPackages(Deviant d) = 0;
    virtual Sequence<Type> getTypes(Deviant d) = 0;

    Q5X_DECLARE_CAST_SUPPORT(PackageIntf)
};

} // namespace Q5X::NSInterface
