#include "graphics/Texture.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/Settings.h"
#include "graphics/ImageCheck.h"

#include <SDL.h>
#include <atomic>
#include <cstring>
#include <new>
#include <optional>

// The decoder is compiled here, file-local, so no other part of the program can clash
// with its symbols; the parts of it this file does not call are left unused. Only PNG
// and TGA are read: the decoder's other readers misbehave on damaged files (reads past
// their tables, integer overflows), and the game's images are PNG.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace
{
    void LogUnreadable(const std::string& path)
    {
        Log::Line("ERROR: in file Texture in function LoadFromFile: Wrong Image path (" + path + ")");
    }

    // Earlier errors are not the mipmap generation's; drop them so its check is honest.
    // Bounded, since a lost context may keep reporting.
    void DrainGLErrors()
    {
        for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i)
            continue;
    }
}

Texture::~Texture()
{
    Free();
}

void Texture::LoadTexTure(const std::string& path)
{
    if (Decode(path))
        Upload();
}

void Texture::LoadImageData(const std::string& path)
{
    Decode(path);
}

bool Texture::Decode(const std::string& path)
{
    if (path.empty())
    {
        Log::Line(std::string("ERROR: in file Texture in function LoadTexTure (null file name) ") + SDL_GetError());
        return false;
    }
    FreePixels();
    return LoadFromFile(path);
}

bool Texture::LoadFromFile(const std::string& path)
{
    const std::optional<std::string> bytes = FileSystem::ReadText(path);
    if (!bytes)
    {
        LogUnreadable(path);
        return false;
    }
    return DecodeBytes(*bytes, path);
}

bool Texture::DecodeBytes(const std::string& bytes, const std::string& path)
{
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = bytes.size() > size_t(INT32_MAX) ? INT32_MAX : int(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // A header the decoder cannot read for its size is not decoded either: the decoder's
    // loaders accept some headers that its size reader refuses.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels))
    {
        LogUnreadable(path);
        return false;
    }
    const std::string problem = ImageCheck::DeclaredSizeProblem(data, bytes.size(), width, height);
    if (!problem.empty())
    {
        Log::Error("Texture", "LoadFromFile", path + ": " + problem + "; not decoded");
        return false;
    }
    stbi_uc* decoded = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    // A header may declare no pixels at all; such an image is as unreadable as a broken one.
    if (decoded == nullptr || width <= 0 || height <= 0)
    {
        stbi_image_free(decoded);
        LogUnreadable(path);
        return false;
    }
    const size_t rowBytes = size_t(width) * 4;
    // The decoder had room for the image; a second copy of a huge one may not fit.
    unsigned char* pixels = new (std::nothrow) unsigned char[rowBytes * size_t(height)];
    if (pixels == nullptr)
    {
        stbi_image_free(decoded);
        LogUnreadable(path);
        return false;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels + size_t(row) * rowBytes, decoded + size_t(height - 1 - row) * rowBytes, rowBytes);
    stbi_image_free(decoded);
    delete[] mPixels;
    mPixels = pixels;
    mWidth = width;
    mHeight = height;
    return true;
}

void Texture::Upload()
{
    if (mWidth == 0 || mHeight == 0)
        return;
    DeleteGLTexture();
    static std::atomic<uint64_t> uploads{0};
    mUploadSerial = ++uploads;
    glGenTextures(1, &mTextureId);
    glBindTexture(GL_TEXTURE_2D, mTextureId);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, mPixels);
}

void Texture::SetMipMap(bool flag)
{
    mMipMap = flag;
    // Without a GL texture the filters would land on whatever texture happens to be bound.
    if (mTextureId == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, mTextureId);
    GLint minifying = GL_LINEAR;
    if (flag && Settings::Instance()->MipMap)
    {
        DrainGLErrors();
        glGenerateMipmap(GL_TEXTURE_2D);
        if (glGetError() != GL_NO_ERROR)
            return;
        minifying = GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::Free()
{
    FreePixels();
    DeleteGLTexture();
}

void Texture::ReleasePixels()
{
    if (mTextureId != 0)
        FreePixels();
}

void Texture::Bind() const
{
    if (mTextureId != 0)
        glBindTexture(GL_TEXTURE_2D, mTextureId);
}

void Texture::FreePixels()
{
    delete[] mPixels;
    mPixels = nullptr;
}

void Texture::DeleteGLTexture()
{
    if (mTextureId != 0)
        glDeleteTextures(1, &mTextureId);
    mTextureId = 0;
}
