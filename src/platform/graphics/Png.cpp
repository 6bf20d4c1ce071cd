/*
 * Turns PNG bytes into premultiplied pictures and back by way of spng. Each reader starts with
 * beginDecoding, which sets limits and weighs the claimed size against the file's length before a
 * picture is allocated. Decoded pixels arrive as RGBA bytes in the picture's own memory and are
 * converted there; encoding converts row by row into a buffer and collects the output in a string.
 * Library statuses pass through check or checkRow, which turn a failure into an exception.
 */
#include "platform/graphics/Png.h"

#include "platform/runtime/Error.h"

#include <spng.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <memory>
#include <sstream>

namespace platform::png {

namespace {

static_assert(std::endian::native == std::endian::little, "A pixel is read from its four bytes in place.");

// Deflate cannot pack more than about a thousand bytes into one, and a byte holds at most eight pixels.
constexpr std::size_t MAX_PIXELS_PER_BYTE = 1032 * 8;
constexpr std::size_t MAX_CHUNK_BYTES = 1 << 20;
constexpr std::size_t SIGNATURE_BYTES = 8;
constexpr std::size_t CHUNK_TYPE_BYTES = 4;
constexpr int STRIP_ROWS = 32;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void check(int status) {
    if (status != SPNG_OK)
        throw Error(std::string("PNG error: ") + spng_strerror(status) + ".");
}

// The library reports the end of the image along with the last row, which is no failure.
void checkRow(int status) {
    check(status == SPNG_EOI ? SPNG_OK : status);
}

// A file has red in the byte where a picture has blue.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t pixel) {
    // 0xFF112233 becomes 0xFF332211. A second swap undoes the first, so this serves both
    // directions.
    return (pixel & 0xFF00FF00) | (pixel & 0xFF) << 16 | (pixel >> 16 & 0xFF);
}

// Picks the pixels that alpha arithmetic can change. One with alpha 0 but some colour left counts,
// so that reading it gives plain 0.
constexpr bool isTranslucent(std::uint32_t pixel) {
    return alphaOf(pixel) != 255 && pixel != 0;
}

// Premultiplying treats the three colours alike, so it can run while red and blue are still in the
// file's order.
void convertFromFile(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels)
        pixel = swapRedAndBlue(isTranslucent(pixel) ? premultiplied(pixel) : pixel);
}

// The encoder calls this with each piece of output; `output` is the string given to
// spng_set_png_stream, which must live as long as encoding goes on.
int appendTo(spng_ctx*, void* output, void* data, std::size_t length) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(data), length);
    return SPNG_OK;
}

