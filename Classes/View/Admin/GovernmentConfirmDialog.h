#pragma once
// What the pacify and levy confirmations share: one layout, the changes shown before confirming
// (costs red, gains green), the gains handed to the city detail panel on confirming, and the
// close callback called after sending.

#include <functional>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "View/Admin/CityInfoPanel.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class GovernmentConfirmDialog : public SlideDialog {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/city_goverment_dlg_cityinfo_pnl_pacify_dlg.json";
    static constexpr int kChangeRows = 3;

    bool init() override;

    // ---- own virtual operation ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    template <class T> void setCloseCallFunc(T* target, void (T::*member)(int)) {
        m_closeCall = [target, member](int kind) { (target->*member)(kind); };
    }
    void refresh() {}

    int getBuildingId() const { return m_buildingId; }
    const std::vector<CityInfoPanel::ToastItem>& getGainItems() const { return m_items; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getIntroLabel() const { return m_intro; }
    engine::ui::Text* getDetailLabel() const { return m_detail; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    // Row 0 to 2 (a, b, c).
    engine::ui::Text* getChangeItemLabel(int row) const { return m_changeItems[row]; }
    engine::ui::Text* getChangeNumLabel(int row) const { return m_changeNums[row]; }

protected:
    enum class Change { Cost, Gain };
    static std::string text(const char* key);
    // A change row: its name and its signed amount, red for a cost and green for a gain.
    void setChange(int row, const std::string& name, const std::string& shown, Change kind);
    static std::string minus(int amount) { return "-" + std::to_string(amount); }
    static std::string plus(int amount) { return "+" + std::to_string(amount); }
    void setConfirmTitle(const std::string& title);

    // The request and the reply action the city detail panel listens for.
    virtual void sendAction(int cityId) = 0;
    virtual const char* replyAction() const = 0;
    // 0 pacify, 1 levy.
    virtual int closeKind() const = 0;

    int m_buildingId = 0;
    std::vector<CityInfoPanel::ToastItem> m_items;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_detail = nullptr;
    engine::ui::Text* m_changeItems[kChangeRows] = {};
    engine::ui::Text* m_changeNums[kChangeRows] = {};

private:
    void confirm();

    std::function<void(int)> m_closeCall;
};
