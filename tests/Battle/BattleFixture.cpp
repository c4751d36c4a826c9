/*
 * Prepares battle field tests: loads sprite sheets and strings on top of the game fixture, decodes
 * the report JSON into a header and rounds, and builds a field whose callbacks are written down as
 * text. SetUp creates the recorder, makeField registers it on the field, and the callbacks then
 * append to it while frames run. playUntilRoundEnd, countLines and frameOf work only from those
 * recorded lines, so makeField must come after SetUp and before any of them can find something.
 */
#include "Battle/BattleFixture.h"

#include <algorithm>
#include <sstream>

#include "Base/AudioManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "View/Battle/BaseReplaySoldier.h"
#include "View/Battle/BattleReplayParser.h"
#include "View/Battle/BattleStrategyField.h"
#include "base/Director.h"
#include "common/ReplyFeeder.h"
#include "platform/FileUtils.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

namespace {

Json::Value reportJson() {
    return parseJson(engine::FileUtils::getInstance()->getStringFromFile("Battle/two_round_report.json"));
}

} // namespace

void FieldCallbacks::listenTo(BattleStrategyField* field) {
    field->addStepStartListener(this, &FieldCallbacks::onStepStart);
    field->addRoundStartListener(this, &FieldCallbacks::onRoundStart);
    field->addRoundEndListener(this, &FieldCallbacks::onRoundEnd);
    field->addUnitHitListener(this, &FieldCallbacks::onUnitHit);
    field->addSoldierTouchedListener(this, &FieldCallbacks::onSoldierTouched);
}

// Each callback pushes one frame count and one line, so both vectors stay equally long and share
// an index. frameOf depends on that pairing.
void FieldCallbacks::onStepStart(int round, int step) {
    frames.push_back(engine::Director::getInstance()->getTotalFrames());
    lines.push_back("step " + std::to_string(round) + "." + std::to_string(step));
}

void FieldCallbacks::onRoundStart(int round) {
    frames.push_back(engine::Director::getInstance()->getTotalFrames());
    lines.push_back("start " + std::to_string(round));
}

void FieldCallbacks::onRoundEnd(int round) {
    frames.push_back(engine::Director::getInstance()->getTotalFrames());
    lines.push_back("end " + std::to_string(round));
    // Runs after the line is stored, so the hook already finds "end 1" when round 1 ends.
    if (atRoundEnd) atRoundEnd(round);
}

void FieldCallbacks::onUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage, int before,
                               int killed) {
    std::ostringstream line;
    line << "hit " << side << " " << kind << " " << id << " " << damage << " " << before << " " << killed;
    frames.push_back(engine::Director::getInstance()->getTotalFrames());
    lines.push_back(line.str());
}

void FieldCallbacks::onSoldierTouched(BaseReplaySoldier* attacker, BaseReplaySoldier* resister) {
    // Either soldier may be null and is then written as "-": attacker 4 with no resister gives
    // "touch 4 -".
    const auto id = [](BaseReplaySoldier* s) { return s ? std::to_string(s->getSoldierId()) : std::string("-"); };
    frames.push_back(engine::Director::getInstance()->getTotalFrames());
    lines.push_back("touch " + id(attacker) + " " + id(resister));
}

void BattleFixture::SetUp() {
    GameFixture::SetUp();
    // A failed assertion leaves SetUp here with callbacks still null, and TearDown still runs,
    // hence its null checks.
    ASSERT_TRUE(AudioManager::getInstance()->init());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION);
    frames->addSpriteFramesWithFile(ResourceName::Plist::BATTLEREPLAY_GROUND);
    LocalizationManager::getInstance()->loadData(
        engine::FileUtils::getInstance()->getStringFromFile("Battle/replay_strings.json"));
    callbacks = new FieldCallbacks();
}

void BattleFixture::TearDown() {
    // The layer leaves the scene before the recorder is released, because fields in it hold
    // listeners bound to that recorder.
    if (uiLayer) uiLayer->removeFromParent();
    uiLayer = nullptr;
    if (callbacks) callbacks->release();
    callbacks = nullptr;
    GameFixture::TearDown();
}

MemBattleMainInfo twoRoundReportHeader() {
    MemBattleMainInfo info;
    info.decode(reportJson()["battleMainInfo"]);
    return info;
}

MemBattleMainInfo BattleFixture::reportHeader() const { return twoRoundReportHeader(); }

BattleReplayInfo BattleFixture::reportRounds() const { return twoRoundReportRounds(); }

BattleReplayInfo twoRoundReportRounds() {
    // Copied by value, since the parsed document is a temporary that ends with this statement. A
    // missing "reports" member reads as null with size 0, which yields no reports.
    const Json::Value json = reportJson()["reports"];
    std::vector<std::unique_ptr<MemBattleReport>> reports;
    for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
        reports.push_back(std::make_unique<MemBattleReport>());
        reports.back()->decode(json[i]);
    }
    BattleReplayInfo info;
    BattleReplayParser::parse(reports, info);
    return info;
}

BattleStrategyField* BattleFixture::makeField() {
    const engine::Size size(1280, 720);
    BattleStrategyField* field = BattleStrategyField::createWithConfig(size, 262, size.width - 262, size.height - 120, 20);
    if (field == nullptr) return nullptr;
    // One layer serves every field made in a test. All those fields also report to the same
    // recorder, so their lines are interleaved.
    if (uiLayer == nullptr) {
        uiLayer = engine::ui::UILayer::create();
        scene()->addChild(uiLayer);
    }
    uiLayer->addWidget(field);
    callbacks->listenTo(field);
    return field;
}

bool BattleFixture::playUntilRoundEnd(int round, int maxFrames) {
    // Looks through everything recorded so far, so a round that ended before this call counts as
    // well.
    const std::string end = "end " + std::to_string(round);
    return stepUntil([&] { return countLines(end) > 0; }, maxFrames);
}

unsigned int BattleFixture::frameOf(const std::string& line) const {
    for (std::size_t i = 0; i < callbacks->lines.size(); ++i)
        if (callbacks->lines[i] == line) return callbacks->frames[i];
    return 0;
}

int BattleFixture::countLines(const std::string& line) const {
    // Compares whole lines, so "end 1" does not count "end 10".
    return static_cast<int>(std::count(callbacks->lines.begin(), callbacks->lines.end(), line));
}

} // namespace varnhelm::test
