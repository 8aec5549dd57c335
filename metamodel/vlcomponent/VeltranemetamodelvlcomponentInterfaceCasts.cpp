// Class information and cast tables of the package's interfaces. Each
// table is made from the interface's chain (XIntf::Chain): its own record,
// its bases from the nearest, then the runtime's class-object, object and
// counting interfaces; Second<> marks the three bases that sit in a second
// subobject and get a cast of their own.
#include "ClassInterfaces.h"
#include "ClassTags.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {
#define QZ_METACLASS(Name, name, ...) \
    unsigned name##IntfClassTag() { return classTagOf<NSInterface::Name##Intf>(); }
#include "ClassList.h"
} // namespace NSImplementation

namespace NSInterface {

#define VLC_DEFINE_CAST_SUPPORT(Intf, classTag)                                                        \
    ::Q5X::CooperativeVisitor::internal::ClassInfo const& Intf::classInfo()                             \
    {                                                                                                   \
        static ::Q5X::CooperativeVisitor::internal::ClassInfo const info{veltraneVisitationDomainTag(),   \
                                                                         NSImplementation::classTag()}; \
        return info;                                                                                    \
    }                                                                                                   \
    ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar Intf::classMetaInfoRegistrar()          \
    {                                                                                                   \
        return &registerClassMetaInfo;                                                                  \
    }                                                                                                   \
    void Intf::describeCasts(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info)                  \
    {                                                                                                   \
        ::Q5X::describeChain<Intf>(info);                                                               \
    }

#define QZ_METACLASS(Name, name, ...) VLC_DEFINE_CAST_SUPPORT(Name##Intf, name##IntfClassTag)
#include "ClassList.h"
#undef VLC_DEFINE_CAST_SUPPORT

} // namespace NSInterface
} // namespace Veltrane::metamodel::vlcomponent