void beginEncoding(spng_ctx* context, const Picture& picture, Compression compression) {
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(picture.width());
    header.height = static_cast<std::uint32_t>(picture.height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // An empty picture fails here, since PNG allows no side of zero.
    check(spng_set_ihdr(context, &header));
    if (compression == Compression::FAST)
        check(spng_set_option(context, SPNG_IMG_COMPRESSION_LEVEL, 1));
    // Drawn art packs as well without filters, and is read back twice as fast.
    check(spng_set_option(context, SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING));
    // Without pixels this only starts the encoding, so the options have to be set before it. The
    // rows follow one at a time, and the last one also finishes the file.
    check(
        spng_encode_image(context, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
}

spng_ihdr beginDecoding(spng_ctx* context, std::string_view bytes) {
    // Set before the header is read, so that a side above the limit is refused there.
    check(spng_set_image_limits(context, Picture::MAX_SIDE, Picture::MAX_SIDE));
    check(spng_set_chunk_limits(context, MAX_CHUNK_BYTES, MAX_CHUNK_BYTES));
    check(spng_set_png_buffer(context, bytes.data(), bytes.size()));
    spng_ihdr header{};
    check(spng_get_ihdr(context, &header));
    // A file of 100 bytes can hold at most 100 * 8256 = 825,600 pixels, so one that claims 1000 x
    // 1000 is refused before memory is set aside for it.
    if (std::size_t{header.width} * header.height > bytes.size() * MAX_PIXELS_PER_BYTE)
        throw Error("PNG error: the file is too short for its size.");
    return header;
}

// Cuts the bytes off the front of the caller's view, which moves on; throws when too few are left.
std::string_view take(std::string_view& bytes, std::size_t count) {
    check(count <= bytes.size() ? SPNG_OK : SPNG_IO_EOF);
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

std::size_t takeNumber(std::string_view& bytes) {
    std::size_t number = 0;
    // The highest byte comes first: 0, 0, 1, 2 makes 258. The cast keeps a byte above 127 from
    // turning negative.
    for (const char byte : take(bytes, 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

} // namespace

Rectangle verify(std::string_view bytes) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    const spng_ihdr header = beginDecoding(context.get(), bytes);
    take(bytes, SIGNATURE_BYTES);
    // Walks the chunks without unpacking them. A chunk here is its type and data together, which
    // is what the checksum covers, so the comparison matches only an end chunk without data. A
    // file that lacks one runs out of bytes and throws; what follows it is not looked at.
    for (std::string_view chunk; chunk != "IEND";) {
        const std::size_t length = takeNumber(bytes);
        chunk = take(bytes, CHUNK_TYPE_BYTES + length);
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        check(takeNumber(bytes) == checksum ? SPNG_OK : SPNG_ECHUNK_CRC);
    }
    return {0, 0, static_cast<double>(header.width), static_cast<double>(header.height)};
}

Picture decode(std::string_view bytes) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    const spng_ihdr header = beginDecoding(context.get(), bytes);
    Picture picture(static_cast<int>(header.width), static_cast<int>(header.height));
    const auto pixels = picture.pixels();
    check(spng_decode_image(context.get(), pixels.data(), pixels.size_bytes(), SPNG_FMT_RGBA8,
                            SPNG_DECODE_TRNS));
    // The checksum of the last pixels is verified only when the reader goes on to the end of the file.
    check(spng_decode_chunks(context.get()));
    convertFromFile(pixels);
    return picture;
}

void decodeInStrips(std::string_view bytes, const StripSink& sink) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    const spng_ihdr header = beginDecoding(context.get(), bytes);
    // Interlaced rows do not come from top to bottom, so such a picture is decoded whole and
    // handed over as one strip, which can be taller than STRIP_ROWS.
    if (header.interlace_method != SPNG_INTERLACE_NONE) {
        sink(decode(bytes));
        return;
    }
    check(spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8,
                            SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE));
    for (int rowsLeft = static_cast<int>(header.height); rowsLeft > 0; rowsLeft -= STRIP_ROWS) {
        // The last strip takes what is left: 100 rows come as 32, 32, 32 and 4.
        Picture strip(static_cast<int>(header.width), std::min(rowsLeft, STRIP_ROWS));
        for (int y = 0; y < strip.height(); ++y)
            checkRow(spng_decode_row(context.get(), strip.row(y).data(), strip.row(y).size_bytes()));
        convertFromFile(strip.pixels());
        // Strips go out before the rest of the file is checked, so an error can still follow after
        // the sink has received some.
        sink(strip);
    }
    check(spng_decode_chunks(context.get()));
}

std::string encode(const Picture& picture, Compression compression) {
    std::string bytes;
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    check(spng_set_png_stream(context.get(), appendTo, &bytes));
    beginEncoding(context.get(), picture, compression);

    // Rows are converted in this buffer, which leaves the picture untouched.
    std::vector<std::uint32_t> line(static_cast<std::size_t>(picture.width()));
    for (int y = 0; y < picture.height(); ++y) {
        auto out = line.begin();
        for (const Pixel pixel : picture.row(y))
            *out++ = swapRedAndBlue(isTranslucent(pixel) ? unpremultiplied(pixel) : pixel);
        checkRow(spng_encode_row(context.get(), line.data(), line.size() * sizeof(Pixel)));
    }
    return bytes;
}

Picture load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file ends here
    // just as a missing one does.
    if (!(bytes << file.rdbuf()))
        throw Error("Cannot read " + path + ".");
    return decode(bytes.view());
}

void save(const Picture& picture, const std::string& path, Compression compression) {
    // Encoding comes before the file is opened, so when it throws, an existing file is not
    // truncated.
    const std::string bytes = encode(picture, compression);
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors while they can still be reported.
    if (!(file << bytes << std::flush))
        throw Error("Cannot write " + path + ".");
}

} // namespace platform::png
