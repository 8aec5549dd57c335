// The reflective rows of Operation (body, language, isStatic) and of
// VLDataAttribute (QID, Type), the latter on a parameter, whose own table
// has no rows: the shared row check, in the root and in a child inside a
// transaction.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Q5X/Transaction.h"
#include "ReflectiveRows.h"
#include "SampleTimeWorld.h"
#include "Veltrane/metamodel/foundation/ValueType.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace reflective_operation_parameter_test {

using namespace sampletimetest;
using Q5X::Object;
using Q5X::NSInterface::ClassObjectIntf;
namespace fnd = Veltrane::metamodel::foundation;
using vlc::Operation;
using vlc::Parameter;

// The pointer is borrowed from the handle, so the handle has to stay alive while the pointer is
// used.
template <class H>
ClassObjectIntf* objectOf(H const& h)
{
    return Q5X::convertPointer<ClassObjectIntf>(h.get());
}

std::string text(Q5X::String const& s) { return s.to_string(); }
std::string flagText(bool b) { return b ? "true" : "false"; }
// Two references are compared by identity: the texts are equal when the handles point to the same
// object, whatever its contents are.
std::string pointerText(void const* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

// Each row pairs a reader through the typed accessor with a reader of the reflective Object. Both
// give text, so the shared check can compare values of different types. The lambdas capture op by
// copy and do not depend on the caller's reference.
reflectiverows::ClassRows operationRows(Operation const& op)
{
    auto const textOf = [](Object const& o) { return text(Q5X::String(o)); };
    // The operation is created with the body "x = 1;" and the language "C". The two new values in
    // each row differ from these and from each other, so a set that does nothing would show.
    reflectiverows::Single body{1, false, false, [op](Deviant d) { return text(op->getBody(d)); }, textOf,
                                Q5X::String("y = 2;"), Q5X::String("z = 3;"), false};
    reflectiverows::Single language{2, false, false, [op](Deviant d) { return text(op->getLanguage(d)); }, textOf,
                                    Q5X::String("C++"), Q5X::String("Ada"), false};
    // The create call does not mention this flag. Setting true and then false changes the value at
    // least once, whatever it was at the start.
    reflectiverows::Single isStatic{3, false, false, [op](Deviant d) { return flagText(op->isStatic(d).value()); },
                                    [](Object const& o) { return flagText(Q5X::Boolean(o).value()); },
                                    Q5X::Boolean(true), Q5X::Boolean(false), false};
    return {&vlc::NSInterface::OperationIntf::sIntrospectiveMethods, 3, {body, language, isStatic}, {}};
}

// The handle is a Parameter, but the table is that of VLDataAttribute, where the two attributes
// are dispatched.
reflectiverows::ClassRows dataAttributeRows(Parameter const& p, fnd::ValueType const& a, fnd::ValueType const& b)
{
    reflectiverows::Single qid{1, false, false, [p](Deviant d) { return text(p->getQID(d)); },
                               [](Object const& o) { return text(Q5X::String(o)); }, Q5X::String("qid://b"),
                               Q5X::String("qid://c"), false};
    // Type is a reference: it has the one-sided pair, and remove clears it.
    reflectiverows::Single type{
        2, false, true,
        [p](Deviant d) { return pointerText(p->getVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d).get()); },
        [](Object const& o) { return pointerText(Q5X::convertHandle<fnd::ValueType>(o).get()); },
        Q5X::convertHandle<Object>(a), Q5X::convertHandle<Object>(b), true, pointerText(nullptr)};
    // The 2 goes with the ids 1 and 2 above.
    return {&vlc::NSInterface::VLDataAttributeIntf::sIntrospectiveMethods, 2, {qid, type}, {}};
}

using testsupport::kPlaces;
using testsupport::Place;

TEST(ReflectiveOperationParameter, OperationRows)
{
    for (Place const& at : kPlaces) {
        SCOPED_TRACE(at.name);
        // A fresh world for each place, so values written through the root cannot show up in the
        // run for the child.
        World w(true);
        Operation const op = Operation::create(w.model, "x = 1;", "C", "op");
        Deviant const d = at.child ? w.child : w.root;
        // The operation already exists when the transaction opens, so only the writes made by the
        // row check fall into it.
        Q5X::Transaction t(d);
        reflectiverows::checkRows(operationRows(op), objectOf(op), d);
        t.commit();
    }
}

TEST(ReflectiveOperationParameter, DataAttributeRowsOnAParameter)
{
    for (Place const& at : kPlaces) {
        SCOPED_TRACE(at.name);
        World w(true);
        // Type starts out at this third value type. Both a and b are therefore real changes, and
        // so is the null that remove leaves behind.
        fnd::ValueType const first = fnd::ValueType::create(w.model);
        Parameter const p = Parameter::create(w.model, "qid://a", first, "p");
        fnd::ValueType const a = fnd::ValueType::create(w.model);
        fnd::ValueType const b = fnd::ValueType::create(w.model);
        Deviant const d = at.child ? w.child : w.root;
        Q5X::Transaction t(d);
        reflectiverows::checkRows(dataAttributeRows(p, a, b), objectOf(p), d);
        // The check that follows needs no open transaction, because it lists no property that
        // could be written.
        t.commit();
        // The parameter's own table dispatches no id.
        reflectiverows::checkRows({&vlc::NSInterface::ParameterIntf::sIntrospectiveMethods, 0, {}, {}}, objectOf(p), d);
    }
}

} // namespace reflective_operation_parameter_test
