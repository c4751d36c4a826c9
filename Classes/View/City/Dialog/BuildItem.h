#pragma once
// One row of the construction list: a kind's face, name and summary, greyed when it cannot be
// built here and marked when its needs are not met. A tap opens the kind's detail.

#include "Model/MemBuilding.h"
#include "ui/Layout.h"

class BuildingFace;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class BuildItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BuildItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/city_construct_dlg_building_item.json";

    bool init() override;
    void prepareShow(const BuildingInfo& info);

    const BuildingInfo& getBuildingInfo() const { return m_info; }
    engine::ui::Text* getNameLabel() const { return m_nameLabel; }
    engine::ui::Text* getDescriptionLabel() const { return m_descriptionLabel; }
    engine::ui::Widget* getNotMetLabel() const { return m_notMetLabel; }
    engine::ui::Widget* getGrayPanel() const { return m_grayPanel; }
    BuildingFace* getFace() const { return m_face; }

protected:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType event);

    BuildingInfo m_info;
    engine::ui::Text* m_nameLabel = nullptr;
    engine::ui::Text* m_descriptionLabel = nullptr;
    engine::ui::Widget* m_notMetLabel = nullptr;
    engine::ui::Widget* m_grayPanel = nullptr;
    engine::ui::Widget* m_facePanel = nullptr;
    engine::ui::ImageView* m_background = nullptr;
    BuildingFace* m_face = nullptr;
};
