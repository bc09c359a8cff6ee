// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding speed of the TGA reader against stb_image on the same in-memory files. Both produce
// 32-bit pixels in top-to-bottom row order from the same bytes.

#include "images/codec/tga_codec.h"

#include <benchmark/benchmark.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture like a menu tile: smooth gradients with a little noise.
std::vector<std::uint32_t> tile_picture(int w, int h) {
    // A fixed seed gives the same picture on every run. Each encoded file is therefore
    // byte-identical from run to run, and timings can be compared across runs.
    std::mt19937 random(1);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The noise n is 0 to 7 and goes into red and blue, while green stays a clean vertical
            // gradient. For example, w=256, x=128 and n=3 give red (128*255/256 + 3) & 0xFF = 127
            // + 3 = 130. The alpha byte is left zero here.
            const std::uint32_t n = random() & 7;
            pixels[y * w + x] =
                ((x * 255 / w + n) & 0xFF) << 16 | ((y * 255 / h) & 0xFF) << 8 | ((x + y + n) & 0xFF);
        }
    return pixels;
}

Bytes uncompressed24(int w, int h) {
    const auto pixels = tile_picture(w, h);
    // The stride equals the width, so rows are packed with no gaps, and the final false asks for
    // an uncompressed file. This matches how the fuzz round trip passes its compress flag.
    return *tga::encode24(pixels.data(), w, h, w, false);
}

// 32-bit run-length packed (type 10): flat areas with edges and some noisy stretches, as in
// an icon or a menu graphic, packed by the standard's rule.
Bytes packed32(int w, int h) {
    std::mt19937 random(2);
    // This is the 18-byte header. Byte 2 is type 10. Bytes 12 to 15 hold width and height low byte
    // first, so 256 becomes 0, 1. Then come depth 32 and descriptor 8, meaning eight attribute
    // bits with the top-left origin bit clear.
    Bytes out = {0,
                 0,
                 10,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 0,
                 std::uint8_t(w),
                 std::uint8_t(w >> 8),
                 std::uint8_t(h),
                 std::uint8_t(h >> 8),
                 32,
                 8};
    std::vector<std::uint32_t> row(w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Noise falls on 32x32 cells whose column and row cell indices sum to a multiple of 3.
            // For example, x=40, y=10 gives (1+0)%3 = 1, which is a flat cell.
            const bool noisy = ((x / 32) + (y / 32)) % 3 == 0;
            // A flat pixel has alpha 0x80 and puts x/16 into each colour byte, plus y/64 into
            // blue. With w ≤ 256 that is at most 15 + 3, so no byte carries into the next. Each
            // flat pixel repeats for 16 columns, which gives runs; noisy pixels are full random
            // words, alpha included.
            row[x] = noisy ? random() : 0x80000000u | ((x / 16) * 0x101010u) | (y / 64);
        }
        // Packets are built per row, so no packet ever spans two rows. Each packet covers 1 to 128
        // pixels, because the count - 1 must fit in the header's 7 low bits.
        for (int x = 0; x < w;) {
            int run = 1;
            while (x + run < w && run < 128 && row[x + run] == row[x])
                ++run;
            int lit = 1;
            // A literal is tried only when no run starts here. It grows while each pixel differs
            // from the one before it, and it stops at the first repeated pair.
            if (run == 1)
                while (x + lit < w && lit < 128 && row[x + lit] != row[x + lit - 1])
                    ++lit;
            const int count = run > 1 ? run : lit;
            // A run header has the top bit set. For example, a run of 16 gives 0x80 | 15 = 0x8F
            // followed by one pixel, while a literal of 5 gives 0x04 followed by five pixels.
            out.push_back(std::uint8_t(run > 1 ? 0x80 | (count - 1) : count - 1));
            for (int k = 0; k < (run > 1 ? 1 : count); ++k)
                for (int b = 0; b < 4; ++b)
                    out.push_back(std::uint8_t(row[x + k] >> (8 * b)));
            x += count;
        }
    }
    return out;
}

// Each iteration decodes the whole file. DoNotOptimize and ClobberMemory keep the compiler from
// discarding a result that nothing else reads.
void ours(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        auto image = tga::decode(file);
        if (!image)
            state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(image->pixels.data());
        benchmark::ClobberMemory();
    }
}

void stb(benchmark::State& state, const Bytes& file) {
    for (auto _ : state) {
        int w, h, n;
        // Asking for 4 channels makes stb return RGBA bytes for every file, whatever the file's
        // depth. This matches the 32-bit output of tga::decode.
        stbi_uc* pixels = stbi_load_from_memory(file.data(), int(file.size()), &w, &h, &n, 4);
        if (!pixels)
            state.SkipWithError("not decoded");
        benchmark::DoNotOptimize(pixels);
        benchmark::ClobberMemory();
        // The buffer is freed inside the loop, so allocation and release are timed for stb just as
        // the returned vector is for ours.
        stbi_image_free(pixels);
    }
}

// These files are built during static initialisation, before main. They are therefore ready for
// the pixel check, and encoding is never part of a timing.
const Bytes tile24 = uncompressed24(256, 256);
const Bytes rle32 = packed32(256, 256);
const Bytes screen24 = uncompressed24(800, 600);
const Bytes icon24 = uncompressed24(16, 16);

} // namespace

// Each file is registered once per decoder under the same suffix, so the two results sit side by
// side in the report.
BENCHMARK_CAPTURE(ours, tile_256x256_24bit, tile24);
BENCHMARK_CAPTURE(stb, tile_256x256_24bit, tile24);
BENCHMARK_CAPTURE(ours, rle_256x256_32bit, rle32);
BENCHMARK_CAPTURE(stb, rle_256x256_32bit, rle32);
BENCHMARK_CAPTURE(ours, image_800x600_24bit, screen24);
BENCHMARK_CAPTURE(stb, image_800x600_24bit, screen24);
BENCHMARK_CAPTURE(ours, icon_16x16_24bit, icon24);
BENCHMARK_CAPTURE(stb, icon_16x16_24bit, icon24);

namespace {

// Both decoders must agree on every pixel, or the timings compare different work.
bool same_pixels(const char* name, const Bytes& file) {
    const auto image = tga::decode(file);
    int w = 0, h = 0, n = 0;
    stbi_uc* theirs = stbi_load_from_memory(file.data(), int(file.size()), &w, &h, &n, 4);
    // same is false when either decode fails or the sizes differ. The loop condition tests same
    // first, so image is never dereferenced after a failed decode.
    bool same = image && theirs && w == image->width && h == image->height;
    for (std::size_t i = 0; same && i < image->pixels.size(); ++i) {
        const std::uint32_t p = image->pixels[i];
        // Ours packs a pixel as 0xAARRGGBB, while stb gives bytes R, G, B, A. For example, p =
        // 0xFF102030 must match 0x10, 0x20 and 0x30. Alpha is not compared.
        same = theirs[4 * i] == ((p >> 16) & 0xFF) && theirs[4 * i + 1] == ((p >> 8) & 0xFF) &&
               theirs[4 * i + 2] == (p & 0xFF);
    }
    stbi_image_free(theirs);
    if (!same)
        std::fprintf(stderr, "%s: the decoders disagree\n", name);
    return same;
}

} // namespace

int main(int argc, char** argv) {
    // The check runs before any timing, and || stops at the first file that disagrees. A mismatch
    // exits with 1 before any benchmark runs.
    if (!same_pixels("tile", tile24) || !same_pixels("rle", rle32) || !same_pixels("screen", screen24) ||
        !same_pixels("icon", icon24))
        return 1;
    benchmark::Initialize(&argc, argv);
    // Initialize removes the library's own flags from argv, so anything left over is an argument
    // nobody reads.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
