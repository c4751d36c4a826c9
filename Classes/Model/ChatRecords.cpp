/*
 * Reads a chat message in two passes: the common keys through the field list, then what the share
 * type adds through a rule table. The share type picks a row, whose reader fills a shared field
 * from "data", whose flag asks for the invitation text and whose channel rule may replace the
 * channel. The common pass has to come first, since it supplies both the share type and the
 * channel.
 */
#include "Model/ChatRecords.h"

namespace {

enum class ChannelRule {
    AsRead,
    NoneWhenAbsent, // a plain message without "channel" belongs to none
    Union,          // a reinforcement request always goes to the union channel
};

using DataReader = void (*)(MemChatMessageItem&, const Json::Value& obj);

// What each share type reads besides the common keys.
struct ShareRule {
    DataReader readData;
    bool readsInvite;
    ChannelRule channel;
};

void readReport(MemChatMessageItem& m, const Json::Value& obj)
{
    Field::Nested<MemReport>::read(obj, "data", m.sharedReport);
}

void readHero(MemChatMessageItem& m, const Json::Value& obj)
{
    Field::Nested<MemHero>::read(obj, "data", m.sharedHero);
}

void readUnion(MemChatMessageItem& m, const Json::Value& obj)
{
    Field::Nested<MemUnionIntro>::read(obj, "data", m.sharedUnion);
}

// A map position y * 1000 + x.
void readTile(MemChatMessageItem& m, const Json::Value& obj)
{
    m.sharedTileId = JsonRead::getInt(obj, "data");
    // For example, 123045 gives x 45 and y 123. This holds only while x stays below 1000.
    m.sharedX = m.sharedTileId % 1000;
    m.sharedY = m.sharedTileId / 1000;
}

void readNotice(MemChatMessageItem& m, const Json::Value& obj)
{
    m.sharedText = JsonRead::getString(obj, "data");
}

void readUnionRequest(MemChatMessageItem& m, const Json::Value& obj)
{
    Field::Nested<MemChatUnionRequestItem>::read(obj, "data", m.unionRequest);
}

// Indexed by share type 0 to 6; any other type reads nothing more.
const ShareRule kShareRules[] = {
    {nullptr, false, ChannelRule::NoneWhenAbsent}, // ChatShareText
    {readReport, true, ChannelRule::AsRead},       // ChatShareReport
    {readHero, true, ChannelRule::AsRead},         // ChatShareHero
    {readUnion, true, ChannelRule::AsRead},        // ChatShareUnion
    {readTile, true, ChannelRule::AsRead},         // ChatShareCity
    {readNotice, false, ChannelRule::AsRead},      // ChatShareNotice
    {readUnionRequest, false, ChannelRule::Union}, // ChatShareUnionRequest
};

constexpr int32_t kShareRuleCount = static_cast<int32_t>(sizeof(kShareRules) / sizeof(kShareRules[0]));
// Catches a missing or extra row, here 7 == 6 + 1, but not two rows in the wrong order.
static_assert(kShareRuleCount == ChatShareUnionRequest + 1, "one rule per share type from text to union request");

const ShareRule* shareRuleFor(int32_t shareType)
{
    // Negative types and types past the table, such as ChatShareSystem with 99, give null instead
    // of an index outside the array.
    return shareType >= 0 && shareType < kShareRuleCount ? &kShareRules[shareType] : nullptr;
}

} // namespace

void MemChatMessageItem::decode(const Json::Value& obj, int32_t mode)
{
    VH_READ_FIELDS(VH_FIELDS_MemChatMessageItem, obj);
    // These three have no JSON key, so they are set by hand, and before the early return, so that
    // a type without a rule gets them too.
    extraText.clear();
    decodeMode = mode;
    storeLocally = true;

    const ShareRule* rule = shareRuleFor(shareType);
    if (!rule)
        return;
    if (rule->readData)
        rule->readData(*this, obj);
    if (rule->readsInvite)
        inviteContent = JsonRead::getString(obj, "inviteContent");
    switch (rule->channel) {
    case ChannelRule::AsRead:
        break;
    case ChannelRule::NoneWhenAbsent:
        // Tests for the key itself, because 0 is a real channel, ChatChannelWorld, and cannot
        // stand for a missing one.
        if (!JsonRead::has(obj, "channel"))
            channel = ChatChannelNone;
        break;
    case ChannelRule::Union:
        channel = ChatChannelUnion;
        break;
    }
}

void MemChatMessageItem::refresh(const MemChatMessageItem& other)
{
    // Copies through the field list and does not apply the share rules again.
    if (this != &other)
        VH_REFRESH_FIELDS(VH_FIELDS_MemChatMessageItem, other);
}
