/*
 * Children are split by kind into two lists, each with its own sequence, while forgetChild and
 * collectChildren treat them together for destruction and for the containee view.
 */
#pragma once
// A meta package: its nested packages and the types it owns.
#include "MetaObject.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/TypeIntf.h"

namespace standin::meta {

class MetaPackage final : public MetaNamed<Q5X::NSInterface::PackageIntf> {
public:
    using MetaNamed::MetaNamed;

    void setNestingPackage(Q5X::Deviant d, Q5X::Package const& parent) override;
    Q5X::Package getNestingPackage(Q5X::Deviant d) const override;
    Q5X::Sequence<Q5X::Package> getNestedPackages(Q5X::Deviant d) override;
    Q5X::Sequence<Q5X::Type> getTypes(Q5X::Deviant d) override;
    char const* getVexoName(bool immutable) const override;

    bool forgetChild(ClassObjectIntf const* child) override;
    void collectChildren(std::vector<ClassObjectIntf*>& out) const override;

private:
    // Views refer to this vector and the next one directly, so a change made through a sequence is
    // a change to the package.
    MetaListView<Q5X::NSInterface::PackageIntf>::List fNested;
    MetaListView<Q5X::NSInterface::TypeIntf>::List fTypes;
};

} // namespace standin::meta
