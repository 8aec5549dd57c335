// The description of the metaclass Model, a component view of a model: its data, its ports, its
// rate groups.
#include "ChecksumFilter.h"
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentModelImpl.h"
#include "kernel/containers/sequence/UnionFilterTables.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/ModelIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

char const* gDocumentation =
    "Represents a component view of a Veltrane model and that contains blocks that can operate in "
    "one or more rate groups.";

// Numbers 1 to 14 are also the indexes into kRows, so both lists must keep the same order. The
// multiplicity decides the kind of row: kAny, kSome and {4, 4} take multi, kOne takes required,
// kOptional takes optional. Function inports go into kOwnedOperations with the runnables, since
// FunctionPort derives from Operation through Runnable, while data ports go into kContaineeQ5Xs.
// globalParameter, globalDataStore, functionOutport, checksum and sampleTime have no containedIn
// and so name no containing collection.
auto gProperties = properties(
    reference(1, "ownedParameter", kParameter, kAny,
        "Parameter owned by this model. \n\n"
        "Currently (in k4r and prior), when parameter inlining is off, the model owns all its "
        "parameters. These parameters cannot be shared across models.").containedIn(kContaineeQ5Xs),
    reference(2, "globalParameter", kParameter, kAny,
        "Global Parameter referenced by this model. \n\n"
        "Currently (in k4r and prior), when parameter inlining is on, the model references the parameter "
        "defined in a workspace. The parameters can be shared across models."),
    reference(3, "parameterArgument", kParameter, kAny,
        "Parameter passed as argument to the model. \n\n"
        "Currently (in k4r and prior), only model referencing allows a parameter to be passed as an "
        "argument. In other words, this is a model-instance specific parameter.").containedIn(kContaineeQ5Xs),
    reference(4, "globalDataStore", kDataStore, kAny, "Data Stores referenced by this model."),
    reference(5, "inport", kDataPort, kAny, "Inport to the model.").containedIn(kContaineeQ5Xs),
    reference(6, "outport", kDataPort, kAny, "Outport to the model.").containedIn(kContaineeQ5Xs),
    reference(7, "functionInport", kFunctionPort, kAny,
        "A fcn-call typed inport to the model.").containedIn(kOwnedOperations),
    reference(8, "functionOutport", kFunctionPort, kAny,
        "A fcn-call typed outport to the model.\n\n"
        "The current client-server call could also be represented by this port."),
    reference(9, "interRateSignal", kInterRateData, kAny,
        "Any inter-rate data owned by the model.").containedIn(kContaineeQ5Xs),
    reference(10, "runnable", kRunnable, kSome,
        "The rate groups that comprise this model.").containedIn(kOwnedOperations),
    attribute(11, "checksum", kInteger, {4, 4}, "The unique checksum computed by compiling the model."),
    reference(12, "initialize", kOperation, kOne,
        "The behavior that represents initialization of the model.").containedIn(kOwnedOperations),
    reference(13, "terminate", kOperation, kOptional,
        "The behavior that represents terminate of the model.").containedIn(kOwnedOperations),
    reference(14, "sampleTime", kSampleTime, kSome,
        "The sample times present in the model.", "A_implicit_Model_SampleTime_sampleTime"));

State gState;
// FoundationClass lies outside this package, so kDescription below has kOfAnotherPackage where
// Runnable, for example, names the update function of its superclass. This constant is then the
// one place in the file that says which class Model extends.
constexpr ::Q5X::MetaReference kSuperclass = kFoundationClass.self();
constexpr Description kDescription{
    "Model", "Veltrane.metamodel.vlcomponent.Model", false, &gDocumentation,
    kOfAnotherPackage, gState, gProperties, NSInterface::ModelIntf::sIntrospectiveMethods};

