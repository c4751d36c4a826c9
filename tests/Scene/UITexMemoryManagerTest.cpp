// Texture memory of the UI images: the image list, use counting by dialogs, and shrinking.

#include <set>

#include "Scene/SceneFixture.h"

#include "Core/UITexMemoryManager.h"
#include "platform/Image.h"
#include "textures/TextureCache.h"
#include "ui/ImageView.h"

namespace varnhelm::test {
namespace {

class UITexMemory : public SceneFixture {
protected:
    UITexMemoryManager* manager() { return UITexMemoryManager::getInstance(); }

    // A cached RGBA8888 texture of the given size in KiB (256 pixels wide).
    engine::Texture2D* cacheTexture(const std::string& name, int kib) {
        // A row of 256 pixels at 4 bytes is 1024 bytes, so the height in rows equals the size in
        // KiB: 1024 gives 1 MiB. The cast makes the product a size_t from the first factor on.
        std::vector<unsigned char> pixels(static_cast<std::size_t>(256) * kib * 4);
        engine::Image* image = engine::Image::create();
        image->initWithRawData(pixels.data(), pixels.size(), 256, kib);
        return engine::TextureCache::getInstance()->addImage(image, name);
    }

    // As many dialogs as uses take a reference to the texture while they are built.
    void useInDialogs(engine::Texture2D* texture, int uses) {
        // A use is a gain in references between the two manager calls, so the retain has to sit
        // between them. The release afterwards leaves the texture as free to go as before, with
        // only its use count raised. With uses at 0 the manager is not called.
        for (int i = 0; i < uses; ++i) {
            manager()->onDialogBeforeInit();
            texture->retain();
            manager()->onDialogEnter();
            texture->release();
        }
    }

