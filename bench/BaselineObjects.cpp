/*
 * Supplies the concrete objects behind the two factories, each holding one field set at
 * construction. Callers own the result and see just the abstract base.
 */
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

class FieldTextSource final : public TextSource {
public:
    explicit FieldTextSource(std::u16string text) : fText(std::move(text)) {}
    // Each call builds a new string, so its cost grows with the length.
    std::u16string text() const override { return fText; }

private:
    std::u16string fText;
};
} // namespace

std::unique_ptr<TextSource> makeTextSource(std::u16string text)
{
    return std::make_unique<FieldTextSource>(std::move(text));
}

std::unique_ptr<ValueSource> makeValueSource(std::uint32_t value)
{
    return std::make_unique<FieldValueSource>(value);
}

} // namespace qzbench
