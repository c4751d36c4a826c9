/*
 * Lets the player pick the hero who leads a troop, from a list that fades in as the portrait moves
 * up. prepareShow must come first: it fixes the order type, fills the rows and picks a default. A
 * tap on a row goes through setSelect, which updates the chosen slot, StartTroopDialog and the
 * attribute panel, and then through onHide. Opening and closing each end in a callback that hands
 * touches back, so taps meant for one state don't land in the middle of a fade. Pillage and occupy
 * orders need a hero; for others the choice can be cleared.
 */
#include "View/World/StartTroopChooseHeroPanel.h"

#include <algorithm>
#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/RowBound.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/StartTroopDialog.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const engine::Color3B kBonusColour(54, 255, 0);
const engine::Color3B kWhite(255, 255, 255);
const engine::Point kAvatarOpen(21, 77);
const engine::Point kAvatarClosed(21, 0);
constexpr int kHiddenListChildTag = 100;
// Far more heroes than a city holds; a longer list from the server is cut here.
constexpr std::size_t kMostHeroRows = 100;

// The owner takes the size of the loaded layout, because list placing and touch tests go by the
// owner's own size. On failure it returns null and leaves the owner as it was.
engine::ui::Widget* loadInto(engine::ui::Layout* owner, const char* file) {
    engine::ui::Widget* root = MyGUIReader::shareReader()->widgetFromJsonFile(file);
    if (!root) return nullptr;
    owner->addChild(root);
    owner->setSize(root->getSize());
    return root;
}

// Filled by position at the call sites, and the four fields have one type, so a changed order
// would compile and show values under the wrong labels.
struct AttributeLabels {
    engine::ui::Text* affair;
    engine::ui::Text* bravery;
    engine::ui::Text* wisdom;
    engine::ui::Text* leadership;
};

// The actual value is what the label shows; the sum serves only as the base that decides its
// colour.
void showAttributes(const MemHero& hero, const AttributeLabels& labels) {
    setHeroAttributeText(RecruitUtil::sumBravery(hero), RecruitUtil::getActualBravery(&hero), labels.bravery);
    setHeroAttributeText(RecruitUtil::sumAffairs(hero), RecruitUtil::getActualAffairs(&hero), labels.affair);
    setHeroAttributeText(RecruitUtil::sumWisdom(hero), RecruitUtil::getActualWisdom(&hero), labels.wisdom);
    setHeroAttributeText(RecruitUtil::sumCommand(hero), RecruitUtil::getActualLeadership(&hero),
                         labels.leadership);
}

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

} // namespace

// A base of 80 with an actual 95 shows 95 in the bonus colour; 80 with 80, or with less, stays
// white. The colour is set on each call because rows are used again for other heroes.
void setHeroAttributeText(int base, int actual, engine::ui::Text* label) {
    if (!label) return;
    label->setText(std::to_string(actual));
    label->setFontStyle(0);
    label->setColor(actual > base ? kBonusColour : kWhite);
}

// ---- chosen-hero panel ----

bool StartTroopChoosedHeroPanel::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = loadInto(this, kLayoutFile);
    if (!root) return false;
    const char* owner = "StartTroopChoosedHeroPanel";
    m_noHero = WidgetLookup::childAt(root, "pnl_no_hero", owner);
    m_attributes = WidgetLookup::childAt(root, "pnl_attr", owner);
    m_name = widgetAt<engine::ui::Text>(m_attributes, "lbl_name", owner);
    m_affair = widgetAt<engine::ui::Text>(m_attributes, "img_affair/lbl_affair", owner);
    m_bravery = widgetAt<engine::ui::Text>(m_attributes, "img_bravery/lbl_bravery", owner);
    m_wisdom = widgetAt<engine::ui::Text>(m_attributes, "lbl_wisdom/lbl_wisdom", owner);
    m_leadership = widgetAt<engine::ui::Text>(m_attributes, "img_leadership/lbl_leadership", owner);
    if (!m_noHero || !m_name || !m_affair || !m_bravery || !m_wisdom || !m_leadership) return false;
    // Stays hidden until refresh finds something to show.
    setVisible(false);
    return true;
}

