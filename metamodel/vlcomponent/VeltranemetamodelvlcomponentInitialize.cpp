// The package's start-up: once per process, at load and on request.
#include "Veltrane/metamodel/vlcomponent/Initialize.h"

#include <cstdlib>

#include "BRIX/ModuleObject.h"
#include "Q5X/Asserter.h"
#include "Q5X/Cleanup.h"
#include "Q5X/Initialize.h"
#include "Q5X/ReferenceCountingIntf.h"
#include "StartUp.h"
#include "Veltrane/metamodel/vlcomponent/ModuleObjects.h"
#include "yvVSNprintf.h"

namespace Veltrane::metamodel::vlcomponent {

namespace NSImplementation {

namespace {

constexpr char const* kSource = "Veltrane/metamodel/vlcomponent/VeltranemetamodelvlcomponentInitialize";

// Constant-initialized: the static initializers of this source and of the
// visitor source may run in either order and both read them.
StartUpRecord sProcessStartUp;
bool sReleaseRegistered = false;

// Closes the meta-registry section on every way out of the start-up.
class MetaRegistrySection {
public:
    MetaRegistrySection() { ::Q5X::Cleanup::beginMetaRegistrySection(); }
    ~MetaRegistrySection() { ::Q5X::Cleanup::endMetaRegistrySection(); }
    MetaRegistrySection(MetaRegistrySection const&) = delete;
    MetaRegistrySection& operator=(MetaRegistrySection const&) = delete;
};

// A counted object that the runtime never registered: deleting it runs only
// the runtime's base destructors.
class InitializeCleanup : public ::Q5X::ReferenceCountingIntf {
public:
    InitializeCleanup() { setRegistered(false); }
};

InitializerClass* makeProcessInitializer() { return new InitializerClass(); }

void releaseModuleObjectsAtExit() { destroyModuleObjectDeleter(); }

} // namespace

bool runStartUp(StartUpRecord& record, InitializerMaker makeInitializer)
{
    if (record.initialized)
        return record.initialized;
    // The steps are never retried, so a second attempt would answer true over
    // a half-built package.
    if (record.failed)
        ::Q5X::raiseAt(kSource, __LINE__, "Internal Error");
    try {
        q5xLogDebug("Initializing the vlcomponent meta-registry.");
        moduleObjectDeleterInstance()->add(new BRIX::ModuleObjectImpl<::Q5X::Model*>(nullptr));

        static InitializeCleanup* cleanup = new InitializeCleanup();
        if (cleanup) {
            delete cleanup;
            cleanup = nullptr;
        }

        ::Q5X::initialize();
        MetaRegistrySection const section;
        if (!record.initializer) {
            record.initializer = makeInitializer();
            moduleObjectDeleterInstance()->add(new BRIX::ModuleObjectImpl<InitializerClass*>(record.initializer));
        }
        record.initialized = true;
    } catch (...) {
        record.failed = true;
        throw;
    }
    return record.initialized;
}

void registerModuleObjectsReleaseAtExit()
{
    if (sReleaseRegistered)
        return;
    sReleaseRegistered = true;
    std::atexit(&releaseModuleObjectsAtExit);
}

namespace {

// Runs at load. A failure here ends the process: the host decides.
struct LoadTimeStartUp {
    LoadTimeStartUp()
    {
        initialize();
        registerModuleObjectsReleaseAtExit();
    }
};

LoadTimeStartUp const sLoadTimeStartUp;

} // namespace

} // namespace NSImplementation

bool initialize()
{
    // The answer after start-up, without a call through the symbol table.
    NSImplementation::StartUpRecord& record = NSImplementation::sProcessStartUp;
    if (record.initialized)
        return true;
    return NSImplementation::runStartUp(record, &NSImplementation::makeProcessInitializer);
}

} // namespace Veltrane::metamodel::vlcomponent
