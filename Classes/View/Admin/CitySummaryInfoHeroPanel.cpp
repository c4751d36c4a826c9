/*
 * Lays out the hero page of the city summary as a two-column scrolling grid of cards and opens the
 * dialogs its taps lead to. The panel decides for each slot whether it holds a hero, is free or is
 * locked, and the card draws that state and later picks the tap's target from it. The recruit hall
 * and hotel openers are static, because they remove all dialogs, the summary included, before
 * showing their own. Swipes over the scroll view are passed on to the summary so that the pages
 * still flip.
 */
#include "View/Admin/CitySummaryInfoHeroPanel.h"

#include <algorithm>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/Dialog/PopupDialog.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/RecruitUtil.h"
#include "Util/StringUtil.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/HeroRecordView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {

constexpr const char* kHeroBack = "TarnholtUI/citysummary_ui/city_summary_ui_hero_back.jpg";
constexpr const char* kBlankBack = "TarnholtUI/citysummary_ui/city_summary_ui_hero_back_blank.png";
constexpr const char* kLockBack = "TarnholtUI/citysummary_ui/city_summary_ui_hero_back_lock.png";
constexpr const char* kAddIcon = "TarnholtUI/citysummary_ui/city_summary_ui_hero_add_icon.png";
constexpr const char* kLockIcon = "TarnholtUI/switchcity_ui/switchcity_ui_lock_city.png";
constexpr float kRowGap = 18.f;

void toast(const char* key) { ToastManager::getInstance()->addToast(2, text(key), true); }

} // namespace

// Does for a scroll view what dealSwitch does for the dialog: a finger moving left opens the page
// to the right. Without a summary dialog the swipe is ignored.
void citySummaryFollowSwipe(engine::ui::ScrollviewEventType event) {
    CitySummaryInfoDialog* summary = CitySummaryInfoPanelBase::summaryDialog();
    if (!summary) return;
    if (event == engine::ui::ScrollviewEventType::SWIPE_FINGER_LEFT) summary->goToRightPage();
    else if (event == engine::ui::ScrollviewEventType::SWIPE_FINGER_RIGHT) summary->goToLeftPage();
}

bool CitySummaryInfoHeroItem::init() {
    static const char* const kOwner = "CitySummaryInfoHeroItem";
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = widgetAt<engine::ui::ImageView>(this, "img_back");
    m_blank = childAt(this, "pnl_blank");
    m_add = widgetAt<engine::ui::Button>(this, "pnl_blank/btn_add");
    m_des = widgetAt<engine::ui::Text>(this, "pnl_blank/lbl_des");
    m_heroPanel = childAt(this, "pnl_hero");
    engine::ui::Widget* faceHolder = childAt(this, "pnl_hero/pnl_face");
    m_name = widgetAt<engine::ui::Text>(this, "pnl_hero/lbl_name");
    m_level = widgetAt<engine::ui::Text>(this, "pnl_hero/lbl_level");
    m_state = widgetAt<engine::ui::Text>(this, "pnl_hero/lbl_state");
    m_face = HeroFace::create();
    if (!foundAll(kOwner, kLayoutFile, {m_back, m_blank, m_add, m_des, m_heroPanel, faceHolder, m_name, m_level,
                                        m_state, m_face}))
        return false;
    // The face gets its size from the holder here, with zeros in place of a hero; prepareShow
    // later passes just the face and star.
    m_face->refresh(0, 0, faceHolder->getSize());
    faceHolder->addChild(m_face);
    // The add button starts untouchable and is enabled once a slot proves free. The whole card
    // listens with the same handler, so a tap beside the button has the same effect.
    m_add->setTouchEnabled(false);
    m_add->addTouchEventListener(this, &CitySummaryInfoHeroItem::onButtonClick);
    setTouchEnabled(true);
    addTouchEventListener(this, &CitySummaryInfoHeroItem::onButtonClick);
    return true;
}

// Puts the card into one of three states: a hero, a free slot (null and unlocked) or a locked slot
// (null and not unlocked). It can be called again at each refill, so both branches set the two
// panels and the background.
void CitySummaryInfoHeroItem::prepareShow(const MemHero* hero, bool unlocked) {
    m_unlocked = unlocked;
    if (hero) {
        // The card keeps its own copy, so a later tap does not depend on the summary still holding
        // the hero it passed in.
        m_hero = *hero;
        m_heroPanel->setEnabled(true);
        m_blank->setEnabled(false);
        m_back->loadTexture(kHeroBack);
        m_face->refresh(hero->face, hero->star);
        m_name->setText(hero->name);
        m_level->setText(text("rank_hero_txt_level") + std::to_string(hero->level));
        m_state->setText(StringUtil::getHeroStateString(hero->state));
        m_state->setColor(RecruitUtil::getHeroStateColor(hero->state));
        return;
    }
    // Forgetting the earlier hero matters when a card is reused: otherwise a tap on the now empty
    // slot would open the old hero's card.
    m_hero.reset();
    m_heroPanel->setEnabled(false);
    m_blank->setEnabled(true);
    m_back->loadTexture(unlocked ? kBlankBack : kLockBack);
    m_add->loadTextureNormal(unlocked ? kAddIcon : kLockIcon);
    m_add->setTouchEnabled(unlocked);
    m_des->setText(text(unlocked ? "city_summary_info_hero_recruit" : "city_summary_info_hero_upgrade_office"));
}

