// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry for the TGA reader: any byte string must decode without a memory error,
// give exactly width x height opaque pixels, and survive a write/read round trip unchanged.
//
// Built in the fuzzing build folder (README, Fuzzing) and run on a corpus folder of its own:
//   cmake --build build-fuzz --target tga_fuzz
//   build-fuzz/fuzz/tga_fuzz -max_total_time=600 CORPUS_DIR fuzz/seeds/tga fuzz/regressions/tga
//
// An input that fails is kept in fuzz/regressions/tga/, which the tests replay, with a test
// in tests/images/tga_codec_test.cpp that decodes it.

#include "images/codec/tga_codec.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

void check(bool ok) {
    if (!ok)
        std::abort();
}

void round_trip(const tga::Image& image, bool compress) {
    const auto file = tga::encode24(image.pixels.data(), image.width, image.height, image.width, compress);
    check(file.has_value());
    const auto back = tga::decode(*file);
    check(back.has_value());
    check(back->width == image.width && back->height == image.height);
    check(back->pixels == image.pixels);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const tga::Header header = tga::parse_header(file);
    const auto image = tga::decode(file);
    check(image.has_value() == tga::can_decode(header));
    if (!image)
        return 0;
    check(image->width == header.width && image->height == header.height);
    check(image->pixels.size() == static_cast<std::size_t>(image->width) * image->height);
    for (const std::uint32_t p : image->pixels)
        check((p & 0xFF000000u) == 0xFF000000u);

    if (image->pixels.size() > (1u << 16))
        return 0;

    // Into a buffer with a longer stride holding garbage: every pixel of the image is written,
    // the same as before, and nothing outside it; colour-mapped images bring a whole palette.
    const std::size_t w = image->width, stride = w + 3;
    std::vector<std::uint32_t> again(stride * image->height + 1, 0x12345678u);
    tga::Palette palette;
    check(tga::decode_into(file, header, again.data(), static_cast<std::ptrdiff_t>(stride), &palette));
    for (std::size_t y = 0; y < std::size_t(image->height); ++y)
        for (std::size_t x = 0; x < stride; ++x)
            check(again[y * stride + x] == (x < w ? image->pixels[y * w + x] : 0x12345678u));
    check(again.back() == 0x12345678u);
    const bool colour_mapped = header.pixel_depth == 8 && header.image_type != 3 && header.image_type != 11;
    check(palette.size() == (colour_mapped ? 256u : 0u));

    round_trip(*image, false);
    round_trip(*image, true);
    return 0;
}
