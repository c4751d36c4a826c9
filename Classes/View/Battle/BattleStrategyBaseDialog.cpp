/*
 * Base of the battle screens: it builds the layout, keeps the rows of both armies and the
 * defences, and shows each side's health. Server data enters through the update methods, which
 * change only the row vectors; the sort and align methods then bring the lists into step, and the
 * lists ask for row contents through the item show handlers. During a replay the field reports
 * each hit, which lowers the health totals and defence counts. Call init first, then
 * prepareShowBattleMainInfo, which supplies the full health that the bars are measured against.
 */
#include "View/Battle/BattleStrategyBaseDialog.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Base/AudioManager.h"
#include "Core/BaseResource.h"
#include "Core/BaseSubScene.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ResourceManager.h"
#include "Core/ResourceSetting.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemSoldier.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "Util/ResourceName.h"
#include "View/Battle/BattleDialogTypes.h"
#include "View/Battle/BattleStrategyField.h"
#include "View/Battle/BattleStrategyLogDialog.h"
#include "View/Battle/BattleStrategyResultWidgets.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/Guide/GuideManager.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "label/LabelAtlas.h"
#include "sprites/Sprite.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

// Handed to the widget lookups and put in front of this dialog's own log lines.
const char* const kOwner = "BattleStrategyBaseDialog";
constexpr float kDesignWidth = 720.f;
constexpr float kDesignHeight = 1280.f;
// The field's view inside its panel: left and right margins for the side lists, the round panel
// above, a strip below.
constexpr float kFieldSide = 262.f;
constexpr float kFieldTop = 120.f;
constexpr float kFieldBottom = 20.f;

// Null when there is no image or its renderer is not a Sprite; the two helpers below then read an
// empty rectangle and write nothing.
engine::Sprite* spriteOf(engine::ui::ImageView* image) {
    return image ? dynamic_cast<engine::Sprite*>(image->getVirtualRenderer()) : nullptr;
}

engine::Rect textureRectOf(engine::ui::ImageView* image) {
    engine::Sprite* sprite = spriteOf(image);
    return sprite ? sprite->getTextureRect() : engine::Rect();
}

void setTextureRect(engine::ui::ImageView* image, const engine::Rect& rect) {
    if (engine::Sprite* sprite = spriteOf(image)) sprite->setTextureRect(rect);
}

// A key that the header does not list counts as 0.
int headerValue(const RecordCommaText::IntHashMap& map, int key) {
    auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

// Does nothing while the director has no GL view. The design size stays the same under both
// policies used here; only the way it is fitted to the screen changes.
void setDesignPolicy(engine::ResolutionPolicy policy) {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, policy);
}

// Serves both kinds of row, as each has a sid. Gives -1 when no row matches, which callers must
// check before indexing.
template <class Row> int indexOfSid(const std::vector<Row>& rows, int sid) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sid == sid) return static_cast<int>(i);
    return -1;
}

// The first row of each sid, so that an update of n groups takes n steps, not n times the rows.
template <class Row> std::unordered_map<int, std::size_t> indexBySid(const std::vector<Row>& rows) {
    std::unordered_map<int, std::size_t> index;
    index.reserve(rows.size());
    // emplace leaves an existing entry alone, so for a repeated sid this picks the same row as
    // indexOfSid. The positions hold only until the rows are sorted.
    for (std::size_t i = 0; i < rows.size(); ++i) index.emplace(rows[i].sid, i);
    return index;
}

template <class Row> void sortBySid(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.sid < b.sid; });
}

} // namespace

// ---- resources ----

ResourceSetting BattleStrategyBaseDialog::makeResourceSetting() {
    // Built afresh for each load and unload, so both work from the same list. A sheet added here
    // is covered on both sides.
    ResourceSetting setting;
    setting.addResource(new PlistImageRes(ResourceName::Plist::BATTLEREPLAY_GROUND, ResourceName::Image::BATTLEREPLAY_GROUND));
    setting.addResource(new PlistImageRes(ResourceName::Plist::BATTLEREPLAY_SOLDIER_ANIMATION,
                                          ResourceName::Image::BATTLEREPLAY_SOLDIER_ANIMATION));
    setting.addResource(new MusicRes(kMusic));
    return setting;
}

