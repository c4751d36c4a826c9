/*
 * Shows what a union offers and leads on to the join dialog. init() finds the widgets and connects
 * both buttons to one handler. prepareShow() looks up the embassy and sets the mark and the
 * union-list button from the same result, so the two cannot disagree. A tap on that button
 * replaces this dialog with the join dialog.
 */
#include "View/Union/UnionBenefitDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemBuilding.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
const char* const kOwner = "UnionBenefitDialog";
constexpr float kLineSpacing = 8.f;
} // namespace

bool UnionBenefitDialog::init() {
    if (!initWithSlideDirection(SlideFromLeft, kDefaultDuration)) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_valid = WidgetLookup::widgetAt<engine::ui::ImageView>(root, "img_back/img_isValid", kOwner);
    m_close = WidgetLookup::childAt(root, "img_back/btn_close", kOwner);
    m_unionList = WidgetLookup::childAt(root, "img_back/btn_union_list", kOwner);
    m_text = WidgetLookup::widgetAt<engine::ui::Text>(root, "img_back/Label_17476", kOwner);
    if (!m_valid || !m_close || !m_unionList || !m_text) return false;
    m_text->setHtmlEnabled(true);
    m_text->setLineSpacing(kLineSpacing);
    m_close->addTouchEventListener(this, &UnionBenefitDialog::onButtonClick);
    m_unionList->addTouchEventListener(this, &UnionBenefitDialog::onButtonClick);
    return true;
}

// The embassy is looked at only during this call, so a later change to the building shows after
// the next one.
void UnionBenefitDialog::prepareShow() {
    const MemBuilding* embassy = DataManager::getInstance()->getFirstBuildingInCity(kEmbassyKind);
    // A missing embassy and one of level 0 count the same; both give the invalid image and an
    // unlit button.
    const bool valid = embassy && embassy->level > 0;
    m_valid->loadTexture(valid ? kValidImage : kInvalidImage);
    WidgetLookup::setLit(m_unionList, valid);
}

void UnionBenefitDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        hideDialog();
    } else if (sender == m_unionList) {
        // From here on only locals are used, so the rest does not depend on this dialog outliving
        // hideDialog().
        hideDialog();
        UnionJionDialog* join = UnionJionDialog::create();
        if (!join) return;
        ViewController::getInstance()->showDialog(join, nullptr);
        join->switchToJoin();
    }
}

VH_REGISTER_DIALOG(UnionBenefitDialog, UnionBenefitDialog::kDialogType)
