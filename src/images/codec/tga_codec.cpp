// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/codec/tga_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tga {

namespace {

// Chosen at compile time: the row fast paths below assume little-endian byte order for their
// 4-byte loads and are compiled out otherwise.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// Reads the file's little-endian 16-bit fields the same way on any host.
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// `memcpy` makes the 4-byte load work at any alignment and gives the value in host byte order.
std::uint32_t load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// ORs in kBlack, which sets the top byte of each pixel as the 0xFFRRGGBB layout requires.
std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return kBlack | (r << 16) | (g << 8) | b;
}

// 5-bit channel onto 0-255: the top bits repeated into the low bits, so 0 -> 0 and 31 -> 255.
std::uint32_t expand5(std::uint32_t v) {
    // A middle value: 16 (binary 10000) gives 128 | 4 = 132.
    return (v << 3) | (v >> 2);
}

// Bits 10-14 are red, 5-9 green and 0-4 blue; bit 15 is not used, so 0x7FFF and 0xFFFF both give
// white.
std::uint32_t from555(std::uint32_t v) {
    return rgb(expand5((v >> 10) & 31), expand5((v >> 5) & 31), expand5(v & 31));
}

// ---- pixel converters: one file pixel value to one 0xFFRRGGBB pixel, and a row at a time ----

struct Indexed {
    // `kBytes` is the stored size of one pixel; `Rows::convert` and the packet reader step the
    // source by it.
    static constexpr int kBytes = 1;
    const std::uint32_t* palette;
    // Any index byte 0-255 lies within the 256-entry table `build_palette` always fills.
    std::uint32_t one(const std::uint8_t* p) const { return palette[*p]; }
    void row(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = palette[src[i]];
    }
};

struct Gray {
    static constexpr int kBytes = 1;
    // Multiplying by 0x010101 copies the byte into all three channels: 0x80 gives 0xFF808080.
    std::uint32_t one(const std::uint8_t* p) const { return kBlack | (*p * 0x010101u); }
    void row(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = kBlack | (src[i] * 0x010101u);
    }
};

struct Rgb555 {
    static constexpr int kBytes = 2;
    std::uint32_t one(const std::uint8_t* p) const { return from555(le16(p)); }
    void row(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i)
            dst[i] = from555(le16(src + 2 * i));
    }
};

struct Bgr24 {
    static constexpr int kBytes = 3;
    std::uint32_t one(const std::uint8_t* p) const { return rgb(p[2], p[1], p[0]); }
    void row(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) const {
        std::size_t i = 0;
        if constexpr (kLittleEndian) {
            // Four pixels are 12 bytes: three 4-byte loads, each pixel pieced from them.
            for (; i + 4 <= n; i += 4, src += 12) {
                const std::uint32_t a = load32(src), b = load32(src + 4), c = load32(src + 8);
                dst[i] = a | kBlack;
                dst[i + 1] = (a >> 24) | (b << 8) | kBlack;
                dst[i + 2] = (b >> 16) | (c << 16) | kBlack;
                dst[i + 3] = (c >> 8) | kBlack;
            }
        }
        // The last zero to three pixels, and every pixel on big-endian hosts, are built byte by
        // byte.
        for (; i < n; ++i, src += 3)
            dst[i] = one(src);
    }
};

struct Bgra32 {
    static constexpr int kBytes = 4;
    std::uint32_t one(const std::uint8_t* p) const { return rgb(p[2], p[1], p[0]); }
    void row(const std::uint8_t* src, std::uint32_t* dst, std::size_t n) const {
        if constexpr (kLittleEndian) {
            for (std::size_t i = 0; i < n; ++i)
                dst[i] = load32(src + 4 * i) | kBlack; // the alpha byte is overwritten
        } else {
            for (std::size_t i = 0; i < n; ++i)
                dst[i] = one(src + 4 * i);
        }
    }
};

// Where decoded pixels go: pixels arrive in file order (rows in stored order, left to right)
// and land in the destination row that the descriptor's row order gives.
class Rows {
public:
    // `left_` is 64-bit because two 16-bit sides multiply past the int range; with no pixels the
    // row pointer is never computed.
    Rows(std::uint32_t* pixels, std::ptrdiff_t stride, int width, int height, bool top_down)
        : base_(pixels), stride_(stride), width_(width), height_(height), top_down_(top_down),
          left_(static_cast<std::int64_t>(width) * height) {
        if (left_ > 0)
            row_ = row_start(0);
    }

