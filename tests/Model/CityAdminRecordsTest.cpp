/*
 * Runs the city administration records through the shared table tests and adds two cases the
 * fixtures don't spell out: a nested object missing from the reply, and amounts too large for 32
 * bits.
 */
#include "Model/CityAdminRecords.h"
#include "RecordCaseTable.h"

#include <gtest/gtest.h>

namespace {

using recordtable::parse;
using recordtable::recordCase;

// The rows set no exceptions, so a full fixture has to come back unchanged and arrays, where a
// record has them, have to grow on a second decode.
const recordtable::RecordCase kCityAdminRecords[] = {
    recordCase<ProductInfo>("cityadmin", "ProductInfo"),
    recordCase<CityResAdd>("cityadmin", "CityResAdd"),
    recordCase<MemStoreInfo>("cityadmin", "MemStoreInfo"),
    recordCase<MemCityShortInfo>("cityadmin", "MemCityShortInfo"),
    recordCase<MemPacifyPeopleInfo>("cityadmin", "MemPacifyPeopleInfo"),
    recordCase<MemLevyInfo>("cityadmin", "MemLevyInfo"),
};
VH_RECORD_TABLE(CityAdminRecords, kCityAdminRecords);

// Without a "cityResAdd" key the nested record still exists and reads as zeros, so callers can use
// it without a presence check. The sibling fields are read as usual.
TEST(CityAdminRecords, SheetWithoutGrowthSourcesHasZeroSources)
{
    ProductInfo sheet;
    sheet.decode(parse(R"({"foodAddFinal":40,"chiefLeadPeopleRate":0.25,"produceEffect":1.5})"));
    EXPECT_EQ(sheet.cityResAdd.cid, 0);
    EXPECT_EQ(sheet.cityResAdd.woodStore, 0);
    EXPECT_EQ(sheet.foodAddFinal, 40);
    EXPECT_FLOAT_EQ(sheet.chiefLeadPeopleRate, 0.25f);
    EXPECT_FLOAT_EQ(sheet.produceEffect, 1.5f);
}

// 12884901888 is 3 * 2^32 and 4294967301 is 2^32 + 5, so a field narrowed to 32 bits would show 0
// and 5 instead.
TEST(CityAdminRecords, WarehouseKeepsAmountsBeyond32Bits)
{
    MemStoreInfo store;
    store.decode(parse(R"({"totalCapacity":12884901888,"foodBase":4294967301,"storageTechFactor":0.125})"));
    EXPECT_EQ(store.totalCapacity, 12884901888LL);
    EXPECT_EQ(store.foodBase, 4294967301LL);
    EXPECT_FLOAT_EQ(store.storageTechFactor, 0.125f);
}

} // namespace