void StartTroopChoosedHeroPanel::refresh(const MemHero* hero, StartTroopOrder order) {
    // The same rule as StartTroopChooseHeroPanel::mustChooseHero; an order type added to one
    // belongs in the other too.
    const bool required = order == StartTroopOrderPillage || order == StartTroopOrderOccupy;
    // Three outcomes: without a hero an optional choice hides the panel, a required one shows the
    // no-hero part, and a hero shows the attributes.
    if (!hero && !required) {
        setVisible(false);
        return;
    }
    setVisible(true);
    m_attributes->setEnabled(hero != nullptr);
    m_noHero->setEnabled(hero == nullptr);
    if (!hero) return;
    m_name->setText(hero->name + "(Lv." + std::to_string(hero->level) + ")");
    showAttributes(*hero, {m_affair, m_bravery, m_wisdom, m_leadership});
}

// ---- list row ----

bool ChooseHeroItem::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = loadInto(this, kLayoutFile);
    if (!root) return false;
    const char* owner = "ChooseHeroItem";
    engine::ui::Widget* avatar = WidgetLookup::childAt(root, "img_back/pnl_avatar", owner);
    m_affair = widgetAt<engine::ui::Text>(root, "img_back/img_attr_back/img_affair/lbl_affair", owner);
    m_bravery = widgetAt<engine::ui::Text>(root, "img_back/img_attr_back/img_bravery/lbl_bravery", owner);
    m_wisdom = widgetAt<engine::ui::Text>(root, "img_back/img_attr_back/img_wisdom/lbl_wisdom", owner);
    m_leadership = widgetAt<engine::ui::Text>(root, "img_back/img_attr_back/img_leadership/lbl_leadership", owner);
    m_name = widgetAt<engine::ui::Text>(root, "lbl_hero_name", owner);
    m_level = widgetAt<engine::ui::Text>(root, "img_back/img_level_back/lbl_level", owner);
    m_selected = WidgetLookup::childAt(root, "img_selected", owner);
    m_face = HeroFace::create();
    if (!avatar || !m_affair || !m_bravery || !m_wisdom || !m_leadership || !m_name || !m_level || !m_selected ||
        !m_face)
        return false;
    m_face->setFaceSize(avatar->getSize());
    avatar->addChild(m_face);
    m_selected->setVisible(false);
    setTouchEnabled(true);
    addTouchEventListener(this, &ChooseHeroItem::onButtonClick);
    return true;
}

// Keeps the bare pointers, so the hero and the panel must outlive the row or its next prepareShow.
// A null hero leaves the earlier texts standing.
void ChooseHeroItem::prepareShow(MemHero* hero, StartTroopChooseHeroPanel* panel) {
    m_hero = hero;
    m_panel = panel;
    if (!hero) return;
    showAttributes(*hero, {m_affair, m_bravery, m_wisdom, m_leadership});
    m_name->setText(hero->name);
    m_face->refresh(hero->face, hero->star);
    m_level->setText("Lv." + std::to_string(hero->level));
}

// Callers pass 0 when nothing is chosen, which marks no row as long as no hero has hid 0.
void ChooseHeroItem::setSelect(int hid) { m_selected->setVisible(m_hero && m_hero->hid == hid); }

void ChooseHeroItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED || !m_panel) return;
    // Selects before closing; onHide then makes the rows untouchable, so a second tap during the
    // fade is not taken.
    m_panel->setSelect(m_hero);
    m_panel->onHide();
}

// ---- hero panel ----

