/*
 * One macro, expanded once per metaclass, forward-declares the value class, aliases its mutable
 * and immutable sequence and specializes the trait holding its name parts. The aliases instantiate
 * nothing, so TaskIntf.h can declare getRunnables before it includes Runnable.h at its end.
 */
#pragma once
// The typed sequences of the package's classes and their dotted names
// ("Veltrane.metamodel.vlcomponent.SequenceOfModel"). Only declarations of
// the value classes are needed here, so interface headers can name their
// sequences without pulling in the handles.
#include "kernel/containers/sequence/SequenceRef.h"
#include "kernel/containers/sequence/multi_index/SequenceElementName.h"

// Expand it at global scope, since it opens both namespaces itself. X is both pasted and
// stringized: Task yields SequenceOfTask, ImmutableSequenceOfTask and the shortName "Task", so
// renaming a class also changes its runtime name.
#define VLCOMPONENT_DECLARE_SEQUENCES(X)                                           \
    namespace Veltrane::metamodel::vlcomponent {                                   \
    class X;                                                                       \
    using SequenceOf##X = ::Q5X::Sequence<X>;                                      \
    using ImmutableSequenceOf##X = ::Q5X::ImmutableSequence<X>;                    \
    }                                                                              \
    namespace Q5X {                                                                \
    template <>                                                                    \
    struct SequenceElementName<::Veltrane::metamodel::vlcomponent::X> {            \
        static constexpr char const* nameSpace = "Veltrane.metamodel.vlcomponent"; \
        static constexpr char const* shortName = #X;                               \
    };                                                                             \
    }

// One line for each metaclass in ClassList.h; the enumeration SampleTimeMode has none. Order is
// free, but a repeated line would define the same specialization twice and fail to compile.
VLCOMPONENT_DECLARE_SEQUENCES(Model)
VLCOMPONENT_DECLARE_SEQUENCES(Parameter)
VLCOMPONENT_DECLARE_SEQUENCES(DataStore)
VLCOMPONENT_DECLARE_SEQUENCES(DataPort)
VLCOMPONENT_DECLARE_SEQUENCES(FunctionPort)
VLCOMPONENT_DECLARE_SEQUENCES(InterRateData)
VLCOMPONENT_DECLARE_SEQUENCES(Runnable)
VLCOMPONENT_DECLARE_SEQUENCES(VLDataAttribute)
VLCOMPONENT_DECLARE_SEQUENCES(Factory)
VLCOMPONENT_DECLARE_SEQUENCES(SampleTime)
VLCOMPONENT_DECLARE_SEQUENCES(Application)
VLCOMPONENT_DECLARE_SEQUENCES(Namespace)
VLCOMPONENT_DECLARE_SEQUENCES(Task)
VLCOMPONENT_DECLARE_SEQUENCES(Operation)
VLCOMPONENT_DECLARE_SEQUENCES(Clock)

#undef VLCOMPONENT_DECLARE_SEQUENCES
