#pragma once
// The enumeration type of one enum T. The members below have no generic body:
// the owner of T defines them as explicit specializations.
#include "BRIX/EnumType.h"
#include "BRIX/TypeInfo.h"

#include <map>
#include <string>

namespace BRIX {

template<class T>
class SpecificEnumType : public EnumType {
public:
    SpecificEnumType() {}

    bool isValid(any const& value) const override;
    Type* clone() const override;
    ~SpecificEnumType() override;
    int convertToInt(any const& value) const override;
    any convertFromInt(int value) const override;

    static TypeInfo Create(std::map<T, std::string> const& literals);
};

} // namespace BRIX
