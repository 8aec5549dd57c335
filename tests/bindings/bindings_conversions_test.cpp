// Conversions between handle types, from sequence elements and between
// interface pointers: every pair the package uses, what a missing interface
// or a null source gives, and which deviant a package handle ends up in.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BindingTestObjects.h"

namespace bindings_conversions_test {

using namespace bindingtest;
using namespace ::Veltrane::metamodel::vlcomponent;
using Q5X::Generic::Ref;
namespace fnd = ::Veltrane::metamodel::foundation;

// The result is the object seen through Y's interface, in the expected
// deviant; it holds one count of its own and the conversion leaves the
// source's count as it was.
template <class Y, class F>
void expectGives(Q5X::ReferenceCountingIntf* object, F convert, Deviant expectedDeviant)
{
    // A failed ASSERT returns from this helper at once, so the count is not read through a null
    // pointer. This works only because the helper returns void.
    ASSERT_NE(object, nullptr);
    // Read after the caller has made its source handle or element, so any count the source holds
    // is already included and only the result's own count can change the number.
    int const before = object->numRef();
    {
        // The inner scope ends the life of the result before the last check. With a source that is
        // the only holder, the count goes 1, 2 while the result lives, and back to 1.
        Y const result = convert();
        ASSERT_NE(result.get(), nullptr);
        EXPECT_EQ(identityOfHandle(result), object);
        // An interface part may lie at another address than the object's identity, so the handle's
        // pointer is compared with what cast answers for Y's class info and not with object
        // itself. Both sides are compared as untyped addresses.
        EXPECT_EQ(static_cast<void*>(result.get()), object->cast(Y::Interface::classInfo()));
        EXPECT_EQ(result.getDeviant(), expectedDeviant);
        EXPECT_EQ(object->numRef(), before + 1);
    }
    // Shows that the result gave back exactly the count it took: a higher number would mean a
    // leaked count, a lower one a count released twice.
    EXPECT_EQ(object->numRef(), before);
}

// Y stands first because it has to be named by the caller, while H and F are deduced. The expected
// deviant is that of the source, which holds only for sources whose deviant the target may keep;
// deviants that get replaced are tested separately by the Row table further down.
template <class Y, class H, class F>
void expectHandleConverts(F convert, H const& source)
{
    expectGives<Y>(identityOfHandle(source), [&] { return convert(source); }, source.getDeviant());
}

// The same from the element reference of a handle.
template <class Y, class H, class F>
void expectElementConverts(F convert, H const& handle)
{
    // The element has to outlive the conversion, since the lambda below uses it by reference. Its
    // own deviant is the expected one, so the check covers the conversion out of the element and
    // not the making of the element from the handle.
    Ref const element = Q5X::toGenericRef(handle);
    expectGives<Y>(identityOfHandle(handle), [&] { return convert(element); }, element.deviant());
}

// The object's runtime handle in d, for objects with more than one path
// to the runtime's object interface.
template <class O>
Q5X::Object objectOf(O& object, Deviant d)
{
    // Where the runtime's object interface is reachable by several paths, an implicit pointer
    // conversion would be ambiguous and not compile, so convertPointer does the step. The tests
    // need this for nameSpace and model; objects such as task and operation are passed to
    // Q5X::Object directly.
    return Q5X::Object(Q5X::convertPointer<Q5X::NSInterface::ObjectIntf>(&object), d);
}

// A named check that runs later. The lambdas built by CASE capture by reference, so a Case must
// not outlive the test body that created it.
struct Case {
    char const* name;
    std::function<void()> check;
};

// Runs the checks in list order. A failed ASSERT inside a check leaves only the helper it stands
// in, so the remaining cases still run and one broken conversion does not hide the others.
void runAll(std::vector<Case> const& cases)
{
    for (Case const& c : cases) {
        // Adds the case name to failures reported during this pass of the loop. Without it they
        // would point at the shared helper lines and not tell which pair failed.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

// One object of every kind the conversions meet. The package's objects
// belong to root's model and their handles are made in its child deviant;
// the foundation's and the runtime's handles keep any deviant (here the
// other model's).
struct Conversions : ::testing::Test, TwoModels {
    // The objects are plain members and live exactly as long as the fixture, which the test
    // framework builds anew for each test. Counts therefore start afresh in each test, and a
    // handle to one of these objects must not be kept beyond it.
    TestApplication application;
    TestClock clock;
    TestDataPort dataPort;
    TestDataStore dataStore;
    TestFactory factory;
    TestFunctionPort functionPort;
    TestInterRateData interRateData;
    TestModel model;
    // Spelled with a capital S because the lower-case word is a C++ keyword.
    TestNamespace nameSpace;
    TestOperation operation;
    TestParameter parameter;
    TestRunnable runnable;
    TestSampleTime sampleTime;
    TestTask task;
    // From here on the constructor gives the objects no root. Their handles are made with an
    // explicit deviant in the tests, and those handle types keep it unchanged.
    TestPackageableElement packageableElement;
    TestPackageImport packageImport;
    TestElementImport elementImport;
    TestComment comment;
    TestFoundationParameter foundationParameter;
    TestNamespaceImport namespaceImport;
    TestValueType valueType;
    TestDependency dependency;
    TestDomain domain;
    TestStereotype stereotype;
    TestRuntimePackage runtimePackage;
    TestEnumeration enumeration;
    TestRuntimeClass runtimeClass;
    TestProperty property;
    TestValueObject valueObject;

    Conversions()
    {
        // Calls setRoot on each argument through a fold over the comma operator. The parameters
        // are references so that the members themselves get the root; copies would be changed and
        // thrown away.
        auto const inRootsModel = [this](auto&... objects) { (objects.setRoot(root), ...); };
        // These are the same objects that have a handle maker below. A new package object needs an
        // entry here as well: without a root its handles end up with no deviant, and the deviant
        // checks in expectGives would then compare nothing but empty deviants.
        inRootsModel(application, clock, dataPort, dataStore, factory, functionPort, interRateData, model, nameSpace,
                     operation, parameter, runnable, sampleTime, task);
    }

    // Each of these makers answers a new handle by value, so it holds its count only as long as
    // the caller keeps it. They use child and not root on purpose of the checks: a conversion that
    // lost the deviant would fall back to root, and with a source in root that would go unnoticed.
    Application applicationH() { return Application(&application, child); }
    Clock clockH() { return Clock(&clock, child); }
    DataPort dataPortH() { return DataPort(&dataPort, child); }
    DataStore dataStoreH() { return DataStore(&dataStore, child); }
    Factory factoryH() { return Factory(&factory, child); }
    FunctionPort functionPortH() { return FunctionPort(&functionPort, child); }
    InterRateData interRateDataH() { return InterRateData(&interRateData, child); }
    Model modelH() { return Model(&model, child); }
    Namespace namespaceH() { return Namespace(&nameSpace, child); }
    Operation operationH() { return Operation(&operation, child); }
    Parameter parameterH() { return Parameter(&parameter, child); }
    Runnable runnableH() { return Runnable(&runnable, child); }
    SampleTime sampleTimeH() { return SampleTime(&sampleTime, child); }
    Task taskH() { return Task(&task, child); }
};

// The body is variadic because commas between template arguments or call arguments would otherwise
// split it into several macro arguments. Wrapping it in a lambda delays the conversion until
// runAll has set the trace, and lets the handles made in it die when the check ends.
#define CASE(name, ...) Case{name, [&] { __VA_ARGS__; }}

// Goes through the pairs grouped by target type. Each case makes its source handle as a temporary
// that lives until the helper returns, so the count read at the start includes it. Package sources
// are in child and foundation or runtime sources mostly in other, which shows that the deviant is
// carried over in both kinds.
TEST_F(Conversions, EveryHandlePairGivesTheSameObjectThroughTheTargetInterface)
{
    // The conversions are overloaded for many handle types, and the bare name of an overload set
    // cannot be deduced as a function argument. A generic lambda puts off the choice until the
    // call, when the handle type is known.
    auto const toCO = [](auto const& h) { return toClassObject(h); };
    auto const toObj = [](auto const& h) { return castToObject(h); };
    auto const toEl = [](auto const& h) { return castToElement(h); };
    auto const toNE = [](auto const& h) { return castToNamedElement(h); };
    using Q5X::ClassObject;
    using Q5X::Object;

    // The whole list is built before the first check runs, which is harmless since building a Case
    // converts nothing. FunctionPort to Runnable appears twice because castToRunnable and
    // upcastToRunnable are separate functions that must give the same result. The cases named
    // "itself" matter too: converting to the own type must still make a second handle with its own
    // count.
    runAll({
        CASE("ClassObject <- Application", expectHandleConverts<ClassObject>(toCO, applicationH())),
        CASE("ClassObject <- Clock", expectHandleConverts<ClassObject>(toCO, clockH())),
        CASE("ClassObject <- DataPort", expectHandleConverts<ClassObject>(toCO, dataPortH())),
        CASE("ClassObject <- DataStore", expectHandleConverts<ClassObject>(toCO, dataStoreH())),
        CASE("ClassObject <- Factory", expectHandleConverts<ClassObject>(toCO, factoryH())),
        CASE("ClassObject <- FunctionPort", expectHandleConverts<ClassObject>(toCO, functionPortH())),
        CASE("ClassObject <- InterRateData", expectHandleConverts<ClassObject>(toCO, interRateDataH())),
        CASE("ClassObject <- Model", expectHandleConverts<ClassObject>(toCO, modelH())),
        CASE("ClassObject <- Namespace", expectHandleConverts<ClassObject>(toCO, namespaceH())),
        CASE("ClassObject <- Operation", expectHandleConverts<ClassObject>(toCO, operationH())),
        CASE("ClassObject <- Parameter", expectHandleConverts<ClassObject>(toCO, parameterH())),
        CASE("ClassObject <- Runnable", expectHandleConverts<ClassObject>(toCO, runnableH())),
        CASE("ClassObject <- SampleTime", expectHandleConverts<ClassObject>(toCO, sampleTimeH())),
        CASE("ClassObject <- Task", expectHandleConverts<ClassObject>(toCO, taskH())),
        CASE("ClassObject <- foundation PackageableElement",
             expectHandleConverts<ClassObject>(toCO, fnd::PackageableElement(&packageableElement, other))),
        CASE("ClassObject <- foundation PackageImport",
             expectHandleConverts<ClassObject>(toCO, fnd::PackageImport(&packageImport, other))),
        CASE("ClassObject <- foundation ElementImport",
             expectHandleConverts<ClassObject>(toCO, fnd::ElementImport(&elementImport, other))),
        CASE("ClassObject <- foundation Comment",
             expectHandleConverts<ClassObject>(toCO, fnd::Comment(&comment, other))),
        CASE("ClassObject <- foundation Parameter",
             expectHandleConverts<ClassObject>(toCO, fnd::Parameter(&foundationParameter, other))),
        CASE("ClassObject <- foundation NamespaceImport",
             expectHandleConverts<ClassObject>(toCO, fnd::NamespaceImport(&namespaceImport, other))),
        CASE("ClassObject <- foundation ValueType",
             expectHandleConverts<ClassObject>(toCO, fnd::ValueType(&valueType, other))),
        CASE("ClassObject <- StereotypeObject",
             expectHandleConverts<ClassObject>(toCO, Q5X::StereotypeObject(&stereotype, other))),
        CASE("ClassObject <- Package", expectHandleConverts<ClassObject>(toCO, Q5X::Package(&runtimePackage, other))),

        CASE("Object <- Application", expectHandleConverts<Object>(toObj, applicationH())),
        CASE("Object <- Clock", expectHandleConverts<Object>(toObj, clockH())),
        CASE("Object <- DataStore", expectHandleConverts<Object>(toObj, dataStoreH())),
        CASE("Object <- Model", expectHandleConverts<Object>(toObj, modelH())),
        CASE("Object <- Namespace", expectHandleConverts<Object>(toObj, namespaceH())),
        CASE("Object <- Runnable", expectHandleConverts<Object>(toObj, runnableH())),
        CASE("Object <- Task", expectHandleConverts<Object>(toObj, taskH())),
        CASE("Object <- Operation", expectHandleConverts<Object>(toObj, operationH())),
        CASE("Object <- foundation ValueType",
             expectHandleConverts<Object>(toObj, fnd::ValueType(&valueType, other))),

        CASE("ImmutableDataType <- ImmutableEnumeration",
             expectHandleConverts<Q5X::ImmutableDataType>([](auto const& h) { return castToImmutableDataType(h); },
                                                         Q5X::ImmutableEnumeration(&enumeration, other))),
        CASE("Type <- Enumeration",
             expectHandleConverts<Q5X::Type>([](auto const& h) { return castToType(h); },
                                             Q5X::Enumeration(&enumeration, other))),
        CASE("ImmutableNamedElement <- Class",
             expectHandleConverts<Q5X::ImmutableNamedElement>(
                 [](auto const& h) { return castToImmutableNamedElement(h); }, Q5X::Class(&runtimeClass, other))),
        CASE("Class <- ImmutableClass",
             expectHandleConverts<Q5X::Class>([](auto const& h) { return castToClass(h); },
                                              Q5X::ImmutableClass(&runtimeClass, other))),
        CASE("Property <- ImmutableProperty",
             expectHandleConverts<Q5X::Property>([](auto const& h) { return castToProperty(h); },
                                                 Q5X::ImmutableProperty(&property, other))),
        CASE("ValueObject <- Object",
             expectHandleConverts<Q5X::ValueObject>([](auto const& h) { return castToValueObject(h); },
                                                    Q5X::Object(&valueObject, other))),
        CASE("ValueObject <- ImmutableObject",
             expectHandleConverts<Q5X::ValueObject>([](auto const& h) { return castToValueObject(h); },
                                                    Q5X::ImmutableObject(&valueObject, other))),

        CASE("foundation Element <- Application", expectHandleConverts<fnd::Element>(toEl, applicationH())),
        CASE("foundation Element <- Model", expectHandleConverts<fnd::Element>(toEl, modelH())),
        CASE("foundation Element <- Namespace", expectHandleConverts<fnd::Element>(toEl, namespaceH())),
        CASE("foundation Element <- Operation", expectHandleConverts<fnd::Element>(toEl, operationH())),

        CASE("foundation NamedElement <- Clock", expectHandleConverts<fnd::NamedElement>(toNE, clockH())),
        CASE("foundation NamedElement <- DataPort", expectHandleConverts<fnd::NamedElement>(toNE, dataPortH())),
        CASE("foundation NamedElement <- DataStore", expectHandleConverts<fnd::NamedElement>(toNE, dataStoreH())),
        CASE("foundation NamedElement <- FunctionPort",
             expectHandleConverts<fnd::NamedElement>(toNE, functionPortH())),
        CASE("foundation NamedElement <- InterRateData",
             expectHandleConverts<fnd::NamedElement>(toNE, interRateDataH())),
        CASE("foundation NamedElement <- Operation", expectHandleConverts<fnd::NamedElement>(toNE, operationH())),
        CASE("foundation NamedElement <- Parameter", expectHandleConverts<fnd::NamedElement>(toNE, parameterH())),
        CASE("foundation NamedElement <- Runnable", expectHandleConverts<fnd::NamedElement>(toNE, runnableH())),
        CASE("foundation NamedElement <- Task", expectHandleConverts<fnd::NamedElement>(toNE, taskH())),

        CASE("foundation PackageableElement <- Model",
             expectHandleConverts<fnd::PackageableElement>([](auto const& h) { return castToPackageableElement(h); },
                                                           modelH())),
        CASE("foundation Dependency <- itself",
             expectHandleConverts<fnd::Dependency>([](auto const& h) { return castToDependency(h); },
                                                   fnd::Dependency(&dependency, other))),
        CASE("foundation ValueType <- Object",
             expectHandleConverts<fnd::ValueType>([](auto const& h) { return castToValueType(h); },
                                                  Q5X::Object(&valueType, other))),
        CASE("foundation Operation <- Operation",
             expectHandleConverts<fnd::Operation>([](auto const& h) { return castToFoundationOperation(h); },
                                                  operationH())),
        CASE("foundation DomainRoot <- Application",
             expectHandleConverts<fnd::DomainRoot>([](auto const& h) { return castToDomainRoot(h); },
                                                   applicationH())),
        CASE("foundation Domain <- itself",
             expectHandleConverts<fnd::Domain>([](auto const& h) { return castToDomain(h); },
                                               fnd::Domain(&domain, other))),

        CASE("Task <- Object", expectHandleConverts<Task>([](auto const& h) { return castToTask(h); },
                                                          Q5X::Object(&task, child))),
        CASE("Task <- itself",
             expectHandleConverts<Task>([](auto const& h) { return castToTask(h); }, taskH())),
        CASE("Runnable <- FunctionPort (cast)",
             expectHandleConverts<Runnable>([](auto const& h) { return castToRunnable(h); }, functionPortH())),
        CASE("Runnable <- FunctionPort (upcast)",
             expectHandleConverts<Runnable>([](auto const& h) { return upcastToRunnable(h); }, functionPortH())),
        CASE("Runnable <- Object", expectHandleConverts<Runnable>([](auto const& h) { return castToRunnable(h); },
                                                                  Q5X::Object(&runnable, child))),
        CASE("Runnable <- itself",
             expectHandleConverts<Runnable>([](auto const& h) { return castToRunnable(h); }, runnableH())),
        CASE("DataPort <- itself",
             expectHandleConverts<DataPort>([](auto const& h) { return castToDataPort(h); }, dataPortH())),
        CASE("DataStore <- itself",
             expectHandleConverts<DataStore>([](auto const& h) { return castToDataStore(h); }, dataStoreH())),
        CASE("InterRateData <- itself",
             expectHandleConverts<InterRateData>([](auto const& h) { return castToInterRateData(h); },
                                                 interRateDataH())),
        CASE("Namespace <- Object",
             expectHandleConverts<Namespace>([](auto const& h) { return castToNamespace(h); },
                                             objectOf(nameSpace, child))),
        CASE("SampleTime <- Object",
             expectHandleConverts<SampleTime>([](auto const& h) { return castToSampleTime(h); },
                                              Q5X::Object(&sampleTime, child))),
        CASE("Operation <- Object",
             expectHandleConverts<Operation>([](auto const& h) { return castToOperation(h); },
                                             Q5X::Object(&operation, child))),
    });
}

// Repeats the checks with a generic element as the source, the form in which sequences hand out
// their members. The static type of the object is gone there, so the target interface has to be
// found from the object itself: an element made from functionPortH must come out of castToRunnable
// as the same function port, and one made from runnableH out of castToFoundationOperation as the
// same runnable.
TEST_F(Conversions, EveryElementConversionGivesTheElementsObjectInItsDeviant)
{
    // The function addresses are passed directly here. Where a name also has overloads for
    // handles, the static_cast selects the one that takes a Ref; without it the type F could not
    // be deduced. Names without the cast need no such choice.
    runAll({
        CASE("ClassObject", expectElementConverts<Q5X::ClassObject>(&castToClassObject, modelH())),
        CASE("StereotypeObject", expectElementConverts<Q5X::StereotypeObject>(
                                     &castToStereotypeObject, Q5X::StereotypeObject(&stereotype, other))),
        CASE("foundation Element", expectElementConverts<fnd::Element>(
                                       static_cast<fnd::Element (*)(Ref const&)>(&castToElement), applicationH())),
        CASE("foundation NamedElement",
             expectElementConverts<fnd::NamedElement>(
                 static_cast<fnd::NamedElement (*)(Ref const&)>(&castToNamedElement), clockH())),
        CASE("foundation PackageableElement",
             expectElementConverts<fnd::PackageableElement>(
                 static_cast<fnd::PackageableElement (*)(Ref const&)>(&castToPackageableElement), namespaceH())),
        CASE("foundation Dependency",
             expectElementConverts<fnd::Dependency>(static_cast<fnd::Dependency (*)(Ref const&)>(&castToDependency),
                                                    fnd::Dependency(&dependency, other))),
        CASE("foundation Comment",
             expectElementConverts<fnd::Comment>(&castToComment, fnd::Comment(&comment, other))),
        CASE("foundation PackageImport", expectElementConverts<fnd::PackageImport>(
                                             &castToPackageImport, fnd::PackageImport(&packageImport, other))),
        CASE("foundation ElementImport", expectElementConverts<fnd::ElementImport>(
                                             &castToElementImport, fnd::ElementImport(&elementImport, other))),
        CASE("foundation NamespaceImport", expectElementConverts<fnd::NamespaceImport>(
                                               &castToNamespaceImport, fnd::NamespaceImport(&namespaceImport, other))),
        CASE("foundation ValueType",
             expectElementConverts<fnd::ValueType>(static_cast<fnd::ValueType (*)(Ref const&)>(&castToValueType),
                                                   fnd::ValueType(&valueType, other))),
        CASE("foundation Parameter", expectElementConverts<fnd::Parameter>(
                                         &castToFoundationParameter, fnd::Parameter(&foundationParameter, other))),
        CASE("foundation Operation",
             expectElementConverts<fnd::Operation>(
                 static_cast<fnd::Operation (*)(Ref const&)>(&castToFoundationOperation), runnableH())),
        CASE("Model", expectElementConverts<Model>(&castToModel, modelH())),
        CASE("Clock", expectElementConverts<Clock>(&castToClock, clockH())),
        CASE("Task", expectElementConverts<Task>(static_cast<Task (*)(Ref const&)>(&castToTask), taskH())),
        CASE("FunctionPort", expectElementConverts<FunctionPort>(&castToFunctionPort, functionPortH())),
        CASE("Runnable",
             expectElementConverts<Runnable>(static_cast<Runnable (*)(Ref const&)>(&castToRunnable), functionPortH())),
        CASE("DataPort",
             expectElementConverts<DataPort>(static_cast<DataPort (*)(Ref const&)>(&castToDataPort), dataPortH())),
        CASE("DataStore", expectElementConverts<DataStore>(static_cast<DataStore (*)(Ref const&)>(&castToDataStore),
                                                           dataStoreH())),
        CASE("InterRateData",
             expectElementConverts<InterRateData>(static_cast<InterRateData (*)(Ref const&)>(&castToInterRateData),
                                                  interRateDataH())),
        CASE("Parameter", expectElementConverts<Parameter>(&castToParameter, parameterH())),
    });
}

// What a missing interface gives: an empty handle that holds no count (a
// package handle also no deviant) and the source keeps its own count.
template <class Y, class Source, class F>
void expectEmpty(F convert, Source const& source)
{
    // Null for an empty source, in which case there is no count to read or compare. The conversion
    // itself is still run and must answer an empty handle.
    Q5X::ReferenceCountingIntf* const object = identityOfHandle(source);
    int const before = object ? object->numRef() : 0;
    // The result stays alive during the count check below, so a count taken for the object by
    // mistake would show as before + 1 and not be hidden by the handle's destruction.
    Y const result = convert(source);
    EXPECT_EQ(result.get(), nullptr);
    if (object) {
        EXPECT_EQ(object->numRef(), before);
    }
}

// Covers two ways to get nothing. Either the object exists but lacks the interface, as with a data
// port asked for DataStore, or the source holds no object at all, with and without a deviant
// given. Neither may fail loudly: the answer is an empty handle in both.
TEST_F(Conversions, MissingInterfacesAndNullSourcesGiveEmptyHandlesWithoutCounting)
{
    // The lambdas that go through toGenericRef name their parameter type, while the others are
    // generic and leave the overload choice to the call.
    runAll({
        CASE("Model <- Clock element",
             expectEmpty<Model>([](Clock const& h) { return castToModel(Q5X::toGenericRef(h)); }, clockH())),
        CASE("Runnable <- Model", expectEmpty<Runnable>([](auto const& h) { return castToRunnable(h); }, modelH())),
        CASE("DataStore <- DataPort",
             expectEmpty<DataStore>([](auto const& h) { return castToDataStore(h); }, dataPortH())),
        CASE("foundation NamedElement <- Comment",
             expectEmpty<fnd::NamedElement>([](auto const& h) { return castToNamedElement(h); },
                                            fnd::Comment(&comment, other))),
        CASE("foundation Element <- StereotypeObject",
             expectEmpty<fnd::Element>([](auto const& h) { return castToElement(h); },
                                       Q5X::StereotypeObject(&stereotype, other))),
        CASE("ValueObject <- Model",
             expectEmpty<Q5X::ValueObject>([](auto const& h) { return castToValueObject(h); }, modelH())),
        CASE("ClassObject <- empty Runnable",
             expectEmpty<Q5X::ClassObject>([](auto const& h) { return toClassObject(h); }, Runnable(nullptr, child))),
        CASE("Comment <- null element",
             expectEmpty<fnd::Comment>([](Runnable const& h) { return castToComment(Q5X::toGenericRef(h)); },
                                       Runnable())),
    });

    // A package result of a missing interface carries no deviant either.
    EXPECT_EQ(castToRunnable(modelH()).getDeviant(), Deviant());
    // The clock handle is in child, so a deviant merely copied from the source would differ from
    // the default one expected here.
    EXPECT_EQ(castToModel(Q5X::toGenericRef(clockH())).getDeviant(), Deviant());
}

// p converted to I: the object's I part, or null; nothing counted.
template <class I, class P>
void expectPointer(I* converted, P* object)
{
    EXPECT_NE(converted, nullptr);
    EXPECT_EQ(converted, identityOf(object)->cast(I::classInfo()));
    // Compared with plain 0 and not with an earlier reading: the test that uses this makes no
    // handles, and the objects are new in each fixture. A conversion that took a count would leave
    // 1.
    EXPECT_EQ(identityOf(object)->numRef(), 0);
}

// Most cases start from the pointer of the concrete test object. The ones with a static_cast start
// from a const interface pointer instead, so that the overload for that interface is used and the
// target is reached from there, as for the FunctionPortIntf pointer that must give the
// RunnableIntf part of the same object.
TEST_F(Conversions, PointerConversionsAnswerTheInterfaceOrNullAndCountNothing)
{
    runAll({
        CASE("ApplicationIntf", expectPointer(castToApplicationIntf(&application), &application)),
        CASE("ClockIntf", expectPointer(castToClockIntf(&clock), &clock)),
        CASE("DataPortIntf", expectPointer(castToDataPortIntf(&dataPort), &dataPort)),
        CASE("DataStoreIntf", expectPointer(castToDataStoreIntf(&dataStore), &dataStore)),
        CASE("FactoryIntf", expectPointer(castToFactoryIntf(&factory), &factory)),
        CASE("FunctionPortIntf", expectPointer(castToFunctionPortIntf(&functionPort), &functionPort)),
        CASE("InterRateDataIntf", expectPointer(castToInterRateDataIntf(&interRateData), &interRateData)),
        CASE("ModelIntf", expectPointer(castToModelIntf(&model), &model)),
        CASE("NamespaceIntf", expectPointer(castToNamespaceIntf(&nameSpace), &nameSpace)),
        CASE("OperationIntf", expectPointer(castToOperationIntf(&operation), &operation)),
        CASE("ParameterIntf", expectPointer(castToParameterIntf(&parameter), &parameter)),
        CASE("RunnableIntf", expectPointer(castToRunnableIntf(&runnable), &runnable)),
        CASE("SampleTimeIntf", expectPointer(castToSampleTimeIntf(&sampleTime), &sampleTime)),
        CASE("TaskIntf", expectPointer(castToTaskIntf(&task), &task)),
        CASE("VLDataAttributeIntf <- DataPortIntf", expectPointer(castToVLDataAttributeIntf(&dataPort), &dataPort)),
        CASE("RunnableIntf <- FunctionPortIntf",
             expectPointer(castToRunnableIntf(static_cast<NSInterface::FunctionPortIntf const*>(&functionPort)),
                           &functionPort)),
        CASE("foundation ElementIntf <- ApplicationIntf",
             expectPointer(castToElementIntf(static_cast<NSInterface::ApplicationIntf const*>(&application)),
                           &application)),
        CASE("ClassObjectIntf <- a state's pointer", expectPointer(castToClassObjectIntf(&task), &task)),
    });
    // Null answers need their own checks, since expectPointer demands a result. A clock has no
    // ModelIntf part.
    EXPECT_EQ(castToModelIntf(&clock), nullptr);
    // The null pointer is given a type by the cast; a bare nullptr would not say which interface
    // it is meant to point to.
    EXPECT_EQ(castToDataStoreIntf(static_cast<NSInterface::DataStoreIntf const*>(nullptr)), nullptr);
}

// A package handle keeps a deviant of its object's model and takes the
// object's root deviant for any other; without a root it has none.
TEST_F(Conversions, PackageResultsKeepOnlyDeviantsOfTheirObjectsModel)
{
    // One deviant to build the source with, and the one a package handle must have after the
    // conversion.
    struct Row {
        char const* name;
        Deviant given;
        Deviant expected;
    };
    // The second child shows that membership in the model decides and not equality with one
    // particular deviant. For "other model" the source is given other, the model's root is root,
    // and so the package handle ends in root, while the foundation handle in the last check stays
    // in other.
    for (Row const& row : {Row{"root", root, root}, Row{"child", child, child},
                           Row{"second child", secondChild, secondChild}, Row{"other model", other, root},
                           Row{"null deviant", Deviant(), root}}) {
        SCOPED_TRACE(row.name);
        // Built by hand and not with toGenericRef from a Model handle: such a handle would already
        // have replaced a foreign deviant by root, and the conversion would never see the given
        // one.
        Ref const element(identityOf(&model), row.given, &Q5X::objectRefManager);
        EXPECT_EQ(castToModel(element).getDeviant(), row.expected);
        // The same rule on the route from a handle. Q5X::Object is used as the source because it
        // keeps any deviant, so row.given reaches castToRunnable unchanged.
        EXPECT_EQ(castToRunnable(Q5X::Object(&runnable, row.given)).getDeviant(), row.expected);
        // The foundation's handles keep whatever they are given.
        EXPECT_EQ(castToElement(objectOf(model, row.given)).getDeviant(), row.given);
    }

    // A fresh object that never gets setRoot, unlike the clock of the fixture. Even child, which
    // the fixture's clock would keep, is dropped here, because there is neither a model to match
    // it against nor a root to fall back to.
    testsupport::TestClock rootless;
    EXPECT_EQ(castToClock(Ref(identityOf(&rootless), child, &Q5X::objectRefManager)).getDeviant(), Deviant());
}

} // namespace bindings_conversions_test
