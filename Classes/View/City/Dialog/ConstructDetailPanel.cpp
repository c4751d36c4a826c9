/*
 * Fills the panel shown before a building is built and turns its taps into requests. init binds
 * the layout's widgets and fails when a required one is missing; prepareShow stores the entry and
 * runs refresh, which chooses between the build buttons and the list of conditions. update dims or
 * lights the two build buttons to follow the need rows. A tap on either goes through onButtonClick
 * to sendBuild, which joins the stored kind with the position held by GameController, and the
 * dialogs are then closed.
 */
#include "View/City/Dialog/ConstructDetailPanel.h"

#include <set>
#include <vector>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/BuildingMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/City/Dialog/ConstructDetailDialog.h"
#include "View/City/Dialog/ConstructDialog.h"
#include "View/Widget/BuildingFace.h"
#include "Core/Layout/MyGUIReader.h"
#include "View/Widget/THNeedPanel.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::TouchEventType;

namespace {

constexpr const char* kConditionList = "pnl_back/img_option_back/pnl_build_condition/list_condition";
constexpr float kConditionFontSize = 20.f;
constexpr float kConditionRowHeight = 25.f;
constexpr float kConditionListY = 15.f;
const engine::Color3B kMetColor(0, 255, 0);
const engine::Color3B kUnmetColor(255, 0, 0);

// Closes the construction detail dialog the panel sits in.
void hideDetailDialogOf(engine::Node* panel) {
    // The climb starts at the parent and goes up until a detail dialog is met, so the panel may
    // sit at any depth inside it. With no such ancestor nothing happens.
    for (engine::Node* node = panel->getParent(); node; node = node->getParent()) {
        if (auto* detail = dynamic_cast<ConstructDetailDialog*>(node)) {
            detail->hideDialog();
            return;
        }
    }
}

// One row of the condition list. The text also serves as the key for dropping duplicates; met only
// picks the colour.
struct ConditionLine {
    std::string text;
    bool met;
};

} // namespace

bool ConstructDetailPanel::init() {
    if (!BuildingInfoPanel::init()) return false;
    m_titleStrip = MyGUIReader::shareReader()->widgetFromJsonFile(kTitleStripFile);
    m_buildButton = widgetAt<engine::ui::Button>(this, "pnl_back/img_option_back/pnl_build_btns/btn_build");
    m_buildTimeLabel = widgetAt<engine::ui::Text>(m_buildButton, "lbl_build_time");
    m_buildNowButton = widgetAt<engine::ui::Button>(this, "pnl_back/img_option_back/pnl_build_btns/btn_build_now");
    m_buildNowGoldLabel = widgetAt<engine::ui::Text>(m_buildNowButton, "img_build_now_back/img_build_now_number");
    // Checked before the first use below, since the code after this point dereferences these
    // pointers without testing them again.
    if (!m_titleStrip || !m_buildButton || !m_buildTimeLabel || !m_buildNowButton || !m_buildNowGoldLabel) {
        engine::log("ConstructDetailPanel: layouts lack their widgets");
        return false;
    }
    m_titleStrip->setPositionY(m_titleStrip->getPositionY() - kTitleStripOffsetY);
    addChild(m_titleStrip);
    // The purchase button is optional: a strip without it still passes, unlike the back button and
    // title below.
    if (engine::ui::Widget* purchase = childAt(m_titleStrip, "btn_inapp_purchase")) purchase->setEnabled(false);
    m_stripBack = widgetAt<engine::ui::Button>(m_titleStrip, "btn_back_Clone");
    m_stripTitle = widgetAt<engine::ui::Text>(m_titleStrip, "txt_title");
    if (!m_stripBack || !m_stripTitle) {
        engine::log("ConstructDetailPanel: title strip %s lacks its widgets", kTitleStripFile);
        return false;
    }
    m_detailButton->setEnabled(false);
    // The build buttons stay off until prepareShow brings an entry; the upgrade and running groups
    // belong to buildings that already stand.
    setActive(m_buildButtons, false);
    m_upgradeButtons->setEnabled(false);
    m_runningButtons->setEnabled(false);
    for (engine::ui::Button* button : {m_buildButton, m_buildNowButton, m_stripBack})
        button->addTouchEventListener(this, &ConstructDetailPanel::onButtonClick);
    // Records the state the buttons start in, so the first update with an unmet need row counts as
    // a change and dims them.
    m_buttonsLit = true;
    return true;
}

