/*
 * Provides the building blocks of the battle result: a hero portrait with stars, a row of soldier
 * losses and a panel for one side's hero. Each loads its layout in init and is filled by
 * prepareShow. The hero panel first shows level and bar as they were before the battle;
 * showExpAddEffect then queues one bar run per level, and playQueue works through the queue by
 * calling itself at the end of each run. When nothing is left, the registered listener is told,
 * which lets the owner go on.
 */
#include "View/Battle/BattleStrategyResultWidgets.h"

#include <algorithm>

#include "Core/Layout/MyGUIReader.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "View/Battle/BattleStrategyUtil.h"
#include "View/Widget/BarProgressActions.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

// Stands in for an empty user name and for the name of an absent hero.
const char* const kNone = "--";

std::string levelText(int level) { return "Lv." + std::to_string(level); }

// The share of its level that a total experience has earned, as a float of 0 to 1.
float levelFraction(int totalExp) { return static_cast<float>(RecruitUtil::getCorrespondingLevelExpPercent(totalExp)); }

} // namespace

// ---- the hero portrait ----

bool BattleStrategyHeroClippingFace::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_facePanel = widgetAt<engine::ui::Widget>(this, "pnl_hero_face", kLayoutFile);
    if (!m_facePanel) return false;
    m_face = FaceBase::create();
    if (!m_face) return false;
    // The inner face fills the panel at layout size; setFaceSize later scales the whole widget,
    // stars included.
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    for (int i = 0; i < kStarCount; ++i) {
        m_stars[i] = widgetAt<engine::ui::ImageView>(this, "panel_stars/imageview_star" + std::to_string(i + 1), kLayoutFile);
        if (!m_stars[i]) return false;
        m_stars[i]->setEnabled(false);
    }
    return true;
}

// Scales each axis on its own, so the portrait can stretch: a layout of 100 by 120 put into 50 by
// 90 gets 0.5 and 0.75. An empty layout size is left alone, as it would divide by zero.
void BattleStrategyHeroClippingFace::setFaceSize(const engine::Size& size) {
    const engine::Size& own = getSize();
    if (own.width <= 0 || own.height <= 0) return;
    setScaleX(size.width / own.width);
    setScaleY(size.height / own.height);
}

// A face of 0 or less hides the panel. The star count is clamped to 0 to kStarCount; with 3 stars,
// the first three images are filled and the rest show the empty background.
void BattleStrategyHeroClippingFace::prepareShow(int face, int stars) {
    stars = std::clamp(stars, 0, kStarCount);
    if (face > 0) {
        m_facePanel->setEnabled(true);
        m_face->setFace("Images/heroface/" + std::to_string(face) + ".jpg");
    } else {
        m_facePanel->setEnabled(false);
        m_face->setFace(kNoHeroFace);
    }
    for (int i = 0; i < kStarCount; ++i) {
        m_stars[i]->setEnabled(true);
        m_stars[i]->loadTexture(i < stars ? ResourceName::Image::RECRUIT_HERO_STAR : ResourceName::Image::RECRUIT_HERO_STAR_BG);
    }
}

// ---- a soldier loss row ----

bool BattleStrategyResultSoldierItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_name = widgetAt<engine::ui::Text>(this, "text_soldier_name", kLayoutFile);
    m_origin = widgetAt<engine::ui::Text>(this, "text_origin_count", kLayoutFile);
    m_lost = widgetAt<engine::ui::Text>(this, "text_lost_count", kLayoutFile);
    m_injured = widgetAt<engine::ui::Text>(this, "text_injured_count", kLayoutFile);
    m_icon = widgetAt<engine::ui::ImageView>(this, "imageview_icon", kLayoutFile);
    m_background = widgetAt<engine::ui::ImageView>(this, "imageview_bg", kLayoutFile);
    return m_name && m_origin && m_lost && m_injured && m_icon && m_background;
}

