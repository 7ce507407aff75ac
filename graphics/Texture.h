#pragma once
// An image as 8-bit RGBA pixels and a GL texture. Rows are stored bottom-up (the image's
// last row first) so that texture coordinate v = 0 is the image's bottom edge, which is
// what every sprite rectangle counts from. Decoding touches no GL state, so loader threads
// may decode and leave the upload to the main thread. The pixels stay after the upload
// until ReleasePixels: the level's loaders drop them, since the GL keeps its own copy.
#include <GL/glew.h>
#include <cstdint>
#include <string>

class Texture
{
public:
    Texture() = default;
    // Frees the pixels and deletes the GL texture.
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Decodes the image and uploads it (filters are left to SetMipMap or the caller).
    void LoadTexTure(const std::string& path);

    // Decodes the image only; Upload follows later on the main thread.
    void LoadImageData(const std::string& path);

    // Decodes with four 8-bit channels and flips the rows. On failure logs one line and
    // leaves width, height and pixels as they were.
    bool LoadFromFile(const std::string& path);
    // The same for a file's bytes already in memory; path names the image in log lines.
    // Declared sizes beyond the file or the engine's limits are refused before decoding.
    bool DecodeBytes(const std::string& bytes, const std::string& path);

    // Creates the GL texture from the pixels (an empty one of that size without pixels);
    // nothing for a 0 x 0 image. Wrap mode clamp to edge.
    void Upload();

    // Stores the flag and sets the filters: linear, with mipmaps when the flag and the
    // setting "MipMap" are both on and the GL generates them without error.
    void SetMipMap(bool flag);

    // Frees the pixel buffer and deletes the GL texture; width and height stay.
    void Free();
    // Frees the pixel buffer once the GL texture holds the image (nothing without one, so
    // an image that failed to upload keeps its pixels for a later try).
    void ReleasePixels();

    // Binds the GL texture to GL_TEXTURE_2D when there is one.
    void Bind() const;

    int32_t mWidth = 0;
    int32_t mHeight = 0;
    unsigned char* mPixels = nullptr;   // mWidth * mHeight * 4 bytes, owned
    GLuint mTextureId = 0;
    bool mMipMap = false;
    // Counts uploads over the whole program: whoever keeps a copy of the GL texture can tell
    // a texture uploaded again (or a new one at the same address) from the one it copied.
    uint64_t mUploadSerial = 0;

private:
    // Frees the old pixels and decodes the image; false when nothing was decoded.
    bool Decode(const std::string& path);
    void FreePixels();
    void DeleteGLTexture();
};
