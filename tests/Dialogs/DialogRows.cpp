// Every registered dialog of the game: the suite covering its behaviour, the protocol modules of
// its feature and, where prepareShow needs fixture data, its preparation hook. One line per
// dialog, sorted by class. The modules name the replies the hostile sweep feeds the dialog
// besides those it shows interest in while open.

#include "Dialogs/DialogSweep.h"
#include "View/Widget/DialogTypes.h"

namespace varnhelm::test {
namespace {

// Subjects on the logged-in store: Ann (uid 501) in city 205030 at (30, 205), barrack 3; Bob
// (uid 900) in 206031.
constexpr int kOwnCity = 205030;
// City ids here spell the tile as y times 1000 plus x: 205 * 1000 + 30 gives 205030 for the own
// city at (30, 205), and 206 * 1000 + 31 gives 206031 for this one. It is therefore one step away
// on both axes. dispatchToNeighbour uses it as its target, so a new value has to name a city the
// logged-in store knows as well.
constexpr int kOtherCity = 206031;

// A hero the card asks the server for.
void askHero(BundleData& args) { args.addInt(DialogTypes::kHeroDetailHidKey, 77); }
// Opens a dialog on the logged-in player's own city. Two rows share this hook, AppointHeroDialog
// and BattleStrategyGuideDialog, so an argument added here reaches both; a dialog that needs more
// should get a hook of its own. The key is a string literal, so a misspelling still compiles and
// simply leaves the dialog without its argument.
void ownCity(BundleData& args) { args.addInt("cityId", kOwnCity); }
// Used by the row of BattleStrategyControlDialog. The id 3 is the battle that battleReport names
// too, so the live view and the replay speak of the same battle; renumber them together.
void liveBattle(BundleData& args) { args.addInt("battleId", 3); }
// Fills the four values BattleStrategyReplayDialog is opened with. The keys come from DialogTypes,
// so a renamed key breaks the build here instead of quietly leaving an argument out, as a changed
// string literal would.
void battleReport(BundleData& args) {
    // The report and the battle have separate numbers, 40 and 3, under separate keys. Because the
    // numbers differ, a dialog that mixed up the two keys would ask for the wrong one visibly.
    args.addInt(DialogTypes::kReplayReportIdKey, 40);
    args.addInt(DialogTypes::kReplayBattleIdKey, 3);
    // 501 is the uid of the logged-in player, so the replay is opened on the player's own report
    // and not on one of uid 900.
    args.addInt(DialogTypes::kReplayReportUidKey, 501);
    args.addInt(DialogTypes::kReplayReportResultKey, 1);
}
// Used by the row of DraftArmyDialog, which needs to know both the building it drafts in and what
// is drafted there.
void barrackArmy(BundleData& args) {
    // 3 is the barrack in the own city of the logged-in store. It is a building id and has nothing
    // to do with the battle id 3 used above, so the two may change independently.
    args.addInt("buildingId", 3);
    args.addInt("sid", 1);
}
// Used by MoveCityAdvancedDialog, which takes its destination as arguments. The row of
// MoveCityNormalDialog has no hook, so the two kinds of move are opened differently.
void moveNextDoor(BundleData& args) {
    // x and y go in as two numbers under two keys, unlike the hooks that pass a city as one id.
    // Together they give (31, 206), one step from the own city's (30, 205) on each axis. Swapping
    // them would name a tile far off, at (206, 31).
    args.addInt(DialogTypes::kMoveCityXKey, 31);
    args.addInt(DialogTypes::kMoveCityYKey, 206);
}
// Used by StartTroopDialog, the one row that needs a source, an order and a target at once. The
// city ids lead from (30, 205) to (31, 206), so source and target differ and the march has a
// distance to cover, though the shortest diagonal one.
void dispatchToNeighbour(BundleData& args) {
    args.addInt(DialogTypes::kStartTroopSourceKey, kOwnCity);
    args.addInt(DialogTypes::kStartTroopOrderKey, 1);
    // The target is given as a city id and not as two coordinates, so it has to follow the y times
    // 1000 plus x form of the constants above.
    args.addInt(DialogTypes::kStartTroopTargetKey, kOtherCity);
}
// Used by TrickDialog. Sets the own flag together with the own city and a hero, so the three
// describe one case: tricks opened from the player's side. When the flag is changed to describe
// another player, the city and the hero have to change with it.
void ownHeroTricks(BundleData& args) {
    args.addInt(DialogTypes::kTrickOwnKey, 1);
    args.addInt(DialogTypes::kTrickCityKey, kOwnCity);
    // The same hero id that askHero passes to the hero card, so the fixture speaks of one hero
    // throughout; change both together.
    args.addInt(DialogTypes::kTrickHeroKey, 77);
}
// Used by UnionMemberInfoDialog. The member is uid 900, the other player of the store, so the card
// is opened on someone else and not on the logged-in uid 501.
void unionMember(BundleData& args) {
    args.addInt("uid", 900);
    // Passed along with the uid, so the name has to agree with the one the store gives uid 900;
    // otherwise the card could show two names for one player.
    args.addString("name", "Bob");
    args.addInt("position", 3);
}
// Passes only the uid, for UserRankInfoDialog. It names the same player as unionMember, which also
// hands over a name and a position; the two are kept apart so that the rank card is opened with
// nothing but the id.
void otherPlayer(BundleData& args) { args.addInt("uid", 900); }

} // namespace

// The registry test sweeps with this table and checks it in both directions: a row whose class is
// not registered fails, and a registered class without a row is reported as a fault. A new dialog
// therefore needs its registration and its row in the same change, and a removed one must lose
// both. The suite named in a row must exist in the test binary, so renaming a test suite means
// changing its rows here too. Hooks have internal linkage but can still be called from the sweep,
// as the row holds their address.
const std::vector<DialogRow>& dialogRows() {
    // The order is by character code, with capitals before small letters: ChangUserAvatarDialog
    // precedes ChangeAfterUserNameDialog, and NoEnoughGoldDialog precedes NobilityAddDialog. Class
    // names are compared exactly with the registered ones, so unusual spellings such as
    // UnionJionDialog or GovermentDialog have to stay as registered. Rows go by class and not by
    // type, which is why SelectLanguageDialog and SetTagDialog, both of type -51, each have one.
    // Modules are separated by single spaces. Eleven rows carry a hook; a nullptr means that the
    // dialog is opened without prepared arguments.
    static const std::vector<DialogRow> rows = {
        {"AddPopulationDialog",                     "CityItems",                     "Goods Shop City",                         nullptr},
        {"AdvanceCityTileInfoDialog",               "TileDialogs",                   "World City User",                         nullptr},
        {"AppointHeroDialog",                       "CitySummaryPages",              "Office",                                  &ownCity},
        {"AssignChooseCityDialog",                  "SwitchCity",                    "City Army World",                         nullptr},
        {"BarrackDialog",                           "BarrackDialogs",                "Building City Army Office Technic Union", nullptr},
        {"BattleStrategyControlDialog",             "BattleCommand",                 "Battle Army Wall Office User",            &liveBattle},
        {"BattleStrategyGuideDialog",               "BattleCommand",                 "Battle Army Wall Report City",            &ownCity},
        {"BattleStrategyLogDialog",                 "BattleLog",                     "Battle Army Wall Office",                 nullptr},
        {"BattleStrategyReplayDialog",              "BattleCommand",                 "Report Battle Army Wall Office",          &battleReport},
        {"BattleStrategyResultCaptiveHeroDialog",   "BattleResult",                  "Battle Office",                           nullptr},
        {"BattleStrategyResultDialog",              "BattleResult",                  "Battle Army Wall Office User",            nullptr},
        {"BindChooseDialog",                        "Binding",                       "User",                                    nullptr},
        {"BindMailDialog",                          "Binding",                       "User",                                    nullptr},
        {"BlackListDialog",                         "FriendDialogTest",              "Friend",                                  nullptr},
        {"BufferDialog",                            "BufferDialogTest",              "Buffer Goods Trick Shop",                 nullptr},
        {"BuildingBoostDialog",                     "BoostDialog",                   "Building Goods Shop User Union",          nullptr},
        {"BuildingFunctionDialog",                  "InfoPanel",                     "Building City Union User",                nullptr},
        {"BuyMultiGoodsDialog",                     "GoodsPopups",                   "Goods Shop",                              nullptr},
        {"BuySpinDialog",                           "GoodsPopups",                   "Shop Goods",                              nullptr},
        {"ChangUserAvatarDialog",                   "MainInfo",                      "User",                                    nullptr},
        {"ChangeAfterUserNameDialog",               "ItemUse",                       "User Goods Shop",                         nullptr},
        {"ChangeCityNameDialog",                    "Rename",                        "City",                                    nullptr},
        {"ChangeCityNameUseGoodDialog",             "Rename",                        "City Goods Shop",                         nullptr},
        {"ChangeLeaderDialog",                      "UnionLeadershipTest",           "Union",                                   nullptr},
        {"ChangeUnionRelationDialog",               "ChangeUnionRelationDialogTest", "Union",                                   nullptr},
        {"ChangeUserNameDialog",                    "UserRename",                    "User",                                    nullptr},
        {"ChatRuleDialog",                          "WebPages",                      "",                                        nullptr},
        {"ChatSharePrivateDialog",                  "ShareDialogsTest",              "Chat",                                    nullptr},
        {"ChooseFlagDialog",                        "ChooseFlagDialogTest",          "Union",                                   nullptr},
        {"CityInfoDialog",                          "CityResource",                  "City Building Army Wall Buffer Trick Goods", nullptr},
        {"CityRankInfoDialog",                      "SocialCardsFixture",            "User",                                    nullptr},
        {"CitySummaryInfoDialog",                   "CitySummary",                   "City Office Army Building",               nullptr},
        {"CityTileInfoDialog",                      "TileDialogs",                   "World City User",                         nullptr},
        {"CityTrickDetailDialog",                   "BufferDialogTest",              "Trick Buffer",                            nullptr},
        {"CollegeDialog",                           "College",                       "Technic Building City Union",             nullptr},
        {"CommandIntroductionDialog",               "PlainPopups",                   "",                                        nullptr},
        {"CommonLoginFailDialog",                   "LoginDialogs",                  "User",                                    nullptr},
        {"CommonWarningDialog",                     "WarningDialogs",                "",                                        nullptr},
        {"ConstructDetailDialog",                   "Construct",                     "Building",                                nullptr},
        {"ConstructDialog",                         "Construct",                     "Building",                                nullptr},
        {"CreateChooseUnionLanguageDialog",         "CreateUnionPanelTest",          "Union",                                   nullptr},
        {"CurrentCityLostDialog",                   "CityLostScene",                 "",                                        nullptr},
        {"CurrentStudyItemDialog",                  "College",                       "Technic Union",                           nullptr},
        {"DestroyDialog",                           "Destroy",                       "Building Goods Shop City",                nullptr},
        {"DissolveArmyDialog",                      "ArmyDetail",                    "Army Wall Building",                      nullptr},
        {"DraftArmyDialog",                         "Drafting",                      "Army Wall Building City Technic User",    &barrackArmy},
        {"EmbassyDialog",                           "Embassy",                       "Building Union City",                     nullptr},
        {"EmptyCityIntroductionDialog",             "WildTileDialog",                "",                                        nullptr},
        {"EnemyInfoTroopsPanelDetailPage",          "EnemyInfo",                     "Report Technic",                          nullptr},
        {"EnemyInfoWarsIntroductionDialog",         "PlainPopups",                   "",                                        nullptr},
        {"EventComponentKillUnionRankDetailDialog", "KillContestTest",               "Event",                                   nullptr},
        {"EventComponentRankRewardDetailDialog",    "EventFrameTest",                "Event Goods",                             nullptr},
        {"EventDetailGift",                         "EventFrameTest",                "Event Goods",                             nullptr},
        {"EventDetailKingdomRoadPanel",             "EventListTest",                 "Event Goods",                             nullptr},
        {"EventDetailNewKing",                      "EventFrameTest",                "Event Goods",                             nullptr},
        {"EventDetailSoldierKill",                  "KillContestTest",               "Event Goods",                             nullptr},
        {"EventDetailSoldierKillUnion",             "KillContestTest",               "Event Goods",                             nullptr},
        {"EventDialog",                             "EventListTest",                 "Event Goods",                             nullptr},
        {"FavoriteDialog",                          "Favorites",                     "World",                                   nullptr},
        {"FavoriteEditDialog",                      "TileDialogs",                   "World",                                   nullptr},
        {"FeedbackDialog",                          "Settings",                      "User",                                    nullptr},
        {"FieldTileInfoDialog",                     "FieldTileDialog",               "World City Army Trick User",              nullptr},
        {"FoodWarningDialog",                       "CityTopBarTest",                "",                                        nullptr},
        {"FriendDialog",                            "FriendDialogTest",              "Friend",                                  nullptr},
        {"GetGoodsDialog",                          "GetGoods",                      "Goods",                                   nullptr},
        {"GoodsIntroductionDialog",                 "GoodsPopups",                   "Goods Shop",                              nullptr},
        {"GovermentDialog",                         "Government",                    "Building City World Union",               nullptr},
        {"HelpDialog",                              "Settings",                      "User",                                    nullptr},
        {"HeroAddExpDialog",                        "HeroCard",                      "Office Goods Shop",                       nullptr},
        {"HeroAttrHelpDialog",                      "PlainPopups",                   "",                                        nullptr},
        {"HeroDetailDialog",                        "HeroCard",                      "Office User",                             &askHero},
        {"HeroRankInfoDialog",                      "HeroCardTest",                  "User",                                    nullptr},
        {"HotelDialog",                             "HotelTabs",                     "Hotel Office Building City Union",        nullptr},
        {"HotelUseRefreshGoodDialog",               "HotelRefreshGood",              "Hotel Goods Shop",                        nullptr},
        {"IncreaseMoraleDialog",                    "CityItems",                     "Goods Shop City",                         nullptr},
        {"IntroductionDialog",                      "CitySummaryPages",              "",                                        nullptr},
        {"LastCityLostDialog",                      "CityLostScene",                 "",                                        nullptr},
        {"LeaveUnionDialog",                        "UnionLeadershipTest",           "Union",                                   nullptr},
        {"LevelDetailDialog",                       "LevelDetail",                   "Building Technic",                        nullptr},
        {"LevyResourceDialog",                      "Government",                    "City",                                    nullptr},
        {"LoginConnectFailDialog",                  "LoginDialogs",                  "User",                                    nullptr},
        {"LoginDialog",                             "LoginDialogs",                  "User",                                    nullptr},
        {"LoginPasswordInvalidDialog",              "LoginDialogs",                  "User",                                    nullptr},
        {"LogoutConfirmDialog",                     "Binding",                       "User",                                    nullptr},
        {"LotterySpinDialog",                       "LotterySpin",                   "Event Goods Shop",                        nullptr},
        {"MailDetailDialog",                        "MailDetailsTest",               "Mail",                                    nullptr},
        {"MailIntroductionDialog",                  "PlainPopups",                   "",                                        nullptr},
        {"MainBindBenefitDialog",                   "Binding",                       "User",                                    nullptr},
        {"MainChatDialog",                          "MainChatDialogTest",            "Chat Union User",                         nullptr},
        {"MainChatShareDialog",                     "ShareDialogsTest",              "Chat User",                               nullptr},
        {"MainEnemyInfoDialog",                     "EnemyInfo",                     "Report Technic User",                     nullptr},
        {"MainGoodsDialog",                         "GoodsDialog",                   "Goods Shop User",                         nullptr},
        {"MainInfoDialog",                          "MainInfo",                      "User Buffer",                             nullptr},
        {"MainMailDialog",                          "MailBoxTest",                   "Mail Report",                             nullptr},
        {"MainSettingDialog",                       "Settings",                      "User",                                    nullptr},
        {"ManageUnionApplyDialog",                  "ManageUnionApplyDialogTest",    "Union",                                   nullptr},
        {"MarketAccelerateDialog",                  "MarketAccelerate",              "Market Goods Shop",                       nullptr},
        {"MarketDialog",                            "MarketDialogs",                 "Market Building City Goods User",         nullptr},
        {"ModifyUnionAnnounceDialog",               "UnionEditDialogTest",           "Union",                                   nullptr},
        {"ModifyUnionIntroDialog",                  "UnionEditDialogTest",           "Union",                                   nullptr},
        {"MoneyShopDialog",                         "MoneyShop",                     "Shop Goods User",                         nullptr},
        {"MoreBuildingQueueDialog",                 "ExtraQueue",                    "Goods Shop Building",                     nullptr},
        {"MoveCityAdvancedDialog",                  "MoveCity",                      "Goods Shop City",                         &moveNextDoor},
        {"MoveCityNormalDialog",                    "MoveCity",                      "Goods Shop City World",                   nullptr},
        {"NoEnoughGoldDialog",                      "GoldShopHooks",                 "",                                        nullptr},
        {"NobilityAddDialog",                       "ItemUse",                       "Goods Shop User",                         nullptr},
        {"NobilityDialog",                          "Nobility",                      "User Goods",                              nullptr},
        {"NobilityHelpDialog",                      "Nobility",                      "",                                        nullptr},
        {"OnlineRewardDialog",                      "OnlineReward",                  "Event Goods",                             nullptr},
        {"PacifyDialog",                            "Government",                    "City",                                    nullptr},
        {"PersonalizeDialog",                       "Notifications",                 "User Event",                              nullptr},
        {"PositionDemissionDialog",                 "UnionLeadershipTest",           "Union",                                   nullptr},
        {"PrivateChatSendDialog",                   "PrivateMessageDialogsTest",     "Chat",                                    nullptr},
        {"ProgressBoostDialog",                     "SpeedUpDialog",                 "Goods Shop Building Technic World User",  nullptr},
        {"RankDialog",                              "RankPanelsTest",                "Rank",                                    nullptr},
        {"RecallHeroIntroductionDialog",            "PlainPopups",                   "",                                        nullptr},
        {"RecruitHallDialog",                       "RecruitHallTabs",               "Office Building City Trick Buffer Union", nullptr},
        {"RecruitHeroDetailDialog",                 "RecruitTab",                    "Hotel Office City",                       nullptr},
        {"ReportDetailDialog",                      "MailDetailsTest",               "Report Mail Union",                       nullptr},
        {"ReportUserDialog",                        "PrivateMessageDialogsTest",     "Mail",                                    nullptr},
        {"RequestReinforceDialog",                  "RequestReinforceDialogTest",    "Union Chat City",                         nullptr},
        {"RequireUpgradeDialog",                    "LogonVersion",                  "User",                                    nullptr},
        {"ResetHeroAttributeDialog",                "HeroCard",                      "Office Goods Shop",                       nullptr},
        {"ResourceBoostDialog",                     "ResourceBoost",                 "Goods Shop Buffer City",                  nullptr},
        {"ResourceWarningDialog",                   "CityItems",                     "City",                                    nullptr},
        {"RewardHeroDialog",                        "HeroCard",                      "Office Goods Shop",                       nullptr},
        {"SchoolFieldDialog",                       "DrillGround",                   "School Army Wall Building City Union",    nullptr},
        {"ScrollNewsDialog",                        "ScrollNewsDialogTest",          "Event",                                   nullptr},
        {"SelectLanguageDialog",                    "Settings",                      "User",                                    nullptr},
        {"SelectMailTargetsDialog",                 "WriteMailDialogTest",           "Friend",                                  nullptr},
        {"SelectServerDialog",                      "ServerList",                    "User",                                    nullptr},
        {"ServerInMaintenanceDialog",               "LoginDialogs",                  "User",                                    nullptr},
        {"ServiceTermDialog",                       "WebPages",                      "",                                        nullptr},
        {"SetTagDialog",                            "Tags",                          "User",                                    nullptr},
        {"ShareUnionDialog",                        "UnionInfoPanelTest",            "Union Chat",                              nullptr},
        {"SignDialog",                              "Sign",                          "Event Goods",                             nullptr},
        {"SoldierTacticDialog",                     "Tactics",                       "School Army Wall",                        nullptr},
        {"StartTroopAddBufferPanel",                "TroopBufferTest",               "Trick Goods Shop",                        nullptr},
        {"StartTroopDialog",                        "StartTroopDialogTest",          "World School Army Office City Trick Goods Technic", &dispatchToNeighbour},
        {"StartTroopsTipsDialog",                   "StartTroopChoiceTest",          "",                                        nullptr},
        {"StockMultiGoodsDialog",                   "UnionShopTest",                 "Union Goods",                             nullptr},
        {"SwitchCityDialog",                        "SwitchCity",                    "City Army World",                         nullptr},
        {"SwitchCityWarningDialog",                 "SwitchCity",                    "",                                        nullptr},
        {"TargetDialog",                            "TargetDialogTest",              "Target Task Goods",                       nullptr},
        {"TaskDetailDialog",                        "TaskDetailTest",                "Task",                                    nullptr},
        {"TaskDialog",                              "TaskDialogTest",                "Task",                                    nullptr},
        {"TaskRewardWorningDialog",                 "TaskDetailTest",                "Task",                                    nullptr},
        {"TileInfoDialog",                          "TileDialogs",                   "World City User",                         nullptr},
        {"TrickChooseHeroDialog",                   "TrickDialogTest",               "Office Trick",                            nullptr},
        {"TrickDialog",                             "TrickDialogTest",               "Trick Office Shop Goods Buffer",          &ownHeroTricks},
        {"TroopDetailDialog",                       "QueueRows",                     "World Army Trick City",                   nullptr},
        {"TroopDetailGatherGoodsDialog",            "GatherYieldTest",               "World Goods",                             nullptr},
        {"TroopInfoDialog",                         "TroopInfo",                     "World Report City User",                  nullptr},
        {"TroopInfoIntroductionDialog",             "PlainPopups",                   "",                                        nullptr},
        {"TroopTrickDetailDialog",                  "TroopTricksTest",               "Trick",                                   nullptr},
        {"TryRecallHeroDialog",                     "RecallTab",                     "Office Hotel",                            nullptr},
        {"TrySummonHeroDialog",                     "Captives",                      "Office Hotel",                            nullptr},
        {"UnionBenefitDialog",                      "UnionJoinDialogTest",           "Building",                                nullptr},
        {"UnionDialog",                             "UnionLeadershipTest",           "Union Goods User",                        nullptr},
        {"UnionEventDialog",                        "UnionEventDialogTest",          "Union",                                   nullptr},
        {"UnionGiftDialog",                         "UnionGiftDialogTest",           "Union Goods",                             nullptr},
        {"UnionHelpDialog",                         "UnionHelpDialogTest",           "Union",                                   nullptr},
        {"UnionInviteDialog",                       "ManageUnionApplyDialogTest",    "Union",                                   nullptr},
        {"UnionJionDialog",                         "UnionJoinDialogTest",           "Union User",                              nullptr},
        {"UnionMemberInfoDialog",                   "UnionMemberInfoDialogTest",     "Union Friend User",                       &unionMember},
        {"UnionRankInfoDialog",                     "UnionCardTest",                 "Union User",                              nullptr},
        {"UnionRelationDetailDialog",               "PlainPopups",                   "",                                        nullptr},
        {"UnionRightDetailDialog",                  "UnionMemberPanelTest",          "",                                        nullptr},
        {"UnionShopLogDialog",                      "UnionShopTest",                 "Union",                                   nullptr},
        {"UseNoWarDialog",                          "ItemUse",                       "Buffer Goods Shop",                       nullptr},
        {"UserRankInfoDialog",                      "PlayerCardTest",                "User Friend Union",                       &otherPlayer},
        {"WallDialog",                              "ArmyDetail",                    "Wall Building City Army Office Technic Union", nullptr},
        {"WarehouseDialog",                         "Warehouse",                     "Store Building City Union",               nullptr},
        {"WildTileInfoDialog",                      "WildTileDialog",                "World City User",                         nullptr},
        {"WorldMapDialog",                          "WorldTopBarTest",               "World User",                              nullptr},
        {"WorldSearchDialog",                       "WorldTopBarTest",               "",                                        nullptr},
        {"WriteMailDialog",                         "WriteMailDialogTest",           "Mail",                                    nullptr},
    };
    // The vector is a local static: it is built on the first call, which the language makes safe
    // across threads, and later calls return the same object. Callers can keep the reference while
    // the tests run, and the three sweeps of the registry test read one table without copying it.
    // Being const, it cannot be altered by one test for the next.
    return rows;
}

// Dialogs the registry sweep does not open, one sorted line each: class, then why.
const OmittedDialogs& omittedDialogs() {
    // Empty at present, so no dialog is excused and each registered one has to open and close
    // without a fault. An entry pairs a class with a reason. The class must be registered, and the
    // reason must not be empty: the fakes in DialogRegistryTest show that an empty one is reported
    // as a fault and leaves the dialog counted as not omitted. For a properly omitted dialog the
    // registry test drops the faults of its line and does not count it as built.
    static const OmittedDialogs omitted = {
    };
    // Returned by reference like the rows. The registry test loops over it first to find stale
    // names and then hands the same object to each of its three sweeps.
    return omitted;
}

// Lists eleven dialogs with the type to open each by and a widget path in its layout. The rows
// above carry no type, so this list brings its own, and a type changed in a dialog has to be
// changed here as well. Each class also has a row in dialogRows, and none of them appears in
// showsNoServerData, so a dialog belongs in one of the two lists and not in both.
const std::vector<PlainPopup>& plainPopups() {
    // Sorted by class, not by type. The types are all different and none is the shared -51, so
    // each can be opened by type alone. The path leads from the layout's root to the button, with
    // a slash between levels: in ten of the layouts btn_close lies inside img_back, while
    // MailIntroductionDialog has it directly under the root. A new entry needs the path of its own
    // layout, since copying a neighbour's would look for a child that may not exist.
    static const std::vector<PlainPopup> popups = {
        {"CommandIntroductionDialog", -209, "img_back/btn_close"},
        {"EmptyCityIntroductionDialog", -207, "img_back/btn_close"},
        {"EnemyInfoWarsIntroductionDialog", -190, "img_back/btn_close"},
        {"FoodWarningDialog", -203, "img_back/btn_close"},
        {"HeroAttrHelpDialog", -206, "img_back/btn_close"},
        {"IntroductionDialog", -187, "img_back/btn_close"},
        {"MailIntroductionDialog", -218, "btn_close"},
        {"NobilityHelpDialog", -205, "img_back/btn_close"},
        {"RecallHeroIntroductionDialog", -212, "img_back/btn_close"},
        {"TroopInfoIntroductionDialog", -217, "img_back/btn_close"},
        {"UnionRelationDetailDialog", -195, "img_back/btn_close"},
    };
    // Being in this list does not decide the suite named in dialogRows: seven of these classes are
    // covered by PlainPopups, the other four by WildTileDialog, CityTopBarTest, CitySummaryPages
    // and Nobility. Moving a class in or out therefore means looking at its row as well.
    return popups;
}

// Maps a dialog's class to what it shows in place of server data, written as a phrase that can
// follow the class name in a message. Each class here has a row in dialogRows. DialogRegistryTest
// checks the classes of the rows and of the omissions against the registry but does not read this
// map, so a renamed dialog has to be followed up here by hand. If a dialog starts to show
// something from a reply, its entry no longer holds and should go.
const std::map<std::string, std::string>& showsNoServerData() {
    // A std::map keeps one entry for a key, so a class listed twice would silently lose one of its
    // reasons, where the vectors above would keep both lines. It also orders itself by class, so
    // the sorted source lines serve the reader and do not affect a loop over the map.
    static const std::map<std::string, std::string> dialogs = {
        {"ChatRuleDialog", "a web page of the game's own address"},
        {"CommonWarningDialog", "the text its opener gives it"},
        {"CurrentCityLostDialog", "a notice whose one button goes back to the logon"},
        {"LastCityLostDialog", "a notice whose one button goes back to the logon"},
        {"NoEnoughGoldDialog", "a notice whose button opens the gold shop"},
        {"ServiceTermDialog", "a web page of the game's own address"},
        {"StartTroopsTipsDialog", "a tip with a do-not-show-again box kept on the device"},
        {"SwitchCityWarningDialog", "the texts of the warning kind its opener gives it"},
        {"UnionRightDetailDialog", "the rights table of the position its opener gives it"},
        {"WorldSearchDialog", "coordinate fields whose search only moves the map"},
    };
    // The map is const, so the subscript operator is not available on the result; look a class up
    // with find or count, which also leave the table unchanged when the class is absent.
    return dialogs;
}

} // namespace varnhelm::test
