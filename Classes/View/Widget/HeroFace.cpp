/*
 * Composes a portrait from a layout: init finds the star panel with its images and places a
 * FaceBase inside the face panel, and refresh then sets stars, picture and scale in one call. The
 * size last given is remembered, so the refresh without a size fits the face into the same box
 * again.
 */
#include "View/Widget/HeroFace.h"

#include <algorithm>
#include <string>

#include "Util/ResourceName.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/WidgetLookup.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"

bool HeroFace::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    setAnchorPoint(engine::Point(0, 0));
    m_starPanel = reader->getChildByPath(this, "pnl_star");
    engine::ui::Widget* facePanel = reader->getChildByPath(this, "img_back/pnl_face");
    if (!m_starPanel || !facePanel) {
        engine::log("HeroFace: layout %s lacks its star or face panel", kLayoutFile);
        return false;
    }
    for (int i = 0; i < kStarCount; ++i) {
        m_stars[i] = dynamic_cast<engine::ui::ImageView*>(
            reader->getChildByPath(m_starPanel, "img_star_" + std::to_string(i + 1)));
        if (!m_stars[i]) return false;
    }
    m_face = FaceBase::create();
    if (!m_face) return false;
    // Takes the panel's size, so the layout decides how large the portrait is within its frame.
    m_face->setFaceSize(facePanel->getSize());
    facePanel->addChild(m_face);
    m_heroFaceNumber = -1;
    m_showStar = true;
    // Until another size is given, a refresh without one fits the face to its own size, a scale of
    // 1.
    m_faceSize = getSize();
    return true;
}

engine::ui::ImageView* HeroFace::getStarImage(int index) const {
    return index >= 0 && index < kStarCount ? m_stars[index] : nullptr;
}

void HeroFace::refresh(int heroFaceNumber, int star, const engine::Size& size) {
    setStar(star);
    m_heroFaceNumber = heroFaceNumber;
    // Number 12 loads Images/heroface/12.jpg.
    m_face->setFace(heroFaceNumber < 1 ? std::string(kNoHeroIcon)
                                       : "Images/heroface/" + std::to_string(heroFaceNumber) + ".jpg");
    setFaceSize(size);
}

void HeroFace::refresh(int heroFaceNumber, int star) { refresh(heroFaceNumber, star, m_faceSize); }

void HeroFace::setStar(int star) {
    // Star 3 fills images 0 to 2; star 6 counts as 0, not as 5.
    const int full = star >= 1 && star <= kStarCount ? star : 0;
    // Guarded so that a refresh does not bring back a panel hidden by setShowStar(false).
    if (m_showStar) m_starPanel->setEnabled(true);
    for (int i = 0; i < kStarCount; ++i)
        WidgetLookup::showPicture(m_stars[i], i < full ? ResourceName::Image::RECRUIT_HERO_STAR
                                                       : ResourceName::Image::RECRUIT_HERO_STAR_BG);
}

void HeroFace::setShowStar(bool show) {
    m_showStar = show;
    m_starPanel->setEnabled(show);
}

void HeroFace::setFaceSize(const engine::Size& size) {
    m_faceSize = size;
    const engine::Size& own = getSize();
    // The tighter side decides: 200 by 100 into 100 by 100 gives min(0.5, 1) = 0.5. Skipped while
    // a side is zero, as it is the divisor.
    if (own.width > 0 && own.height > 0) setScale(std::min(size.width / own.width, size.height / own.height));
}
