#pragma once
// Takes a building down one level, or destroys it at once with a fire barrel (goods 83), which
// it offers to buy when the player has none.

#include <memory>
#include <string>

#include "Model/GoodsRecords.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
struct MemBuilding;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class DestroyDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(DestroyDialog)

    static constexpr int kDialogType = -157;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_common_destroy_dlg.json";
    static constexpr const char* kDestroySound = "music/building_destroy.ogg";
    static constexpr int kFireBarrelGoodsId = 83;

    bool init() override;
    int getDialogType() override { return kDialogType; }

    // building is the store's record; the dialog keeps only its id and looks it up again.
    void prepareShow(MemBuilding* building, const std::string& name, double seconds);

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    bool hasShopInfo() const { return m_hasShopInfo; }
    const MemShopInfo& getShopInfo() const { return m_shopInfo; }

protected:
    void requestBarrelCount();
    MemBuilding* getBuilding() const;

    int m_buildingId = 0;
    bool m_hasShopInfo = false;
    MemShopInfo m_shopInfo;
    engine::ui::Text* m_descriptionLabel = nullptr;
    engine::ui::Text* m_decreaseLabel = nullptr;
    engine::ui::Text* m_destroyLabel = nullptr;
    engine::ui::Text* m_timeLabel = nullptr;
    engine::ui::Text* m_numberLabel = nullptr;
    engine::ui::Text* m_costLabel = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_decreaseButton = nullptr;
    engine::ui::Button* m_useButton = nullptr;
    engine::ui::Button* m_buyButton = nullptr;
};
