#pragma once
// Per-interface cast tables of the cooperative visitor: the interface's own
// record and its bases, one cast function each, indexed [domain][class tag].
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "kernel/cooperativevisitor/ClassInfo.h"

namespace Q5X::CooperativeVisitor::internal {

// A counted array that never holds spare capacity: every append reallocates
// to exactly count + 1 elements. Elements are trivially copyable words.
template <class T>
class LightVector {
public:
    LightVector() = default;
    LightVector(LightVector const& o) { assign(o); }
    LightVector& operator=(LightVector const& o)
    {
        if (this != &o) {
            release();
            assign(o);
        }
        return *this;
    }
    ~LightVector() { release(); }

    unsigned size() const { return fCount; }
    T& operator[](unsigned i) { return fData[i]; }
    T const& operator[](unsigned i) const { return fData[i]; }

    void push_back(T const& value)
    {
        T* grown = allocate(fCount + 1);
        moveInto(grown);
        new (grown + fCount) T(value);
        freeOld();
        fData = grown;
        ++fCount;
    }

    // Grows to n elements, the new ones zero; never shrinks.
    void growTo(unsigned n)
    {
        if (n <= fCount)
            return;
        T* grown = allocate(n);
        moveInto(grown);
        for (unsigned i = fCount; i < n; ++i)
            new (grown + i) T();
        freeOld();
        fData = grown;
        fCount = n;
    }

private:
    static T* allocate(unsigned n)
    {
        void* p = std::malloc(sizeof(T) * n);
        if (!p)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void moveInto(T* target)
    {
        for (unsigned i = 0; i < fCount; ++i)
            new (target + i) T(std::move(fData[i]));
    }
    void freeOld()
    {
        for (unsigned i = 0; i < fCount; ++i)
            fData[i].~T();
        std::free(fData);
    }
    void release()
    {
        freeOld();
        fData = nullptr;
        fCount = 0;
    }
    void assign(LightVector const& o)
    {
        if (o.fCount == 0)
            return;
        fData = allocate(o.fCount);
        for (unsigned i = 0; i < o.fCount; ++i)
            new (fData + i) T(o.fData[i]);
        fCount = o.fCount;
    }

    T* fData = nullptr;
    unsigned fCount = 0;
};

using CastFunction = void* (*)(void*);

// The cast of a base at the object's start address.
inline void* castUnchanged(void* object) { return object; }

// The cast to a base subobject that is not at the start (a second table).
template <class From, class To>
void* castToSubobject(void* object)
{
    return static_cast<To*>(static_cast<From*>(object));
}

// Registers a built info with the module-object list of the library that
// builds it; the list's entries never delete what they hold.
using ClassMetaInfoRegistrar = void (*)(struct ClassMetaInfo*);

struct ClassMetaInfo {
    LightVector<ClassInfo> bases;
    // The cast function of each listed record, indexed [domain][class tag];
    // null where the record is not listed.
    LightVector<LightVector<CastFunction>> castIndex;

    // The own record first, then each base in table order. A record already
    // listed keeps its position and takes the newer function.
    void add(ClassInfo const& record, CastFunction fn)
    {
        bases.push_back(record);
        castIndex.growTo(record.domainTag + 1);
        LightVector<CastFunction>& row = castIndex[record.domainTag];
        row.growTo(record.classTag + 1);
        row[record.classTag] = fn;
    }

    CastFunction find(ClassInfo const& target) const
    {
        if (target.domainTag >= castIndex.size())
            return nullptr;
        LightVector<CastFunction> const& row = castIndex[target.domainTag];
        if (target.classTag >= row.size())
            return nullptr;
        return row[target.classTag];
    }

