#pragma once
// Face, requirement-panel and text-field tests: the overlay fixture (game scene, fresh asset
// copy, pictures on demand, string tables) plus a headless native text editor on the Java side.

#include <string>
#include <vector>

#include "Java/JavaValue.h"
#include "Overlays/OverlayFixture.h"
#include "common/LayoutPathWatch.h"

namespace varnhelm::test {

// Plays the Java editor: records what it is asked and answers through the native callbacks.
class FakeNativeEditor {
public:
    struct Shown {
        int left = 0, top = 0, width = 0, height = 0;
        std::string text;
        bool multiLine = false;
        int alignment = 0, maxLength = 0, filter = 0, fontSize = 0, fontColor = 0, option = 0;
        int hintA = 0, hintB = 0;
    };

    // Registers the three static methods of the editor class.
    void install();
    // The player types: the editor reports its text and its height in pixels.
    static void type(const std::string& text, int heightPixels = 0);
    // The player closes the editor on the Java side.
    static void closeFromJava();

    bool open = false;
    std::vector<Shown> shown;
    std::vector<std::string> replacedTexts;
    int hideCalls = 0;
};

class FacesFixture : public OverlayFixture {
protected:
    LayoutPathWatch layoutPaths;

    void SetUp() override;
    void TearDown() override;

    // Puts a widget on the running game scene so that it enters the stage.
    template <class T> T* onStage(T* widget) {
        if (widget) gameScene()->addChild(widget);
        return widget;
    }
    // The full path the texture cache keys a picture of the asset root by.
    std::string cacheKey(const std::string& name) const { return assetRoot + name; }
    bool isCached(const std::string& name) const;

    FakeNativeEditor editor;
};

} // namespace varnhelm::test