// A replay that replaces a live battle is made before the live one goes: the sheets stay
// until the last battle dialog has gone.
int BattleStrategyBaseDialog::s_instances = 0;
// Counts the dialogs between onEnter and onExit, unlike s_instances, which also counts those made
// but not yet shown. The screen settings follow this one, the sheets the other.
int BattleStrategyBaseDialog::s_onStage = 0;

BattleStrategyBaseDialog::BattleStrategyBaseDialog() {
    // Counted in the constructor, so a dialog whose init fails is still matched by the
    // destructor's decrement.
    ++s_instances;
    ResourceManager::getInstance()->loadResource(makeResourceSetting());
}

BattleStrategyBaseDialog::~BattleStrategyBaseDialog() {
    if (--s_instances == 0) ResourceManager::getInstance()->unloadResource(makeResourceSetting());
}

// ---- building ----

bool BattleStrategyBaseDialog::findSide(const char* path, SidePanel& side) {
    // Everything else is looked up inside this panel, since both sides use the same child names.
    side.panel = widgetAt<engine::ui::Widget>(m_root, path, kOwner);
    if (!side.panel) return false;
    side.scrollUp = widgetAt<engine::ui::Widget>(side.panel, "btn_scroll_up", kOwner);
    side.scrollDown = widgetAt<engine::ui::Widget>(side.panel, "btn_scroll_down", kOwner);
    side.inRound = widgetAt<engine::ui::Widget>(side.panel, "imageview_in_round", kOwner);
    side.soldiers = widgetAt<engine::ui::Widget>(side.panel, "panel_soldiers", kOwner);
    // One missing widget fails the whole side, so after a successful init the pointers can be used
    // without checks.
    return side.scrollUp && side.scrollDown && side.inRound && side.soldiers;
}

bool BattleStrategyBaseDialog::findInfo(const char* path, InfoPanel& info) {
    engine::ui::Widget* panel = widgetAt<engine::ui::Widget>(m_root, path, kOwner);
    if (!panel) return false;
    info.heroIcon = widgetAt<engine::ui::Widget>(panel, "panel_hero_icon", kOwner);
    info.userName = widgetAt<engine::ui::Text>(panel, "text_username", kOwner);
    info.cityName = widgetAt<engine::ui::Text>(panel, "text_cityname", kOwner);
    info.cityLocation = widgetAt<engine::ui::Text>(panel, "text_citylocation", kOwner);
    info.bar = widgetAt<engine::ui::ImageView>(panel, "imageview_username_bg/imageview_bar", kOwner);
    // The glow is a child of the bar, so it is looked up only once the bar has been found; its
    // position is later set in the bar's own coordinates.
    info.glow = info.bar ? widgetAt<engine::ui::ImageView>(info.bar, "imageview_glow", kOwner) : nullptr;
    return info.heroIcon && info.userName && info.cityName && info.cityLocation && info.bar && info.glow;
}

