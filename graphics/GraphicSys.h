#pragma once
// The render system: one static object whose operations are free-standing functions over
// module state. It owns the named registries that loaders fill and drawables look up by
// name, the ordered render layers, the built-in programs and meshes every drawable shares,
// and the per-frame render through every active camera. Everything runs on the main
// thread except the three deferred texture adders, which a loader thread may call: they
// decode pixels and queue the texture, touching no GL state.
#include "graphics/BlendState.h"
#include "graphics/Color.h"
#include "graphics/SpriteRect.h"
#include "graphics/TextureResource.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Font;
struct GlyphImage;
class LineRender;
class Model;
class RenderLayer;
class Shader;
class SpineSource;
class SpriteSheet;
class Texture;
struct Viewport;
struct SDL_Window;

class GraphicSys
{
public:
    // Releases the built-ins at process exit (only while a GL context is current).
    ~GraphicSys();

    // --- Start-up, frame and shutdown -------------------------------------------------

    // Fixed GL state and the four render-layer shaders; returns true.
    static bool InitRenderState();
    // The built-in programs, meshes, blend state and the debug line batch.
    static void Init();
    // Draws every visible layer and the debug lines through every active camera.
    static void Render();
    // Draws one layer through the active cameras after a black clear (loading screens).
    static void RenderSingleLayer(RenderLayer* layer);
    static void SwapBuffers();
    // One camera's layer pass: every visible layer, then the default framebuffer bound
    // again (a range left open would hide everything drawn after it).
    static void DrawLayers(const glm::mat4& viewProjection);
    // The debug lines through one camera.
    static void DrawDebugLines(const glm::mat4& viewProjection);
    // Empties every layer's drawable list (the drawables are not touched).
    static void ClearRenderLayers();
    // Destroys every layer.
    static void DeleteRenderLayers();
    // Frees every registry (shutdown).
    static void UnloadAll();
    // What the destructor does; callable earlier, and safe to call twice.
    static void ReleaseBuiltIns();

    // --- Registries -----------------------------------------------------------------

    static void AddTexture(const std::string& path);
    static void AddTextureDeferred(const std::string& path);
    // The same for an image a loader thread decoded already; the registry takes it (a path
    // taken already keeps its texture, and the decoded one is deleted).
    static void AddTextureDeferred(const std::string& path, Texture* decoded);
    static void AddAtlas(const std::vector<std::string>& names, const std::vector<glm::ivec4>& rects,
                         const std::string& path, bool mipmap);
    static void AddAtlasDeferred(const std::vector<std::string>& names, const std::vector<glm::ivec4>& rects,
                                 const std::string& path);
    static void AddGridSheet(const std::vector<std::string>& names, int framesX, int framesY, bool mipmap,
                             const std::string& path);
    static void AddGridSheetDeferred(const std::vector<std::string>& names, int framesX, int framesY, bool mipmap,
                                     const std::string& path);
    static void UnloadTexture(const std::string& name);
    static void AddShader(const std::string& name, const std::string& vertexPath, const std::string& fragmentPath);
    static void AddFont(const std::string& name, const std::string& path);
    // The same with the glyphs of path rasterised already (Font::Rasterize, on any thread).
    static void AddRasterizedFont(const std::string& name, const std::string& path,
                                  const std::vector<GlyphImage>& glyphs);
    // Whether a font is registered under the name (fonts stay from level to level).
    static bool HasFont(const std::string& name);
    static void AddSpineSource(const std::string& name, const std::string& atlasPath, const std::string& jsonPath);
    static void UnloadSpine(const std::string& name);
    // Registers the sheet, which the registry owns from then on; a taken name deletes it.
    static void AddAnimation(const std::string& name, SpriteSheet* sheet);
    // Reads an animation file and registers it (defined beside the sheet's file format).
    static void LoadAnimation(const std::string& path);

    // --- Render layers --------------------------------------------------------------

    // Inserts a layer by position (higher mLayer further back, new layers in front of
    // equal ones in the list); a taken name changes nothing. An empty shader type is "Blur".
    static void AddRenderLayer(const std::string& name, const std::string& shaderType, float layer, float blurRadius,
                               bool locked, bool visible, bool renderToTexture, bool firstRenderLayer,
                               bool lastRenderLayer, const Color& color);
    static RenderLayer* FindRenderLayer(const std::string& name);
    static void LoadRenderLayers(const std::string& path);
    static void SaveRenderLayer(const std::string& path);
    static void ResizeRenderTargets();
    // Re-sorts the layers by mLayer descending, keeping the order of equal positions.
    static void SortRenderLayers();

    // The window's stored size (render targets, blur resolution) and its actual size.
    static glm::ivec2 StoredWindowSize();
    static glm::ivec2 ActualWindowSize();

    // The grid cells of a framesX x framesY sheet over a width x height image, column by
    // column from the bottom-left, at most maxCells of them; none when a frame count is
    // below 1.
    static std::vector<glm::ivec4> GridCells(int width, int height, int framesX, int framesY,
                                             size_t maxCells = SIZE_MAX);

    // --- Module state ---------------------------------------------------------------

    static std::map<std::string, TextureResource*> mTextures;
    static std::map<std::string, SpriteRect*> mSprites;
    static std::map<std::string, Shader*> mShaders;
    static std::map<std::string, Font*> mFonts;
    static std::map<std::string, SpriteSheet*> mAnimations;
    static std::map<std::string, SpineSource*> mSpineSources;

    // Layers ordered by mLayer descending: the draw order.
    static std::vector<RenderLayer*> mRenderLayers;
    // The layer that opens the render-to-texture range; null when none.
    static RenderLayer* RenderToTextureSource;
    // Set once some layer closing a range has been set up.
    static bool RenderToTextureEnabled;

    // 0 outlines, 1 points, 2 filled; applied to front and back faces every frame.
    static int PolygonMode;

    // Built-ins.
    static LineRender* mLineRender;
    static BlendState* DefaultBlendState;
    static Model* UnitQuad;
    static Shader* AdditiveShader;
    static Shader* MultiplyShader;
    static Shader* AddAlphaShader;
    static Model* FontQuad;
    static Shader* FontShader;

    // The four layer shader names, in the order the editor offers them.
    static const std::vector<std::string> LayerShaderNames;

private:
    static TextureResource* RegisterTexture(const std::string& path, Texture* texture);
    static void AddNamedRect(TextureResource* resource, const std::string& name, const glm::ivec4& rect);
    static void AddNamedRects(TextureResource* resource, const std::vector<std::string>& names,
                              const std::vector<glm::ivec4>& rects);
    // Names cell i of the texture's framesX x framesY grid after names[i].
    static void AddGridRects(TextureResource* resource, const std::vector<std::string>& names, int framesX,
                             int framesY);
    // Deletes the rectangle only while it still belongs to that texture.
    static void EraseSprite(const std::string& rectName, const std::string& textureName);
    static bool WarnIfTextureTaken(const std::string& path);
    static void DeleteAllSpineSources();
    static SDL_Window* DrawingWindow();
    static void SetViewportAndScissor(int x, int y, int width, int height);
    static void UseCameraViewport(const Viewport& viewport);
    // Binds the default framebuffer again when a range was left open by the layer pass.
    static void CloseOpenRange();
};
