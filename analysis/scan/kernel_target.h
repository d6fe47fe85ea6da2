#pragma once

// A region of a kernel's file compiled for the kernel's instructions: every
// function declared between VORLIND_TARGET_BEGIN("avx2,bmi") and
// VORLIND_TARGET_END carries that target, as if each had the attribute.
//
// Only code of the kernel's own goes in a region. An inline function shared
// with other files (the plain loop, block_scan.h) would be compiled for one
// kernel's instructions in that kernel's file, and the linker keeps any one
// of the copies, so a CPU without those instructions could run it. Headers
// that open a region include what they share first, outside it, and the
// kernels' entry points (swarScans() ...), called before anyone knows the
// CPU, stay outside too.

#if defined(__clang__)
#define VORLIND_TARGET_PRAGMA(text) _Pragma(#text)
#define VORLIND_TARGET_BEGIN(features)                                                                                 \
    VORLIND_TARGET_PRAGMA(clang attribute push(__attribute__((target(features))), apply_to = function))
#define VORLIND_TARGET_END _Pragma("clang attribute pop")
#elif defined(__GNUC__)
#define VORLIND_TARGET_PRAGMA(text) _Pragma(#text)
#define VORLIND_TARGET_BEGIN(features) _Pragma("GCC push_options") VORLIND_TARGET_PRAGMA(GCC target(features))
#define VORLIND_TARGET_END _Pragma("GCC pop_options")
#else
#error "the vector kernels need GCC's or clang's target pragmas"
#endif