// Builds the dialog from its layout and returns false at the first part that is missing. The later
// methods use the widgets, lists, faces and field without null checks, so none of them may run
// after a failed init.
bool BattleStrategyBaseDialog::init() {
    if (!BaseDialog::init()) return false;
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    setSize(m_root->getSize());
    if (!findSide("panel_attack_soldiers", m_attackSide) || !findSide("panel_defend_soldiers", m_resistSide) ||
        !findInfo("panel_attack_info", m_attackInfo) || !findInfo("panel_defend_info", m_resistInfo))
        return false;
    m_defencePanel = widgetAt<engine::ui::Widget>(m_root, "panel_defences", kOwner);
    m_roundInfo = widgetAt<engine::ui::Widget>(m_root, "panel_round_info", kOwner);
    m_roundCount = widgetAt<engine::ui::Text>(m_root, "panel_info/text_round_count", kOwner);
    m_distance = widgetAt<engine::ui::Text>(m_root, "panel_info/text_battlefield_distance", kOwner);
    m_quit = widgetAt<engine::ui::Widget>(m_root, "btn_quit", kOwner);
    m_battlefield = widgetAt<engine::ui::Widget>(m_root, "panel_battlefield", kOwner);
    if (!m_defencePanel || !m_roundInfo || !m_roundCount || !m_distance || !m_quit || !m_battlefield) return false;

    m_attackList = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    m_resistList = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    m_defenceList = DynamicAnimateVListView::create();
    if (!m_attackList || !m_resistList || !m_defenceList) return false;
    m_attackList->setSize(m_attackSide.soldiers->getSize());
    m_attackSide.soldiers->addChild(m_attackList);
    // The model is the row that the list works from; the listener fills a row with the data of its
    // index when it is shown. The other two lists are set up in the same way.
    m_attackList->setItemModel(BattleStrategyAttackSoldierItem::create());
    m_attackList->addItemShowEventListener(this, &BattleStrategyBaseDialog::onAttackItemShow);
    m_resistList->setSize(m_resistSide.soldiers->getSize());
    m_resistSide.soldiers->addChild(m_resistList);
    m_resistList->setItemModel(BattleStrategyResistSoldierItem::create());
    m_resistList->addItemShowEventListener(this, &BattleStrategyBaseDialog::onResistItemShow);
    m_defenceList->setSize(m_defencePanel->getSize());
    m_defencePanel->addChild(m_defenceList);
    m_defenceList->setItemModel(BattleStrategyDefenceItem::create());
    m_defenceList->addItemShowEventListener(this, &BattleStrategyBaseDialog::onDefenceItemShow);

    m_attackFace = BattleStrategyHeroClippingFace::create();
    m_resistFace = BattleStrategyHeroClippingFace::create();
    if (!m_attackFace || !m_resistFace) return false;
    m_attackInfo.heroIcon->addChild(m_attackFace);
    m_attackFace->setFaceSize(m_attackInfo.heroIcon->getSize());
    m_resistInfo.heroIcon->addChild(m_resistFace);
    m_resistFace->setFaceSize(m_resistInfo.heroIcon->getSize());

    const engine::Size fieldSize = m_battlefield->getSize();
    // The field wants the edges of its view, not margins, and heights count from the bottom. For a
    // panel of 1280 by 720 the view runs from 262 to 1018 across and from 20 to 600 upwards.
    m_field = BattleStrategyField::createWithConfig(fieldSize, kFieldSide, fieldSize.width - kFieldSide,
                                                    fieldSize.height - kFieldTop, kFieldBottom);
    if (!m_field) {
        engine::log("%s: the battle field cannot be built", kOwner);
        return false;
    }
    m_battlefield->addChild(m_field);

    // Taken while the images are still whole. refreshHealthBar cuts them down and works each cut
    // out from these full rectangles, so reading them after a refresh would make the bars shrink
    // for good.
    m_attackBarRect = textureRectOf(m_attackInfo.bar);
    m_resistBarRect = textureRectOf(m_resistInfo.bar);
    m_attackGlowRect = textureRectOf(m_attackInfo.glow);
    m_resistGlowRect = textureRectOf(m_resistInfo.glow);

    for (engine::ui::Widget* button : {m_quit, m_attackSide.scrollUp, m_attackSide.scrollDown, m_resistSide.scrollUp,
                                       m_resistSide.scrollDown}) {
        button->setTouchEnabled(true);
        button->addTouchEventListener(this, &BattleStrategyBaseDialog::onCommonButtonClick);
    }
    // The in-round marks start switched off on both sides.
    m_attackSide.inRound->setEnabled(false);
    m_resistSide.inRound->setEnabled(false);
    // Landscape on the portrait screen.
    setRotation(-90.f);
    setPositionX(kDesignWidth);
    m_musicId = 0;
    m_initialAttackHp = m_initialResistHp = m_currentAttackHp = m_currentResistHp = 0;
    return true;
}

// The path starts at the layout root. Null until init has loaded the layout.
engine::ui::Widget* BattleStrategyBaseDialog::getWidget(const char* path) const {
    return m_root ? MyGUIReader::shareReader()->getChildByPath(m_root, path) : nullptr;
}

// ---- entering and leaving ----

