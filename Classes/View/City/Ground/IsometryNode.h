#pragma once
// Draws every IsometrySprite below it in painter's order with as few draw calls as it can:
// quads sharing texture, blend function and brightness go into one call unless one of them
// overlaps an earlier quad not drawn yet. Only brightness exactly 1.0 is batched; any other
// brightness is drawn alone through the sprite's own path.

#include <cstdint>
#include <functional>
#include <vector>

#include "2d/Node.h"
#include "View/City/Ground/IsometryQuads.h"
#include "View/City/Ground/IsometryVertexBuffer.h"
#include "sprites/BlendFunc.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Quad.h"

class IsometrySprite;
namespace engine {
class GLProgram;
class Sprite;
} // namespace engine

class IsometryNode : public engine::Node {
public:
    struct Entry {
        uint32_t texture = 0;
        engine::V3F_C4B_T2F_Quad quad;
        engine::BlendFunc blend;
        float brightness = 1.f;
        IsometrySprite* sprite = nullptr; // not owned
    };

    // Generates the two GPU buffers.
    static IsometryNode* create();
    bool init() override;

    using engine::Node::addChild;
    // The child joins this node (with its descendants), is added, and is marked dirty.
    void addChild(engine::Node* child, int localZOrder, int tag) override;

    // Every descendant of node, depth first in pre-order through each child list in draw
    // order; the node itself is not passed.
    static void Each(engine::Node* node, const std::function<void(engine::Node*)>& function);

    // Children are never visited one by one: the node draws them itself.
    void visit() override;
    void draw() override;
    // Collects the entries and draws them in passes.
    void Process() { process(false); }
    // The next frame builds the overlap order afresh instead of keeping last frame's.
    void forgetOverlapOrder() { m_keptCount = 0; }

    const std::vector<Entry>& getEntries() const { return m_entries; }
    // Draws of the last frame.
    int32_t getDrawCount() const { return m_drawCount; }
    const VertexBuffer& getVertexBuffer() const { return m_vertexBuffer; }
    void setGLServerState(unsigned int state) { m_glServerState = state; }

private:
    // A sprite of the subtree, in the order a walk through the draw orders meets it.
    struct Member {
        engine::Sprite* sprite = nullptr;
        IsometrySprite* isometry = nullptr; // null for other sprites
        int32_t parent = -1;                // the member that is its parent sprite, if any
        bool direct = false;                // a child of this node
    };

    // The draw brings the direct children up to date as well, visible or not.
    void process(bool fromDraw);
    // The members again, when the subtree's children or order changed since the last list.
    void listMembers();
    void listFrom(engine::Node* node, int32_t parent);
    void listChild(engine::Node* child, engine::Node* node, int32_t parent);
    // Dirty quads rebuilt parents first, as the sprites' own walks would reach them; the
    // visible isometry sprites become the entries.
    void collectEntries(bool fromDraw);
    // The overlap rows of last frame, redone only for entries whose bounds changed.
    void updateOverlaps();
    void setOverlapRow(std::size_t row);
    void groupEntries();
    // Entry d is drawn: the later entries it overlapped wait for one entry less.
    void releaseOverlapped(std::size_t d);
    // The first ready entry of the group at or after `from`, or the entry count.
    std::size_t nextReady(uint32_t group, std::size_t from) const;
    void recordBatch(const Entry& key);
    // Whether last frame's passes hold again: no overlap changed and every entry kept its key.
    bool canReplayPasses() const;
    void replayPasses(engine::GLProgram* program);
    // An entry joins the pass: its quad into the batch, or a brightness other than 1 drawn alone.
    void placeEntry(const Entry& entry);
    // One pass's batch or its lone sprites, drawn; the draws it made.
    int32_t drawPass(const Entry& key, engine::GLProgram* program);

    VertexBuffer m_vertexBuffer;
    // The members each direct child contributed, at the child's subtree revision then.
    struct Run {
        engine::Node* child = nullptr;
        unsigned long long revision = 0;
        uint32_t begin = 0;
        uint32_t size = 0;
    };
    std::vector<Member> m_list;
    std::vector<Member> m_lastList;
    std::vector<Run> m_runs;
    std::vector<Run> m_lastRuns;
    std::vector<char> m_reached;
    unsigned long long m_listedRevision = 0;
    bool m_listed = false;
    std::vector<Entry> m_entries;
    std::vector<QuadBounds> m_bounds;
    std::vector<QuadBounds> m_keptBounds;
    std::size_t m_keptCount = 0;
    // Symmetric bit matrix: bit j of row i is set when entries i and j overlap.
    std::vector<uint64_t> m_overlaps;
    std::size_t m_words = 0;
    std::vector<uint64_t> m_row;
    BoundsColumns m_columns;
    std::vector<uint32_t> m_moved; // this frame's entries whose bounds changed
    // Per entry: the earlier entries it overlaps, and of those the ones not drawn yet.
    std::vector<uint32_t> m_earlier;
    std::vector<uint32_t> m_waiting;
    std::vector<char> m_drawn;
    // Entries sharing texture, blend and brightness, each group's members in entry order.
    std::vector<uint32_t> m_groupOf;
    std::vector<Entry> m_groupKeys;
    // Per group, m_words words: bit d is set while entry d is undrawn and waits for nothing.
    std::vector<uint64_t> m_ready;
    std::vector<IsometrySprite*> m_alone;
    // Last frame's passes: each its group and its entries, in the order they were placed.
    struct Pass {
        uint32_t group = 0;
        uint32_t begin = 0;
        uint32_t end = 0;
    };
    std::vector<Pass> m_passes;
    std::vector<uint32_t> m_passOrder;
    bool m_overlapsChanged = true;
    bool m_passesKept = false;
    engine::DrawRecord m_batchRecord;
    int32_t m_drawCount = 0;
    unsigned int m_glServerState = 0;
};
