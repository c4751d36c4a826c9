/*
 * Brings a logged-in city to the state the battle screens need and offers test data to put on
 * them. SetUp adds strings, soldier and level tables and pictures on top of the base fixture, in
 * that order, so a test can open a dialog without loading anything itself. The report helpers give
 * the same two-round battle as records or as a server reply. showBattleDialog and fillList advance
 * the engine themselves, so their results can be checked as soon as they return.
 */
#include "Battle/BattleScreenFixture.h"

#include "Battle/BattleFixture.h"

#include "Model/ConfigManager.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "common/ReplyFeeder.h"
#include "platform/FileUtils.h"

namespace varnhelm::test {

namespace {

const char* const kExtraStrings = R"({
  "ui_battlereplay_main_round_count": "Round <0>",
  "ui_battlereplay_main_battle_range": "Range <0>",
  "ui_battlereplay_message_battle_win": "Victory",
  "ui_battlereplay_message_battle_lost": "Defeat",
  "ui_battlereplay_message_battle_draw": "Draw",
  "ui_battlereplay_label_side_attack": "Attacker",
  "ui_battlereplay_label_side_resist": "Defender",
  "ui_battlereplay_message_hero_get": "Hero captured",
  "ui_battlereplay_message_hero_lost": "Hero lost"
})";

// The soldier and level tables carry numbers that are easy to check by hand: sid 3 has 30 hit
// points, and level 4 starts at a total of (4 - 1) × 100 = 300 experience. The building and trick
// tables are present but empty arrays.
Json::Value configTables() {
    Json::Value soldiers(Json::arrayValue);
    for (int sid = 1; sid <= 12; ++sid) {
        Json::Value s;
        s["sid"] = sid;
        s["hp"] = sid * 10;
        soldiers.append(s);
    }
    Json::Value levels(Json::arrayValue);
    for (int level = 1; level <= 7; ++level) {
        Json::Value l;
        l["level"] = level;
        l["totalExp"] = (level - 1) * 100;
        l["upgradeExp"] = level == 7 ? 0 : 100;
        levels.append(l);
    }
    Json::Value data;
    data["cfgSoldier"] = soldiers;
    data["cfgHeroLevel"] = levels;
    data["cfgBuilding"] = Json::Value(Json::arrayValue);
    data["cfgTrick"] = Json::Value(Json::arrayValue);
    return data;
}

} // namespace

void BattleScreenFixture::SetUp() {
    CityBarsFixture::SetUp();
    Json::Value strings = parseJson(engine::FileUtils::getInstance()->getStringFromFile("Battle/replay_strings.json"));
    const Json::Value extra = parseJson(kExtraStrings);
    // A key found in both sets takes the extra text. The merge has to come before loadStrings,
    // which receives the whole set as one text.
    for (const std::string& key : extra.getMemberNames()) strings[key] = extra[key];
    loadStrings(strings.toStyledString());
    const Json::Value config = configTables();
    DataManager::getInstance()->refresh(config);
    // A refused table ends SetUp here, before the pictures are added, and the test body does not
    // run.
    ASSERT_TRUE(ConfigManager::getInstance()->refresh(config));

    using namespace ResourceName::Image;
    for (const char* image : {BATTLECONTROL_UI_EDIT_ITEM_ACTION_DEAD, BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_FORWARD,
                              BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_DEFENSE, BATTLECONTROL_UI_SOLDIER_ITEM_ACTION_ICON_BACKWARD,
                              BATTLECONTROL_UI_RESULT_DIALOG_RECT_BLACK, BATTLECONTROL_UI_RESULT_DIALOG_RECT_BROWN,
                              BATTLECONTROL_UI_ICON_ATTACK, BATTLECONTROL_UI_ICON_DEFENSE, DEFENCE_1_BIG, DEFENCE_2_BIG,
                              DEFENCE_3_BIG, DEFENCE_4_BIG, DEFENCE_5_BIG, DEFENCE_WALL_BIG, RECRUIT_HERO_STAR,
                              RECRUIT_HERO_STAR_BG, DEFENCE_GOLD_ICON_SMALL_WALL})
        addPicture(image, 40, 40);
    for (int kind = 1; kind <= 12; ++kind)
        addPicture("TarnholtUI/battlecontrol_ui/soldier_gold_icon_small_" + std::to_string(kind) + ".png", 40, 40);
    for (int kind = 1; kind <= 5; ++kind)
        addPicture("TarnholtUI/battlecontrol_ui/defence_gold_icon_small_" + std::to_string(kind) + ".png", 40, 40);
    addPicture("Images/heroface/7.jpg", 90, 90);
    addPicture("TarnholtUI/trick_ui/trick_ui_hero_icon.jpg", 90, 90);
}

int BattleScreenFixture::playerUid() { return DataManager::getInstance()->getUser()->uid; }

MemBattleMainInfo BattleScreenFixture::reportHeader() const { return twoRoundReportHeader(); }

BattleReplayInfo BattleScreenFixture::reportRounds() const { return twoRoundReportRounds(); }

TestBattleDialog* BattleScreenFixture::showBattleDialog() {
    TestBattleDialog* dialog = TestBattleDialog::create();
    if (dialog) view()->showDialog(dialog);
    // The step runs even when no dialog was made; the caller then gets null and has to check for
    // it.
    step();
    return dialog;
}

MemBattleSoldier BattleScreenFixture::soldier(int sid, int count, int action, int target) {
    MemBattleSoldier s;
    s.sid = sid;
    s.count = count;
    s.action = action;
    s.target = target;
    return s;
}

Json::Value BattleScreenFixture::reportReply(const char* type, const char* action, int ret) {
    // The file is read anew for each call, so a test may change its reply without touching another
    // one.
    Json::Value reply = parseJson(engine::FileUtils::getInstance()->getStringFromFile("Battle/two_round_report.json"));
    reply["type"] = type;
    reply["action"] = action;
    reply["ret"] = ret;
    return reply;
}

void BattleScreenFixture::fillList(DynamicAnimateVListView* list) {
    // The wait ends at the limit of 200 even if rows are still missing, so a test that depends on
    // the rows should check their count. An empty list passes at once, as 0 >= 0.
    stepUntil([&] { return static_cast<int>(list->getCreatedWidgetCount()) >= list->getItemCount(); }, 200);
    step(3);
}

} // namespace varnhelm::test
