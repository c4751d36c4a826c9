#pragma once
// The player's buffers (tab 0) and the tricks acting on the current city (tab 1).

#include <memory>

#include "Core/Dialog/SlideDialog.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class GeneralTitleBar;
class General2TabGroup;
class TabGroup;

enum BufferDialogTabIndex {
    BufferDialogTabBuffers = 0,
    BufferDialogTabTricks = 1,
};

class BufferDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(BufferDialog)
    static constexpr int kDialogType = DialogTypes::kBuffer;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_buffer_dialog.json";

    // Building it tells the city's trick glow to stop.
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex);

    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("tab")); }
    void prepareShow(int tab);
    void switchToPanel(int index, bool force);
    engine::ui::Widget* getCurrentPanel() const { return m_current; }
    // The tab whose panel is shown, or -1 before one is.
    int getCurrentTabIndex() const { return m_currentIndex; }
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    General2TabGroup* getTabs() const { return m_tabs; }

private:
    GeneralTitleBar* m_titleBar = nullptr;
    General2TabGroup* m_tabs = nullptr;
    engine::ui::Widget* m_content = nullptr;
    engine::ui::Widget* m_current = nullptr;
    int m_currentIndex = -1;
};
