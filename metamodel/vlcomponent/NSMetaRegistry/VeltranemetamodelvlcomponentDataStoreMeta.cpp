// The description of the metaclass DataStore, a data store: the runnables that write and read it.
#include "MetaDescription.h"
#include "ReflectiveFrame.h"
#include "../NSImplementation/VeltranemetamodelvlcomponentDataStoreImpl.h"
#include "Veltrane/metamodel/vlcomponent/NSInterface/DataStoreIntf.h"

namespace Veltrane::metamodel::vlcomponent::NSImplementation {

namespace {

using namespace meta;

// The line breaks of the text are the escapes inside the literals; the breaks between the literals
// add nothing to it.
char const* gDocumentation =
    "Represents a data store memory in a Veltrane model. \n"
    "Important Note: The data-store presented in a component view are either\n"
    "- global data-stores in a Veltrane Model.\n"
    "- Data-store memory blocks that have a storage class define as e.g. exported global\n\n"
    "DataStores which are non-global or have auto storage class are considered internal to the "
    "component and not presented in this view. Note, other internal data like Block signals and "
    "Block states are also not presented in a component view.";

// The two opposites show whose ids they are: ReaderGroup is id 2 here but pairs with 3, a number
// this class does not have, so it counts in Runnable.
auto gProperties = properties(
    reference(1, "WriterGroup", kRunnable, kOptional,
        "The Runnable which writes to the DataStore. Can be atmost one Runnable. \n\n"
        "Note: Although, Veltrane supports multi-write DataStores, this metamodel is restricting that "
        "use-case. The restriction can be relaxed in future.").withOpposite(kRunnable, 2),
    reference(2, "ReaderGroup", kRunnable, kAny,
        "The Runnable(s) which read the DataStore value.").withOpposite(kRunnable, 3));

State gState;
constexpr ::Q5X::MetaReference kSuperclass = kVLDataAttribute.self();
// sIntrospectiveMethods gets its value only at the end of the file. The description can be a
// constant before that because it refers to the table and reads nothing from it.
constexpr Description kDescription{
    "DataStore", "Veltrane.metamodel.vlcomponent.DataStore", false, &gDocumentation,
    staticUpdateVLDataAttributeMeta, gState, gProperties, NSInterface::DataStoreIntf::sIntrospectiveMethods};

constexpr reflective::Site kSite{kDescription.qualifiedName,
    "Veltrane/metamodel/vlcomponent/NSMetaRegistry/VeltranemetamodelvlcomponentDataStoreMeta"};
using NSInterface::DataStoreIntf;
using Rows = reflective::Rows<DataStoreIntf>;
// WriterGroup has lower bound 0, so its row takes one operation more than a required one:
// hasWriterGroup, in second place between getter and setter. hasSingleValued on id 1 returns that
// function's answer, but getSingleValued does not ask it first; it calls getWriterGroup directly
// and passes a null handle on as a null object. On id 2 hasSingleValued answers false however many
// readers there are, since the row is multi-valued; the readers are reached through
// getMultiValued.
constexpr reflective::Row<DataStoreIntf> kRows[] = {
    {},
    Rows::optional<&DataStoreIntf::getWriterGroup, &DataStoreIntf::hasWriterGroup, &DataStoreIntf::setWriterGroup, &DataStoreIntf::removeWriterGroup,
                   &DataStoreIntf::setOnlyWriterGroup, &DataStoreIntf::removeOnlyWriterGroup>(),
    Rows::multi<&DataStoreIntf::getReaderGroups, &DataStoreIntf::getReaderGroupsWithoutAssociation>(),
};
using Reflective = reflective::Frame<DataStoreIntf, kRows, kSite, DataStoreImpl>;

} // namespace

::Q5X::NSInterface::ClassIntf*& staticGetDataStoreMeta() { return gState.slot; }
void staticCreateDataStoreMeta(::Q5X::Factory factory, ::Q5X::Package package)
{
    create(kDescription, factory, package);
}
void staticUpdateDataStoreMeta(::Q5X::Factory factory) { update(kDescription, factory); }
void staticDestroyDataStoreMeta(::Q5X::Factory, ::Q5X::Package) { destroy(kDescription); }

} // namespace Veltrane::metamodel::vlcomponent::NSImplementation

namespace Veltrane::metamodel::vlcomponent {

// The macro only forwards. The object check comes before the id check in each function, so a null
// object with id 0 raises "illegal object", not the failure for id 0.
VLCOMPONENT_DEFINE_INTROSPECTIVE_METHODS(NSInterface::DataStoreIntf, NSImplementation::Reflective)

::Q5X::IntrospectiveMethods NSInterface::DataStoreIntf::sIntrospectiveMethods =
    NSImplementation::meta::reflectiveTable<NSInterface::DataStoreIntf::IntrospectiveMethodsImpl>(
        NSImplementation::gProperties.array, &NSImplementation::kSuperclass);

} // namespace Veltrane::metamodel::vlcomponent
