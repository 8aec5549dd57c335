#pragma once
// Test hooks of the host's metamodel slot. Each answers the pointer the slot
// held before, so that a test can put it back.
namespace Q5X::NSInterface {
class PackageIntf;
}

namespace standin {

// Empties the slot: metamodel packages then have no parent.
Q5X::NSInterface::PackageIntf* clearMetamodelMetaPackage();
// Puts a destroyed package into the slot: a parent that is present but
// invalid in every deviant.
Q5X::NSInterface::PackageIntf* installInvalidMetamodelParent();

} // namespace standin
