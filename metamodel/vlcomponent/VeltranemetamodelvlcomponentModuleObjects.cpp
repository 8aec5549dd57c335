/*
 * Keeps the one deleter that collects this package's visitor class records, built on first use,
 * and the package's visitation tag.
 */
#include "Veltrane/metamodel/vlcomponent/ModuleObjects.h"

#include <typeinfo>

#include "Veltrane/VisitationDomain.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/InterfaceFrame.h"

namespace Veltrane::metamodel::vlcomponent {

namespace {
// Constant-initialized: static initializers of other sources may ask first.
BRIX::ModuleObjectDeleter* sModuleObjects = nullptr;
} // namespace

BRIX::ModuleObjectDeleter* moduleObjectDeleterInstance()
{
    if (!sModuleObjects)
        sModuleObjects = new BRIX::ModuleObjectDeleter();
    return sModuleObjects;
}

void destroyModuleObjectDeleter()
{
    // Releases the entries but not the objects they name. Clearing the pointer lets a later
    // request build a new deleter instead of reaching the deleted one.
    delete sModuleObjects;
    sModuleObjects = nullptr;
}

unsigned veltraneVisitationDomainTag()
{
    // Looked up on the first call and then reused.
    static unsigned const tag = ::Q5X::CooperativeVisitor::internal::GetTag(
        typeid(::Veltrane::VisitationDomain), typeid(::Q5X::CooperativeVisitor::internal::RootVisitationDomain));
    return tag;
}

void registerClassMetaInfo(::Q5X::CooperativeVisitor::internal::ClassMetaInfo* info)
{
    moduleObjectDeleterInstance()->registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(info);
}

} // namespace Veltrane::metamodel::vlcomponent
