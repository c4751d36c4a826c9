#pragma once
// The node tree: what would be drawn, with the geometry, order, appearance and life cycle
// that tests read back.

#include <string>
#include <vector>

#include "2d/ProgramName.h"
#include "base/Macros.h"
#include "base/Ref.h"
#include "base/SchedulerTypes.h"
#include "math/AffineTransform.h"
#include "math/Color.h"
#include "math/Geometry.h"

namespace engine {

class Action;
class ActionManager;
struct ActionEntry;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)

    Node();
    ~Node() override;
    virtual bool init();

    // ---- tree ----
    // Retains the child; z and tag default to the child's own.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Cleanup stops the actions and timers of the whole removed subtree.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // In order of addition.
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    // First match among the direct children.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return m_parent; }
    virtual void setParent(Node* parent) { m_parent = parent; }

    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    virtual void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // ---- order ----
    virtual void setLocalZOrder(int z);
    virtual void setZOrder(int z) { setLocalZOrder(z); }
    int getLocalZOrder() const { return m_localZOrder; }
    int getZOrder() const { return m_localZOrder; }
    virtual void reorderChild(Node* child, int localZOrder);
    // Sorts the draw order by (local z, arrival); getChildren keeps the order of addition.
    virtual void sortAllChildren();
    // Children in draw order (ascending z, then arrival); hits go through it in reverse.
    const std::vector<Node*>& getChildrenInDrawOrder();
    // Moves the node within its parent's draw order.
    void setOrderOfArrival(unsigned int order);
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }
    static unsigned int nextOrderOfArrival();
    static void resetOrderOfArrivalCounter();
    // Changes whenever a child list or a draw order in this node's subtree changes, so a
    // node that keeps a list of its descendants knows when to make it again. Revisions are
    // stamps unique across all nodes: a new node never shows one an old node had.
    unsigned long long getTreeRevision() const { return m_treeRevision; }

    // ---- geometry ----
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const { *x = m_position.x; *y = m_position.y; }
    virtual void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    virtual void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    Point getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful when both are equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise positive. Setting the rotation sets both rotationX and rotationY.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationX; }
    virtual void setRotationX(float degrees);
    virtual void setRotationY(float degrees);
    float getRotationX() const { return m_rotationX; }
    float getRotationY() const { return m_rotationY; }

    // Stored only: nothing here skews or uses depth.
    virtual void setSkewX(float degrees) { m_skewX = degrees; }
    virtual void setSkewY(float degrees) { m_skewY = degrees; }
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    virtual void setVertexZ(float z) { m_vertexZ = z; }
    float getVertexZ() const { return m_vertexZ; }

    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, measured from the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // ---- appearance ----
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }

    virtual void setOpacity(GLubyte opacity);
    GLubyte getOpacity() const { return m_realOpacity; }
    GLubyte getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    // Recomputes the displayed value from the parent's; cascades on to the children.
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacityEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColorEnabled; }
    // Whether opacity changes are read by the node's program (sprites override).
    virtual void setOpacityModifyRGB(bool value) { m_opacityModifyRGB = value; }
    virtual bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }

    // Read by the node's program; not inherited.
    virtual void setBrightness(float brightness) { m_brightness = brightness; }
    float getBrightness() const { return m_brightness; }
    // Name of the node's shader program; empty for plain nodes.
    virtual void setShaderProgramName(const std::string& name) { m_shaderProgramName = name; }
    const std::string& getShaderProgramName() const { return m_shaderProgramName.str(); }

    // ---- life cycle ----
    // Overrides call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit();
    // Stops the actions and timers of this node and its whole subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // ---- drawing ----
    virtual void visit();
    virtual void draw();
    // The director's frame number at the last draw(), 0 when never drawn.
    unsigned int getLastDrawnFrame() const { return m_lastDrawnFrame; }

    // ---- actions ----
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag);
    unsigned int getNumberOfRunningActions() const;

    // ---- timers ----
    virtual void update(float dt) { (void)dt; }
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }
    void schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0.f); }
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Function timers, identified by key.
    void schedule(const ScheduleCallback& callback, const std::string& key, float interval = 0.f,
                  unsigned int repeat = kRepeatForever, float delay = 0.f);
    void scheduleOnce(const ScheduleCallback& callback, const std::string& key, float delay);
    void unschedule(const std::string& key);
    // Every timer of this node, the update callback included.
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

    // ---- user data ----
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // Retained while set.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // Kinds a class marks its nodes with, so hot paths tell them apart without a cast: the
    // engine's in the low bits, a game's own classes from kKindGameFirst up.
    static constexpr unsigned char kKindSprite = 1;
    static constexpr unsigned char kKindSpriteBatchNode = 2;
    static constexpr unsigned char kKindGameFirst = 0x10;
    bool hasKind(unsigned char kind) const { return (m_kinds & kind) != 0; }
    bool isSprite() const { return hasKind(kKindSprite); }

protected:
    // The sorted walk of visit(): children below z 0, draw(), then the rest.
    void visitChildrenAndDraw();
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    // This node's children or their order changed: it and its ancestors take a new revision.
    void noteChildrenChanged();

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<Node*> m_drawOrder;
    bool m_reorderChildDirty = false;
    unsigned char m_kinds = 0;
    unsigned long long m_treeRevision;

    int m_tag = INVALID_TAG;
    std::string m_name;
    int m_localZOrder = 0;
    unsigned int m_orderOfArrival = 0;

    Point m_position;
    Point m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotationX = 0.f;
    float m_rotationY = 0.f;
    float m_skewX = 0.f;
    float m_skewY = 0.f;
    float m_vertexZ = 0.f;
    bool m_ignoreAnchorPointForPosition = false;

    bool m_visible = true;
    GLubyte m_realOpacity = 255;
    GLubyte m_displayedOpacity = 255;
    Color3B m_realColor{255, 255, 255};
    Color3B m_displayedColor{255, 255, 255};
    bool m_cascadeOpacityEnabled = false;
    bool m_cascadeColorEnabled = false;
    bool m_opacityModifyRGB = false;
    float m_brightness = 1.f;
    ProgramName m_shaderProgramName;

    bool m_running = false;
    unsigned int m_lastDrawnFrame = 0;

    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;

private:
    struct ChildVisit;
    // Visits in progress over m_drawOrder read it in place; before it changes they copy it.
    void keepVisitedOrder();
    bool resortDrawOrder();
    ChildVisit* m_childVisit = nullptr;

    // The node's running actions, chained in start order by the action manager: finding them
    // reads the node itself, not a table of every target.
    friend class ActionManager;
    ActionEntry* m_firstAction = nullptr;
    ActionEntry* m_lastAction = nullptr;
    unsigned int m_runningActions = 0;
    // The pause of the node's actions: the pausing manager's generation, 0 when not paused. A
    // manager's new generation (its removeAllActions) ends every pause it made at once.
    unsigned long long m_actionsPausedIn = 0;
};

} // namespace engine