// The qualified name is taken from kDescription, so it is written once and cannot differ between
// the two. The site is a template argument of Frame below and must therefore remain a constant
// expression.
constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentModelMeta"};
using NSInterface::ModelIntf;
using Rows = reflective::Rows<ModelIntf>;
// The checksum's object view shows each integer as its value object.
constexpr reflective::Row<ModelIntf> kRows[] = {
    {},
    Rows::multi<&ModelIntf::getOwnedParameters, &ModelIntf::getOwnedParametersWithoutAssociation>(),
    Rows::multi<&ModelIntf::getGlobalParameters, &ModelIntf::getGlobalParametersWithoutAssociation>(),
    Rows::multi<&ModelIntf::getParameterArguments, &ModelIntf::getParameterArgumentsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getGlobalDataStores, &ModelIntf::getGlobalDataStoresWithoutAssociation>(),
    Rows::multi<&ModelIntf::getInports, &ModelIntf::getInportsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getOutports, &ModelIntf::getOutportsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getFunctionInports, &ModelIntf::getFunctionInportsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getFunctionOutports, &ModelIntf::getFunctionOutportsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getInterRateSignals, &ModelIntf::getInterRateSignalsWithoutAssociation>(),
    Rows::multi<&ModelIntf::getRunnables, &ModelIntf::getRunnablesWithoutAssociation>(),
    Rows::multi<&ModelIntf::getChecksums, &ModelIntf::getChecksumsWithoutAssociation,
                &reflective::filteredView<::Q5X::Integer, kChecksumFilter>>(),
    Rows::required<&ModelIntf::getInitialize, &ModelIntf::setInitialize, &ModelIntf::removeInitialize,
                   &ModelIntf::setOnlyInitialize, &ModelIntf::removeOnlyInitialize>(),
    Rows::optional<&ModelIntf::getTerminate, &ModelIntf::hasTerminate, &ModelIntf::setTerminate,
                   &ModelIntf::removeTerminate, &ModelIntf::setOnlyTerminate, &ModelIntf::removeOnlyTerminate>(),
    Rows::multi<&ModelIntf::getSampleTimes, &ModelIntf::getSampleTimesWithoutAssociation>(),
};
using Reflective = reflective::Frame<ModelIntf, kRows, kSite, ModelImpl>;

} // namespace

::Q5X::Generic::Ref checksumToObject(void*, ::Q5X::Generic::Ref const& element)
{
    // A null element stays null in the object view. The test has to come first, because the next
    // step dereferences the element's value.
    if (element.isNull())
        return {};
    ::Q5X::Integer const value = *static_cast<::Q5X::Integer const*>(element.value());
    // The integer has been copied out of the element and is now wrapped: an element holding 7
    // becomes a reference to an Object holding 7. The static_cast above is not checked at run
    // time, so this function fits only sequences whose elements are ::Q5X::Integer, as the
    // checksum's are.
    return ::Q5X::toGenericRef(static_cast<::Q5X::Object>(value));
}

::Q5X::Generic::Ref checksumFromObject(void*, ::Q5X::Generic::Ref const& element)
{
    // Null maps to null in this direction too, so an empty reference survives a round trip through
    // both functions.
    if (element.isNull())
        return {};
    // The reverse path takes two steps, first to Object and then to Integer, and wraps the result
    // as a primitive reference, the form that checksumToObject reads. An Object holding 7 thus
    // comes back as the integer 7. Neither function uses its void pointer, which matches
    // deleteNoFunctor in kChecksumFilter below: there is no functor to carry or release.
    return ::Q5X::makePrimitiveRef(::Q5X::Integer(::Q5X::convertElement<::Q5X::Object>(element)));
}

::Q5X::filtered_sequence_internal::GenericFilterTable const kChecksumFilter{
    &::Q5X::filtered_sequence_internal::deleteNoFunctor, &checksumToObject, &checksumFromObject, 1};

::Q5X::NSInterface::ClassIntf*& staticGetModelMeta() { return gState.slot; }
void staticCreateModelMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
// Unlike create, this takes no package; the description and the factory are all that update
// receives.
void staticUpdateModelMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyModelMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// The macro stands outside NSImplementation, so its second argument is qualified. Reflective is
// found that way although it sits in an unnamed namespace, since the members of such a namespace
// are visible through the enclosing one. Row 11 inside it also brings in kChecksumFilter, so the
// checksum's generic access depends on the two conversion functions above.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::ModelIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::ModelIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::ModelIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
