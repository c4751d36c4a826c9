#pragma once
// One kind of the drafting tab: picture, name, owned count and description. A touch opens the
// kind's detail on the owning dialog's draft tab.

#include "Model/MemArmyOffer.h"
#include "ui/Layout.h"

class ArmyAvatar;

namespace engine::ui {
class Text;
} // namespace engine::ui

class ArmyItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ArmyItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_draft_panel_army_item.json";

    bool init() override;
    // A copy of the army is kept: the dialog's lists are replaced by each reply.
    void prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    const MemBarrackArmy& getArmy() const { return m_army; }
    ArmyAvatar* getAvatar() const { return m_avatar; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getOwnCountLabel() const { return m_ownCount; }
    engine::ui::Text* getIntroLabel() const { return m_intro; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ArmyItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    int m_buildingId = 0;
    bool m_isWall = false;
    MemBarrackArmy m_army;
    ArmyAvatar* m_avatar = nullptr;
    engine::ui::Widget* m_back = nullptr;
    engine::ui::Widget* m_lock = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_intro = nullptr;
};
