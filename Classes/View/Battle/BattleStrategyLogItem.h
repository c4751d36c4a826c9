#pragma once
// One line of the battle log: a round header or a step, its height that of its wrapped text.

#include <string>

#include "math/Color.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
}

struct LogItemDataHolder {
    int round = 0;
    // -1 for the round's header line.
    int step = -1;
    std::string text;
    engine::Color3B color = engine::Color3B(255, 255, 255);
};

class BattleStrategyLogItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BattleStrategyLogItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_battlecontrol_ui_battlecontrol_dialog_battlelog_dialog_log_item.json";

    bool init() override;
    // The row's new height.
    float prepareShow(bool isCurrent, const LogItemDataHolder& line);

    engine::ui::Widget* getHighlight() const { return m_current; }
    engine::ui::Widget* getArrow() const { return m_arrow; }
    engine::ui::Text* getLogLabel() const { return m_text; }

protected:
    engine::ui::Widget* createCloneInstance() override { return BattleStrategyLogItem::create(); }
    void copySpecialProperties(engine::ui::Widget*) override {}
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Widget* m_current = nullptr;
    engine::ui::Widget* m_arrow = nullptr;
    engine::ui::Text* m_text = nullptr;
    // The wrapping width the layout gives the text.
    float m_textWidth = 0.f;
};