    void listImages(const std::string& json) {
        provideAsset(UITexMemoryManager::kUIImageListFile, json);
        manager()->scanUIImages(this, &UITexMemory::onScanned);
    }
public:
    // Public because the tests, which are derived classes, name it as &UITexMemory::onScanned, and
    // a protected member cannot be named that way through the base.
    void onScanned() { ++scans; }

protected:
    int scans = 0;
};

struct Tex {
    std::string name;
    int kib;
    int uses;
    bool held = false;   // a widget still shows it
    // Whether the name is in the image list given to the manager. An unlisted texture is in the
    // cache but is neither counted nor removed.
    bool listed = true;
};

struct ShrinkCase {
    const char* name;
    std::vector<Tex> textures;
    // The complete set expected to be left, so a texture that stays wrongly fails the row just as
    // a missing one does.
    std::set<std::string> survivors;
};

std::vector<Tex> mebibytes(const std::string& prefix, int count, int firstUses) {
    std::vector<Tex> textures;
    // Use counts rise with the index, so among these textures of 1 MiB the lowest index is the
    // first to go.
    for (int i = 0; i < count; ++i) textures.push_back({prefix + std::to_string(i), 1024, firstUses + i});
    return textures;
}

// Appends the lists in argument order. Callers must spell out std::vector<Tex>, because a bare
// braced list gives the template nothing to deduce a type from.
template <class... Lists> std::vector<Tex> join(Lists... lists) {
    std::vector<Tex> all;
    (all.insert(all.end(), lists.begin(), lists.end()), ...);
    return all;
}

// Shrinking starts only above 8 MiB and then goes on down to 4 MiB. Nine textures of 1 MiB used 1
// to 9 times lose t0 to t4; exactly eight lose none. A held texture still counts towards the
// total, so in its row t0 to t4 go and 4 MiB remain with it among them.
TEST_F(UITexMemory, ClosingADialogShrinksTexturesOverTheLimitLeastValuableFirst) {
    // With "big" unused, 9 MiB falls to 6 when it goes, then t0 and t1 bring it to 4. For "many",
    // 4194304 bytes times 600 is 2516582400, above the signed 32-bit maximum of 2147483647; a
    // wrapped product would be negative and send it out first. In the last row only the 7 listed
    // MiB count, though 9 are cached.
    const ShrinkCase cases[] = {
        {"9 MiB: the smallest size x use go until 4 MiB remain", mebibytes("t", 9, 1), {"t5", "t6", "t7", "t8"}},
        {"8 MiB exactly: nothing goes", mebibytes("t", 8, 1), {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7"}},
        {"a held texture survives though it is the smallest",
         join(std::vector<Tex>{{"held", 1024, 0, true}}, mebibytes("t", 8, 1)),
         {"held", "t5", "t6", "t7"}},
        {"never used goes before used, whatever the size",
         join(std::vector<Tex>{{"big", 3072, 0}}, mebibytes("t", 6, 1)),
         {"t2", "t3", "t4", "t5"}},
        {"size x use beyond 32 bits still ranks last",
         {{"many", 4096, 600}, {"once", 4096, 1}, {"small", 1024, 1}},
         {"many"}},
        {"unlisted textures are not counted",
         join(mebibytes("t", 7, 1), std::vector<Tex>{{"other0", 1024, 0, false, false}, {"other1", 1024, 0, false, false}}),
         {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "other0", "other1"}},
    };
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TextureCache::getInstance()->removeAllTextures();
        // Starts the row with no use counts and no finished scan. Without it the manager would
        // ignore the list given below, as it accepts only one.
        manager()->init();
        std::vector<std::string> listed;
        for (const Tex& t : c.textures) {
            if (t.listed) listed.push_back(t.name);
        }
        manager()->onScanUIImageComplete(listed);
        std::vector<engine::Texture2D*> held;
        for (const Tex& t : c.textures) {
            engine::Texture2D* texture = cacheTexture(t.name, t.kib);
            useInDialogs(texture, t.uses);
            if (t.held) {
                // The extra reference stands for a widget that shows the texture, and it is what
                // keeps the manager from removing it. It is given back only after the survivors
                // have been checked.
                texture->retain();
                held.push_back(texture);
            }
        }
        // The only call in the row that shrinks, so the decision is made with all textures cached
        // and all uses counted.
        manager()->onDialogExit();
        std::set<std::string> left;
        for (const Tex& t : c.textures) {
            if (engine::TextureCache::getInstance()->textureForKey(t.name)) left.insert(t.name);
        }
        EXPECT_EQ(left, c.survivors);
        for (engine::Texture2D* texture : held) texture->release();
    }
}

TEST_F(UITexMemory, ADialogThatShowsAListedImageCountsOneUse) {
    const std::string icon = "TarnholtUI/ui_test_icon.png";
    manager()->onScanUIImageComplete({icon, "TarnholtUI/unused.png"});
    // The lambda takes the place of TestDialog::init(), so it calls the base init and build()
    // itself. The image is loaded while the dialog is being built, so its new reference counts as
    // this dialog's use.
    TestDialog* dialog = engine::createWithInit<TestDialog>([&](TestDialog* d) {
        if (!d->BaseDialog::init() || !d->build()) return false;
        engine::ui::ImageView* image = engine::ui::ImageView::create();
        image->loadTexture(icon);
        d->addChild(image);
        return true;
    });
    ASSERT_NE(dialog, nullptr);
    view()->showDialog(dialog);
    EXPECT_EQ(manager()->getStatistics(icon)->useCount, 1);
    EXPECT_EQ(manager()->getStatistics("TarnholtUI/unused.png")->useCount, 0);
    // A second dialog built while the first still shows the image gains no reference to it.
    view()->showDialog(TestDialog::create(-2));
    EXPECT_EQ(manager()->getStatistics(icon)->useCount, 1);
}

TEST_F(UITexMemory, TheImageListIsReadOnceAndItsListenerCalledOnce) {
    // Of the four entries two are tracked: the repeated a.png counts once and the number 7 is
    // skipped.
    listImages(R"(["a.png", "b.png", "a.png", 7])");
    EXPECT_TRUE(manager()->isUIImagesScanned());
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(manager()->getTrackedCount(), 2u);

    provideAsset(UITexMemoryManager::kUIImageListFile, R"(["c.png"])");
    manager()->scanUIImages(this, &UITexMemory::onScanned);
    // Once a list has been taken, neither another scan nor a direct completion changes it. The
    // listener given with the second scan is not called either, so scans stays at 1.
    manager()->onScanUIImageComplete({"d.png"});
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(manager()->getTrackedCount(), 2u);
    EXPECT_EQ(manager()->getStatistics("c.png"), nullptr);
}

TEST_F(UITexMemory, AMissingOrBrokenListLeavesItEmptyAndStillCallsTheListener) {
    struct Case {
        const char* name;
        const char* content; // null: no file
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"not json", "[\"a.png\""}, Case{"not a list", "{\"a\":1}"}}) {
        SCOPED_TRACE(c.name);
        // Clears the scanned state; otherwise the second and third rows would return without
        // reading anything.
        manager()->init();
        scans = 0;
        // The log is emptied too, so that the message from the "missing" row cannot be found in
        // the rows after it.
        logs().clear();
        if (c.content) {
            provideAsset(UITexMemoryManager::kUIImageListFile, c.content);
        } else {
            provideAsset("other.json", "[]");
        }
        testing::internal::CaptureStdout();
        manager()->scanUIImages(this, &UITexMemory::onScanned);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(scans, 1);
        EXPECT_TRUE(manager()->isUIImagesScanned());
        EXPECT_EQ(manager()->getTrackedCount(), 0u);
        EXPECT_EQ(out, "") << "the library prints only through the log";
        // The read error is logged only when the file is missing. Content that is broken or not a
        // list also leaves nothing tracked, but without this message.
        EXPECT_EQ(logs().contains("read json fileTarnholtUI/cfg_uiimages.json error!"), !c.content);
    }
}

TEST(UITexBytes, BitsPerPixelTimesPixelsOverEight) {
    struct Case {
        engine::Texture2D::PixelFormat format;
        int w, h;
        int64_t bytes;
    };
    // Worked out: 1024 x 1024 x 32 / 8 is 4194304, 3 x 3 x 16 / 8 is 18, and 5 x 3 x 8 / 8 is 15.
    // The last row has 2^30 pixels of 4 bytes, which is 2^32 bytes, so the product must be formed
    // in 64 bits.
    for (const Case& c : {Case{engine::Texture2D::PixelFormat::RGBA8888, 1024, 1024, 4194304},
                          Case{engine::Texture2D::PixelFormat::RGB565, 3, 3, 18},
                          Case{engine::Texture2D::PixelFormat::A8, 5, 3, 15},
                          Case{engine::Texture2D::PixelFormat::RGBA8888, 65536, 16384, int64_t{4} << 30}}) {
        engine::Texture2D texture;
        texture.initWithSize(c.w, c.h);
        texture.setPixelFormat(c.format);
        EXPECT_EQ(UITexMemoryManager::getTextureBytes(&texture), c.bytes);
    }
    // A null texture counts as 0 bytes, so callers need no check of their own.
    EXPECT_EQ(UITexMemoryManager::getTextureBytes(nullptr), 0);
}

} // namespace
} // namespace varnhelm::test
