/*
 * Fills a list with one row for each hero it is given and hands the touched row's hero to the open
 * TrickDialog. The dialog's init builds the frame and finds the list, so it has to succeed before
 * prepareShow writes rows into that list. Each row holds its own hero, so a touch is handled by
 * the row alone: it closes the chooser through ViewController, looks up the tricks dialog and
 * calls its setHero.
 */
#include "View/Army/TrickChooseHeroDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "View/Army/TrickDialog.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/HeroFace.h"
#include "Core/Layout/UISoundButton.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/CheckBox.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kItemOwner = "TrickChooseHeroItem";
constexpr const char* kOwner = "TrickChooseHeroDialog";
constexpr float kTitleBarY = 962.f;
constexpr float kBackHeight = 1060.f;
// TrickDialog passes a lighter pair to the same TrickHeroAttributes helpers, so a change of colour
// here does not reach that dialog.
const engine::Color3B kRaised(0, 129, 6);
const engine::Color3B kNormal(0, 0, 0);
} // namespace

// ---- TrickChooseHeroItem ----

bool TrickChooseHeroItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    m_labels.name = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_hero_name", kItemOwner);
    m_labels.level = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_hero_level", kItemOwner);
    m_labels.affairs = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_affair", kItemOwner);
    m_labels.bravery = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_brave", kItemOwner);
    m_labels.wisdom = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_wisdom", kItemOwner);
    m_labels.command = widgetAt<engine::ui::Text>(this, "pnl_hero_attri/lbl_command", kItemOwner);
    m_check = widgetAt<engine::ui::CheckBox>(this, "checkbox_select", kItemOwner);
    m_facePanel = WidgetLookup::childAt(this, "pnl_face", kItemOwner);
    // A missing widget makes init fail here, which lets prepareShow and onButtonClick use these
    // pointers without null tests.
    if (!m_labels.complete() || !m_check || !m_facePanel) return false;
    m_check->setSelectedState(false);
    // The box takes no touches itself; the whole row is the touch target and onButtonClick sets
    // the tick.
    m_check->setTouchEnabled(false);
    m_face = HeroFace::create();
    if (!m_face) return false;
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    setTouchEnabled(true);
    addTouchEventListener(this, &TrickChooseHeroItem::onButtonClick);
    return true;
}

// May be called again on the same row: hero, labels and face are all overwritten, which is how the
// dialog reuses rows.
void TrickChooseHeroItem::prepareShow(const MemHero& hero) {
    m_hero = hero;
    TrickHeroAttributes::fill(hero, m_labels, kRaised, kNormal);
    m_face->refresh(hero.face, hero.star);
}

void TrickChooseHeroItem::setAttributeText(int base, int effective, engine::ui::Text* label) {
    TrickHeroAttributes::setAttributeText(base, effective, label, kRaised, kNormal);
}

void TrickChooseHeroItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    m_check->setSelectedState(true);
    ViewController* view = ViewController::getInstance();
    // The row may go with the chooser; the hero is copied first.
    const MemHero hero = m_hero;
    view->hideDialog(TrickChooseHeroDialog::kDialogType);
    // If no tricks dialog is found, the choice is dropped and the chooser still closes.
    if (auto* tricks = view->getDialogOf<TrickDialog>(TrickDialog::kDialogType)) tricks->setHero(hero);
}

// ---- TrickChooseHeroDialog ----

bool TrickChooseHeroDialog::init() {
    if (!SlideDialog::init()) return false;
    // Drawing order: the back at -1 lies under the layout, and the title bar at 2 lies over it.
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight), -1);
    engine::ui::Widget* root = loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    m_list = WidgetLookup::widgetAt<engine::ui::ListView>(root, "list_hero", kOwner);
    m_titleBar = GeneralTitleBar::create();
    if (!m_list || !m_titleBar) return false;
    m_titleBar->setPositionY(kTitleBarY);
    m_titleBar->setText(LocalizationManager::getInstance()->getString("trick_choose_hero_txt_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &TrickChooseHeroDialog::onButtonClick);
    addChild(m_titleBar, 2);
    return true;
}

void TrickChooseHeroDialog::prepareShow(int, const std::list<MemHero>& heroes) {
    // The loop moves the iterator this many times without testing for the end, so the count must
    // not exceed heroes.size().
    const std::size_t shown = RowBound::rowsShown(heroes.size(), "TrickChooseHeroDialog");
    engine::ui::ListView::LayoutHold hold(m_list);
    // Counts rows filled, while i counts heroes visited. They part only when a row cannot be
    // created, so a failure leaves no gap. With 5 rows from an earlier call and 3 heroes now,
    // index ends at 3 and the last two rows are removed.
    int index = 0;
    auto hero = heroes.begin();
    for (std::size_t i = 0; i < shown; ++i, ++hero) {
        auto* row = dynamic_cast<TrickChooseHeroItem*>(m_list->getItem(index));
        if (!row) {
            row = TrickChooseHeroItem::create();
            if (!row) continue;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(*hero);
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
}

void TrickChooseHeroDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == m_titleBar->getButtonBack()) hideDialog();
}

VH_REGISTER_DIALOG(TrickChooseHeroDialog, TrickChooseHeroDialog::kDialogType)
