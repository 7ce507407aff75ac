/*
 * Renders the letters of a font file into grey bitmaps, turns them into GL textures, and decodes
 * UTF-8 text into the code points that key them. Rasterize needs FreeType alone and hands its
 * images to Upload, which needs the GL context; LoadFont runs both in turn. The textures belong to
 * the character map and are deleted with the font, so the context must still exist then.
 */
#include "graphics/Font.h"

#include "core/Log.h"
#include "data/FileSystem.h"

#include <algorithm>
#include <cstddef>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace
{
    const char* const Source = "ERROR: In File TextRenderer, function LoadFont: ";

    // The code points every font covers: ASCII, then Latin-1 and Latin Extended-A, which
    // hold every letter of Basque and Spanish (ñ, á, é, í, ó, ú, ü, ¿, ¡ ...).
    constexpr uint32_t AsciiEnd = 128;
    constexpr uint32_t LatinFirst = 160;
    constexpr uint32_t LatinEnd = 384;

    // A glyph without pixels, such as the space, still gets a texture name, with null passed
    // instead of a pointer into an empty vector. Clamping and linear filtering without mipmaps
    // suit a lone glyph scaled to any size.
    GLuint MakeGlyphTexture(int32_t width, int32_t rows, const unsigned char* pixels)
    {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, GLsizei(width), GLsizei(rows), 0, GL_RED, GL_UNSIGNED_BYTE,
                     width > 0 && rows > 0 ? pixels : nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        return texture;
    }

    // Length of the UTF-8 sequence a lead byte starts, 0 when it starts none.
    int SequenceLength(unsigned char lead)
    {
        if (lead < 0x80)
            return 1;
        // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
        if ((lead & 0xE0) == 0xC0)
            return lead >= 0xC2 ? 2 : 0;
        if ((lead & 0xF0) == 0xE0)
            return 3;
        // Leads above F4 would encode values past 10FFFF, the last Unicode code point.
        if ((lead & 0xF8) == 0xF0)
            return lead <= 0xF4 ? 4 : 0;
        return 0;
    }
}

Font::Font(const std::string& path)
{
    LoadFont(path);
}

Font::~Font()
{
    for (auto& [code, glyph] : mCharacters)
        if (glyph.mTextureId != 0)
            glDeleteTextures(1, &glyph.mTextureId);
}

bool Font::IsLoadedCodePoint(uint32_t codePoint)
{
    return codePoint < AsciiEnd || (codePoint >= LatinFirst && codePoint < LatinEnd);
}

void Font::LoadFont(const std::string& path)
{
    Upload(path, Rasterize(path));
}

std::vector<GlyphImage> Font::Rasterize(const std::string& path)
{
    std::vector<GlyphImage> glyphs;
    // A library of its own per call: FreeType libraries must not be shared between threads.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        Log::Line(std::string(Source) + "Font not initialized");
        return glyphs;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, FileSystem::NativePath(path).c_str(), 0, &face) != 0)
    {
        Log::Line(std::string(Source) + "Font not found :_(");
        FT_Done_FreeType(library);
        return glyphs;
    }
    // A width of 0 tells FreeType to use the height for both.
    FT_Set_Pixel_Sizes(face, 0, PixelHeight);
    for (uint32_t code = 0; code < LatinEnd; ++code)
    {
        if (!IsLoadedCodePoint(code))
            continue;
        // Beyond ASCII a letter the face lacks is left out rather than drawn as a box.
        if (code >= AsciiEnd && FT_Get_Char_Index(face, code) == 0)
            continue;
        if (FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
        {
            Log::Line(std::string(Source) + "Character not found :_(");
            continue;
        }
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        GlyphImage& image = glyphs.emplace_back();
        image.mCode = code;
        image.mMetrics.mWidth = int32_t(bitmap.width);
        image.mMetrics.mRows = int32_t(bitmap.rows);
        image.mMetrics.mBearingX = glyph->bitmap_left;
        image.mMetrics.mBearingY = glyph->bitmap_top;
        // The advance stays in FreeType's 1/64 pixel units: 3200 means 50 pixels.
        image.mMetrics.mAdvance = int32_t(glyph->advance.x);
        // Rows may be padded (or stored bottom-up with a negative pitch): copy them tight.
        image.mPixels.resize(std::size_t(bitmap.width) * bitmap.rows);
        for (unsigned row = 0; row < bitmap.rows; ++row)
        {
            const unsigned char* from = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
            if (bitmap.pitch < 0)
                from = bitmap.buffer + std::ptrdiff_t(bitmap.rows - 1 - row) * -bitmap.pitch;
            std::copy(from, from + bitmap.width, image.mPixels.begin() + std::ptrdiff_t(row) * bitmap.width);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return glyphs;
}

void Font::Upload(const std::string& path, const std::vector<GlyphImage>& glyphs)
{
    mPath = path;
    // Rows are packed without padding, while GL expects them to start on 4-byte boundaries by
    // default; a glyph 5 pixels wide would come out skewed. The setting is global and is left at
    // 1.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const GlyphImage& image : glyphs)
    {
        Character& entry = mCharacters[image.mCode];
        // The old texture must go before the metrics are copied over the entry, since they carry
        // texture 0 and its name would be lost.
        if (entry.mTextureId != 0)
            glDeleteTextures(1, &entry.mTextureId);
        entry = image.mMetrics;
        entry.mTextureId = MakeGlyphTexture(image.mMetrics.mWidth, image.mMetrics.mRows, image.mPixels.data());
    }
}

std::vector<uint32_t> Font::DecodeUtf8(const std::string& text)
{
    std::vector<uint32_t> codes;
    codes.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        // A sequence cut off by the end of the text is rejected here, before the loop below could
        // read past it.
        bool valid = length > 0 && i + size_t(length) <= text.size();
        // The mask keeps the lead's payload bits. For ñ, stored as C3 B1, length 2 gives mask 1F
        // and value 3; the next byte adds 31, so (3 << 6) | 31 is F1, code point 241.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms and surrogates are not letters either.
        if (valid && length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        // F4 is an accepted lead, yet with a second byte of 90 or more it passes 10FFFF.
        if (valid && length == 4 && (code < 0x10000 || code > 0x10FFFF))
            valid = false;
        // Only one byte is consumed, so the bytes after it are decoded on their own. In Latin-1
        // "año" the F1 claims four bytes that are not there, becomes ñ, and the o still follows.
        if (!valid)
        {
            codes.push_back(lead);
            ++i;
            continue;
        }
        codes.push_back(code);
        i += size_t(length);
    }
    return codes;
}
