/*
 * Builds and fills the rows of the goods list: shop offers, the player's own goods and own quest
 * things. The shared base binds the widgets from one layout, hides the badges and buttons, and
 * opens the introduction dialog; each row kind then shows what it needs. A row must be initialised
 * first and given its record through prepareShow, which copies it, because later taps read only
 * that copy. Taps on the row itself open the introduction, while taps on a button buy or use the
 * goods, through a dialog of their own or a request to the server.
 */
#include "View/Shop/MainGoodsItem.h"

#include <cmath>
#include <string>

#include "Base/AudioManager.h"
#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Protocol/GoodsMessages.h"
#include "Protocol/ShopMessages.h"
#include "Service/GoodsUtil.h"
#include "Service/HandlerHooks.h"
#include "Util/LocalizationManager.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Shop/BuyMultiGoodsDialog.h"
#include "View/Shop/ChangeAfterUserNameDialog.h"
#include "View/Shop/ChangeUserNameDialog.h"
#include "View/Shop/GoodsIntroductionDialog.h"
#include "View/Shop/MainGoodsDialog.h"
#include "View/Shop/MoveCityAdvancedDialog.h"
#include "View/Shop/MoveCityNormalDialog.h"
#include "View/Shop/NobilityAddDialog.h"
#include "View/Shop/UseNoWarDialog.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GoodsFace.h"
#include "View/Widget/ScreenRequests.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using BuildingDialogUtil::setActive;

namespace {
constexpr int kNameFontStyle = 1;
// Has to stay equal to GoodsCatalogMiscellaneous, since the catalog given to a shop row is
// compared with it.
constexpr int kMiscellaneous = 0;
constexpr int kBoxGoods = 13;
constexpr int kDirectUse = 1;
constexpr const char* kHotImage = "TarnholtUI/goods_ui/goods_ui_label_onsale.png";
constexpr const char* kLimitImage = "TarnholtUI/goods_ui/goods_ui_label_limit.png";
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kYellow(255, 255, 0);

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Made, shown and then prepared, as the goods list opens these.
template <class D> void showThenPrepare() {
    D* dialog = D::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog);
    dialog->prepareShow();
}
} // namespace

bool MainGoodsItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_buy = child<engine::ui::Button>("btn_buy");
    m_price = child<engine::ui::Text>("btn_buy/imageview_cost/text_cost");
    m_use = child<engine::ui::Button>("btn_use");
    m_name = child<engine::ui::Text>("text_name");
    m_description = child<engine::ui::Text>("text_description");
    m_count = child<engine::ui::Text>("imageview_own_count/text_count");
    auto* iconPanel = child<engine::ui::Widget>("pnl_icon");
    m_state = child<engine::ui::ImageView>("img_state");
    m_stateLabel = child<engine::ui::Text>("img_state/lbl_state");
    m_sale = child<engine::ui::ImageView>("img_sale_count");
    m_saleLabel = child<engine::ui::Text>("img_sale_count/lbl_sale_count");
    m_face = GoodsFace::create();
    // One missing widget fails the whole init, so the other methods can use these pointers without
    // null checks.
    if (!BuildingDialogUtil::foundAll("MainGoodsItem", kLayoutFile,
                                      {m_buy, m_price, m_use, m_name, m_description, m_count, iconPanel, m_state,
                                       m_stateLabel, m_sale, m_saleLabel, m_face}))
        return false;
    m_name->setFontStyle(kNameFontStyle);
    iconPanel->addChild(m_face);
    m_face->setFaceSize(iconPanel->getSize());
    // The face takes no touches of its own; the row's listener handles a tap by opening the
    // introduction.
    m_face->setTouch(false);
    disableAll();
    // The subclasses register the row itself as a touch source, which needs touch enabled on it.
    setTouchEnabled(true);
    return true;
}

// Hides both badges and both buttons, giving a known state from which a row turns on only what
// applies.
void MainGoodsItem::disableAll() {
    for (engine::ui::Widget* widget : {static_cast<engine::ui::Widget*>(m_state), static_cast<engine::ui::Widget*>(m_sale),
                                       static_cast<engine::ui::Widget*>(m_buy), static_cast<engine::ui::Widget*>(m_use)})
        setActive(widget, false);
}