void CitySummaryInfoHeroItem::onButtonClick(engine::Ref*, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    // The lock is tested first, since a locked slot has no hero either and would otherwise lead to
    // the hotel. Locked slots lead to the recruit hall's information tab, where the office is
    // found, and free ones to the hotel for recruiting.
    if (!m_unlocked) {
        CitySummaryInfoHeroPanel::openRecruitHall(1);
    } else if (!m_hero) {
        CitySummaryInfoHeroPanel::openHotel();
    } else {
        // The type is shared with the summary: the class name picks the hero card.
        BaseDialog* dialog = DialogRegistry::create(DialogTypes::kHeroDetail, "HeroDetailDialog");
        auto* card = dynamic_cast<HeroRecordView*>(dialog);
        // If the created dialog is not a hero record view, the tap ends here and nothing is shown.
        if (!card) return;
        card->prepareShow(*m_hero);
        if (auto* popup = dynamic_cast<PopupDialog*>(dialog)) popup->setEnterAnimateOriginPosition(m_add->getWorldPosition());
        ViewController::getInstance()->showDialog(dialog, nullptr);
    }
}

bool CitySummaryInfoHeroPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_scroll = widgetAt<engine::ui::ScrollView>(this, "scr_back");
    m_manage = widgetAt<engine::ui::Button>(this, "btn_manage");
    if (!foundAll("CitySummaryInfoHeroPanel", kLayoutFile, {m_scroll, m_manage})) return false;
    for (auto& item : m_items) {
        item = CitySummaryInfoHeroItem::create();
        if (!item) return false;
    }
    // Every card uses the same layout file, so the first one's height serves for all rows.
    const float rowHeight = m_items[0]->getSize().height + kRowGap;
    const float width = m_scroll->getSize().width;
    m_scroll->setInnerContainerSize(engine::Size(width, 5.f * rowHeight));
    // The container is never lower than the view.
    const float inner = m_scroll->getInnerContainerSize().height;
    for (int i = 0; i < kSlots; ++i) {
        // Even slots go in the left column, odd ones in the right, and rows fill downwards because
        // y grows upwards. Slot 3 gets x = 8 + half the width and y = inner - 2 * rowHeight + 9;
        // the 9 is half the row gap.
        m_items[i]->setPosition(
            engine::Point(8.f + static_cast<float>(i % 2) * width * 0.5f, inner - static_cast<float>(i / 2 + 1) * rowHeight + 9.f));
        m_scroll->addChild(m_items[i]);
    }
    m_manage->addTouchEventListener(this, &CitySummaryInfoHeroPanel::onButtonClick);
    m_scroll->addEventListenerScrollView(this, &CitySummaryInfoHeroPanel::onScrollViewEvent);
    return true;
}

// Heroes fill the first slots whatever the office level; the level just decides which of the
// remaining slots are open. With two heroes and an office at level 3, slots 0 and 1 show heroes,
// slot 2 is free and the rest are locked. Without an office the level counts as 0, so every slot
// without a hero is locked. Heroes beyond kSlots are not shown.
void CitySummaryInfoHeroPanel::prepareShow(const std::vector<const MemHero*>& heroes) {
    const MemBuilding* office = DataManager::getInstance()->getFirstBuildingInCity(kOfficeKind);
    const int officeLevel = office ? office->level : 0;
    const int shown = std::min<int>(static_cast<int>(heroes.size()), kSlots);
    for (int i = 0; i < kSlots; ++i) {
        if (i < shown) m_items[i]->prepareShow(heroes[i], true);
        else m_items[i]->prepareShow(nullptr, i < officeLevel);
    }
}

void CitySummaryInfoHeroPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == m_manage) openRecruitHall(2);
}

void CitySummaryInfoHeroPanel::onScrollViewEvent(engine::Ref*, engine::ui::ScrollviewEventType event) {
    citySummaryFollowSwipe(event);
}

// Panel 2 selects the management tab; any other value stays on the information tab. Without an
// office there is a toast and the open dialogs remain.
void CitySummaryInfoHeroPanel::openRecruitHall(int panel) {
    const MemBuilding* office = DataManager::getInstance()->getFirstBuildingInCity(kOfficeKind);
    if (!office) {
        toast("bottom_toast_no_recruithall");
        return;
    }
    ViewController* view = ViewController::getInstance();
    // An open hall is left as it is, keeping its tab and the dialogs around it.
    if (view->getDialog(DialogTypes::kRecruitHall)) return;
    // This also removes the summary that holds the calling panel, so nothing below may touch that
    // panel or its cards. The office record comes from DataManager, not from a dialog.
    view->removeAllDialogs();
    auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(DialogTypes::kRecruitHall));
    if (!dialog) return;
    // The building id is handed over before the tab is changed and the dialog shown.
    dialog->prepareShow(office->id, true);
    // The management tab is the office's next one; the information shows by default.
    if (panel == 2) dialog->switchToNext();
    view->showDialog(dialog, nullptr);
}

// Follows the same steps as openRecruitHall, but always moves on to the recruiting tab.
void CitySummaryInfoHeroPanel::openHotel() {
    const MemBuilding* hotel = DataManager::getInstance()->getFirstBuildingInCity(kHotelKind);
    if (!hotel) {
        toast("bottom_toast_no_publichouse");
        return;
    }
    ViewController* view = ViewController::getInstance();
    if (view->getDialog(DialogTypes::kHotel)) return;
    view->removeAllDialogs();
    auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(DialogTypes::kHotel));
    if (!dialog) return;
    dialog->prepareShow(hotel->id, true);
    // Recruiting is the hotel's next tab.
    dialog->switchToNext();
    // A hotel at level 4 still has the tab locked; from level 5 on it is left open.
    if (hotel->level <= 4) dialog->lockTab5();
    view->showDialog(dialog, nullptr);
}
