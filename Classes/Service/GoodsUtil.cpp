/*
 * Maps goods ids, gift levels and gold counts to pictures and names, and tells the player what was
 * gained. The toast functions turn their records into a common list of gains, which one helper
 * joins into a single toast and then announces gain by gain. Popups take another path: lists are
 * copied or decoded from JSON and handed to a hook. installHandlerHooks connects the handlers'
 * calls to these functions, so until it has run those calls do not arrive here.
 */
#include "Service/GoodsUtil.h"

#include <json/json.h>

#include <utility>
#include <vector>

#include "Service/HandlerHooks.h"
#include "Service/ServiceHooks.h"
#include "Util/CodeTable.h"
#include "Util/LocalizationManager.h"
#include "Util/StringUtil.h"
#include "base/Log.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/ImageView.h"

namespace {

// A prefix rather than a format string: the id and the file extension are appended to it.
constexpr const char* kGoodsIconFormat = "TarnholtUI/goods_ui/goodicon/good_icon_";
constexpr const char* kLevelGoodsIcon = "TarnholtUI/goods_ui/goodicon/good_icon_10001.jpg";
constexpr const char* kLevelBadge = "TarnholtUI/goods_ui/goodicon/good_icon_10001_lv.png";
constexpr const char* kLuckySpinIcon = "TarnholtUI/lottery_ui/lottery_ui_lucky_item.jpg";
constexpr int kSpinFirst = 999900;
constexpr int kSpinLast = 1000000;

const CodeText kUnionGiftIcons[] = {{1, "TarnholtUI/union_ui/union_ui_gift_wood_box.jpg"},
                                    {2, "TarnholtUI/union_ui/union_ui_gift_brozen_box.jpg"},
                                    {3, "TarnholtUI/union_ui/union_ui_gift_silver_box.jpg"},
                                    {4, "TarnholtUI/union_ui/union_ui_gift_gold_box.jpg"},
                                    {5, "TarnholtUI/union_ui/union_ui_gift_crystal_box.jpg"}};

// Codes without an entry here make getResourceGoodsName fall back to its numbered text.
const CodeText kResourceGoodsNames[] = {{1, "resource_name_food"},  {2, "resource_name_wood"},
                                        {3, "resource_name_stone"}, {4, "resource_name_iron"},
                                        {5, "resource_name_gold"},  {6, "resource_name_money"},
                                        {kSpinFirst, "resource_name_spin"}};

std::string localized(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// One gain of a toast: what it is called and how much came.
struct Gain {
    std::string name;
    int amount;
};

// "start name x 1,200,name x 3." or the none text alone; then each gain goes to the effects.
void toastGains(const std::vector<Gain>& gains) {
    // The whole text is built before anything is shown, so many gains still make one toast. An
    // empty list also shows a toast, with the none text, and announces no gain.
    std::string text;
    if (gains.empty()) {
        text = localized("toast_get_goods_none");
    } else {
        text = localized("toast_get_goods_start");
        for (std::size_t i = 0; i < gains.size(); ++i) {
            if (i > 0) text += ",";
            text += gains[i].name + " x " + StringUtil::formatIntWithComma(gains[i].amount);
        }
        text += ".";
    }
    ServiceHooks::showToast(ServiceHooks::kTreasureToast, text);
    for (const Gain& gain : gains) GoodsUtil::gainEffect(gain.name, gain.amount);
}

// Adds to the end of gains without clearing it. Goods with gid 0 stand for gold and take the
// localized gold name instead of the record's own.
void appendGoods(std::vector<Gain>& gains, const std::list<MemGood>& goods) {
    for (const MemGood& item : goods)
        gains.push_back({item.gid == 0 ? localized("goods_txt_gold") : item.name, item.count});
}

// Shared by both list texts. Null entries are skipped, and an empty list or one of nulls gives an
// empty string.
std::string joinGoods(const std::list<MemGood*>& goods, bool withCount) {
    std::string text;
    // Cleared only once an entry is written, so skipped nulls at the front leave no leading comma:
    // null, A, B with counts 2 and 5 gives "A x 2,B x 5".
    bool first = true;
    for (const MemGood* item : goods) {
        if (!item) continue;
        if (!first) text += ",";
        first = false;
        text += item->name;
        if (withCount) text += " x " + std::to_string(item->count);
    }
    return text;
}

// The elements of a JSON array decoded into records; anything else gives none and a line.
template <class Record>
std::list<Record> decodeList(const Json::Value& value, const char* what) {
    std::list<Record> out;
    if (!value.isArray()) {
        // A JSON null counts as nothing gained and passes silently; other non-array values are
        // logged. Both give an empty list.
        if (!value.isNull()) engine::log("GoodsUtil: the used %s are not a list", what);
        return out;
    }
    for (const Json::Value& element : value) {
        // A new record for each element, so fields that one element leaves unset cannot carry over
        // from the previous one.
        Record record;
        record.decode(element);
        out.push_back(record);
    }
    return out;
}

// The common end of both popup paths. It checks the hook itself so that a popup that cannot be
// shown leaves a log line; the count logged covers the goods, not the resources.
void showPopup(bool boxAnimation, const std::list<MemGood>& goods, const std::list<MemResourceGood>& resources,
               int experience) {
    if (!GoodsUtil::goodsPopupShower.isInstalled()) {
        engine::log("GoodsUtil: no goods-received popup to show %d goods on", static_cast<int>(goods.size()));
        return;
    }
    GoodsUtil::goodsPopupShower(boxAnimation, goods, resources, experience);
}

// Borrows raw pointers without taking ownership, so the result must not outlive the vector's
// elements. Null elements are left out.
template <class Owned, class Record>
std::list<Record*> pointersOf(const std::vector<std::unique_ptr<Owned>>& owned) {
    std::list<Record*> out;
    for (const auto& item : owned)
        if (item) out.push_back(item.get());
    return out;
}

} // namespace

Hook<void(bool, const std::list<MemGood>&, const std::list<MemResourceGood>&, int)> GoodsUtil::goodsPopupShower(
    "GoodsUtil::goodsPopupShower");
Hook<void(const std::string&, int)> GoodsUtil::gainEffect("GoodsUtil::gainEffect");

std::string GoodsUtil::getUnionGiftIcon(int giftLevel) { return codeTextOr(kUnionGiftIcons, giftLevel); }

std::string GoodsUtil::getShopImgByCount(int goldCount) {
    // Covers counts above 9999. The tests below run upward with inclusive limits, so 4000 gives
    // picture 1 and 4001 gives picture 2.
    int picture = 4;
    if (goldCount <= 2000) picture = 0;
    else if (goldCount <= 4000) picture = 1;
    else if (goldCount <= 7000) picture = 2;
    else if (goldCount <= 9999) picture = 3;
    return "TarnholtUI/shop_ui/main_shop_ui_gold_" + std::to_string(picture) + ".png";
}

// Works on views that are reused for different goods: the overlay left by an earlier call is found
// by its tag, then removed or updated to suit the new gid.
void GoodsUtil::loadGoodsIcon(engine::ui::ImageView* imageView, int gid) {
    if (!imageView) return;
    engine::Node* overlay = imageView->getChildByTag(kIconOverlayTag);
    if (gid < kLevelGoodsFirst || gid > kLevelGoodsLast) {
        if (overlay) imageView->removeChild(overlay);
        imageView->loadTexture(kGoodsIconFormat + std::to_string(gid) + ".jpg");
        return;
    }
    // Null both when there is no overlay and when the tagged child is not an ImageView. An overlay
    // that fits is reused, so repeated calls do not stack badges.
    auto* levelView = dynamic_cast<engine::ui::ImageView*>(overlay);
    if (!levelView) {
        // A tagged child of another type has to go first, or two children would share the tag and
        // later lookups could find the wrong one.
        if (overlay) imageView->removeChild(overlay);
        levelView = engine::ui::ImageView::create();
        engine::ui::ImageView* badge = engine::ui::ImageView::create();
        if (!levelView || !badge) return;
        badge->loadTexture(kLevelBadge);
        levelView->addChild(badge);
        levelView->setPosition(engine::Point(30, -40));
        imageView->addChild(levelView, 1, kIconOverlayTag);
    }
    imageView->loadTexture(kLevelGoodsIcon);
    // The level is the gid less 10000, so 10003 loads the picture ending in "10001_3.png". The
    // base picture is the same for all ten level goods.
    levelView->loadTexture(kGoodsIconFormat + std::string("10001_") + std::to_string(gid - 10000) + ".png");
}

void GoodsUtil::loadThingIcon(engine::ui::ImageView* imageView, int id) {
    if (!imageView) return;
    // This is a frame name inside a loaded sprite sheet, not a file path, hence the cache lookup
    // and the PLIST texture type.
    const std::string frame = "thing_icon_" + std::to_string(id) + ".jpg";
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame))
        imageView->loadTexture(frame, engine::ui::TextureResType::PLIST);
}

