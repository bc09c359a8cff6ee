// SPDX-License-Identifier: GPL-3.0-or-later
// The replay form of a fuzz target: the target's LLVMFuzzerTestOneInput, built with the ordinary
// compiler and run once on each file named on the command line; a folder stands for the files
// directly inside it (in name order, hidden files such as .gitkeep skipped). CTest runs it on the
// target's seeds and saved crash inputs, so a seed that fails stops the test run.
//
//   build/fuzz/tga_replay fuzz/tga_seeds fuzz/regressions/tga
//
// Exits non-zero when an argument does not exist or when no file was run at all; a failing input
// aborts inside the target, after its name has been printed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool is_hidden(const fs::path& path) {
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// The files an argument stands for, or nothing (with a message) when it names nothing usable.
bool collect(const fs::path& argument, std::vector<fs::path>& files) {
    std::error_code error;
    if (fs::is_directory(argument, error)) {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(argument, error))
            if (entry.is_regular_file(error) && !is_hidden(entry.path()))
                found.push_back(entry.path());
        if (error) {
            std::fprintf(stderr, "cannot list %s: %s\n", argument.c_str(), error.message().c_str());
            return false;
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
        return true;
    }
    if (fs::is_regular_file(argument, error)) {
        files.push_back(argument);
        return true;
    }
    std::fprintf(stderr, "no such file or folder: %s\n", argument.c_str());
    return false;
}

bool run_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    // A buffer of exactly the input's size, as libFuzzer passes it (never a null pointer).
    const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), data.get());
    std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    bool ok = true;
    for (int i = 1; i < argc; ++i)
        ok = collect(argv[i], files) && ok;
    for (const fs::path& file : files)
        ok = run_file(file) && ok;
    if (files.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    std::printf("%zu inputs replayed\n", files.size());
    return ok ? 0 : 1;
}
