// SPDX-License-Identifier: GPL-3.0-or-later
// Options of the sanitizer runtimes, built into every test program of a sanitized build, so that
// a test started by hand reports exactly what it reports under ctest. Each runtime asks for them
// at start by these names.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// Leaks are reported, except those the suppression file names (inside system libraries only).
__attribute__((visibility("default"), used)) const char* __lsan_default_options()
{
    return "suppressions=" VAREN_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

__attribute__((visibility("default"), used)) const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
}
