// The access matrix on models and on the rate-group classes' attributes:
// their writes copy and snapshot as a sample time's do.
#include <gtest/gtest.h>

#include "AccessMatrix.h"
#include "Veltrane/metamodel/vlcomponent/DataPort.h"
#include "Veltrane/metamodel/vlcomponent/InterRateData.h"
#include "Veltrane/metamodel/vlcomponent/Model.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Task.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace model_rategroup_matrix_test {

namespace vlc = ::Veltrane::metamodel::vlcomponent;
using Q5X::Deviant;
using Q5X::String;
using vlc::DataPort;
using vlc::InterRateData;
using vlc::Model;
using vlc::Task;

// Wraps the int in an Integer and adds it through the sequence's generic interface, as the
// checksum list holds primitives and not object handles. Equal values are kept, so appending 5 to
// a list that holds 5 gives a second 5.
void appendChecksum(Model const& m, Deviant d, int value)
{
    m->getChecksums(d)->generic_add(d, Q5X::makePrimitiveRef(Q5X::Integer(value)));
}
// Looks at the first entry alone, so once 5 is in front, a later append of 6 or of another 5 does
// not change the answer.
bool firstChecksumIs(Model const& m, Deviant d, int value)
{
    auto const checksums = m->getChecksums(d);
    // The emptiness test comes first because generic_at needs an entry at index 0. The inner
    // value() yields the stored primitive, which is cast to Integer, and the outer one yields its
    // int.
    return !checksums.empty() &&
           static_cast<Q5X::Integer const*>(checksums->generic_at(d, 0).value())->value() == value;
}

// The contained operation is made in the model's root; "same" stores the
// operation held now again.
testsupport::Write<Model> const kModelWrites[] = {
    {"setName", [](Model const& m, Deviant d) { m->setName(d, "a"); },
     [](Model const& m, Deviant d) { m->setName(d, "b"); }, [](Model const& m, Deviant d) { m->setName(d, "a"); },
     [](Model const& m, Deviant d) { return m->getName(d) == String("a"); }},
    {"checksum append", [](Model const& m, Deviant d) { appendChecksum(m, d, 5); },
     [](Model const& m, Deviant d) { appendChecksum(m, d, 6); },
     [](Model const& m, Deviant d) { appendChecksum(m, d, 5); },
     [](Model const& m, Deviant d) { return firstChecksumIs(m, d, 5); }},
    {"setInitialize",
     [](Model const& m, Deviant d) { m->setInitialize(d, vlc::Operation::create(m->getModelQ5X(d))); },
     [](Model const& m, Deviant d) { m->setInitialize(d, vlc::Operation::create(m->getModelQ5X(d))); },
     [](Model const& m, Deviant d) { m->setInitialize(d, m->getInitialize(d)); },
     [](Model const& m, Deviant d) { return m->hasInitialize(d); }},
};

// A row holds a write, a write of a different value, a write that repeats the first, and a test
// for the first write's value. Here 5 is written, 6 differs, 5 comes again, and the test asks for
// 5.
testsupport::Write<Task> const kTaskWrites[] = {
    {"setPriority", [](Task const& t, Deviant d) { t->setPriority(d, 5); },
     [](Task const& t, Deviant d) { t->setPriority(d, 6); }, [](Task const& t, Deviant d) { t->setPriority(d, 5); },
     [](Task const& t, Deviant d) { return t->getPriority(d).value() == 5; }},
};

// The first write is true, so the getter's value serves directly as the test, and writing false is
// the differing case.
testsupport::Write<DataPort> const kPortWrites[] = {
    {"setIsFrame", [](DataPort const& p, Deviant d) { p->setIsFrame(d, true); },
     [](DataPort const& p, Deviant d) { p->setIsFrame(d, false); },
     [](DataPort const& p, Deviant d) { p->setIsFrame(d, true); },
     [](DataPort const& p, Deviant d) { return p->isFrame(d).value(); }},
};

// Both flags start true.
testsupport::Write<InterRateData> const kInterRateWrites[] = {
    {"setRequireDataIntegrity", [](InterRateData const& i, Deviant d) { i->setRequireDataIntegrity(d, false); },
     [](InterRateData const& i, Deviant d) { i->setRequireDataIntegrity(d, true); },
     [](InterRateData const& i, Deviant d) { i->setRequireDataIntegrity(d, false); },
     [](InterRateData const& i, Deviant d) { return !i->getRequireDataIntegrity(d).value(); }},
    {"setRequireDeterministicTransfer",
     [](InterRateData const& i, Deviant d) { i->setRequireDeterministicTransfer(d, false); },
     [](InterRateData const& i, Deviant d) { i->setRequireDeterministicTransfer(d, true); },
     [](InterRateData const& i, Deviant d) { i->setRequireDeterministicTransfer(d, false); },
     [](InterRateData const& i, Deviant d) { return !i->getRequireDeterministicTransfer(d).value(); }},
};

// The rows hold no objects of their own. They act on the object and deviant handed to them, so the
// matrix can replay them in the situations it sets up.
TEST(ModelRateGroupMatrix, AWriteCopiesAndSnapshotsExactlyWhenItMust)
{
    // The lambda creates the object under test in the model the matrix supplies. That matters for
    // setInitialize, whose operation is made in the same model as m, because an operation from
    // another model is refused.
    testsupport::expectAccessMatrix(kModelWrites, [](Q5X::Model const& m) { return Model::create(m); });
    testsupport::expectAccessMatrix(kTaskWrites, [](Q5X::Model const& m) { return Task::create(m, 4, "t"); });
    testsupport::expectAccessMatrix(kPortWrites, [](Q5X::Model const& m) { return DataPort::create(m); });
    // As both flags start true, the first write of false is a real change, and the tests in these
    // rows negate the getter to recognize it.
    testsupport::expectAccessMatrix(kInterRateWrites, [](Q5X::Model const& m) { return InterRateData::create(m); });
}

} // namespace model_rategroup_matrix_test