// The kind tells the dialog how to read the id: goods rows pass a gid with kKindGoods, quest
// things a tid with kKindThing.
void MainGoodsItem::describe(const std::string& name, const std::string& description, const std::string& special,
                             int count, int id, int kind) {
    AudioManager::getInstance()->playEffect(kClickSound);
    GoodsIntroductionDialog* dialog = GoodsIntroductionDialog::create();
    if (!dialog) return;
    dialog->prepareShow(name, description, special, count, id, kind);
    engine::ui::ImageView* icon = m_face->getIcon();
    const engine::Size& size = icon->getSize();
    // The dialog's enter animation starts from the middle of the icon, so the local centre is
    // turned into world coordinates: an 80 by 60 icon gives the local point (40, 30). It is set
    // before the dialog is shown.
    dialog->setEnterAnimateOriginPosition(icon->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    ViewController::getInstance()->showDialog(dialog);
}

// ---- shop offers

bool MainShopGoodsItem::init() {
    if (!MainGoodsItem::init()) return false;
    m_buy->addTouchEventListener(this, &MainShopGoodsItem::onButtonClick);
    addTouchEventListener(this, &MainShopGoodsItem::onButtonClick);
    return true;
}

// Percentage taken off the original price: 750 instead of 1000 gives 250 * 100 / 1000 = 25. A
// price above the original would be negative and is clamped to 0. An original price of zero or
// less returns 0 early, which avoids dividing by zero.
int MainShopGoodsItem::discountPercent(int price, int oriPrice) {
    if (oriPrice <= 0) return 0;
    return engine::realToIntClamped((static_cast<double>(oriPrice) - price) * 100.0 / oriPrice, 0, 100);
}

// Goods for which the buy button opens the dialog for choosing an amount instead of buying one at
// once.
bool MainShopGoodsItem::isBoughtInNumbers(int gid) {
    return gid == SpecialGoodsNoWar || gid == kBoxGoods || GoodsUtil::isLotterySpinGoods(gid);
}

// Fills everything except the owned count and the face, which setOwnCount() draws from the offer
// stored here; so call this first and setOwnCount() after it.
void MainShopGoodsItem::prepareShow(const MemShopInfo* offer, int catalog) {
    if (!offer) return;
    m_catalog = catalog;
    setActive(m_buy, true);
    setActive(m_use, false);
    m_offer = *offer;
    // An offer with price 80 and original price 100 shows 80 in the miscellaneous catalog, in
    // yellow with a 20 percent badge, but a plain white 100 in the others.
    m_price->setText(std::to_string(catalog != kMiscellaneous ? m_offer.oriPrice : m_offer.price));
    m_description->setText(m_offer.description);
    m_name->setText(m_offer.name);
    // Colour and badges are reset on each call, so a row filled again doesn't keep the yellow
    // price or badge of its previous offer.
    m_price->setColor(kWhite);
    setActive(m_sale, false);
    setActive(m_state, false);
    if (catalog != kMiscellaneous) return;
    // At most one badge shows: a changed price wins over hot, and hot over a purchase limit.
    if (m_offer.price != m_offer.oriPrice) {
        setActive(m_sale, true);
        m_saleLabel->setText(LocalizationManager::getInstance()->formatString(
            "goods_state_onsale_count", {std::to_string(discountPercent(m_offer.price, m_offer.oriPrice))}));
        m_price->setColor(kYellow);
    } else if (m_offer.hot) {
        setActive(m_state, true);
        m_state->loadTexture(kHotImage);
        m_stateLabel->setText(text("goods_state_hot"));
    } else if (m_offer.buycnt >= 0) {
        setActive(m_state, true);
        m_stateLabel->setText(LocalizationManager::getInstance()->getFormattedString("goods_state_limit", {m_offer.buycnt}));
        m_state->loadTexture(kLimitImage);
    }
}

void MainShopGoodsItem::setOwnCount(int count) {
    m_ownCount = count;
    m_count->setText(std::to_string(count));
    m_face->refresh(m_offer.name, m_offer.description, m_offer.special, count, m_offer.gid, false);
}

void MainShopGoodsItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == this) {
        describe(m_offer.name, m_offer.description, m_offer.special, m_ownCount, m_offer.gid,
                 GoodsIntroductionDialog::kKindGoods);
        return;
    }
    if (sender != m_buy) return;
    if (isBoughtInNumbers(m_offer.gid)) {
        BuyMultiGoodsDialog* popup = BuyMultiGoodsDialog::create();
        if (!popup) return;
        ViewController::getInstance()->showDialog(popup);
        popup->prepareShow(m_offer);
        return;
    }
    // Buys a single piece, identified by the offer's id and not by the gid of its goods.
    auto request = std::make_shared<Protocol::Shop::BuyGoodsRequest>(m_offer.id, 1, m_catalog);
    // The goods screen follows the purchase; without it the handler still applies it.
    if (auto* goods = ViewController::getInstance()->getDialogOf<MainGoodsDialog>(MainGoodsDialog::kDialogType))
        ScreenRequests::ask(goods, std::move(request), &MainGoodsDialog::onResponse);
    else
        BuildingDialogUtil::send(std::move(request));
}

// ---- own goods

