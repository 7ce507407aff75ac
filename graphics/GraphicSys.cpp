/*
 * Keeps the registries the renderer draws from (textures, named rectangles, shaders, fonts,
 * animations, layers and Spine data) and draws the frame. The maps own their entries; a taken name
 * keeps its first holder, except that a rectangle name moves to the latest texture. Immediate
 * loads touch the GL at once, while deferred ones read the image and leave the upload to a queue.
 * Render goes through the active cameras and, for each, through the layers in list order and then
 * the debug lines. The built-in quads and programs sit outside the maps, so UnloadAll leaves them
 * alone and ReleaseBuiltIns frees them.
 */
#include "graphics/GraphicSys.h"

#include "core/Log.h"
#include "data/FileSystem.h"
#include "data/JsonFile.h"
#include "data/JsonHelpers.h"
#include "data/TextureUploadQueue.h"
#include "graphics/Camera.h"
#include "graphics/Font.h"
#include "graphics/LineRender.h"
#include "graphics/Model.h"
#include "graphics/RenderLayer.h"
#include "graphics/Shader.h"
#include "graphics/SpineSource.h"
#include "graphics/SpriteBatch.h"
#include "graphics/TexturePages.h"
#include "graphics/SpriteSheet.h"
#include "graphics/Texture.h"
#include "platform/Viewport.h"
#include "platform/WindowManager.h"

#include <SDL.h>
#include <algorithm>

std::map<std::string, TextureResource*> GraphicSys::mTextures;
// Keyed by rectangle name across all textures. Each rectangle names its texture, and that
// texture's resource lists the name in turn; AddNamedRect and UnloadTexture keep the two sides in
// step.
std::map<std::string, SpriteRect*> GraphicSys::mSprites;
std::map<std::string, Shader*> GraphicSys::mShaders;
std::map<std::string, Font*> GraphicSys::mFonts;
std::map<std::string, SpriteSheet*> GraphicSys::mAnimations;
std::map<std::string, SpineSource*> GraphicSys::mSpineSources;
// Held in descending mLayer, which is also the drawing order: the first layer is painted first and
// so lies furthest back. AddRenderLayer relies on this order to find its place.
std::vector<RenderLayer*> GraphicSys::mRenderLayers;
RenderLayer* GraphicSys::RenderToTextureSource = nullptr;
bool GraphicSys::RenderToTextureEnabled = false;
// Index into the table in Render: 0 draws lines, 1 points, 2 filled polygons.
int GraphicSys::PolygonMode = 2;
LineRender* GraphicSys::mLineRender = nullptr;
BlendState* GraphicSys::DefaultBlendState = nullptr;
Model* GraphicSys::UnitQuad = nullptr;
Shader* GraphicSys::AdditiveShader = nullptr;
Shader* GraphicSys::MultiplyShader = nullptr;
Shader* GraphicSys::AddAlphaShader = nullptr;
Model* GraphicSys::FontQuad = nullptr;
Shader* GraphicSys::FontShader = nullptr;
const std::vector<std::string> GraphicSys::LayerShaderNames = {"Blur", "RivazUziv", "FadeOut", "FadeIn"};

namespace
{
    // The static object whose destruction at process exit releases the built-ins.
    GraphicSys TheGraphicSys;

    const char* const VertexTransform = "Assets/Shaders/VertexTransform.vert";

    // Deletes the entries and then empties the map, so no dangling pointer stays behind and the
    // registry can be filled again.
    template <typename Entry>
    void DeleteAll(std::map<std::string, Entry*>& registry)
    {
        for (auto& [name, entry] : registry)
            delete entry;
        registry.clear();
    }
}

GraphicSys::~GraphicSys()
{
    ReleaseBuiltIns();
}

// --- Start-up and shutdown ------------------------------------------------------------------

bool GraphicSys::InitRenderState()
{
    PolygonMode = 2;
    glLineWidth(1.0f);
    glPointSize(1.0f);
    // With neither depth test nor culling, what is drawn later covers what was drawn before, and a
    // sprite mirrored by a negative scale still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    WindowManager::ResizeRenderTargets = &GraphicSys::ResizeRenderTargets;
    const std::string layerVertex = "Assets\\Shaders\\RenderLayer\\RenderLayer.vert";
    AddShader("Blur", layerVertex, "Assets\\Shaders\\Blur\\Blur.frag");
    AddShader("RivazUziv", layerVertex, "Assets\\Shaders\\RenderLayer\\RenderLayer.frag");
    AddShader("FadeOut", layerVertex, "Assets\\Shaders\\RenderLayer\\FadeOut.frag");
    AddShader("FadeIn", layerVertex, "Assets\\Shaders\\RenderLayer\\FadeIn.frag");
    return true;
}

