#pragma once
// What a metamodel package hands the runtime at load: three functions, in
// this order.
#include "Q5X/Handles.h"

namespace Q5X {

struct MetaModelConfiguration {
    FactoryObject (*createFactory)(Model);
    Package (*getMetaModel)(Model);
    Model (*createModel)();
};

} // namespace Q5X
