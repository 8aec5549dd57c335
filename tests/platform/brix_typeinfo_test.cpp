/*
 * Checks how TypeInfo shares a Type and reports its kind. A type that counts its destructions is
 * handed to a TypeInfo, copies are made and dropped, and the count shows that the type dies once,
 * together with its last holder.
 */
#include "BRIX/Type.h"
#include "BRIX/TypeInfo.h"

#include <gtest/gtest.h>

namespace {

// A type that counts its destructions, to observe shared ownership.
class CountedType final : public BRIX::Type {
public:
    // The counter belongs to the test and must outlive the TypeInfos that hold the type, so the
    // tests declare it first.
    explicit CountedType(int& destroyed) : fDestroyed(destroyed) {}
    ~CountedType() override { ++fDestroyed; }

    BRIX::any convertFromString(std::string const&) const override { return {}; }
    // A fixed, non-empty text lets a test see that the call reached a live object.
    std::string convertToString(BRIX::any const&) const override { return "counted"; }
    BRIX::any convertFromByteArray(std::vector<unsigned char> const&) const override { return {}; }
    std::vector<unsigned char> convertToByteArray(BRIX::any const&) const override { return {}; }
    BRIX::any convertFromUString(std::u16string const&) const override { return {}; }
    std::u16string convertToUString(BRIX::any const&) const override { return {}; }
    BRIX::any defaultConstruct() const override { return {}; }
    bool isValid(BRIX::any const&) const override { return false; }
    bool isEqualTo(BRIX::any const&, BRIX::any const&) const override { return false; }
    bool isLessThan(BRIX::any const&, BRIX::any const&) const override { return false; }
    Type* clone() const override { return new CountedType(fDestroyed); }

private:
    int& fDestroyed;
};

} // namespace

TEST(BrixTypeInfo, DefaultIsEmpty)
{
    BRIX::TypeInfo const info;
    EXPECT_FALSE(info);
    EXPECT_EQ(info.type(), nullptr);
    EXPECT_EQ(info.kind(), BRIX::TypeInfo::Kind::Empty);
    // A missing type overrides the given kind.
    EXPECT_EQ(BRIX::TypeInfo(nullptr, BRIX::TypeInfo::Kind::Sequence).kind(), BRIX::TypeInfo::Kind::Empty);
}

TEST(BrixTypeInfo, CopiesKeepTheTypeAfterTheOriginalDies)
{
    int destroyed = 0;
    BRIX::TypeInfo kept;
    {
        BRIX::TypeInfo const original = BRIX::Type::CreateTypeInfo(new CountedType(destroyed));
        EXPECT_EQ(original.kind(), BRIX::TypeInfo::Kind::Value);
        // kept takes its share by assignment, another by copy construction. After the block only
        // kept is left, so the count stays 0 until kept is overwritten below and then becomes 1.
        kept = original;
        BRIX::TypeInfo const another(original);
        EXPECT_EQ(another.type(), original.type());
    }
    EXPECT_EQ(destroyed, 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept.type()->convertToString(BRIX::any()), "counted");
    kept = BRIX::TypeInfo();
    EXPECT_EQ(destroyed, 1);
}

TEST(BrixTypeInfo, KindIsTheGivenOne)
{
    int destroyed = 0;
    BRIX::TypeInfo const iterator(new CountedType(destroyed), BRIX::TypeInfo::Kind::Iterator);
    BRIX::TypeInfo const sequence(new CountedType(destroyed), BRIX::TypeInfo::Kind::Sequence);
    EXPECT_EQ(iterator.kind(), BRIX::TypeInfo::Kind::Iterator);
    EXPECT_EQ(sequence.kind(), BRIX::TypeInfo::Kind::Sequence);
}
