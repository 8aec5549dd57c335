#pragma once
// The meta registry's factory of meta objects. Its answers are never null
// (a test hook may make them so); objects outlive their creation handle.
#include "Q5X/NSInterface/FactoryObjectIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/EnumerationLiteralIntf.h"
#include "Q5X/NSInterface/ModelIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"

namespace Q5X::NSInterface {

class FactoryIntf : public FactoryObjectIntf {
public:
    virtual Package createPackage(Deviant d) = 0;
    virtual Enumeration createEnumeration(Deviant d) = 0;
    virtual EnumerationLiteral createEnumerationLiteral(Deviant d) = 0;

    // A new model with its root deviant, which keeps an undo stack.
    static Model createNewModel();

    Q5X_DECLARE_CAST_SUPPORT(FactoryIntf)
};

} // namespace Q5X::NSInterface
