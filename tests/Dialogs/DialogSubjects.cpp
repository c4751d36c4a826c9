// The dialogs that show a subject their opener hands them (a building, a mail, a report, a troop,
// a tile, a hero): each opened the way the game opens it, with a subject on the logged-in store
// (Ann, uid 501, city 205030 at (30, 205), union 12, government 1, barracks 2 and 3). Subjects
// live in statics: several dialogs keep a pointer to the record they were given.

#include <list>
#include <string>

#include "Core/Dialog/BaseDialog.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Dialogs/DialogSweep.h"
#include "Model/BattleRecords.h"
#include "Model/BuildingType.h"
#include "Model/DataManager.h"
#include "Model/GoodsRecords.h"
#include "Model/MemArmyOffer.h"
#include "Model/MemBuilding.h"
#include "Model/MemEnemyTroop.h"
#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Model/MemQueue.h"
#include "Model/MemTrick.h"
#include "Model/MemTroop.h"
#include "Model/MemWorld.h"
#include "View/Admin/CurrentStudyItemDialog.h"
#include "View/Admin/ProgressBoostDialog.h"
#include "View/Army/CityTrickDetailDialog.h"
#include "View/Army/DissolveArmyDialog.h"
#include "View/Army/HeroAddExpDialog.h"
#include "View/Army/RecruitHeroDetailDialog.h"
#include "View/Army/ResetHeroAttributeDialog.h"
#include "View/Army/RewardHeroDialog.h"
#include "View/Army/TrickChooseHeroDialog.h"
#include "View/Army/TryRecallHeroDialog.h"
#include "View/Army/TrySummonHeroDialog.h"
#include "View/Battle/BattleStrategyResultCaptiveHeroDialog.h"
#include "View/Battle/BattleStrategyResultDialog.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/Dialog/BuildingBoostDialog.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Dialog/DestroyDialog.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Dialog/LevelDetailDialog.h"
#include "View/Shop/MarketAccelerateDialog.h"
#include "View/Social/MailDetailDialog.h"
#include "View/Social/ReportDetailDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/World/EnemyInfoTroopsPanel.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/TileInfoDialog.h"
#include "View/World/TroopDetailDialog.h"
#include "View/World/TroopDetailGatherGoodsDialog.h"
#include "View/World/TroopTrickDetailDialog.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {
namespace {

// The signed-in player's uid, used by the tile rows that stand for the player's own land. The JSON
// literals below repeat 501 by hand, so a change here has to be made there too.
constexpr int kUid = 501;
// The id packs the position as y * 1000 + x: (30, 205) gives 205 * 1000 + 30 = 205030. Adding 1001
// therefore moves one step on both axes, to 206031 at (31, 206), the id the records below use for
// the foreign city.
constexpr int kCityId = 205030;
// The id of a building on the store, not a building kind. The boost openers read this barrack's
// state and times from the store instead of making a record.
constexpr int kBusyBarrack = 2;

// Returns the record by value, so an opener whose dialog needs an address first stores the result
// in a static. R needs a default constructor and a decode that takes what parseJson returns; a
// field the JSON leaves out keeps whatever the constructor and decode give it.
template <class R> R decoded(const std::string& json) {
    R record;
    record.decode(parseJson(json));
    return record;
}

// Reads the game controller's clock, not the system's, and widens it to 64 bits so that offsets
// can be added or subtracted before any narrowing.
long long now() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }

// The dialog of the entry, made by the registry and put on the stack; the caller prepares it.
template <class D> D* shown(const DialogRegistry::Entry& entry) {
    // The cast gives null both when the registry makes nothing and when it makes something that is
    // not a D. A table row paired with the wrong opener thus ends in a null result, and the
    // callers test for that before preparing.
    auto* dialog = dynamic_cast<D*>(DialogRegistry::create(entry.type, entry.className.c_str()));
    // The dialog goes on the stack here, so each caller's prepareShow runs on a dialog that is
    // already shown.
    if (dialog) ViewController::getInstance()->showDialog(dialog);
    return dialog;
}

