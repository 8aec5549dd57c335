// The interfaces' own getVexoName: a state has no dotted name.
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ParameterIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FunctionPortIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterRateDataIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/RunnableIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/VLDataAttributeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/FactoryIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/NamespaceIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/TaskIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/OperationIntf.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ClockIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSInterface {

char const* ModelIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentModelIntf", 1, "Internal Error");
}

char const* ParameterIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentParameterIntf", 1, "Internal Error");
}

char const* DataStoreIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentDataStoreIntf", 1, "Internal Error");
}

char const* DataPortIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentDataPortIntf", 1, "Internal Error");
}

char const* FunctionPortIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentFunctionPortIntf", 1, "Internal Error");
}

char const* InterRateDataIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentInterRateDataIntf", 1, "Internal Error");
}

char const* RunnableIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentRunnableIntf", 1, "Internal Error");
}

char const* VLDataAttributeIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentVLDataAttributeIntf", 1, "Internal Error");
}

char const* FactoryIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentFactoryIntf", 1, "Internal Error");
}

char const* SampleTimeIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentSampleTimeIntf", 1, "Internal Error");
}

char const* ApplicationIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentApplicationIntf", 1, "Internal Error");
}

char const* NamespaceIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentNamespaceIntf", 1, "Internal Error");
}

char const* TaskIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentTaskIntf", 1, "Internal Error");
}

char const* OperationIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentOperationIntf", 1, "Internal Error");
}

char const* ClockIntf::getVexoName(bool) const
{
    ::Q5X::raiseAt("Veltrane/metamodel/vlcomponent/NSInterface/VeltranemetamodelvlcomponentClockIntf", 1, "Internal Error");
}

} // namespace Veltrane::metamodel::vlcomponent::NSInterface
