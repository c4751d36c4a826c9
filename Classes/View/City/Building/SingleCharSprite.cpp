/*
 * Shows one cell of a strip image by moving the sprite's texture rectangle; the position of a
 * character in the set is the number of its cell.
 */
#include "View/City/Building/SingleCharSprite.h"

#include "base/Macros.h"

SingleCharSprite* SingleCharSprite::create(const std::string& characterSet, const std::string& imageFile,
                                           int cellWidth, int cellHeight, char initialCharacter) {
    return engine::createWithInit<SingleCharSprite>([&](SingleCharSprite* sprite) {
        return sprite->initWithCharacters(characterSet, imageFile, cellWidth, cellHeight, initialCharacter);
    });
}

bool SingleCharSprite::initWithCharacters(const std::string& characterSet, const std::string& imageFile,
                                          int cellWidth, int cellHeight, char initialCharacter) {
    if (!initWithFile(imageFile)) return false;
    // The set and the cell size must be stored before setChar(), which computes the rectangle from
    // them.
    m_characterSet = characterSet;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    setChar(initialCharacter);
    return true;
}

void SingleCharSprite::setChar(char character) {
    const std::string::size_type found = m_characterSet.find(character);
    const int index = found == std::string::npos ? 0 : static_cast<int>(found);
    // With the set 0123456789 and cells 10 wide, the character 3 has index 3 and its rectangle
    // starts at x = 30.
    setTextureRect(engine::Rect(static_cast<float>(index * m_cellWidth), 0.f, static_cast<float>(m_cellWidth),
                                static_cast<float>(m_cellHeight)));
}
