/*
 * Supplies the frame that summon and recall style dialogs fill in. A derived dialog calls
 * initConditionLayout from its init, sends its request through sendListened, and on the reply
 * fills m_hero and calls showCondition. That order matters, as showCondition reads m_hero and uses
 * widgets that exist only after a successful init.
 */
#include "View/Army/HeroConditionDialog.h"

#include "Core/GameController.h"
#include "Model/MemSummonHeroCondition.h"
#include "Service/RecruitUtil.h"
#include "View/Army/RecruitHeroInfo.h"
#include "View/Army/RecruitNeeds.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

int HeroConditionDialog::getGoodsCount(int gid, const RecordCommaText::IntHashMap& owned) {
    return RecruitNeeds::ownedCount(gid, owned);
}

engine::ui::Widget* HeroConditionDialog::initConditionLayout(const char* layoutFile, const char* owner) {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return nullptr;
    engine::ui::Widget* layout = addLayout(this, layoutFile);
    if (!layout) return nullptr;
    m_close = widgetAt<engine::ui::Button>(layout, "btn_close");
    m_summon = widgetAt<engine::ui::Button>(layout, "btn_summon");
    m_cost = widgetAt<engine::ui::Text>(layout, "btn_summon/imageview_number_bg/text_cost");
    engine::ui::Widget* effects = childAt(layout, "panel_effects");
    engine::ui::Widget* conditions = childAt(layout, "panel_conditions");
    engine::ui::Widget* info = childAt(layout, "panel_info");
    // The check comes before the first use of these widgets, because addPanel, addChild and the
    // listeners below need real pointers.
    if (!foundAll(owner, layoutFile, {m_close, m_summon, m_cost, effects, conditions, info})) return nullptr;
    m_bufInfo = RecruitHeroBufInfo::create();
    m_info = RecruitHeroInfo::create();
    m_needs = RecruitNeeds::addPanel(conditions, true, "recruithall_summon_need_name", "recruithall_summon_need_number");
    if (!m_bufInfo || !m_info || !m_needs) return nullptr;
    effects->addChild(m_bufInfo);
    info->addChild(m_info);
    m_close->addTouchEventListener(this, &HeroConditionDialog::onButtonClick);
    m_summon->addTouchEventListener(this, &HeroConditionDialog::onButtonClick);
    return layout;
}

void HeroConditionDialog::showCondition(const MemSummonHeroCondition& condition, int countdownEnd) {
    // Both widgets read the hero from m_hero, so it has to hold the hero to show before this call.
    m_bufInfo->prepareShow(&m_hero);
    m_info->prepareShow(&m_hero, countdownEnd, true);
    RecruitNeeds::showCondition(m_needs, condition, RecruitUtil::getFreeHeroSlots());
    m_cost->setText(std::to_string(condition.needGold));
}

// The summon button is wired to this method too, but does nothing here. The method is virtual, so
// a derived override receives both buttons and can add the summon action.
void HeroConditionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

void HeroConditionDialog::listen(const char* action) {
    GameController::getInstance()->addResponseEventListener("Office", action, this, &HeroConditionDialog::onResponse,
                                                            true, kReplyTimeoutMillis);
}

// Listening starts before the request leaves, so a reply cannot arrive while nobody is registered
// for it.
void HeroConditionDialog::sendListened(const char* action, std::shared_ptr<AppMessage> request) {
    listen(action);
    send(std::move(request));
}