// Needs a current GL context, since it creates buffers and programs. It overwrites the built-in
// pointers without freeing them, so ReleaseBuiltIns has to come between two calls.
void GraphicSys::Init()
{
    Model* lineModel = new Model(Model::Lines);
    mLineRender = new LineRender(lineModel, new Shader(VertexTransform, "Assets/Shaders/LineMap.frag"));
    DefaultBlendState = new BlendState{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_FUNC_ADD};

    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    UnitQuad = new Model(Model::Triangles);
    // A square of side 1 centred on the origin, so a model matrix that scales by a size gives a
    // quad of that size about its position. Texture v is 0 along the bottom edge and 1 along the
    // top.
    UnitQuad->mVertices = {
        Vertex{{-0.5f, 0.5f}, {0.0f, 1.0f}, white},
        Vertex{{-0.5f, -0.5f}, {0.0f, 0.0f}, white},
        Vertex{{0.5f, -0.5f}, {1.0f, 0.0f}, white},
        Vertex{{0.5f, 0.5f}, {1.0f, 1.0f}, white},
    };
    UnitQuad->CreateGLObjects();
    UnitQuad->UploadQuad();

    lineModel->CreateGLObjects();
    lineModel->Upload();

    AdditiveShader = new Shader(VertexTransform, "Assets/Shaders/Additive.frag");
    MultiplyShader = new Shader(VertexTransform, "Assets/Shaders/Multiply.frag");
    AddAlphaShader = new Shader(VertexTransform, "Assets/Shaders/AddAlpha.frag");
    // Unlike the three programs above, this one goes into the named registry, so UnloadAll deletes
    // it and ReleaseBuiltIns does not.
    AddShader("Explosion", VertexTransform, "Assets/Shaders/Explosion.frag");
    SpriteBatch::CreatePrograms();

    FontQuad = new Model(Model::FontQuad);
    FontQuad->CreateGLObjects();
    FontQuad->Upload();
    FontShader = new Shader("Assets/Shaders/Font/FontVertex.vert", "Assets/Shaders/Font/FontFrag.frag");
}

void GraphicSys::ReleaseBuiltIns()
{
    // At process exit the window may be gone already; GL calls then have no target.
    if (SDL_GL_GetCurrentContext() == nullptr)
        return;
    delete UnitQuad;
    UnitQuad = nullptr;
    delete mLineRender;
    mLineRender = nullptr;
    SpriteBatch::ReleasePrograms();
    for (Shader** shader : {&AdditiveShader, &MultiplyShader, &AddAlphaShader, &FontShader})
    {
        delete *shader;
        *shader = nullptr;
    }
    delete DefaultBlendState;
    DefaultBlendState = nullptr;
    delete FontQuad;
    FontQuad = nullptr;
    // Detaching the context makes a second call return at the check above, including the one from
    // the static object's destructor.
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
}

// Empties the registries but keeps the built-ins. The shaders registered by InitRenderState and
// Init are in mShaders and go too.
void GraphicSys::UnloadAll()
{
    TexturePages::Instance().Clear();
    DeleteAll(mTextures);
    DeleteAll(mAnimations);
    DeleteAll(mSprites);
    DeleteRenderLayers();
    DeleteAll(mShaders);
    DeleteAll(mFonts);
    DeleteAllSpineSources();
}

void GraphicSys::ClearRenderLayers()
{
    for (RenderLayer* layer : mRenderLayers)
        layer->ClearDrawables();
}

void GraphicSys::DeleteRenderLayers()
{
    for (RenderLayer* layer : mRenderLayers)
        delete layer;
    mRenderLayers.clear();
}

// --- Textures -------------------------------------------------------------------------------

bool GraphicSys::WarnIfTextureTaken(const std::string& path)
{
    if (mTextures.count(path) == 0)
        return false;
    Log::Line("Warning: This texture already exists (" + path + ")");
    return true;
}

