#pragma once
// The label layer of a city ground: two sprite batches above every building, one for the
// level plates and state icons ("Images/common_misc.png"), one for the level digits.

#include "2d/Node.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}

class CityGroundOtherNode : public engine::Node {
public:
    static constexpr int kBackZOrder = 4001;
    static constexpr int kLabelZOrder = 4002;
    static constexpr const char* kBackTexture = "Images/common_misc.png";
    static constexpr const char* kLabelTexture = "Images/city_building_label_digits.png";

    static CityGroundOtherNode* create();
    bool init() override;

    // Null-safe; a sprite of another texture is refused by the batch (and logged there).
    void addLevelBack(engine::Sprite* sprite);
    void addLevelLebel(engine::Sprite* sprite);

    // Null when the texture was missing at creation.
    engine::SpriteBatchNode* getLevelBackBatch() const { return m_back; }
    engine::SpriteBatchNode* getLevelLabelBatch() const { return m_label; }

private:
    engine::SpriteBatchNode* m_back = nullptr;
    engine::SpriteBatchNode* m_label = nullptr;
};