bool StartTroopChooseHeroPanel::init() {
    if (!Layout::init()) return false;
    engine::ui::Widget* root = loadInto(this, kLayoutFile);
    if (!root) return false;
    const char* owner = "StartTroopChooseHeroPanel";
    m_back = WidgetLookup::childAt(root, "img_back", owner);
    m_list = widgetAt<engine::ui::ListView>(root, "img_back/list_back", owner);
    m_empty = WidgetLookup::childAt(root, "img_back/lbl_empty", owner);
    m_selectedMark = WidgetLookup::childAt(root, "img_back/img_choosed/img_selected", owner);
    m_mask = WidgetLookup::childAt(root, "img_back/pnl_mask", owner);
    auto* title = widgetAt<engine::ui::Text>(root, "img_back/img_title_back/lbl_title", owner);
    m_chosenName = widgetAt<engine::ui::Text>(root, "img_back/img_choosed/lbl_name", owner);
    m_avatar = WidgetLookup::childAt(root, "pnl_avatar", owner);
    m_change = widgetAt<engine::ui::Button>(root, "pnl_avatar/btn_change", owner);
    m_face = HeroFace::create();
    if (!m_back || !m_list || !m_empty || !m_selectedMark || !m_mask || !title || !m_chosenName || !m_avatar ||
        !m_change || !m_face)
        return false;
    title->setFontStyle(3);
    m_face->setFaceSize(m_avatar->getSize());
    m_avatar->addChild(m_face);
    // The empty portrait, with the same arguments showChosenSlot uses for no hero.
    m_face->refresh(0, -1);
    // Starts in the closed state that onHideEnd also leaves: the list disabled and transparent,
    // the portrait down and touchable.
    m_back->setEnabled(false);
    m_back->setOpacity(0);
    m_avatar->setPosition(kAvatarClosed);
    m_avatar->setTouchEnabled(true);
    m_mask->setTouchEnabled(true);
    // The braced list needs one element type, hence the cast of the button to its base.
    for (engine::ui::Widget* widget : {m_avatar, static_cast<engine::ui::Widget*>(m_change), m_mask})
        widget->addTouchEventListener(this, &StartTroopChooseHeroPanel::onButtonClick);
    if (engine::Node* hidden = m_list->getChildByTag(kHiddenListChildTag)) hidden->setVisible(false);
    return true;
}

// Reads m_order, so the answer holds only after prepareShow has stored the current order.
bool StartTroopChooseHeroPanel::mustChooseHero() const {
    return m_order == StartTroopOrderPillage || m_order == StartTroopOrderOccupy;
}

void StartTroopChooseHeroPanel::prepareShow(const std::vector<MemHero*>& heroes, MemHero* preset,
                                            StartTroopOrder order, StartTroopChoosedHeroPanel* attributePanel) {
    // These three are set before the setSelect call below, which reads the order and the attribute
    // panel.
    m_selected = preset;
    m_order = order;
    m_attributePanel = attributePanel;
    m_selectedMark->setEnabled(false);
    m_heroes.clear();
    MemHero* picked = nullptr;
    // Only heroes in state 0 are offered. The preset is not put through this test, so it can be
    // the selection without having a row.
    for (MemHero* hero : heroes)
        if (hero && hero->state == 0) m_heroes.push_back(hero);
    // Highest level first; equal levels keep the reply's order.
    std::stable_sort(m_heroes.begin(), m_heroes.end(),
                     [](const MemHero* a, const MemHero* b) { return a->level > b->level; });
    // Cut after the sort, so the heroes dropped are those with the lowest levels.
    m_heroes.resize(RowBound::rowsShown(m_heroes.size(), "StartTroopChooseHeroPanel", kMostHeroRows));
    // A required hero defaults to the one with the highest level. If the list is empty, picked
    // stays null and the slot shows the text for a missing hero.
    if (mustChooseHero() && !m_heroes.empty()) picked = m_heroes.front();
    // Runs with null as well, which clears what an earlier showing left in the slot and the
    // attribute panel. With a preset it is skipped, and the slot is filled by the showChosenSlot
    // call at the end.
    if (!preset) setSelect(picked);
    m_empty->setVisible(m_heroes.empty());
    const int chosenHid = m_selected ? m_selected->hid : 0;
    for (std::size_t i = 0; i < m_heroes.size(); ++i) {
        // Rows of an earlier showing are filled again in place; new ones are created only past
        // their end, and surplus ones are removed after the loop.
        auto* row = dynamic_cast<ChooseHeroItem*>(m_list->getItem(static_cast<int>(i)));
        if (!row) {
            row = ChooseHeroItem::create();
            if (!row) continue;
            m_list->pushBackCustomItem(row);
        }
        row->prepareShow(m_heroes[i], this);
        // The list is still closed; onShow makes the rows touchable.
        row->setTouchEnabled(false);
        row->setSelect(chosenHid);
    }
    while (m_list->getItems().size() > m_heroes.size()) m_list->removeLastItem();
    showChosenSlot(m_selected, mustChooseHero());
}

