// The child of the kill test: player "Ann" files private lines 1, 2, 3 ... into the chat store
// of the given folder as fast as a busy chat would, until it is killed. Once the first line is
// on disk it writes one byte to the given descriptor, so the parent knows the lines have begun
// and that a file past the first line means the writer went on.
//   chat_store_child <writable folder ending in "/"> <descriptor> <lines>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "Model/DataManager.h"
#include "Social/ChatKillLines.h"
#include "View/Social/ChatUtil.h"
#include "platform/FileUtils.h"

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    engine::FileUtils::getInstance()->setWritablePath(argv[1]);
    const int ready = std::atoi(argv[2]);
    const int lines = std::atoi(argv[3]);
    DataManager* data = DataManager::getInstance();
    data->init();
    data->getUser()->uid = varnhelm::test::kKillPlayerUid;
    data->getUser()->name = "Ann";
    for (int n = 1; n <= lines; ++n) {
        ChatUtil::addMessage(varnhelm::test::killLine(n), false);
        if (n == 1 && (!ChatUtil::waitForSave() || ::write(ready, "r", 1) != 1)) return 3;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ChatUtil::stopSaving();
    // Waits for the kill like a game that goes on running.
    for (;;) ::pause();
}
