#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Util/ResourceName.h"

namespace {

using namespace ResourceName;

struct Named {
    const char* name;
    const char* value;
};

struct Animation {
    const char* name;
    const char* const* frames;
    int length;
};

#define RN_IMAGE(name, value) {#name, Image::name},
const Named kImages[] = {
#include "Util/ResourceNameImage.inc"
};
#undef RN_IMAGE
#define RN_FRAME(name, value) {#name, Frame::name},
const Named kFrames[] = {
#include "Util/ResourceNameFrame.inc"
};
#undef RN_FRAME
#define RN_PLIST(name, value) {#name, Plist::name},
const Named kPlists[] = {
#include "Util/ResourceNamePlist.inc"
};
#undef RN_PLIST
#define RN_STRKEY(name, value) {#name, StrKey::name},
const Named kStrKeys[] = {
#include "Util/ResourceNameStrKey.inc"
};
#undef RN_STRKEY
#define RN_FRAMES(name, ...) {#name, Frames::name, Frames::name##_LEN},
const Animation kAnimations[] = {
#include "Util/ResourceNameFrames.inc"
};
#undef RN_FRAMES

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The file name without directory and extension, upper-cased.
std::string constantNameOf(const std::string& path) {
    std::string file = path.substr(path.rfind('/') + 1);
    const std::size_t dot = file.rfind('.');
    if (dot != std::string::npos) file.erase(dot);
    return upper(file);
}

bool endsWith(const std::string& text, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

TEST(ResourceName, ArcherAttackHoldsItsTenFramesInOrder) {
    ASSERT_EQ(Frames::ARCHER_ATTACK_LEN, 10);
    for (int i = 0; i < Frames::ARCHER_ATTACK_LEN; ++i) {
        EXPECT_STREQ(Frames::ARCHER_ATTACK[i], ("archer_attack_" + std::to_string(i + 1) + ".png").c_str());
    }
}

TEST(ResourceName, ArraysCountFromTheirMarkedStart) {
    EXPECT_EQ(Frames::INCITY_WATERFALL_LEN, 15);
    EXPECT_STREQ(Frames::INCITY_WATERFALL[0], "incity_waterfall_00.png");
    EXPECT_STREQ(Frames::INCITY_WATERFALL[14], "incity_waterfall_14.png");
    EXPECT_STREQ(Frames::TILE_FIRE[0], "tile_fire_0.png");
    EXPECT_EQ(Frames::TILE_FIRE_LEN, 12);
    EXPECT_STREQ(Frames::WORLD_TILE_LAKE_SHINE[23], "world_tile_lake_shine_24.jpg");
    EXPECT_EQ(Frames::UNION_FLAG_WORLD14_LEN, 7);
    EXPECT_EQ(Frames::COMMON_UI_ICON_LOADING_LEN, 10);
    EXPECT_STREQ(Frames::COMMON_UI_ICON_LOADING[0], Frame::COMMON_UI_ICON_LOADING_1);
}

TEST(ResourceName, EveryArrayElementIsTheFrameConstantOfItsName) {
    std::map<std::string, std::string> frames;
    for (const Named& frame : kFrames) frames[frame.name] = frame.value;
    EXPECT_EQ(sizeof(kAnimations) / sizeof(kAnimations[0]), 208u);
    for (const Animation& animation : kAnimations) {
        ASSERT_GT(animation.length, 0) << animation.name;
        for (int i = 0; i < animation.length; ++i) {
            const std::string element = animation.frames[i];
            const auto found = frames.find(constantNameOf(element));
            ASSERT_NE(found, frames.end()) << animation.name << "[" << i << "] " << element;
            EXPECT_EQ(found->second, element) << animation.name;
            EXPECT_EQ(found->first.rfind(std::string(animation.name) + "_", 0), 0u) << animation.name << " " << element;
        }
    }
}

TEST(ResourceName, GoodIconHoldsGoodsIdsInAscendingOrder) {
    ASSERT_EQ(Frames::GOOD_ICON_LEN, 143);
    EXPECT_STREQ(Frames::GOOD_ICON[0], "good_icon_2.jpg");
    EXPECT_STREQ(Frames::GOOD_ICON[142], "good_icon_999902.jpg");
    long previous = 0;
    for (int i = 0; i < Frames::GOOD_ICON_LEN; ++i) {
        const long id = std::strtol(Frames::GOOD_ICON[i] + std::strlen("good_icon_"), nullptr, 10);
        EXPECT_GT(id, previous) << Frames::GOOD_ICON[i];
        previous = id;
    }
}

TEST(ResourceName, ConstantNamesAreTheirFileNamesUpperCased) {
    for (const Named& image : kImages) {
        EXPECT_EQ(constantNameOf(image.value), image.name);
        const std::string value = image.value;
        EXPECT_TRUE(endsWith(value, ".png") || endsWith(value, ".jpg")) << value;
        EXPECT_NE(value.find('/'), std::string::npos) << value;
    }
    for (const Named& frame : kFrames) {
        EXPECT_EQ(constantNameOf(frame.value), frame.name);
        EXPECT_EQ(std::string(frame.value).find('/'), std::string::npos) << frame.value;
    }
    for (const Named& key : kStrKeys) EXPECT_EQ(upper(key.value), key.name);
}

TEST(ResourceName, SheetsLieUnderImagesAndNameTheirTexture) {
    EXPECT_EQ(sizeof(kPlists) / sizeof(kPlists[0]), 27u);
    for (const Named& plist : kPlists) {
        const std::string value = plist.value;
        EXPECT_EQ(value.rfind("Images/", 0), 0u) << value;
        EXPECT_TRUE(endsWith(value, ".plist")) << value;
        EXPECT_EQ(constantNameOf(value), plist.name);
    }
    EXPECT_STREQ(Plist::COMMON_MISC, "Images/common_misc.plist");
    EXPECT_STREQ(Image::COMMON_MISC, "Images/common_misc.png");
    EXPECT_STREQ(Plist::FIRE_NEW1, "Images/Particles/fire_new1.plist");
    EXPECT_STREQ(Image::COMMON_UI_BACK, "TarnholtUI/common_ui/common_ui_back.jpg");
    EXPECT_STREQ(StrKey::ARMY_TROOPORDER_TXT_DISPATCH, "army_trooporder_txt_dispatch");
}

} // namespace
