/*
 * Carries four fields of the offer as named arguments, so the caller needs the popup's type and
 * not its class.
 */
#include "View/Widget/MultiBuyOpener.h"

#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "View/Widget/DialogTypes.h"

namespace MultiBuyOpener {

void open(const MemShopInfo& offer) {
    BundleData args;
    args.addInt("id", offer.id);
    args.addInt("gid", offer.gid);
    args.addInt("price", offer.price);
    args.addString("name", offer.name);
    ViewController::getInstance()->openDialog(DialogTypes::kBuyMultiGoods, args, "BuyMultiGoodsDialog");
}

} // namespace MultiBuyOpener
