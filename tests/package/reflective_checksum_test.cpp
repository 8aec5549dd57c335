// The converters of the checksum's object view: an integer element shown as
// its value object and turned back into a new integer element, and the
// null element, which must never stand for a 0 of the checksum.
#include <gtest/gtest.h>

#include "vlcomponent/NSMetaRegistry/ChecksumFilter.h"
#include "BRIX/bad_any_cast.h"
#include "Q5X/NSInterface/ValueObjectIntf.h"
#include "kernel/containers/sequence/UnionFilterTables.h"
#include "kernel/containers/sequence/multi_index/PrimitiveRefs.h"
#include "kernel/cooperativevisitor/Conversions.h"

namespace reflective_checksum_test {

namespace nm = ::Veltrane::metamodel::vlcomponent::NSImplementation;
using Q5X::Integer;
using Q5X::Object;
using Q5X::Generic::Ref;

Ref toObject(Ref const& element) { return nm::kChecksumFilter.toView(nullptr, element); }
Ref toInteger(Ref const& element) { return nm::kChecksumFilter.fromView(nullptr, element); }

TEST(ChecksumFilter, TheRecordHoldsItsFourWords)
{
    EXPECT_EQ(nm::kChecksumFilter.deleteFunctor, &Q5X::filtered_sequence_internal::deleteNoFunctor);
    EXPECT_EQ(nm::kChecksumFilter.toView, &nm::checksumToObject);
    EXPECT_EQ(nm::kChecksumFilter.fromView, &nm::checksumFromObject);
    EXPECT_EQ(nm::kChecksumFilter.mode, 1u);
}

TEST(ChecksumFilter, AnIntegerBecomesAnObjectAndANewIntegerCellAgain)
{
    for (int value : {0, 7, -2147483647 - 1}) {
        SCOPED_TRACE(value);
        Ref const element = Q5X::makePrimitiveRef(Integer(value));
        Ref const object = toObject(element);
        ASSERT_FALSE(object.isNull());
        EXPECT_EQ(object.manager(), &Q5X::objectRefManager);
        EXPECT_EQ(object.equal(), nullptr);
        Object const boxed = Q5X::convertElement<Object>(object);
        EXPECT_EQ(boxed.get()->numRef(), 2) << "the element's count and the handle's";
        EXPECT_EQ(Integer(boxed).value(), value);

        Ref const back = toInteger(object);
        ASSERT_FALSE(back.isNull());
        EXPECT_NE(back.value(), element.value()) << "a new cell";
        EXPECT_EQ(static_cast<Integer const*>(back.value())->value(), value);
        EXPECT_EQ(reinterpret_cast<Q5X::PrimitiveCell<Integer> const*>(back.value())->count, 1u);
        EXPECT_EQ(back.manager(), &Q5X::integerRefManager);
        EXPECT_EQ(back.equal(), &Q5X::integerEqual);
        EXPECT_TRUE(back.deviant().isNull());
    }
}

// An empty object would read as 0: removing it through the view would take
// every 0 of the checksum.
TEST(ChecksumFilter, TheNullElementStaysNullAndAnotherValueTypeRaises)
{
    EXPECT_TRUE(toInteger(Ref()).isNull());
    EXPECT_TRUE(toInteger(Q5X::toGenericRef(Object())).isNull());
    EXPECT_TRUE(toObject(Ref()).isNull());
    Object const real = Q5X::Real(1.5);
    EXPECT_THROW(toInteger(Q5X::toGenericRef(real)), BRIX::bad_any_cast);
}

} // namespace reflective_checksum_test
