/*
 * Checks the city messages against the full catalogue: what each request sends, and what its reply
 * decodes to. Two tables do the broad work, one pairing built requests with their exact JSON and
 * one sending fixtures through cattest::checkReply, which decodes them and writes the fields back.
 * The smaller tests after them pin what a round trip cannot show, such as absent keys, a near-miss
 * spelling and the order of split ids. Those decode inline text with cattest::receiveText and cast
 * the result to the expected class.
 */
#include "CatalogueTestSupport.h"
#include "Protocol/CityMessages.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Protocol::City;

// Returns the base pointer so that requests of different classes fit in one RequestCase table.
// Arguments are forwarded as given, so a literal such as "Tarn" reaches the constructor as a
// character array and is converted there. A bare braced list cannot be deduced through A&&, which
// is why the rows with ids spell out std::vector<int>.
template <class T, class... A>
std::shared_ptr<AppMessage> make(A&&... args)
{
    return std::make_shared<T>(std::forward<A>(args)...);
}

// Both sides are compared as parsed JSON, so the key order in the expected text is free, but an
// extra or missing key fails the row. Where a request takes two arguments the rows give them
// different values, so a swap would show: ChangeTaxRequest(1012, 35) must put 1012 in cityId and
// 35 in newTax.
TEST(CityMessages, RequestsSendTheirArgumentsUnderTheirKeys)
{
    // The requests for all fields join their ids into one string: {1203, 1204} travels as
    // "1203,1204" and {7} as "7" without a comma. An empty list still sends wids, as an empty
    // string, and does not drop the key.
    cattest::checkRequests({
        {make<ChangeTaxRequest>(1012, 35), R"({"type":"City","action":"changeTax","cityId":1012,"newTax":35})"},
        {make<LevyResourceRequest>(1012, 2), R"({"type":"City","action":"levyResource","cityId":1012,"resourceId":2})"},
        {make<PacifyPeopleRequest>(1012, 1),
         R"({"type":"City","action":"pacifyPeople","cityId":1012,"pacifyAction":1})"},
        {make<ChangeCityNameRequest>(1012, "Tarn"),
         R"({"type":"City","action":"changeCityName","cityId":1012,"newName":"Tarn"})"},
        {make<GetCityFieldRequest>(1012), R"({"type":"City","action":"getCityField","cityId":1012})"},
        {make<GetFieldDetailRequest>(203040), R"({"type":"City","action":"getFieldDetail","wid":203040})"},
        {make<GatherFieldStartRequest>(203040, 41),
         R"({"type":"City","action":"gatherFieldStart","wid":203040,"troopId":41})"},
        {make<GatherFieldEndRequest>(203040), R"({"type":"City","action":"gatherFieldEnd","wid":203040})"},
        {make<GatherAllFieldsStartRequest>(std::vector<int>{1203, 1204}),
         R"({"type":"City","action":"gatherAllFieldsStart","wids":"1203,1204"})"},
        {make<GatherAllFieldsStartRequest>(std::vector<int>{}),
         R"({"type":"City","action":"gatherAllFieldsStart","wids":""})"},
        {make<GatherAllFieldsEndRequest>(std::vector<int>{7}),
         R"({"type":"City","action":"gatherAllFieldsEnd","wids":"7"})"},
        {make<DiscardFieldRequest>(1012, 203040),
         R"({"type":"City","action":"discardField","cityId":1012,"wid":203040})"},
        {make<DiscardCityRequest>(1012), R"({"type":"City","action":"discardCity","cityId":1012})"},
        {make<GetCityProductRequest>(1012), R"({"type":"City","action":"getCityProduct","cityId":1012})"},
        {make<GetCityListRequest>(), R"({"type":"City","action":"getCityList"})"},
        {make<SynchCityResourceRequest>(1012), R"({"type":"City","action":"synchCityResource","cityId":1012})"},
        {make<GetPacifyPeopleInfoRequest>(1012), R"({"type":"City","action":"getPacifyPeopleInfo","cityId":1012})"},
        {make<GetLevyInfoRequest>(1012), R"({"type":"City","action":"getLevyInfo","cityId":1012})"},
        {make<SetGlobalSettingRequest>(1, 0),
         R"({"type":"City","action":"setGlobalSetting","autoDiscardField":1,"autoGather":0})"},
        {make<GetGlobalSettingRequest>(), R"({"type":"City","action":"getGlobalSetting"})"},
        {make<GetCitySoldierInfoRequest>(1012), R"({"type":"City","action":"getCitySoldierInfo","cityId":1012})"},
        {make<GetCitySoldierAndResInfoRequest>(1012),
         R"({"type":"City","action":"getCitySoldierAndResInfo","cityId":1012})"},
        {make<GetMilitaryOfCityRequest>(1012), R"({"type":"City","action":"getMilitaryOfCity","cityId":1012})"},
        {make<GetCitySoldierRequest>(1012), R"({"type":"City","action":"getCitySoldier","cityId":1012})"},
        {make<CallBackFieldTroopRequest>(41), R"({"type":"City","action":"callBackFieldTroop","troopId":41})"},
        {make<KickBackFieldTroopRequest>(42), R"({"type":"City","action":"kickBackFieldTroop","troopId":42})"},
    });
}

