/*
 * Fills a hero card from either an own hero or a hotel hero. init looks up the labels and adds the
 * portrait, and one of the two prepareShow overloads then writes the values. m_countdownEnd is the
 * shared state: it decides whether the leave-time row is visible, where the salary sits and
 * whether updateFleeTime writes anything. It has to be set before layoutCountdownRow runs.
 */
#include "View/Army/RecruitHeroInfo.h"

#include <algorithm>

#include "Core/GameController.h"
#include "Core/Layout/MyGUIReader.h"
#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Service/RecruitUtil.h"
#include "Util/TimeUtil.h"
#include "View/Army/HeroLabels.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {

constexpr const char* kOwner = "RecruitHeroInfo";
constexpr const char* kFleeTimeKey = "recruit_hero_info_flee_time";
const engine::Color3B kRaised(54, 255, 0);
const engine::Color3B kPlain(255, 255, 255);
const engine::Color3B kWarn(255, 0, 0);

// Green marks a value raised above the raw one: 120 against 100 is green, while 100 or 90 against
// 100 stays white, so a lowered value gets no colour of its own.
void showEffective(engine::ui::Text* label, int effective, int raw) {
    label->setText(std::to_string(effective));
    label->setColor(effective > raw ? kRaised : kPlain);
}

} // namespace

bool RecruitHeroInfo::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_info = WidgetLookup::childAt(this, "img_head_back/pnl_info", kOwner);
    // From here on the paths are relative to m_info, not to the card.
    m_facePanel = WidgetLookup::childAt(m_info, "pnl_face", kOwner);
    m_name = widgetAt<Text>(m_info, "text_hero_name", kOwner);
    m_level = widgetAt<Text>(m_info, "txt_hero_level", kOwner);
    m_affairs = widgetAt<Text>(m_info, "text_hero_politic", kOwner);
    m_bravery = widgetAt<Text>(m_info, "text_hero_strength", kOwner);
    m_wisdom = widgetAt<Text>(m_info, "text_hero_intelligence", kOwner);
    m_command = widgetAt<Text>(m_info, "text_hero_leadership", kOwner);
    m_intro = widgetAt<Text>(m_info, "lbl_info", kOwner);
    m_salaryBack = WidgetLookup::childAt(m_info, "img_salary_back", kOwner);
    m_salary = widgetAt<Text>(m_info, "img_salary_back/lbl_capture_info", kOwner);
    m_leaveTitle = widgetAt<Text>(m_info, "lbl_leave_time_title", kOwner);
    m_leaveTime = widgetAt<Text>(m_info, "lbl_leave_time", kOwner);
    if (!m_facePanel || !m_name || !m_level || !m_affairs || !m_bravery || !m_wisdom || !m_command || !m_intro ||
        !m_salaryBack || !m_salary || !m_leaveTitle || !m_leaveTime)
        return false;
    // Done once, as the title's text is not changed by this class. Both labels start hidden until
    // a countdown is set.
    HeroLabels::placeRightOf(m_leaveTime, m_leaveTitle);
    m_leaveTitle->setVisible(false);
    m_leaveTime->setVisible(false);
    m_face = HeroFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    m_countdownEnd = 0;
    return true;
}

// The path starts at m_info. The result is null when the widget found there is not a text label.
engine::ui::Text* RecruitHeroInfo::getLabel(const char* path) const {
    return dynamic_cast<engine::ui::Text*>(MyGUIReader::shareReader()->getChildByPath(m_info, path));
}

// The salary block makes room for the leave-time row: its y is 49 with a countdown and 23 without.
// An end time of 0 or below counts as none.
void RecruitHeroInfo::layoutCountdownRow() {
    const bool shown = m_countdownEnd >= 1;
    m_leaveTitle->setVisible(shown);
    m_leaveTime->setVisible(shown);
    m_salaryBack->setPositionY(shown ? kSalaryYWithCountdown : kSalaryYWithoutCountdown);
}

void RecruitHeroInfo::showFace(int face, int star) { m_face->refresh(face, star, m_facePanel->getSize()); }

void RecruitHeroInfo::prepareShow(const MemHero* hero, int countdownEnd, bool warn) {
    if (!hero) return;
    m_countdownEnd = countdownEnd;
    // Scheduled even without an end time; each tick then returns at once in updateFleeTime.
    schedule([this](float dt) { updateFleeTime(dt); }, kFleeTimeKey, kFleeTimeInterval);
    layoutCountdownRow();
    if (warn && m_countdownEnd >= 1) m_leaveTitle->setColor(kWarn);
    HeroLabels::showNameAndLevel(m_name, m_level, hero->name, hero->level);
    using namespace SaturatingMath;
    // The second argument is the raw value, base plus added points, so the colour shows whether
    // the effective value lies above it.
    showEffective(m_affairs, RecruitUtil::getActualAffairs(hero), add32(hero->affairsBase, hero->affairsAdd));
    showEffective(m_bravery, RecruitUtil::getActualBravery(hero), add32(hero->braveryBase, hero->braveryAdd));
    showEffective(m_wisdom, RecruitUtil::getActualWisdom(hero), add32(hero->wisdomBase, hero->wisdomAdd));
    showEffective(m_command, RecruitUtil::getActualLeadership(hero), add32(hero->commandBase, hero->commandAdd));
    m_intro->setText(hero->introduce);
    // The salary is worked out from the raw sums, not from the effective values shown above.
    // Leadership does not enter into it.
    m_salary->setText(HeroLabels::salaryText(hero->level, add32(hero->affairsBase, hero->affairsAdd),
                                             add32(hero->braveryBase, hero->braveryAdd),
                                             add32(hero->wisdomBase, hero->wisdomAdd)));
    showFace(hero->face, hero->star);
    // Writes the time at once; otherwise the label would keep its old text until the first tick
    // after 0.3 seconds.
    updateFleeTime(0);
}

void RecruitHeroInfo::prepareShow(const MemHotelHero* hero) {
    if (!hero) return;
    // On a new card m_countdownEnd is still 0 from init, so the leave-time row stays hidden and
    // the salary sits at 23.
    layoutCountdownRow();
    HeroLabels::showNameAndLevel(m_name, m_level, hero->name, hero->level);
    HeroLabels::showSums(*hero, m_affairs, m_command, m_bravery, m_wisdom);
    m_salary->setText(HeroLabels::salaryText(hero->level, RecruitUtil::sumAffairs(*hero),
                                             RecruitUtil::sumBravery(*hero), RecruitUtil::sumWisdom(*hero)));
    m_intro->setText(hero->introduce);
    showFace(hero->face, hero->star);
}

// The rest is worked out from the clock on each tick and not counted down, so late ticks add no
// error. With an end of 1000, a clock of 940 gives 60 seconds and a clock of 1005 gives -5, which
// is shown as 0.
void RecruitHeroInfo::updateFleeTime(float) {
    if (m_countdownEnd <= 0) return;
    const long long now = static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds());
    m_leaveTime->setText(TimeUtil::getDurationFullStringSeconds(std::max(0LL, m_countdownEnd - now)));
}
