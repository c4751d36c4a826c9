#pragma once
// The hero lines that the tricks dialog and its hero chooser share: name, level and the four
// attributes with the goods bonus, a raised value in the caller's highlight colour.

#include "Model/MemHero.h"
#include "math/Color.h"

namespace engine::ui {
class Text;
}

struct TrickHeroLabels {
    engine::ui::Text* name = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Text* affairs = nullptr;
    engine::ui::Text* bravery = nullptr;
    engine::ui::Text* wisdom = nullptr;
    engine::ui::Text* command = nullptr;

    bool complete() const { return name && level && affairs && bravery && wisdom && command; }
};

namespace TrickHeroAttributes {

// The effective value; raised (effective > base) or normal colour.
void setAttributeText(int base, int effective, engine::ui::Text* label, const engine::Color3B& raised,
                      const engine::Color3B& normal);
void fill(const MemHero& hero, const TrickHeroLabels& labels, const engine::Color3B& raised,
          const engine::Color3B& normal);

} // namespace TrickHeroAttributes
