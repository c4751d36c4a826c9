#pragma once
// The Java side's web view, laid over the game. Rectangles are in design coordinates (origin at
// the bottom left); the Java side takes view pixels from the top left.

#include <string>

#include "math/Geometry.h"

class WebView {
public:
    static void showUrl(const char* url, float x, float y, float width, float height, bool flag);
    static void showDataWithBaseUrl(const char* baseUrl, const char* html, float x, float y, float width,
                                    float height, bool flag);
    static void showData(const char* html, float x, float y, float width, float height, bool flag);
    static void remove();
    static void hide();
    static void resume();
    // False when the Java side cannot be asked.
    static bool isShown();
    // The design rectangle last shown (zero before any).
    static engine::Rect getShowRect();

    // Design rectangle to view pixels, through the GL view's frame, design size and view port.
    static engine::Rect convertCocoCoordinatesToAndroid(const engine::Rect& rect);

private:
    WebView() = delete;
    // Converts, remembers the rectangle and creates the view; false when the Java side is missing.
    static bool display(float x, float y, float width, float height, bool flag);

    static engine::Rect m_showRect;
};
