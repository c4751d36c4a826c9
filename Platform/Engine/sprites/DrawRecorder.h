#pragma once
// What the textured nodes would have drawn in the last frame: one record per draw call.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sprites/BlendFunc.h"

namespace engine {

class Node;

struct DrawRecord {
    const Node* node = nullptr;
    // A recorded draw names its program from the recorder's own list of names, so a record
    // outlives the string it was made from.
    std::string_view program;
    float brightness = 1.f;
    unsigned int texture = 0; // the texture's GL name
    BlendFunc blend;
    unsigned int quads = 1;   // a batch draws many
};

class DrawRecorder {
public:
    static DrawRecorder* getInstance();

    // Counts a draw call with the director (unless the caller counted it already); a record
    // of a newer frame replaces the older ones.
    void record(const DrawRecord& draw, bool countCall = true);
    // A draw of the node with its own program and brightness.
    void recordNode(const Node* node, unsigned int texture, const BlendFunc& blend, unsigned int quads = 1);
    // The draws of the last frame that drew anything, in draw order.
    const std::vector<DrawRecord>& getDraws() const { return m_draws; }
    // The last draw of the node in that frame, or null.
    const DrawRecord* findDraw(const Node* node) const;
    void clear();

private:
    DrawRecorder() = default;
    std::string_view programName(std::string_view name);

    std::vector<DrawRecord> m_draws;
    std::vector<std::unique_ptr<std::string>> m_programNames; // never freed: records point in
    std::string_view m_lastProgram;
    unsigned int m_frame = 0;
};

} // namespace engine
