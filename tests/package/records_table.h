/*
 * Lists the expected property records as constant data for tests to compare with, and contains no
 * logic. Each row is filled by position and identified by its owner and id together. Ids count up
 * from 1 within an owner, but the owners are not in numeric order, so a search must not assume
 * sorted rows. References between properties are triples of package, type and property. Opposites
 * are entered on both sides: {7, 1} names {4, 1} and {4, 1} names {7, 1}, so a change to one row
 * needs the matching change in the other.
 */
#pragma once
// The 50 property records of the package as its property tables give them,
// by owning class (package type id) and property id.
#include <cstdint>

namespace records_table {

// Tells apart type ids that repeat between packages. Owners carry no such tag, as they all belong
// to the package under test.
enum PackageOf { kVlc, kFnd, kQ5X };

// A class (property 0) or a property of one of the three packages; type 0
// stands for "none".
struct Ref {
    // Needed to read the type id: 14 under kVlc is the type of "initialize", while {kFnd, 14, 1}
    // points into a different package.
    PackageOf package;
    // Test this field for "none", not the package: an empty {} sets the package to its first
    // value, kVlc, which looks like a real one.
    std::uint32_t typeId;
    // Every filled reference in the table names a property, so this is nonzero wherever the type
    // id is.
    std::uint32_t propertyId;
};

// A plain aggregate filled by position. Inserting or reordering a field means changing all rows,
// and neighbours of similar type can be swapped without a compile error.
struct ExpectedRecord {
    // Type id of the class that declares the property, not of the property's value.
    std::uint32_t owner;
    // Unique only within the owner: id 1 occurs once for each of the twelve owners.
    std::uint32_t id;
    // No key on its own, since "Runnable" appears under owners 13 and 4. Case matters too: owner 7
    // has "sampleTime", owner 4 has "SampleTime".
    char const* name;
    // Package of the value's type. It must be read together with typeId, for example kFnd with 20
    // for the namespace's "Type".
    PackageOf typePackage;
    // For a reference between classes of this package it equals the owner number of the target's
    // rows: "dataPort" has type 4, and the rows of owner 4 describe that class.
    std::uint32_t typeId;
    // Smallest number of values. 0 lets the property be absent, as for "task" with 0 to 1;
    // "checksum" has 4 to 4 and so a fixed length.
    std::uint32_t lower;
    // Signed because -1 marks a list without an upper limit. Compared as unsigned it would turn
    // into 4294967295, so check for -1 first.
    std::int32_t upper;
    // True on exactly those rows that also fill subsets. Two properties of one type can differ:
    // "functionInport" is composite, "functionOutport" is not, and both have type 5.
    bool composite;
    // Written as text whatever the property's type, such as "true" for a flag or "PERIODIC" for a
    // mode. Compare the characters, not the pointers.
    char const* defaultLiteral;
    // 1 on the three rows of owner 14, whose documentation calls them private, and 0 on all
    // others.
    std::uint32_t visibility;
    // Any string here, blank or not, marks the row as an association end. Check for null before
    // building a std::string from it. The filled names join owner, type and property, as in
    // A_implicit_Namespace_DataStore_DataStore.
    char const* associationName;      // null on attributes
    // An end has either this string or a filled opposite, never both; an attribute has neither.
    // "functionPort" gives "runnable", and "SpawnedTask" gives "clock".
    char const* implicitOppositeName; // null on attributes and on ends with an opposite
    // The other end of a two-way association. Its type equals this row's type: "dsRead" has type 3
    // and names {kVlc, 3, 2}, which names {kVlc, 7, 3} in return.
    Ref opposite;
    // Several rows may share one target: "functionInport", "runnable", "initialize" and
    // "terminate" all name {kFnd, 4, 1}. The targets lie in the other two packages, so they have
    // no row here.
    Ref subsets;
    // Filled on one row only, the "Type" of owner 8. The rows of owner 14 speak of redefinition in
    // their documentation but leave this empty.
    Ref redefines;
    // Kept to the letter, including spelling and a blank before a line break, because a comparison
    // sees each character. Adjacent literals are joined without a separator, so the space that
    // ends a piece belongs to the text.
    char const* documentation; // null where there is none
};

// owner, id, name, type, bounds, composite, default, visibility, association,
// implicit opposite, opposite, subsets, redefines, documentation
inline constexpr ExpectedRecord kRecords[] = {
    {11, 1, "Model", kVlc, 1, 1, -1, true, "", 0, "", "", {}, {kFnd, 14, 1}, {},
     "Model(s) in the package."},
    {11, 2, "GlobalNamespace", kVlc, 12, 1, 1, true, "", 0, "", "", {}, {kFnd, 14, 1}, {},
     "The global namespace used by the package. Potential to add more namespaces in the "
     "future."},
    {11, 3, "Clock", kVlc, 16, 0, -1, true, "", 0, "", "", {}, {kFnd, 14, 1}, {},
     nullptr},
    {11, 4, "Task", kVlc, 13, 0, -1, false, "", 0, "", "", {}, {}, {},
     nullptr},
    {1, 1, "ownedParameter", kVlc, 2, 0, -1, true, "", 0, "", "", {}, {kQ5X, 13, 4}, {},
     "Parameter owned by this model. \n\n"
     "Currently (in k4r and prior), when parameter inlining is off, the model owns all "
     "its parameters. These parameters cannot be shared across models."},
    {1, 2, "globalParameter", kVlc, 2, 0, -1, false, "", 0, "", "", {}, {}, {},
     "Global Parameter referenced by this model. \n\n"
     "Currently (in k4r and prior), when parameter inlining is on, the model references "
     "the parameter defined in a workspace. The parameters can be shared across models."},
    {1, 3, "parameterArgument", kVlc, 2, 0, -1, true, "", 0, "", "", {}, {kQ5X, 13, 4}, {},
     "Parameter passed as argument to the model. \n\n"
     "Currently (in k4r and prior), only model referencing allows a parameter to be "
     "passed as an argument. In other words, this is a model-instance specific parameter."},
    {1, 4, "globalDataStore", kVlc, 3, 0, -1, false, "", 0, "", "", {}, {}, {},
     "Data Stores referenced by this model."},
    {1, 5, "inport", kVlc, 4, 0, -1, true, "", 0, "", "", {}, {kQ5X, 13, 4}, {},
     "Inport to the model."},
    {1, 6, "outport", kVlc, 4, 0, -1, true, "", 0, "", "", {}, {kQ5X, 13, 4}, {},
     "Outport to the model."},
    {1, 7, "functionInport", kVlc, 5, 0, -1, true, "", 0, "", "", {}, {kFnd, 4, 1}, {},
     "A fcn-call typed inport to the model."},
    {1, 8, "functionOutport", kVlc, 5, 0, -1, false, "", 0, "", "", {}, {}, {},
     "A fcn-call typed outport to the model.\n\n"
     "The current client-server call could also be represented by this port."},
    {1, 9, "interRateSignal", kVlc, 6, 0, -1, true, "", 0, "", "", {}, {kQ5X, 13, 4}, {},
     "Any inter-rate data owned by the model."},
    {1, 10, "runnable", kVlc, 7, 1, -1, true, "", 0, "", "", {}, {kFnd, 4, 1}, {},
     "The rate groups that comprise this model."},
    {1, 11, "checksum", kQ5X, 33, 4, 4, false, "", 0, nullptr, nullptr, {}, {}, {},
     "The unique checksum computed by compiling the model."},
    {1, 12, "initialize", kVlc, 14, 1, 1, true, "", 0, "", "", {}, {kFnd, 4, 1}, {},
     "The behavior that represents initialization of the model."},
    {1, 13, "terminate", kVlc, 14, 0, 1, true, "", 0, "", "", {}, {kFnd, 4, 1}, {},
     "The behavior that represents terminate of the model."},
    {1, 14, "sampleTime", kVlc, 10, 1, -1, false, "", 0, "A_implicit_Model_SampleTime_sampleTime", "", {}, {}, {},
     "The sample times present in the model."},
    {12, 1, "Type", kFnd, 20, 0, -1, true, "", 0, "A_implicit_Namespace_ValueType_Type", "", {}, {kFnd, 11, 3}, {},
     "Types owned by the namespace. In the context of a given model, these types can be "
     "accessed by its features (ports, parameters)"},
    {12, 2, "Parameter", kVlc, 2, 0, -1, true, "", 0,
     "A_implicit_Namespace_Parameter_Parameter", "", {}, {kFnd, 11, 3}, {},
     "Parameters owned by the namespace. In the context of a given model, these "
     "parameters can be accessed as globalParameter."},
    {12, 3, "DataStore", kVlc, 3, 0, -1, true, "", 0,
     "A_implicit_Namespace_DataStore_DataStore", "", {}, {kFnd, 11, 3}, {},
     "Data Stores owned by the namespace. In the context of a given model, these "
     "parameters can be accessed as globalDataStores."},
    {14, 1, "body", kQ5X, 29, 1, 1, false, "", 1, nullptr, nullptr, {}, {}, {},
     "Redefined as private property. Cannot specify the body as text. It can only be "
     "specified in Veltrane environment."},
    {14, 2, "language", kQ5X, 29, 1, 1, false, "", 1, nullptr, nullptr, {}, {}, {},
     "Redefined as private property. Language is not needed."},
    {14, 3, "isStatic", kQ5X, 28, 1, 1, false, "false", 1, nullptr, nullptr, {}, {}, {},
     "Redefined as private property. All behaviors are instance specific"},
    {7, 1, "dataPort", kVlc, 4, 0, -1, false, "", 0, "", nullptr, {kVlc, 4, 1}, {}, {},
     "DataPorts accessed by this rate group."},
    {7, 2, "dsWrite", kVlc, 3, 0, -1, false, "", 0, "", nullptr, {kVlc, 3, 1}, {}, {},
     "Data stores written in this rate group."},
    {7, 3, "dsRead", kVlc, 3, 0, -1, false, "", 0, "", nullptr, {kVlc, 3, 2}, {}, {},
     "Data stores read by this rate group."},
    {7, 4, "irRead", kVlc, 6, 0, -1, false, "", 0, "", nullptr, {kVlc, 6, 1}, {}, {},
     "Inter rate data/signals read by this rate group."},
    {7, 5, "irWrite", kVlc, 6, 0, -1, false, "", 0, "", nullptr, {kVlc, 6, 2}, {}, {},
     "inter rate data/signals written by this rate group."},
    {7, 6, "task", kVlc, 13, 0, 1, false, "", 0, "", nullptr, {kVlc, 13, 1}, {}, {},
     "The deployment attributes of this Runnable as described by a task."},
    {7, 7, "sampleTime", kVlc, 10, 1, 1, false, "", 0, "", "", {}, {}, {},
     nullptr},
    {7, 8, "functionPort", kVlc, 5, 0, -1, true, "", 0, "", "runnable", {}, {kQ5X, 13, 4}, {},
     nullptr},
    {13, 1, "Runnable", kVlc, 7, 0, -1, false, "", 0, "", nullptr, {kVlc, 7, 6}, {}, {},
     "The associated rate-group."},
    {13, 2, "Priority", kQ5X, 33, 1, 1, false, "", 0, nullptr, nullptr, {}, {}, {},
     "The priority of this task. Helps to determine if the associated Runnable is "
     "preemptible."},
    {16, 1, "TickSize", kQ5X, 32, 1, 1, false, "", 0, nullptr, nullptr, {}, {}, {},
     nullptr},
    {16, 2, "LifeSpan", kQ5X, 32, 1, 1, false, "", 0, nullptr, nullptr, {}, {}, {},
     nullptr},
    {16, 3, "SpawnedTask", kVlc, 13, 0, -1, true, "", 0, "", "clock", {}, {kQ5X, 13, 4}, {},
     nullptr},
    {10, 1, "Mode", kVlc, 15, 1, 1, false, "PERIODIC", 0, nullptr, nullptr, {}, {}, {},
     "Mode - PERIODIC | ASYNCHRONOUS | CONTINUOUS | CONSTANT | INHERITED"},
    {10, 2, "Period", kQ5X, 32, 1, 1, false, "", 0, nullptr, nullptr, {}, {}, {},
     "The sample time period."},
    {8, 1, "QID", kQ5X, 29, 1, 1, false, "", 0, nullptr, nullptr, {}, {}, {},
     "The peristent ID corresponding to the data entity. Note QID is-a Veltrane URL."},
    {8, 2, "Type", kFnd, 20, 1, 1, false, "", 0,
     "A_implicit_VLDataAttribute_ValueType_Type", "", {}, {}, {kFnd, 18, 1},
     "The type associated with the data."},
    {3, 1, "WriterGroup", kVlc, 7, 0, 1, false, "", 0, "", nullptr, {kVlc, 7, 2}, {}, {},
     "The Runnable which writes to the DataStore. Can be atmost one Runnable. \n\n"
     "Note: Although, Veltrane supports multi-write DataStores, this metamodel is "
     "restricting that use-case. The restriction can be relaxed in future."},
    {3, 2, "ReaderGroup", kVlc, 7, 0, -1, false, "", 0, "", nullptr, {kVlc, 7, 3}, {}, {},
     "The Runnable(s) which read the DataStore value."},
    {4, 1, "Runnable", kVlc, 7, 1, 1, false, "", 0, "", nullptr, {kVlc, 7, 1}, {}, {},
     "The entry-point Runnable which accesses the DataPort. Only one Runnable can access "
     "a DataPort."},
    {4, 2, "SampleTime", kVlc, 10, 1, 1, false, "", 0, "", "", {}, {}, {},
     "The sample time at which the port is accessed. Inports are read at rate specified "
     "via the SampleTimeDescriptor. Outports are written at rate specified via the "
     "SampleTimeDescriptor. \n\n"
     "Note, DataPorts don't have hybrid sample times."},
    {4, 3, "IsFrame", kQ5X, 28, 1, 1, false, "false", 0, nullptr, nullptr, {}, {}, {},
     "Hidden in VEXO. A property to provide obsolete-but-needed characterisitc of a data "
     "port."},
    {6, 1, "ReaderGroup", kVlc, 7, 1, 1, false, "", 0, "", nullptr, {kVlc, 7, 4}, {}, {},
     nullptr},
    {6, 2, "WriterGroup", kVlc, 7, 1, 1, false, "", 0, "", nullptr, {kVlc, 7, 5}, {}, {},
     nullptr},
    {6, 3, "RequireDataIntegrity", kQ5X, 28, 1, 1, false, "true", 0, nullptr, nullptr, {}, {}, {},
     "When true, data-integrity specifies that, from the point of view of the reader, the "
     "data must not been modified by the writer if it preempts the reader during its "
     "execution step.\n\n"
     "This is typically relevant when the writer behavior is executed at a highest rate "
     "than the reader behavior."},
    {6, 4, "RequireDeterministicTransfer", kQ5X, 28, 1, 1, false, "true", 0, nullptr, nullptr, {}, {}, {},
     "This allows for requiring a stronger protection mechanism above data-integrity if "
     "and only if the reader and writer behaviors are periodic and their period are "
     "integer multiple of each other.\n\n"
     "When true, deterministic-transfer implies that the sequence of data values must not "
     "depend on any temporarily preemption of one behavior by the other.\n\n"
     "This typically applies when the reader is execution at a higher rate than the "
     "writer, in which case it can be used to force the reader to consumer inter-rate "
     "data at the slower rate of the writer, ensuring an overall deterministic behavior "
     "at the cots of a slower responsiveness of the fast reader."},
};

} // namespace records_table