void GoodsUtil::loadLuckySpinIcon(engine::ui::ImageView* imageView, int amount) {
    (void)amount; // one picture whatever the amount
    if (imageView) imageView->loadTexture(kLuckySpinIcon);
}

// Both ends are included, so 999900 and 1000000 are spin goods.
bool GoodsUtil::isLotterySpinGoods(int gid) { return gid >= kSpinFirst && gid <= kSpinLast; }

// All ranges include both ends. The level goods 10001 to 10010 lie inside the third one, and the
// spin range is shared with isLotterySpinGoods so the two cannot drift apart.
bool GoodsUtil::isNeedOpenGoods(int gid) {
    return (gid >= 16 && gid <= 18) || (gid >= 41 && gid <= 43) || (gid >= 10001 && gid <= 19000) ||
           (gid >= 20001 && gid <= 21099) || isLotterySpinGoods(gid);
}

std::string GoodsUtil::getGoodsListStr(const std::list<MemGood*>& goods) { return joinGoods(goods, true); }

std::string GoodsUtil::getGoodsListStrWithoutCount(const std::list<MemGood*>& goods) {
    return joinGoods(goods, false);
}

std::string GoodsUtil::getResourceGoodsName(int goalType) {
    const char* key = findCodeText(kResourceGoodsNames, goalType);
    // Type 3 gives the localized stone name, while an unlisted type such as 42 gives
    // "ICResource42".
    return key ? localized(key) : "ICResource" + std::to_string(goalType);
}

