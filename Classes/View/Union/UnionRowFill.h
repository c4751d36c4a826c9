#pragma once
// What the union rows and forms of the join dialog fill alike: the flag in its holder, the tag
// with the name just right of it, and the member count.

#include <string>

class UnionFlagNode;

namespace engine::ui {
class Text;
class Widget;
} // namespace engine::ui

namespace UnionRowFill {

constexpr float kValueGap = 5.f;

// A flag whose width fills the holder's.
UnionFlagNode* addFlag(engine::ui::Widget* holder);
void showTagAndName(engine::ui::Text* tagLabel, engine::ui::Text* nameLabel, const std::string& tag,
                    const std::string& name);
std::string members(int member, int maxMember);

} // namespace UnionRowFill
