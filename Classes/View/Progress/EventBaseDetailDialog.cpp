/*
 * Sets up the common frame of an event detail and stacks the blocks a subclass hands it.
 * prepareShow stores the event, the end of the slide-in triggers requestDetail, and the subclass
 * later calls replaceComponents with its blocks. That call ends in the virtual layoutComponent, so
 * a subclass can change the stacking alone.
 */
#include "View/Progress/EventBaseDetailDialog.h"

#include "Util/ResourceName.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "EventBaseDetailDialog";
}

bool EventBaseDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    // The background is optional: without it the dialog still opens. Order -1 draws it behind the
    // layout.
    if (CommonDialogBack* back =
            CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, DialogFrame::kDesignHeight))
        addChild(back, -1);
    m_scroll = WidgetLookup::widgetAt<engine::ui::ScrollView>(root, "scr_back", kOwner);
    m_back = WidgetLookup::childAt(root, "btn_back", kOwner);
    m_title = WidgetLookup::widgetAt<engine::ui::Text>(root, "lbl_title", kOwner);
    if (!m_scroll || !m_back || !m_title) return false;
    m_back->addTouchEventListener(this, &EventBaseDetailDialog::onButtonClick);
    return true;
}

void EventBaseDetailDialog::prepareShow(const MemEventItem& event) {
    m_event = event;
    m_title->setText(event.eventName);
}

void EventBaseDetailDialog::onShowDidEnd() {
    SlideDialog::onShowDidEnd();
    requestDetail();
}

void EventBaseDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_back) hideDialog();
}

void EventBaseDetailDialog::replaceComponents(const std::vector<engine::ui::Widget*>& components) {
    // The old blocks leave the scroll view before the list is cleared, as the list is the only
    // record of which children to remove.
    for (engine::ui::Widget* component : m_components) component->removeFromParent();
    m_components.clear();
    for (engine::ui::Widget* component : components) {
        if (!component) continue;
        m_scroll->addChild(component);
        m_components.push_back(component);
    }
    layoutComponent();
}

void EventBaseDetailDialog::layoutComponent() {
    // Y grows upwards, so blocks are placed from the top down. Heights 100 and 200 give 325 with
    // the margin; in a view 300 high they land at 200 and 0, leaving 25 free above the first.
    float height = kTopMargin;
    for (engine::ui::Widget* component : m_components) height += component->getSize().height;
    const engine::Size view = m_scroll->getSize();
    // Stretching to the view keeps a short stack at the top, with the spare room below it.
    if (height < view.height) height = view.height;
    m_scroll->setInnerContainerSize(engine::Size(view.width, height));
    float run = height;
    for (engine::ui::Widget* component : m_components) {
        run -= component->getSize().height;
        component->setPosition(engine::Point(0, run - kTopMargin));
    }
}