// Takes ownership of the texture. An entry already under the path would be replaced without being
// deleted, so callers check that the path is free first.
TextureResource* GraphicSys::RegisterTexture(const std::string& path, Texture* texture)
{
    TextureResource* resource = new TextureResource(path, texture);
    mTextures[path] = resource;
    return resource;
}

void GraphicSys::AddNamedRect(TextureResource* resource, const std::string& name, const glm::ivec4& rect)
{
    // A new name creates a null slot here, which the ownership test skips and the delete below
    // accepts. The slot is a reference, so assigning to it updates the map itself.
    SpriteRect*& slot = mSprites[name];
    // A rectangle name another texture holds moves to this one; that texture forgets it,
    // so that unloading it later does not take this texture's rectangle along.
    if (slot != nullptr && slot->mTextureName != resource->mName)
    {
        Log::Line("Warning: This sprite rectangle already exists (" + name + "), it now belongs to " +
                  resource->mName);
        auto owner = mTextures.find(slot->mTextureName);
        if (owner != mTextures.end())
            std::erase(owner->second->mRectNames, name);
    }
    delete slot;
    slot = new SpriteRect{resource->mName, rect.x, rect.y, rect.z, rect.w};
    // A name repeated for the same texture replaces its rectangle but is listed only once.
    if (std::find(resource->mRectNames.begin(), resource->mRectNames.end(), name) == resource->mRectNames.end())
        resource->mRectNames.push_back(name);
}

void GraphicSys::AddNamedRects(TextureResource* resource, const std::vector<std::string>& names,
                               const std::vector<glm::ivec4>& rects)
{
    // Names beyond the rectangles have nothing to pair with and are left out.
    const size_t count = std::min(names.size(), rects.size());
    for (size_t i = 0; i < count; ++i)
        AddNamedRect(resource, names[i], rects[i]);
}

void GraphicSys::AddGridRects(TextureResource* resource, const std::vector<std::string>& names, int framesX,
                              int framesY)
{
    // Only the named cells are made: a description may give any frame counts.
    const Texture& texture = *resource->mTexture;
    AddNamedRects(resource, names, GridCells(texture.mWidth, texture.mHeight, framesX, framesY, names.size()));
}

