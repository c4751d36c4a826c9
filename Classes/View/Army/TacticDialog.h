#pragma once
// The standing orders of one battle kind, sliding over the tactics tab: the battle operation
// switches where the kind has them and one row per soldier or defence kind, in sections. It is
// a child of the tactics tab, not a dialog of the stack.

#include <initializer_list>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "View/Army/TacticTypes.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TacticDialogTitleItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticDialogTitleItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_title_item.json";

    bool init() override;
    void prepareShow(const std::string& text);
    engine::ui::Text* getTitleLabel() const { return m_title; }

private:
    engine::ui::Text* m_title = nullptr;
};

class TacticDialog : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(TacticDialog)
    static constexpr int kDialogType = -111;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg.json";
    static constexpr const char* kHeaderLayoutFile =
        "TarnholtUI/city_ground_dlg_tactic_pnl_tactic_dlg_set_battleoperation_item_title.json";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSlideX = 720.f;

    bool init() override;
    int getDialogType() const { return kDialogType; }

    // The page of the type, from the records of the open tactics tab; the anchor is hidden
    // while the page is shown.
    void prepareShow(TacticType type, engine::ui::Layout* anchor);
    void onShowAnimate();
    void onHide();
    void addScrollChild(engine::ui::Widget* child);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onScrollEvent(engine::Ref* sender, engine::ui::ScrollviewEventType event);

    // The place of kind k in a section of base kind b and base height h.
    static engine::Point rowPosition(int kind, int base, float height);

    TacticType getType() const { return m_type; }
    engine::ui::ScrollView* getScrollView() const { return m_scroll; }
    engine::ui::Widget* getBack() const { return m_back; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    const std::vector<engine::ui::Widget*>& getScrollChildren() const { return m_children; }
    const std::vector<engine::ui::Widget*>& getSwitches() const { return m_switches; }

private:
    void addSection(const char* titleKey, float titleY);
    template <class Entry, class Fill> void addRows(std::list<Entry>& entries, int base, float height, Fill fill);
    void addHeader(std::initializer_list<std::pair<TacticType, bool>> switches);

    TacticType m_type = TacticTypeResistPlunder;
    engine::ui::Layout* m_anchor = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::ScrollView* m_scroll = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Widget* m_topBack = nullptr;
    engine::ui::Widget* m_set = nullptr;
    std::vector<engine::ui::Widget*> m_children;
    std::vector<engine::ui::Widget*> m_switches;
};
