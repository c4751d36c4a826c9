#pragma once
// One row of the settings list: the setting's name and a three-way switch of check boxes of
// which exactly one is chosen. The owner reads the choice when it needs it.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class CheckBox;
class Text;
}

enum SettingBarState {
    SettingBarStateLeft = 0,
    SettingBarStateCenter = 1,
    SettingBarStateRight = 2,
};

class SettingBar : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(SettingBar)
    bool init() override;

    void setContent(const std::string& text);
    // A state outside 0 … 2 changes nothing.
    void setSettingBarState(SettingBarState state);
    SettingBarState getSettingBarState() const { return m_state; }

    engine::ui::CheckBox* getCheckBox(int state) const;
    engine::ui::Text* getTag(int state) const;
    engine::ui::Text* getContentLabel() const { return m_content; }

private:
    void onCheckBoxEvent(engine::Ref* sender, int type);
    void showState(int state);

    engine::ui::CheckBox* m_checkBoxes[3] = {nullptr, nullptr, nullptr};
    engine::ui::Text* m_tags[3] = {nullptr, nullptr, nullptr};
    engine::ui::Text* m_content = nullptr;
    SettingBarState m_state = SettingBarStateLeft;
};
