#pragma once
// The two pages of the drill ground's wounded tab: the wounded soldiers (cured for gold) and the
// escaped ones (called back for gold); both can be dismissed after a confirmation. The pages
// differ only in their layout, texts and requests.

#include <memory>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemSoldier.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class AppMessage;
class EmptyListViewPanel;

class WoundedTabPage : public engine::ui::Layout {
public:
    struct Config {
        const char* layout;
        const char* emptyKey;
        const char* listAction;
        const char* cureAction;
        const char* dismissAction;
        const char* warningTitleKey;
        const char* warningContentKey;
        std::shared_ptr<AppMessage> (*listRequest)(int cityId);
        std::shared_ptr<AppMessage> (*cureRequest)(int cityId);
        std::shared_ptr<AppMessage> (*dismissRequest)(int cityId);
    };
    static constexpr float kCardGapX = 41.f;
    static constexpr float kRowHeight = 180.f;
    static constexpr int kCardsPerRow = 4;

    void onExit() override;

    // Sends the list request.
    void prepareShow();
    void setWoundedList(const std::vector<MemWoundedSoldier>& list);
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onWarningDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    const Config& getConfig() const { return *m_config; }
    const std::vector<MemWoundedSoldier>& getWoundedList() const { return m_list; }
    engine::ui::Button* getCureButton() const { return m_cure; }
    engine::ui::Button* getDismissButton() const { return m_dismiss; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Widget* getCardContainer() const { return m_container; }
    EmptyListViewPanel* getEmptyPanel() const { return m_empty; }
    CommonWarningDialog* getWarningDialog() const { return m_warning; }

protected:
    bool initWithConfig(const Config& config);

private:
    void send(std::shared_ptr<AppMessage> request, const char* action);
    void setButtonsActive(bool active);
    // After a cure, call-back or dismissal: nothing left, without asking again.
    void showEmptied();

    const Config* m_config = nullptr;
    std::vector<MemWoundedSoldier> m_list;
    engine::ui::Button* m_cure = nullptr;
    engine::ui::Button* m_dismiss = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Widget* m_container = nullptr;
    EmptyListViewPanel* m_empty = nullptr;
    CommonWarningDialog* m_warning = nullptr;
};

class WoundedSoldierTabPage : public WoundedTabPage {
public:
    ENGINE_CREATE_FUNC(WoundedSoldierTabPage)
    static const Config kConfig;
    bool init() override { return initWithConfig(kConfig); }
};

class EscapedSoldierTabPage : public WoundedTabPage {
public:
    ENGINE_CREATE_FUNC(EscapedSoldierTabPage)
    static const Config kConfig;
    bool init() override { return initWithConfig(kConfig); }
};
