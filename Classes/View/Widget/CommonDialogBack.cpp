/*
 * Builds a dialog background by stacking copies of one image from the top edge down. Creation sets
 * up the black clipped panel and lets refreshSize lay the tiles; later size changes go through
 * refreshSize too, which adds the tiles it lacks and moves them all.
 */
#include "View/Widget/CommonDialogBack.h"

#include <cmath>

#include "Util/ResourceName.h"
#include "base/RealToInt.h"
#include "textures/Texture2D.h"
#include "textures/TextureCache.h"
#include "ui/ImageView.h"

namespace {

// Above the tiles, which are added at the default depth, so tiles added later do not cover the
// separator.
constexpr int kBottomDepth = 1;
const engine::Point kTopLeft(0.f, 1.f);

// Bounds the work when a very tall size meets a very low tile.
constexpr std::size_t kMostTiles = 4096;

} // namespace

CommonDialogBack* CommonDialogBack::createWithImgAndHeight(const std::string& tileImage, float height) {
    return createWithImgAndSize(tileImage, engine::Size(kDesignWidth, height));
}

CommonDialogBack* CommonDialogBack::createWithImgAndSize(const std::string& tileImage, const engine::Size& size) {
    return engine::createWithInit<CommonDialogBack>(
        [&](CommonDialogBack* back) { return back->initWithSize(tileImage, size); });
}

// Gives 0 for an empty name or an image that fails to load, which callers take to mean no tiles.
float CommonDialogBack::tileHeight() const {
    if (m_tileImage.empty()) return 0.f;
    const engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(m_tileImage);
    return texture ? texture->getContentSize().height : 0.f;
}

bool CommonDialogBack::initWithSize(const std::string& tileImage, const engine::Size& size) {
    if (!Layout::init()) return false;
    // Leaves before the image name is stored, so a later refreshSize changes the size but adds no
    // tiles.
    if (size.height <= 0) return true;
    m_tileImage = tileImage;
    setSize(size);
    setClippingEnabled(true);
    setBackGroundColorType(engine::ui::LayoutBackGroundColorType::SOLID);
    setBackGroundColor(engine::Color3B(0, 0, 0));
    if (tileHeight() <= 0) return true;
    setTouchEnabled(true);
    refreshSize(size);
    m_bottom = engine::ui::ImageView::create();
    if (!m_bottom) return false;
    m_bottom->loadTexture(ResourceName::Image::COMMON_UI_DIALOG_END_SEPARATE);
    m_bottom->setAnchorPoint(kTopLeft);
    m_bottom->setPosition(engine::Point(0, 0));
    addChild(m_bottom, kBottomDepth);
    return true;
}

void CommonDialogBack::refreshSize(const engine::Size& size) {
    setSize(size);
    const float h = tileHeight();
    if (h <= 0) return;
    // A back never needs more tiles than a few screens hold.
    const std::size_t count = engine::realToIntClamped<std::size_t>(std::floor(size.height / h), 0, kMostTiles) + 1;
    // For height 250 and tile height 100 the count is 2 + 1 = 3, with top edges at 250, 150 and
    // 50; the extra tile covers the remainder.
    while (m_tiles.size() < count) {
        engine::ui::ImageView* tile = engine::ui::ImageView::create();
        if (!tile) return;
        tile->loadTexture(m_tileImage);
        tile->setAnchorPoint(kTopLeft);
        addChild(tile);
        m_tiles.push_back(tile);
    }
    // Earlier tiles move as well, because positions are counted down from the new height.
    for (std::size_t i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setPosition(engine::Point(0, size.height - static_cast<float>(i) * h));
}

void CommonDialogBack::setBottomEnable(bool enabled) {
    // An empty or untiled back has no separator to switch.
    if (m_bottom) m_bottom->setEnabled(enabled);
}
