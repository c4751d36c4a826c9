/*
 * Tells PNG from JPEG by the leading bytes and turns either into tightly packed RGBA rows.
 * decodeImage empties the result, then hands over to decodePng or decodeJpeg, which read the
 * header, put its size through sizeAllowed and only then allocate pixels. The result is filled at
 * the very end, so a refused file leaves it empty with the reason in error. JPEG errors come back
 * by longjmp, which shapes the whole of decodeJpeg.
 */
#include "platform/ImageDecode.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

bool sizeAllowed(long long width, long long height, std::string& error) {
    if (width <= 0 || height <= 0 || width > kMaxDecodedSide || height > kMaxDecodedSide) {
        error = "size " + std::to_string(width) + "x" + std::to_string(height) + " out of range";
        return false;
    }
    // Both sides are at most 65535 here, so the product cannot overflow. 4096 x 4096 just passes;
    // 5000 x 4000 is 20,000,000 pixels, above 16,777,216, and is refused.
    if (width * height > kMaxDecodedPixels) {
        error = "size " + std::to_string(width) + "x" + std::to_string(height) + " has too many pixels";
        return false;
    }
    return true;
}

bool isPng(const unsigned char* data, std::size_t size) { return size >= 8 && png_sig_cmp(data, 0, 8) == 0; }

bool isJpeg(const unsigned char* data, std::size_t size) { return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF; }

bool decodePng(const unsigned char* data, std::size_t size, DecodedImage& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        error = std::string("png: ") + image.message;
        return false;
    }
    if (!sizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return false;
    }
    // The format must be set before PNG_IMAGE_SIZE, which works out the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = std::string("png: ") + image.message;
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(pixels);
    return true;
}

// The manager has to stay the first member: libjpeg hands back only a pointer to it, and the
// handlers cast that to the whole struct.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    // libjpeg requires that error_exit never returns; this resumes at the setjmp in decodeJpeg.
    std::longjmp(errors->jump, 1);
}

// Warnings are counted (and refused after the read), never printed.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        // The first warning's text is kept; later ones only raise the count.
        if (errors->manager.num_warnings++ == 0) (*info->err->format_message)(info, errors->message);
    }
}

// Plain C data only between setjmp and longjmp: the pixels are malloc'd and freed here.
bool decodeJpeg(const unsigned char* data, std::size_t size, DecodedImage& out, std::string& error) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.emit_message = onJpegMessage;
    // Changed after setjmp, so it must be volatile, or its value after a longjmp would be
    // indeterminate and the free below could miss the block.
    unsigned char* volatile pixels = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        error = std::string("jpeg: ") + errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Set after the header is read, which chooses a default, and before decompression starts,
    // which fixes the output layout.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t row = static_cast<std::size_t>(info.output_width) * 4;
    pixels = static_cast<unsigned char*>(std::malloc(row * info.output_height));
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        error = "jpeg: out of memory";
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW line = pixels + row * info.output_scanline;
        jpeg_read_scanlines(&info, &line, 1);
    }
    jpeg_finish_decompress(&info);
    // A cut-off JPEG gives a warning rather than an error, so any warning counts as failure.
    // Checked after the finish, which can still add some.
    const bool clean = errors.manager.num_warnings == 0;
    if (clean) {
        out.width = static_cast<int>(info.output_width);
        out.height = static_cast<int>(info.output_height);
        out.rgba.assign(pixels, pixels + row * info.output_height);
    } else {
        error = std::string("jpeg: ") + errors.message;
    }
    jpeg_destroy_decompress(&info);
    std::free(pixels);
    return clean;
}

} // namespace

bool decodeImage(const unsigned char* data, std::size_t size, DecodedImage& out, std::string& error) {
    out = DecodedImage();
    if (data == nullptr) size = 0;
    if (isPng(data, size)) return decodePng(data, size, out, error);
    if (isJpeg(data, size)) return decodeJpeg(data, size, out, error);
    error = "neither PNG nor JPEG";
    return false;
}

} // namespace engine
