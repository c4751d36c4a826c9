/*
 * Loads a pop-up's layout and wires its close button, so that a derived class only has to call
 * initIntroduction and fill the returned layout.
 */
#include "View/Army/IntroductionPopup.h"

#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/Button.h"

using namespace BuildingDialogUtil;

engine::ui::Widget* IntroductionPopup::initIntroduction(const char* layoutFile, const char* owner) {
    if (!PopupDialog::init()) return nullptr;
    engine::ui::Widget* layout = addLayout(this, layoutFile);
    if (!layout) return nullptr;
    m_close = widgetAt<engine::ui::Button>(layout, "img_back/btn_close");
    // Checked before the listener is added, which would otherwise go through a null pointer.
    if (!foundAll(owner, layoutFile, {m_close})) return nullptr;
    m_close->addTouchEventListener(this, &IntroductionPopup::onButtonClick);
    return layout;
}

void IntroductionPopup::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}
