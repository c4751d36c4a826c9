#pragma once
// The list of the building kinds that may be built on the tapped ground, asked from the server
// when the dialog has slid in. Available kinds come first, unavailable ones last.

#include <memory>

#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;
class GeneralTitleBar;

namespace engine::ui {
class ListView;
}

class ConstructDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ConstructDialog)

    static constexpr int kDialogType = -26;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_construct_dlg.json";
    static constexpr float kBackHeight = 1060.f;
    static constexpr float kTitleBarY = 962.f;
    static constexpr int kTitleBarZ = 10;

    // What a tap on an empty build slot does: keeps (groundKind, x, y) as the selected build
    // position, then opens the wall's detail (wallSlot) or this list for the ground kind.
    static void openForSlot(int groundKind, int x, int y, bool wallSlot);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onShowDidEnd() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }

    // The ground kind listed (1 inner city, 0 outer city); called right after showing.
    void prepareShow(int inner);

    // ---- own virtual operation ----
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    int getInner() const { return m_inner; }
    engine::ui::ListView* getListView() const { return m_list; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

protected:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Game event 127: back to the top of the list.
    void onScrollToTop(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int m_inner = 1;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::ListView* m_list = nullptr;
};
