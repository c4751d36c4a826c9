/*
 * Collects several server replies into one view for casting a trick, then sends the cast.
 * prepareShow stores the target and sends the requests; onResponse tells the replies apart by
 * message class and draws the trick rows once both the trick list and the shop offer are in. Hero
 * lists pass through showHeroes, which filters and sorts them, and end in setHero, which the
 * chooser calls too. useTrick sends the current hero, and its successful reply closes the dialog.
 * The count in m_trickPoint feeds both the rows and the label, and changes with a trick list or a
 * purchase event.
 */
#include "View/Army/TrickDialog.h"

#include <algorithm>
#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/OfficeMessages.h"
#include "Protocol/ShopMessages.h"
#include "Protocol/TrickMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/HeroState.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/StringUtil.h"
#include "View/Army/TrickChooseHeroDialog.h"
#include "View/Army/TrickHeroAttributes.h"
#include "View/Army/TrickItem.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/GeneralTitleBar.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/MultiBuyOpener.h"
#include "Core/Layout/UISoundButton.h"
#include "Util/SaturatingMath.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "TrickDialog";
constexpr float kTitleBarY = 962.f;
constexpr float kBackHeight = 1060.f;
constexpr int kChooseHeroFirstToast = 2;
// Given to m_hero in init. useTrick takes any id below 1 as no hero, so a cast before a hero is
// set sends nothing.
constexpr int kNoHero = -1;
// Far more tricks than the game has; a longer list from the server is cut here.
constexpr std::size_t kMostTricks = 99;
const engine::Color3B kRaised(54, 255, 0);
const engine::Color3B kNormal(255, 255, 255);

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
} // namespace

bool TrickDialog::init() {
    if (!SlideDialog::init()) return false;
    addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK_BLACK, kBackHeight), -1);
    m_root = loadLayout(kLayoutFile);
    if (!m_root) return false;
    addChild(m_root);
    m_titleBar = GeneralTitleBar::create();
    if (!m_titleBar) return false;
    m_titleBar->setPositionY(kTitleBarY);
    m_titleBar->setText(text("trick_dialog_txt_title"));
    m_titleBar->getButtonBack()->addTouchEventListener(this, &TrickDialog::onButtonClick);
    addChild(m_titleBar, 2);

    using WidgetLookup::childAt;
    using WidgetLookup::widgetAt;
    m_addPaper = widgetAt<engine::ui::Button>(m_root, "pnl_hero_back/btn_add_paper", kOwner);
    m_paperCount = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/lbl_paper_count", kOwner);
    m_noHero = childAt(m_root, "pnl_hero_back/lbl_no_hero", kOwner);
    m_attributes = childAt(m_root, "pnl_hero_back/pnl_hero_attri", kOwner);
    m_heroName = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_hero_name", kOwner);
    m_heroLevel = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_hero_level", kOwner);
    m_affairs = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_affair", kOwner);
    m_bravery = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_brave", kOwner);
    m_wisdom = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_wisdom", kOwner);
    m_command = widgetAt<engine::ui::Text>(m_root, "pnl_hero_back/pnl_hero_attri/lbl_command", kOwner);
    m_changeHero = widgetAt<engine::ui::Button>(m_root, "pnl_hero_back/btn_change_hero", kOwner);
    m_trickPanel = childAt(m_root, "pnl_trick", kOwner);
    m_heroIcon = childAt(m_root, "pnl_hero_back/pnl_hero_icon", kOwner);
    // One missing widget fails init, so the other methods use these pointers untested.
    if (!m_addPaper || !m_paperCount || !m_noHero || !m_attributes || !m_heroName || !m_heroLevel || !m_affairs ||
        !m_bravery || !m_wisdom || !m_command || !m_changeHero || !m_trickPanel || !m_heroIcon)
        return false;
    m_heroFace = HeroFace::create();
    if (!m_heroFace) return false;
    m_heroFace->setFaceSize(m_heroIcon->getSize());
    m_heroIcon->addChild(m_heroFace);
    m_heroIcon->setTouchEnabled(true);
    m_heroIcon->addTouchEventListener(this, &TrickDialog::onButtonClick);
    m_changeHero->addTouchEventListener(this, &TrickDialog::onButtonClick);
    m_addPaper->addTouchEventListener(this, &TrickDialog::onButtonClick);
    // The hero parts start hidden and deaf to touches; showHeroes turns on the ones that suit the
    // reply.
    enable(m_attributes, false);
    enable(m_noHero, false);
    enable(m_heroIcon, false);
    enable(m_changeHero, false);
    m_hero.hid = kNoHero;
    return true;
}

