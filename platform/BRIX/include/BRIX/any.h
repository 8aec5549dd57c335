#pragma once
// Type-erased value: owns one holder or none.
#include "BRIX/TypeInfo.h"
#include "BRIX/bad_any_cast.h"

#include <cstring>
#include <string>
#include <typeinfo>
#include <utility>

namespace BRIX {

class any {
public:
    class placeholder {
    public:
        placeholder() = default;
        placeholder(placeholder const&) = delete;
        placeholder& operator=(placeholder const&) = delete;
        virtual ~placeholder();
        virtual int pointerLevel() const;
        virtual TypeInfo type() const = 0;
        virtual placeholder* clone() const = 0;
        virtual bool equals(placeholder const* other) const = 0;
    };

    // type() and equals() have no generic body: each value type defines them
    // as explicit specializations (the built-ins below, the package its own).
    template<class T>
    class holder : public placeholder {
    public:
        explicit holder(T const& value) : held(value) {}
        TypeInfo type() const override;
        placeholder* clone() const override { return new holder(held); }
        bool equals(placeholder const* other) const override;

        T held;
    };

    any() noexcept = default;
    template<class T>
    any(T const& value) : fHolder(new holder<T>(value)) {}
    any(any const& other) : fHolder(other.fHolder ? other.fHolder->clone() : nullptr) {}
    any(any&& other) noexcept : fHolder(other.fHolder) { other.fHolder = nullptr; }
    ~any() { delete fHolder; }

    any& operator=(any const& other)
    {
        any(other).swap(*this);
        return *this;
    }
    any& operator=(any&& other) noexcept
    {
        any(std::move(other)).swap(*this);
        return *this;
    }
    void swap(any& other) noexcept { std::swap(fHolder, other.fHolder); }

    bool empty() const noexcept { return fHolder == nullptr; }

    template<class T>
    bool isa() const noexcept
    {
        return fHolder && fHolder->pointerLevel() == 0 && sameType(*fHolder, typeid(holder<T>));
    }

    // Two empty anys are equal; otherwise the holders decide.
    bool equals(any const& other) const;

    // The held value's type info; empty without a holder.
    TypeInfo type() const;

    // Compares mangled names, not type_info addresses, so that holders made
    // in different shared objects still match.
    static bool sameType(placeholder const& p, std::type_info const& t) noexcept
    {
        std::type_info const& own = typeid(p);
        return own.name() == t.name() || std::strcmp(own.name(), t.name()) == 0;
    }

private:
    template<class T>
    friend T any_cast(any const& value);

    placeholder* fHolder = nullptr;
};

template<class T>
T any_cast(any const& value)
{
    if (!value.isa<T>())
        throw bad_any_cast();
    return static_cast<any::holder<T> const*>(value.fHolder)->held;
}

// The built-in value types; their bodies are in the library.
template<> TypeInfo any::holder<int>::type() const;
template<> bool any::holder<int>::equals(placeholder const* other) const;
template<> TypeInfo any::holder<double>::type() const;
template<> bool any::holder<double>::equals(placeholder const* other) const;
template<> TypeInfo any::holder<bool>::type() const;
template<> bool any::holder<bool>::equals(placeholder const* other) const;
template<> TypeInfo any::holder<std::string>::type() const;
template<> bool any::holder<std::string>::equals(placeholder const* other) const;

} // namespace BRIX
