#pragma once
// The resizable background of dialogs: one tiled image run downwards from the top edge,
// clipped to the back, on black, with a separator at the bottom.

#include <string>
#include <vector>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
}

class CommonDialogBack : public engine::ui::Layout {
public:
    static constexpr float kDesignWidth = 720.f;

    static CommonDialogBack* createWithImgAndHeight(const std::string& tileImage, float height);
    static CommonDialogBack* createWithImgAndSize(const std::string& tileImage, const engine::Size& size);

    // A height of 0 or less gives an empty back; a tile without height one without tiles.
    bool initWithSize(const std::string& tileImage, const engine::Size& size);
    // Keeps earlier tiles beyond the new count; they lie below, outside the clipped area.
    void refreshSize(const engine::Size& size);
    void setBottomEnable(bool enabled);

    const std::vector<engine::ui::ImageView*>& getTiles() const { return m_tiles; }
    engine::ui::ImageView* getBottomImage() const { return m_bottom; }

private:
    float tileHeight() const;

    std::string m_tileImage;
    std::vector<engine::ui::ImageView*> m_tiles;
    engine::ui::ImageView* m_bottom = nullptr;
};
