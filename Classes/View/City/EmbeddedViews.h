#pragma once
// The pieces of other features that the city's screens embed: the bottom bar's progress panel
// and chat strip, the world map's ground and top bar. The app installs the makers; while none is
// installed the screen goes without the piece, as when a piece cannot be made.

#include "Base/Hook.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

class ProgressPanelBase;

namespace EmbeddedViews {

extern Hook<ProgressPanelBase*()> makeProgressPanel;
extern Hook<engine::ui::Widget*()> makeChatBar;
// A world ground centred on the city (id y * 1000 + x).
extern Hook<engine::Node*(int cityId)> makeWorldGround;
// A world top bar filled from the store, showing the city's tile and then the tile the ground
// (when it is a world ground) moves to.
extern Hook<engine::ui::Widget*(int cityId, engine::Node* ground)> makeWorldTopBar;

} // namespace EmbeddedViews
