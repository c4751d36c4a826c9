/*
 * Stores a receiver with one of its methods for each kind of event and calls it back directly, in
 * the caller's own stack. The set functions turn a method of a concrete class into a pointer to a
 * member of engine::Ref, so one Listener type serves receivers of different classes. The target is
 * a plain pointer that is not retained here: it has to outlive the triggers or be replaced by a
 * null target first.
 */
#pragma once
// The five listeners of the battle field, each a target and a member function of it. A trigger
// with no target does nothing; adding a listener replaces the one of that kind.

#include "View/Battle/BattleReplayInfo.h"
#include "base/Ref.h"

class BaseReplaySoldier;

class BattleStrategyCallbackHolder {
public:
    using StepStart = void (engine::Ref::*)(int round, int step);
    using RoundEvent = void (engine::Ref::*)(int round);
    using UnitHit = void (engine::Ref::*)(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage,
                                          int countBefore, int killed);
    using SoldierTouched = void (engine::Ref::*)(BaseReplaySoldier* attacker, BaseReplaySoldier* resister);

    // T and M are separate because the method may be declared in a base class of the target. The
    // cast rejects a method with other parameters at compile time, but the later call is valid
    // just when the target really is an object of the class that has the method.
    template <class T, class M> void setStepStart(T* target, M member) { set(m_stepStart, target, static_cast<StepStart>(member)); }
    template <class T, class M> void setRoundStart(T* target, M member) { set(m_roundStart, target, static_cast<RoundEvent>(member)); }
    template <class T, class M> void setRoundEnd(T* target, M member) { set(m_roundEnd, target, static_cast<RoundEvent>(member)); }
    template <class T, class M> void setUnitHit(T* target, M member) { set(m_unitHit, target, static_cast<UnitHit>(member)); }
    template <class T, class M> void setSoldierTouched(T* target, M member) {
        set(m_soldierTouched, target, static_cast<SoldierTouched>(member));
    }

    void triggerStepStart(int round, int step) const { call(m_stepStart, round, step); }
    void triggerRoundStart(int round) const { call(m_roundStart, round); }
    void triggerRoundEnd(int round) const { call(m_roundEnd, round); }
    void triggerUnitHit(BattleReplaySide side, BattleReplaySoldierOrDefence kind, int id, int damage, int countBefore,
                        int killed) const {
        call(m_unitHit, side, kind, id, damage, countBefore, killed);
    }
    void triggerSoldierTouched(BaseReplaySoldier* attacker, BaseReplaySoldier* resister) const {
        call(m_soldierTouched, attacker, resister);
    }

private:
    template <class M> struct Listener {
        engine::Ref* target = nullptr;
        M member = nullptr;
    };

    template <class M> static void set(Listener<M>& listener, engine::Ref* target, M member) {
        listener.target = target;
        listener.member = member;
    }
    // Arguments are passed by value, so the unit pointers are copied and not the units. A virtual
    // method is dispatched as usual, and an override in a subclass runs.
    template <class M, class... Args> static void call(const Listener<M>& listener, Args... args) {
        if (listener.target && listener.member) (listener.target->*listener.member)(args...);
    }

    Listener<StepStart> m_stepStart;
    Listener<RoundEvent> m_roundStart;
    Listener<RoundEvent> m_roundEnd;
    Listener<UnitHit> m_unitHit;
    Listener<SoldierTouched> m_soldierTouched;
};
