// The access matrix on operations and parameters: their attributes copy
// and snapshot as a sample time's do.
#include <gtest/gtest.h>

#include "AccessMatrix.h"
#include "Veltrane/metamodel/vlcomponent/Operation.h"
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace operation_parameter_matrix_test {

using Q5X::Deviant;
using Q5X::Model;
using Q5X::String;
using Veltrane::metamodel::vlcomponent::Operation;
using Veltrane::metamodel::vlcomponent::Parameter;

// In each row the first and third functions write the same value, the second writes a different
// one, and the last tells whether the deviant reads the first value. For setBody these are "x =
// 1;", "x = 2;", "x = 1;" and a comparison with "x = 1;". A new row has to keep this pattern, or
// the equal write is no longer equal.
testsupport::Write<Operation> const kOperationWrites[] = {
    {"setBody", [](Operation const& o, Deviant d) { o->setBody(d, "x = 1;"); },
     [](Operation const& o, Deviant d) { o->setBody(d, "x = 2;"); },
     [](Operation const& o, Deviant d) { o->setBody(d, "x = 1;"); },
     [](Operation const& o, Deviant d) { return o->getBody(d) == String("x = 1;"); }},
    {"setLanguage", [](Operation const& o, Deviant d) { o->setLanguage(d, "C"); },
     [](Operation const& o, Deviant d) { o->setLanguage(d, "Ada"); },
     [](Operation const& o, Deviant d) { o->setLanguage(d, "C"); },
     [](Operation const& o, Deviant d) { return o->getLanguage(d) == String("C"); }},
    {"setIsStatic", [](Operation const& o, Deviant d) { o->setIsStatic(d, true); },
     [](Operation const& o, Deviant d) { o->setIsStatic(d, false); },
     [](Operation const& o, Deviant d) { o->setIsStatic(d, true); },
     [](Operation const& o, Deviant d) { return o->isStatic(d).value(); }},
};

// The writes go through the handle with the deviant passed in, so the same row can be run against
// whichever deviant the matrix chooses.
testsupport::Write<Parameter> const kParameterWrites[] = {
    {"setQID", [](Parameter const& p, Deviant d) { p->setQID(d, "qid://a"); },
     [](Parameter const& p, Deviant d) { p->setQID(d, "qid://b"); },
     [](Parameter const& p, Deviant d) { p->setQID(d, "qid://a"); },
     [](Parameter const& p, Deviant d) { return p->getQID(d) == String("qid://a"); }},
};

TEST(OperationParameterMatrix, AWriteCopiesAndSnapshotsExactlyWhenItMust)
{
    // The table's functions take an Operation handle, so the create function must make that same
    // class; the Parameter call below pairs its table in the same way.
    testsupport::expectAccessMatrix(kOperationWrites, [](Model const& m) { return Operation::create(m); });
    testsupport::expectAccessMatrix(kParameterWrites, [](Model const& m) { return Parameter::create(m); });
}

} // namespace operation_parameter_matrix_test
