#pragma once
// The frame of the small dialogs behind the information tab's rows that change the player's own
// place in the union: sliding in from the right, a title bar without text whose back button
// closes the dialog, and the common back; the confirm-or-cancel ones add "btn_ok" and
// "btn_cancel".

#include "Core/Dialog/SlideDialog.h"

class GeneralTitleBar;

namespace engine::ui {
class Button;
}

class UnionInfoSubDialog : public SlideDialog {
public:
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

protected:
    // The loaded layout, or null.
    engine::ui::Widget* initFrame(const char* layoutFile, const char* owner);
    bool isBackButton(engine::Ref* sender) const;

    GeneralTitleBar* m_titleBar = nullptr;
};

class UnionOkCancelDialog : public UnionInfoSubDialog {
public:
    bool isNeedMask() override { return false; }
    void prepareShow() {}
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    // "btn_ok" runs onOk; "btn_cancel" and the back button close the dialog.
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* getOkButton() const { return m_ok; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }

protected:
    bool initOkCancel(const char* layoutFile, const char* owner);
    virtual void onOk() = 0;

    engine::ui::Button* m_ok = nullptr;
    engine::ui::Button* m_cancel = nullptr;
};