// Sets all parts of the row, so nothing from a previous entry remains if the row is used again.
// Even indexes get the brown background and odd ones the black.
void BattleStrategyResultSoldierItem::prepareShow(int index, const MemBattleResultSoldier& r) {
    using namespace ResourceName::Image;
    m_background->loadTexture(index % 2 != 0 ? BATTLECONTROL_UI_RESULT_DIALOG_RECT_BLACK : BATTLECONTROL_UI_RESULT_DIALOG_RECT_BROWN);
    m_name->setText(StringUtil::getSoldierTypeString(r.sid));
    m_icon->loadTexture(BattleStrategyUtil::getSoldierIconSmall(BattleStrategyUtil::convertSoldierIdToSoldierType(r.sid)));
    m_origin->setText(std::to_string(r.originalCount));
    // Lost is original minus left, in 64 bits so that it can't overflow. The wounded are not taken
    // off: 100 soldiers with 60 left and 25 wounded read 100, 40 and 25.
    m_lost->setText(std::to_string(static_cast<long long>(r.originalCount) - r.leftCount));
    m_injured->setText(std::to_string(r.woundedCount));
}

// ---- a side's hero ----

bool BattleStrategyResultHeroItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_sideIcon = widgetAt<engine::ui::ImageView>(this, "imageview_bg/imageview_side", kLayoutFile);
    m_sideLabel = widgetAt<engine::ui::Text>(this, "imageview_bg/label_side", kLayoutFile);
    m_userName = widgetAt<engine::ui::Text>(this, "imageview_bg/text_user_name", kLayoutFile);
    m_heroName = widgetAt<engine::ui::Text>(this, "imageview_bg/text_hero_name", kLayoutFile);
    m_level = widgetAt<engine::ui::Text>(this, "imageview_bg/text_level", kLayoutFile);
    m_expAdd = widgetAt<engine::ui::Widget>(this, "imageview_bg/text_level/imageview_exp_add", kLayoutFile);
    m_bar = widgetAt<engine::ui::LoadingBar>(this, "imageview_bg/imageview_progress_bg/progress_exp", kLayoutFile);
    engine::ui::Widget* facePanel = widgetAt<engine::ui::Widget>(this, "imageview_bg/imageview_icon_bg/panel_hero_icon", kLayoutFile);
    if (!m_sideIcon || !m_sideLabel || !m_userName || !m_heroName || !m_level || !m_expAdd || !m_bar || !facePanel)
        return false;
    m_face = BattleStrategyHeroClippingFace::create();
    if (!m_face) return false;
    facePanel->addChild(m_face);
    m_face->setFaceSize(facePanel->getSize());
    m_endTarget = nullptr;
    m_endMember = nullptr;
    return true;
}

// Keeps the values that showExpAddEffect needs later and shows the state before the gain. Calling
// it starts no animation.
void BattleStrategyResultHeroItem::prepareShow(bool hasHero, int ownerUid, bool attackerSide, const std::string& userName,
                                               int expAdd, const MemHero& hero) {
    m_hasHero = hasHero;
    m_ownerUid = ownerUid;
    m_attackerSide = attackerSide;
    m_userNameText = userName;
    m_expAddValue = expAdd;
    m_hero = hero;
    LocalizationManager* strings = LocalizationManager::getInstance();
    const engine::Color3B colour = attackerSide ? engine::Color3B(255, 0, 0) : engine::Color3B(36, 165, 247);
    m_sideIcon->loadTexture(attackerSide ? ResourceName::Image::BATTLECONTROL_UI_ICON_ATTACK
                                         : ResourceName::Image::BATTLECONTROL_UI_ICON_DEFENSE);
    m_sideLabel->setColor(colour);
    m_userName->setColor(colour);
    m_sideLabel->setText(strings->getString(attackerSide ? "ui_battlereplay_label_side_attack" : "ui_battlereplay_label_side_resist"));
    m_userName->setText(userName.empty() ? std::string(kNone) : userName);
    if (hasHero) {
        m_face->prepareShow(hero.face, hero.star);
        m_heroName->setText(hero.name);
        m_expAdd->setEnabled(false);
        m_level->setEnabled(true);
        // hero.exp already includes the gain: a total of 1200 with 200 gained starts the display
        // at 1000. The subtraction saturates, so it can't wrap around.
        const int before = SaturatingMath::subtract32(hero.exp, expAdd);
        m_level->setText(levelText(RecruitUtil::getTotalExpCorrespondingLevel(before)));
        m_bar->setPercent(engine::realToIntClamped(levelFraction(before) * 100.0, 0, 100));
    } else {
        m_heroName->setText(kNone);
        m_expAdd->setEnabled(false);
        m_level->setEnabled(false);
        m_bar->setPercent(0);
    }
}

