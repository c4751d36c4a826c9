#pragma once
// What the two notices of the city-lost scene share: no back key, no mask, and a confirm
// button that leads back to the log-on scene.

#include "Core/Dialog/PopupDialog.h"

namespace engine::ui {
class Button;
}

enum CityLostDialogType {
    CityLostDialogTypeCurrent = -81,
    CityLostDialogTypeLast = -82,
};

class CityLostDialogBase : public PopupDialog {
public:
    bool isBackable() override { return false; }
    bool isNeedMask() override { return false; }
    void prepareShow() {}
    engine::ui::Button* getConfirmButton() const { return m_confirm; }

protected:
    bool initWithLayout(const char* layoutFile);

private:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::Button* m_confirm = nullptr;
};