// The city's first building of the kind, made at a middle level when the city has none.
MemBuilding* buildingOf(int kind) {
    DataManager* data = DataManager::getInstance();
    // A building already in the city wins, with its own level and state; the values below apply
    // only when none of the kind is found.
    if (MemBuilding* building = data->getFirstBuildingInCity(kind)) return building;
    MemBuilding made;
    // The kind is part of the id, so two made buildings of different kinds cannot collide: kind 4
    // would get 9004, far from the barracks' 2 and 3.
    made.id = 9000 + kind;
    made.bid = kind;
    // The wall is the one kind marked 0 here; every other kind gets 1.
    made.inner = kind == BuildingType::Wall ? 0 : 1;
    made.level = 5;
    // The made record is a local, so the pointer handed back is the one addBuilding returns, never
    // the address of the local.
    return data->addBuilding(made);
}

// As a tap on the building opens it.
template <int kind, int type, BuildingTaps::TabRule rule> BaseDialog* featureDialog(const DialogRegistry::Entry&) {
    // Kind, dialog type and tab rule are template arguments because a table row holds a plain
    // function with nothing captured; each row gets its own instantiation. The building must be
    // found or made first, since the tap needs its id.
    MemBuilding* building = buildingOf(kind);
    // The registry entry is unused: the tap code opens the dialog itself from type and id, so this
    // path does not go through shown().
    return building ? BuildingTaps::openFeatureDialog(type, building->id, rule) : nullptr;
}

BaseDialog* buildingDialog(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<BuildingFunctionDialog>(entry);
    if (dialog) dialog->prepareShow(kBusyBarrack, true);
    return dialog;
}

// The record is passed by dereferencing the store's pointer, hence the second test. If the
// building is absent, the dialog is still returned, shown but not prepared.
BaseDialog* buildingBoost(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<BuildingBoostDialog>(entry);
    MemBuilding* building = DataManager::getInstance()->getBuilding(kBusyBarrack);
    if (dialog && building) dialog->prepareShow(*building, "Barrack", building->state);
    return dialog;
}

// As the progress panel's row of the busy barrack opens it.
BaseDialog* progressBoost(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<ProgressBoostDialog>(entry);
    const MemBuilding* b = DataManager::getInstance()->getBuilding(kBusyBarrack);
    // The times come from the barrack's current work on the store, so what the dialog receives
    // depends on how the test login set that building up.
    if (dialog && b)
        dialog->prepareShowBuilding(b->stateStarttime, b->stateEndtime, b->originalEndtime, b->inner, b->x, b->y, -1);
    return dialog;
}

// Uses the other barrack, id 3. Its record belongs to the store, so no static is needed to keep it
// alive.
BaseDialog* destroy(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<DestroyDialog>(entry);
    if (dialog) dialog->prepareShow(DataManager::getInstance()->getBuilding(3), "Barrack", 600);
    return dialog;
}

// Takes only a kind and a level, so it does not depend on which buildings the city has.
BaseDialog* levelDetail(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<LevelDetailDialog>(entry);
    if (dialog) dialog->prepareShow(BuildingType::Barrack, 5, false, false);
    return dialog;
}

BaseDialog* constructDetail(const DialogRegistry::Entry& entry) {
    static BuildingInfo info;
    // Assigned on its own line because a static's initialiser runs only once. This way each
    // opening starts from fresh values, while the address stays the same for a dialog that kept
    // it.
    info = decoded<BuildingInfo>(R"({"bid": 9, "name": "Barrack", "level": 1, "woodNeed": 100, "foodNeed": 50})");
    auto* dialog = shown<ConstructDetailDialog>(entry);
    if (dialog) dialog->prepareShow(info);
    return dialog;
}

// The army is a temporary that lives until the prepareShow call ends; it is not one of the records
// kept in statics.
BaseDialog* dissolveArmy(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<DissolveArmyDialog>(entry);
    if (dialog)
        dialog->prepareShow(3, decoded<MemBarrackArmy>(R"({"sid": 1, "sname": "Spearmen", "count": 120, "hp": 10})"),
                            false);
    return dialog;
}

