#include "View/City/Ground/IsometryNode.h"

#include <cstring>

#include "View/City/Ground/IsometryQuads.h"
#include "View/City/Ground/IsometrySprite.h"
#include "base/Log.h"
#include "renderer/GL.h"
#include "renderer/GLProgram.h"
#include "renderer/ShaderCache.h"
#include "textures/Texture2D.h"

namespace gl = engine::gl;

IsometryNode* IsometryNode::create() {
    return engine::createAutoreleased<IsometryNode>();
}

bool IsometryNode::init() {
    if (!engine::Node::init()) return false;
    m_vertexBuffer.SetupVao();
    return true;
}

void IsometryNode::addChild(engine::Node* child, int localZOrder, int tag) {
    auto* sprite = dynamic_cast<IsometrySprite*>(child);
    if (sprite) sprite->SetIsometryNode(this);
    else if (child) engine::log("IsometryNode: a child that is not an isometry sprite is never drawn");
    engine::Node::addChild(child, localZOrder, tag);
    if (sprite) sprite->setDirtyRecursively(true);
}

void IsometryNode::Each(engine::Node* node, const std::function<void(engine::Node*)>& function) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildrenInDrawOrder()) {
        function(child);
        Each(child, function);
    }
}

void IsometryNode::visit() {
    if (m_shaderProgramName.empty()) m_shaderProgramName = engine::ShaderCache::kPositionTextureColor;
    if (!m_visible) return;
    gl::pushMatrix();
    sortAllChildren();
    gl::multMatrix(nodeToParentTransform());
    draw();
    gl::popMatrix();
    setOrderOfArrival(0);
}

void IsometryNode::draw() {
    engine::Node::draw();
    gl::enableServerState(m_glServerState);
    if (engine::GLProgram* program = engine::ShaderCache::getInstance()->getProgram(m_shaderProgramName)) {
        program->use();
        program->setUniformsForBuiltins(m_brightness);
    }
    process(true);
}

// Walkers move among the children every frame, while what stands below each child mostly
// stays: a child whose subtree kept its revision gives its last run of members again.
void IsometryNode::listMembers() {
    // A walker given its depth again mostly keeps its place: then the list stands as it is.
    const std::vector<engine::Node*>& order = getChildrenInDrawOrder();
    bool same = m_listed && order.size() == m_runs.size();
    for (std::size_t i = 0; same && i < order.size(); ++i)
        same = m_runs[i].child == order[i] && m_runs[i].revision == order[i]->getTreeRevision();
    if (same) {
        m_listedRevision = getTreeRevision();
        return;
    }
    m_lastList.swap(m_list);
    m_lastRuns.swap(m_runs);
    m_list.clear();
    m_runs.clear();
    std::size_t guess = 0;
    for (engine::Node* child : order) {
        const Run* last = nullptr;
        for (std::size_t tried = 0; tried < m_lastRuns.size() && last == nullptr; ++tried) {
            const Run& run = m_lastRuns[(guess + tried) % m_lastRuns.size()];
            if (run.child == child) {
                last = &run;
                guess = (guess + tried + 1) % m_lastRuns.size();
            }
        }
        Run run;
        run.child = child;
        run.revision = child->getTreeRevision();
        run.begin = static_cast<uint32_t>(m_list.size());
        if (last != nullptr && last->revision == run.revision) {
            const auto shift = static_cast<int32_t>(run.begin) - static_cast<int32_t>(last->begin);
            for (uint32_t k = last->begin; k < last->begin + last->size; ++k) {
                Member& member = m_list.emplace_back(m_lastList[k]);
                if (member.parent >= 0) member.parent += shift;
            }
        } else {
            listChild(child, this, -1);
        }
        run.size = static_cast<uint32_t>(m_list.size()) - run.begin;
        m_runs.push_back(run);
    }
    m_listedRevision = getTreeRevision();
    m_listed = true;
}

void IsometryNode::listFrom(engine::Node* node, int32_t parent) {
    for (engine::Node* child : node->getChildrenInDrawOrder()) listChild(child, node, parent);
}

