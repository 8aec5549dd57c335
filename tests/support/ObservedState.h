#pragma once
// What a caller can see of a set of objects in a set of deviants, as one
// text: per object and deviant its validity and every property of its
// package classes (its own and its package superclasses'), read through the
// reflective tables. Two equal texts mean that a call changed nothing a
// reader could tell. Objects print by their place in the observed list,
// others by address, values by type and value (reals bit-exact, texts as
// UTF-16 code units); a read that raises prints "!".
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Q5X/Exception.h"
#include "Q5X/IntrospectiveMethods.h"
#include "Q5X/NSInterface/ClassIntf.h"
#include "Q5X/NSInterface/ClassObjectIntf.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "Q5X/Values.h"
#include "Veltrane/metamodel/vlcomponent/PackageTables.h"
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"
#include "kernel/cooperativevisitor/Conversions.h"
#include "vlcomponent/ClassInterfaces.h"

namespace testsupport {

// The number of own properties of a package class, by its reflective table.
inline unsigned propertyCountOf(Q5X::IntrospectiveMethods const* table)
{
    namespace vc = ::Veltrane::metamodel::vlcomponent;
    struct Count {
        Q5X::IntrospectiveMethods const* table;
        unsigned count;
    };
    static Count const kCounts[] = {
#define QZ_METACLASS(X, x, id, count, superPackage, superId) {&vc::NSInterface::X##Intf::sIntrospectiveMethods, count},
#include "vlcomponent/ClassList.h"
    };
    for (Count const& c : kCounts)
        if (c.table == table)
            return c.count;
    return 0;
}

// The table of the package class whose metaclass is given; null for others.
inline Q5X::IntrospectiveMethods const* tableOfMetaClass(Q5X::NSInterface::ClassIntf const* metaclass)
{
    namespace vc = ::Veltrane::metamodel::vlcomponent;
    using Tables = std::unordered_map<Q5X::NSInterface::ClassIntf const*, Q5X::IntrospectiveMethods const*>;
    static Tables const tables = [] {
        Tables byClass;
#define QZ_METACLASS(X, x, id, count, superPackage, superId)                                                \
    byClass[Q5X::convertPointer<Q5X::NSInterface::ClassIntf>(vc::NSInterface::X##Intf::sIntrospectiveMethods \
                                                                 .metaclass)] = &vc::NSInterface::X##Intf::sIntrospectiveMethods;
#include "vlcomponent/ClassList.h"
        return byClass;
    }();
    auto const found = tables.find(metaclass);
    return found != tables.end() ? found->second : nullptr;
}

// The table of a class and those of its package superclasses, the class first.
inline std::vector<Q5X::IntrospectiveMethods const*> packageChainOf(Q5X::IntrospectiveMethods const* table)
{
    namespace vc = ::Veltrane::metamodel::vlcomponent;
    std::vector<Q5X::IntrospectiveMethods const*> chain;
    while (table) {
        chain.push_back(table);
        Q5X::MetaReference const* super = table->superclass;
        if (!super || super->getter != &vc::get_vlcomponent_PackageIntrospectiveMethods)
            break;
        Q5X::PackageIntrospectiveMethods const* package = super->getter();
        table = super->typeId < package->count ? package->entries[super->typeId] : nullptr;
    }
    return chain;
}

// Whether an object of the class of table is also one of the class of other.
inline bool inChain(Q5X::IntrospectiveMethods const* table, Q5X::IntrospectiveMethods const* other)
{
    for (Q5X::IntrospectiveMethods const* t : packageChainOf(table))
        if (t == other)
            return true;
    return false;
}

class ObservedState {
public:
    struct Subject {
        Q5X::NSInterface::ClassObjectIntf* object;
        Q5X::IntrospectiveMethods const* table; // the object's own class; null: validity only
    };

    ObservedState(std::vector<Subject> subjects, std::vector<Q5X::Deviant> deviants)
        : fSubjects(std::move(subjects)), fDeviants(std::move(deviants))
    {
        for (std::size_t i = 0; i < fSubjects.size(); ++i)
            fPlaces.emplace(fSubjects[i].object, i);
    }

    // Which subjects in which deviants, by their places in the two lists.
    struct Scope {
        std::vector<std::size_t> subjects;
        std::vector<std::size_t> deviants;
    };

    std::string text() const { return text(everything()); }

    std::string text(Scope const& scope) const
    {
        std::string out;
        for (std::size_t s : scope.subjects)
            for (std::size_t d : scope.deviants)
                subject(out, s, d);
        return out;
    }

    Scope everything() const
    {
        Scope all;
        for (std::size_t s = 0; s < fSubjects.size(); ++s)
            all.subjects.push_back(s);
        for (std::size_t d = 0; d < fDeviants.size(); ++d)
            all.deviants.push_back(d);
        return all;
    }

