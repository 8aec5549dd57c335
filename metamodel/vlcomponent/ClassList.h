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
// Adding a metaclass X: its line is here already (all 15 have their
// descriptions); what the class's own issue writes is these files
// (SampleTime is the model; Operation and Parameter show the foundation
// levels and a one-way reference). Paths below metamodel/vlcomponent/ unless
// they start with include/, tests/ or bench/.
// - include/.../vlcomponent/NSInterface/XIntf.h: the interface: its
//   accessors, VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS, its cast support.
// - include/.../vlcomponent/X.h: ImmutableX and X over ImmutableValue and
//   MutableValue (ValueClass.h), the slot staticGetXMeta declared above
//   them, and the create(model, values...) declarations.
// - VeltranemetamodelvlcomponentX.cpp: the creates, one createObject /
//   createObjectWithId line each (kernel/identity/CreateObject.h), then the
//   values set in the Part's order.
// - NSImplementation/VeltranemetamodelvlcomponentXImpl.h: the identity over
//   IdentityObject: kClassName, the two dotted names, kIdentitySite, one
//   Q5X_STATE_PAIR per level of the interface chain, the walkers' own steps
//   (kernel/identity/WalkerSteps.h) in the Part's order.
// - NSImplementation/VeltranemetamodelvlcomponentXImpl.cpp: metaClass() and
//   the interface bodies: readField / setIfChanged on the state's fields
//   (kernel/deviant/Fields.h), This().
// - NSImplementation/NSDeviant/VeltranemetamodelvlcomponentXDeviantImpl.h
//   and .cpp: XValues (the fields in property order), the state over
//   StateBase and the levels (kernel/deviant/ElementLevels.h) with its
//   StateSite; internal_deviationAssign: copyValue / copyList per field in
//   property order, then the levels' and the runtime's copy steps.
// - NSMetaRegistry/VeltranemetamodelvlcomponentXMeta.cpp: the properties,
//   the superclass, the Description, one reflective Row per property id
//   (ReflectiveFrame.h) and the slot, create, update and destroy functions.
// - VeltranemetamodelvlcomponentInterfaceCasts.cpp: the cast support line
//   with the chain; ClassInterfaces.h: the interface's include.
// - VeltranemetamodelvlcomponentMetaPackage.cpp: X's place in kCreationOrder
//   and kUpdateOrder (superclasses first; both are checked against this
//   list) and its tag in applyTags.
// - Everything else that names every class expands this list: the slots
//   and descriptions (MetaSlots.h, MetaDescriptions.h), the class tags, the
//   getVexoName defaults, the package table, the visitor names, the 126
//   type names, destruction, and the tests' metaclass table
//   (tests/package/metaclasses_table.h).
// - tests/: a World of testsupport::ObjectWorld<X> (tests/support/
//   ObjectWorld.h); X's table of writes for testsupport::expectAccessMatrix
//   (tests/support/AccessMatrix.h); X's properties for the shared row test
//   (tests/package/ReflectiveRows.h); X's Impl and DeviantImpl sources in
//   descriptions_fresh_tests' list (tests/CMakeLists.txt). Private headers
//   are included as "vlcomponent/...".
// - bench/: X's reads, writes, creates and destroys over the shared runners
//   (Batches.h) against same-run baselines, as in operation_parameter.cpp.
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
