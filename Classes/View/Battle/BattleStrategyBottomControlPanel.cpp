/*
 * Loads the button bar from its layout file and decides which buttons take touches and which icons
 * are drawn grey. Two flags drive it: m_on for the controls as a whole and m_revertPossible for
 * the revert button. toggleState and toggleRevertState set one flag each and both end in
 * refreshRevertBtnView, so the revert button comes out right whichever flag changes last. init
 * must have returned true before the other methods run, as they use the widget pointers without a
 * null test.
 */
#include "View/Battle/BattleStrategyBottomControlPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/UISoundButton.h"
#include "Util/GraphicsUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

void setLook(engine::Node* icon, bool normal) {
    if (!icon) return;
    if (normal)
        GraphicsUtil::setDefaultShader(icon);
    else
        GraphicsUtil::grayScale(icon);
}

} // namespace

bool BattleStrategyBottomControlPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_log = widgetAt<engine::ui::Button>(this, "btn_battlelog", kLayoutFile);
    m_endRound = widgetAt<engine::ui::Button>(this, "btn_endround", kLayoutFile);
    m_allBackward = widgetAt<engine::ui::Button>(this, "btn_allbackward", kLayoutFile);
    m_allDefend = widgetAt<engine::ui::Button>(this, "btn_alldefend", kLayoutFile);
    m_allForward = widgetAt<engine::ui::Button>(this, "btn_allforward", kLayoutFile);
    m_revert = widgetAt<engine::ui::Button>(this, "btn_revert", kLayoutFile);
    // The buttons are the parents for the lookups below, so they are tested before the search goes
    // on inside them.
    if (!m_log || !m_endRound || !m_allBackward || !m_allDefend || !m_allForward || !m_revert) return false;
    m_logItem = widgetAt<engine::ui::Text>(m_log, "text_log_item", kLayoutFile);
    // Four buttons hold a child with this same name, so the search starts at the button and not at
    // the panel.
    m_backwardIcon = widgetAt<engine::ui::ImageView>(m_allBackward, "imageview_icon", kLayoutFile);
    m_defendIcon = widgetAt<engine::ui::ImageView>(m_allDefend, "imageview_icon", kLayoutFile);
    m_forwardIcon = widgetAt<engine::ui::ImageView>(m_allForward, "imageview_icon", kLayoutFile);
    m_revertIcon = widgetAt<engine::ui::ImageView>(m_revert, "imageview_icon", kLayoutFile);
    if (!m_logItem || !m_backwardIcon || !m_defendIcon || !m_forwardIcon || !m_revertIcon) return false;
    const std::pair<engine::ui::Button*, const char*> sounds[] = {{m_allBackward, "music/battle_action_backward.ogg"},
                                                                  {m_allForward, "music/battle_action_forward.ogg"},
                                                                  {m_allDefend, "music/battle_action_defend.ogg"}};
    // A button of another class fails the cast and simply gets no sound of its own.
    for (const auto& [button, sound] : sounds)
        if (auto* soundButton = dynamic_cast<UISoundButton*>(button)) soundButton->setClickSound(sound);
    m_log->setTouchEnabled(true);
    m_on = true;
    m_revertPossible = true;
    return true;
}

// The attacker moves to the right, so forward sits at 597 and backward at 507. The resister's
// places, 413 and 691, are mirrored round the same centre, 552, with the icons flipped.
void BattleStrategyBottomControlPanel::setAsAttackActive() {
    m_allBackward->setPositionX(507);
    m_allForward->setPositionX(597);
    m_backwardIcon->setFlipX(false);
    m_forwardIcon->setFlipX(false);
}

void BattleStrategyBottomControlPanel::setAsResistActive() {
    m_allBackward->setPositionX(691);
    m_allForward->setPositionX(413);
    m_backwardIcon->setFlipX(true);
    m_forwardIcon->setFlipX(true);
}

void BattleStrategyBottomControlPanel::prepareShowLogItem(const engine::Color3B& colour, const std::string& text) {
    m_logItem->setColor(colour);
    m_logItem->setText(text);
}

// The log button is left out of the loop, so the log can still be opened while the controls are
// off.
void BattleStrategyBottomControlPanel::toggleState(bool on) {
    m_on = on;
    for (engine::ui::Button* button : {m_endRound, m_allBackward, m_allDefend, m_allForward})
        button->setTouchEnabled(on);
    m_endRound->setBright(on);
    for (engine::Node* icon : {static_cast<engine::Node*>(m_backwardIcon), static_cast<engine::Node*>(m_defendIcon),
                               static_cast<engine::Node*>(m_forwardIcon)})
        setLook(icon, on);
    refreshRevertBtnView();
}

void BattleStrategyBottomControlPanel::toggleRevertState(bool possible) {
    m_revertPossible = possible;
    refreshRevertBtnView();
}

// With m_on false the answer is false even if there is a step to take back, so a new step during a
// locked phase cannot wake the button.
bool BattleStrategyBottomControlPanel::isRevertActive() const { return m_on && m_revertPossible; }

void BattleStrategyBottomControlPanel::refreshRevertBtnView() {
    const bool active = isRevertActive();
    m_revert->setTouchEnabled(active);
    setLook(m_revertIcon, active);
}