// As a row of the mail box opens it.
BaseDialog* mailDetail(const DialogRegistry::Entry& entry) {
    static MemMail mail;
    // The raw string lets the JSON keep its quotes unescaped. Its line break falls between two
    // members, where JSON treats it as plain whitespace.
    mail = decoded<MemMail>(R"({"mid": 3, "type": 1, "inOrOut": 0, "fromUid": 7, "fromname": "Bob",
                                "toname": "Ann", "title": "Hi", "content": "Hello", "read": 0})");
    auto* dialog = shown<MailDetailDialog>(entry);
    if (dialog) dialog->prepareShow(0, 1, &mail, false);
    return dialog;
}

BaseDialog* reportDetail(const DialogRegistry::Entry& entry) {
    static MemReport report;
    report = decoded<MemReport>(R"({"id": 40, "uid": 501, "origincid": 205030, "origincity": "Harbour",
                                    "happencid": 206031, "happencity": "Bob's", "title": 1,
                                    "actionResult": 1, "type": "1", "battleid": 3})");
    auto* dialog = shown<ReportDetailDialog>(entry);
    if (dialog) dialog->prepareShow(0, 1, report, false, false, false);
    return dialog;
}

// Hands out a reference to one shared static; each call decodes it again and sets its times
// afresh.
MemReportTroop& marchingTroop() {
    static MemReportTroop troop;
    troop = decoded<MemReportTroop>(R"({"id": 11, "uid": 501, "cid": 205030, "hid": 77, "heroname": "Eda",
        "targetcid": 206031, "task": 1, "state": 1, "soldiers": "1:100,2:50", "fromcity": "Harbour",
        "targetcity": "Bob's", "username": "Ann", "heroLevel": 3, "trickList": [{"trickId": 1, "name": "Haste"}]})");
    // The times cannot be written in the JSON because they depend on the clock. Start is 10
    // seconds ago and end 100 seconds ahead, so the troop is 10 seconds into a 110 second march
    // and still under way when the dialog opens.
    troop.troop.starttime = now() - 10;
    troop.troop.endtime = now() + 100;
    return troop;
}

// As a row of the troop list opens it.
BaseDialog* troopDetail(const DialogRegistry::Entry& entry) {
    MemReportTroop& troop = marchingTroop();
    auto* dialog = shown<TroopDetailDialog>(entry);
    if (dialog) dialog->prepareShow(troop);
    return dialog;
}

// No record is involved, only plain numbers; the fourth argument is a moment 600 seconds before
// now.
BaseDialog* gatherGoods(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<TroopDetailGatherGoodsDialog>(entry);
    if (dialog) dialog->prepareShow(1, 2, 500, now() - 600, 3600, 10);
    return dialog;
}

BaseDialog* troopTrick(const DialogRegistry::Entry& entry) {
    static MemTroopTrick trick;
    trick = decoded<MemTroopTrick>(R"({"trickId": 1, "bufparam": 10, "name": "Haste", "trickType": 1})");
    auto* dialog = shown<TroopTrickDetailDialog>(entry);
    if (dialog) dialog->prepareShow(&trick);
    return dialog;
}

BaseDialog* enemyTroop(const DialogRegistry::Entry& entry) {
    static MemEnemyReportTroop troop;
    // The march runs the other way from the player's own troop: from 206031 to the home city
    // 205030.
    troop = decoded<MemEnemyReportTroop>(R"({"fromCid": 206031, "fromCityName": "Bob's", "targetCid": 205030,
        "targetCityName": "Harbour", "enemyUser": "Bob", "enemyHeroName": "Ulf", "enemyHeroLevel": 4,
        "targetViewLevel": 3, "targetType": 1, "technis": "1:2,2:3"})");
    auto* dialog = shown<EnemyInfoTroopsPanelDetailPage>(entry);
    if (dialog) dialog->prepareShow(&troop);
    return dialog;
}