void GoodsUtil::toastGoods(const std::list<MemGood>& goods) {
    std::vector<Gain> gains;
    appendGoods(gains, goods);
    toastGains(gains);
}

// Names come from StringUtil's resource type texts, not from the goal-type table that
// toastResourcesGoods uses.
void GoodsUtil::toastResources(const std::list<MemResourceGood>& resources) {
    std::vector<Gain> gains;
    for (const MemResourceGood& item : resources)
        gains.push_back({StringUtil::getResourceTypeString(item.type), item.count});
    toastGains(gains);
}

void GoodsUtil::toastResourcesGoods(const std::list<MemResourceGood>& resources, const std::list<MemGood>& goods) {
    std::vector<Gain> gains;
    // Resources are added before goods, and both the toast text and the gain effects follow that
    // order.
    for (const MemResourceGood& item : resources) gains.push_back({getResourceGoodsName(item.type), item.count});
    for (const MemGood& item : goods) gains.push_back({item.name, item.count});
    toastGains(gains);
}

void GoodsUtil::toastGotGoods(const std::list<MemResourceGood*>& resources, const std::list<MemGood*>& goods,
                              int experience) {
    // The popup hook takes lists of values, so the records are copied; null pointers are dropped
    // on the way.
    std::list<MemResourceGood> resourceCopies;
    for (const MemResourceGood* item : resources)
        if (item) resourceCopies.push_back(*item);
    std::list<MemGood> goodsCopies;
    for (const MemGood* item : goods)
        if (item) goodsCopies.push_back(*item);
    showPopup(false, goodsCopies, resourceCopies, experience);
}

// The use type decides how gained is read: as goods for 3, as resources for 5, and not at all for
// the text toasts. Unknown types show nothing.
void GoodsUtil::showUseGoods(int useType, const Json::Value& gained, MemGood& usedGoods, const std::string& text) {
    (void)usedGoods; // the outcome depends on what was gained, not on what was used
    switch (useType) {
    case 1:
    case 2:
    case 4:
        if (!text.empty()) ServiceHooks::showToast(ServiceHooks::kSuccessToast, text);
        break;
    case 3:
        // The popup opens even when the decoded list is empty; resources and experience are passed
        // as none.
        showPopup(true, decodeList<MemGood>(gained, "goods"), {}, 0);
        break;
    case 5:
        // When nothing decodes, the player still sees the none toast.
        toastResources(decodeList<MemResourceGood>(gained, "resources"));
        break;
    default:
        break;
    }
}

void GoodsUtil::installHandlerHooks() {
    HandlerHooks::goodsGot.install(
        [](const HandlerHooks::ResourceList& resources, const HandlerHooks::GoodsList& goods, int exp) {
            // The borrowed pointers are used only during this call, and toastGotGoods copies the
            // records before showing them.
            toastGotGoods(pointersOf<MemResourceGood, MemResourceGood>(resources),
                          pointersOf<MemGood, MemGood>(goods), exp);
        });
    HandlerHooks::goodsListText.install([](const HandlerHooks::GoodsList& goods, bool withCount) {
        // Replaces the hook's plain default text, so the separator changes from ", " to "," and
        // the count from " x3" to " x 3".
        return joinGoods(pointersOf<MemGood, MemGood>(goods), withCount);
    });
    HandlerHooks::useGoodsShown.install(
        [](int useType, const Json::Value& gained, const MemGood& goods, const std::string& text) {
            // The hook passes const goods but showUseGoods takes a mutable reference, so a local
            // copy is handed over.
            MemGood used = goods;
            showUseGoods(useType, gained, used, text);
        });
    HandlerHooks::goodsToasted.install([](const std::list<MemGood>& goods) { toastGoods(goods); });
}
