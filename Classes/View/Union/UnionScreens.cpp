/*
 * Gives the union screens short calls for texts, toasts and requests by passing them on to the
 * shared managers, and builds the widgets these screens have in common. The add functions return
 * null when the holder or parent is null or the widget cannot be created, so callers must test the
 * result before using it.
 */
#include "View/Union/UnionScreens.h"

#include "Core/Dialog/ListenerCleanup.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/EditText.h"
#include "Core/Overlay/ToastManager.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/StringUtil.h"
#include "Util/UnionUtil.h"
#include "View/Widget/EmptyListViewPanel.h"
#include "View/Widget/FaceBase.h"
#include "base/Log.h"
#include "ui/Text.h"

namespace UnionScreens {

std::string text(const std::string& key) { return LocalizationManager::getInstance()->getString(key); }

std::string text(const char* key, int index) { return LocalizationManager::getInstance()->getString(key, index); }

void toastFailure(const std::string& text) { ToastManager::getInstance()->addToast(kToastFailure, text, true); }

void toastSuccess(const std::string& text) { ToastManager::getInstance()->addToast(kToastSuccess, text, true); }

LogicMessageController* bus() { return GameController::getInstance()->getLogicMessageController(); }

void send(std::shared_ptr<AppMessage> request) { ServiceHooks::sendRequest(std::move(request)); }

std::string withCommas(int value) { return StringUtil::formatIntWithComma(value); }

EditText* addInput(engine::ui::Layout* holder, int maxLength, const char* placeholderKey) {
    constexpr int kInputFontSize = 25;
    if (!holder) return nullptr;
    EditText* input = EditText::create();
    if (!input) return nullptr;
    input->setParentRect(holder);
    input->setAttr(0, 1, false, maxLength, EditTextFilterNone, EditTextIMEOptionDefault);
    input->setFontSize(kInputFontSize);
    // With a null key the field keeps whatever default text it has.
    if (placeholderKey) input->setDefaultText(text(placeholderKey));
    return input;
}

UserFace* addUserFace(engine::ui::Widget* holder, const char* border) {
    if (!holder) return nullptr;
    UserFace* face = UserFace::create();
    if (!face) return nullptr;
    face->setFaceSize(holder->getSize());
    if (border) face->setBorder(border);
    holder->addChild(face);
    return face;
}

EmptyListViewPanel* addEmptyPanel(engine::ui::Widget* parent, int zOrder, float centreX, float y) {
    EmptyListViewPanel* panel = EmptyListViewPanel::create();
    if (!panel || !parent) return nullptr;
    panel->setStyle(EmptyListViewPanelStyleLight);
    panel->setVisible(false);
    // Half the panel's width is taken off because x is its left edge here: a centre of 300 and a
    // width of 200 give x 200.
    panel->setPosition(engine::Point(centreX - panel->getSize().width / 2, y));
    parent->addChild(panel, zOrder);
    return panel;
}

void showEmptyText(EmptyListViewPanel* panel, bool shown, int position) {
    if (!panel) return;
    panel->setVisible(shown);
    // A hidden panel keeps its former text; the position matters only when it is shown.
    if (shown)
        panel->setContentOnly(LocalizationManager::getInstance()->formatString(
            "union_ui_member_empty", {UnionUtil::getUnionPositionName(position)}));
}

void alignValuesRightOfTitles(engine::ui::Widget* const* titles, engine::ui::Widget* const* values, int count,
                              float gap) {
    // The widest title must be known before any value is placed, hence two passes. Titles 80, 120
    // and 100 wide with a gap of 5 put each value 125 right of its own title's x, so values under
    // titles with equal x form one column.
    float widest = 0.f;
    for (int i = 0; i < count; ++i)
        if (titles[i]) widest = std::max(widest, titles[i]->getSize().width);
    for (int i = 0; i < count; ++i) {
        if (!titles[i] || !values[i]) continue;
        values[i]->setPosition(engine::Point(titles[i]->getPositionX() + widest + gap, titles[i]->getPositionY()));
    }
}

} // namespace UnionScreens