// A tile popup as a tap on the world opens it: shown first, then given the tile's records.
template <int type, int ownerCid, int uid> BaseDialog* tile(const DialogRegistry::Entry& entry) {
    // Statics in a function template exist once per instantiation, so each tile variant has its
    // own grid and city and does not overwrite another's.
    static MemWorldGridInfo grid;
    static MemWorldCityInfo city;
    grid = decoded<MemWorldGridInfo>(R"({"wid": 205031, "level": 3, "maxLevel": 10, "state": 0, "province": 2})");
    // Set after decoding, since the assignment above replaces the whole record. The tile id stays
    // 205031, the tile next to the home city, in every variant; type and owner are what tell them
    // apart.
    grid.type = type;
    grid.ownercid = ownerCid;
    city = decoded<MemWorldCityInfo>(R"({"userName": "Ann", "unionName": "Crows", "unionTag": "CRW",
        "unionId": 12, "flag": 3, "cityName": "Harbour", "prestige": 90, "type": 0, "cityLevel": 3})");
    city.cid = ownerCid;
    city.uid = uid;
    // Five table names share this opener. The registry makes the class named by the entry, and the
    // cast accepts it only if it is a TileInfoDialog or derives from one.
    auto* dialog = shown<TileInfoDialog>(entry);
    // An owner id of 0 means nobody holds the tile, so no city record is passed: tile<2, 0, 0>
    // gives null, while tile<1, kCityId, kUid> gives a city with cid 205030 and uid 501.
    if (dialog) dialog->prepareShow(&grid, ownerCid ? &city : nullptr);
    return dialog;
}

BaseDialog* favoriteEdit(const DialogRegistry::Entry& entry) {
    static MemWorldGridInfo grid;
    grid = decoded<MemWorldGridInfo>(R"({"wid": 205031, "type": 1, "level": 3})");
    auto* dialog = shown<FavoriteEditDialog>(entry);
    if (dialog) dialog->prepareShow(&grid, nullptr);
    return dialog;
}

// Shared by the plain hero and the hotel hero. The opening brace must stay the first character,
// with a member after it, because recruitHero inserts text at index 1.
const char* const kHero = R"({"hid": 77, "uid": 501, "cid": 205030, "name": "Eda", "level": 3,
    "exp": 40, "loyalty": 80, "star": 2, "face": 1, "state": 0, "braveryBase": 20, "braveryAdd": 2,
    "wisdomBase": 15, "wisdomAdd": 1, "commandBase": 30, "commandAdd": 3, "affairsBase": 10, "affairsAdd": 1})";

// Every call rewrites and returns the same object, so all references obtained from it name one
// hero, and changes made through one are lost at the next call.
MemHero& hero() {
    static MemHero record;
    record = decoded<MemHero>(kHero);
    return record;
}

BaseDialog* heroAddExp(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<HeroAddExpDialog>(entry);
    // The 77 passed here, and in the other openers that name a hero by id, repeats the hid in
    // kHero; change them together.
    if (dialog) dialog->prepareShow(kCityId, 77, &hero());
    return dialog;
}

BaseDialog* resetHero(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<ResetHeroAttributeDialog>(entry);
    if (dialog) dialog->prepareShow(&hero());
    return dialog;
}

BaseDialog* rewardHero(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<RewardHeroDialog>(entry);
    if (dialog) dialog->prepareShow(kCityId, 77, false, 80);
    return dialog;
}

BaseDialog* recallHero(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<TryRecallHeroDialog>(entry);
    if (dialog) dialog->prepareShow(&hero());
    return dialog;
}

BaseDialog* summonHero(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<TrySummonHeroDialog>(entry);
    if (dialog) dialog->prepareShow(&hero());
    return dialog;
}

