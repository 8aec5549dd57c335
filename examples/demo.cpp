// Demonstration of the package: what a client sees, step by step.
#include <cstdio>
#include <string>

#include "Q5X/Asserter.h"
#include "Q5X/Exception.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/TypeIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Veltrane/metamodel/vlcomponent/Initialize.h"
#include "Veltrane/metamodel/vlcomponent/MetaPackage.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "Veltrane/standin/HostHooks.h"
#include "demo_application.h"
#include "demo_factory.h"
#include "demo_model.h"
#include "demo_operations.h"
#include "demo_clocks.h"
#include "demo_rategroups.h"
#include "demo_reflective.h"
#include "demo_sampletime.h"

namespace {

namespace vlc = Veltrane::metamodel::vlcomponent;

// Answers true only when the macro's throw lands in the handler; falling past the macro means
// nothing was raised, and main then gives up with exit code 1.
bool showFailureText()
{
    // Every failure reaches the client as a Q5X::Exception with a formatted message.
    try {
        // The two %s take the arguments in order, so the formatted text reads: Model 'Untitled'
        // has no sample time.
        Q5X_FAIL_AT("examples/demo", __LINE__, "Model '%s' has no %s", "Untitled", "sample time");
    } catch (Q5X::Exception const& failure) {
        std::printf("caught: %s\n", failure.what());
        return true;
    }
    std::fprintf(stderr, "qz_demo: the failure was not raised\n");
    return false;
}

// The package started when it was loaded (the host keeps its debug lines);
// asking again changes nothing.
void showStartUp()
{
    for (std::string const& line : standin::HostHooks::debugLog())
        if (line.find("vlcomponent") != std::string::npos)
            std::printf("start-up logged: %s\n", line.c_str());
    std::printf("initialize() again: %s\n", vlc::initialize() ? "true" : "false");
}

// Every read below takes the deviant that the package handle itself carries, so the package, its
// type list and each type's name are seen in the same state.
void showMetaPackage()
{
    Q5X::Package const package = vlc::MetaPackage();
    Q5X::Deviant const d = package.getDeviant();
    Q5X::Sequence<Q5X::Type> const types = package->getTypes(d);
    std::printf("meta-package %s (%s) holds %d types:\n", package->getQualifiedName(d).c_str(),
                package->getUri(d).c_str(), types.size());
    for (Q5X::Type const type : types)
        std::printf("  %s\n", type->getName(d).c_str());
}

void showSampleTimeMode()
{
    // A round trip: the enum value is boxed as a generic value object, then rebuilt from the box
    // alone. The line printed shows the value before and after, so CONTINUOUS should stand at both
    // ends.
    vlc::SampleTimeMode const mode(vlc::SampleTimeMode::CONTINUOUS);
    Q5X::ValueObject const boxed(mode);
    vlc::SampleTimeMode const back(boxed);
    std::printf("SampleTimeMode %s -> value object of %s -> %s (%d)\n", mode.toString().c_str(),
                boxed->typeName().c_str(), back.toString().c_str(), static_cast<int>(back.value()));
}

} // namespace

int main()
{
    std::printf("qz_demo: vlcomponent package demonstration\n");
    // Runs before the try block because it catches its own exception; the handler below relies on
    // the same route for failures.
    if (!showFailureText())
        return 1;
    // The steps share one handler: the first that raises a Q5X::Exception skips the rest and the
    // exit code is 1.
    try {
        showStartUp();
        showMetaPackage();
        showSampleTimeMode();
        demo::showSampleTimes();
        demo::showReflectiveAccess();
        demo::showOperationsAndParameters();
        demo::showRateGroups();
        demo::showClocksAndFunctionPorts();
        demo::showModel();
        demo::showApplication();
        demo::showFactory();
    } catch (Q5X::Exception const& failure) {
        std::fprintf(stderr, "qz_demo: %s\n", failure.what());
        return 1;
    }
    return 0;
}
