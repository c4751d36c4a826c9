#pragma once
// One row of a battle soldier list: the group as the server sent it, whether the player may
// press it (only while the side is under control and the group is alive) and whether its target
// and action are being edited.

#include "Model/BattleRecords.h"

struct BattleSoldierControlData {
    int position = 0;
    int action = 0;
    int target = 0;
    int sid = 0;
    int type = 0;
    int count = 0;
    int hp = 0;
    bool enabled = false;
    bool selected = false;

    // Every group field; enabled and selected stay.
    void takeFields(const MemBattleSoldier& soldier) {
        position = soldier.position;
        action = soldier.action;
        target = soldier.target;
        sid = soldier.sid;
        type = soldier.type;
        count = soldier.count;
        hp = soldier.hp;
    }
};
