/*
 * Checks how face widgets choose, scale, recolour and release their pictures, and what the hero,
 * building and goods widgets show around them. Faces registers pictures of known sizes before each
 * test, and the expected scales follow from those sizes; BuildingFaces adds sprite frames and an
 * icon namer on top. The tests about releasing textures put a face on the stage and then take it
 * off, while several others read the state straight from a newly created widget.
 */
#include <gtest/gtest.h>

#include <string>

#include "Faces/FacesFixture.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "Util/UnionUtil.h"
#include "View/Widget/BuildingFace.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/GetGoodsItem.h"
#include "View/Widget/GoodsFace.h"
#include "View/Widget/HeroFace.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"
#include "textures/TextureCache.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

constexpr const char* kFaceA = "Images/heroface/3.jpg";
constexpr const char* kFaceB = "Images/heroface/4.jpg";
constexpr const char* kGoodsIcon = "TarnholtUI/goods_ui/goodicon/good_icon_20001.jpg";
constexpr const char* kGoldIcon = ResourceName::Image::COMMON_RESOURCE_GOLD;

// The sizes matter to the expectations: the 50 x 40 of kFaceA gives different scales on the two
// axes, and the square kFaceB gives equal ones. kFaceA is also the picture of hero number 3, and
// kGoodsIcon that of goods 20001, which the tests refer to by number.
class Faces : public FacesFixture {
protected:
    void SetUp() override {
        FacesFixture::SetUp();
        addPicture(kFaceA, 50, 40);
        addPicture(kFaceB, 80, 80);
        addPicture(kGoodsIcon, 64, 64);
        addPicture(kGoldIcon, 32, 32);
        addPicture(HeroFace::kNoHeroIcon, 60, 60);
        addPicture(ResourceName::Image::RECRUIT_HERO_STAR, 18, 18);
        addPicture(ResourceName::Image::RECRUIT_HERO_STAR_BG, 18, 18);
    }
};

TEST_F(Faces, SetFaceOnAMissingFileKeepsThePictureAndItsTexture) {
    FaceBase* face = onStage(FaceBase::create());
    ASSERT_NE(face, nullptr);
    face->setFaceSize(engine::Size(100, 100));
    face->setFace(kFaceA);
    engine::Texture2D* shown = face->getFaceSprite()->getTexture();
    // No picture is registered under this name. The face must keep the old texture, its key and
    // its cache entry together; dropping only one would leave the sprite and the key disagreeing.
    face->setFace("Images/heroface/999.jpg");
    EXPECT_EQ(face->getFaceSprite()->getTexture(), shown);
    EXPECT_EQ(face->getFaceTextureKey(), kFaceA);
    EXPECT_TRUE(isCached(kFaceA));
}

// A plain face drops its texture from the cache in two cases: when another picture replaces it and
// when the face leaves its parent. TaskFace below differs for goods icons.
TEST_F(Faces, ThePictureIsReleasedWhenItChangesAndWhenTheFaceLeaves) {
    FaceBase* face = onStage(FaceBase::create());
    face->setFaceSize(engine::Size(100, 100));
    face->setFace(kFaceA);
    ASSERT_TRUE(isCached(kFaceA));
    face->setFace(kFaceB);
    EXPECT_FALSE(isCached(kFaceA));
    EXPECT_TRUE(isCached(kFaceB));
    // The face may be destroyed here, so only the cache is asked afterwards.
    face->removeFromParent();
    EXPECT_FALSE(isCached(kFaceB));
}

