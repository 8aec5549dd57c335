#pragma once
// Enumeration type: an int-to-literal map. Every conversion goes through the
// two hooks convertToInt/convertFromInt, so a subclass only maps its own enum
// to and from int.
#include "BRIX/Type.h"

#include <map>
#include <string>
#include <vector>

namespace BRIX {

class EnumType : public Type {
public:
    // The literal of the value; an int without a literal as decimal text.
    any convertFromString(std::string const& text) const override;
    std::string convertToString(any const& value) const override;
    any convertFromByteArray(std::vector<unsigned char> const& bytes) const override;
    std::vector<unsigned char> convertToByteArray(any const& value) const override;
    any convertFromUString(std::u16string const& text) const override;
    std::u16string convertToUString(any const& value) const override;
    // The value of the smallest key; empty without literals.
    any defaultConstruct() const override;
    bool isEqualTo(any const& left, any const& right) const override;
    bool isLessThan(any const& left, any const& right) const override;
    ~EnumType() override;

    virtual int convertToInt(any const& value) const = 0;
    virtual any convertFromInt(int value) const = 0;

    std::map<int, std::string> const& literals() const noexcept { return fLiterals; }

protected:
    EnumType() = default;
    EnumType(EnumType const&) = default;

    std::map<int, std::string> fLiterals;
};

} // namespace BRIX
