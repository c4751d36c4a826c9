#pragma once
// One level's row of the level detail: its number, its text, the city picture of the high
// levels and the stripe behind it.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class LevelDetailItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(LevelDetailItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/building_level_detail_item.json";
    static constexpr float kWidth = 600.f;
    static constexpr float kTextWidth = 475.f;
    static constexpr float kPadding = 20.f;

    bool init() override;
    // stripe: 1 banded, 0 the current level, −1 plain.
    void prepareShow(float height, int stripe, int level, const std::string& text);
    int getTotalHeight() const { return m_totalHeight; }

    engine::ui::Text* getLevelLabel() const { return m_levelLabel; }
    engine::ui::Text* getDetailLabel() const { return m_detailLabel; }
    engine::ui::ImageView* getCityImage() const { return m_cityImage; }
    engine::ui::ImageView* getStripeImage() const { return m_stripeImage; }

    // The city picture of a level, or null for levels without one.
    static const char* cityImageForLevel(int level);
    // The stripe's background picture ("" for a plain row).
    static const char* stripeImageFor(int stripe);

private:
    engine::ui::Text* m_levelLabel = nullptr;
    engine::ui::Text* m_detailLabel = nullptr;
    engine::ui::ImageView* m_cityImage = nullptr;
    engine::ui::ImageView* m_stripeImage = nullptr;
    int m_totalHeight = 0;
};