TEST_F(Faces, PicturesAreStretchedToTheFaceSize) {
    FaceBase* face = FaceBase::create();
    face->setFace(kFaceA);
    // Never sized: the picture is drawn at scale 0.
    EXPECT_EQ(face->getFaceSprite()->getScaleX(), 0.f);
    // Setting the size rescales the picture already shown: 100 / 50 = 2 across and 100 / 40 = 2.5
    // up, without keeping proportions. The border is stretched the same way, 100 / 80 = 1.25.
    face->setFaceSize(engine::Size(100, 100));
    EXPECT_FLOAT_EQ(face->getFaceSprite()->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(face->getFaceSprite()->getScaleY(), 2.5f);
    EXPECT_EQ(face->getSize(), engine::Size(100, 100));
    face->setBorder(kFaceB);
    EXPECT_FLOAT_EQ(face->getBorderSprite()->getScaleX(), 1.25f);
    EXPECT_EQ(face->getBorderSprite()->getLocalZOrder(), 2);
}

// Gray belongs to the face and not to the picture, so a picture set later is drawn with the same
// shader until gray is switched off. The shader names are compared with each other, so the test
// does not depend on what they are called.
TEST_F(Faces, GrayStaysAcrossANewPicture) {
    FaceBase* face = FaceBase::create();
    face->setFace(kFaceA);
    const std::string normal = face->getFaceSprite()->getShaderProgramName();
    face->setFaceGray(true);
    const std::string gray = face->getFaceSprite()->getShaderProgramName();
    EXPECT_NE(gray, normal);
    face->setFace(kFaceB);
    EXPECT_EQ(face->getFaceSprite()->getShaderProgramName(), gray);
    face->setFaceGray(false);
    EXPECT_EQ(face->getFaceSprite()->getShaderProgramName(), normal);
}

// A goods icon stays cached both when another icon replaces it and when the face leaves, whereas
// the gold icon is released on leaving. Releasing a goods icon here would take it from other
// widgets showing the same file.
TEST_F(Faces, TaskFaceNeverReleasesAGoodsIconOthersShare) {
    TaskFace* face = onStage(TaskFace::create());
    face->setFaceSize(engine::Size(64, 32));
    face->refresh(TaskFace::kGoodsIconType, 20001);
    EXPECT_EQ(face->getFaceTextureKey(), kGoodsIcon);
    // Kept proportions: min(64 / 64, 32 / 64).
    EXPECT_FLOAT_EQ(face->getFaceSprite()->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(face->getFaceSprite()->getScaleY(), 0.5f);
    face->refresh(1, 1); // a gold resource icon
    EXPECT_EQ(face->getFaceTextureKey(), kGoldIcon);
    EXPECT_TRUE(isCached(kGoodsIcon));
    face->removeFromParent();
    EXPECT_FALSE(isCached(kGoldIcon));

    // A second face leaves while it still shows the goods icon; the first had already changed to
    // gold by then.
    TaskFace* goodsFace = onStage(TaskFace::create());
    goodsFace->refresh(TaskFace::kGoodsIconType, 20001);
    goodsFace->removeFromParent();
    EXPECT_TRUE(isCached(kGoodsIcon));
}

TEST_F(Faces, FlagFaceShowsTheIconOfItsIdTintedWithTheIconColour) {
    const std::string icon = UnionUtil::getUnionFlagIcon(5);
    addPicture(icon, 40, 40);
    // The five parts have different values, so a field packed or read in the wrong place shows up
    // as a wrong icon or colour.
    UnionFlagParts parts;
    parts.style = 3;
    parts.firstColor = 1;
    parts.secondColor = 2;
    parts.icon = 5;
    parts.iconColor = 7;
    FlagFace* flag = FlagFace::create();
    flag->refreshByFlagId(UnionUtil::packFlagId(parts));
    EXPECT_EQ(flag->getFaceTextureKey(), icon);
    EXPECT_EQ(flag->getFaceSprite()->getColor(), UnionUtil::getUnionFlagColor(7));
    EXPECT_EQ(flag->getIcon(), 5);
    EXPECT_EQ(flag->getColour(), 7);
}

// A count passed to setStar and the number of full stars expected for it.
struct StarCase {
    int star;
    int full;
};

TEST_F(Faces, HeroStarsFillUpToTheCountAndOutOfRangeCountsShowNone) {
    HeroFace* hero = HeroFace::create();
    ASSERT_NE(hero, nullptr);
    // 6 is not cut down to 5 but shows none. It follows 5 on the same widget, so the full stars
    // from the step before must be cleared too.
    const StarCase cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 0}, {-1, 0}};
    for (const StarCase& c : cases) {
        hero->setStar(c.star);
        for (int i = 0; i < HeroFace::kStarCount; ++i)
            EXPECT_EQ(hero->getStarImage(i)->getTextureFile(),
                      i < c.full ? ResourceName::Image::RECRUIT_HERO_STAR : ResourceName::Image::RECRUIT_HERO_STAR_BG)
                << "stars " << c.star << ", image " << i;
    }
}