void IsometryNode::listChild(engine::Node* child, engine::Node* node, int32_t parent) {
    int32_t index = -1;
    if (engine::Sprite* sprite = engine::Sprite::from(child)) {
        Member member;
        member.sprite = sprite;
        member.isometry = IsometrySprite::from(sprite);
        member.parent = parent;
        member.direct = node == this;
        index = static_cast<int32_t>(m_list.size());
        m_list.push_back(member);
    }
    listFrom(child, index);
}

// A sprite's quad is rebuilt by the walk of an isometry sprite brought up to date (every
// direct child in a draw, every visible one in any pass), which goes on through the sprites
// below it. In list order a parent is always rebuilt before its children.
void IsometryNode::collectEntries(bool fromDraw) {
    if (!m_listed || m_listedRevision != getTreeRevision()) listMembers();
    // Last frame's entries are written over in place: new ones start zeroed at length.
    std::size_t count = 0;
    m_reached.resize(m_list.size());
    for (std::size_t k = 0; k < m_list.size(); ++k) {
        const Member& member = m_list[k];
        IsometrySprite* isometry = member.isometry;
        const bool shown = isometry != nullptr && isometry->isVisible();
        const bool reached = (member.parent >= 0 && m_reached[static_cast<std::size_t>(member.parent)]) ||
                             (isometry != nullptr && (shown || (fromDraw && member.direct)));
        m_reached[k] = reached;
        if (reached && member.sprite->isDirty()) {
            if (isometry) isometry->updateQuadInNode();
            else member.sprite->updateQuad();
        }
        if (!shown) continue;
        // Filled field by field: a copy through the stack costs more than the fields.
        if (count == m_entries.size()) {
            m_entries.emplace_back();
            m_bounds.emplace_back();
        }
        Entry& entry = m_entries[count];
        entry.texture = isometry->getTexture() ? isometry->getTexture()->getName() : 0;
        entry.quad = isometry->getQuad();
        entry.blend = isometry->getBlendFunc();
        entry.brightness = isometry->getBrightness();
        entry.sprite = isometry;
        SetQuadBounds(m_bounds[count], entry.quad);
        ++count;
    }
    m_entries.resize(count);
    m_bounds.resize(count);
}

namespace {
// Bit for bit, as two words: a NaN equals itself, and no library call is made per entry.
bool sameBounds(const QuadBounds& a, const QuadBounds& b) {
    static_assert(sizeof(QuadBounds) == 2 * sizeof(uint64_t), "four floats");
    uint64_t x[2], y[2];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    return x[0] == y[0] && x[1] == y[1];
}

bool sameKey(const IsometryNode::Entry& a, const IsometryNode::Entry& b) {
    return a.texture == b.texture && a.blend.src == b.blend.src && a.blend.dst == b.blend.dst &&
           a.brightness == b.brightness;
}
} // namespace

// The row is made anew; only the pairs whose overlap changed touch their columns and counts.
void IsometryNode::setOverlapRow(std::size_t row) {
    m_row.resize(m_words);
    m_columns.overlapRow(m_bounds[row], m_row.data());
    m_row[row / 64] &= ~(uint64_t{1} << (row % 64));
    uint64_t* bits = &m_overlaps[row * m_words];
    const uint64_t rowBit = uint64_t{1} << (row % 64);
    for (std::size_t w = 0; w < m_words; ++w) {
        uint64_t changed = bits[w] ^ m_row[w];
        bits[w] = m_row[w];
        if (changed != 0) m_overlapsChanged = true;
        while (changed != 0) {
            const std::size_t j = w * 64 + static_cast<std::size_t>(__builtin_ctzll(changed));
            changed &= changed - 1;
            const bool now = (m_row[w] >> (j % 64)) & 1;
            m_overlaps[j * m_words + row / 64] ^= rowBit;
            uint32_t& later = m_earlier[j > row ? j : row];
            later = now ? later + 1 : later - 1;
        }
    }
}

