// The description of the metaclass Application, the package root: its models, its global namespace,
// its clocks and tasks.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentApplicationImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ApplicationIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// The adjacent literals join with nothing between them, so each piece but the last ends in its own
// space. kDescription takes the address of this pointer rather than the text, so the pointer has
// to be a variable with static storage.
char const* gDocumentation =
    "The Package concept is used to represent a collection of models and namespaces (for data). For "
    "a standalone model, a package will contain only one model. However, for collection of models "
    "(e.g. either as model reference compostion or as represented on TKV canvas), the package can "
    "contain multiple models. Alternate words for Package could be \"Project\" or \"Application\". "
    "In other words, the Package is a collection of a model and its operating context.";

// The ids are the indexes into kRows below, so a property added, moved or dropped must change both
// lists alike. The bounds must agree too: kOne goes with Rows::required, kSome and kAny with
// Rows::multi. Ids 1 to 4 make five rows; id 5 falls past them, so hasSingleValued answers false,
// getMultiValued returns a default sequence handle and getSingleValued raises.
auto gProperties = properties(
    reference(1, "Model", kModel, kSome, "Model(s) in the package.").containedIn(kPackagedElements),
    reference(2, "GlobalNamespace", kNamespace, kOne,
        "The global namespace used by the package. Potential to add more namespaces in the future.")
        .containedIn(kPackagedElements),
    reference(3, "Clock", kClock, kAny, nullptr).containedIn(kPackagedElements),
    reference(4, "Task", kTask, kAny, nullptr));

// Shared state: staticGetApplicationMeta hands out its slot by reference, so a caller can write it
// too, and kDescription, being a constant, can only refer to this object, not copy it.
State gState;
constexpr ::Q5X::MetaReference kSuperclass = kFoundationDomainRoot.self();
constexpr Description kDescription{
    "Application", "Veltrane.metamodel.vlcomponent.Application", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::ApplicationIntf::sIntrospectiveMethods};

// The name is taken from kDescription, so failures and description cannot drift apart.
// getSingleValued on id 1, which is multi-valued, raises
// "Veltrane.metamodel.vlcomponent.Application::getSingleValued on illegal property with id 1".
constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentApplicationMeta"};
using NSInterface::ApplicationIntf;
using Rows = reflective::Rows<ApplicationIntf>;
// The global namespace has lower bound 1: has answers true unasked.
constexpr reflective::Row<ApplicationIntf> kRows[] = {
    {},
    Rows::multi<&ApplicationIntf::getModels, &ApplicationIntf::getModelsWithoutAssociation>(),
    Rows::required<&ApplicationIntf::getGlobalNamespace, &ApplicationIntf::setGlobalNamespace,
                   &ApplicationIntf::removeGlobalNamespace, &ApplicationIntf::setOnlyGlobalNamespace,
                   &ApplicationIntf::removeOnlyGlobalNamespace>(),
    Rows::multi<&ApplicationIntf::getClocks, &ApplicationIntf::getClocksWithoutAssociation>(),
    Rows::multi<&ApplicationIntf::getTasks, &ApplicationIntf::getTasksWithoutAssociation>(),
};
using Reflective = reflective::Frame<ApplicationIntf, kRows, kSite, ApplicationImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetApplicationMeta() { return gState.slot; }
void staticCreateApplicationMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateApplicationMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyApplicationMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// Stands outside NSImplementation because members of a class in NSInterface can only be defined in
// a namespace that encloses it. Reflective, though in an unnamed namespace, is still reachable by
// its qualified name within this source.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::ApplicationIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::ApplicationIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::ApplicationIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