TEST_F(Faces, HeroFaceWithoutANumberShowsThePlaceholderAndScalesAsAWhole) {
    HeroFace* hero = HeroFace::create();
    // Number 0 selects the placeholder. Two stars fill images 0 and 1, so image 2 is the first
    // empty one.
    hero->refresh(0, 2);
    EXPECT_EQ(hero->getFace()->getFaceTextureKey(), HeroFace::kNoHeroIcon);
    EXPECT_EQ(hero->getStarImage(1)->getTextureFile(), ResourceName::Image::RECRUIT_HERO_STAR);
    EXPECT_EQ(hero->getStarImage(2)->getTextureFile(), ResourceName::Image::RECRUIT_HERO_STAR_BG);
    // The inner face fills the layout's 100 x 100 face panel.
    EXPECT_EQ(hero->getFace()->getFaceSize(), engine::Size(100, 100));

    // The smaller ratio applies to both axes: min(60 / 120, 60 / 150) = 0.4.
    hero->refresh(3, 5, engine::Size(60, 60)); // the layout is 120 x 150
    EXPECT_EQ(hero->getFace()->getFaceTextureKey(), kFaceA);
    EXPECT_FLOAT_EQ(hero->getScaleX(), 0.4f);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 0.4f);

    hero->setShowStar(false);
    EXPECT_FALSE(hero->getStarPanel()->isEnabled());
    // Setting a count must not bring back a star panel that was switched off.
    hero->setStar(3);
    EXPECT_FALSE(hero->getStarPanel()->isEnabled());
}

// Cuts two frames of different sizes from one sheet and names them by level: type 6 uses
// market_5.png from level 5 up and market_1.png below, and other types have no icon. If the sheet
// does not load, the fatal check ends SetUp and the test body is not run.
class BuildingFaces : public Faces {
protected:
    void SetUp() override {
        Faces::SetUp();
        addPicture("sheet.png", 1024, 1024);
        engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("sheet.png");
        ASSERT_NE(sheet, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 610, 442)), "market_5.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 593, 357)), "market_1.png");
        BuildingFace::iconNamer.install([](int type, int level) {
            return type == 6 ? std::string(level >= 5 ? "market_5.png" : "market_1.png") : std::string();
        });
    }
};

// The anchor is a pixel of the frame divided by the frame's size, (434, 280) in 610 x 442. Placing
// that anchor at half the face size, (152.5, 150), puts the pixel in the middle, whatever the
// picture's own centre is.
TEST_F(BuildingFaces, TheLevelRecordPutsTheAnchorPixelInTheMiddle) {
    BuildingFace* face = BuildingFace::create();
    face->setFaceSize(engine::Size(305, 300));
    face->refresh(6, 5);
    engine::Sprite* sprite = face->getSprite();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 434.f / 610.f);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, 280.f / 442.f);
    EXPECT_EQ(sprite->getPosition(), engine::Point(152.5f, 150));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.5f); // min(305 / 610, 300 / 442)

    // Level 4 falls back to the market_1.png frame, so both the anchor pixel and the width it is
    // divided by change.
    face->refresh(6, 4);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 426.f / 593.f);

    // An unknown building hides the sprite but leaves the type and level from the last valid
    // refresh.
    face->refresh(-1, 0);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(face->getBuildingType(), 6);
    EXPECT_EQ(face->getLevel(), 4);
}

