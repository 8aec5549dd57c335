// BRIX types of the runtime's attribute values. Each delegates the text,
// byte and UTF-16 forms to the BRIX built-in type of its raw value.
#include "BRIX/Type.h"
#include "Q5X/ValueHolders.h"

namespace Q5X {
namespace {

// Ties each wrapper type to the built-in type that does its conversions, with of() taking the raw
// value out. The primary template has no body, so AttributeType over a type without a
// specialization fails to compile.
template <class T> struct Raw;
template <> struct Raw<Integer> {
    using type = int;
    static int of(Integer v) { return v.value(); }
};
template <> struct Raw<Real> {
    using type = double;
    static double of(Real v) { return v.value(); }
};
template <> struct Raw<Boolean> {
    using type = bool;
    static bool of(Boolean v) { return v.value(); }
};
template <> struct Raw<String> {
    using type = std::string;
    static std::string of(String const& v) { return v.to_string(); }
};

// Each conversion to text or bytes unwraps T to its raw value first, and each conversion back
// wraps the raw result. An Integer holding 7, for example, becomes int 7, and the BRIX type of int
// writes the text.
template <class T>
class AttributeType final : public BRIX::Type {
    using R = typename Raw<T>::type;

public:
    // The raw type is looked up through a default R, not a default T: T's holder answers through
    // typeInfoOf, whose static is still being initialized while this constructor runs. The name
    // pointer is kept without a copy, so the text must outlive the type.
    explicit AttributeType(char const* name) : fName(name), fRaw(BRIX::any(R()).type()) {}

    BRIX::any convertFromString(std::string const& text) const override { return wrap(raw()->convertFromString(text)); }
    std::string convertToString(BRIX::any const& v) const override { return raw()->convertToString(unwrap(v)); }
    BRIX::any convertFromByteArray(std::vector<unsigned char> const& b) const override { return wrap(raw()->convertFromByteArray(b)); }
    std::vector<unsigned char> convertToByteArray(BRIX::any const& v) const override { return raw()->convertToByteArray(unwrap(v)); }
    BRIX::any convertFromUString(std::u16string const& t) const override { return wrap(raw()->convertFromUString(t)); }
    std::u16string convertToUString(BRIX::any const& v) const override { return raw()->convertToUString(unwrap(v)); }
    BRIX::any defaultConstruct() const override { return BRIX::any(T()); }
    bool isValid(BRIX::any const& v) const override { return v.isa<T>(); }
    // Both values must hold a T; neither this nor isLessThan asks isValid first.
    bool isEqualTo(BRIX::any const& a, BRIX::any const& b) const override { return BRIX::any_cast<T>(a) == BRIX::any_cast<T>(b); }
    bool isLessThan(BRIX::any const& a, BRIX::any const& b) const override { return BRIX::any_cast<T>(a) < BRIX::any_cast<T>(b); }
    BRIX::Type* clone() const override { return new AttributeType(fName); }
    std::string name() const override { return fName; }

private:
    BRIX::Type const* raw() const { return fRaw.type(); }
    static BRIX::any wrap(BRIX::any const& r)
    {
        // A raw result that is not an R, an empty one included, comes back as an empty value
        // instead of reaching the cast.
        if (!r.isa<R>())
            return BRIX::any();
        return BRIX::any(T(BRIX::any_cast<R>(r)));
    }
    static BRIX::any unwrap(BRIX::any const& v) { return BRIX::any(Raw<T>::of(BRIX::any_cast<T>(v))); }

    char const* fName;
    BRIX::TypeInfo fRaw;
};

// There is one record per T, made on the first call. The name given then stays, and later calls
// ignore theirs, so each T needs one fixed name.
template <class T>
BRIX::TypeInfo const& typeInfoOf(char const* name)
{
    // Leaky: value objects made at exit still answer their type.
    static auto* info = new BRIX::TypeInfo(new AttributeType<T>(name), BRIX::TypeInfo::Kind::Value);
    return *info;
}

template <class T>
bool holdsEqual(T const& mine, BRIX::any::placeholder const* other)
{
    // The static_cast below is valid only after this type test. A null or differently typed holder
    // counts as unequal.
    if (!other || !BRIX::any::sameType(*other, typeid(BRIX::any::holder<T>)))
        return false;
    return static_cast<BRIX::any::holder<T> const*>(other)->held == mine;
}

} // namespace

BRIX::TypeInfo const& stringTypeInfo() { return typeInfoOf<String>(String::kTypeName); }
BRIX::TypeInfo const& integerTypeInfo() { return typeInfoOf<Integer>(Integer::kTypeName); }
BRIX::TypeInfo const& realTypeInfo() { return typeInfoOf<Real>(Real::kTypeName); }
BRIX::TypeInfo const& booleanTypeInfo() { return typeInfoOf<Boolean>(Boolean::kTypeName); }

} // namespace Q5X

namespace BRIX {
// These specializations make a value holding a wrapper report the wrapper's own type, so an
// Integer and a plain int stay distinct.
template <> TypeInfo any::holder<Q5X::String>::type() const { return Q5X::stringTypeInfo(); }
template <> bool any::holder<Q5X::String>::equals(placeholder const* o) const { return Q5X::holdsEqual(held, o); }
template <> TypeInfo any::holder<Q5X::Integer>::type() const { return Q5X::integerTypeInfo(); }
template <> bool any::holder<Q5X::Integer>::equals(placeholder const* o) const { return Q5X::holdsEqual(held, o); }
template <> TypeInfo any::holder<Q5X::Real>::type() const { return Q5X::realTypeInfo(); }
template <> bool any::holder<Q5X::Real>::equals(placeholder const* o) const { return Q5X::holdsEqual(held, o); }
template <> TypeInfo any::holder<Q5X::Boolean>::type() const { return Q5X::booleanTypeInfo(); }
template <> bool any::holder<Q5X::Boolean>::equals(placeholder const* o) const { return Q5X::holdsEqual(held, o); }
} // namespace BRIX
