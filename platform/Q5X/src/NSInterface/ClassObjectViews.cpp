#include "Q5X/NSInterface/ClassObjectIntf.h"

namespace Q5X::NSInterface {

// The sequence views of a class object are built by the runtime's generic
// views; until they exist these raise.
SequenceOfClassObject ClassObjectIntf::getContaineeQ5Xs(Deviant) { raiseAt("q5x/kernel/ClassObjectIntf", 200, "Internal Error"); }
SequenceOfClassObject ClassObjectIntf::getContaineeQ5XsWithoutAssociation(Deviant) const { raiseAt("q5x/kernel/ClassObjectIntf", 201, "Internal Error"); }
SequenceOfStereotypeObject ClassObjectIntf::getAppliedStereotypeInstances(Deviant) { raiseAt("q5x/kernel/ClassObjectIntf", 202, "Internal Error"); }
SequenceOfStereotypeObject ClassObjectIntf::getAppliedStereotypeInstancesWithoutAssociation(Deviant) const { raiseAt("q5x/kernel/ClassObjectIntf", 203, "Internal Error"); }
SequenceOfExternalToolInfo ClassObjectIntf::getExternalToolInfos(Deviant) { raiseAt("q5x/kernel/ClassObjectIntf", 204, "Internal Error"); }
SequenceOfExternalToolInfo ClassObjectIntf::getExternalToolInfosWithoutAssociation(Deviant) const { raiseAt("q5x/kernel/ClassObjectIntf", 205, "Internal Error"); }

} // namespace Q5X::NSInterface
