/*
 * Adds a cool-down to the goods dialog. prepareShow sends the requests, onOtherReply takes the end
 * time from the buffer reply and sets the button's look, and the timer started in init counts down
 * and lights the button again once the time is over.
 */
#include "View/Shop/UseNoWarDialog.h"

#include <algorithm>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Protocol/BufferMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;

namespace {
constexpr float kCheckSeconds = 1.0f;

int64_t nowSeconds() { return static_cast<int64_t>(GameController::getInstance()->getCurrentTimeSeconds()); }
} // namespace

bool UseNoWarDialog::init() {
    if (!initGoodsUse(kNoWarGoodsId, kLayoutFile, "UseNoWarDialog")) return false;
    m_cdTime = widgetAt<engine::ui::Text>(m_layout, "btn_confirm/lbl_cd_time");
    m_cd = widgetAt<engine::ui::Text>(m_layout, "btn_confirm/lbl_cd");
    m_confirmLabel = widgetAt<engine::ui::Text>(m_layout, "btn_confirm/lbl_confirm");
    auto* description = widgetAt<engine::ui::Text>(m_layout, "lbl_des");
    // showCoolingDown and the timer use these labels untested, so the schedule must start only
    // after this check.
    if (!BuildingDialogUtil::foundAll("UseNoWarDialog", kLayoutFile, {m_cdTime, m_cd, m_confirmLabel, description}))
        return false;
    description->setHtmlEnabled(true);
    schedule(schedule_selector(UseNoWarDialog::checkCoolDown), kCheckSeconds);
    return true;
}

void UseNoWarDialog::onEnter() {
    GoodsUseDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &UseNoWarDialog::onTriggerEvent);
}

void UseNoWarDialog::prepareShow() {
    askStock();
    ask(std::make_shared<Protocol::Buffer::GetMianzhanpaiBufferRequest>());
    askOffer();
}

void UseNoWarDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs&) {
    if (event == GoodsBought) askStock();
}

// The confirm caption and the two cool-down labels share the button, so they are switched together
// and never overlap.
void UseNoWarDialog::showCoolingDown(bool cooling) {
    BuildingDialogUtil::setLit(m_confirm, !cooling);
    m_confirmLabel->setVisible(!cooling);
    m_cdTime->setVisible(cooling);
    m_cd->setVisible(cooling);
}

// Replies of other types are ignored. The end time is taken over only when a cool-down is
// reported.
void UseNoWarDialog::onOtherReply(AppMessage& reply) {
    auto* buffers = dynamic_cast<Protocol::Buffer::GetMianzhanpaiBufferResponse*>(&reply);
    if (!buffers) return;
    showCoolingDown(buffers->hasCdBuffer);
    if (buffers->hasCdBuffer) m_coolDownEnd = buffers->cdBuffer.endtime;
}

void UseNoWarDialog::checkCoolDown(float) {
    // With an end of 1000 and a clock at 940, 60 seconds are left. The subtraction saturates and
    // the result is capped before the cast to int, so extreme end times can't overflow. While time
    // is left only the text changes here; the dimming comes from the reply.
    const int64_t left = SaturatingMath::subtract(m_coolDownEnd, nowSeconds());
    if (left <= 0) {
        showCoolingDown(false);
        return;
    }
    m_cdTime->setText(TimeUtil::formatTimeSecondsToHMS(static_cast<int>(std::min<int64_t>(left, INT32_MAX))));
}

// Registers the class under the number that getDialogType also returns; the two must agree.
VH_REGISTER_DIALOG(UseNoWarDialog, UseNoWarDialog::kDialogType)
