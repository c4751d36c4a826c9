#pragma once
// The popup naming the current city's resources that hold more than their maximum.

#include "Core/Dialog/PopupDialog.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine::ui

class ResourceWarningItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ResourceWarningItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_resource_over_max_item.json";

    bool init() override;
    void onEnter() override { Layout::onEnter(); }
    void onExit() override { Layout::onExit(); }
    // The icon of the resource (ResourceType: 0 gold, 1 food, 2 wood, 3 rock, 4 iron).
    void prepareShow(int resourceType);

    int getResourceType() const { return m_type; }
    engine::ui::ImageView* getIcon() const { return m_icon; }

private:
    int m_type = -1;
    engine::ui::ImageView* m_icon = nullptr;
};

class ResourceWarningDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(ResourceWarningDialog)

    static constexpr int kDialogType = -202;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_resource_over_max_dialog.json";
    static constexpr int kHiddenNodeTag = 100;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override { PopupDialog::onEnter(); }
    void onExit() override { PopupDialog::onExit(); }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    // One row per resource above its maximum: food, wood, rock, iron, gold.
    void prepareShow();

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::ListView* getList() const { return m_list; }
    engine::ui::Text* getIntroduction() const { return m_introduction; }
    engine::ui::Button* getCloseButton() const { return m_close; }

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Text* m_introduction = nullptr;
};
