#pragma once
// City bar tests: the game scene over the fixture assets with the skeletal buttons made from the
// fixture skeletons, a logged-in store ("store/login_replies.json": Ann, uid 501, city 205030,
// union 12), the bars' strings, and a recorder of the requests sent.

#include <memory>
#include <string>
#include <vector>

#include "Overlays/OverlayFixture.h"
#include "common/LayoutPathWatch.h"
#include "common/SentRequests.h"

class AppMessage;
class CityTopBar;
class MainBottomBar;
struct MemBuilding;
struct MemCityResource;

namespace engine {
class SkeletonAnimation;
}
class SpineButton;

namespace varnhelm::test {

class CityBarsFixture : public OverlayFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A bar on the current sub-scene's UI layer.
    CityTopBar* addTopBar();
    MainBottomBar* addBottomBar();

    // A reply of the type and action with these members, fed through the real pipeline.
    std::shared_ptr<AppMessage> reply(const std::string& type, const std::string& action, const std::string& members);
    double now();
    MemCityResource* resource();
    // The city's first building of the kind, made at the level when the city has none.
    MemBuilding* buildingOfKind(int kind, int level);
    // The topmost dialog on the stack, or null.
    BaseDialog* topDialog();
    int topDialogType();
    // The animation on the button's track 0, or "" with none.
    static std::string animationOf(SpineButton* button, int track = 0);
    static engine::SkeletonAnimation* skeletonOf(SpineButton* button);

    std::unique_ptr<SentRequests> sent;
    LayoutPathWatch layoutPaths;
};

} // namespace varnhelm::test
