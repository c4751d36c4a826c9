/*
 * Portrait widget that can be refilled whenever the hero changes: init must succeed before
 * refresh, and the choice made with setShowStar holds across later refreshes.
 */
#pragma once
// A hero's portrait with up to five stars.

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
}

class FaceBase;

class HeroFace : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(HeroFace)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_hero_face.json";
    static constexpr const char* kNoHeroIcon = "TarnholtUI/trick_ui/trick_ui_hero_icon.jpg";
    static constexpr int kStarCount = 5;

    bool init() override;
    // A face number below 1 shows the placeholder hero.
    void refresh(int heroFaceNumber, int star, const engine::Size& size);
    void refresh(int heroFaceNumber, int star);
    // Outside 1 to 5 every star is empty.
    void setStar(int star);
    void setShowStar(bool show);
    void setFaceSize(const engine::Size& size);

    FaceBase* getFace() const { return m_face; }
    // The index counts from 0; outside 0 to 4 the result is null.
    engine::ui::ImageView* getStarImage(int index) const;
    engine::ui::Widget* getStarPanel() const { return m_starPanel; }
    int getHeroFaceNumber() const { return m_heroFaceNumber; }

private:
    engine::ui::Widget* m_starPanel = nullptr;
    engine::ui::ImageView* m_stars[kStarCount] = {};
    FaceBase* m_face = nullptr;
    // -1 until the first refresh, then the number as given, even below 1.
    int m_heroFaceNumber = -1;
    // The box the face is fitted into, not its unscaled size.
    engine::Size m_faceSize;
    bool m_showStar = true;
};
