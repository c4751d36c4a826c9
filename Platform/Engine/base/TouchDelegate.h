#pragma once
// The two kinds of touch handler. A targeted handler claims single touches by returning true
// from onTouchBegan and then gets their later events; a standard handler gets every touch
// that no swallowing claimer took, several at once.

#include <vector>

namespace engine {

class Node;
class Touch;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    // Targeted.
    virtual bool onTouchBegan(Touch* touch) { (void)touch; return false; }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }

    // Standard.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) { (void)touches; }

    // The node that stands for this handler on stage, so ties in priority go topmost first.
    virtual Node* getTouchNode() { return nullptr; }
};

} // namespace engine
