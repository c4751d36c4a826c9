/*
 * Sorts label sprites into two batches, so plates and digits each draw from a single texture and
 * the digits always lie over the plates.
 */
#include "View/City/Ground/CityGroundOtherNode.h"

#include "base/Log.h"
#include "base/Macros.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

CityGroundOtherNode* CityGroundOtherNode::create() {
    return engine::createAutoreleased<CityGroundOtherNode>();
}

bool CityGroundOtherNode::init() {
    if (!Node::init()) return false;
    // A missing sheet leaves that batch out; the labels then simply do not show.
    m_back = engine::SpriteBatchNode::create(kBackTexture, engine::SpriteBatchNode::kDefaultCapacity);
    // Added as a child, which keeps the batch alive; the member is a plain pointer.
    if (m_back) addChild(m_back, kBackZOrder);
    else engine::log("CityGroundOtherNode: no texture %s", kBackTexture);
    m_label = engine::SpriteBatchNode::create(kLabelTexture, engine::SpriteBatchNode::kDefaultCapacity);
    if (m_label) addChild(m_label, kLabelZOrder);
    else engine::log("CityGroundOtherNode: no texture %s", kLabelTexture);
    return true;
}

void CityGroundOtherNode::addLevelBack(engine::Sprite* sprite) {
    // Without its batch the sprite is not attached anywhere, so the caller cannot count on it
    // having a parent afterwards.
    if (sprite && m_back) m_back->addChild(sprite);
}

void CityGroundOtherNode::addLevelLebel(engine::Sprite* sprite) {
    if (sprite && m_label) m_label->addChild(sprite);
}