bool MainSelfGoodsItem::init() {
    if (!MainGoodsItem::init()) return false;
    m_use->addTouchEventListener(this, &MainSelfGoodsItem::onButtonClick);
    addTouchEventListener(this, &MainSelfGoodsItem::onButtonClick);
    return true;
}

void MainSelfGoodsItem::prepareShow(const MemGood* goods) {
    if (!goods) return;
    disableAll();
    setActive(m_use, true);
    m_use->setTitleText(text(GoodsUtil::isNeedOpenGoods(goods->gid) ? "goods_btn_open" : "goods_btn_use"));
    m_goods = *goods;
    m_description->setText(m_goods.description);
    m_name->setText(m_goods.name);
    m_count->setText(std::to_string(m_goods.count));
    // Goods whose directUse is 0 show no use button, so useGoods() can't be reached from their
    // row.
    setActive(m_use, m_goods.directUse != 0);
    m_face->refresh(m_goods.name, m_goods.description, m_goods.special, m_goods.count, m_goods.gid, false);
}

// Returns true if the gid has a dialog of its own, even when creating that dialog failed; the
// caller then sends no use request.
bool MainSelfGoodsItem::openSpecialGoodsDialog(int gid) {
    DataManager* data = DataManager::getInstance();
    ViewController* view = ViewController::getInstance();
    switch (gid) {
    case SpecialGoodsHonorMedal:
    case SpecialGoodsHonorMedal2:
        showThenPrepare<NobilityAddDialog>();
        return true;
    case SpecialGoodsBuildingQueue:
        view->openDialogThenPrepare(DialogTypes::kMoreBuildingQueue, BundleData());
        return true;
    case SpecialGoodsRenameCard:
        // The dialog depends on whether the player has already renamed once; the city name below
        // is chosen the same way.
        if (data->getUserRenamed()) showThenPrepare<ChangeAfterUserNameDialog>();
        else showThenPrepare<ChangeUserNameDialog>();
        return true;
    case SpecialGoodsCityRename:
        // Its bundle reader gives it the current city's name.
        view->openDialog(DialogTypes::kChangeCityName, BundleData(),
                         data->getCityRenamed() ? "ChangeCityNameUseGoodDialog" : "ChangeCityNameDialog");
        return true;
    case SpecialGoodsMoveCityNormal:
        showThenPrepare<MoveCityNormalDialog>();
        return true;
    case SpecialGoodsMoveCityAdvanced:
        showThenPrepare<MoveCityAdvancedDialog>();
        return true;
    case SpecialGoodsNoWar:
        showThenPrepare<UseNoWarDialog>();
        return true;
    default:
        return false;
    }
}

void MainSelfGoodsItem::useGoods() {
    // The special dialogs come first and ignore directUse. Other goods are used at once only if
    // directUse is exactly 1; any other value ends here without a request.
    if (openSpecialGoodsDialog(m_goods.gid) || m_goods.directUse != kDirectUse) return;
    // The guide signal goes out only on the direct path, before the request and without waiting
    // for its answer.
    HandlerHooks::guideSignal("touch_open_box_button");
    ScreenRequests::ask(this, std::make_shared<Protocol::Goods::UseGoodsRequest>(m_goods.gid, 0),
                        &MainSelfGoodsItem::onResponse);
}

// The request needs a handler, but the row reads neither the error flag nor the message.
void MainSelfGoodsItem::onResponse(bool, std::shared_ptr<AppMessage>) {}

void MainSelfGoodsItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_use) useGoods();
    else if (sender == this)
        describe(m_goods.name, m_goods.description, m_goods.special, m_goods.count, m_goods.gid,
                 GoodsIntroductionDialog::kKindGoods);
}

// ---- own quest things

bool MainSelfThingItem::init() {
    if (!MainGoodsItem::init()) return false;
    addTouchEventListener(this, &MainSelfThingItem::onButtonClick);
    return true;
}

// Quest things get no button: after disableAll() nothing is turned on again, and tapping the row
// only opens the introduction.
void MainSelfThingItem::prepareShow(const MemThing* thing) {
    if (!thing) return;
    disableAll();
    m_thing = *thing;
    m_description->setText(m_thing.description);
    m_name->setText(m_thing.name);
    m_count->setText(std::to_string(m_thing.count));
    // The last argument is true for things and false for goods, matching the tid passed here in
    // place of a gid.
    m_face->refresh(m_thing.name, m_thing.description, m_thing.special, m_thing.count, m_thing.tid, true);
}

void MainSelfThingItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::ENDED && sender == this)
        describe(m_thing.name, m_thing.description, m_thing.special, m_thing.count, m_thing.tid,
                 GoodsIntroductionDialog::kKindThing);
}
