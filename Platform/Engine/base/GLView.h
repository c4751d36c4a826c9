#pragma once
// The surface: frame size in pixels, design resolution and the viewport that fits it.

#include <string>

#include "base/Macros.h"
#include "base/Ref.h"
#include "math/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT = 0,
    NO_BORDER = 1,
    SHOW_ALL = 2,
};

class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName = "varnhelm");
    // The one surface view the host's renderer sizes; created on first use.
    static GLView* sharedOpenGLView();
    // Drops the shared view (engine reset).
    static void purgeSharedOpenGLView();
    GLView() = default;
    bool init(const std::string& viewName);

    const std::string& getViewName() const { return m_viewName; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    // SHOW_ALL: one scale min(fw/dw, fh/dh) and a centred viewport; EXACT_FIT: per-axis scales
    // over the whole frame; NO_BORDER: one scale max(...), centred and cropped.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    // In pixels.
    const Rect& getViewPortRect() const { return m_viewPort; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // The design size, at the origin.
    Size getVisibleSize() const { return m_designSize; }
    Point getVisibleOrigin() const { return Point::ZERO; }

    // A top-left pixel point of the frame in design points.
    Point convertFramePointToDesign(float px, float py) const;

    bool isOpenGLReady() const { return m_frameSize.width > 0.f && m_frameSize.height > 0.f; }

private:
    void updateDesignResolution();

    std::string m_viewName;
    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::SHOW_ALL;
    Rect m_viewPort;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
};

} // namespace engine