void BattleStrategyBaseDialog::onEnter() {
    BaseDialog::onEnter();
    // Counted on entry, so that when a replacement enters before the old dialog leaves, the old
    // one's onExit sees a count above zero.
    ++s_onStage;
    ViewController* view = ViewController::getInstance();
    view->setScreenType(ScreenTypeBattle);
    setDesignPolicy(engine::ResolutionPolicy::EXACT_FIT);
    // The scene's own music makes way for the battle music; onExit starts it again.
    if (BaseSubScene* scene = view->getCurrentSubScene()) scene->stopBgm();
    // While the guide is running no battle music is started, and m_musicId keeps the 0 from init.
    if (!GuideManager::getInstance()->isGuideState())
        m_musicId = AudioManager::getInstance()->playBackgroundMusic(kMusic, true, true, true, kMusicVolume);
}

// Gives back the normal screen only when the last battle dialog leaves. If a replay enters before
// the live battle goes, the count runs 1, 2, 1 and this exit changes nothing; when the replay
// leaves, it reaches 0 and everything is restored.
void BattleStrategyBaseDialog::onExit() {
    // A battle dialog that replaced this one keeps the battle screen.
    if (--s_onStage > 0) {
        // Leaving early also spares the music, as the stop further down ends all background
        // tracks, including one the new dialog has started.
        BaseDialog::onExit();
        return;
    }
    ViewController* view = ViewController::getInstance();
    setDesignPolicy(engine::ResolutionPolicy::SHOW_ALL);
    view->setScreenType(ScreenTypeNormal);
    AudioManager::getInstance()->stopAllBackgroundMusic();
    if (BaseSubScene* scene = view->getCurrentSubScene()) scene->playBgm();
    BaseDialog::onExit();
}

// ---- the header ----

void BattleStrategyBaseDialog::prepareShowBattleMainInfo(MemBattleMainInfo* info) {
    if (!info) return;
    // Kept as a copy, because the starting positions are read from it later by sid.
    m_info = *info;
    m_initialAttackHp = m_info.originalTotalAttackHp;
    m_initialResistHp = m_info.originalTotalResistHp;
    // A city id packs both coordinates, the first in the last three digits: 123045 becomes (45,
    // 123).
    const auto location = [](int cid) {
        return "(" + std::to_string(cid % 1000) + ", " + std::to_string(cid / 1000) + ")";
    };
    m_attackInfo.userName->setText(m_info.attackuser);
    m_resistInfo.userName->setText(m_info.resistuser);
    m_attackInfo.cityName->setText(m_info.attackcity);
    m_resistInfo.cityName->setText(m_info.resistcity);
    m_attackInfo.cityLocation->setText(location(m_info.attackcid));
    m_resistInfo.cityLocation->setText(location(m_info.resistcid));
    m_attackFace->prepareShow(m_info.attackheroFace, m_info.attackheroStar);
    m_resistFace->prepareShow(m_info.resistheroFace, m_info.resistheroStar);
    // A named string, so that the pointer passed to formatString stays valid during the call.
    const std::string range = std::to_string(m_info.fieldrange);
    m_distance->setText(LocalizationManager::getInstance()->formatString("ui_battlereplay_main_battle_range", 1, range.c_str()));
    // A side whose wall level is below 1 has no defences to list, so their panel is switched off.
    if (m_info.walllevel < 1) m_defencePanel->setEnabled(false);
    // From here on the field's playback drives the dialog: onReplayUnitHit keeps the health totals
    // and the defence rows in step with the hits shown.
    m_field->addRoundStartListener(this, &BattleStrategyBaseDialog::onReplayRoundStart);
    m_field->addStepStartListener(this, &BattleStrategyBaseDialog::onReplayStepStart);
    m_field->addUnitHitListener(this, &BattleStrategyBaseDialog::onReplayUnitHit);
    m_field->addRoundEndListener(this, &BattleStrategyBaseDialog::onReplayRoundEnd);
    m_field->addSoldierTouchedListener(this, &BattleStrategyBaseDialog::onReplaySoldierTouched);
    m_roundInfo->setEnabled(false);
}

// ---- hit points ----

int BattleStrategyBaseDialog::singleSoldierHP(int sid) const {
    const MemSoldierInfo* info = DataManager::getInstance()->getSoldierInfo(sid);
    // An unknown sid is worth 0 hit points. Such a group adds nothing to its side's total, and its
    // losses take nothing off, so the two stay consistent.
    return info ? info->hp : 0;
}

