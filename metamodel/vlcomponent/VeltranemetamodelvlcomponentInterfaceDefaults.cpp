// The interfaces' own getVexoName: a state has no dotted name.
#include "ClassInterfaces.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

// Expands for the metaclasses of ClassList.h into a getVexoName that raises whatever its argument.
// The reported source ends in the interface name, such as ClockIntf. The body returns no value, so
// it depends on raiseAt not coming back.
#define QZ_METACLASS(Name, ...)                                                                                 \
    char const* Name##Intf::getVexoName(bool) const                                                             \
    {                                                                                                           \
        ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/Veltranemetamodelvlcomponent" #Name "Intf", 1, \
                       "Internal Error");                                                                       \
    }
#include "ClassList.h"

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
