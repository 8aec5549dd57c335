#pragma once
// A value type as the conversion layer sees it: text, bytes and UTF-16 forms,
// default value, validity and ordering of the anys it describes.
#include "BRIX/TypeInfo.h"
#include "BRIX/any.h"

#include <string>
#include <vector>

namespace BRIX {

class Type {
public:
    Type() = default;
    Type(Type const&) = default;
    Type& operator=(Type const&) = delete;

    virtual any convertFromString(std::string const& text) const = 0;
    virtual std::string convertToString(any const& value) const = 0;
    virtual any convertFromByteArray(std::vector<unsigned char> const& bytes) const = 0;
    virtual std::vector<unsigned char> convertToByteArray(any const& value) const = 0;
    virtual any convertFromUString(std::u16string const& text) const = 0;
    virtual std::u16string convertToUString(any const& value) const = 0;
    virtual any defaultConstruct() const = 0;
    virtual bool isValid(any const& value) const = 0;
    virtual bool isEqualTo(any const& left, any const& right) const = 0;
    virtual bool isLessThan(any const& left, any const& right) const = 0;
    virtual Type* clone() const = 0;
    virtual ~Type();
    virtual std::string name() const;

    // Takes ownership of type: Enum kind for an EnumType, Value otherwise.
    static TypeInfo CreateTypeInfo(Type* type);
};

} // namespace BRIX