// Plans the bar runs from the old experience to the new one and starts them. It ends in reportEnd
// on each path, at once or after the last run, because the dialog waits for both heroes.
void BattleStrategyResultHeroItem::showExpAddEffect() {
    m_queue.clear();
    m_queued.clear();
    const MemUser* user = DataManager::getInstance()->getUser();
    // Only the player's own hero is animated; an absent hero or another player's reports its end
    // within this call.
    if (!m_hasHero || !user || m_ownerUid != user->uid) {
        reportEnd();
        return;
    }
    const int before = SaturatingMath::subtract32(m_hero.exp, m_expAddValue);
    const float p0 = levelFraction(before);
    const float p1 = levelFraction(m_hero.exp);
    const int l0 = RecruitUtil::getTotalExpCorrespondingLevel(before);
    // One bar per level climbed, never past the level table's top.
    const int top = RecruitUtil::getTopHeroLevel();
    const int l = std::min(m_hero.level, top);
    if (l < m_hero.level)
        engine::log("BattleStrategyResultHeroItem: hero level %d is past the table's top %d; shown as %d", m_hero.level,
                    top, l);
    // No level was gained, so a single run within the level is enough and the level-up mark stays
    // hidden.
    if (l0 == l) {
        m_queue.push_back({l, p0, p1});
    } else {
        m_expAdd->setEnabled(true);
        // The first run starts at the old fraction and the last ends at the new one; those between
        // fill a whole bar. From level 4 at 0.75 to level 6 at 0.25 gives 0.75 to 1, 0 to 1 and 0
        // to 0.25. If l is below l0, nothing is queued and playQueue reports the end at once.
        for (int i = l0; i <= l; ++i) m_queue.push_back({i, i == l0 ? p0 : 0.f, i == l ? p1 : 1.f});
    }
    // Keeps the full plan, since playQueue empties m_queue as it goes.
    m_queued.assign(m_queue.begin(), m_queue.end());
    playQueue();
}

// Plays one run and comes back through the callback at its end, until the queue is empty.
void BattleStrategyResultHeroItem::playQueue() {
    if (m_queue.empty()) {
        reportEnd();
        return;
    }
    // Copied, not referenced, because pop_front destroys the entry.
    const ExpLoadingBarAnimateDataHolder bar = m_queue.front();
    m_queue.pop_front();
    setShowHeroLevel(bar.level);
    const float from = bar.from * 100.f;
    const float to = bar.to * 100.f;
    // The time follows the distance, a full bar being one second and a quarter of it 0.25, but it
    // is not shorter than kMinBarSeconds. That also covers a run of no length.
    const float seconds = std::max(kMinBarSeconds, (to - from) / 100.f);
    m_bar->stopAllActions();
    m_bar->runAction(engine::Sequence::create(BarProgressFromTo::create(seconds, from, to),
                                              engine::CallFunc::create([this] { playQueue(); })));
}

// Does nothing until both target and method are set. The item passes itself, so one handler can
// serve both sides.
void BattleStrategyResultHeroItem::reportEnd() {
    if (m_endTarget && m_endMember) (m_endTarget->*m_endMember)(this);
}

void BattleStrategyResultHeroItem::setShowHeroLevel(int level) { m_level->setText(levelText(level)); }
