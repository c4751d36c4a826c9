#pragma once
// A union flag's field alone: four part sprites cut by the style's shape and painted in the
// flag's two colours (the flag chooser shows it). The full flag widget draws its field with the
// same drawParts.

#include "2d/Node.h"

namespace engine {
class Sprite;
}

class UnionFlagStyle : public engine::Node {
public:
    static constexpr float kWidth = 152.f;
    static constexpr float kHeight = 144.f;
    static constexpr int kPartCount = 4;

    ENGINE_CREATE_FUNC(UnionFlagStyle)
    bool init() override;

    void setStyle(int style);
    using engine::Node::setColor;
    void setColor(int firstColor, int secondColor);
    void refreshView();

    int getStyle() const { return m_style; }
    int getFirstColor() const { return m_firstColor; }
    int getSecondColor() const { return m_secondColor; }
    engine::Node* getPartContainer() const { return m_container; }
    engine::Sprite* getPart(int index) const;

    // Makes the container and its four empty part sprites under parent at z-order 1.
    static engine::Node* createParts(engine::Node* parent, engine::Sprite* parts[kPartCount]);
    // Frames, places, trims, tints and anchors the parts by the style's row; a style or colour
    // outside the tables draws as style 0 or colour 0.
    static void drawParts(engine::Node* container, engine::Sprite* const parts[kPartCount], int style,
                          int firstColor, int secondColor);

private:
    int m_style = 0;
    int m_firstColor = 0;
    int m_secondColor = 1;
    engine::Node* m_container = nullptr;
    engine::Sprite* m_parts[kPartCount] = {};
};
