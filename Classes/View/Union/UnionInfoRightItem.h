#pragma once
// One right of the player's position on the union information panel: its title and icon, and a
// badge or a countdown (applications, relation requests, gifts, help, the share lock). A tap
// asks the panel to open the right's dialog.

#include "Service/LogicTriggerEvent.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionScreens.h"

class FaceBase;
class TriggerArgs;
class UnionInfoPanel;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UnionInfoRightItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_right_item.json";
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kHelpBadgeMost = 10;

    ENGINE_CREATE_FUNC(UnionInfoRightItem)
    bool init() override;
    void onEnter() override;

    void prepareShow(int right, int value, UnionInfoPanel* panel);
    // Right 2: the gift count and the moment the earliest gift opens.
    void prepareShow(int right, int giftCount, int earliestGiftTime, UnionInfoPanel* panel);
    void tick(float dt);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    int getRight() const { return m_right; }
    int getValue() const { return m_value; }
    engine::ui::Button* getButton() const { return m_button; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getExtraLabel() const { return m_extra; }
    engine::ui::ImageView* getBadge() const { return m_badge; }
    engine::ui::Text* getBadgeLabel() const { return m_badgeLabel; }
    FaceBase* getIcon() const { return m_icon; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionInfoRightItem::create(); }

private:
    void showBadge(int count);
    void hideBadgeAndExtra();
    // "(h:mm:ss)" in red while the moment lies ahead; hidden once it has passed.
    void showCountdownTo(int moment);
    bool isShareLocked() const;

    int m_right = -1;
    int m_value = 0;
    int m_giftTime = 0;
    UnionInfoPanel* m_panel = nullptr;
    engine::ui::Button* m_button = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_extra = nullptr;
    engine::ui::ImageView* m_badge = nullptr;
    engine::ui::Text* m_badgeLabel = nullptr;
    FaceBase* m_icon = nullptr;
};