int BattleStrategyBaseDialog::getAttackSingleSoldierHP(int sid) const { return singleSoldierHP(sid); }

int BattleStrategyBaseDialog::getResistSingleSoldierHP(int sid) const { return singleSoldierHP(sid); }

int BattleStrategyBaseDialog::getAttackSingleSoldierInitPos(int sid) const { return headerValue(m_info.attackpos, sid); }

// Starting position from the header, 0 when the header has none for this sid.
int BattleStrategyBaseDialog::getResistSingleSoldierInitPos(int sid) const { return headerValue(m_info.resistpos, sid); }

int64_t BattleStrategyBaseDialog::sideHp(const std::vector<BattleSoldierControlData>& rows) const {
    // Each count is widened before the multiplication: 2,000,000 soldiers of 1,500 hit points make
    // 3,000,000,000, more than a 32-bit int can hold. The sum saturates instead of wrapping.
    int64_t total = 0;
    for (const BattleSoldierControlData& row : rows)
        total = SaturatingMath::add(total, static_cast<int64_t>(row.count) * singleSoldierHP(row.sid));
    return total;
}

// Adds the health of the present rows onto the running totals, which init sets to zero. The rows
// must therefore be filled before this is called.
void BattleStrategyBaseDialog::countCurrentSoldiersCount() {
    m_currentAttackHp = SaturatingMath::add(m_currentAttackHp, sideHp(m_attackRows));
    int64_t resist = sideHp(m_resistRows);
    // The wall is the defence with sid 0, and its count is its hit points: soldiers worth 4,000
    // and a wall of 1,000 give 5,000. The other defences add nothing.
    const int wall = indexOfSid(m_defenceRows, 0);
    if (wall >= 0) resist = SaturatingMath::add(resist, m_defenceRows[static_cast<std::size_t>(wall)].count);
    m_currentResistHp = SaturatingMath::add(m_currentResistHp, resist);
}

// Share of the full health, between 0 and 1: 750 of 1,000 gives 0.75, while 1,200 of 1,000 is held
// at 1 and a negative rest at 0. Without a known full value the bar is empty, which also avoids
// dividing by zero.
float BattleStrategyBaseDialog::healthRatio(int64_t current, int64_t initial) {
    if (initial <= 0) return 0.f;
    const float r = static_cast<float>(current) / static_cast<float>(initial);
    return std::clamp(r, 0.f, 1.f);
}

// Redraws both bars from the current totals by cutting the textures, not by scaling them, so the
// artwork is not squeezed.
void BattleStrategyBaseDialog::refreshHealthBar() {
    const float ra = healthRatio(m_currentAttackHp, m_initialAttackHp);
    const float rr = healthRatio(m_currentResistHp, m_initialResistHp);
    {
        // Fills from its left edge; the glow rides the end of the filled part.
        const engine::Rect& bar = m_attackBarRect;
        const engine::Rect& glow = m_attackGlowRect;
        // At a ratio of 0.25 a bar 200 wide shows its first 50.
        const float filled = ra * bar.size.width;
        setTextureRect(m_attackInfo.bar, engine::Rect(bar.origin.x, bar.origin.y, filled, bar.size.height));
        m_attackInfo.glow->setPositionX(filled);
        // The glow may not be wider than the filled part. With 50 filled and a glow of 80, its
        // left 30 are cut away and the right 50 remain, ending where the fill ends.
        const float d = std::min(filled, glow.size.width);
        setTextureRect(m_attackInfo.glow,
                       engine::Rect(glow.origin.x + glow.size.width - d, glow.origin.y, d, glow.size.height));
        // Near full health the glow is hidden; it shows only below the limit.
        m_attackInfo.glow->setVisible(ra < kGlowLimit);
    }
    {
        // Mirrored: fills from its right edge.
        const engine::Rect& bar = m_resistBarRect;
        const engine::Rect& glow = m_resistGlowRect;
        const float filled = rr * bar.size.width;
        // At 0.25 of a width of 200 the cut starts 150 into the texture and is 50 wide, which
        // keeps the right end of the artwork.
        setTextureRect(m_resistInfo.bar,
                       engine::Rect(bar.origin.x + bar.size.width * (1.f - rr), bar.origin.y, filled, bar.size.height));
        // Negative because this bar grows to the left; here the glow keeps its left part when it
        // has to be narrowed.
        m_resistInfo.glow->setPositionX(-filled);
        setTextureRect(m_resistInfo.glow,
                       engine::Rect(glow.origin.x, glow.origin.y, std::min(filled, glow.size.width), glow.size.height));
        m_resistInfo.glow->setVisible(rr < kGlowLimit);
    }
}

