#pragma once
// Start-up registration of the city sub-scene (type 1) and the city-lost sub-scene (type 6)
// with the factory.

namespace CitySubScenes {

void registerAll();

} // namespace CitySubScenes
