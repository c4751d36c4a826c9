/*
 * Derives each binding's flag and text from one reply key; an empty text clears the flag but
 * leaves the old text.
 */
#include "Model/MemUser.h"

namespace {

void readBinding(const Json::Value& obj, const char* key, bool& bound, std::string& text)
{
    const std::string value = JsonRead::getString(obj, key);
    bound = !value.empty();
    if (bound)
        text = value;
}

} // namespace

void MemAccountBinding::afterDecode(const Json::Value& obj)
{
    readBinding(obj, "email", emailBound, email);
    readBinding(obj, "facebook", facebookBound, facebook);
}
