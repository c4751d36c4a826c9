#pragma once
// The government's city detail tab: the name and its rename, population and public mind, the
// picture, the tax rate with its income preview, and the pacify and levy families behind their
// shared 900-second cooldowns. The pacify and levy dialogs send; this panel takes the replies and
// announces the gains they handed it.

#include <memory>
#include <string>

#include "Core/Overlay/EditText.h"
#include "Model/CityAdminRecords.h"
#include "View/Dialog/BuildingTabPanel.h"
#include "ui/Slider.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine::ui

class CityInfoPanel : public BuildingTabPanel {
public:
    ENGINE_CREATE_FUNC(CityInfoPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_goverment_dlg_cityinfo_pnl.json";
    static constexpr float kBackHeight = 1060.f;
    static constexpr int kMaxTax = 100;
    static constexpr float kCooldownSeconds = 900.f;
    static constexpr int kPacifyKinds = 4;
    static constexpr int kLevyKinds = 5;
    // From this government level on the city has its larger picture.
    static constexpr int kLargePictureLevel = 5;

    struct ToastItem {
        int amount = 0;
        std::string text;
    };

    bool init() override;
    void onExit() override;
    void update(float dt) override;
    void prepareShow(int buildingId) override;

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void onProductResponse(bool isError, std::shared_ptr<AppMessage> message);
    void taxChange(engine::Ref* sender, engine::ui::SliderEventType type);
    void onEditTextEvent(EditText* sender, EditTextEventType type);
    void sendChangeTax(int tax);
    // Asks "getCityProduct", whose reply recomputes the preview.
    void updateBaseRateNum();
    void refreshProduct(int tax);
    void refreshName(const std::string& name);
    // The gains the pacify or levy dialog computed, shown after the next info reply.
    void getToastItem(int amount1, const std::string& text1, int amount2, const std::string& text2, bool showPending);
    void getToastItem(int amount1, const std::string& text1, int amount2, const std::string& text2, int amount3,
                      const std::string& text3, bool showPending);

    // n = trunc(tax × people × 0.001 × 10) held in an int, income = n × goldRate / 100 (truncating),
    // both saturating.
    static long long incomeOf(int tax, int people, int goldRate);

    int getBuildingId() const { return m_buildingId; }
    int getTax() const { return m_tax; }
    int getLastSentTax() const { return m_lastSentTax; }
    bool isPacifyLoaded() const { return m_pacifyLoaded; }
    bool isLevyLoaded() const { return m_levyLoaded; }
    float getPacifyCooldown() const { return m_pacifyCooldown; }
    float getLevyCooldown() const { return m_levyCooldown; }
    const ProductInfo* getProduct() const { return m_product.get(); }
    const ToastItem& getPendingItem(int index) const { return m_toast[index]; }
    bool isShowPending() const { return m_showPending; }

    engine::ui::Slider* getSlider() const { return m_slider; }
    EditText* getTaxInput() const { return m_input; }
    engine::ui::Button* getAddButton() const { return m_add; }
    engine::ui::Button* getReduceButton() const { return m_reduce; }
    engine::ui::Button* getRenameButton() const { return m_rename; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getPopulationLabel() const { return m_population; }
    engine::ui::Text* getFeelLabel() const { return m_feel; }
    engine::ui::Text* getIncomeLabel() const { return m_rateNum; }
    engine::ui::ImageView* getCityIcon() const { return m_cityIcon; }
    // Kind 0 to 3: the picture; the small button is its child.
    engine::ui::Button* getPacifyPicture(int kind) const { return m_pacifyPictures[kind]; }
    engine::ui::Button* getPacifyButton(int kind) const { return m_pacifyButtons[kind]; }
    engine::ui::Button* getLevyButton(int resource) const { return m_levyButtons[resource]; }
    engine::ui::Text* getPacifyTimeLabel() const { return m_pacifyTime; }
    engine::ui::Text* getLevyTimeLabel() const { return m_levyTime; }
    engine::ui::LoadingBar* getPacifyBar() const { return m_pacifyBar; }
    engine::ui::LoadingBar* getLevyBar() const { return m_levyBar; }

private:
    void requestPacifyInfo();
    void requestLevyInfo();
    void requestProduct();
    // The slider's percent against the city's tax; sent when they differ.
    void compareAndSend();
    void setEditedTax(int tax);
    void refreshPeople();
    // The announced gains of a successful action, then the remaining cooldown.
    float cooldownFrom(int lastTime, int shownItems);
    void showCooldown(float& cooldown, float dt, const char* format, engine::ui::Text* label,
                      engine::ui::Widget* back, engine::ui::LoadingBar* bar, engine::ui::Button* const* pictures,
                      int pictureCount, engine::ui::Button* const* buttons, int buttonCount);
    void openPacify(int kind);
    void openLevy(int resource);
    void openRename();

    int m_buildingId = 0;
    int m_tax = 0;
    int m_lastSentTax = 0;
    MemPacifyPeopleInfo m_pacify;
    MemLevyInfo m_levy;
    bool m_pacifyLoaded = false;
    bool m_levyLoaded = false;
    float m_pacifyCooldown = 0;
    float m_levyCooldown = 0;
    ToastItem m_toast[3];
    bool m_showPending = false;
    std::unique_ptr<ProductInfo> m_product;

    engine::ui::Text* m_name = nullptr;
    engine::ui::Button* m_rename = nullptr;
    engine::ui::Text* m_population = nullptr;
    engine::ui::Text* m_feel = nullptr;
    engine::ui::ImageView* m_cityIcon = nullptr;
    engine::ui::Text* m_rateTitle = nullptr;
    engine::ui::Text* m_rateNum = nullptr;
    engine::ui::Slider* m_slider = nullptr;
    engine::ui::Button* m_reduce = nullptr;
    engine::ui::Button* m_add = nullptr;
    EditText* m_input = nullptr;
    engine::ui::Button* m_pacifyPictures[kPacifyKinds] = {};
    engine::ui::Button* m_pacifyButtons[kPacifyKinds] = {};
    engine::ui::Button* m_levyButtons[kLevyKinds] = {};
    engine::ui::Text* m_pacifyTime = nullptr;
    engine::ui::Text* m_levyTime = nullptr;
    engine::ui::Widget* m_pacifyBack = nullptr;
    engine::ui::LoadingBar* m_pacifyBar = nullptr;
    engine::ui::Widget* m_levyBack = nullptr;
    engine::ui::LoadingBar* m_levyBar = nullptr;
};
