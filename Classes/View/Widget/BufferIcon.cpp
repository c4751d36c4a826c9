/*
 * Fills in the parts of a buffer display: icon, intro line and remaining time. The functions keep
 * no state between calls and work only on the widgets, goods and buffer handed to them. The intro
 * takes its icon through load, while the time is measured against the game clock at the moment of
 * the call, so a caller has to repeat that call to make it count down.
 */
#include "View/Widget/BufferIcon.h"

#include "Core/GameController.h"
#include "Service/GoodsUtil.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "platform/FileUtils.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
long long nowSeconds() { return static_cast<long long>(GameController::getInstance()->getCurrentTimeSeconds()); }

void showBar(engine::ui::Widget* bar, bool on) {
    bar->setVisible(on);
    bar->setEnabled(on);
}

// Indexed by sub-type minus one, so the order matters, and a new entry also needs the upper bound
// in load raised.
const char* const kSubTypeIcons[] = {
    ResourceName::Image::BUFFER_ICON_SUBTYPE_1, ResourceName::Image::BUFFER_ICON_SUBTYPE_2,
    ResourceName::Image::BUFFER_ICON_SUBTYPE_3, ResourceName::Image::BUFFER_ICON_SUBTYPE_4,
    ResourceName::Image::BUFFER_ICON_SUBTYPE_5, ResourceName::Image::BUFFER_ICON_SUBTYPE_6,
    ResourceName::Image::BUFFER_ICON_SUBTYPE_7, ResourceName::Image::GOOD_ICON_124,
};

} // namespace

namespace BufferIcon {

void load(engine::ui::ImageView* icon, int subType, int gid) {
    if (!icon) return;
    if (subType == 0) {
        GoodsUtil::loadGoodsIcon(icon, gid);
        return;
    }
    if (subType < 1 || subType > 8) return;
    const char* image = kSubTypeIcons[subType - 1];
    // A sprite frame wins over a loose file of the same name; with neither, the icon keeps its
    // previous picture.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(image))
        icon->loadTexture(image, engine::ui::TextureResType::PLIST);
    else if (engine::FileUtils::getInstance()->isFileExist(image))
        icon->loadTexture(image);
}

void showTimeLeft(const MemBuffer* buffer, engine::ui::Widget* bar, engine::ui::Text* time) {
    if (!buffer) {
        showBar(bar, false);
        return;
    }
    const long long left = SaturatingMath::subtract(buffer->endtime, nowSeconds());
    // With now at 1000, an endtime of 1090 shows 90 seconds, while 1000 gives 0 and hides the bar.
    if (left < 1) {
        showBar(bar, false);
        return;
    }
    time->setText(TimeUtil::getDurationFullStringSeconds(left));
    showBar(bar, true);
}

void writeIntro(const std::vector<MemGood*>& goods, engine::ui::Text* intro, engine::ui::ImageView* icon) {
    // Only the first goods counts; without it the old text and icon stay.
    if (goods.empty() || !goods.front()) return;
    const MemGood& first = *goods.front();
    intro->setText(first.subTypeDes.empty() ? first.name : first.subTypeDes);
    load(icon, first.subType, first.gid);
}

} // namespace BufferIcon
