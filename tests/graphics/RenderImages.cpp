/*
 * Flattens rows of four-byte pixels into one tightly packed buffer and hands it to
 * stb_image_write, whose implementation is compiled here.
 */
#include "RenderImages.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

bool WritePng(const std::string& path, const std::vector<std::vector<Rgba>>& rows)
{
    const int height = int(rows.size());
    // The first row sets the width. Each row needs that length, since the encoder reads width * 4
    // bytes per row.
    const int width = height > 0 ? int(rows[0].size()) : 0;
    std::vector<uint8_t> bytes;
    for (const auto& row : rows)
        for (const Rgba& pixel : row)
            bytes.insert(bytes.end(), pixel.begin(), pixel.end());
    return stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

bool WriteSolidPng(const std::string& path, int width, int height, const Rgba& color)
{
    return WritePng(path, std::vector<std::vector<Rgba>>(size_t(height), std::vector<Rgba>(size_t(width), color)));
}