BaseDialog* recruitHero(const DialogRegistry::Entry& entry) {
    static MemHotelHero record;
    // Inserting after the brace turns {"hid": 77, ... into {"goldNeed": 300, "hid": 77, ..., and
    // the trailing comma keeps the JSON valid.
    record = decoded<MemHotelHero>(std::string(kHero).insert(1, R"("goldNeed": 300, )"));
    auto* dialog = shown<RecruitHeroDetailDialog>(entry);
    if (dialog) dialog->prepareShow(&record);
    return dialog;
}

BaseDialog* trickChooseHero(const DialogRegistry::Entry& entry) {
    static std::list<MemHero> heroes;
    // Both calls return the same static, but the list stores copies. The second can therefore
    // become hero 78, Ivo, without touching the first, which stays 77, Eda.
    heroes = {hero(), hero()};
    heroes.back().hid = 78;
    heroes.back().name = "Ivo";
    auto* dialog = shown<TrickChooseHeroDialog>(entry);
    if (dialog) dialog->prepareShow(77, heroes);
    return dialog;
}

BaseDialog* captiveHero(const DialogRegistry::Entry& entry) {
    auto* dialog = shown<BattleStrategyResultCaptiveHeroDialog>(entry);
    if (dialog) dialog->prepareShow(false, hero());
    return dialog;
}

BaseDialog* battleResult(const DialogRegistry::Entry& entry) {
    // A local that ends with the opener, so it serves only while prepareShow runs. The attacking
    // hero is a nested object in the same JSON.
    const MemBattleResult result = decoded<MemBattleResult>(R"({"result": 1, "attackName": "Ann",
        "attackPrestige": 90, "resistName": "Bob", "resistPrestige": 40, "attackUid": 501, "resistUid": 900,
        "attackHero": {"hid": 77, "name": "Eda", "level": 3, "exp": 40}, "attackHeroExpAdd": 20,
        "food": 100, "wood": 50, "stone": 20, "iron": 10, "gold": 5})");
    auto* dialog = shown<BattleStrategyResultDialog>(entry);
    if (dialog) dialog->prepareShow(false, 40, result);
    return dialog;
}

BaseDialog* cityTrick(const DialogRegistry::Entry& entry) {
    static MemTrickInfo trick;
    trick = decoded<MemTrickInfo>(R"({"id": 1, "cost": 2, "name": "Haste", "description": "Faster",
                                      "manual": "Use it", "useMsg": "Used", "usetype": 1})");
    auto* dialog = shown<CityTrickDetailDialog>(entry);
    if (dialog) dialog->prepareShow(trick);
    return dialog;
}

BaseDialog* currentStudy(const DialogRegistry::Entry& entry) {
    // Static because the dialog is given its address, which has to outlast this function.
    static MemTechnicQueue queue;
    queue = decoded<MemTechnicQueue>(R"({"cid": 205030, "id": 5, "level": 2, "tid": 1, "name": "Masonry"})");
    auto* dialog = shown<CurrentStudyItemDialog>(entry);
    if (dialog) dialog->prepareShow(&queue);
    return dialog;
}

BaseDialog* marketAccelerate(const DialogRegistry::Entry& entry) {
    static MemTrade trade;
    trade = decoded<MemTrade>(R"({"id": 8, "cid": 205030, "buycid": 206031, "count": 1000, "price": 1.5,
                                  "restype": 1, "state": 1, "gold": 20, "distance": 3})");
    // The trade's times are int, so the 64-bit sums are narrowed explicitly. The trade began 60
    // seconds ago and ends in 600, leaving it 60 seconds into a 660 second span.
    trade.generateTime = static_cast<int>(now() - 60);
    trade.endtime = static_cast<int>(now() + 600);
    // Copied from endtime instead of calling now() again, so the two ends are equal even if the
    // clock ticks between the lines.
    trade.originalEndtime = trade.endtime;
    auto* dialog = shown<MarketAccelerateDialog>(entry);
    if (dialog) dialog->prepareShow(&trade);
    return dialog;
}

using Tap = BuildingTaps::TabRule;

} // namespace

