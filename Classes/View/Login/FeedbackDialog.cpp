#include "View/Login/FeedbackDialog.h"

#include "Core/Dialog/DialogRegistry.h"

#include "Service/SupportUtil.h"
#include "Util/ResourceName.h"
#include "View/Login/AccountDialogUtil.h"
#include "View/Login/FeedbackSelectItem.h"
#include "View/Widget/GeneralTitleBar.h"
#include "Core/Layout/UISoundButton.h"
#include "ui/Button.h"
#include "ui/ListView.h"

using namespace AccountDialogUtil;

namespace {

const char* const kOwner = "FeedbackDialog";

} // namespace

bool FeedbackDialog::init() {
    if (!initWithSlideDirection(SlideFromRight, kDefaultDuration)) return false;
    engine::ui::Widget* root = addLayout(this, kLayoutFile);
    if (!root) return false;
    m_confirmButton = widgetAt<engine::ui::Button>(root, "btn_confirm", kOwner);
    m_listView = widgetAt<engine::ui::ListView>(root, "listview_feedback", kOwner);
    if (!m_confirmButton || !m_listView) return false;
    m_titleBar = addFullScreenFrame(this, ResourceName::Image::COMMON_UI_BACK, text("setting_feedback_dialog_title"));
    if (!m_titleBar) return false;
    m_titleBar->getButtonBack()->addTouchEventListener(this, &FeedbackDialog::onButtonClick);
    m_confirmButton->addTouchEventListener(this, &FeedbackDialog::onButtonClick);
    return true;
}

void FeedbackDialog::prepareShow() {
    for (int kind = 0; kind < kFeedbackZoneCount; ++kind) {
        FeedbackSelectItem* row = FeedbackSelectItem::create();
        if (!row) continue;
        row->prepareShow(static_cast<FeedbackZoneType>(kind));
        row->addFeedbackSelectEventListener(this, &FeedbackDialog::onFeedbackSelect);
        m_listView->pushBackCustomItem(row);
        m_rows.push_back(row);
    }
    setFeedbackZoneSelected(FeedbackZoneInApp);
}

void FeedbackDialog::setFeedbackZoneSelected(FeedbackZoneType zone) {
    for (FeedbackSelectItem* row : m_rows) {
        if (row->getFeedbackZoneType() == zone) {
            row->setSelected();
            m_subject = row->getFeedbackSubjectString();
        } else {
            row->setUnSelected();
        }
    }
}

void FeedbackDialog::onFeedbackSelect(FeedbackSelectItem* row) {
    if (row) setFeedbackZoneSelected(row->getFeedbackZoneType());
}

void FeedbackDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_confirmButton) {
        SupportUtil::sendReportEMail(m_subject);
    }
}

VH_REGISTER_DIALOG(FeedbackDialog, AccountDialogTypeFeedback)
