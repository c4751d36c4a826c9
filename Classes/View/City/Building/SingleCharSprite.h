#pragma once
// One character cut from a horizontal strip image of equal cells.

#include <string>

#include "sprites/Sprite.h"

class SingleCharSprite : public engine::Sprite {
public:
    // Null when the image is missing.
    static SingleCharSprite* create(const std::string& characterSet, const std::string& imageFile, int cellWidth,
                                    int cellHeight, char initialCharacter);
    bool initWithCharacters(const std::string& characterSet, const std::string& imageFile, int cellWidth,
                            int cellHeight, char initialCharacter);

    // A character outside the set shows the first cell.
    void setChar(char character);
    float getRealWidth() const { return getScaleX() * static_cast<float>(m_cellWidth); }

private:
    std::string m_characterSet;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
};
