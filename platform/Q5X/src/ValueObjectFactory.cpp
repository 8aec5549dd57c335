#include "Q5X/ValueObjectFactory.h"

#include <unordered_map>

#include "BRIX/Type.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/RuntimeCastSupport.h"
#include "Q5X/ValueHolders.h"

namespace Q5X {
namespace {

// A counted box of one value; valid in every deviant.
class ValueObjectImpl final : public NSInterface::ValueObjectIntf {
public:
    ValueObjectImpl(std::string const& type, BRIX::any value) : fType(type), fValue(std::move(value)) {}

    void incRef() override { ++fCount; }
    void decRef() override
    {
        if (--fCount == 0)
            delete this;
    }
    int numRef() const override { return fCount; }

    void internal_unlinkReferences(Deviant) override {}
    void internal_destroyContainment(Deviant, bool) override {}
    void destroy(Deviant) override {}
    bool deviant_isValid(Deviant) const override { return true; }
    char const* getVexoName(bool) const override { return fType.c_str(); }
    ImmutableObject getStringObject() const override { return ImmutableObject(); }

    BRIX::any value() const override { return fValue; }
    std::string const& typeName() const override { return fType; }

private:
    std::string fType;
    BRIX::any fValue;
    int fCount = 0;
};

std::unordered_map<std::string, BRIX::TypeInfo>& valueTypes()
{
    // Leaky: value objects may be made from static destructors.
    static auto* types = [] {
        auto* map = new std::unordered_map<std::string, BRIX::TypeInfo>();
        (*map)[String::kTypeName] = stringTypeInfo();
        (*map)[Integer::kTypeName] = integerTypeInfo();
        (*map)[Real::kTypeName] = realTypeInfo();
        (*map)[Boolean::kTypeName] = booleanTypeInfo();
        return map;
    }();
    return *types;
}

BRIX::Type const& typeNamed(std::string const& type)
{
    auto it = valueTypes().find(type);
    if (it == valueTypes().end() || !it->second)
        raiseTextAt("q5x/kernel/ValueObjectFactory", 62, "unknown value type " + type);
    return *it->second.type();
}

} // namespace

ValueObject ValueObjectFactory::create(std::string const& type, BRIX::any const& value)
{
    // A box whose value does not fit its type could never be unboxed.
    if (!typeNamed(type).isValid(value))
        raiseTextAt("q5x/kernel/ValueObjectFactory", 70, "value does not fit the value type " + type);
    return ValueObject(new ValueObjectImpl(type, value), Deviant());
}

ValueObject ValueObjectFactory::create(std::string const& type)
{
    return create(type, typeNamed(type).defaultConstruct());
}

// The text is read as UTF-16: one that is no valid UTF-16 (a lone
// surrogate) is refused rather than read with a replacement character.
ValueObject ValueObjectFactory::createFromString(std::string const& type, String const& text)
{
    BRIX::any value = typeNamed(type).convertFromUString(text.utf16());
    if (value.empty())
        raiseTextAt("q5x/kernel/ValueObjectFactory", 80, "cannot convert text to " + type);
    return create(type, value);
}

bool ValueObjectFactory::isValueObjectType(std::string const& type) { return valueTypes().count(type) != 0; }

void ValueObjectFactory::registerValueType(std::string const& type, BRIX::TypeInfo const& info)
{
    valueTypes()[type] = info;
}

} // namespace Q5X

namespace Q5X::NSInterface {
Q5X_DEFINE_RUNTIME_CAST_SUPPORT(ValueObjectIntf, ObjectIntf, ReferenceCountingIntf)
} // namespace Q5X::NSInterface
