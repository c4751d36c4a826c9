/*
 * Shows one hotel hero with the price and the needs for hiring, and sends the hire request. create
 * builds the sub-panels through init, and prepareShow then has to supply the hero, since the
 * button sends the ids of the stored copy. The answer to the request is handled by the open hotel
 * dialog and not by this one.
 */
#include "View/Army/RecruitHeroDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/HotelMessages.h"
#include "Service/HandlerHooks.h"
#include "Service/RecruitUtil.h"
#include "View/Army/HotelDialog.h"
#include "View/Army/RecruitHeroInfo.h"
#include "View/Army/RecruitNeeds.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Guide/GuideSignals.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "View/Widget/THNeedPanel.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

bool RecruitHeroDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* layout = addLayout(this, kLayoutFile);
    if (!layout) return false;
    m_recruit = widgetAt<engine::ui::Button>(layout, "img_back/btn_recruit");
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    m_cost = widgetAt<engine::ui::Text>(layout, "img_back/btn_recruit/img_cost_back/lbl_cost");
    engine::ui::Widget* infoHolder = childAt(layout, "img_back/pnl_info");
    engine::ui::Widget* needHolder = childAt(layout, "img_back/pnl_need");
    engine::ui::Widget* bufHolder = childAt(layout, "img_back/pnl_buf");
    // One check covers all the lookups, so the holders and buttons can be used below without
    // further tests.
    if (!foundAll("RecruitHeroDetailDialog", kLayoutFile, {m_recruit, m_close, m_cost, infoHolder, needHolder, bufHolder}))
        return false;
    m_info = RecruitHeroInfo::create();
    m_buf = RecruitHeroBufInfo::create();
    m_needs = RecruitNeeds::addPanel(needHolder, true);
    // Checked before anything is attached, because prepareShow uses all three panels without
    // testing them.
    if (!m_info || !m_buf || !m_needs) return false;
    infoHolder->addChild(m_info);
    bufHolder->addChild(m_buf);
    m_recruit->addTouchEventListener(this, &RecruitHeroDetailDialog::onButtonClick);
    m_close->addTouchEventListener(this, &RecruitHeroDetailDialog::onButtonClick);
    return true;
}

// Sent when the slide has ended, not when it starts, so the guide step meets a dialog that is
// fully in place.
void RecruitHeroDetailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    HandlerHooks::triggerGuideSignal(GuideSignal::OPEN_HOTEL_DIALOG_COMPLETE);
}

void RecruitHeroDetailDialog::prepareShow(const MemHotelHero* hero) {
    if (!hero) return;
    // The sub-panels get the address of this copy, so they do not depend on how long the caller's
    // hero lives. A null hero leaves the dialog as it was.
    m_hero = *hero;
    m_info->prepareShow(&m_hero);
    m_buf->prepareShow(&m_hero);
    m_cost->setText(std::to_string(m_hero.goldNeed));
    const MemCityResource* resource = DataManager::getInstance()->getCityResource();
    // The stock is a real number while the row takes an int. A missing resource record or a value
    // that can't be converted counts as 0, so any price above 0 then exceeds the gold shown.
    const int gold = resource ? engine::realToInt<int>(resource->gold).value_or(0) : 0;
    RecruitNeeds::addSlotRow(m_needs, RecruitUtil::getFreeHeroSlots());
    RecruitNeeds::addPriceRow(m_needs, "resource_name_gold", m_hero.goldNeed, gold, THNeedGold);
}

void RecruitHeroDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_recruit) {
        // Unmet needs do not block the button: the server decides.
        if (auto* hotel = ViewController::getInstance()->getDialogOf<HotelDialog>(HotelDialog::kDialogType))
            GameController::getInstance()->addResponseEventListener("Hotel", "recruitHero",
                                                                    static_cast<BuildingFunctionDialog*>(hotel),
                                                                    &BuildingFunctionDialog::onResponse, true,
                                                                    kReplyTimeoutMillis);
        // Sent even when no hotel dialog is open; this click then adds no listener for the answer.
        // When there is one, its listener is added first so that it is ready for the reply. The
        // dialog does not close itself here.
        send(std::make_shared<Protocol::Hotel::RecruitHeroRequest>(m_hero.cid, m_hero.id));
    }
}

VH_REGISTER_DIALOG(RecruitHeroDetailDialog, RecruitHeroDetailDialog::kDialogType)
