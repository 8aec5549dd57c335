#pragma once
// The host's visitation domain: the tag key of the host's and the
// metamodel packages' interfaces.

namespace Veltrane {
struct VisitationDomain {};
} // namespace Veltrane