// Applies one hit of the replay to the health totals and the defence rows, then redraws the bars.
// Soldier losses are valued as soldiers killed times the hit points of one; a hit on a defence
// changes its row.
void BattleStrategyBaseDialog::onReplayUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id,
                                               int damage, int countBefore, int killed) {
    if (side == BattleReplaySideResist && kind == BattleReplayDefence) {
        // Saturates, so extreme counts from the record cannot overflow.
        const int left = SaturatingMath::subtract32(countBefore, killed);
        killDefenceCount(id, left, killed);
        // Of the defences only the wall is part of the health total, so only its hits lower it. A
        // wall with 300 before and 300 killed has 0 left, and the rows of the others drop to 0 as
        // well; they are passed 0 killed, so no lost number appears on them.
        if (id == 0) {
            // The fallen wall takes every defence with it.
            if (left <= 0)
                for (int k : {1, 5, 2, 4, 3}) killDefenceCount(k, 0, 0);
            m_currentResistHp = SaturatingMath::subtract(m_currentResistHp, damage);
        }
    } else if (side == BattleReplaySideAttack) {
        // Three soldiers killed at 100 hit points each take 300 off. The product is made in 64
        // bits, as in sideHp, and the subtraction saturates.
        m_currentAttackHp = SaturatingMath::subtract(
            m_currentAttackHp, static_cast<int64_t>(killed) * getAttackSingleSoldierHP(id));
    } else if (side == BattleReplaySideResist) {
        m_currentResistHp = SaturatingMath::subtract(
            m_currentResistHp, static_cast<int64_t>(killed) * getResistSingleSoldierHP(id));
    }
    refreshHealthBar();
}

// ---- defences ----

void BattleStrategyBaseDialog::killDefenceCount(int sid, int newCount, int killed) {
    const int index = indexOfSid(m_defenceRows, sid);
    if (index < 0) return;
    // Stored before the refresh, so that the redrawn row finds the new count.
    m_defenceRows[static_cast<std::size_t>(index)].count = newCount;
    m_defenceList->forceRefreshItem(index);
    auto* row = dynamic_cast<BattleStrategyDefenceItem*>(m_defenceList->getCreatedWidgetAt(index));
    // The count is already updated at this point; only the effects are skipped when nothing was
    // lost or the list has no widget for the row.
    if (killed < 1 || !row) return;
    showLostNumber(row, killed);
    row->showHitEffect();
}

void BattleStrategyBaseDialog::showLostNumber(engine::ui::Widget* row, int killed) {
    // The sheet's first cell belongs to the slash, the character just before 0 in ASCII, and is
    // drawn in front of the digits. A loss of 12 is the text /12, which uses cells 0, 2 and 3.
    engine::LabelAtlas* label = engine::LabelAtlas::create("/" + std::to_string(killed),
                                                           ResourceName::Image::BATTLEREPLAY_UI_DAMAGE_DIGITS, 23, 32, '/');
    if (!label) {
        engine::log("%s: no sheet %s", kOwner, ResourceName::Image::BATTLEREPLAY_UI_DAMAGE_DIGITS);
        return;
    }
    // Anchored at the right edge, so longer numbers grow to the left.
    label->setAnchorPoint(engine::Point(1.f, 0.5f));
    engine::Node* parent = row->getParent();
    // The label is a child of the dialog and not of the list, so the row's position goes through
    // world space into the dialog's own coordinates.
    const engine::Point world = parent ? parent->convertToWorldSpace(row->getPosition()) : row->getPosition();
    label->setPosition(convertToNodeSpace(world) + engine::Point(20, row->getSize().height * 0.5f));
    addChild(label);
    // Both sequences last 0.7 seconds: fading in, scaling and fading out take 0.2, 0.2 and 0.3,
    // moving and waiting 0.3 and 0.4. The label removes itself just as it has faded; if one timing
    // changes, the other must follow.
    label->runAction(engine::Spawn::create(
        engine::Sequence::create(engine::FadeIn::create(0.2f), engine::ScaleTo::create(0.2f, 1.f), engine::FadeOut::create(0.3f)),
        engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Point(-35, 0)), engine::DelayTime::create(0.4f),
                                 engine::RemoveSelf::create())));
}