// Sets sight and touch together, so a hidden widget cannot be pressed. showHeroes later takes
// touch alone away from a visible icon.
void TrickDialog::enable(engine::ui::Widget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
    widget->setTouchEnabled(on);
}

engine::ui::Widget* TrickDialog::getWidget(const char* path) const { return WidgetLookup::childAt(m_root, path, kOwner); }

void TrickDialog::onEnter() {
    SlideDialog::onEnter();
    GameController::getInstance()->getLogicMessageController()->regTrigger(GoodsBought, this,
                                                                           &TrickDialog::onTriggerEvent);
}

void TrickDialog::onExit() {
    // Both kinds of listener were registered with this dialog as target, so both are removed
    // before it goes. hasInstance comes first so that leaving does not call getInstance when there
    // is no controller.
    if (GameController::hasInstance()) {
        GameController::getInstance()->getLogicMessageController()->removeTriggers(this);
        GameController::getInstance()->removeResponseEventListener(this);
    }
    SlideDialog::onExit();
}

void TrickDialog::prepareShowWith(const BundleData& args) {
    prepareShow(args.getInt(DialogTypes::kTrickOwnKey) != 0, args.getInt(DialogTypes::kTrickCityKey),
                args.getInt(DialogTypes::kTrickTroopKey), args.getInt(DialogTypes::kTrickHeroKey));
}

// The listener is registered before the message is sent, so that it is in place when the reply
// comes. The type and action must be those of the message passed with them.
void TrickDialog::request(std::shared_ptr<AppMessage> message, const char* type, const char* action) {
    GameController::getInstance()->addResponseEventListener(type, action, this, &TrickDialog::onResponse, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
    ServiceHooks::sendRequest(std::move(message));
}

void TrickDialog::requestTrickList() {
    request(std::make_shared<Protocol::Trick::GetTrickListRequest>(), "Trick", "getTrickList");
}

// The target is stored before anything is sent because onResponse filters the tricks by m_own and
// m_troopId. A heroId of 0 or less leaves the choice of hero to the player.
void TrickDialog::prepareShow(bool isOwnTarget, int cityId, int troopId, int heroId) {
    m_own = isOwnTarget;
    m_cityId = cityId;
    m_troopId = troopId;
    m_fixedHeroId = heroId;
    requestTrickList();
    request(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(
                DataManager::getInstance()->getCurrentCityId()),
            "Office", "getHeroListWithLargessTime");
    request(std::make_shared<Protocol::Shop::GetShopInfoByGidsRequest>(std::set<int>{kParchmentGoodsId}), "Shop",
            "getShopInfoByGids");
    // With both flags down, neither a trick list nor an offer draws the rows alone; the second of
    // the two to arrive does.
    m_trickListArrived = false;
    m_offerArrived = false;
    if (heroId > 0) {
        // The reply to this goes straight to setHero, without the test of the hero's state that
        // showHeroes makes.
        request(std::make_shared<Protocol::Office::GetHeroDetailRequest>(heroId), "Office", "getHeroDetail");
        enable(m_changeHero, false);
    }
}

// Own target with troop 0 gives 0 and with troop 7 gives 2; a foreign target gives 1 and 3 for the
// same troops.
int TrickDialog::useTypeOf(bool isOwnTarget, int troopId) {
    if (isOwnTarget) return troopId > 0 ? 2 : 0;
    return troopId > 0 ? 3 : 1;
}

void TrickDialog::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (!message) return;
    if (isError) {
        // A refused cast: the dialog stays and only the parchment count is asked for again.
        if (message->getType() == "Trick" && message->getAction() == "useTrick") {
            // The flag has to be up before the list arrives, as it tells onResponse to write the
            // label and leave the rows standing.
            m_countOnly = true;
            requestTrickList();
        }
        // Other failed requests end here and leave the stored data and the view as they were.
        return;
    }
    if (auto* list = dynamic_cast<Protocol::Trick::GetTrickListRespons*>(message.get())) {
        // The list is cut to the target on arrival, so refresh and getTricks see only fitting
        // tricks. For another city without a troop, only usetype 1 stays.
        const int useType = useTypeOf(m_own, m_troopId);
        m_tricks.clear();
        for (const MemTrickInfo& trick : list->trickList)
            if (trick.usetype == useType) m_tricks.push_back(trick);
        m_trickPoint = list->trickPoint;
        m_trickListArrived = true;
        if (m_countOnly) {
            writeParchmentCount();
            // Lowered after one use, so that a later list can draw the rows again.
            m_countOnly = false;
        } else if (m_offerArrived) {
            refresh();
        }
    } else if (dynamic_cast<Protocol::Trick::UseTrickRespons*>(message.get())) {
        hideDialog();
    } else if (auto* heroes = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get())) {
        std::list<MemHero> list;
        // The reply holds pointers; null entries are skipped and the rest copied by value.
        for (const auto& hero : heroes->heroList)
            if (hero) list.push_back(*hero);
        showHeroes(list);
    } else if (auto* offers = dynamic_cast<Protocol::Shop::GetShopInfoByGidsResponse*>(message.get())) {
        // One goods id was asked for, so only the first entry is read. With an empty list or a
        // null entry m_offer keeps its value, yet the arrival flag still goes up, so the trick
        // rows are not held back.
        if (!offers->goodsList.empty() && offers->goodsList.front()) m_offer = *offers->goodsList.front();
        m_offerArrived = true;
        if (m_trickListArrived) refresh();
    } else if (auto* detail = dynamic_cast<Protocol::Office::GetHeroDetailResponse*>(message.get())) {
        setHero(detail->hero);
    }
}

