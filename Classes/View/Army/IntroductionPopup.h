#pragma once
// A help pop-up of the recruit hall: a layout closed by "img_back/btn_close", nothing else.

#include "Core/Dialog/PopupDialog.h"

class IntroductionPopup : public PopupDialog {
public:
    engine::ui::Widget* getCloseButton() const { return m_close; }

protected:
    // The layout and its close button; null when either is missing.
    engine::ui::Widget* initIntroduction(const char* layoutFile, const char* owner);

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Widget* m_close = nullptr;
};
