#pragma once
// The city as the road's player sees it: the ground on screen, the buildings standing on its
// slots with their kinds and levels, the newcomer guide's state, and a building's count-down.

#include <string>
#include <vector>

class BaseBuilding;
class CityGround;
class MainBottomBar;
class SceneBaseCity;

namespace road {

SceneBaseCity* cityScene();
CityGround* cityGround();
bool isOuterGround();
MainBottomBar* bottomBar();

std::vector<BaseBuilding*> buildingsOnGround();
// The city is up when every building the store holds for the ground on screen stands on its slot.
bool cityShowsItsBuildings();
BaseBuilding* buildingOfKind(int kind, int level);
BaseBuilding* buildingById(int id);

// The building's count-down while it shows, else empty.
std::string countDownText(const BaseBuilding* building);
// "sub-scene city of server B, outer city (Marsh), buildings: Farmland 1 at 1,1; ...; guide done, no dialog"
std::string cityReport(const std::string& server);

} // namespace road
