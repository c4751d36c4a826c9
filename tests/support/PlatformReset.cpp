#include "support/PlatformReset.h"

#include "Audio/AudioStandIn.h"
#include "Http/FakeTransport.h"
#include "Http/HttpClient.h"
#include "Java/AtomicFile.h"
#include "Java/JavaCallHelper.h"

namespace varnhelm::test {

void resetPlatformStandIns() {
    JavaCallHelper::reset();
    java::setAtomicWriteHookForTest(nullptr);
    java::setFolderSyncForTest(nullptr);
    java::setFileCallsForTest(nullptr);
    audio::StandIn::reset();
    // Joins the worker and drops what a previous test left undelivered; no test reaches the network.
    engine::network::HttpClient::destroyInstance();
    engine::network::FakeTransport::install();
}

} // namespace varnhelm::test
