// The reflective rows of Model: the shared row check over its fourteen
// properties, and the checksum's object view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ModelWorld.h"
#include "Q5X/Transaction.h"
#include "ReflectiveRows.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"

namespace model_reflective_test {

using namespace modeltest;
using Q5X::Object;
using reflectiverows::ClassRows;
using reflectiverows::Multi;
using reflectiverows::Single;

// Turns an address into decimal text, so that rows can compare values as strings and still check
// identity: two different operations with equal contents give different texts.
std::string pointerText(void const* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

// An operation row: its value read as the operation's object pointer.
template <class Read>
Single operationRow(unsigned id, bool optional, Read read, Operation const& value, Operation const& other,
                    std::function<bool(Deviant)> has = nullptr)
{
    // The fourth and fifth entries reduce a typed read and a generic Object to the same kind of
    // text, which makes the two comparable. The text of a null pointer stands for an empty end.
    // The has function stays null for a row that passes none, as the one for initialize does.
    return Single{id,
                  optional,
                  true,
                  [read](Deviant d) { return pointerText(objectOf(read(d))); },
                  [](Object const& o) { return pointerText(objectOf(Q5X::convertHandle<Operation>(o))); },
                  Q5X::convertHandle<Object>(value),
                  Q5X::convertHandle<Object>(other),
                  true,
                  pointerText(nullptr),
                  has};
}

// Describes the 14 properties as two single-valued rows, 12 and 13, and twelve lists, 1 to 11 and
// 14. A list row pairs the getter that keeps the association with its WithoutAssociation twin. A
// new property needs a row here and a higher count.
ClassRows modelRows(VModel const& m, Operation const& a, Operation const& b)
{
    // Wraps a member getter so that lists with different element types fit one function type, each
    // result being converted to a SequenceRef. The handle m is captured by value, so the returned
    // functions do not depend on this function's parameter.
    auto seq = [m](auto get) {
        return std::function<Q5X::SequenceRef(Deviant)>([m, get](Deviant d) { return (m.get()->*get)(d); });
    };
    return {&ModelIntf::sIntrospectiveMethods,
            14,
            {operationRow(12, false, [m](Deviant d) { return m->getInitialize(d); }, a, b),
             operationRow(13, true, [m](Deviant d) { return m->getTerminate(d); }, a, b,
                          [m](Deviant d) { return m->hasTerminate(d); })},
            {Multi{1, seq(&ModelIntf::getOwnedParameters), seq(&ModelIntf::getOwnedParametersWithoutAssociation)},
             Multi{2, seq(&ModelIntf::getGlobalParameters), seq(&ModelIntf::getGlobalParametersWithoutAssociation)},
             Multi{3, seq(&ModelIntf::getParameterArguments),
                   seq(&ModelIntf::getParameterArgumentsWithoutAssociation)},
             Multi{4, seq(&ModelIntf::getGlobalDataStores), seq(&ModelIntf::getGlobalDataStoresWithoutAssociation)},
             Multi{5, seq(&ModelIntf::getInports), seq(&ModelIntf::getInportsWithoutAssociation)},
             Multi{6, seq(&ModelIntf::getOutports), seq(&ModelIntf::getOutportsWithoutAssociation)},
             Multi{7, seq(&ModelIntf::getFunctionInports), seq(&ModelIntf::getFunctionInportsWithoutAssociation)},
             Multi{8, seq(&ModelIntf::getFunctionOutports), seq(&ModelIntf::getFunctionOutportsWithoutAssociation)},
             Multi{9, seq(&ModelIntf::getInterRateSignals), seq(&ModelIntf::getInterRateSignalsWithoutAssociation)},
             Multi{10, seq(&ModelIntf::getRunnables), seq(&ModelIntf::getRunnablesWithoutAssociation)},
             Multi{11, seq(&ModelIntf::getChecksums), seq(&ModelIntf::getChecksumsWithoutAssociation)},
             Multi{14, seq(&ModelIntf::getSampleTimes), seq(&ModelIntf::getSampleTimesWithoutAssociation)}}};
}

// The reflective functions take a non-const object, unlike the const pointer objectOf gives, so
// the handle's pointer is converted here.
ClassObjectIntf* mutableObjectOf(VModel const& m) { return Q5X::convertPointer<ClassObjectIntf>(m.get()); }

TEST(ModelReflective, TheRowsOfModel)
{
    // The first pass reads and writes in the root, the second in the child deviant, where the
    // values come from the root until the child has its own.
    for (bool child : {false, true}) {
        SCOPED_TRACE(child ? "child in a transaction" : "root");
        World w(true);
        VModel const m = VModel::create(w.model);
        Operation const a = Operation::create(w.model), b = Operation::create(w.model);
        Deviant const d = child ? w.child : w.root;
        // One runnable and one checksum entry are put in the root before the transaction opens, so
        // these two lists are not empty when the rows are checked, in the child pass as well.
        m->getRunnables(w.root).append(makeRunnable(w.model));
        m->getChecksums(w.root)->generic_add(w.root, Q5X::makePrimitiveRef(Q5X::Integer(3)));
        Q5X::Transaction t(d);
        reflectiverows::checkRows(modelRows(m, a, b), mutableObjectOf(m), d);
        t.commit();
    }
}

TEST(ModelReflective, TheChecksumIsAnObjectViewOnlyWhenAsked)
{
    World w;
    VModel const m = VModel::create(w.model);
    // The repeated 5 and the zeros are there to be counted: the size of 4 below holds only if
    // neither duplicates nor zeros are dropped.
    for (int v : {5, 5, 0, 0})
        m->getChecksums(w.root)->generic_add(w.root, Q5X::makePrimitiveRef(Q5X::Integer(v)));
    Q5X::IntrospectiveMethods const& t = ModelIntf::sIntrospectiveMethods;
    ClassObjectIntf* const o = mutableObjectOf(m);
    // Property 11 is a list, so the single-valued getter must refuse its id.
    EXPECT_TRUE(reflectiverows::mentions(testsupport::raisedText([&] { t.getSingleValued(o, w.root, 11); }),
                                         reflectiverows::illegalId("getSingleValued", 11)));
    for (bool only : {false, true}) {
        // The last argument picks the view. With true the entries come out as Objects that convert
        // to Integer; with false they are the stored primitives and can be cast directly.
        Q5X::SequenceRef const objects =
            only ? t.getOnlyMultiValued(o, w.root, 11, true) : t.getMultiValued(o, w.root, 11, true);
        ASSERT_EQ(objects->generic_size(w.root), 4);
        EXPECT_EQ(Q5X::Integer(Q5X::convertElement<Object>(objects->generic_at(w.root, 1))).value(), 5);
        Q5X::SequenceRef const integers =
            only ? t.getOnlyMultiValued(o, w.root, 11, false) : t.getMultiValued(o, w.root, 11, false);
        // A count of 1 means this reference is the sequence's only holder, so the call handed out
        // a view of its own and not a shared one.
        EXPECT_EQ(integers.get()->numRef(), 1);
        EXPECT_EQ(static_cast<Q5X::Integer const*>(integers->generic_at(w.root, 0).value())->value(), 5);
    }
}

} // namespace model_reflective_test
