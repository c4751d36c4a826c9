#pragma once
// Renaming the city once it has been renamed: the rename goods (73) owned, bought from the shop
// when none is owned, and spent by the server on the rename.

#include "Model/GoodsRecords.h"
#include "View/Admin/ChangeCityNameDialog.h"

namespace engine::ui {
class ImageView;
}

class ChangeCityNameUseGoodDialog : public ChangeCityNameDialog {
public:
    ENGINE_CREATE_FUNC(ChangeCityNameUseGoodDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_info_dlg_user_change_name_dialog.json";
    static constexpr int kRenameGoodsId = 73;

    bool init() override;
    std::string getInitJson() override { return kLayoutFile; }
    void prepareShow(const std::string& name, CityInfoPanel* panel) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onResponse(bool isError, std::shared_ptr<AppMessage> message) override;

    const MemShopInfo& getShopInfo() const { return m_offer; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Text* getOwnCountLabel() const { return m_ownCount; }
    engine::ui::Text* getRequirementLabel() const { return m_requirement; }

private:
    void requestGoods();

    MemShopInfo m_offer;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_ownCount = nullptr;
    engine::ui::Text* m_requirement = nullptr;
};
