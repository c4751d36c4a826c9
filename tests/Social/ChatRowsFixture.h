#pragma once
// Chat list, row, input and reinforcement tests: the message-dialog fixture (Ann, uid 501,
// union 12) with the chat strings, messages made by share type, and widgets put on the stage
// so that their game-event registrations run.

#include <string>

#include "Model/ChatRecords.h"
#include "Social/MessageDialogsFixture.h"

namespace engine::ui {
class Widget;
}

namespace varnhelm::test {

inline constexpr int kAnnUidRows = 501;
inline constexpr int kBobUid = 777;

class ChatRowsFixture : public MessageDialogsFixture {
protected:
    void SetUp() override;
    // A confirmed text message from a sender; Ann's own when uid is hers.
    static MemChatMessageItem message(int uid, const std::string& name, const std::string& text, int shareType = 0);
    // On the current sub-scene's UI layer.
    template <class W> W* stage(W* widget) {
        if (widget) addToStage(widget);
        return widget;
    }
    void addToStage(engine::ui::Widget* widget);
    void raise(LogicTriggerEvent event, const TriggerArgs& args);
};

} // namespace varnhelm::test
