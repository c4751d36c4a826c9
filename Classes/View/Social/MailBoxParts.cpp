/*
 * Sets up the favourites header, the help popup it opens and the load-more row. Each init looks up
 * its widgets once and fails if one is missing, so the later methods use the pointers unchecked.
 * The load-more row registers no listener of its own; its button is handed out by a getter and its
 * pressed mark is switched by calls.
 */
#include "View/Social/MailBoxParts.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "View/Widget/DialogFrame.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

bool MailIntroductionPanel::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_back = child<engine::ui::Widget>("img_back");
    m_intro = child<engine::ui::Button>("img_back/btn_intro");
    m_count = child<engine::ui::Text>("img_back/lbl_count");
    if (!m_back || !m_intro || !m_count) return false;
    m_intro->addTouchEventListener(this, &MailIntroductionPanel::onButtonClick);
    return true;
}

// The 100 is plain text and not a limit: a count of 7 gives "7/100", and 120 would give "120/100".
void MailIntroductionPanel::prepareShow(int count) { m_count->setText(std::to_string(count) + "/100"); }

void MailIntroductionPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || sender != m_intro) return;
    MailIntroductionDialog* help = MailIntroductionDialog::create();
    if (!help) return;
    // The button's position is relative to img_back, its parent, so that widget has to convert it
    // to world space before the popup can use it as its starting point.
    help->setEnterAnimateOriginPosition(m_back->convertToWorldSpace(m_intro->getPosition()));
    ViewController::getInstance()->showDialog(help);
}

bool MailIntroductionDialog::init() {
    if (!PopupDialog::init()) return false;
    engine::ui::Widget* root = DialogFrame::addLayout(this, kLayoutFile);
    if (!root) return false;
    m_close = WidgetLookup::widgetAt<engine::ui::Button>(root, "btn_close", kLayoutFile);
    if (!m_close) return false;
    m_close->addTouchEventListener(this, &MailIntroductionDialog::onButtonClick);
    return true;
}

void MailIntroductionDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_close) hideDialog();
}

bool HasMoreItemWidget::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_button = child<engine::ui::Button>("btn_load_more");
    m_pressed = child<engine::ui::ImageView>("imageview_pressed");
    auto* label = child<engine::ui::Text>("text_load_more");
    if (!m_button || !m_pressed || !label) return false;
    // The mark starts hidden until setBtnPressed is called, whatever the layout file says.
    m_pressed->setVisible(false);
    label->setFontStyle(1);
    return true;
}

void HasMoreItemWidget::setBtnPressed() { m_pressed->setVisible(true); }

void HasMoreItemWidget::setBtnNotPressed() { m_pressed->setVisible(false); }

VH_REGISTER_DIALOG(MailIntroductionDialog, MailIntroductionDialog::kDialogType)