    std::int64_t left() const { return left_; }

    // Writes `count` copies of `value` (cut at the image's last pixel).
    void fill(std::uint32_t value, std::int64_t count) {
        // Counts beyond the last pixel are dropped, and `left_` shrinks before writing, so it
        // never goes negative.
        count = std::min(count, left_);
        left_ -= count;
        while (count > 0) {
            // Each piece stops at the row end, so a run that crosses rows continues at column 0 of
            // the next stored row.
            const int k = static_cast<int>(std::min<std::int64_t>(count, width_ - col_));
            std::fill_n(row_ + col_, k, value);
            advance(k);
            count -= k;
        }
    }

    // Converts `count` stored pixel values from `src` (cut at the image's last pixel).
    template <class Pixel> void convert(const Pixel& pixel, const std::uint8_t* src, std::int64_t count) {
        count = std::min(count, left_);
        left_ -= count;
        while (count > 0) {
            const int k = static_cast<int>(std::min<std::int64_t>(count, width_ - col_));
            pixel.row(src, row_ + col_, static_cast<std::size_t>(k));
            src += static_cast<std::size_t>(k) * Pixel::kBytes;
            advance(k);
            count -= k;
        }
    }

private:
    // For bottom-up images stored row 0 lands in the last row: with height 4, stored rows 0..3 go
    // to y = 3..0.
    std::uint32_t* row_start(int stored_row) const {
        const int y = top_down_ ? stored_row : height_ - 1 - stored_row;
        return base_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }

    void advance(int k) {
        col_ += k;
        if (col_ == width_) {
            col_ = 0;
            // After the last stored row `row_` is left as it is; `left_` is then 0, so nothing
            // writes through it again.
            if (++stored_row_ < height_)
                row_ = row_start(stored_row_);
        }
    }

    std::uint32_t* base_;
    std::ptrdiff_t stride_;
    int width_;
    int height_;
    bool top_down_;
    std::int64_t left_;
    int stored_row_ = 0;
    int col_ = 0;
    std::uint32_t* row_ = nullptr;
};

template <class Pixel>
void read_plain(const Pixel& pixel, const std::uint8_t* p, const std::uint8_t* end, Rows& rows) {
    // A trailing partial pixel is dropped by the integer division.
    const auto available = static_cast<std::int64_t>(end - p) / Pixel::kBytes;
    rows.convert(pixel, p, available);
}

// Run-length packets as the TGA standard defines them. Packets may cross row ends; decoding
// stops when the image is full or the input ends, whatever state the stream is in.
template <class Pixel>
void read_packed(const Pixel& pixel, const std::uint8_t* p, const std::uint8_t* end, Rows& rows) {
    constexpr int n = Pixel::kBytes;
    while (rows.left() > 0 && p < end) {
        // The high bit marks a repeat packet, and the low 7 bits hold count minus 1, so 1 to 128
        // pixels: 0x83 repeats the next pixel 4 times, 0x02 is followed by 3 literal pixels.
        const std::uint8_t h = *p++;
        const int count = (h & 0x7F) + 1;
        if (h & 0x80) {
            // A repeat packet whose value is cut off by the file end ends decoding.
            if (end - p < n)
                return;
            rows.fill(pixel.one(p), count);
            p += n;
        } else {
            const auto available = static_cast<std::int64_t>(end - p) / n;
            const std::int64_t take = std::min<std::int64_t>(count, available);
            rows.convert(pixel, p, take);
            // A literal packet cut off by the file end keeps the pixels it had, then decoding
            // ends.
            if (take < count)
                return;
            p += static_cast<std::ptrdiff_t>(count) * n;
        }
    }
}

template <class Pixel>
void read_pixels(const Pixel& pixel, bool packed, const std::uint8_t* p, const std::uint8_t* end,
                 Rows& rows) {
    if (packed)
        read_packed(pixel, p, end, rows);
    else
        read_plain(pixel, p, end, rows);
}

std::size_t color_map_bytes(const Header& h) {
    // No map is stored unless the map type is 1; otherwise length times bytes per entry, 15 bits
    // rounding up to 2: 256 entries of 24 bits take 768 bytes.
    if (h.color_map_type != 1)
        return 0;
    return static_cast<std::size_t>(h.color_map_length) * ((h.color_map_entry_bits + 7u) / 8u);
}