    // I::describeCasts(info) adds the own record and the bases in order.
    template <class I>
    static ClassMetaInfo* create(ClassMetaInfoRegistrar registrar)
    {
        auto* info = new ClassMetaInfo();
        if (registrar)
            registrar(info);
        I::describeCasts(*info);
        return info;
    }
};

// Marks a base that sits in a second subobject: its cast moves the pointer.
template <class B>
struct Second {
    static ClassInfo const& classInfo() { return B::classInfo(); }
};

template <class I, class B>
struct BaseCast {
    static constexpr CastFunction fn = &castUnchanged;
};
template <class I, class B>
struct BaseCast<I, Second<B>> {
    static constexpr CastFunction fn = &castToSubobject<I, B>;
};

// A cast table: the own record first, then the bases in order; every base at
// the object's start but those marked Second<>.
template <class I, class... Bases>
void describeBases(ClassMetaInfo& info)
{
    info.add(I::classInfo(), &castUnchanged);
    (info.add(Bases::classInfo(), BaseCast<I, Bases>::fn), ...);
}

// Looks up a visitor table entry with bounds checks; 0 when there is none.
inline unsigned visitEntry(VisitTable const& table, ClassInfo const& record)
{
    if (record.domainTag >= table.size())
        return 0;
    LightVector<unsigned> const& row = table[record.domainTag];
    if (record.classTag >= row.size())
        return 0;
    return row[record.classTag];
}

// The shared bodies of cast and getVisitMethod for an interface I, which
// keeps its info in I::sClassMetaInfo and names its registrar in
// I::classMetaInfoRegistrar().
// The first use builds the table, out of line: so every cast takes the
// short path without the register saves the build would cost it.
template <class I>
[[gnu::noinline, gnu::cold]] ClassMetaInfo& buildClassMetaInfo()
{
    ClassMetaInfo*& slot = I::sClassMetaInfo;
    if (!slot)
        slot = ClassMetaInfo::create<I>(I::classMetaInfoRegistrar());
    return *slot;
}
template <class I>
[[gnu::always_inline]] inline ClassMetaInfo& classMetaInfoOf()
{
    if (ClassMetaInfo* built = I::sClassMetaInfo; __builtin_expect(built != nullptr, 1))
        return *built;
    return buildClassMetaInfo<I>();
}

template <class I>
void* castObject(I const* self, ClassInfo const& target)
{
    CastFunction const fn = classMetaInfoOf<I>().find(target);
    // Most bases start where the object does: no call for those.
    if (fn == &castUnchanged)
        return const_cast<I*>(self);
    return fn ? fn(const_cast<I*>(self)) : nullptr;
}

template <class I>
std::pair<unsigned, void const*> visitObject(I const* self, VisitTable const& table)
{
    if (unsigned e = visitEntry(table, I::classInfo()))
        return {e, self};
    ClassMetaInfo const& info = classMetaInfoOf<I>();
    for (unsigned i = 1; i < info.bases.size(); ++i) {
        if (unsigned e = visitEntry(table, info.bases[i])) {
            CastFunction fn = info.find(info.bases[i]);
            return {e, fn ? fn(const_cast<I*>(self)) : nullptr};
        }
    }
    return {0, nullptr};
}

} // namespace Q5X::CooperativeVisitor::internal

// Declares the cast support of an interface: its record, its table slot and
// the two overrides that read the table.
#define Q5X_DECLARE_CAST_SUPPORT(Intf)                                                              \
public:                                                                                             \
    static ::Q5X::CooperativeVisitor::internal::ClassInfo const& classInfo();                       \
    static void describeCasts(::Q5X::CooperativeVisitor::internal::ClassMetaInfo& info);            \
    static ::Q5X::CooperativeVisitor::internal::ClassMetaInfoRegistrar classMetaInfoRegistrar();    \
    static inline ::Q5X::CooperativeVisitor::internal::ClassMetaInfo* sClassMetaInfo = nullptr;     \
    void* cast(::Q5X::CooperativeVisitor::internal::ClassInfo const& target) const override         \
    {                                                                                               \
        return ::Q5X::CooperativeVisitor::internal::castObject<Intf>(this, target);                 \
    }                                                                                               \
    std::pair<unsigned, void const*> getVisitMethod(                                                \
        ::Q5X::CooperativeVisitor::internal::VisitTable const& table) const override                \
    {                                                                                               \
        return ::Q5X::CooperativeVisitor::internal::visitObject<Intf>(this, table);                 \
    }
