#pragma once
// Goods icons, goods-id ranges, goods lists as text, and the toasts and popups that tell the
// player what was gained (shown through hooks: the toast overlay, the gain effects, the popup).

#include <list>
#include <string>

#include "Base/Hook.h"
#include "Model/GoodsRecords.h"

namespace engine::ui {
class ImageView;
}

namespace Json {
class Value;
}

class GoodsUtil {
public:
    static constexpr int kIconOverlayTag = -100;
    static constexpr int kLevelGoodsFirst = 10001;
    static constexpr int kLevelGoodsLast = 10010;

    // Gift levels 1 to 5: wood, bronze, silver, gold and crystal boxes.
    static std::string getUnionGiftIcon(int giftLevel);
    static std::string getShopImgByCount(int goldCount);

    // The level goods 10001 to 10010 carry a level badge on an overlay (tag -100); every other
    // id removes it.
    static void loadGoodsIcon(engine::ui::ImageView* imageView, int gid);
    // Leaves the view as it is when the sprite-frame cache has no such frame.
    static void loadThingIcon(engine::ui::ImageView* imageView, int id);
    static void loadLuckySpinIcon(engine::ui::ImageView* imageView, int amount);

    static bool isLotterySpinGoods(int gid);
    static bool isNeedOpenGoods(int gid);

    // "name x count" joined by ",".
    static std::string getGoodsListStr(const std::list<MemGood*>& goods);
    static std::string getGoodsListStrWithoutCount(const std::list<MemGood*>& goods);
    // Goal types; an unknown one gives "ICResource" and the number, not localized.
    static std::string getResourceGoodsName(int goalType);

    // One treasure toast listing the gains, then each gain announced to the gain effects.
    static void toastGoods(const std::list<MemGood>& goods);
    static void toastResources(const std::list<MemResourceGood>& resources);
    static void toastResourcesGoods(const std::list<MemResourceGood>& resources, const std::list<MemGood>& goods);

    // The goods-received popup, without the box animation.
    static void toastGotGoods(const std::list<MemResourceGood*>& resources, const std::list<MemGood*>& goods,
                              int experience);
    // The outcome of using goods: 1, 2, 4 a success toast of the text; 3 the popup of the
    // gained goods with the box animation; 5 a toast of the gained resources.
    static void showUseGoods(int useType, const Json::Value& gained, MemGood& usedGoods, const std::string& text);

    // How the goods-received popup is shown (the player-progress screens install it). Not
    // installed: nothing is shown and a line is logged.
    static Hook<void(bool boxAnimation, const std::list<MemGood>& goods, const std::list<MemResourceGood>& resources,
                     int experience)>
        goodsPopupShower;
    // Each gain of a toast announced to the gain effects (the scrolling gain lines install it).
    static Hook<void(const std::string& name, int amount)> gainEffect;

    // Routes the goods calls that response handlers make to these functions.
    static void installHandlerHooks();
};
