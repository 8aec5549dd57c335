#pragma once
// The runtime's attribute values. Each converts to a value object and back:
// an invalid object gives the default value, a valid object that is no value
// object raises Q5X::Exception, a value object of another type throws
// BRIX::bad_any_cast.
#include <cstdint>
#include <string>

#include "Q5X/Handles.h"

namespace Q5X {

// A UTF-16 text plus a lazily made 8-bit copy.
class String {
public:
    String() = default;
    String(char const* text);
    String(std::string const& text);
    explicit String(std::u16string text) : fText(std::move(text)) {}
    explicit String(Object const& object);
    String(String const& o) : fText(o.fText) {}
    String(String&& o) noexcept : fText(std::move(o.fText)), fEightBit(o.fEightBit) { o.fEightBit = nullptr; }
    ~String();
    String& operator=(String const& o);
    String& operator=(String&& o) noexcept;

    std::string to_string() const;
    // The 8-bit copy, made on first use and kept until the text changes.
    char const* c_str() const;
    std::u16string const& utf16() const { return fText; }
    bool empty() const { return fText.empty(); }

    // Comparison of the 16-bit code units.
    bool operator==(String const& o) const { return fText == o.fText; }
    bool operator!=(String const& o) const { return fText != o.fText; }
    bool operator<(String const& o) const { return fText < o.fText; }

    operator Object() const;

    static char const* const kTypeName;

private:
    void dropEightBit() noexcept;

    std::u16string fText;
    mutable char* fEightBit = nullptr;
};

class Integer {
public:
    Integer(std::int32_t value = 0) : fValue(value) {}
    explicit Integer(Object const& object);
    operator std::int32_t() const { return fValue; }
    std::int32_t value() const { return fValue; }
    operator Object() const;
    static char const* const kTypeName;

private:
    std::int32_t fValue;
};

// Compared as a double: a NaN is never equal, not even to itself.
class Real {
public:
    Real(double value = 0.0) : fValue(value) {}
    explicit Real(Object const& object);
    operator double() const { return fValue; }
    double value() const { return fValue; }
    operator Object() const;
    static char const* const kTypeName;

private:
    double fValue;
};

class Boolean {
public:
    Boolean(bool value = false) : fValue(value) {}
    explicit Boolean(Object const& object);
    operator bool() const { return fValue; }
    bool value() const { return fValue; }
    operator Object() const;
    static char const* const kTypeName;

private:
    bool fValue;
};

// A tool's private information on an object; ordered and compared by both texts.
struct ExternalToolInfo {
    String tool;
    String info;
    bool operator==(ExternalToolInfo const& o) const { return tool == o.tool && info == o.info; }
    bool operator!=(ExternalToolInfo const& o) const { return !(*this == o); }
    bool operator<(ExternalToolInfo const& o) const
    {
        return tool < o.tool || (tool == o.tool && info < o.info);
    }
};

} // namespace Q5X

// The object handle the values convert to and from, complete for their
// callers (its header includes this one).
#include "Q5X/NSInterface/ObjectIntf.h"
