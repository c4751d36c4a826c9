/*
 * Turns three check boxes into a switch with one choice. A tap arrives in onCheckBoxEvent(), which
 * finds the box's index and hands it to setSettingBarState(); that stores the state and has
 * showState() redraw all three boxes. init() must succeed before a state is set, since showState()
 * uses the boxes unchecked.
 */
#include "View/Widget/SettingBar.h"

#include "Base/AudioManager.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/CheckBox.h"
#include "ui/Text.h"

namespace {
constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_setbar.json";
constexpr const char* kClickSound = "music/click_button.ogg";
const char* const kCheckBoxPaths[3] = {"setbar_bg/setbar_checkbox_left", "setbar_bg/setbar_checkbox_center",
                                       "setbar_bg/setbar_checkbox_right"};
const char* const kTagPaths[3] = {"setbar_tag_left", "setbar_tag_center", "setbar_tag_right"};
} // namespace

bool SettingBar::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    for (int i = 0; i < 3; ++i) {
        m_checkBoxes[i] = dynamic_cast<engine::ui::CheckBox*>(reader->getChildByPath(this, kCheckBoxPaths[i]));
        m_tags[i] = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, kTagPaths[i]));
        // Only the boxes are required. A missing tag or content label stays null, so callers of
        // their getters must check.
        if (!m_checkBoxes[i]) {
            engine::log("SettingBar: layout %s lacks %s", kLayoutFile, kCheckBoxPaths[i]);
            return false;
        }
        m_checkBoxes[i]->addEventListenerCheckBox(
            [this](engine::Ref* sender, engine::ui::CheckBoxEventType type) {
                onCheckBoxEvent(sender, static_cast<int>(type));
            });
    }
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "setbar_content"));
    m_checkBoxes[0]->setSelectedState(true);
    setSettingBarState(SettingBarStateLeft);
    return true;
}

engine::ui::CheckBox* SettingBar::getCheckBox(int state) const {
    return state >= 0 && state < 3 ? m_checkBoxes[state] : nullptr;
}

engine::ui::Text* SettingBar::getTag(int state) const { return state >= 0 && state < 3 ? m_tags[state] : nullptr; }

void SettingBar::setContent(const std::string& text) {
    if (m_content) m_content->setText(text);
}

void SettingBar::setSettingBarState(SettingBarState state) {
    const int value = static_cast<int>(state);
    // Rejected before m_state changes, because the value is also a box index.
    if (value < 0 || value > 2) return;
    m_state = state;
    showState(value);
}

void SettingBar::showState(int state) {
    for (int i = 0; i < 3; ++i) {
        m_checkBoxes[i]->setSelectedState(i == state);
        // The chosen box takes no touches, so tapping it cannot clear it and leave the switch
        // without a choice.
        m_checkBoxes[i]->setTouchEnabled(i != state);
    }
}

// The event type does not matter, as every box is set again from the sender's index. Tapping the
// right box while the left is chosen gives index 2: boxes 0 and 1 become unselected and touchable,
// and box 2 selected and locked.
void SettingBar::onCheckBoxEvent(engine::Ref* sender, int type) {
    (void)type;
    AudioManager::getInstance()->playEffect(kClickSound, 1.0f, 0.0f);
    for (int i = 0; i < 3; ++i) {
        if (sender == m_checkBoxes[i]) {
            // Works because the enum values 0, 1 and 2 follow the order of kCheckBoxPaths.
            setSettingBarState(static_cast<SettingBarState>(i));
            return;
        }
    }
}
