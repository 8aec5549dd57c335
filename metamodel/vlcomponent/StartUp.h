#pragma once
// The package's start-up, shared by the sources that run at load: the
// initializer that does the one-time work, the record initialize() keeps, and
// the registration of the module-object list's release at exit.
namespace Veltrane::metamodel::vlcomponent::NSImplementation {

// Creates the meta-package and registers the package's 126 type names. Made
// once and never deleted.
class InitializerClass {
public:
    InitializerClass();
};

// What initialize() keeps between calls. The process's record is
// constant-initialized, so static initializers of any source may use it.
struct StartUpRecord {
    bool initialized = false;
    // Set when a start-up threw: its steps are never retried.
    bool failed = false;
    InitializerClass* initializer = nullptr;
};

// The steps of initialize() over a record; makeInitializer does the package's
// work. Answers the initialized flag; raises "Internal Error" after a start-up
// that threw.
using InitializerMaker = InitializerClass* (*)();
bool runStartUp(StartUpRecord& record, InitializerMaker makeInitializer);

// Registers destroyModuleObjectDeleter() to run at exit, once per process.
void registerModuleObjectsReleaseAtExit();

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation
