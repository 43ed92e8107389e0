// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test (LD_PRELOAD), kills it with SIGKILL just before its N-th
// file-system step: a rename, a removal, or a folder made or removed. N is read from
// VAREN_KILL_AT_STEP; without it the program runs as it would. A test that raises N one by one
// cuts an operation at each of its steps in turn, as a crash or a power cut could.
//
// The functions are defined here without the C library's headers, which declare them too.
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

long stepToDieAt()
{
    static long target = -1;
    if (target < 0) {
        const char* given = std::getenv("VAREN_KILL_AT_STEP");
        target = given ? std::atol(given) : 0;
    }
    return target;
}

void step()
{
    static long done = 0;
    if (++done == stepToDieAt())
        std::raise(SIGKILL);
}

// The C library's own function of that name.
template <typename Function> Function* real(const char* name) { return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name)); }

} // namespace

extern "C" {

int rename(const char* from, const char* to)
{
    step();
    return real<int(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    step();
    return real<int(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    step();
    return real<int(int, const char*, int, const char*, unsigned int)>("renameat2")(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path)
{
    step();
    return real<int(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags)
{
    step();
    return real<int(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int rmdir(const char* path)
{
    step();
    return real<int(const char*)>("rmdir")(path);
}

int mkdir(const char* path, mode_t mode)
{
    step();
    return real<int(const char*, mode_t)>("mkdir")(path, mode);
}

int mkdirat(int folder, const char* path, mode_t mode)
{
    step();
    return real<int(int, const char*, mode_t)>("mkdirat")(folder, path, mode);
}

} // extern "C"
