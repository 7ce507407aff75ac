#pragma once
// A font file turned into one single-channel GL texture per character at 100 pixels high.
// Glyphs are keyed by Unicode code point so that the Basque and Spanish texts, stored as
// UTF-8, find their accented letters: the ASCII range plus Latin-1 and Latin Extended-A.
//
// Loading is two steps: rasterising the glyphs (FreeType only, so any thread may do it)
// and uploading them (the GL, so the main thread). The threaded level load rasterises the
// fonts beside its other work and uploads them afterwards.
#include <GL/glew.h>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Character
{
    GLuint mTextureId = 0;
    int32_t mWidth = 0;      // bitmap width in pixels
    int32_t mRows = 0;       // bitmap height in pixels
    int32_t mBearingX = 0;   // bitmap left
    int32_t mBearingY = 0;   // bitmap top
    int32_t mAdvance = 0;    // in 1/64 pixel
};

// One glyph as FreeType rendered it: its pixels, a byte each, row by row.
struct GlyphImage
{
    uint32_t mCode = 0;
    std::vector<unsigned char> mPixels;
    Character mMetrics;   // everything but the texture
};

class Font
{
public:
    Font() = default;
    explicit Font(const std::string& path);
    // Deletes the glyph textures.
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Makes the glyph textures of every code point the font is asked to cover. A font file
    // that cannot be opened leaves the map empty; a missing glyph logs one line.
    void LoadFont(const std::string& path);
    // The glyphs LoadFont would make, without touching the GL; safe on any thread. A font
    // file that cannot be opened gives none (with the same log line).
    static std::vector<GlyphImage> Rasterize(const std::string& path);
    // Makes the glyph textures of glyphs rasterised from the file at path.
    void Upload(const std::string& path, const std::vector<GlyphImage>& glyphs);

    // The code points of UTF-8 text, in order. A byte that does not start a valid UTF-8
    // sequence is taken as the Latin-1 letter of that value, so older single-byte texts
    // still show their letters.
    static std::vector<uint32_t> DecodeUtf8(const std::string& text);

    // Whether LoadFont makes a glyph for the code point: 0-127, 160-383.
    static bool IsLoadedCodePoint(uint32_t codePoint);

    static constexpr int PixelHeight = 100;

    std::map<uint32_t, Character> mCharacters;
    // The file it was last asked to load.
    std::string mPath;
};
