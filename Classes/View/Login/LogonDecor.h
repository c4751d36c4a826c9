#pragma once
// What the logon and loading scenes share on screen: the background and title pictures on the
// game layer, and the version label.

namespace engine {
class Node;
class Label;
} // namespace engine

namespace LogonDecor {

// The background (z-order -1, centred) and the title (z-order 0); a missing picture is logged.
void addPictures(engine::Node* gameLayer);
// Left-aligned at (10, 1250), size 20, white, shadowed: the app's version name.
engine::Label* createVersionLabel();

} // namespace LogonDecor