// An empty reply shows the no-hero notice and empties the chooser's list. Otherwise the hero parts
// are turned on, the list is filtered and sorted, and a hero is picked.
void TrickDialog::showHeroes(const std::list<MemHero>& heroes) {
    if (heroes.empty()) {
        enable(m_noHero, true);
        enable(m_changeHero, false);
        m_heroes.clear();
        return;
    }
    enable(m_attributes, true);
    enable(m_heroIcon, true);
    // With a fixed hero the icon stays visible but loses its touch, so the chooser cannot be
    // opened from it. This must follow enable, which has just turned touch on.
    if (m_fixedHeroId > 0)
        m_heroIcon->setTouchEnabled(false);
    else
        enable(m_changeHero, true);
    // Wisdom from high to low; equal wisdom keeps the reply's order (the list's sort is stable),
    // in n log n, as a reply may carry many thousands.
    m_heroes.clear();
    // Heroes in other states are left out here, so they reach neither the preselection nor the
    // chooser.
    for (const MemHero& hero : heroes)
        if (hero.state == HeroStateIdle || hero.state == HeroStateCityChief) m_heroes.push_back(hero);
    m_heroes.sort([](const MemHero& a, const MemHero& b) {
        // Base and added wisdom count together: 80 + 15 goes before 90 + 0. The comparison must
        // stay strict, since sort needs false for equal heroes.
        return SaturatingMath::add32(a.wisdomBase, a.wisdomAdd) > SaturatingMath::add32(b.wisdomBase, b.wisdomAdd);
    });
    if (m_fixedHeroId > 0) {
        // If the fixed hero is not among the filtered ones, m_hero is left alone here; the reply
        // to getHeroDetail can still set it.
        for (const MemHero& hero : m_heroes)
            if (hero.hid == m_fixedHeroId) {
                setHero(hero);
                break;
            }
    } else if (!m_heroes.empty()) {
        // The list is sorted by now, so the front is the hero with the most wisdom.
        setHero(m_heroes.front());
    }
}

// Stores the hero whose id useTrick sends and repaints labels and face. Callers are the hero list,
// the detail reply and the chooser.
void TrickDialog::setHero(const MemHero& hero) {
    m_hero = hero;
    // The labels are matched by position, so their order here must follow that of TrickHeroLabels.
    TrickHeroAttributes::fill(hero, {m_heroName, m_heroLevel, m_affairs, m_bravery, m_wisdom, m_command}, kRaised,
                              kNormal);
    m_heroFace->refresh(hero.face, hero.star);
}

void TrickDialog::setAttributeText(int base, int effective, engine::ui::Text* label) {
    TrickHeroAttributes::setAttributeText(base, effective, label, kRaised, kNormal);
}

void TrickDialog::writeParchmentCount() { m_paperCount->setText(StringUtil::formatIntWithComma(m_trickPoint.count)); }

