/*
 * Shows for a short time why a march is refused, with a pointer towards the figure concerned.
 * onShow starts the animation and refresh then sets text and pointer, in that order, because
 * refresh can cancel the display.
 */
#include "View/World/StartTroopErrorPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/StartTroopUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Text.h"

namespace {

const char* const kOwner = "StartTroopErrorPanel";
constexpr float kFadeDuration = 0.5f;
// The values 0 to 2 are indexes into m_pointers. PointerNone is not, so it has to be ruled out
// before the array is read.
enum Pointer { PointerLeft = 0, PointerCenter = 1, PointerRight = 2, PointerNone = -1 };

// The soldier area for the soldier refusals, the food for food, the load for load and resources.
int pointerFor(int errorType) {
    switch (errorType) {
    case StartTroopErrorDetectNoScout:
    case StartTroopErrorOccupyOnlyScout:
    case StartTroopErrorPlunderOnlyScout:
    case StartTroopErrorNoSoldierSelect:
    case StartTroopErrorSoldierLimited: return PointerLeft;
    case StartTroopErrorFoodNotEnough: return PointerCenter;
    case StartTroopErrorOverload:
    case StartTroopErrorTransportNoResource:
    case StartTroopErrorDetectTooFar: return PointerRight;
    default: return PointerNone;
    }
}

} // namespace

bool StartTroopErrorPanel::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    m_back = WidgetLookup::childAt(root, "img_back", kOwner);
    m_pointers[PointerLeft] = WidgetLookup::childAt(root, "img_back/img_left", kOwner);
    m_pointers[PointerCenter] = WidgetLookup::childAt(root, "img_back/img_center", kOwner);
    m_pointers[PointerRight] = WidgetLookup::childAt(root, "img_back/img_right", kOwner);
    m_message = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/lbl_msg", kOwner);
    if (!m_back || !m_pointers[0] || !m_pointers[1] || !m_pointers[2] || !m_message) return false;
    // The fades change the opacity of this panel only; cascading passes it on to the background,
    // pointers and text.
    setCascadeOpacityEnabled(true);
    setVisible(false);
    return true;
}

void StartTroopErrorPanel::onShow() {
    setVisible(true);
    // A repeated touch starts over. Without this the Hide at the end of the earlier sequence would
    // cut the new message short.
    stopAllActions();
    setOpacity(0);
    // Half a second in, one second at rest, half a second out: the panel is gone after about 2
    // seconds.
    runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::FadeIn::create(kFadeDuration)),
                                       engine::CallFunc::create([this]() { onShowEnd(); }),
                                       engine::DelayTime::create(1.f), engine::FadeOut::create(kFadeDuration),
                                       engine::Hide::create()));
}

void StartTroopErrorPanel::refresh(int errorType) {
    for (engine::ui::Widget* pointer : m_pointers) pointer->setVisible(false);
    m_message->setText(StartTroopUtil::getErrorMsgByType(errorType));
    // No pointer fits a missing hero, so the panel takes back what onShow has just started.
    if (errorType == StartTroopErrorMustTakeHero) {
        stopAllActions();
        setVisible(false);
        return;
    }
    const int pointer = pointerFor(errorType);
    if (pointer != PointerNone) m_pointers[pointer]->setVisible(true);
}
