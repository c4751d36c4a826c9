#pragma once
// Start-up registration of the logon, loading and create-role sub-scenes with the factory.

namespace LoginSubScenes {

void registerAll();

} // namespace LoginSubScenes
