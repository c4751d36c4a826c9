#pragma once
// One goods or resource tile of the sign-in stages and of the online gifts: its icon and "x"
// with the count.

#include <string>

#include "View/Progress/EventScreens.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class RewardItem : public EventLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_online_reward_item.json";

    ENGINE_CREATE_FUNC(RewardItem)
    bool init() override;
    // A goods tile.
    void prepareShow(int gid, int count);
    // A tile with its icon picture.
    void prepareShow(const std::string& iconPath, int count);

    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCount() const { return m_count; }

private:
    void showCount(int count);

    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};