// ---- rows ----

int BattleStrategyBaseDialog::getAttackIndexByIndex(int sid) const { return indexOfSid(m_attackRows, sid); }

int BattleStrategyBaseDialog::getResistIndexByIndex(int sid) const { return indexOfSid(m_resistRows, sid); }

// Redraws the items that the list already has; it adds and removes none. For that alignList is
// needed.
void BattleStrategyBaseDialog::refreshAll(DynamicAnimateVListView* list) {
    for (int i = 0; i < list->getItemCount(); ++i) list->forceRefreshItem(i);
}

void BattleStrategyBaseDialog::toggleControlState(std::vector<BattleSoldierControlData>& rows, bool on,
                                                  DynamicAnimateVListView* list) {
    // Groups that have died out stay disabled even when control is switched on. The flags are set
    // for all rows before the redraw reads them.
    for (BattleSoldierControlData& row : rows) row.enabled = on && row.count > 0;
    refreshAll(list);
}

void BattleStrategyBaseDialog::toggleAttackSoldierItemsControlState(bool on) { toggleControlState(m_attackRows, on, m_attackList); }

void BattleStrategyBaseDialog::toggleResistSoldierItemsControlState(bool on) { toggleControlState(m_resistRows, on, m_resistList); }

void BattleStrategyBaseDialog::refreshAllAttackSoldiersView() { refreshAll(m_attackList); }

void BattleStrategyBaseDialog::refreshAllResistSoldiersView() { refreshAll(m_resistList); }

// Merges server groups into the rows by sid. Known groups are overwritten in place and keep their
// enabled and selected flags, new ones are appended, and rows the update does not mention stay.
// The lists are not touched, so a sort and align call has to follow when rows were added.
void BattleStrategyBaseDialog::updateSoldiers(std::vector<BattleSoldierControlData>& rows,
                                              const std::list<MemBattleSoldier>& soldiers, bool keepCount) {
    std::unordered_map<int, std::size_t> index = indexBySid(rows);
    for (const MemBattleSoldier& soldier : soldiers) {
        const auto found = index.find(soldier.sid);
        if (found != index.end()) {
            BattleSoldierControlData& row = rows[found->second];
            const int count = row.count;
            row.takeFields(soldier);
            // Puts the shown count back after takeFields has overwritten it. A group that is new
            // takes the server's count even in this mode.
            if (keepCount) row.count = count;
            continue;
        }
        BattleSoldierControlData row;
        row.takeFields(soldier);
        row.enabled = soldier.count > 0;
        row.selected = false;
        // Entered before the push, while the size is still the new row's index. A sid repeated
        // within one update then finds this row instead of adding a second.
        index.emplace(soldier.sid, rows.size());
        rows.push_back(row);
    }
}

void BattleStrategyBaseDialog::updateAttackSoldiers(const std::list<MemBattleSoldier>& soldiers) {
    updateSoldiers(m_attackRows, soldiers, false);
}

void BattleStrategyBaseDialog::updateResistSoldiers(const std::list<MemBattleSoldier>& soldiers) {
    updateSoldiers(m_resistRows, soldiers, false);
}

// For updates that may change orders and positions but must leave the soldier counts on show as
// they are.
void BattleStrategyBaseDialog::updateAttackSoldiersExceptCount(const std::list<MemBattleSoldier>& soldiers) {
    updateSoldiers(m_attackRows, soldiers, true);
}

void BattleStrategyBaseDialog::updateResistSoldiersExceptCount(const std::list<MemBattleSoldier>& soldiers) {
    updateSoldiers(m_resistRows, soldiers, true);
}

