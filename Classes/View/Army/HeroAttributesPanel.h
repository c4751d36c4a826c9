#pragma once
// The attribute section of a hero's detail page: free points spent on affairs, bravery and
// wisdom and confirmed with the server, the effective attributes, their bonuses and the hero's
// running buffers. Pending points live until the next prepareShow.

#include <memory>
#include <vector>

#include "Model/MemHero.h"
#include "Model/MemTrick.h"
#include "View/Army/HeroPagePanel.h"

namespace engine::ui {
class Button;
class Text;
}

class AppMessage;
class HeroBufferPanel;
class ManageHeroPanel;
class RecruitHeroBufInfo;

class HeroAttributesPanel : public HeroPagePanel {
public:
    ENGINE_CREATE_FUNC(HeroAttributesPanel)
    static constexpr const char* kLayoutFile =
        "TarnholtUI/city_recruithall_dlg_manage_pnl_hero_item_info_pnl_attribute_pnl.json";

    bool init() override;
    void prepareShow(const MemHero* hero);
    // Refills the buffer row with the buffers still running (an end time above 0).
    void refreshBuffers(const std::vector<MemBuffer*>& buffers);
    void setManageHeroPanel(ManageHeroPanel* panel) { m_manage = panel; }

    void updateAttributes();
    void updateAttributesButtons();
    // level − the assigned points − the pending ones.
    int getFreePoints() const;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // The game-state handler shows the hero again on success; an error keeps the pending points.
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    const MemHero& getHero() const { return m_hero; }
    ManageHeroPanel* getManageHeroPanel() const { return m_manage; }
    HeroBufferPanel* getBufferPanel() const { return m_bufferPanel; }
    int getPendingAffairs() const { return m_pendingAffairs; }
    int getPendingBravery() const { return m_pendingBravery; }
    int getPendingWisdom() const { return m_pendingWisdom; }

    enum Attribute { Affairs = 0, Bravery = 1, Wisdom = 2 };
    engine::ui::Button* getAddButton(Attribute a) const { return m_add[a]; }
    engine::ui::Button* getDecreaseButton(Attribute a) const { return m_decrease[a]; }
    engine::ui::Text* getAssignedLabel(Attribute a) const { return m_assigned[a]; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getResetButton() const { return m_reset; }
    engine::ui::Widget* getHeroOutLabel() const { return m_heroOut; }
    engine::ui::Text* getUnassignedLabel() const { return m_unassigned; }

private:
    int* pendingOf(int attribute);

    MemHero m_hero;
    int m_pendingAffairs = 0;
    int m_pendingBravery = 0;
    int m_pendingWisdom = 0;
    ManageHeroPanel* m_manage = nullptr;
    RecruitHeroBufInfo* m_bonus = nullptr;
    HeroBufferPanel* m_bufferPanel = nullptr;
    engine::ui::Text* m_unassigned = nullptr;
    engine::ui::Text* m_affairs = nullptr;
    engine::ui::Text* m_bravery = nullptr;
    engine::ui::Text* m_wisdom = nullptr;
    engine::ui::Text* m_leadership = nullptr;
    engine::ui::Text* m_assigned[3] = {};
    engine::ui::Button* m_add[3] = {};
    engine::ui::Button* m_decrease[3] = {};
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_reset = nullptr;
    engine::ui::Widget* m_heroOut = nullptr;
    engine::ui::Button* m_introduction = nullptr;
};
