#pragma once
// Class information of an interface: {domain tag, class tag}, and the tags.
#include <typeinfo>

namespace Q5X {
struct VisitationDomain {};
namespace CooperativeVisitor::internal {

struct RootVisitationDomain {};

// Stable for the process, dense and small per domain.
unsigned GetTag(std::type_info const& cls, std::type_info const& domain);

struct ClassInfo {
    unsigned domainTag;
    unsigned classTag;
    bool operator==(ClassInfo const& o) const { return domainTag == o.domainTag && classTag == o.classTag; }
    bool operator!=(ClassInfo const& o) const { return !(*this == o); }
};

void BindTagToName(ClassInfo const& info, char const* name);

template <class T> class LightVector;
using VisitTable = LightVector<LightVector<unsigned>>;

} // namespace CooperativeVisitor::internal

// The runtime's own domain tag.
inline unsigned q5xVisitationDomainTag()
{
    static unsigned const tag = CooperativeVisitor::internal::GetTag(
        typeid(VisitationDomain), typeid(CooperativeVisitor::internal::RootVisitationDomain));
    return tag;
}

// Class information of a runtime interface I, in the runtime's domain.
template <class I>
CooperativeVisitor::internal::ClassInfo makeQ5XClassInfo()
{
    return {q5xVisitationDomainTag(), CooperativeVisitor::internal::GetTag(typeid(I), typeid(VisitationDomain))};
}

} // namespace Q5X
