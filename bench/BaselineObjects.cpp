#include "BaselineObjects.h"

namespace qzbench {

namespace {
class FieldValueSource final : public ValueSource {
public:
    explicit FieldValueSource(std::uint32_t value) : fValue(value) {}
    std::uint32_t value() const override { return fValue; }

private:
    std::uint32_t fValue;
};
} // namespace

std::unique_ptr<ValueSource> makeValueSource(std::uint32_t value)
{
    return std::make_unique<FieldValueSource>(value);
}

} // namespace qzbench
