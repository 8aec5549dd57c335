// The package's 15 metaclasses and its enumeration, in package type id
// order. No include guard: the includer defines
//   QZ_METACLASS(Name, name, TypeId, PropertyCount, SuperPackage, SuperTypeId)
// (name is the lower-camel spelling that the class-tag accessors carry;
// SuperPackage is Q5X, Foundation or Vlcomponent) and, where the enumeration
// counts, QZ_ENUMERATION(Name, TypeId), then includes this file, which
// undefines both. Orders of their own (meta-package creation and update) are
// lists of type ids checked against this one when they compile
// (ClassIds.h).
//
// Adding a metaclass X. Already in place for all 15: this line, the
// interface's shell with its read/write pair and cast support (NSInterface/
// XIntf.h, VeltranemetamodelvlcomponentInterfaceCasts.cpp), the description
// with its reflective rows (NSMetaRegistry/VeltranemetamodelvlcomponentX
// Meta.cpp), the meta-package's creation and update orders and tags, and
// everything that expands this list (slots, descriptions, class tags,
// getVexoName defaults, package table, visitor names, the 126 type names,
// destruction, the tests' metaclass table). Adding the class itself writes
// (SampleTime is the model; Operation and Parameter show the foundation
// levels and a one-way reference; paths below metamodel/vlcomponent/ unless
// they start with include/, tests/ or bench/):
// - include/.../vlcomponent/NSInterface/XIntf.h: the accessors and the
//   interface's Chain of bases.
// - include/.../vlcomponent/X.h: the create(model, values...) declarations
//   beside ImmutableX and X.
// - VeltranemetamodelvlcomponentX.cpp: the creates, one createObject /
//   createObjectWithId line each (kernel/identity/CreateObject.h), then the
//   values set in the order of the create's parameters.
// - NSImplementation/VeltranemetamodelvlcomponentXImpl.h: the identity over
//   IdentityObject: kClassName, the two dotted names, kIdentitySite (the
//   level pairs come from the interface's Chain), the walkers' own steps
//   (kernel/identity/WalkerSteps.h; the foundation levels' steps in
//   kernel/foundation/OperationSteps.h and DataAttributeSteps.h) in the
//   metamodel's order.
// - NSImplementation/VeltranemetamodelvlcomponentXImpl.cpp: metaClass() and
//   the interface bodies: readField / setIfChanged on the state's fields
//   (kernel/deviant/Fields.h), the ends over kernel/bodies/ (a single
//   containment: kernel/foundation/SingleContainment.h), This().
// - NSImplementation/NSDeviant/VeltranemetamodelvlcomponentXDeviantImpl.h
//   and .cpp: XValues (the fields in property order), the state over
//   StateBase and the foundation's levels (kernel/foundation/
//   ElementLevels.h, PackageLevel.h, DataAttributeBlock.h) with its
//   StateSite; internal_deviationAssign: copyValue / copyList per field in
//   property order, then the levels' and the runtime's copy steps.
// - NSMetaRegistry/VeltranemetamodelvlcomponentXMeta.cpp: the rows now
//   reach the accessors.
// - tests/: a World of testsupport::ObjectWorld<X> (tests/support/
//   ObjectWorld.h); X's table of writes for testsupport::expectAccessMatrix
//   (tests/support/AccessMatrix.h); X's properties for the shared row test
//   (tests/package/ReflectiveRows.h); X's Impl and DeviantImpl sources in
//   descriptions_fresh_tests' list (tests/CMakeLists.txt). Private headers
//   are included as "vlcomponent/...".
// - bench/: X's reads, writes, creates and destroys over the shared runners
//   (Batches.h) against same-run baselines, as in operation_parameter.cpp.
// A new metaclass beyond the 15 also needs its line here, its
// descriptions, its include in ClassInterfaces.h, its cast support line
// and its place in the meta-package's orders, which fail to compile until
// they name it.
#ifndef QZ_ENUMERATION
#define QZ_ENUMERATION(Name, TypeId)
#endif

QZ_METACLASS(Model, model, 1, 14, Foundation, 4)
QZ_METACLASS(Parameter, parameter, 2, 0, Vlcomponent, 8)
QZ_METACLASS(DataStore, dataStore, 3, 2, Vlcomponent, 8)
QZ_METACLASS(DataPort, dataPort, 4, 3, Vlcomponent, 8)
QZ_METACLASS(FunctionPort, functionPort, 5, 0, Vlcomponent, 7)
QZ_METACLASS(InterRateData, interRateData, 6, 4, Vlcomponent, 8)
QZ_METACLASS(Runnable, runnable, 7, 8, Vlcomponent, 14)
QZ_METACLASS(VLDataAttribute, vLDataAttribute, 8, 2, Foundation, 19)
QZ_METACLASS(Factory, factory, 9, 0, Q5X, 23)
QZ_METACLASS(SampleTime, sampleTime, 10, 2, Foundation, 6)
QZ_METACLASS(Application, application, 11, 4, Foundation, 25)
QZ_METACLASS(Namespace, namespace, 12, 3, Foundation, 14)
QZ_METACLASS(Task, task, 13, 2, Foundation, 15)
QZ_METACLASS(Operation, operation, 14, 3, Foundation, 2)
QZ_ENUMERATION(SampleTimeMode, 15)
QZ_METACLASS(Clock, clock, 16, 3, Foundation, 15)

#undef QZ_METACLASS
#undef QZ_ENUMERATION
