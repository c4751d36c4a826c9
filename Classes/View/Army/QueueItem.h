#pragma once
// One draft queue of the queue tab: the kind, its count and time left; the running one counts
// down with the owning dialog and can be sped up, every one can be called off after a warning.

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemQueue.h"
#include "ui/Layout.h"

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class QueueItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(QueueItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_queue_panel_item.json";
    static constexpr float kAvatarWidth = 150.f;

    bool init() override;
    void onExit() override;

    // ---- own virtual operation ----
    // Keeps a copy of the queue: the dialog's lists are replaced by each reply.
    virtual void prepareShow(int buildingId, const MemBarrackQueue* queue, bool isWall);

    // Every frame while the queue runs.
    void update(float dt) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);

    // 100 − left / original × 100, at least 1; an original span below 1 gives a full bar.
    static int barPercent(float left, int originalTimeLeft);

    const MemBarrackQueue& getQueue() const { return m_queue; }
    int getPreparedTimeLeft() const { return m_timeLeft; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Button* getBoostButton() const { return m_boost; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }

private:
    void openBoost();
    void sendStop();

    int m_buildingId = 0;
    bool m_isWall = false;
    MemBarrackQueue m_queue;
    int m_timeLeft = 0;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_countTitle = nullptr;
    engine::ui::Text* m_count = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_boost = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Widget* m_avatarPos = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
};
