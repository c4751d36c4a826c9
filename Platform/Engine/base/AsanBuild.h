#pragma once
// ENGINE_ASAN_BUILD is defined in a build with AddressSanitizer, by gcc's or clang's own sign.

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_ASAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_ASAN_BUILD 1
#endif
#endif
