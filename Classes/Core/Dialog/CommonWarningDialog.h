#pragma once
// The shared confirmation pop-up: a title, a text (markup), a confirm button and an optional
// cancel button; it calls back a member of the object that opened it. Text from players or
// the server must be escaped (MarkupEscape) before it goes into the content.

#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "math/Color.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

enum WarningDialogEventType {
    WarningDialogEventConfirm = 0,
    WarningDialogEventClose = 1,
};

using SEL_WarningDialogEvent = void (engine::Ref::*)(engine::Ref* sender, WarningDialogEventType event);

class CommonWarningDialog : public PopupDialog {
public:
    ENGINE_CREATE_FUNC(CommonWarningDialog)

    static constexpr int kDialogType = -132;
    static constexpr float kCancelledConfirmX = -148.f;

    bool init() override;
    void onExit() override;
    int getDialogType() override { return kDialogType; }

    void prepareShow(const std::string& title, const std::string& content, bool isWarning, bool hasCancel);
    // A null target or member closes the dialog at once and registers nothing.
    template <class T>
    void setEventCallFunc(T* target, void (T::*member)(engine::Ref*, WarningDialogEventType)) {
        setEventCallFuncRaw(target, static_cast<SEL_WarningDialogEvent>(member),
                            target ? dynamic_cast<const void*>(target) : nullptr);
    }
    void setDialogNormal();
    // Called when the target leaves: no call may reach it any more.
    void forgetEventTarget();

    engine::ui::Button* getConfirmButton() const { return m_confirm; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    engine::ui::Text* getTitleLabel() const { return m_title; }
    engine::ui::Text* getContentLabel() const { return m_content; }
    engine::ui::ImageView* getWarningImage(int index) const;

protected:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    void setEventCallFuncRaw(engine::Ref* target, SEL_WarningDialogEvent member, const void* targetAddress);

    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_confirm = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Text* m_title = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::ImageView* m_warningImages[4] = {};
    engine::Color3B m_layoutTitleColor{255, 255, 255};
    engine::Ref* m_target = nullptr;
    SEL_WarningDialogEvent m_member = nullptr;
};