// Cells run down each column before moving right. A 128 x 64 image in 4 x 2 frames has 32 x 32
// cells, starting at (0, 0), (0, 32), (32, 0). Sizes are whole-number divisions, so 100 pixels in
// 3 columns give 33 each and the last pixel column is unused. Frame counts below 1 give no cells,
// which also avoids dividing by zero.
std::vector<glm::ivec4> GraphicSys::GridCells(int width, int height, int framesX, int framesY, size_t maxCells)
{
    std::vector<glm::ivec4> cells;
    if (framesX < 1 || framesY < 1)
        return cells;
    const int cellWidth = width / framesX;
    const int cellHeight = height / framesY;
    for (int column = 0; column < framesX && cells.size() < maxCells; ++column)
        for (int row = 0; row < framesY && cells.size() < maxCells; ++row)
            cells.emplace_back(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
    return cells;
}

// A path already loaded is accepted silently, whereas the other texture loaders log a warning.
void GraphicSys::AddTexture(const std::string& path)
{
    if (mTextures.count(path) != 0)
        return;
    Texture* texture = new Texture;
    texture->LoadTexTure(path);
    texture->mMipMap = false;
    // An id of 0 is no GL texture, so there is nothing to set filters on; the resource is
    // registered all the same, and the path is not tried again until it is unloaded.
    if (texture->mTextureId != 0)
    {
        glBindTexture(GL_TEXTURE_2D, texture->mTextureId);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    texture->ReleasePixels();
    RegisterTexture(path, texture);
}

// The path is checked before the image is read, to spare the work for a texture that would be
// dropped; the overload called at the end checks it again for callers that bring their own.
void GraphicSys::AddTextureDeferred(const std::string& path)
{
    if (WarnIfTextureTaken(path))
        return;
    Texture* texture = new Texture;
    texture->LoadImageData(path);
    AddTextureDeferred(path, texture);
}

// Takes ownership of the texture in every case: it is deleted here when the path is taken, so the
// caller must not use it after the call without looking the path up.
void GraphicSys::AddTextureDeferred(const std::string& path, Texture* decoded)
{
    if (WarnIfTextureTaken(path))
    {
        delete decoded;
        return;
    }
    // The queue and the registry now hold the same pointer, and the registry is the one that owns
    // it. The pixels are not released here, because the upload is still to come.
    TextureUploadQueue::Push(decoded);
    RegisterTexture(path, decoded);
}

void GraphicSys::AddAtlas(const std::vector<std::string>& names, const std::vector<glm::ivec4>& rects,
                          const std::string& path, bool mipmap)
{
    if (WarnIfTextureTaken(path))
        return;
    Texture* texture = new Texture;
    texture->LoadTexTure(path);
    texture->SetMipMap(mipmap);
    texture->ReleasePixels();
    AddNamedRects(RegisterTexture(path, texture), names, rects);
}

void GraphicSys::AddAtlasDeferred(const std::vector<std::string>& names, const std::vector<glm::ivec4>& rects,
                                  const std::string& path)
{
    if (WarnIfTextureTaken(path))
        return;
    Texture* texture = new Texture;
    texture->LoadImageData(path);
    TextureUploadQueue::Push(texture);
    // The rectangles can be named before the upload, as they are plain pixel coordinates and need
    // no GL texture.
    AddNamedRects(RegisterTexture(path, texture), names, rects);
}

void GraphicSys::AddGridSheet(const std::vector<std::string>& names, int framesX, int framesY, bool mipmap,
                              const std::string& path)
{
    if (WarnIfTextureTaken(path))
        return;
    Texture* texture = new Texture;
    texture->LoadTexTure(path);
    texture->SetMipMap(mipmap);
    texture->ReleasePixels();
    TextureResource* resource = RegisterTexture(path, texture);
    AddGridRects(resource, names, framesX, framesY);
}

void GraphicSys::AddGridSheetDeferred(const std::vector<std::string>& names, int framesX, int framesY, bool mipmap,
                                      const std::string& path)
{
    if (WarnIfTextureTaken(path))
        return;
    Texture* texture = new Texture;
    texture->LoadImageData(path);
    // Only the flag is recorded, since no GL texture exists yet, and it is set before the texture
    // enters the queue.
    texture->mMipMap = mipmap;
    TextureUploadQueue::Push(texture);
    TextureResource* resource = RegisterTexture(path, texture);
    // The cells are computed from the texture's width and height, so this has to follow
    // LoadImageData.
    AddGridRects(resource, names, framesX, framesY);
}

// An unknown name is ignored. The rectangles go first, while the resource that lists them still
// exists; the map entry is then erased by iterator, so the name is not read again after the
// delete, even if it was a reference into the resource.
void GraphicSys::UnloadTexture(const std::string& name)
{
    auto found = mTextures.find(name);
    if (found == mTextures.end())
        return;
    TextureResource* resource = found->second;
    for (const std::string& rectName : resource->mRectNames)
        EraseSprite(rectName, name);
    resource->mRectNames.clear();
    // A rectangle registered under the texture's own name goes as well, if it belongs to this
    // texture.
    EraseSprite(name, name);
    delete resource;
    mTextures.erase(found);
}

// Erases the rectangle only while it belongs to the given texture, so one that has moved to
// another texture survives the unloading of its former owner. A null slot is erased whoever asks.
void GraphicSys::EraseSprite(const std::string& rectName, const std::string& textureName)
{
    auto found = mSprites.find(rectName);
    if (found == mSprites.end() || (found->second != nullptr && found->second->mTextureName != textureName))
        return;
    delete found->second;
    mSprites.erase(found);
}

// --- Shaders, fonts, animations ---------------------------------------------------------

void GraphicSys::AddShader(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath)
{
    if (mShaders.count(name) != 0)
    {
        Log::Line("Warning: This shader already exists (" + name + ")");
        return;
    }
    // Reached only for a free name, so a refused request compiles nothing and the first program
    // stays.
    mShaders[name] = new Shader(vertexPath, fragmentPath);
}

namespace
{
    // Fonts stay loaded from level to level: a level listing the same file again is already
    // served. Another file under the name is refused.
    bool FontTaken(const std::string& name, const std::string& path)
    {
        auto found = GraphicSys::mFonts.find(name);
        if (found == GraphicSys::mFonts.end())
            return false;
        if (found->second->mPath != path)
            Log::Line("Warning: This font already exists (" + name + ")");
        return true;
    }
}

// A file that cannot be opened still registers a font, without glyphs but with its path set.
// HasFont then answers true, and asking for the same file again does not retry it.
void GraphicSys::AddFont(const std::string& name, const std::string& path)
{
    if (!FontTaken(name, path))
        mFonts[name] = new Font(path);
}

// Does the GL half of AddFont for glyphs made earlier by Font::Rasterize, so it belongs on the
// thread that holds the context.
void GraphicSys::AddRasterizedFont(const std::string& name, const std::string& path,
                                   const std::vector<GlyphImage>& glyphs)
{
    if (FontTaken(name, path))
        return;
    Font* font = new Font;
    font->Upload(path, glyphs);
    mFonts[name] = font;
}

bool GraphicSys::HasFont(const std::string& name)
{
    return mFonts.count(name) != 0;
}

// Takes ownership of the sheet. When the name is taken by another sheet, the one passed in is
// deleted, so the caller must not keep using it; passing the registered sheet again is harmless.
void GraphicSys::AddAnimation(const std::string& name, SpriteSheet* sheet)
{
    if (mAnimations.count(name) != 0)
    {
        Log::Line("Warning: This animation already exists");
        // The registry owns what it is given; a sheet it does not keep would be lost.
        if (sheet != mAnimations[name])
            delete sheet;
        return;
    }
    mAnimations[name] = sheet;
}

// --- Render layers ----------------------------------------------------------------------

void GraphicSys::AddRenderLayer(const std::string& name, const std::string& shaderType, float layer, float blurRadius,
                                bool locked, bool visible, bool renderToTexture, bool firstRenderLayer,
                                bool lastRenderLayer, const Color& color)
{
    // Names are unique in the list, and a repeated one is ignored without a message.
    if (FindRenderLayer(name) != nullptr)
        return;
    RenderLayer* created = new RenderLayer(name, shaderType, layer, blurRadius, locked, visible, renderToTexture,
                                           firstRenderLayer, lastRenderLayer, color);
    // The new layer goes before the first one whose mLayer is not greater, so it is drawn ahead of
    // its equals and lies behind them. Adding 3 to 5, 3, 1 gives 5, new 3, old 3, 1.
    auto before = std::find_if(mRenderLayers.begin(), mRenderLayers.end(),
                               [layer](RenderLayer* other) { return other->mLayer <= layer; });
    mRenderLayers.insert(before, created);
}

RenderLayer* GraphicSys::FindRenderLayer(const std::string& name)
{
    for (RenderLayer* layer : mRenderLayers)
        if (layer->mName == name)
            return layer;
    return nullptr;
}

// Needed after an mLayer has been edited in place, as insertion expects a descending list. The
// stable sort keeps equals in their present drawing order.
void GraphicSys::SortRenderLayers()
{
    std::stable_sort(mRenderLayers.begin(), mRenderLayers.end(),
                     [](RenderLayer* a, RenderLayer* b) { return a->mLayer > b->mLayer; });
}

namespace
{
// A new layer goes behind the layers of its position, but a file lists equals in their
// drawing order: the one just read moves in front of its equals, so a saved list comes
// back as it was.
void KeepFileOrderAmongEquals(std::vector<RenderLayer*>& layers, RenderLayer* added)
{
    // Rotating by one moves the added layer past its equals and shifts them forward: 5, new 3, old
    // 3, 1 becomes 5, old 3, new 3, 1. A layer without equals stays where it is.
    const auto at = std::find(layers.begin(), layers.end(), added);
    const auto pastEquals = std::find_if(at, layers.end(), [added](RenderLayer* other) { return other->mLayer != added->mLayer; });
    std::rotate(at, at + 1, pastEquals);
}
}

// Adds to the layers already present instead of replacing them. An unreadable or malformed file is
// logged and leaves the list as it was.
void GraphicSys::LoadRenderLayers(const std::string& path)
{
    const std::optional<std::string> text = FileSystem::ReadText(path);
    if (!text)
    {
        Log::Line("ERROR: in file GraphicSyst in function LoadRenderLayers: error can't open file " + path);
        return;
    }
    Json::Value root;
    std::string errors;
    if (!JsonFile::Parse(*text, root, &errors))
    {
        Log::Error("GraphicSys", "LoadRenderLayers", "malformed render-layers file " + path + ": " + errors);
        return;
    }
    const Json::Value& layers = JsonMember(root, "RenderLayer");
    if (!layers.isArray())
    {
        Log::Error("GraphicSys", "LoadRenderLayers", "no \"RenderLayer\" array in " + path);
        return;
    }
    for (const Json::Value& element : layers)
    {
        if (!element.isObject())
        {
            Log::Error("GraphicSys", "LoadRenderLayers", "a render layer that is no object is skipped in " + path);
            continue;
        }
        std::string name, shaderType;
        float layer = 0.0f, blurRadius = 0.0f;
        bool locked = false, visible = false, renderToTexture = false, first = false, last = false;
        Color color(0.0f, 0.0f, 0.0f, 0.0f);
        JsonRead(layer, JsonMember(element, "mLayer"));
        JsonRead(name, JsonMember(element, "mName"));
        JsonRead(visible, JsonMember(element, "mVisible"));
        JsonRead(locked, JsonMember(element, "mLocked"));
        JsonRead(color, JsonMember(element, "mColor"));
        JsonRead(renderToTexture, JsonMember(element, "mRenderToTextureActive"));
        JsonRead(blurRadius, JsonMember(element, "mBlurRadius"));
        JsonRead(shaderType, JsonMember(element, "mShaderType"));
        JsonRead(first, JsonMember(element, "mFirstRenderLayer"));
        JsonRead(last, JsonMember(element, "mLastRenderLayer"));
        // Skipping here matters for the step below: with a repeated name, FindRenderLayer would
        // return the older layer and that one would be moved instead.
        if (FindRenderLayer(name) != nullptr)
            continue;
        AddRenderLayer(name, shaderType, layer, blurRadius, locked, visible, renderToTexture, first, last, color);
        KeepFileOrderAmongEquals(mRenderLayers, FindRenderLayer(name));
    }
}

void GraphicSys::SaveRenderLayer(const std::string& path)
{
    Json::Value root(Json::objectValue);
    root["RenderLayer"] = Json::Value(Json::arrayValue);
    // Layers are written in drawing order, which is what LoadRenderLayers relies on to restore
    // equals.
    for (size_t i = 0; i < mRenderLayers.size(); ++i)
        mRenderLayers[i]->ToJson(root, int(i));
    if (!FileSystem::WriteTextAtomically(path, JsonFile::ToText(root)))
        Log::Line("ERROR: in file GraphicSys in function SaveRenderLayer: error can't open file ");
}

void GraphicSys::ResizeRenderTargets()
{
    for (RenderLayer* layer : mRenderLayers)
    {
        // Layers that hold no targets are passed over, so a resize does not give them any.
        if (!layer->HasTargets())
            continue;
        layer->FreeTargets();
        layer->CreateTargets();
    }
}

// --- Frame ------------------------------------------------------------------------------

glm::ivec2 GraphicSys::StoredWindowSize()
{
    const WindowManager* windows = WindowManager::Instance();
    return {windows->GetWidth(), windows->GetHeight()};
}

SDL_Window* GraphicSys::DrawingWindow()
{
    // The game's window; a test that draws without one has made its own window current.
    if (SDL_Window* window = WindowManager::Instance()->GetWindow())
        return window;
    return SDL_GL_GetCurrentWindow();
}

glm::ivec2 GraphicSys::ActualWindowSize()
{
    // The stored size is the fallback; SDL's own figure replaces it whenever there is a window to
    // ask.
    glm::ivec2 size = StoredWindowSize();
    if (SDL_Window* window = DrawingWindow())
        SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

// Clears the flag on every layer, not just the one that opened the range, and returns drawing to
// the window's own framebuffer.
void GraphicSys::CloseOpenRange()
{
    for (RenderLayer* layer : mRenderLayers)
        layer->mRangeOpen = false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicSys::DrawLayers(const glm::mat4& viewProjection)
{
    for (RenderLayer* layer : mRenderLayers)
    {
        // A hidden layer draws nothing but may be the one that ends an off-screen range, so it
        // still has to close it.
        if (layer->mVisible)
            layer->Draw(viewProjection);
        else
            layer->CloseRange();
    }
    // A range whose source lies after its closing layer would leave the off-screen target
    // bound and everything drawn after it would vanish.
    CloseOpenRange();
}

// The two are set together because glClear ignores the viewport and obeys the scissor box; without
// the second call a camera's clear would wipe the whole window.
void GraphicSys::SetViewportAndScissor(int x, int y, int width, int height)
{
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
}

void GraphicSys::UseCameraViewport(const Viewport& viewport)
{
    SetViewportAndScissor(int(viewport.mX), int(viewport.mY), int(viewport.mWidth), int(viewport.mHeight));
}

void GraphicSys::Render()
{
    static const GLenum PolygonModes[] = {GL_LINE, GL_POINT, GL_FILL};
    // The clamp keeps an out-of-range mode from reading past the table.
    glPolygonMode(GL_FRONT_AND_BACK, PolygonModes[std::clamp(PolygonMode, 0, 2)]);
    const glm::ivec2 window = ActualWindowSize();
    glEnable(GL_SCISSOR_TEST);
    SetViewportAndScissor(0, 0, window.x, window.y);
    SpriteBatch::Instance().BeginFrame();
    const std::vector<Camera*>& cameras = Camera::GetCameraList();
    for (Camera* camera : cameras)
    {
        if (!camera->mActive || camera->mViewport == nullptr)
            continue;
        UseCameraViewport(*camera->mViewport);
        // A camera that does not clear draws over what earlier cameras left in its area, which
        // allows overlays. The window's framebuffer is bound first so that the clear reaches the
        // screen.
        if (camera->mClearBack)
        {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            const Color& clear = camera->mViewport->mClearColor;
            glClearColor(clear.r, clear.g, clear.b, clear.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        const glm::mat4 viewProjection = camera->GetViewProjection();
        DrawLayers(viewProjection);
        // The lines come after all layers and so lie on top of them.
        DrawDebugLines(viewProjection);
    }
    // Reset only after the last camera, so that each one draws the same lines; inside the loop,
    // only the first would show them. It happens even if no camera is active, so lines do not pile
    // up.
    if (mLineRender != nullptr)
        mLineRender->mCount = 0;
}

void GraphicSys::DrawDebugLines(const glm::mat4& viewProjection)
{
    if (mLineRender == nullptr)
        return;
    // The lines blend as the colour they carry, whatever the last drawable left.
    BlendState{}.Apply();
    mLineRender->mProgram->Use();
    mLineRender->mProgram->SetMat4("proj", viewProjection);
    mLineRender->Draw();
}

// Shows one layer alone through each active camera, without debug lines. The whole window is first
// cleared to opaque black, so a null or hidden layer leaves just that and the cameras' clear
// colours.
void GraphicSys::RenderSingleLayer(RenderLayer* layer)
{
    const glm::ivec2 window = ActualWindowSize();
    glEnable(GL_SCISSOR_TEST);
    SetViewportAndScissor(0, 0, window.x, window.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    for (Camera* camera : Camera::GetCameraList())
    {
        if (!camera->mActive || camera->mViewport == nullptr)
            continue;
        UseCameraViewport(*camera->mViewport);
        if (camera->mClearBack)
        {
            const Color& clear = camera->mViewport->mClearColor;
            glClearColor(clear.r, clear.g, clear.b, clear.a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (layer != nullptr && layer->mVisible)
            layer->Draw(camera->GetViewProjection());
        // A layer drawn alone may open a range whose closing layer is not drawn, so the range is
        // closed after every camera, before the next one clears.
        CloseOpenRange();
    }
}

void GraphicSys::SwapBuffers()
{
    if (SDL_Window* window = DrawingWindow())
        SDL_GL_SwapWindow(window);
}

// --- Spine sources ----------------------------------------------------------------------

void GraphicSys::AddSpineSource(const std::string& name, const std::string& atlasPath, const std::string& jsonPath)
{
    if (mSpineSources.count(name) != 0)
    {
        Log::Line("Warning: This spine source already exists (" + name + ")");
        return;
    }
    mSpineSources[name] = new SpineSource(atlasPath, jsonPath);
}

// The way to replace a source, since AddSpineSource refuses a name in use. An unknown name is
// logged and changes nothing.
void GraphicSys::UnloadSpine(const std::string& name)
{
    auto found = mSpineSources.find(name);
    if (found == mSpineSources.end())
    {
        Log::Line("WARNING: in Graphics UnloadSpine. Spine " + name + " was not found in mSpineSources");
        return;
    }
    delete found->second;
    mSpineSources.erase(found);
}

void GraphicSys::DeleteAllSpineSources()
{
    DeleteAll(mSpineSources);
}