engine::ui::Widget* ConstructDetailPanel::getConditionList() const {
    // Looked up on each call and possibly null, so callers have to check. The cast is there
    // because childAt is handed a non-const panel.
    return childAt(const_cast<ConstructDetailPanel*>(this), kConditionList);
}

void ConstructDetailPanel::prepareShow(const BuildingInfo& info) {
    m_info = info;
    m_hasInfo = true;
    m_stripTitle->setText(info.name);
    // Has to come before refresh, which switches the buttons off again when a condition is unmet.
    // In the other order an entry that cannot be built would still offer them.
    m_buildButtons->setEnabled(true);
    m_upgradeButtons->setEnabled(false);
    // Nothing stands yet, so the same entry serves as both the current and the next level.
    refresh(m_info, m_info);
    m_introLabel->setText(kindDescription(info.bid));
    // One count of seconds feeds both the duration and the gold price, so the two labels cannot
    // disagree.
    const long long seconds = engine::realToIntSaturated<long long>(info.upgradeTime);
    m_buildTimeLabel->setText(TimeUtil::getDurationStringSeconds(seconds));
    m_buildNowGoldLabel->setText(StringUtil::formatIntWithComma(convertTimeToGold(seconds)));
}

void ConstructDetailPanel::refresh(const BuildingInfo& curr, const BuildingInfo& next) {
    // Only the face comes from curr; the title, description, time, price and needs come from next.
    m_face->refresh(curr.bid, curr.level);
    m_titleLabel->setText(LocalizationManager::getInstance()->getFormattedString("common_building_level_up_title",
                                                                                {next.name, next.level}));
    m_titleLabel->setVisible(true);
    m_descriptionLabel->setText(withLineBreaks(next.description));
    // The scroll area takes its size from the label, so the text has to be set first.
    m_descriptionScroll->setInnerContainerSize(m_descriptionLabel->getSize());
    const long long seconds = engine::realToIntSaturated<long long>(next.upgradeTime);
    m_upgradeTimeLabel->setText(TimeUtil::getDurationFullStringSeconds(seconds));
    m_upgradeNowGoldLabel->setText(StringUtil::formatIntWithComma(convertTimeToGold(seconds)));

    const std::list<MemTHNeedItem> needs = requirementItems(next);
    // An entry without conditions counts as met. A single condition with canUpgrade false is
    // enough to switch to the list view.
    bool allMet = true;
    for (const UpgradeCondition& condition : next.conditions)
        if (!condition.canUpgrade) allMet = false;
    if (allMet) {
        // Met conditions join the resource needs in one panel. In the other branch that panel gets
        // the needs alone, because the conditions have their own list.
        m_needPanel->refreshItems(needs, conditionItems(next));
        m_conditionPanel->setEnabled(false);
        setActive(m_buildButtons, true);
    } else {
        m_needPanel->refreshItems(needs, {});
        setActive(m_conditionPanel, true);
        m_buildButtons->setEnabled(false);
        showUnmetConditions(next);
    }
}