// Maps a dialog's class name to the function that opens it with a subject. The name only selects
// the opener; which class is made comes from the entry passed to it.
const std::map<std::string, SubjectOpener>& subjectOpeners() {
    // Built on the first call and then kept. A name listed twice would keep its first row and
    // silently drop the later one. Openers shared by several dialogs differ by template arguments:
    // the CityTileInfoDialog row is a city at 206031 owned by uid 900, the
    // AdvanceCityTileInfoDialog row the player's own.
    static const std::map<std::string, SubjectOpener> openers = {
        {"AdvanceCityTileInfoDialog",             &tile<1, kCityId, kUid>},
        {"BarrackDialog",                         &featureDialog<BuildingType::Barrack, DialogTypes::kBarrack, Tap::Standard>},
        {"BattleStrategyResultCaptiveHeroDialog", &captiveHero},
        {"BattleStrategyResultDialog",            &battleResult},
        {"BuildingBoostDialog",                   &buildingBoost},
        {"BuildingFunctionDialog",                &buildingDialog},
        {"CityTileInfoDialog",                    &tile<1, kCityId + 1001, 900>},
        {"CityTrickDetailDialog",                 &cityTrick},
        {"CollegeDialog",                         &featureDialog<BuildingType::College, DialogTypes::kCollege, Tap::Standard>},
        {"ConstructDetailDialog",                 &constructDetail},
        {"CurrentStudyItemDialog",                &currentStudy},
        {"DestroyDialog",                         &destroy},
        {"DissolveArmyDialog",                    &dissolveArmy},
        {"EmbassyDialog",                         &featureDialog<BuildingType::HongluTemple, DialogTypes::kEmbassy, Tap::Standard>},
        {"EnemyInfoTroopsPanelDetailPage",        &enemyTroop},
        {"FavoriteEditDialog",                    &favoriteEdit},
        {"FieldTileInfoDialog",                   &tile<3, kCityId, kUid>},
        {"GovermentDialog",                       &featureDialog<BuildingType::Government, DialogTypes::kGoverment, Tap::Never>},
        {"HeroAddExpDialog",                      &heroAddExp},
        {"HotelDialog",                           &featureDialog<BuildingType::Hotel, DialogTypes::kHotel, Tap::Hotel>},
        {"LevelDetailDialog",                     &levelDetail},
        {"MailDetailDialog",                      &mailDetail},
        {"MarketAccelerateDialog",                &marketAccelerate},
        {"MarketDialog",                          &featureDialog<BuildingType::Market, DialogTypes::kMarket, Tap::Standard>},
        {"ProgressBoostDialog",                   &progressBoost},
        {"RecruitHallDialog",                     &featureDialog<BuildingType::Office, DialogTypes::kRecruitHall, Tap::Standard>},
        {"RecruitHeroDetailDialog",               &recruitHero},
        {"ReportDetailDialog",                    &reportDetail},
        {"ResetHeroAttributeDialog",              &resetHero},
        {"RewardHeroDialog",                      &rewardHero},
        {"SchoolFieldDialog",                     &featureDialog<BuildingType::SchoolField, DialogTypes::kSchoolField, Tap::Standard>},
        {"TileInfoDialog",                        &tile<2, 0, 0>},
        {"TrickChooseHeroDialog",                 &trickChooseHero},
        {"TroopDetailDialog",                     &troopDetail},
        {"TroopDetailGatherGoodsDialog",          &gatherGoods},
        {"TroopTrickDetailDialog",                &troopTrick},
        {"TryRecallHeroDialog",                   &recallHero},
        {"TrySummonHeroDialog",                   &summonHero},
        {"WallDialog",                            &featureDialog<BuildingType::Wall, DialogTypes::kWall, Tap::Standard>},
        {"WarehouseDialog",                       &featureDialog<BuildingType::Barn, DialogTypes::kWarehouse, Tap::Standard>},
        {"WildTileInfoDialog",                    &tile<1, 0, 0>},
    };
    // The map is static, so the reference stays valid after the call and callers need not copy it.
    return openers;
}

} // namespace varnhelm::test
