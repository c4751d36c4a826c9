/*
 * Keeps a tree of reference-counted nodes and walks it for drawing, entering, leaving and cleaning
 * up. Children are held in two lists: m_children in order of addition, and m_drawOrder, which is
 * sorted only when something asks for it and it has gone stale. A parent holds a reference on each
 * listed child, while m_parent is a plain pointer, cleared when the child goes. Opacity and colour
 * flow down the tree, each node keeping its own value beside the displayed product. Actions and
 * timers are passed to the director's managers, paused as long as the node is not running.
 */
#include "2d/Node.h"

#include <algorithm>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "renderer/GL.h"

namespace engine {

namespace {
unsigned int g_orderOfArrival = 1;
unsigned long long g_treeStamp = 0;

// Orders by z first and by arrival on a tie: with z and arrival (0, 7), (1, 2) and (0, 3) the
// order is (0, 3), (0, 7), (1, 2). The comparison is strict, so two nodes with both values equal
// give false either way round, which resortDrawOrder uses to spot ties.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}
}

unsigned int Node::nextOrderOfArrival() { return g_orderOfArrival++; }

// One visit of a node's children. The draw order is read in place; whatever would change it
// while the visit runs first copies it here, children retained, and the visit goes on over
// the copy as it began.
struct Node::ChildVisit {
    ChildVisit* outer = nullptr;
    std::vector<Node*> kept;
    bool copied = false;
};
void Node::resetOrderOfArrivalCounter() { g_orderOfArrival = 1; }

Node::Node() : m_treeRevision(++g_treeStamp) {}

Node::~Node() {
    // A node freed while still listed must never be called back.
    Director* director = Director::getInstance();
    director->getActionManager()->forgetTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    for (Node* child : m_children) {
        // Cleared first because a child retained elsewhere outlives this node and would keep a
        // dangling parent pointer. No onExit or cleanup runs here.
        child->m_parent = nullptr;
        child->release();
    }
    safeRelease(m_userObject);
}

bool Node::init() { return true; }

// ---- tree ----

void Node::addChild(Node* child) {
    if (!child) return;
    addChild(child, child->m_localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    addChild(child, localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        engine::log("Node::addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        engine::log("Node::addChild: child already has a parent");
        return;
    }
    child->retain();
    child->m_tag = tag;
    insertChild(child, localZOrder);
    child->setParent(this);
    child->updateDisplayedOpacity(m_cascadeOpacityEnabled ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColorEnabled ? m_displayedColor : Color3B::WHITE);
    // Comes last so that onEnter finds the parent, z order, tag and displayed values in place. A
    // child added to a node off stage enters later, with its parent's onEnter.
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    m_reorderChildDirty = true;
    // Only m_children grows here; m_drawOrder is left alone until the next sort, which is why a
    // visit under way does not meet the new child.
    m_children.push_back(child);
    child->m_localZOrder = z;
    child->m_orderOfArrival = nextOrderOfArrival();
    noteChildrenChanged();
}

void Node::noteChildrenChanged() {
    // One stamp goes to this node and its ancestors up to the root, so a list cached higher up is
    // seen to be stale. Siblings and descendants keep their revisions.
    const unsigned long long stamp = ++g_treeStamp;
    for (Node* node = this; node != nullptr; node = node->m_parent) node->m_treeRevision = stamp;
}

// Must run before m_drawOrder is altered. Each child in the copy is retained, so one that is
// removed and released during the visit still has a valid address when its turn comes;
// visitChildrenAndDraw gives the references back.
void Node::keepVisitedOrder() {
    for (ChildVisit* visit = m_childVisit; visit != nullptr; visit = visit->outer) {
        // A visit that already has its copy keeps it: copying again would lose the references held
        // for the first and change the order it began with.
        if (visit->copied) continue;
        visit->kept = m_drawOrder;
        for (Node* child : visit->kept) child->retain();
        visit->copied = true;
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end()) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Untagged nodes carry INVALID_TAG, so searching for it would remove the first untagged child.
    if (tag == INVALID_TAG) return;
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    keepVisitedOrder();
    std::vector<Node*> children;
    // The lists are emptied before the callbacks run, so an onExit that looks at its parent's
    // children finds none, unlike in detachChild, where the child is still listed.
    children.swap(m_children);
    m_drawOrder.clear();
    m_reorderChildDirty = false;
    noteChildrenChanged();
    for (Node* child : children) {
        if (child->m_running) child->onExit();
        if (cleanup) child->cleanup();
        child->setParent(nullptr);
        if (m_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
        if (m_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
        child->release();
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // Exit before leaving the list, so the subtree still sees its parent while it exits.
    if (child->m_running) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) m_children.erase(it);
    auto drawn = std::find(m_drawOrder.begin(), m_drawOrder.end(), child);
    if (drawn != m_drawOrder.end()) {
        keepVisitedOrder();
        m_drawOrder.erase(drawn);
    }
    noteChildrenChanged();
    child->setParent(nullptr);
    // Loose again: its displayed values are its own.
    if (m_cascadeOpacityEnabled) child->updateDisplayedOpacity(255);
    if (m_cascadeColorEnabled) child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

// ---- order ----

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        m_parent->reorderChild(this, z);
    } else {
        m_localZOrder = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child) return;
    m_reorderChildDirty = true;
    // Taken even when z stays the same, which moves the child in front of its equals: with A at
    // arrival 1 and B at 2, reordering A at the same z gives it 3, and it now draws after B.
    child->m_orderOfArrival = nextOrderOfArrival();
    child->m_localZOrder = localZOrder;
    noteChildrenChanged();
}

void Node::setOrderOfArrival(unsigned int order) {
    if (order == m_orderOfArrival) return;
    m_orderOfArrival = order;
    if (m_parent) {
        m_parent->m_reorderChildDirty = true;
        m_parent->noteChildrenChanged();
    }
}

// The last order is nearly sorted when only some children moved: sorted again in place, with
// no buffer. Where that would take long, or two children tie (same z and arrival, which only
// their order of addition tells apart), the order is made afresh from the list of children.
bool Node::resortDrawOrder() {
    if (m_drawOrder.size() != m_children.size()) return false;
    const std::size_t count = m_drawOrder.size();
    std::size_t moves = 0;
    for (std::size_t i = 1; i < count; ++i) {
        Node* node = m_drawOrder[i];
        std::size_t j = i;
        while (j > 0 && drawsBefore(node, m_drawOrder[j - 1])) {
            m_drawOrder[j] = m_drawOrder[j - 1];
            --j;
            // An insertion sort with a limit on the total shifts. A fully reversed list of 17
            // children needs 136, exactly 8 * 17, and is finished; 18 children need 153 against
            // 144 and are given up. Giving up here leaves one node missing from m_drawOrder and
            // another in it twice, so the caller has to rebuild it from m_children.
            if (++moves > 8 * count) return false;
        }
        m_drawOrder[j] = node;
    }
    // A neighbour that does not draw strictly before the next one means a tie, whose order of
    // addition this list may have lost.
    for (std::size_t i = 1; i < count; ++i)
        if (!drawsBefore(m_drawOrder[i - 1], m_drawOrder[i])) return false;
    return true;
}

void Node::sortAllChildren() {
    if (!m_reorderChildDirty && m_drawOrder.size() == m_children.size()) return;
    keepVisitedOrder();
    // A child just added joins the kept order in place: sorting afresh would allocate.
    if (m_drawOrder.size() + 1 == m_children.size() &&
        std::find(m_drawOrder.begin(), m_drawOrder.end(), m_children.back()) == m_drawOrder.end())
        m_drawOrder.push_back(m_children.back());
    if (!resortDrawOrder()) {
        m_drawOrder = m_children;
        // Stable, so ties stay in the order of addition taken from m_children.
        std::stable_sort(m_drawOrder.begin(), m_drawOrder.end(), drawsBefore);
    }
    m_reorderChildDirty = false;
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() {
    // Every change of z or arrival marks the order dirty, so a clean order is trusted.
    sortAllChildren();
    return m_drawOrder;
}

// ---- geometry ----

void Node::setPosition(const Point& position) { m_position = position; }

void Node::setAnchorPoint(const Point& anchor) { m_anchorPoint = anchor; }

Point Node::getAnchorPointInPoints() const {
    return Point(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setContentSize(const Size& size) { m_contentSize = size; }

void Node::setScale(float scale) {
    m_scaleX = scale;
    m_scaleY = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    m_scaleX = scaleX;
    m_scaleY = scaleY;
}

void Node::setScaleX(float scaleX) { m_scaleX = scaleX; }
void Node::setScaleY(float scaleY) { m_scaleY = scaleY; }

void Node::setRotation(float degrees) {
    m_rotationX = degrees;
    m_rotationY = degrees;
}

void Node::setRotationX(float degrees) { m_rotationX = degrees; }
void Node::setRotationY(float degrees) { m_rotationY = degrees; }

void Node::ignoreAnchorPointForPosition(bool ignore) { m_ignoreAnchorPointForPosition = ignore; }

// The x axis takes its direction from rotationY and the y axis from rotationX, so unequal angles
// shear the node. The offset is chosen to land the anchor on m_position: for size 100 x 50, anchor
// (0.5, 0.5), scale 2, no rotation and position (10, 20), the anchor is (50, 25) and the offset
// (10 - 100, 20 - 50) = (-90, -30), which sends (50, 25) to (10, 20).
AffineTransform Node::nodeToParentTransform() const {
    float sinX, cosX, sinY, cosY;
    sinCosDegrees(m_rotationX, &sinX, &cosX);
    sinCosDegrees(m_rotationY, &sinY, &cosY);
    AffineTransform t;
    t.a = cosY * m_scaleX;
    t.b = -sinY * m_scaleX;
    t.c = sinX * m_scaleY;
    t.d = cosX * m_scaleY;
    Point anchor = m_ignoreAnchorPointForPosition ? Point::ZERO : getAnchorPointInPoints();
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const { return AffineTransformInvert(nodeToParentTransform()); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each parent's transform is applied after those of the nodes below it, so the order of the
    // arguments matters. The walk ends at the node without a parent, whose own transform is
    // included.
    for (const Node* p = m_parent; p; p = p->m_parent) t = AffineTransformConcat(t, p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return AffineTransformInvert(nodeToWorldTransform()); }

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return PointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return PointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return RectApplyAffineTransform(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height),
                                    nodeToParentTransform());
}

// ---- appearance ----

void Node::setOpacity(GLubyte opacity) {
    m_realOpacity = opacity;
    GLubyte parentOpacity = 255;
    if (m_parent && m_parent->m_cascadeOpacityEnabled) parentOpacity = m_parent->m_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

// The children already follow the displayed value; only a change has to reach them (a tree
// built bottom up would otherwise be walked again at every level it is added to).
void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
    // The product is taken in int, at most 255 * 255 = 65025, and the division rounds down: 128
    // under a parent at 128 gives 16384 / 255 = 64.
    const GLubyte displayed = static_cast<GLubyte>(m_realOpacity * parentOpacity / 255);
    if (displayed == m_displayedOpacity) return;
    m_displayedOpacity = displayed;
    if (m_cascadeOpacityEnabled)
        for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    m_realColor = color;
    Color3B parentColor = Color3B::WHITE;
    if (m_parent && m_parent->m_cascadeColorEnabled) parentColor = m_parent->m_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    const Color3B displayed(static_cast<GLubyte>(m_realColor.r * parentColor.r / 255),
                            static_cast<GLubyte>(m_realColor.g * parentColor.g / 255),
                            static_cast<GLubyte>(m_realColor.b * parentColor.b / 255));
    if (displayed == m_displayedColor) return;
    m_displayedColor = displayed;
    if (m_cascadeColorEnabled)
        for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacityEnabled == enabled) return;
    m_cascadeOpacityEnabled = enabled;
    // The children are told directly, since this node's own displayed value has not changed and
    // updateDisplayedOpacity would return before reaching them.
    GLubyte handed = enabled ? m_displayedOpacity : 255;
    for (Node* child : m_children) child->updateDisplayedOpacity(handed);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColorEnabled == enabled) return;
    m_cascadeColorEnabled = enabled;
    Color3B handed = enabled ? m_displayedColor : Color3B::WHITE;
    for (Node* child : m_children) child->updateDisplayedColor(handed);
}

// ---- life cycle ----

void Node::onEnter() {
    // Set before the children enter, so that a child added by one of their onEnter calls is
    // entered by addChild, as the copy below does not hold it.
    m_running = true;
    // A copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        // Skips a child that an earlier sibling removed, or removed and added again, in which case
        // it is running already.
        if (child->m_parent == this && !child->m_running) child->onEnter();
        child->release();
    }
    resumeSchedulerAndActions();
    onEnterTransitionDidFinish();
}

void Node::onExit() {
    onExitTransitionDidStart();
    pauseSchedulerAndActions();
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->retain();
    for (Node* child : children) {
        if (child->m_parent == this && child->m_running) child->onExit();
        child->release();
    }
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<Node*> children = m_children;
    for (Node* child : children) child->cleanup();
}

// ---- drawing ----

void Node::visit() {
    // Hides the whole subtree: no child is visited, and m_lastDrawnFrame keeps its old value.
    if (!m_visible) return;
    // An off-screen target reads the model-view matrix; ordinary frames need none.
    if (gl::isTrackingMatrix()) {
        gl::pushMatrix();
        gl::multMatrix(nodeToParentTransform());
        visitChildrenAndDraw();
        gl::popMatrix();
        return;
    }
    visitChildrenAndDraw();
}

void Node::visitChildrenAndDraw() {
    const std::size_t count = getChildrenInDrawOrder().size();
    // Children added by a draw wait for the next frame; removed ones are not visited.
    ChildVisit visit;
    visit.outer = m_childVisit;
    m_childVisit = &visit;
    // Asks visit.copied at each step, since a call made by a child may switch the visit from the
    // shared list to its copy midway; both hold the same nodes at the same index.
    auto at = [&](std::size_t i) { return visit.copied ? visit.kept[i] : m_drawOrder[i]; };
    std::size_t i = 0;
    for (; i < count; ++i) {
        Node* child = at(i);
        // The index is carried over to the second loop: with z values -2, -1, 0 and 3, the first
        // loop stops at index 2, the node draws itself, and the last two children follow.
        if (child->m_localZOrder >= 0) break;
        if (child->m_parent == this) child->visit();
    }
    draw();
    for (; i < count; ++i) {
        Node* child = at(i);
        if (child->m_parent == this) child->visit();
    }
    // The record lives on this stack frame, so it has to be unlinked before the method returns.
    m_childVisit = visit.outer;
    if (visit.copied)
        for (Node* child : visit.kept) child->release();
}

// An override has to call this, as LayerColor does, or getLastDrawnFrame stops following its
// draws.
void Node::draw() { m_lastDrawnFrame = Director::getInstance()->getTotalFrames(); }

// ---- actions ----

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

Action* Node::runAction(Action* action) {
    if (!action) {
        engine::log("Node::runAction: null action ignored");
        return nullptr;
    }
    getActionManager()->addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
Action* Node::getActionByTag(int tag) { return getActionManager()->getActionByTag(tag, this); }
unsigned int Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- timers ----

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdateForTarget(this, priority, !m_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdateForTarget(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !m_running);
}

// An interval of 0 with no repeats leaves the delay as the only wait.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return getScheduler()->isScheduled(selector, this); }

void Node::schedule(const ScheduleCallback& callback, const std::string& key, float interval, unsigned int repeat,
                    float delay) {
    getScheduler()->schedule(callback, this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(const ScheduleCallback& callback, const std::string& key, float delay) {
    schedule(callback, key, 0.f, 0, delay);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllSelectors() {
    // Read before the removal, which may take the pause away with the timers.
    bool paused = getScheduler()->isTargetPaused(this);
    getScheduler()->unscheduleAllForTarget(this);
    // Timers added later keep the node's state: paused until it enters.
    if (paused) getScheduler()->pauseTarget(this);
}

void Node::pauseSchedulerAndActions() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

void Node::setUserObject(Ref* object) {
    if (object == m_userObject) return;
    // Retained before the old object is released, in case releasing that one would free the new
    // one with it.
    if (object) object->retain();
    safeRelease(m_userObject);
    m_userObject = object;
}

} // namespace engine
