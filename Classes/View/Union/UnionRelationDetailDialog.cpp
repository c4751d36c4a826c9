/*
 * Slides in from the bottom a fixed explanation of the three relations, colours the titles from
 * the shared relation colours and closes on its one button.
 */
#include "View/Union/UnionRelationDetailDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/UnionUtil.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

bool UnionRelationDetailDialog::init() {
    if (!initWithSlideDirection(SlideFromBottom, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    const char* const titles[] = {"img_back/lbl_title_friendly", "img_back/lbl_title_neutral",
                                  "img_back/lbl_title_hostile"};
    // The loop index is the relation value passed to getUnionRelationColor, so titles must stay in
    // the order friendly, neutral, hostile. A title the layout lacks is skipped, whereas a missing
    // close button fails init, since the button's handler is what hides the dialog here.
    for (int relation = 0; relation < 3; ++relation)
        if (auto* title = WidgetLookup::widgetAt<engine::ui::Text>(root, titles[relation], kLayoutFile))
            title->setColor(UnionUtil::getUnionRelationColor(relation));
    m_close = WidgetLookup::widgetAt<engine::ui::Widget>(root, "img_back/btn_close", kLayoutFile);
    if (!m_close) return false;
    m_close->addTouchEventListener(this, &UnionRelationDetailDialog::onButtonClick);
    return true;
}

void UnionRelationDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (sender == m_close && event == engine::ui::TouchEventType::ENDED) hideDialog();
}

VH_REGISTER_DIALOG(UnionRelationDetailDialog, UnionRelationDetailDialog::kDialogType)
