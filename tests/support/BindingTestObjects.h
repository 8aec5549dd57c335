#pragma once
// Objects for the binding tests: besides the package's test objects,
// test-only subclasses of the foundation's and the runtime's interfaces that
// fill the pure operations with nothing. They count their references (and
// never delete themselves: the tests own them) and cast through their
// interface's own table. Also a view whose elements carry a deviant of their
// own, and the deviants of two models.
#include <string>
#include <utility>
#include <vector>

#include "Q5X/DeviantImpl.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/EnumerationIntf.h"
#include "Q5X/NSInterface/PackageIntf.h"
#include "Q5X/NSInterface/PropertyIntf.h"
#include "Q5X/NSInterface/StereotypeObjectIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/Values.h"
#include "Q5X/views/ComputedSequence.h"
#include "PackageTestObjects.h"
#include "Veltrane/metamodel/vlcomponent/Conversions.h"

namespace bindingtest {

using Q5X::Deviant;

template <class I>
class Counted : public I {
public:
    void incRef() override { ++fCount; }
    void decRef() override { --fCount; }
    int numRef() const override { return fCount; }

    bool deviant_isValid(Deviant) const override { return true; }

    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    Q5X::ImmutableObject getStringObject() const override { return {}; }

private:
    int fCount = 0;
};

template <class I>
class TestObject : public Counted<I> {
public:
    Q5X::ImmutableClass getMetaClass() const override { return {}; }
};

// The runtime's named elements also name themselves.
template <class I>
class TestNamedObject : public TestObject<I> {
public:
    void setName(Deviant, Q5X::String const&) override {}
    Q5X::String getName(Deviant) const override { return {}; }
};

class TestRuntimeClass final : public TestNamedObject<Q5X::NSInterface::ClassIntf> {
public:
    Q5X::Package getPackage(Deviant) const override { return {}; }
    Q5X::Sequence<Q5X::Property> getOwnedProperties(Deviant) override { return {}; }
};

class TestEnumeration final : public TestNamedObject<Q5X::NSInterface::EnumerationIntf> {
public:
    void setPackage(Deviant, Q5X::Package const&) override {}
    Q5X::Package getPackage(Deviant) const override { return {}; }
    Q5X::Sequence<Q5X::EnumerationLiteral> getLiterals(Deviant) override { return {}; }
};

class TestRuntimePackage final : public TestNamedObject<Q5X::NSInterface::PackageIntf> {
public:
    void setNestingPackage(Deviant, Q5X::Package const&) override {}
    Q5X::Package getNestingPackage(Deviant) const override { return {}; }
    Q5X::Sequence<Q5X::Package> getNestedPackages(Deviant) override { return {}; }
    Q5X::Sequence<Q5X::Type> getTypes(Deviant) override { return {}; }
};

using TestProperty = TestNamedObject<Q5X::NSInterface::PropertyIntf>;

class TestValueObject final : public Counted<Q5X::NSInterface::ValueObjectIntf> {
public:
    BRIX::any value() const override { return {}; }
    std::string const& typeName() const override { return fTypeName; }

private:
    std::string fTypeName = "Test.Value";
};

namespace fnd = ::Veltrane::metamodel::foundation;

using testsupport::TestApplication;
using testsupport::TestClock;
using testsupport::TestDataPort;
using testsupport::TestDataStore;
using testsupport::TestFactory;
using testsupport::TestFunctionPort;
using testsupport::TestInterRateData;
using testsupport::TestModel;
using testsupport::TestNamespace;
using testsupport::TestOperation;
using testsupport::TestParameter;
using testsupport::TestRunnable;
using testsupport::TestSampleTime;
using testsupport::TestTask;

using TestPackageableElement = TestObject<fnd::NSInterface::PackageableElementIntf>;
using TestComment = TestObject<fnd::NSInterface::CommentIntf>;
using TestDependency = TestObject<fnd::NSInterface::DependencyIntf>;
using TestDomain = TestObject<fnd::NSInterface::DomainIntf>;
using TestElementImport = TestObject<fnd::NSInterface::ElementImportIntf>;
using TestPackageImport = TestObject<fnd::NSInterface::PackageImportIntf>;
using TestNamespaceImport = TestObject<fnd::NSInterface::NamespaceImportIntf>;
using TestFoundationParameter = TestObject<fnd::NSInterface::ParameterIntf>;
using TestValueType = TestObject<fnd::NSInterface::ValueTypeIntf>;
using TestStereotype = TestObject<Q5X::NSInterface::StereotypeObjectIntf>;

// The object behind a handle or pointer, as the counting interface: what a
// sequence element holds and what tells two views of one object apart.
template <class P>
Q5X::ReferenceCountingIntf* identityOf(P const* p)
{
    return Q5X::convertPointer<Q5X::ReferenceCountingIntf>(p);
}
template <class H>
Q5X::ReferenceCountingIntf* identityOfHandle(H const& h)
{
    return identityOf(h.get());
}

// Root and a second deviant of one model, a third deviant of it, and the
// root of another model.
struct TwoModels {
    Q5X::DeviantImpl rootImpl, childImpl, secondChildImpl, otherImpl;
    Deviant root{&rootImpl}, child{&childImpl}, secondChild{&secondChildImpl}, other{&otherImpl};

    TwoModels()
    {
        rootImpl.root = &rootImpl;
        childImpl.id = 1;
        childImpl.root = &rootImpl;
        secondChildImpl.id = 2;
        secondChildImpl.root = &rootImpl;
        otherImpl.root = &otherImpl;
    }
};

// A counted view over fixed elements that answers each element with the
// deviant it was given, whatever deviant it is asked in.
class ListView final : public Q5X::ComputedSequence {
public:
    explicit ListView(std::vector<Q5X::Generic::Ref> elements) : fElements(std::move(elements)) {}

    int generic_size(Deviant) const override { return static_cast<int>(fElements.size()); }
    Q5X::Generic::Ref generic_at(Deviant, int index) const override { return fElements.at(index); }

private:
    std::vector<Q5X::Generic::Ref> fElements;
};

} // namespace bindingtest
