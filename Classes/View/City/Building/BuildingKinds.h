/*
 * Declares one class per building kind on top of BaseBuilding, with the shared members stamped out
 * by a macro and the rest added as overrides. The macro ties each class name to the BuildingType
 * constant of the same name: kType gives the type without an object, getType gives it through a
 * base pointer. A kind with nothing special has the macro alone. Kinds with effects override both
 * effect initialisers, and kinds with a queue badge override initQueueState.
 */
#pragma once
// The building kinds 1 to 19 (the wall is Wall.h): each answers its type, makes its picture,
// figures and retained effect animations, and opens its feature dialog on a tap.

#include "View/City/Building/BaseBuilding.h"

// The shape every kind shares.
#define VH_BUILDING_KIND(Name)                                      \
public:                                                             \
    static constexpr int kType = BuildingType::Name;                \
    int getType() const override { return kType; }                  \
    void onClicked() override;                                      \
                                                                    \
protected:                                                          \
    bool initKind() override;

class Farmland : public BaseBuilding {
    // The argument must be both the class name and a constant in BuildingType, or the class does
    // not compile. The macro ends in a protected section, so members added after it need their own
    // access label.
    VH_BUILDING_KIND(Farmland)
};

class LumberMill : public BaseBuilding {
    VH_BUILDING_KIND(LumberMill)

public:
    // Also places the lumberjack behind the picture from the fitted picture.
    void afterScaleBuilding(const engine::Size& box) override;

private:
    IsometrySprite* m_backWorker = nullptr;
};

class Quarry : public BaseBuilding {
    VH_BUILDING_KIND(Quarry)
};

class IronMine : public BaseBuilding {
    VH_BUILDING_KIND(IronMine)
};

class House : public BaseBuilding {
    VH_BUILDING_KIND(House)
};

class Government : public BaseBuilding {
    VH_BUILDING_KIND(Government)

public:
    void showConstructSmoke() override;
};

class College : public BaseBuilding {
    VH_BUILDING_KIND(College)

public:
    // Overridden by six kinds: College, SchoolField, Barrack, Office, HongluTemple and Market.
    bool initQueueState() override;
};

class SchoolField : public BaseBuilding {
    VH_BUILDING_KIND(SchoolField)

public:
    void initEffect1() override;
    void initEffect2() override;
    bool initQueueState() override;
};

class Barrack : public BaseBuilding {
    VH_BUILDING_KIND(Barrack)

public:
    bool initQueueState() override;
};

class Hotel : public BaseBuilding {
    VH_BUILDING_KIND(Hotel)
};

class Office : public BaseBuilding {
    VH_BUILDING_KIND(Office)

public:
    // The shines show only in the normal state.
    void toNormalState(MemBuilding* record) override;
    void toConstructState(MemBuilding* record) override;
    void toDestroyState(MemBuilding* record) override;
    void initEffect1() override;
    void initEffect2() override;
    bool initQueueState() override;

private:
    // One shine's place and rotation, kept as plain numbers so that a set of them can be written
    // as a constant table.
    struct Shine {
        float x;
        float y;
        float angle;
    };
    // The bare pointer carries no length, so count must not exceed the number of entries behind
    // it.
    void addShines(const Shine* shines, int count);
    engine::Animation* m_shineAnimation = nullptr;
};

class HongluTemple : public BaseBuilding {
    VH_BUILDING_KIND(HongluTemple)

public:
    void initEffect1() override;
    void initEffect2() override;
    bool initQueueState() override;
};

class Market : public BaseBuilding {
    VH_BUILDING_KIND(Market)

public:
    bool initQueueState() override;
};

class BlackSmith : public BaseBuilding {
    VH_BUILDING_KIND(BlackSmith)

public:
    void initEffect1() override;
    void initEffect2() override;

private:
    // Takes the height alone, so calls can differ in nothing else.
    void addForgeEffect(float designY);
};

class WarHouse : public BaseBuilding {
    VH_BUILDING_KIND(WarHouse)
};

class Stable : public BaseBuilding {
    VH_BUILDING_KIND(Stable)
};

class Barn : public BaseBuilding {
    VH_BUILDING_KIND(Barn)

public:
    void initEffect1() override;
    void initEffect2() override;
};

class Inn : public BaseBuilding {
    VH_BUILDING_KIND(Inn)
};

class Tower : public BaseBuilding {
    VH_BUILDING_KIND(Tower)
};
