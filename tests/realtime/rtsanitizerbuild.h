#pragma once

// Under ThreadSanitizer the worker's first frame after a device reset takes most of a minute for
// most device types; layout rows of those types run in the other builds only.
#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizerBuild = true;
#else
constexpr bool kThreadSanitizerBuild = false;
#endif