// The vectors are emptied along with the removal; otherwise the next call would reach for rows
// already taken out.
void TrickDialog::clearRows() {
    for (TrickItem* item : m_items) item->removeFromParent();
    for (engine::ui::ImageView* separator : m_separators) separator->removeFromParent();
    m_items.clear();
    m_separators.clear();
}

// Rebuilds all rows and separators from m_tricks, m_trickPoint and m_troopId, so it can be called
// again whenever one of them changes.
void TrickDialog::refresh() {
    clearRows();
    const int n = static_cast<int>(RowBound::rowsShown(m_tricks.size(), "TrickDialog", kMostTricks));
    // Three tricks to a row, rounded up: 7 tricks give 6 / 3 + 1 = 3 rows. Zero is handled apart
    // because (0 - 1) / 3 is 0 in C++ and would yield one row.
    const int rows = n == 0 ? 0 : (n - 1) / 3 + 1;
    // Two rows need 550 and get the minimum of 585; three rows get 825.
    const float height = std::max(rows * kRowHeight, kMinContentHeight);
    engine::Size size = m_trickPanel->getSize();
    size.height = height;
    m_trickPanel->setSize(size);
    for (int i = 0; i < n; ++i) {
        TrickItem* item = TrickItem::create();
        if (!item) continue;
        item->prepareShow(m_trickPoint.count, m_tricks[i], m_troopId);
        // Rows are placed downwards from the top edge. With height 585, item 4 is in column 1 of
        // the second row: x is 35 + 234 = 269 and y is 585 - 550 = 35. The inner casts drop
        // fractions.
        item->setPosition(engine::Point(static_cast<float>(static_cast<int>(kFirstColumnX + (i % 3) * kColumnWidth)),
                                        static_cast<float>(static_cast<int>(height - (i / 3 + 1) * kRowHeight))));
        m_trickPanel->addChild(item);
        m_items.push_back(item);
    }
    // Separators stand only between rows, one fewer than the rows. With two rows and height 585
    // the single one is centred at y = 585 - 275 - 5 = 305.
    for (int row = 0; row + 1 < rows; ++row) {
        engine::ui::ImageView* separator = engine::ui::ImageView::create();
        if (!separator) continue;
        separator->loadTexture(kSeparatorImage);
        separator->ignoreContentAdaptWithSize(false);
        separator->setSize(engine::Size(720, 10));
        separator->setAnchorPoint(engine::Point(0.5f, 0.5f));
        separator->setPosition(engine::Point(360, height - (row + 1) * kRowHeight - 5));
        m_trickPanel->addChild(separator);
        m_separators.push_back(separator);
    }
    writeParchmentCount();
}

void TrickDialog::useTrick(int trickId) {
    if (m_hero.hid < 1) {
        ServiceHooks::showToast(kChooseHeroFirstToast, text("toast_message_trick_choose_hero_first"));
        return;
    }
    // A troop takes precedence over the city: troop 7 in city 12 sends 7, troop 0 sends 12.
    const int target = m_troopId >= 1 ? m_troopId : m_cityId;
    request(std::make_shared<Protocol::Trick::UseTrickRequest>(m_hero.hid, trickId, target), "Trick", "useTrick");
}

void TrickDialog::onTriggerEvent(LogicTriggerEvent event, int, const TriggerArgs& args) {
    if (event != GoodsBought) return;
    // Only parchment adds to the parchment count; the record's count is the number bought.
    const MemGood* good = args.getPointer<MemGood>(0);
    // A null record is skipped as well as other goods.
    if (!good || good->gid != kParchmentGoodsId) return;
    m_trickPoint.count = SaturatingMath::add32(m_trickPoint.count, good->count);
    // Each row was given the old count when it was made, so the rows are rebuilt and not just the
    // label.
    refresh();
}

void TrickDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Earlier phases of a touch are ignored, so one press acts once, on release.
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_titleBar->getButtonBack()) {
        hideDialog();
    } else if (sender == m_changeHero || sender == m_heroIcon) {
        TrickChooseHeroDialog* chooser = TrickChooseHeroDialog::create();
        if (!chooser) return;
        ViewController::getInstance()->showDialog(chooser);
        // The chooser gets the filtered and sorted heroes; its answer comes back through setHero.
        chooser->prepareShow(m_hero.hid, m_heroes);
    } else if (sender == m_addPaper) {
        MultiBuyOpener::open(m_offer);
    }
}

VH_REGISTER_DIALOG(TrickDialog, TrickDialog::kDialogType)
