/*
 * Inline constants, so several sources can include them without duplicate definitions; no path
 * carries a host or a query.
 */
#pragma once
// The account-server request paths.

namespace HttpRequestPath {

inline constexpr const char* GETSERVERLIST = "/server!list.action";
inline constexpr const char* GETDEFAULTSERVER = "/server!one.action";
inline constexpr const char* GETSERVERBYID = "/server!getServer.action";
inline constexpr const char* GETSERVERLASTLOGIN = "/user!getLastLoginServer.action";

} // namespace HttpRequestPath
