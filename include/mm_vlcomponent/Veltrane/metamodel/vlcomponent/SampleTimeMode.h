#pragma once
// The mode of a sample time: one of five literals, PERIODIC by default. It
// describes itself to BRIX as an enumeration type and to the runtime as a
// value-object type.
#include <cstdint>
#include <map>
#include <string>

#include "BRIX/SpecificEnumType.h"
#include "BRIX/any.h"
#include "Q5X/Handles.h"
#include "Q5X/NSInterface/DataTypeIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/Values.h"

namespace Veltrane::metamodel::vlcomponent {

class SampleTimeMode {
public:
    // The fixed underlying type makes every int a valid value: values are
    // taken unchecked, so 8 or -1 must survive a store and a load.
    enum Value : std::int32_t { PERIODIC = 0, APERIODIC = 1, CONSTANT = 2, CONTINUOUS = 3, INHERITED = 4 };

    SampleTimeMode() = default;
    // Any value is taken; there is no range check.
    SampleTimeMode(Value value) : fValue(value) {}
    SampleTimeMode(int value) : fValue(static_cast<Value>(value)) {}
    // PERIODIC for a null handle; otherwise the boxed value (BRIX::bad_any_cast
    // when the value object holds another type).
    explicit SampleTimeMode(Q5X::ValueObject const& value);
    explicit SampleTimeMode(Q5X::ImmutableValueObject const& value);
    // PERIODIC for an invalid handle; a valid object that is no value object
    // raises Q5X::Exception.
    explicit SampleTimeMode(Q5X::Object const& object);
    explicit SampleTimeMode(Q5X::ImmutableObject const& object);

    Value value() const { return fValue; }
    bool operator==(SampleTimeMode const& o) const { return fValue == o.fValue; }
    bool operator!=(SampleTimeMode const& o) const { return fValue != o.fValue; }
    bool operator<(SampleTimeMode const& o) const { return fValue < o.fValue; }

    static std::string getTypeName();
    static Q5X::ImmutableDataType MetaDataType();
    Q5X::ImmutableDataType getMetaDataType() const;
    // A copy of the literal map, filled on first use.
    static std::map<SampleTimeMode, std::string> getLiterals();
    static BRIX::TypeInfo const& getTypeInfo();

    Q5X::String toString() const;
    // Throws BRIX::bad_any_cast for a text that is none of the literals.
    static SampleTimeMode fromString(std::string const& text);

    operator Q5X::ValueObject() const;
    operator Q5X::Object() const;

private:
    Value fValue = PERIODIC;
};

} // namespace Veltrane::metamodel::vlcomponent

namespace BRIX {
using VlcSampleTimeMode = Veltrane::metamodel::vlcomponent::SampleTimeMode;
template <> TypeInfo any::holder<VlcSampleTimeMode>::type() const;
template <> bool any::holder<VlcSampleTimeMode>::equals(placeholder const* other) const;
template <> bool SpecificEnumType<VlcSampleTimeMode>::isValid(any const& value) const;
template <> Type* SpecificEnumType<VlcSampleTimeMode>::clone() const;
template <> SpecificEnumType<VlcSampleTimeMode>::~SpecificEnumType();
template <> int SpecificEnumType<VlcSampleTimeMode>::convertToInt(any const& value) const;
template <> any SpecificEnumType<VlcSampleTimeMode>::convertFromInt(int value) const;
template <> TypeInfo SpecificEnumType<VlcSampleTimeMode>::Create(std::map<VlcSampleTimeMode, std::string> const& literals);
} // namespace BRIX