void IsometryNode::updateOverlaps() {
    const std::size_t count = m_entries.size();
    const bool kept = count == m_keptCount && m_keptBounds.size() == count;
    std::size_t moved = 0;
    if (kept) {
        for (std::size_t i = 0; i < count; ++i) moved += !sameBounds(m_bounds[i], m_keptBounds[i]);
    }
    // The columns always hold the kept bounds: the few that moved are written in, all before
    // any row is redone against them.
    if (kept && moved * 4 <= count) {
        m_moved.clear();
        for (std::size_t i = 0; i < count && m_moved.size() < moved; ++i) {
            if (sameBounds(m_bounds[i], m_keptBounds[i])) continue;
            m_columns.update(m_bounds, i);
            m_moved.push_back(static_cast<uint32_t>(i));
        }
        for (uint32_t i : m_moved) {
            setOverlapRow(i);
            m_keptBounds[i] = m_bounds[i];
        }
    } else {
        m_columns.assign(m_bounds);
        m_overlapsChanged = true;
        m_words = (count + 63) / 64;
        m_overlaps.resize(count * m_words);
        m_earlier.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            uint64_t* bits = &m_overlaps[i * m_words];
            m_columns.overlapRow(m_bounds[i], bits);
            bits[i / 64] &= ~(uint64_t{1} << (i % 64));
            uint32_t earlier = 0;
            for (std::size_t w = 0; w < i / 64; ++w) earlier += static_cast<uint32_t>(__builtin_popcountll(bits[w]));
            earlier += static_cast<uint32_t>(__builtin_popcountll(bits[i / 64] & ((uint64_t{1} << (i % 64)) - 1)));
            m_earlier[i] = earlier;
        }
        m_keptBounds.assign(m_bounds.begin(), m_bounds.end());
    }
    m_keptCount = count;
}

void IsometryNode::groupEntries() {
    const std::size_t count = m_entries.size();
    m_groupKeys.clear();
    m_groupOf.resize(count);
    std::size_t last = 0;
    for (std::size_t d = 0; d < count; ++d) {
        // Neighbours mostly share a key: the last group is tried first.
        std::size_t g = last;
        if (g >= m_groupKeys.size() || !sameKey(m_groupKeys[g], m_entries[d])) {
            g = 0;
            while (g < m_groupKeys.size() && !sameKey(m_groupKeys[g], m_entries[d])) ++g;
            if (g == m_groupKeys.size()) m_groupKeys.push_back(m_entries[d]);
        }
        m_groupOf[d] = static_cast<uint32_t>(g);
        last = g;
    }
    // Each group's entries that wait for nothing, as bits in entry order.
    m_ready.assign(m_groupKeys.size() * m_words, 0);
    for (std::size_t d = 0; d < count; ++d)
        if (m_waiting[d] == 0) m_ready[m_groupOf[d] * m_words + d / 64] |= uint64_t{1} << (d % 64);
}

std::size_t IsometryNode::nextReady(uint32_t group, std::size_t from) const {
    const uint64_t* bits = &m_ready[group * m_words];
    std::size_t w = from / 64;
    if (w >= m_words) return m_entries.size();
    uint64_t word = bits[w] & (~uint64_t{0} << (from % 64));
    while (word == 0) {
        if (++w == m_words) return m_entries.size();
        word = bits[w];
    }
    return w * 64 + static_cast<std::size_t>(__builtin_ctzll(word));
}

void IsometryNode::releaseOverlapped(std::size_t d) {
    const uint64_t* bits = &m_overlaps[d * m_words];
    for (std::size_t w = d / 64; w < m_words; ++w) {
        uint64_t word = bits[w];
        if (w == d / 64) word &= ~((uint64_t{2} << (d % 64)) - 1);
        while (word != 0) {
            const std::size_t j = w * 64 + static_cast<std::size_t>(__builtin_ctzll(word));
            if (--m_waiting[j] == 0) m_ready[m_groupOf[j] * m_words + j / 64] |= uint64_t{1} << (j % 64);
            word &= word - 1;
        }
    }
}