// Each row names the class the factory must make and the list of fields to write back. A field
// added to one of these lists also needs its key in the row's fixture, because checkReply fails
// when a listed key is left out at the top level. Nested records may be partial, as with
// {"level":1} among the fields of getCityField.
TEST(CityMessages, ResponsesRoundTripTheirFixtures)
{
    // Rows with VH_NO_FIELDS have nothing to echo, so they mainly prove that the right class is
    // made. Some classes share a field list, as the two troop replies do, yet each needs its own
    // row because the class is checked by cast. The values also test widths: serverTime 5000000000
    // lies past 32 bits, so a field narrowed to int would not come back equal, and rock 12.25
    // would lose its fraction in an integer field. An empty defenceList still counts as a present
    // key.
    const cattest::ReplyCase cases[] = {
        CT_REPLY(ChangeTaxResponse, VH_NO_FIELDS, R"({"type":"City","action":"changeTax","ret":0})"),
        CT_REPLY(LevyResourceResponse, VH_FIELDS_City_LevyResourceResponse,
                 R"({"type":"City","action":"levyResource","ret":0,"value":300,"cityResource":{"cid":1012,"iron":40}})"),
        CT_REPLY(PacifyPeopleResponse, VH_FIELDS_City_PacifyPeopleResponse,
                 R"({"type":"City","action":"pacifyPeople","ret":0,"cityResource":{"cid":1012,"people":900}})"),
        CT_REPLY(ChangeCityNameResponse, VH_FIELDS_City_ChangeCityNameResponse,
                 R"({"type":"City","action":"changeCityName","ret":0,"newName":"Tarn"})"),
        CT_REPLY(GetCityFieldResponse, VH_FIELDS_City_GetCityFieldResponse,
                 R"({"type":"City","action":"getCityField","ret":0,"fields":[{"level":3,"ownercid":1012},{"level":1}]})"),
        CT_REPLY(GetFieldDetailResponse, VH_FIELDS_City_GetFieldDetailResponse,
                 R"({"type":"City","action":"getFieldDetail","ret":0,"troopInfos":[{"id":41,"username":"Ann"}],
                     "gatherInfo":{"level":2,"starttime":1700000000}})"),
        CT_REPLY(GatherFieldStartResponse, VH_FIELDS_City_GatherFieldStartResponse,
                 R"({"type":"City","action":"gatherFieldStart","ret":0,"gatherInfo":{"level":4}})"),
        CT_REPLY(GatherFieldEndResponse, VH_FIELDS_City_GatherFieldEndResponse,
                 R"({"type":"City","action":"gatherFieldEnd","ret":0,"wid":203040,"goodsList":[{"gid":13,"count":1}],
                     "resList":[{"type":2,"count":500}],"exp":30})"),
        CT_REPLY(GatherAllFieldsStartResponse, VH_FIELDS_City_GatherAllFieldsStartResponse,
                 R"({"type":"City","action":"gatherAllFieldsStart","ret":0,"gatherList":[{"level":1},{"level":2}]})"),
        CT_REPLY(GatherAllFieldsEndResponse, VH_FIELDS_City_GatherAllFieldsEndResponse,
                 R"({"type":"City","action":"gatherAllFieldsEnd","ret":0,"goodsList":[{"gid":13,"count":2}],
                     "resList":[{"type":1,"count":7}],"wids":"1203,1204","exp":12})"),
        CT_REPLY(DiscardFieldResponse, VH_FIELDS_City_DiscardFieldResponse,
                 R"({"type":"City","action":"discardField","ret":0,"memWorld":{"level":2,"ownercid":1012}})"),
        CT_REPLY(DiscardCityResponse, VH_FIELDS_City_DiscardCityResponse,
                 R"({"type":"City","action":"discardCity","ret":0,"discardCity":{"cid":1013,"name":"Old"}})"),
        CT_REPLY(GetCityProductResponse, VH_FIELDS_City_GetCityProductResponse,
                 R"({"type":"City","action":"getCityProduct","ret":0,"productInfo":{"foodAllPeople":60}})"),
        CT_REPLY(GetCityListResponse, VH_FIELDS_City_GetCityListResponse,
                 R"({"type":"City","action":"getCityList","ret":0,"citys":[{"cid":1012,"name":"Tarn"},{"cid":1013}]})"),
        CT_REPLY(SynchCityResourceResponse, VH_FIELDS_City_SynchCityResourceResponse,
                 R"({"type":"City","action":"synchCityResource","ret":0,"cityRes":{"cid":1012,"rock":12.25},
                     "serverTime":5000000000,"gameTime":5000000123})"),
        CT_REPLY(GetPacifyPeopleInfoRespons, VH_FIELDS_City_GetPacifyPeopleInfoRespons,
                 R"({"type":"City","action":"getPacifyPeopleInfo","ret":0,"pacifyInfo":{"jtFood":90}})"),
        CT_REPLY(GetLevyInfoRespons, VH_FIELDS_City_GetLevyInfoRespons,
                 R"({"type":"City","action":"getLevyInfo","ret":0,"levyInfo":{"food":1,"gold":2}})"),
        CT_REPLY(SetGlobalSettingRespons, VH_NO_FIELDS, R"({"type":"City","action":"setGlobalSetting","ret":0})"),
        CT_REPLY(GetGlobalSettingRespons, VH_FIELDS_City_GlobalSetting,
                 R"({"type":"City","action":"getGlobalSetting","ret":0,"autoDiscardField":1,"autoGather":1})"),
        CT_REPLY(GetCitySoldierInfoRespons, VH_FIELDS_City_SoldiersAndDefences,
                 R"({"type":"City","action":"getCitySoldierInfo","ret":0,"soldierList":[{"sid":1,"count":50}],
                     "defenceList":[{"did":13,"count":4}]})"),
        CT_REPLY(GetCitySoldierAndResInfoResponse, VH_FIELDS_City_GetCitySoldierAndResInfoResponse,
                 R"({"type":"City","action":"getCitySoldierAndResInfo","ret":0,"soldierList":[{"sid":2,"count":5}],
                     "defenceList":[],"cityRes":{"cid":1012}})"),
        CT_REPLY(GetMilitaryOfCityRespons, VH_FIELDS_City_GetMilitaryOfCityRespons,
                 R"({"type":"City","action":"getMilitaryOfCity","ret":0,"soldierList":[{"sid":1,"count":9}],
                     "defenceList":[{"did":14,"count":3}],"myOutTroopList":[{"sid":2,"count":8}],
                     "unionStayTroopList":[{"sid":3,"count":7}],"soldierLockList":[{"sid":4,"lock":true}],
                     "defenceLockList":[{"sid":15,"lock":false}],"myOutTroops":8,"unionStayTroops":7,
                     "cityTroops":9,"woundedTroops":2,"defenceTroops":3})"),
        CT_REPLY(GetCitySoldierRespons, VH_FIELDS_City_GetCitySoldierRespons,
                 R"({"type":"City","action":"getCitySoldier","ret":0,"soliderList":[{"sid":1,"count":3}]})"),
        CT_REPLY(CallBackFieldTroopResponse, VH_FIELDS_City_TroopReply,
                 R"({"type":"City","action":"callBackFieldTroop","ret":0,"troop":{"id":41,"state":3}})"),
        CT_REPLY(KickBackFieldTroopResponse, VH_FIELDS_City_TroopReply,
                 R"({"type":"City","action":"kickBackFieldTroop","ret":0,"troop":{"id":42,"state":3}})"),
    };
    // A fatal assertion inside checkReply leaves only that call, so the remaining rows still run;
    // its trace puts the class name on each failure.
    for (const auto& c : cases)
        cattest::checkReply(c);
}

