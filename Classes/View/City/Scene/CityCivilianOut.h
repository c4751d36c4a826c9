#pragma once
// A townsperson of the outer city: the same walker with the outer city's "_out" frame sets.

#include "View/City/Scene/CityCivilian.h"

class CityCivilianOut : public CityCivilian {
public:
    static CityCivilianOut* create();

protected:
    const char* frameSuffix() const override { return "_out"; }
};
