/*
 * Turns the one-character text "2" into 2; other texts leave comments unchanged.
 */
#include "Model/MemWorld.h"

void MemWildFavour::afterDecode(const Json::Value& obj)
{
    const std::string text = JsonRead::getString(obj, "comments");
    if (text == "1" || text == "2" || text == "3")
        comments = text[0] - '0';
}