// The 256-entry palette from a colour map at `p` (entries beyond the map, or beyond the file,
// are black; only the first 256 entries of a longer map can be indexed).
void build_palette(const Header& h, const std::uint8_t* p, const std::uint8_t* end, std::uint32_t* out) {
    std::fill_n(out, 256, kBlack);
    if (h.color_map_type != 1)
        return;
    const int entry = (h.color_map_entry_bits + 7) / 8;
    // An entry size of 0 (0 bits per entry) counts no entries instead of dividing by zero.
    const auto in_file = entry > 0 ? static_cast<std::int64_t>(end - p) / entry : 0;
    // The smallest of the stated length, the 256 table slots and the entries the file really
    // holds.
    const int count = static_cast<int>(std::min<std::int64_t>({h.color_map_length, 256, in_file}));
    for (int i = 0; i < count; ++i, p += entry) {
        switch (h.color_map_entry_bits) {
        case 15:
        case 16:
            out[i] = from555(le16(p));
            break;
        case 24:
        case 32:
            out[i] = rgb(p[2], p[1], p[0]);
            break;
        default: // entry layouts the standard does not define stay black
            break;
        }
    }
}

} // namespace

// Both the image type and the pixel depth must be among the listed values.
bool Header::is_tga() const {
    switch (image_type) {
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
    case 32:
    case 33:
        break;
    default:
        return false;
    }
    return pixel_depth == 8 || pixel_depth == 16 || pixel_depth == 24 || pixel_depth == 32;
}

Header parse_header(std::span<const std::uint8_t> file) {
    // The zeroed buffer makes a file shorter than the header read its missing fields as 0.
    std::uint8_t b[kHeaderSize] = {};
    if (!file.empty())
        std::memcpy(b, file.data(), std::min(file.size(), kHeaderSize));
    Header h;
    h.id_length = b[0];
    h.color_map_type = b[1];
    h.image_type = b[2];
    h.color_map_first = le16(b + 3);
    h.color_map_length = le16(b + 5);
    h.color_map_entry_bits = b[7];
    h.x_origin = le16(b + 8);
    h.y_origin = le16(b + 10);
    h.width = le16(b + 12);
    h.height = le16(b + 14);
    h.pixel_depth = b[16];
    h.descriptor = b[17];
    return h;
}

// The size limits bound the pixel store a caller allocates; a width or height of 0 passes and
// decodes as an empty image.
bool can_decode(const Header& h) {
    const int d = h.pixel_depth;
    if (d != 8 && d != 16 && d != 24 && d != 32)
        return false;
    return h.width <= kMaxSide && h.height <= kMaxSide &&
           static_cast<std::int64_t>(h.width) * h.height <= kMaxPixels;
}

bool decode_into(std::span<const std::uint8_t> file, const Header& h, std::uint32_t* pixels,
                 std::ptrdiff_t stride, Palette* palette) {
    if (!can_decode(h))
        return false;
    const std::uint8_t* const end = file.data() + file.size();
    // Offsets beyond the end of the file leave every pixel black.
    const auto at = [&](std::size_t offset) { return offset < file.size() ? file.data() + offset : end; };

    // The ID field follows the header, then the colour map, then the pixel data.
    const std::size_t map_offset = kHeaderSize + h.id_length;
    const std::uint8_t* const data = at(map_offset + color_map_bytes(h));
    Rows rows(pixels, stride, h.width, h.height, h.top_down());

    switch (h.pixel_depth) {
    case 8:
        // Grayscale (types 3 and 11 of the standard) has no palette; every other type is
        // colour-mapped.
        if (h.image_type == 3 || h.image_type == 11) {
            read_pixels(Gray{}, h.image_type == 11, data, end, rows);
        } else {
            std::uint32_t table[256];
            build_palette(h, at(map_offset), end, table);
            // The caller's palette is optional and, when given, receives all 256 entries, black
            // ones included.
            if (palette)
                palette->assign(table, table + 256);
            read_pixels(Indexed{table}, h.compressed(), data, end, rows);
        }
        break;
    case 16:
        read_pixels(Rgb555{}, h.compressed(), data, end, rows);
        break;
    case 24:
        read_pixels(Bgr24{}, h.compressed(), data, end, rows);
        break;
    case 32:
        read_pixels(Bgra32{}, h.compressed(), data, end, rows);
        break;
    }
    // Pixels not written because the data was short or cut off are filled black, so every pixel is
    // defined whenever this returns true.
    rows.fill(kBlack, rows.left()); // pixels the file does not provide
    return true;
}

