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
// Adding a metaclass X (one line here at its type id, then):
// - include/mm_vlcomponent/Veltrane/metamodel/vlcomponent/NSInterface/XIntf.h:
//   the interface: accessors, VLCOMPONENT_DECLARE_INTROSPECTIVE_METHODS, its
//   base chain as a type list next to it.
// - include/.../vlcomponent/X.h: the value classes ImmutableX/X over
//   ImmutableValue/MutableValue, the slot declaration staticGetXMeta and the
//   create(model, values...) functions; their bodies in
//   metamodel/vlcomponent/VeltranemetamodelvlcomponentX.cpp, one line each
//   through CreateObject.h.
// - metamodel/vlcomponent/NSImplementation/VeltranemetamodelvlcomponentXImpl.h
//   and .cpp: the identity, one Q5X_STATE_PAIR line per level of the chain,
//   getVexoName's two dotted names, the walkers' steps in the order the
//   class's description gives them (WalkerSteps.h).
// - NSImplementation/NSDeviant/VeltranemetamodelvlcomponentXDeviantImpl.h and
//   .cpp: the state: its fields, the setter bodies through the field helpers
//   (kernel/deviant/Fields.h), internal_deviationAssign as one guarded copy
//   step per field in the property order.
// - NSMetaRegistry/VeltranemetamodelvlcomponentXMeta.cpp: the properties,
//   superclass and description, and the reflective rows (one Row per
//   property id, ReflectiveFrame.h).
// - The meta-package's creation and update orders in
//   VeltranemetamodelvlcomponentMetaPackage.cpp (superclasses first) and its
//   tag in applyTags; everything else that lists every class (slots,
//   descriptions, casts' tags, getVexoName defaults, package table, visitor
//   names, the 126 type names, the tests' metaclass table) expands this list.
// - Tests: an ObjectWorld<X> (tests/support/ObjectWorld.h) and a table of
//   writes for the access matrix (tests/package/AccessMatrix.h); the shared
//   reflective row test (tests/package/ReflectiveRows.h) with X's rows; the
//   metaclass tests pick X up from this list.
// - Bench: the class's reads, writes, create and destroy in bench/, beside
//   sampletime.cpp.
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