    // The given objects that are subjects, and every subject they name in
    // the given deviants: what a change of theirs there may reach.
    Scope around(std::vector<Q5X::NSInterface::ClassObjectIntf const*> const& objects,
                 std::vector<std::size_t> deviants) const
    {
        std::vector<bool> taken(fSubjects.size(), false);
        for (Q5X::NSInterface::ClassObjectIntf const* o : objects) {
            auto const at = fPlaces.find(o);
            if (at == fPlaces.end())
                continue;
            taken[at->second] = true;
            std::string ignored;
            for (std::size_t d : deviants)
                subject(ignored, at->second, d, &taken);
        }
        Scope scope{{}, std::move(deviants)};
        for (std::size_t s = 0; s < taken.size(); ++s)
            if (taken[s])
                scope.subjects.push_back(s);
        return scope;
    }

    // The place of a deviant in the list, or none.
    std::optional<std::size_t> placeOf(Q5X::Deviant d) const
    {
        for (std::size_t i = 0; i < fDeviants.size(); ++i)
            if (fDeviants[i] == d)
                return i;
        return std::nullopt;
    }

    // The lines that differ, for a failure's report.
    static std::string difference(std::string const& before, std::string const& after)
    {
        std::vector<std::string> const a = lines(before), b = lines(after);
        std::string out;
        for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
            std::string const& x = i < a.size() ? a[i] : kNone;
            std::string const& y = i < b.size() ? b[i] : kNone;
            if (x != y)
                out += "  before: " + x + "\n  after:  " + y + "\n";
        }
        return out;
    }

private:
    inline static std::string const kNone = "(none)";

    static std::vector<std::string> lines(std::string const& text)
    {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(text.substr(start, end - start));
        return out;
    }

    // named, when given, gets the places of the subjects the values name.
    void subject(std::string& out, std::size_t s, std::size_t d, std::vector<bool>* named = nullptr) const
    {
        Subject const& x = fSubjects[s];
        Q5X::Deviant const deviant = fDeviants[d];
        out += "#" + std::to_string(s) + "@" + std::to_string(d);
        bool const valid = x.object->deviant_isValid(deviant);
        out += valid ? " valid" : " gone";
        if (valid)
            for (Q5X::IntrospectiveMethods const* t : packageChainOf(x.table))
                for (unsigned id = 1; id <= propertyCountOf(t); ++id)
                    property(out, *t, x.object, deviant, id, named);
        out += '\n';
    }

    void property(std::string& out, Q5X::IntrospectiveMethods const& t, Q5X::NSInterface::ClassObjectIntf* o,
                  Q5X::Deviant d, unsigned id, std::vector<bool>* named) const
    {
        out += ' ';
        try {
            if (t.properties[id]->isMultiValued()) {
                Q5X::SequenceRef const held = t.getMultiValued(o, d, id, true);
                out += '[';
                int const n = held.isNull() ? 0 : held->generic_size(d);
                for (int i = 0; i < n; ++i) {
                    value(out, Q5X::convertElement<Q5X::Object>(held->generic_at(d, i)), named);
                    out += ',';
                }
                out += ']';
            } else if (t.hasSingleValued(o, d, id)) {
                value(out, t.getSingleValued(o, d, id), named);
            } else {
                out += '_';
            }
        } catch (Q5X::Exception const&) {
            out += '!';
        }
    }

    void value(std::string& out, Q5X::Object const& v, std::vector<bool>* named) const
    {
        char text[64];
        if (!v.get()) {
            out += '-';
            return;
        }
        auto* object = Q5X::convertPointer<Q5X::NSInterface::ClassObjectIntf>(v.get());
        if (object) {
            auto const at = fPlaces.find(object);
            if (at != fPlaces.end()) {
                out += '#' + std::to_string(at->second);
                if (named)
                    (*named)[at->second] = true;
            } else {
                std::snprintf(text, sizeof text, "%p", static_cast<void*>(object));
                out += text;
            }
            return;
        }
        auto* boxed = Q5X::convertPointer<Q5X::NSInterface::ValueObjectIntf>(v.get());
        if (!boxed) {
            out += '?';
            return;
        }
        std::string const& type = boxed->typeName();
        if (type == Q5X::Real::kTypeName) {
            double const r = Q5X::Real(v).value();
            std::uint64_t bits;
            std::memcpy(&bits, &r, sizeof bits);
            std::snprintf(text, sizeof text, "r%llx", static_cast<unsigned long long>(bits));
            out += text;
        } else if (type == Q5X::Integer::kTypeName) {
            out += 'i' + std::to_string(Q5X::Integer(v).value());
        } else if (type == Q5X::Boolean::kTypeName) {
            out += Q5X::Boolean(v).value() ? "T" : "F";
        } else if (type == Q5X::String::kTypeName) {
            out += 's';
            Q5X::String const held(v);
            for (char16_t c : held.utf16()) {
                std::snprintf(text, sizeof text, "%x.", static_cast<unsigned>(c));
                out += text;
            }
        } else if (type == ::Veltrane::metamodel::vlcomponent::SampleTimeMode::getTypeName()) {
            out += 'm' + std::to_string(::Veltrane::metamodel::vlcomponent::SampleTimeMode(v).value());
        } else {
            out += type;
        }
    }

    std::vector<Subject> fSubjects;
    std::vector<Q5X::Deviant> fDeviants;
    std::unordered_map<Q5X::NSInterface::ClassObjectIntf const*, std::size_t> fPlaces;
};

} // namespace testsupport
