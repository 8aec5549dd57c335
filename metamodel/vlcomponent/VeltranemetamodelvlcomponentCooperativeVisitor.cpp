// Binds the dotted names of the package's value classes to their interfaces'
// class information, at load.
#include "StartUp.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "ClassInterfaces.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using ::Q5X::CooperativeVisitor::internal::ClassInfo;

struct NameBinding {
    ClassInfo const& (*classInfo)();
    char const* immutableName;
    char const* name;
};

// Package type id order, without the enumeration.
constexpr NameBinding kBindings[] = {
#define QZ_METACLASS(Name, ...)                                                                    \
    {&NSInterface::Name##Intf::classInfo, "Veltrane.metamodel.vlcomponent.Immutable" #Name, \
     "Veltrane.metamodel.vlcomponent." #Name},
#include "ClassList.h"
};

// Runs at load. The package is initialized first whatever order the linker
// gave the static initializers.
struct VisitorNameBinding {
    VisitorNameBinding()
    {
        initialize();
        for (NameBinding const& binding : kBindings) {
            ClassInfo const& info = binding.classInfo();
            ::Q5X::CooperativeVisitor::internal::BindTagToName(info, binding.immutableName);
            ::Q5X::CooperativeVisitor::internal::BindTagToName(info, binding.name);
        }
        registerModuleObjectsReleaseAtExit();
    }
};

VisitorNameBinding const sVisitorNameBinding;

} // namespace

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
