// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target once on every file named on the command line, and on every file inside each
// folder named there (its corpus): what a fuzzer once found stays fixed. Any failure ends the run
// with the target's own report; no input at all is a failure too, as a corpus that went missing.
// An input that keeps the target busy past a minute (a hang, such as a time zone that changes
// every second) ends the run: the last input named is the one.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int k = 1; k < argc; ++k) {
        const fs::path given(argv[k]);
        if (fs::is_directory(given)) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(given))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.push_back(given);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs: name a corpus folder or files\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 2;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "running %s (%zu bytes)\n", input.c_str(), bytes.size());
        constexpr unsigned hangSeconds = 60;
        ::alarm(hangSeconds);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ::alarm(0);
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
