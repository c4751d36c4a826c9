/*
 * Declares the request popup and the small city label it uses both for the rows of its combo and
 * for the combo's select view. The popup owns copies of the city records, while its widgets and
 * pages are held as plain pointers that the callbacks share. The callbacks are public members
 * because the widgets are given their addresses in init.
 */
#pragma once
// Asking the union for resources or troops for one of the player's cities; the request goes
// into the union chat as a shared request. Resource amounts are kept across the tabs.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemCity.h"
#include "View/Social/ChatMessagePanel.h"
#include "ui/Layout.h"

class AppMessage;
class ComboBoxView;
class RequestReinforceResourcePanel;
class RequestReinforceTroopPanel;
class TabGroup;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class ReinforceDestinationItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_comboxbox_combobox_item.json";
    ENGINE_CREATE_FUNC(ReinforceDestinationItem)
    bool init() override;
    void prepareShow(int cityId, const std::string& name);
    engine::ui::Text* getNameLabel() const { return m_name; }

private:
    engine::ui::Text* m_name = nullptr;
};

class RequestReinforceDialog : public PopupDialog {
public:
    static constexpr int kDialogType = -85;
    static constexpr const char* kLayoutFile = "TarnholtUI/reinforce_ui_request_reinforce_dlg.json";

    ENGINE_CREATE_FUNC(RequestReinforceDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData& args) override;
    // Fills the combo and selects the first city; init must have returned true before.
    void prepareShow();

    // Changes the page and the highlighted tab together, and sets the mode that send acts on.
    void switchTo(int type);
    void onTabSwitch(TabGroup* group, int oldIndex, int newIndex);
    void onDestinationSelect(ComboBoxView* sender, int index);
    static bool isResourceStrAllZero(const std::string& amounts);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getMode() const { return m_mode; }
    int getSelectedDestination() const { return m_selected; }
    const std::vector<CityListInfo>& getDestinations() const { return m_destinations; }
    const std::string& getSavedAmounts() const { return m_savedAmounts; }
    RequestReinforceResourcePanel* getResourcePanel() const { return m_resourcePanel; }
    RequestReinforceTroopPanel* getTroopPanel() const { return m_troopPanel; }
    ReinforceDestinationItem* getShownDestination() const { return m_shown; }
    TabGroup* getTabs() const { return m_tabs; }
    engine::ui::Button* getSendButton() const { return m_send; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }

private:
    void send();

    // Same order as the combo rows, so m_selected can index it.
    std::vector<CityListInfo> m_destinations;
    // -1 until a city is selected; send does nothing while it is out of range.
    int m_selected = -1;
    int m_mode = RequestReinforceResource;
    // Written when the resource page is left and read when it is built again, in the format of
    // getResourcesStr.
    std::string m_savedAmounts;
    // After switchTo, at most one of the two page pointers is set, and null means that the page
    // has to be created.
    RequestReinforceResourcePanel* m_resourcePanel = nullptr;
    RequestReinforceTroopPanel* m_troopPanel = nullptr;
    ReinforceDestinationItem* m_shown = nullptr;
    TabGroup* m_tabs = nullptr;
    ComboBoxView* m_combo = nullptr;
    engine::ui::Widget* m_content = nullptr;
    engine::ui::Button* m_send = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_cancel = nullptr;
};
