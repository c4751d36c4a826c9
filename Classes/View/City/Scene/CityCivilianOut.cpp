/*
 * Creates the outer city's walker; the inherited init picks up its overridden suffix.
 */
#include "View/City/Scene/CityCivilianOut.h"

CityCivilianOut* CityCivilianOut::create() {
    auto* civilian = new CityCivilianOut();
    if (civilian->init()) {
        civilian->autorelease();
        return civilian;
    }
    delete civilian;
    return nullptr;
}
