#pragma once
// The frame interval, set on the Java renderer and on the director together.

class RenderJni {
public:
    static void setAnimationInterval(double seconds);
};
