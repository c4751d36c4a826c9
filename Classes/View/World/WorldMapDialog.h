/*
 * Declares the touch layer that draws the map and the dialog that frames it. The dialog hands the
 * layer its size and the viewed tile, and the layer reports a click only through an event, so it
 * needs no pointer back. The node pointers are plain references to children kept alive by the
 * scene tree, while the three delayed actions are retained by the layer itself.
 */
#pragma once
// The overview of the whole world: the player's cities, the capitals with their owners' names,
// union colours and flags, and a marker at the viewed tile. The picture is dragged, zoomed by a
// double tap, and a single tap (on a capital or on any point) centres the world map there.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Service/LogicTriggerEvent.h"
#include "2d/Layer.h"

class AppMessage;
class TriggerArgs;

namespace engine {
class Action;
class ClippingNode;
class Sprite;
} // namespace engine

class MapSprite : public engine::Layer {
public:
    static constexpr float kClipSize = 660.f;
    // Screen position of the view's lower left corner. Tap conversion subtracts it, so it must
    // agree with where the layout puts the panel.
    static constexpr float kViewOriginX = 30.f;
    static constexpr float kViewOriginY = 348.f;
    static constexpr int kWorldSize = 500;
    static constexpr int64_t kDoubleTapMillis = 299;
    static constexpr float kDoubleTapDistance = 49.f;
    // A finger that ends farther than this from its start, on either axis, has dragged and picks
    // no tile.
    static constexpr float kTapSlop = 9.f;
    // Only this many entries from the front of the city list are tested for a touch.
    static constexpr int kMostCapitals = 13;

    // One drawn capital. x and y are unscaled picture units, so they hold at any zoom; the sprite
    // belongs to the picture node.
    struct cityInfo {
        std::string name;
        float x = 0.f;
        float y = 0.f;
        int cid = 0;
        int province = 0;
        engine::Sprite* picture = nullptr;
    };

    ENGINE_CREATE_FUNC(MapSprite)
    ~MapSprite() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void prepareShow(float height, float width, int curX, int curY, int viewX, int viewY);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void dealBorder(engine::Point& offset) const;
    bool touchInCity(const engine::Point& picturePoint, int index) const;
    // Milliseconds of the monotonic clock, never 0.
    static int64_t secondNow();
    void mClick();
    void mScale();
    void mScaleToOri();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch*) override {}

    void setTouchesOn(bool on) { m_touchOn = on; }
    bool areTouchesOn() const { return m_touchOn; }
    bool isDoubleTap() const { return m_doubleTap; }
    int getTouchedCity() const { return m_touchedCity; }
    const std::vector<cityInfo>& getCities() const { return m_cities; }
    engine::Sprite* getPicture() const { return m_picture; }
    engine::Sprite* getMarker() const { return m_marker; }
    engine::ClippingNode* getClip() const { return m_clip; }
    float getFitScaleX() const { return m_fitX; }
    // The point of a tile on the picture.
    engine::Point pointOfTile(int x, int y) const;

private:
    static void restart(engine::Node* node, engine::Action* action);

    engine::ClippingNode* m_clip = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::Sprite* m_marker = nullptr;
    // Unscaled picture size. init replaces it with a value above 0, as the fit scales divide by
    // it.
    float m_width = 1.f;
    float m_height = 1.f;
    // The scale in force, or the one a running zoom is heading for.
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    // The scale at which the whole picture fills the view; a second double tap returns to it.
    float m_fitX = 1.f;
    float m_fitY = 1.f;
    // Where the picture lies in the layer, or will lie when a running zoom ends.
    engine::Point m_offset;
    float m_viewWidth = 0.f;
    float m_viewHeight = 0.f;
    engine::Point m_previousBegin;
    engine::Point m_begin;
    // Start of the last touch that may open a double tap; 0 means there is none.
    int64_t m_previousBeginTime = 0;
    bool m_doubleTap = false;
    bool m_touchOn = false;
    // Counts from 1 into m_cities; 0 when the touch hit no capital.
    int m_touchedCity = 0;
    float m_worldX = 0.f;
    float m_worldY = 0.f;
    engine::Point m_picked;
    engine::Action* m_clickLater = nullptr;
    engine::Action* m_scaleLater = nullptr;
    engine::Action* m_scaleBackLater = nullptr;
    std::vector<cityInfo> m_cities;
};

class WorldMapDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(WorldMapDialog)
    static constexpr int kDialogType = -171;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_world_map_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void prepareShowWith(const BundleData& args) override;
    void prepareShow(int curX, int curY, int viewX, int viewY);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    MapSprite* getMapSprite() const { return m_map; }
    engine::ui::Widget* getCloseButton() const { return m_close; }

private:
    engine::ui::Widget* m_panel = nullptr;
    engine::ui::Widget* m_close = nullptr;
    MapSprite* m_map = nullptr;
};
