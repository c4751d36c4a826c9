#include "Core/Overlay/ConnectAbortPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"

namespace {
constexpr const char* kLayoutFile = "TarnholtUI/game_connect_abort_dlg.json";
}

bool ConnectAbortPanel::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile, true)) return false;
    m_retry = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(this, "btn_retry"));
    if (!m_retry) {
        engine::log("ConnectAbortPanel: layout %s lacks btn_retry", kLayoutFile);
        return false;
    }
    return true;
}
