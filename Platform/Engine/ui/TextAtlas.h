/*
 * Declares a widget that keeps the arguments of its last setProperty call beside the label built
 * from them, so that a clone can build its own label. setStringValue changes the text alone and
 * keeps the map.
 */
#pragma once
// Text drawn from a character-map image, (length × item width, item height).

#include "ui/Widget.h"

namespace engine {
class LabelAtlas;
}

namespace engine::ui {

class TextAtlas : public Widget {
public:
    ENGINE_CREATE_FUNC(TextAtlas)
    TextAtlas();
    ~TextAtlas() override;
    std::string getDescription() const override { return "LabelAtlas"; }

    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setStringValue(const std::string& value);
    const std::string& getStringValue() const { return m_stringValue; }
    LabelAtlas* getLabelAtlasRenderer() const { return m_renderer; }
    Node* getVirtualRenderer() override;

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    // Null until setProperty creates a label, and again after a failed load.
    LabelAtlas* m_renderer = nullptr;
    std::string m_stringValue;
    std::string m_charMapFile;
    int m_itemWidth = 0;
    int m_itemHeight = 0;
    // Only its first byte is used.
    std::string m_startCharMap;
};

} // namespace engine::ui