// The frame's draw list shows the batch as this node's draw; the GL side counted the call.
void IsometryNode::recordBatch(const Entry& key) {
    m_batchRecord.node = this;
    m_batchRecord.program = getShaderProgramName();
    m_batchRecord.texture = key.texture;
    m_batchRecord.blend = key.blend;
    m_batchRecord.quads = static_cast<unsigned int>(m_vertexBuffer.Quads());
    engine::DrawRecorder::getInstance()->record(m_batchRecord, false);
}

bool IsometryNode::canReplayPasses() const {
    if (!m_passesKept || m_overlapsChanged || m_groupOf.size() != m_entries.size()) return false;
    for (std::size_t d = 0; d < m_entries.size(); ++d)
        if (!sameKey(m_groupKeys[m_groupOf[d]], m_entries[d])) return false;
    return true;
}

void IsometryNode::placeEntry(const Entry& entry) {
    m_vertexBuffer.AddQuad(entry.quad);
    if (entry.brightness != 1.f) m_alone.push_back(entry.sprite);
    else entry.sprite->markDrawnInBatch();
}

int32_t IsometryNode::drawPass(const Entry& key, engine::GLProgram* program) {
    if (m_vertexBuffer.Quads() > 0 && m_alone.empty()) {
        if (program) {
            program->use();
            program->setUniformsForBuiltins(m_brightness);
        }
        m_vertexBuffer.DrawAll(key.texture, key.blend, 1.f);
        recordBatch(key);
        return 1;
    }
    for (IsometrySprite* sprite : m_alone) sprite->draw();
    return static_cast<int32_t>(m_alone.size());
}

// The same overlaps and keys give the same passes: they are drawn again from the kept order
// with this frame's quads.
void IsometryNode::replayPasses(engine::GLProgram* program) {
    int32_t draws = 0;
    for (const Pass& pass : m_passes) {
        m_vertexBuffer.Clear();
        m_alone.clear();
        for (uint32_t k = pass.begin; k < pass.end; ++k) {
            placeEntry(m_entries[m_passOrder[k]]);
        }
        draws += drawPass(m_groupKeys[pass.group], program);
    }
    if (draws != m_drawCount) m_drawCount = draws;
}

// Passes in painter's order: a pass takes the key of the entry at `start` and draws every
// entry of that key whose earlier overlapping entries are all drawn. Everything before
// `start` is drawn; the key entry itself may be, and then the pass may place nothing.
// A pass goes forward through its group's ready bits: an entry freed behind the pass's
// place waits for the group's next pass, one freed ahead is drawn in this one.
void IsometryNode::process(bool fromDraw) {
    collectEntries(fromDraw);
    updateOverlaps();
    engine::GLProgram* program = engine::ShaderCache::getInstance()->getProgram(m_shaderProgramName);
    if (canReplayPasses()) {
        replayPasses(program);
        return;
    }
    m_overlapsChanged = false;
    // Each entry waits for the earlier entries it overlaps.
    m_waiting.assign(m_earlier.begin(), m_earlier.end());
    groupEntries();
    const std::size_t count = m_entries.size();
    m_drawn.assign(count, 0);
    m_passes.clear();
    m_passOrder.clear();
    std::size_t remaining = count;
    std::size_t start = 0;
    int32_t draws = 0;

    while (remaining > 0) {
        m_vertexBuffer.Clear();
        m_alone.clear();
        const uint32_t group = m_groupOf[start];
        const Entry& key = m_groupKeys[group];
        while (m_drawn[start]) ++start;
        Pass pass;
        pass.group = group;
        pass.begin = static_cast<uint32_t>(m_passOrder.size());
        for (std::size_t d = nextReady(group, 0); d < count; d = nextReady(group, d + 1)) {
            m_ready[group * m_words + d / 64] &= ~(uint64_t{1} << (d % 64));
            placeEntry(m_entries[d]);
            m_drawn[d] = 1;
            m_passOrder.push_back(static_cast<uint32_t>(d));
            --remaining;
            releaseOverlapped(d);
            if (d == start) start = d + 1;
        }
        pass.end = static_cast<uint32_t>(m_passOrder.size());
        m_passes.push_back(pass);
        draws += drawPass(key, program);
    }
    m_passesKept = true;
    if (draws != m_drawCount) m_drawCount = draws;
}