TEST_F(Faces, GoodsFaceOpensTheDescriptionFromItsCentre) {
    GoodsFace::Description opened;
    int opens = 0;
    // Takes the place of the real opener, so the test can count the calls and look at what was
    // passed.
    GoodsFace::descriptionOpener.install([&](const GoodsFace::Description& d) {
        opened = d;
        ++opens;
    });
    GoodsFace* face = GoodsFace::create();
    ASSERT_NE(face, nullptr);
    gameScene()->getOverlayLayer()->addWidget(face); // widgets take touches through a UI layer
    face->setPosition(engine::Point(100, 200));
    face->refresh("Axe", "Sharp", "", 4, 20001, false);
    EXPECT_EQ(face->getIcon()->getTextureFile(), kGoodsIcon);
    step();
    tapWidget(face->getIcon());
    // Fatal, because without a call `opened` would hold only its defaults.
    ASSERT_EQ(opens, 1);
    EXPECT_EQ(opened.name, "Axe");
    EXPECT_EQ(opened.ownCount, 4);
    EXPECT_EQ(opened.goodsId, 20001);
    EXPECT_EQ(opened.kind, GoodsFace::kKindGoods);
    // The face stands at (100, 200), and the origin lies 50 further on each axis.
    EXPECT_EQ(opened.origin, engine::Point(150, 250));

    face->refreshSpin("Spin", "", "", 3);
    EXPECT_EQ(face->getKind(), 3);
    // With touch off the second tap must not reach the opener, so the count stays at 1.
    face->setTouch(false);
    tapWidget(face->getIcon());
    EXPECT_EQ(opens, 1);
}

// One row is reused for population, a gift, experience and goods, so each call must also undo what
// the one before it showed. The names come from the strings loaded here, and the argument type
// chooses the prepareShow overload: a resource, a plain number for experience, or goods.
TEST_F(Faces, GoodsRowsShowPopulationGiftsAndExperience) {
    loadStrings(R"({"resource_name_people":"People","resource_name_food":"Food","gather_goods_exp":"Experience",
                    "union_ui_union_gift_list":["Wood box","Bronze box"]})");
    GetGoodsItem* row = GetGoodsItem::create();
    ASSERT_NE(row, nullptr);
    MemResourceGood people;
    people.type = 6;
    people.count = 12;
    row->prepareShow(0, &people);
    EXPECT_TRUE(row->getPopulationImage()->isEnabled());
    EXPECT_FALSE(row->getIcon()->isEnabled());
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "People");
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "x12");

    // Gift 2 is the second entry of the list, so gifts count from 1. The icon comes back and the
    // population image goes.
    row->prepareShowGift(0, 2);
    EXPECT_FALSE(row->getPopulationImage()->isEnabled());
    EXPECT_TRUE(row->getIcon()->isEnabled());
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Bronze box");
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "x1");

    row->prepareShow(0, 250);
    EXPECT_EQ(row->getNameLabel()->getStringValue(), "Experience");
    EXPECT_EQ(row->getCountLabel()->getStringValue(), "x250");

    MemGood axe;
    axe.gid = 20001;
    axe.name = "Axe";
    axe.count = 2;
    row->prepareShow(0, &axe);
    EXPECT_EQ(row->getIcon()->getTextureFile(), kGoodsIcon);
    EXPECT_EQ(row->getGoods().name, "Axe");

    // The clone must be a GetGoodsItem again, but it starts with an empty name instead of the
    // row's "Axe".
    auto* copy = dynamic_cast<GetGoodsItem*>(row->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getNameLabel()->getStringValue(), "");
}

} // namespace
} // namespace varnhelm::test