void BattleStrategyBaseDialog::updateDefenceItems(const std::list<MemBattleSoldier>& defences) {
    std::unordered_map<int, std::size_t> index = indexBySid(m_defenceRows);
    for (const MemBattleSoldier& defence : defences) {
        const auto found = index.find(defence.sid);
        if (found != index.end()) {
            // The whole record is replaced, so a known defence that has fallen to 0 keeps its row
            // with count 0; one that arrives with 0 gets no row.
            m_defenceRows[found->second] = defence;
        } else if (defence.count > 0) {
            index.emplace(defence.sid, m_defenceRows.size());
            m_defenceRows.push_back(defence);
        }
    }
}

// Makes the list exactly count items long, reusing what is there. With 3 items and 5 rows it
// refreshes 3 and pushes 2; with 2 rows it refreshes 2 and removes the last.
void BattleStrategyBaseDialog::alignList(DynamicAnimateVListView* list, int count) {
    for (int i = 0; i < count; ++i) {
        if (i < list->getItemCount())
            list->forceRefreshItem(i);
        else
            list->pushBackItem();
    }
    while (list->getItemCount() > count) list->removeLastItem();
}

// Sorting comes first, because item i shows row i: aligned before the sort, the items would show
// the old order.
void BattleStrategyBaseDialog::sortAlignRefreshAllAttackSoldiersView() {
    sortBySid(m_attackRows);
    alignList(m_attackList, static_cast<int>(m_attackRows.size()));
}

void BattleStrategyBaseDialog::sortAlignRefreshAllResistSoldiersView() {
    sortBySid(m_resistRows);
    alignList(m_resistList, static_cast<int>(m_resistRows.size()));
}

void BattleStrategyBaseDialog::sortAlignRefreshAllDefencesView() {
    sortBySid(m_defenceRows);
    alignList(m_defenceList, static_cast<int>(m_defenceRows.size()));
}

// Fills a list item from the row with the same index. The index is checked because the list and
// the rows can differ in length between an update and the next align.
void BattleStrategyBaseDialog::onAttackItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<BattleStrategyAttackSoldierItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_attackRows.size())) return;
    // Points into the vector, so the pointer is good only until rows are added or sorted.
    item->prepareShow(&m_attackRows[static_cast<std::size_t>(index)]);
    item->addSoldierItemPressEventListener(this, &BattleStrategyBaseDialog::onAttackSoldierItemClick);
}

void BattleStrategyBaseDialog::onResistItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<BattleStrategyResistSoldierItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_resistRows.size())) return;
    // The same limit on the pointer's life applies here as for the attack rows.
    item->prepareShow(&m_resistRows[static_cast<std::size_t>(index)]);
    item->addSoldierItemPressEventListener(this, &BattleStrategyBaseDialog::onResistSoldierItemClick);
}

// Defence items get their data only; unlike soldier items they have no press listener.
void BattleStrategyBaseDialog::onDefenceItemShow(DynamicAnimateVListView*, int index, engine::ui::Widget* row) {
    auto* item = dynamic_cast<BattleStrategyDefenceItem*>(row);
    if (!item || index < 0 || index >= static_cast<int>(m_defenceRows.size())) return;
    item->prepareShow(&m_defenceRows[static_cast<std::size_t>(index)]);
}

// ---- buttons and the log ----

void BattleStrategyBaseDialog::onCommonButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Acts when the finger is lifted on the button; the other touch phases are ignored.
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_quit)
        hideDialog();
    else if (sender == m_attackSide.scrollUp)
        m_attackList->jumpToTop();
    else if (sender == m_attackSide.scrollDown)
        m_attackList->jumpToBottom();
    else if (sender == m_resistSide.scrollUp)
        m_resistList->jumpToTop();
    else if (sender == m_resistSide.scrollDown)
        m_resistList->jumpToBottom();
}

// Nothing is shown when the log dialog cannot be created.
void BattleStrategyBaseDialog::showBattleLogDialog() {
    if (BattleStrategyLogDialog* log = BattleStrategyLogDialog::create()) ViewController::getInstance()->showDialog(log);
}

void BattleStrategyBaseDialog::hideBattleLogDialog() {
    // The log is found by its dialog type and no pointer to it is kept, so the call does no harm
    // when the log is not open.
    if (BaseDialog* log = ViewController::getInstance()->getDialog(BattleDialogTypeStrategyLog)) log->hideDialog();
}
