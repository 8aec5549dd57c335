// Type infos of iterators and sequences: they describe no values, so every
// conversion answers an empty value.
#include "BRIX/Type.h"
#include "Q5X/IteratorType.h"
#include "Q5X/NSInterface/TypeIntf.h"
#include "Q5X/SequenceType.h"

namespace Q5X {

namespace {

// One class serves both container kinds. Instances differ only in the kind word and the element
// type, and these feed nothing but name().
class ContainerType final : public BRIX::Type {
public:
    ContainerType(char const* kind, Q5X::Type const& element) : fKind(kind), fElement(element) {}

    BRIX::any convertFromString(std::string const&) const override { return BRIX::any(); }
    std::string convertToString(BRIX::any const&) const override { return std::string(); }
    BRIX::any convertFromByteArray(std::vector<unsigned char> const&) const override { return BRIX::any(); }
    std::vector<unsigned char> convertToByteArray(BRIX::any const&) const override { return {}; }
    BRIX::any convertFromUString(std::u16string const&) const override { return BRIX::any(); }
    std::u16string convertToUString(BRIX::any const&) const override { return std::u16string(); }
    BRIX::any defaultConstruct() const override { return BRIX::any(); }
    bool isValid(BRIX::any const&) const override { return false; }
    // False even for a value compared with itself: isValid accepts no value, so there is nothing
    // to compare.
    bool isEqualTo(BRIX::any const&, BRIX::any const&) const override { return false; }
    bool isLessThan(BRIX::any const&, BRIX::any const&) const override { return false; }
    // The clone shares the kind text by pointer and copies the element type.
    BRIX::Type* clone() const override { return new ContainerType(*this); }
    std::string name() const override
    {
        // The bare kind is the whole name while the element type holds no object. With kind
        // Sequence and an element whose qualified name is Q5X.Integer, the result is
        // Sequence<Q5X.Integer>.
        std::string text = fKind;
        if (auto* element = fElement.get())
            text += "<" + element->getQualifiedName(fElement.getDeviant()).to_string() + ">";
        return text;
    }

private:
    // Not copied, so the text must outlive this object and its clones; both Create functions below
    // pass string literals.
    char const* fKind;
    Q5X::Type fElement;
};

} // namespace

BRIX::TypeInfo IteratorType::Create(Type const& elementType)
{
    return BRIX::TypeInfo(new ContainerType("Iterator", elementType), BRIX::TypeInfo::Kind::Iterator);
}

BRIX::TypeInfo SequenceType::Create(Type const& elementType)
{
    return BRIX::TypeInfo(new ContainerType("Sequence", elementType), BRIX::TypeInfo::Kind::Sequence);
}

} // namespace Q5X