std::optional<Image> decode(std::span<const std::uint8_t> file) {
    const Header h = parse_header(file);
    if (!can_decode(h))
        return std::nullopt;
    Image image;
    image.width = h.width;
    image.height = h.height;
    image.pixels.resize(static_cast<std::size_t>(h.width) * h.height);
    // Rows are packed, so the stride is the width; the result is not checked because `can_decode`
    // already passed above.
    decode_into(file, h, image.pixels.data(), h.width);
    return image;
}

namespace {

// Writes blue, green, red in file order from 0xRRGGBB; the top byte is not stored.
void put_bgr(std::vector<std::uint8_t>& out, std::uint32_t p) {
    out.push_back(static_cast<std::uint8_t>(p));
    out.push_back(static_cast<std::uint8_t>(p >> 8));
    out.push_back(static_cast<std::uint8_t>(p >> 16));
}

// Pixels differing only in the top byte count as the same colour.
bool same_colour(std::uint32_t a, std::uint32_t b) {
    return ((a ^ b) & 0x00FFFFFFu) == 0;
}

// One row as run-length packets. Packets never span two rows, as the standard asks.
void pack_row(std::vector<std::uint8_t>& out, const std::uint32_t* row, int width) {
    int i = 0;
    while (i < width) {
        int run = 1;
        // A run stops at 128 pixels, the most one packet header can count.
        while (i + run < width && run < 128 && same_colour(row[i + run], row[i]))
            ++run;
        if (run >= 2) {
            out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
            put_bgr(out, row[i]);
            i += run;
            continue;
        }
        // Literal pixels up to the start of the next run of two or more.
        int count = 1;
        // A literal packet stops just before two equal pixels so they can start a run: the row A B
        // C C D packs as literal A B, a run of two C, then literal D.
        while (i + count < width && count < 128 &&
               !(i + count + 1 < width && same_colour(row[i + count], row[i + count + 1])))
            ++count;
        // High bit clear marks a literal packet; the low bits hold count minus 1.
        out.push_back(static_cast<std::uint8_t>(count - 1));
        for (int k = 0; k < count; ++k)
            put_bgr(out, row[i + k]);
        i += count;
    }
}

} // namespace

std::optional<std::vector<std::uint8_t>> encode24(const std::uint32_t* pixels, int width, int height,
                                                  std::ptrdiff_t stride, bool compress) {
    // Width and height must fit the header's 16-bit fields.
    if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
        return std::nullopt;
    std::vector<std::uint8_t> out(kHeaderSize, 0);
    // Type 10 is run-length true-colour, type 2 uncompressed true-colour.
    out[2] = compress ? 10 : 2;
    out[12] = static_cast<std::uint8_t>(width);
    out[13] = static_cast<std::uint8_t>(width >> 8);
    out[14] = static_cast<std::uint8_t>(height);
    out[15] = static_cast<std::uint8_t>(height >> 8);
    out[16] = 24;
    out[17] = 0; // bottom-left origin, no alpha bits

    const std::size_t row_bytes = static_cast<std::size_t>(width) * 3;
    if (!compress) {
        out.resize(kHeaderSize + row_bytes * static_cast<std::size_t>(height));
        std::uint8_t* dst = out.data() + kHeaderSize;
        // Rows go out last first, matching the bottom-left origin the descriptor states.
        for (int y = height - 1; y >= 0; --y) {
            const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
            for (int x = 0; x < width; ++x, dst += 3) {
                // The low byte of each pixel is blue, so the bytes come out blue, green, red.
                dst[0] = static_cast<std::uint8_t>(row[x]);
                dst[1] = static_cast<std::uint8_t>(row[x] >> 8);
                dst[2] = static_cast<std::uint8_t>(row[x] >> 16);
            }
        }
        return out;
    }
    // Room for raw bytes plus one packet header per row; rows needing more headers just make the
    // vector grow.
    out.reserve(kHeaderSize + row_bytes * static_cast<std::size_t>(height) +
                static_cast<std::size_t>(height));
    for (int y = height - 1; y >= 0; --y)
        pack_row(out, pixels + static_cast<std::ptrdiff_t>(y) * stride, width);
    return out;
}

} // namespace tga
