#include "Util/LayoutUtil.h"

#include "2d/Node.h"
#include "base/Log.h"

void LayoutUtil::layoutParentCenter(engine::Node* node, float offsetX, float offsetY) {
    if (!node || !node->getParent()) {
        engine::log("LayoutUtil::layoutParentCenter: node without parent");
        return;
    }
    const engine::Node* parent = node->getParent();
    const engine::Point anchor =
        node->isIgnoreAnchorPointForPosition() ? engine::Point(0, 0) : node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    const engine::Size& parentSize = parent->getContentSize();
    node->setPosition(parentSize.width * parent->getScaleX() * 0.5f + (0.5f - anchor.x) * size.width + offsetX,
                      parentSize.height * parent->getScaleY() * 0.5f + (0.5f - anchor.y) * size.height + offsetY);
}