void ConstructDetailPanel::showUnmetConditions(const BuildingInfo& next) {
    auto* list = dynamic_cast<engine::ui::ListView*>(getConditionList());
    if (!list) {
        engine::log("ConstructDetailPanel: no condition list");
        return;
    }
    // Equal lines show once, in the order first met.
    std::vector<ConditionLine> lines;
    // Two conditions with the same name and level give the same line; the first one decides the
    // colour and later ones are dropped.
    std::set<std::string> seen;
    const std::string need = text("army_tab_need");
    for (const UpgradeCondition& condition : next.conditions) {
        std::string line = need + " " + condition.upgradeNeedName + " Lv." + std::to_string(condition.upgradeNeedLevel);
        if (seen.insert(line).second) lines.push_back({line, condition.canUpgrade});
    }
    lines.resize(RowBound::rowsShown(lines.size(), "ConstructDetailPanel"));
    engine::ui::ListView::LayoutHold hold(list);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Labels left from an earlier call are rewritten in place. New ones are made only where
        // the list is shorter than the lines, and the surplus is removed after the loop.
        auto* label = dynamic_cast<engine::ui::Text*>(list->getItem(static_cast<int>(i)));
        if (!label) {
            label = engine::ui::Text::create();
            if (!label) return;
            label->setFontSize(kConditionFontSize);
            label->setTextAreaSize(engine::Size(0.f, kConditionRowHeight));
            label->setSize(engine::Size(0.f, kConditionRowHeight));
            list->pushBackCustomItem(label);
        }
        label->setText(lines[i].text);
        label->setColor(lines[i].met ? kMetColor : kUnmetColor);
    }
    while (list->getItems().size() > lines.size()) list->removeLastItem();

    const float height = list->getSize().height;
    const float rows = list->getItems().empty() ? 0.f
                                                : static_cast<float>(lines.size()) * list->getItem(0)->getSize().height;
    // A list that is not full is moved by half the unused height. With a height of 100 and two
    // rows of 25, rows is 50 and Y becomes 15 - (100 - 50) / 2 = -10; with rows at 100 or more Y
    // stays 15.
    list->setPositionY(rows < height ? kConditionListY - (height - rows) / 2 : kConditionListY);
}

void ConstructDetailPanel::update(float) {
    // The need rows are read again on each call, but the buttons are touched only when the answer
    // differs from m_buttonsLit.
    const bool allMet = everyNeedRowMet(m_needPanel);
    if (allMet && !m_buttonsLit) {
        setLit(m_buildButton, true);
        setLit(m_buildNowButton, true);
        m_buttonsLit = true;
    } else if (!allMet && m_buttonsLit) {
        setLit(m_buildButton, false);
        setLit(m_buildNowButton, false);
        m_buttonsLit = false;
    }
}

void ConstructDetailPanel::sendBuild(bool immediately) {
    GameController* controller = GameController::getInstance();
    const int cityId = DataManager::getInstance()->getCurrentCityId();
    // The position is read at the moment of sending, not kept by the panel, so whoever opens the
    // dialog must have set it through setSelectedBuildPosition.
    const int x = controller->getSelectedBuildX();
    const int y = controller->getSelectedBuildY();
    const int ground = controller->getSelectedBuildGroundKind();
    if (immediately) {
        send(std::make_shared<Protocol::Building::UpgradeImmediatelyRequest>(cityId, x, y, m_info.bid, ground));
    } else {
        send(std::make_shared<Protocol::Building::UpgradeRequest>(cityId, x, y, m_info.bid, ground));
    }
}

void ConstructDetailPanel::closeDialogs() {
    hideDetailDialogOf(this);
    // The list may not be open, since a wall slot leads straight to the detail dialog.
    if (auto* list = ViewController::getInstance()->getDialogOf<ConstructDialog>(ConstructDialog::kDialogType))
        list->instantHideDialog();
}

void ConstructDetailPanel::onButtonClick(engine::Ref* sender, TouchEventType event) {
    // Other senders belong to the base panel, which gets their events unfiltered, including those
    // before the release.
    if (sender != m_buildButton && sender != m_buildNowButton && sender != m_stripBack) {
        BuildingInfoPanel::onButtonClick(sender, event);
        return;
    }
    if (event != TouchEventType::ENDED) return;
    if (sender == m_stripBack) {
        hideDetailDialogOf(this);
        return;
    }
    // Without prepareShow m_info is still a default entry and its bid must not be sent. The back
    // button is handled above, so it works even then.
    if (!m_hasInfo) return;
    if (sender == m_buildButton) {
        triggerGuideSignal("touch_start_to_build_button");
        // Only the ordinary build asks about the queues. When this returns true no request is sent
        // and the dialogs stay open; building at once with gold skips the question.
        if (openBoostWhenQueuesBusy()) return;
        sendBuild(false);
        closeDialogs();
    } else {
        sendBuild(true);
        closeDialogs();
        triggerGuideSignal("touch_use_gold_to_build_button");
    }
}
