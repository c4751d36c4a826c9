#pragma once
// Class paths of the Java side that the library calls, shared by the bridge and the host.

namespace java {

constexpr const char* kSharedPrefUtilClass = "com/hollowmere/varnhelm/storage/SharedPrefUtil";
constexpr const char* kSupportUtilClass = "com/hollowmere/varnhelm/SupportUtil";
constexpr const char* kActivityClass = "com/hollowmere/varnhelm/Varnhelm";
constexpr const char* kDeviceUtilClass = "com/hollowmere/varnhelm/DeviceUtil";
constexpr const char* kTimeUtilClass = "com/hollowmere/varnhelm/TimeUtil";
constexpr const char* kAppsFlyerUtilClass = "com/hollowmere/varnhelm/AppsFlyerUtil";
constexpr const char* kCountlyUtilClass = "com/hollowmere/varnhelm/CountlyUtil";
constexpr const char* kFileUtilClass = "com/hollowmere/varnhelm/FileUtil";
constexpr const char* kEditTextManagerUtilClass = "com/hollowmere/varnhelm/EditTextManagerUtil";
constexpr const char* kFacebookManagerClass = "com/hollowmere/varnhelm/facebook/FacebookManager";
constexpr const char* kGcmManagerClass = "com/hollowmere/varnhelm/gcm/GcmManager";
// The engine's own Java classes: the renderer (frame interval) and its helper (country code).
constexpr const char* kEngineRendererClass = "engine/lib/EngineRenderer";
constexpr const char* kEngineHelperClass = "engine/lib/EngineHelper";

} // namespace java