// gatherInfo is a pointer, so null means that no record was sent, which a zeroed record could not
// express. Code that uses it has to test it first, as the second half does before reading level.
TEST(CityMessages, FieldDetailHasAGatherRecordOnlyWithItsKey)
{
    // The cast gives null both when the factory made no message and when it made one of another
    // class, so the single null assertion after it covers both.
    auto none = std::dynamic_pointer_cast<GetFieldDetailResponse>(
        cattest::receiveText(R"({"type":"City","action":"getFieldDetail","troopInfos":[]})"));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->gatherInfo, nullptr);

    auto some = std::dynamic_pointer_cast<GetFieldDetailResponse>(
        cattest::receiveText(R"({"type":"City","action":"getFieldDetail","gatherInfo":{"level":3}})"));
    ASSERT_NE(some, nullptr);
    ASSERT_NE(some->gatherInfo, nullptr);
    EXPECT_EQ(some->gatherInfo->level, 3);
}

// The reply carries a filled soldierList, but the class reads soliderList, the key used in the
// round-trip row above. The list must therefore stay empty. Changing the key in the class, or
// accepting both spellings, fails here.
TEST(CityMessages, SoldierReplyReadsOnlyTheServersSpelling)
{
    auto m = std::dynamic_pointer_cast<GetCitySoldierRespons>(
        cattest::receiveText(R"({"type":"City","action":"getCitySoldier","soldierList":[{"sid":1,"count":3}]})"));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->soliderList.empty());
}

// The ids are deliberately out of numeric order: 1204, 1203, 9 must come back in that sequence, so
// a decoder that sorted them would fail.
TEST(CityMessages, GatheredFieldIdsSplitInOrder)
{
    auto m = std::dynamic_pointer_cast<GatherAllFieldsEndResponse>(
        cattest::receiveText(R"({"type":"City","action":"gatherAllFieldsEnd","wids":"1204,1203,9"})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->wids, (std::vector<int>{1204, 1203, 9}));

    // An empty text must split into no ids at all, not into a single id of 0.
    auto empty = std::dynamic_pointer_cast<GatherAllFieldsEndResponse>(
        cattest::receiveText(R"({"type":"City","action":"gatherAllFieldsEnd","wids":""})"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->wids.empty());
}

// productInfo is held by value, unlike gatherInfo, so it exists even when the reply lacks its key.
// Its numbers must then read 0, and callers cannot tell that from a record sent with zeros.
TEST(CityMessages, ProductRecordIsZeroWithoutItsKey)
{
    auto m = std::dynamic_pointer_cast<GetCityProductResponse>(
        cattest::receiveText(R"({"type":"City","action":"getCityProduct"})"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->productInfo.foodAllPeople, 0);
}

} // namespace
