#pragma once
// The picture of a soldier or wall-defence kind with a lock overlay, shared by the barrack and
// wall screens and by troop dispatch.

#include "ui/Layout.h"

struct MemBarrackArmy;

namespace engine::ui {
class ImageView;
} // namespace engine::ui

class ArmyAvatar : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ArmyAvatar)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_soldier_avatar.json";

    bool init() override;
    // The second argument is unused; a locked kind is dimmed and shows the lock.
    void prepareShow(int kindId, int unused, bool locked, bool isDefence);
    // The army's kind, locked when it cannot be drafted.
    void prepareShow(const MemBarrackArmy& army, bool isDefence);
    // The grey program and a light grey colour, or the default program and white.
    void setGrayScale(bool gray);

    engine::ui::ImageView* getAvatar() const { return m_avatar; }
    engine::ui::Widget* getLockBack() const { return m_lockBack; }
    bool isLocked() const { return m_locked; }

private:
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Widget* m_lockBack = nullptr;
    engine::ui::Widget* m_backBottom = nullptr;
    engine::ui::Widget* m_avatarBack = nullptr;
    bool m_locked = false;
};
