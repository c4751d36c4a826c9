/*
 * Declares a small widget that init() builds once and prepareShow() fills, as often as needed.
 */
#pragma once
// One requested resource of a union reinforcement request row: its icon and amount.

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class ChatUnionRequestResourceItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_chat_union_request_reource_item.json";

    ENGINE_CREATE_FUNC(ChatUnionRequestResourceItem)
    bool init() override;
    // Needs a successful init(); a later call replaces both the type and the amount.
    void prepareShow(int resourceType, int amount);

    int getResourceType() const { return m_type; }
    int getAmount() const { return m_amount; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCountLabel() const { return m_count; }

private:
    // Type and amount as last shown, both 0 before the first prepareShow().
    int m_type = 0;
    int m_amount = 0;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};