// Changes only what the slot displays, not m_selected, which lets onShow put the cancel text there
// without dropping the choice.
void StartTroopChooseHeroPanel::showChosenSlot(const MemHero* hero, bool required) {
    if (hero) {
        m_face->refresh(hero->face, hero->star);
        m_chosenName->setText(hero->name);
        m_selectedMark->setEnabled(true);
    } else {
        m_face->refresh(0, -1);
        m_chosenName->setText(
            text(required ? "start_troop_choose_hero_not_choose" : "start_troop_choose_hero_cancel_choose"));
        m_selectedMark->setEnabled(false);
    }
}

void StartTroopChooseHeroPanel::setSelect(MemHero* hero) {
    // Stored before the dialog is told, so a read of the selection during refreshTroopData gets
    // the new hero.
    m_selected = hero;
    showChosenSlot(hero, mustChooseHero());
    if (auto* dialog = ViewController::getInstance()->getDialogOf<StartTroopDialog>(StartTroopDialog::kDialogType))
        dialog->refreshTroopData();
    if (m_attributePanel) m_attributePanel->refresh(hero, m_order);
}

void StartTroopChooseHeroPanel::setRowsTouchable(bool touchable) {
    for (engine::ui::Widget* row : m_list->getItems()) row->setTouchEnabled(touchable);
}

void StartTroopChooseHeroPanel::onShow() {
    // onHideEnd disabled the list, so it has to be enabled again before it can fade in.
    m_back->setEnabled(true);
    // Also drops the callback of a close still in progress; otherwise onHideEnd would disable the
    // list while it is opening.
    m_back->stopAllActions();
    m_back->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::FadeIn::create(kAnimateDuration)),
                                               engine::CallFunc::create([this]() { onShowEnd(); })));
    m_avatar->stopAllActions();
    m_avatar->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kAnimateDuration, kAvatarOpen)));
    // Both stay off during the fade. The portrait comes back in onShowEnd, the change button not
    // before onHideEnd.
    m_change->setTouchEnabled(false);
    m_avatar->setTouchEnabled(false);
    m_change->runAction(engine::FadeOut::create(kAnimateDuration));
    // The choice may have changed since prepareShow marked the rows, so the marks are set again at
    // each opening.
    const int chosenHid = m_selected ? m_selected->hid : 0;
    for (engine::ui::Widget* widget : m_list->getItems())
        if (auto* row = dynamic_cast<ChooseHeroItem*>(widget)) row->setSelect(chosenHid);
    // An optional hero is cleared by tapping the portrait while the list is open.
    if (!mustChooseHero()) showChosenSlot(nullptr, false);
    setRowsTouchable(true);
}

// Only now does a tap on the portrait count as closing the list.
void StartTroopChooseHeroPanel::onShowEnd() {
    m_open = true;
    m_avatar->setTouchEnabled(true);
}

void StartTroopChooseHeroPanel::onHide() {
    // Cancels an opening that has not finished, whose onShowEnd would otherwise set m_open to true
    // after the list was told to close.
    m_back->stopAllActions();
    m_back->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::FadeOut::create(kAnimateDuration)),
                                               engine::CallFunc::create([this]() { onHideEnd(); })));
    m_avatar->stopAllActions();
    m_avatar->runAction(engine::EaseExponentialOut::create(engine::MoveTo::create(kAnimateDuration, kAvatarClosed)));
    m_change->runAction(engine::FadeIn::create(kAnimateDuration));
    // Cleared at the start of the fade, whereas onShow sets it only at the end, so m_open is true
    // just while the list stands fully open.
    m_open = false;
    m_avatar->setTouchEnabled(false);
    setRowsTouchable(false);
}

// The list is disabled only after its fade, so it stays on screen until then, and the portrait and
// the change button can open it again.
void StartTroopChooseHeroPanel::onHideEnd() {
    m_back->setEnabled(false);
    m_change->setTouchEnabled(true);
    m_avatar->setTouchEnabled(true);
}

void StartTroopChooseHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    // A tap on the mask closes the list and leaves m_selected alone.
    if (sender == m_mask) {
        onHide();
        return;
    }
    if (m_open) {
        onHide();
        // With the list open, a tap on the portrait also clears an optional hero, and setSelect
        // passes that on to the dialog and the attribute panel. For pillage and occupy it only
        // closes.
        if (!mustChooseHero()) setSelect(nullptr);
    } else {
        onShow();
    }
}
