#pragma once
// Dialog types that code outside a dialog's own feature opens or looks for by number.

namespace DialogTypes {

constexpr int kGoverment = -7;
constexpr int kCollege = -8;
constexpr int kCurrentStudyItem = -180;
constexpr int kSchoolField = -9;
// 1 opens the drill ground on its wounded soldiers.
inline constexpr const char* kSchoolFieldWoundedKey = "wounded";
constexpr int kBarrack = -10;
// The barrack and the wall open on this tab (1 information, 2 drafting, 3 queue) when it is given.
inline constexpr const char* kArmyBuildingTabKey = "tab";
constexpr int kHotel = -11;
constexpr int kRecruitHall = -12;
constexpr int kEmbassy = -13;
constexpr int kMarket = -14;
constexpr int kWarehouse = -18;
constexpr int kWall = -21;
constexpr int kAppointHero = -22;
// Shared by MainInfoDialog and FavoriteEditDialog.
constexpr int kMainInfo = -31;
// Every world tile popup; a wild field's is opened by its class with the field's grid and owner
// records (encoded objects) under the grid and city keys.
constexpr int kTileInfo = -28;
inline constexpr const char* kWildTileInfoClass = "WildTileInfoDialog";
inline constexpr const char* kTileInfoGridKey = "grid";
inline constexpr const char* kTileInfoCityKey = "city";
constexpr int kCityInfo = -32;
// The favourites; 1 under the choose-mode key picks a place (event 96) instead of jumping to it.
constexpr int kFavorite = -40;
inline constexpr const char* kFavoriteChooseModeKey = "chooseMode";
constexpr int kMainGoods = -34;
constexpr int kMainMail = -35;
constexpr int kReportDetail = -36;
constexpr int kProgressBoost = -39;
constexpr int kTroopDetail = -42;
constexpr int kMoneyShop = -43;
// "target", "subject" and "content".
constexpr int kWriteMail = -44;
constexpr int kLotterySpin = -49;
constexpr int kMainSetting = -50;
// Shared by SelectLanguageDialog, SetTagDialog and CreateChooseUnionLanguageDialog.
constexpr int kSelectLanguage = -51;
constexpr int kTroopInfo = -60;
// A trick on a troop; a feature hands it the trick through TroopTrickView.
constexpr int kTroopTrickDetail = -73;
constexpr int kSwitchCity = -61;
// The city warning popup of a warningDialogType (0 moving, 1 no war, 2 protection, 3 normal).
constexpr int kSwitchCityWarning = -210;
inline constexpr const char* kSwitchCityWarningTypeKey = "warningType";
// The enemy information; "tab" 1 opens the incoming troops, else the wars.
constexpr int kMainEnemyInfo = -48;
constexpr int kBattleStrategyControl = -64;
constexpr int kBattleStrategyReplay = -65;
// A report's replay: opened from chat (1) or not, the report and battle ids, and the report's
// "uid" and "actionResult" for the result popup.
inline constexpr const char* kReplayFromChatKey = "fromChat";
inline constexpr const char* kReplayReportIdKey = "reportId";
inline constexpr const char* kReplayBattleIdKey = "battleId";
inline constexpr const char* kReplayReportUidKey = "reportUid";
inline constexpr const char* kReplayReportResultKey = "reportResult";
constexpr int kBattleStrategyGuide = -83;
constexpr int kStartTroop = -100;
// The troop dispatch's arguments: source and target tile ids and the order (0 to 4).
inline constexpr const char* kStartTroopSourceKey = "sourceCityId";
inline constexpr const char* kStartTroopOrderKey = "order";
inline constexpr const char* kStartTroopTargetKey = "targetCityId";
constexpr int kMoreBuildingQueue = -114;
// Shared by ChangeCityNameDialog (the free first rename) and ChangeCityNameUseGoodDialog (with
// goods 73, once "cityRenamed" is set): open the one by its class name; both rename the current city.
constexpr int kChangeCityName = -158;
// Shared by BuyMultiGoodsDialog and StockMultiGoodsDialog.
constexpr int kBuyMultiGoods = -182;
constexpr int kTask = -123;
constexpr int kTaskDetail = -124;
constexpr int kUnion = -126;
constexpr int kRank = -137;
constexpr int kHeroRankInfo = -138;
// A player's card ("uid"); the type is shared, so it is opened with the class name.
constexpr int kUserRankInfo = -139;
constexpr int kFriend = -141;
constexpr int kHelp = -164;
constexpr int kNobility = -147;
constexpr int kTrick = -149;
// The cast's target: own (1) or not, the city, the troop (0 for a city) and a fixed hero (0 for none).
inline constexpr const char* kTrickOwnKey = "own";
inline constexpr const char* kTrickCityKey = "cityId";
inline constexpr const char* kTrickTroopKey = "troopId";
inline constexpr const char* kTrickHeroKey = "hid";
constexpr int kBuffer = -152;
constexpr int kMainChatShare = -155;
// The advanced city move, preset with a target tile's x and y.
constexpr int kMoveCityAdvanced = -186;
inline constexpr const char* kMoveCityXKey = "x";
inline constexpr const char* kMoveCityYKey = "y";
constexpr int kUnionJoin = -163;
constexpr int kMainChat = -38;
// Item-use and rename dialogs of the goods; each is filled by its own prepareShow().
constexpr int kNobilityAdd = -161;
constexpr int kUseNoWar = -178;
constexpr int kChangeAfterUserName = -181;
constexpr int kChangeUserName = -59;
// The lottery chips' buy popup, given the chip offer (an encoded MemShopInfo).
constexpr int kBuySpin = -208;
inline constexpr const char* kBuySpinOfferKey = "offer";
// The market trade's speed-up, given the trade (an encoded MemTrade).
constexpr int kMarketAccelerate = -162;
inline constexpr const char* kMarketAccelerateTradeKey = "trade";
// The goods-received popup: encoded MemGood and MemResourceGood lists, the experience, an optional
// title key set afterwards and whether only the close button stays (setButtonFalse).
constexpr int kGetGoods = -197;
inline constexpr const char* kGetGoodsGoodsKey = "goods";
inline constexpr const char* kGetGoodsResourcesKey = "resources";
inline constexpr const char* kGetGoodsExperienceKey = "experience";
inline constexpr const char* kGetGoodsTitleKey = "title";
inline constexpr const char* kGetGoodsButtonFalseKey = "buttonFalse";
constexpr int kSign = -174;
constexpr int kOnlineReward = -173;
constexpr int kUnionBenefit = -176;
constexpr int kEvent = -177;
// Shared by CitySummaryInfoDialog and HeroDetailDialog.
constexpr int kCitySummaryInfo = -201;
constexpr int kHeroDetail = kCitySummaryInfo;
inline constexpr const char* kHeroDetailHidKey = "hid";
constexpr int kResourceWarning = -202;
constexpr int kMainBindBenefit = -216;
constexpr int kNoEnoughGold = -219;
constexpr int kUnionHelp = -220;
constexpr int kTarget = -221;
// Reporting a player: the user id, the name and a prefilled reason.
constexpr int kReportUser = -226;
inline constexpr const char* kReportUserUidKey = "uid";
inline constexpr const char* kReportUserNameKey = "name";
inline constexpr const char* kReportUserTextKey = "text";

} // namespace DialogTypes
