/*
 * Draws one layer's drawables in depth order and lets a run of layers be gathered in an off-screen
 * target that is then laid on the screen through a shader. InitGL has to come first, as it makes
 * the framebuffers and quad and looks up the program. Draw then binds target A if this layer opens
 * the range, feeds the drawables to the shared sprite batch and ends in CloseRange, which hands
 * over to Composite. The opening and closing layers meet through GraphicSys::RenderToTextureSource
 * and the opener's mRangeOpen flag, so the opener must be drawn before the closer in a pass. The
 * editor panel edits the same fields that Draw reads.
 */
#include "graphics/RenderLayer.h"

#include "core/Log.h"
#include "graphics/BlendState.h"
#include "data/JsonHelpers.h"
#include "graphics/GraphicSys.h"
#include "graphics/IDrawable.h"
#include "graphics/ParticleSystem.h"
#include "graphics/Shader.h"
#include "graphics/SpriteBatch.h"

#include <algorithm>
#include <cstring>
#include <imgui.h>

namespace
{
    // Counted in list entries: while drawable 0 is handled, drawable 8 is already being fetched.
    constexpr size_t PrefetchDistance = 8;

    const char* const ConstructorSource = "ERROR: in file RenderLayer in function RenderLayer (constructor): ";

    // Acts on whichever framebuffer is bound, so bind first. Alpha is cleared to 0 as well, so
    // places no drawable covers stay transparent when the target is blended over the screen.
    void ClearBound()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// An empty shader type is stored as "Blur", yet mShader stays null and mBlur false until InitGL
// resolves them, so a layer drawn before that opens no range.
RenderLayer::RenderLayer(const std::string& name, const std::string& shaderType, float layer, float blurRadius,
                         bool locked, bool visible, bool renderToTexture, bool firstRenderLayer, bool lastRenderLayer,
                         const Color& color)
    : mLocked(locked),
      mVisible(visible),
      mLayer(layer),
      mRenderToTextureActive(renderToTexture),
      mColor(color),
      mName(name),
      mShaderType(shaderType.empty() ? "Blur" : shaderType),
      mFirstRenderLayer(firstRenderLayer),
      mLastRenderLayer(lastRenderLayer),
      mBlurRadius(blurRadius)
{
    mColorPickerFlags = ImGuiColorEditFlags_AlphaBar | ImGuiColorEditFlags_AlphaPreviewHalf |
                        ImGuiColorEditFlags_DisplayRGB | ImGuiColorEditFlags_DisplayHex | ImGuiColorEditFlags_Float;
    FillNameBuffer();
}

RenderLayer::~RenderLayer()
{
    // Closing layers reach the source through this static pointer, so it must not outlive the
    // layer it points to.
    if (GraphicSys::RenderToTextureSource == this)
        GraphicSys::RenderToTextureSource = nullptr;
    mDrawables.clear();
    FreeTargets();
    mScreenQuad.Release();
    if (mFramebufferA != 0)
        glDeleteFramebuffers(1, &mFramebufferA);
    if (mFramebufferB != 0)
        glDeleteFramebuffers(1, &mFramebufferB);
}

void RenderLayer::InitGL()
{
    // The loading screen and the asset loader both set the layers up at every level load;
    // the GL objects are made once, the shader and range are resolved every time.
    if (!HasGLObjects())
    {
        glGenFramebuffers(1, &mFramebufferA);
        glGenFramebuffers(1, &mFramebufferB);
        CreateScreenQuad();
    }
    if (mShaderType.empty())
        mShaderType = "Blur";
    // find is used because operator[] would add a null entry to the shared map for an unknown
    // name.
    auto found = GraphicSys::mShaders.find(mShaderType);
    mShader = found != GraphicSys::mShaders.end() ? found->second : nullptr;
    mBlur = mShaderType == "Blur";
    // Without a program the range could not be composited, so the layer falls back to drawing
    // straight into the bound framebuffer. ToJson writes this same flag, so a later save stores it
    // as off.
    if (mShader == nullptr)
        mRenderToTextureActive = false;
    // Two window-sized targets per layer add up: only a layer that opens a range needs them.
    if (mFirstRenderLayer && !HasTargets())
        CreateTargets();
    if (mLastRenderLayer)
    {
        // The search starts from the closing layer, so the opening layer must already be in
        // mRenderLayers. If several carry the first flag, the last one in the list wins; if none
        // does, the previous source stays.
        for (RenderLayer* layer : GraphicSys::mRenderLayers)
            if (layer->mFirstRenderLayer)
                GraphicSys::RenderToTextureSource = layer;
        GraphicSys::RenderToTextureEnabled = true;
    }
}

// Composite sets no matrix, so the corners are given directly in clip space. They run
// counter-clockwise from the top left, and v = 0 is at the bottom, where OpenGL keeps the first
// row of a rendered texture. The vertex colour is blank because the tint goes in through the
// modColor uniform.
void RenderLayer::CreateScreenQuad()
{
    const Color none(0.0f, 0.0f, 0.0f, 0.0f);
    mScreenQuad.mVertices = {
        Vertex{{-1.0f, 1.0f}, {0.0f, 1.0f}, none},
        Vertex{{-1.0f, -1.0f}, {0.0f, 0.0f}, none},
        Vertex{{1.0f, -1.0f}, {1.0f, 0.0f}, none},
        Vertex{{1.0f, 1.0f}, {1.0f, 1.0f}, none},
    };
    mScreenQuad.CreateGLObjects();
    mScreenQuad.UploadQuad();
}

// Needs the framebuffer ids from InitGL; with id 0 the textures would be aimed at the default
// framebuffer. The screen is bound on return, so a caller that wants to draw into a target binds
// it again, as Draw does.
void RenderLayer::CreateTargets()
{
    CreateTarget(mFramebufferA, mTargetA, "Framebuffer is not yet completed");
    CreateTarget(mFramebufferB, mTargetB, "Framebuffer for blur is not yet completed");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The framebuffer is bound first because the attachment and the status check act on the bound one.
// In the same way the filter calls count on Upload leaving the target's texture bound. An
// incomplete framebuffer is logged and kept, with no result for the caller to test.
void RenderLayer::CreateTarget(GLuint framebuffer, Texture& target, const char* incompleteText)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const glm::ivec2 size = GraphicSys::StoredWindowSize();
    target.Free();
    target.mWidth = size.x;
    target.mHeight = size.y;
    target.Upload();
    target.mMipMap = false;
    // The GL's default minifying filter expects mipmaps, and a texture without them counts as
    // incomplete and cannot be sampled properly. Linear filtering needs just the one level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.mTextureId, 0);
    CheckGLError();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Line(std::string(ConstructorSource) + incompleteText);
}

void RenderLayer::FreeTargets()
{
    mTargetA.Free();
    mTargetB.Free();
}

// The layer's own mVisible is not looked at here, just that of its drawables, so skipping a hidden
// layer is up to the caller.
void RenderLayer::Draw(const glm::mat4& viewProjection)
{
    if (OpensRange())
    {
        // A layer made the opening one in the editor gets its targets on first use.
        if (!HasTargets())
            CreateTargets();
        // Framebuffer A stays bound when Draw returns, unless this layer closes the range too.
        // That is how the layers after it come to draw into the same target; Composite switches
        // back to the screen.
        glBindFramebuffer(GL_FRAMEBUFFER, mFramebufferA);
        ClearBound();
        mRangeOpen = true;
    }
    // Runs of plain sprites are drawn together; whatever cannot join the run draws it first,
    // so everything still lands in depth order.
    SpriteBatch& batch = SpriteBatch::Instance();
    for (size_t i = 0; i < mDrawables.size(); ++i)
    {
        // The drawables lie scattered in memory in depth order; asking for one a few steps
        // ahead hides most of the wait for it.
        if (i + PrefetchDistance < mDrawables.size())
            __builtin_prefetch(mDrawables[i + PrefetchDistance]);
        IDrawable* drawable = mDrawables[i];
        if (!drawable->mVisible || batch.TryAdd(*drawable, viewProjection))
            continue;
        // With sprites S1 and S2, an unbatchable X and then S3, the order is: S1 and S2 flushed
        // together, X drawn alone, S3 left to start the next run.
        batch.Flush();
        SpriteBatch::DrawUnbatched(*drawable, viewProjection);
    }
    // Must come before CloseRange: sprites still waiting in the batch belong in target A, and
    // would otherwise land on the screen after the composite.
    batch.End();
    CloseRange();
}

void RenderLayer::CloseRange()
{
    if (!mLastRenderLayer)
        return;
    RenderLayer* source = GraphicSys::RenderToTextureSource;
    // Only a range opened in this pass is composited: a source that was hidden or lies
    // after this layer would otherwise show a target left over from an earlier frame.
    if (source == nullptr || !source->mRenderToTextureActive || !source->mRangeOpen || source->mShader == nullptr)
        return;
    Composite(*source);
}

bool RenderLayer::OpensRange() const
{
    // Only the source's target is ever composited: a range opened by any other layer, or
    // by one without a program, would take everything drawn after it off the screen.
    return mRenderToTextureActive && mFirstRenderLayer && GraphicSys::RenderToTextureEnabled && HasGLObjects() &&
           GraphicSys::RenderToTextureSource == this && mShader != nullptr;
}

// Runs on the closing layer, but the targets, quad, program, tint and radius are the source's.
// What this layer contributes is mBlur, which chooses between the two-pass path and the direct
// one.
void RenderLayer::Composite(RenderLayer& source)
{
    Shader& program = *source.mShader;
    // Marks the range as used up, so another CloseRange does nothing until the source has drawn
    // again.
    source.mRangeOpen = false;
    if (mBlur)
    {
        // The first pass reads target A and writes target B, because a texture must not be sampled
        // while it is being drawn into.
        glBindFramebuffer(GL_FRAMEBUFFER, source.mFramebufferB);
        ClearBound();
        // Blending by source alpha would store an alpha of 0.5 over the cleared 0 as 0.5 * 0.5 =
        // 0.25; factors one and zero keep it at 0.5.
        BlendState{GL_ONE, GL_ZERO, GL_FUNC_ADD}.Apply();
        source.mTargetA.Bind();
        program.Use();
        program.SetInt("ourTexture", 0);
        program.SetColor("modColor", source.mColor);
        const glm::ivec2 size = GraphicSys::StoredWindowSize();
        program.SetFloat("resolutionX", float(size.x));
        program.SetFloat("resolutionY", float(size.y));
        program.SetFloat("radius", source.mBlurRadius);
        program.SetVec2("dir", {1.0f, 0.0f});
        source.mScreenQuad.Draw(6);
        // The first pass replaces, so the target keeps the range's own alpha; the second
        // lays the range over what the layers behind it drew.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        BlendState{}.Apply();
        source.mTargetB.Bind();
        // Just the direction changes. The program is still current and keeps the texture unit,
        // tint, size and radius set for the first pass.
        program.SetVec2("dir", {0.0f, 1.0f});
        source.mScreenQuad.Draw(6);
        CheckGLError();
        return;
    }
    // Plain alpha blending, not whatever the last drawable left (an additive particle
    // system at the front would otherwise add the whole picture onto the screen).
    BlendState{}.Apply();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    source.mTargetA.Bind();
    program.Use();
    program.SetInt("ourTexture", 0);
    program.SetColor("modColor", source.mColor);
    source.mScreenQuad.Draw(6);
}

// The list runs from greatest depth to smallest, so the greatest is drawn first and ends up
// behind. Adding depth 5 to 9, 5, 2 stops at the 2 and gives 9, 5, 5, 2, the new one after the
// old. The order holds as long as no listed drawable changes its GetZ; one that does has to be
// removed and added again.
void RenderLayer::AddDrawable(float depth, IDrawable* drawable)
{
    auto before = std::find_if(mDrawables.begin(), mDrawables.end(),
                               [depth](IDrawable* other) { return other->GetZ() < depth; });
    mDrawables.insert(before, drawable);
}

void RenderLayer::RemoveDrawable(IDrawable* drawable)
{
    auto found = std::find(mDrawables.begin(), mDrawables.end(), drawable);
    if (found != mDrawables.end())
        mDrawables.erase(found);
}

void RenderLayer::SetShader(const std::string& name)
{
    mBlur = name == "Blur";
    // Picking the current name again ends here without a lookup, so mShader stays as InitGL or an
    // earlier call left it.
    if (name == mShaderType)
        return;
    auto found = GraphicSys::mShaders.find(name);
    Shader* shader = found != GraphicSys::mShaders.end() ? found->second : nullptr;
    if (shader == nullptr)
    {
        // The old program and mShaderType stay in place, so the panel goes on showing the last
        // name that was found.
        mRenderToTextureActive = false;
        Log::Line("ERROR: in file RenderLayer in function SetShader: " + name + "is not a valid shader");
        return;
    }
    mShader = shader;
    mShaderType = name;
}

void RenderLayer::MoveDrawablesToDefault()
{
    RenderLayer* fallback = GraphicSys::FindRenderLayer("Default");
    // Moving the default layer into itself would insert into the very vector the loop walks and
    // invalidate its iterators.
    if (fallback == nullptr || fallback == this)
        return;
    for (IDrawable* drawable : mDrawables)
    {
        // Live particles belong to the old layer's picture; the pool takes them back.
        if (auto* particles = dynamic_cast<ParticleSystem*>(drawable))
            particles->ClearParticles();
        fallback->AddDrawable(drawable->GetZ(), drawable);
        // Written through the returned reference, which keeps the drawable's layer name in step
        // with the list that now holds it.
        drawable->GetRenderLayer() = "Default";
    }
}

void RenderLayer::ToJson(Json::Value& root, int index) const
{
    Json::Value& slot = root["RenderLayer"][index];
    JsonWrite(mLayer, slot["mLayer"]);
    JsonWrite(mName, slot["mName"]);
    JsonWrite(mVisible, slot["mVisible"]);
    JsonWrite(mLocked, slot["mLocked"]);
    JsonWrite(mColor, slot["mColor"]);
    JsonWrite(mRenderToTextureActive, slot["mRenderToTextureActive"]);
    JsonWrite(mBlurRadius, slot["mBlurRadius"]);
    // The shader is stored by name, since a pointer means nothing in a file; InitGL turns the name
    // back into a program.
    JsonWrite(mShaderType, slot["mShaderType"]);
    JsonWrite(mFirstRenderLayer, slot["mFirstRenderLayer"]);
    JsonWrite(mLastRenderLayer, slot["mLastRenderLayer"]);
}

void RenderLayer::CheckGLError() const
{
    // Takes and clears one recorded error, which may stem from any GL call since the last check
    // and not just from the one right before.
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR)
        return;
    if (error == GL_INVALID_ENUM)
        Log::Line(std::string(ConstructorSource) + "returned GL_INVALID_ENUM");
    else if (error == GL_INVALID_OPERATION)
        Log::Line(std::string(ConstructorSource) + "returned GL_INVALID_OPERATION");
    else
        Log::Line(std::string(ConstructorSource) + "returned unknown error (" + std::to_string(error) + ")");
}

void RenderLayer::FillNameBuffer()
{
    // Names from files may be longer than the field: keep what fits and the end mark.
    std::memset(mNameBuffer, 0, sizeof(mNameBuffer));
    // A name of 25 characters keeps its first 19. strncpy adds no end mark when it runs out of
    // room, so the last of the 20 bytes stays the zero that memset put there.
    std::strncpy(mNameBuffer, mName.c_str(), NameBufferSize - 1);
}

// Deletes nothing itself: on true, the caller has to move the drawables away and remove the layer.
bool RenderLayer::OnEditor(int index)
{
    // The widgets of all layers share labels such as "##lock", so the index keeps their ImGui ids
    // apart. Every return path has to pop it again.
    ImGui::PushID(index);
    const ImVec4 lockColor = mLocked ? ImVec4(1, 0, 0, 1) : ImVec4(0, 0, 0, 1);
    if (ImGui::ColorButton("##lock", lockColor, ImGuiColorEditFlags_NoTooltip, ImVec2(12, 12)))
        mLocked = !mLocked;
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", mLocked ? "Unlock" : "Lock");
    ImGui::SameLine(0.0f, 4.0f);
    bool deletePressed = false;
    // A closed node pushes nothing, so this path pops the id but calls no TreePop. Refilling the
    // buffer drops a name that was typed but not saved.
    if (!ImGui::TreeNode("##layer", "%s", mName.c_str()))
    {
        FillNameBuffer();
        ImGui::PopID();
        return false;
    }
    // This layer gets no rename, position or delete controls, because MoveDrawablesToDefault finds
    // it by this very name.
    if (mName == "Default")
    {
        ImGui::Checkbox("Visible", &mVisible);
        ImGui::SameLine();
        ImGui::Checkbox("Lock", &mLocked);
        ImGui::Checkbox("Active RenderToTexture", &mRenderToTextureActive);
        ShowRangeCheckboxes();
        ShowShaderCombo();
        ImGui::Text("Not editable, sorry :( (position 0.0)");
    }
    else
    {
        ImGui::InputText("##name", mNameBuffer, NameBufferSize);
        ImGui::SameLine();
        // Layers are looked up by name, so a name must be unique. The search also finds this layer
        // itself, which makes saving an unchanged name do nothing.
        const bool nameFree = mNameBuffer[0] != '\0' && GraphicSys::FindRenderLayer(mNameBuffer) == nullptr;
        // The button stands first in the condition so that it is still drawn when the name cannot
        // be saved.
        if (ImGui::Button("Save Name") && nameFree)
        {
            mName = mNameBuffer;
            // Drawables remember their layer by name, so they have to be renamed along with it.
            for (IDrawable* drawable : mDrawables)
                drawable->GetRenderLayer() = mName;
        }
        if (ImGui::TreeNode("Color"))
        {
            float picked[4] = {mColor.r, mColor.g, mColor.b, mColor.a};
            ImGui::ColorPicker4("##color", picked, mColorPickerFlags);
            const Color chosen(picked[0], picked[1], picked[2], picked[3]);
            // Compared in packed form, so a difference too small to show there leaves mColor
            // untouched.
            if (chosen.ToARGB() != mColor.ToARGB())
                mColor = chosen;
            ImGui::TreePop();
        }
        // Changing mLayer alone does not move the layer within the list, so the list is sorted
        // again at once.
        if (ImGui::InputFloat("Layer Pos", &mLayer, 3.0f, 0.0f, "%.3f"))
            GraphicSys::SortRenderLayers();
        ImGui::Checkbox("Visible", &mVisible);
        ImGui::Checkbox("Lock", &mLocked);
        ImGui::Checkbox("Active RenderToTexture", &mRenderToTextureActive);
        ShowRangeCheckboxes();
        ShowShaderCombo();
        deletePressed = ImGui::Button("Delete");
    }
    ImGui::TreePop();
    ImGui::PopID();
    return deletePressed;
}

// A flag can be taken over but not unticked: its box appears on a layer that lacks it, and ticking
// it clears the flag on all others. Ticking "First" makes this layer the source if some layer
// already closes a range; ticking "Last" takes another layer that already opens one.
void RenderLayer::ShowRangeCheckboxes()
{
    if (!mRenderToTextureActive)
        return;
    auto& layers = GraphicSys::mRenderLayers;
    if (!mFirstRenderLayer)
    {
        bool checked = false;
        if (ImGui::Checkbox("First Render Layer", &checked) && checked)
        {
            for (RenderLayer* layer : layers)
                layer->mFirstRenderLayer = layer == this;
            const bool anyLast = std::any_of(layers.begin(), layers.end(), [](RenderLayer* l) { return l->mLastRenderLayer; });
            if (anyLast)
                GraphicSys::RenderToTextureSource = this;
        }
    }
    if (!mLastRenderLayer)
    {
        bool checked = false;
        if (ImGui::Checkbox("Last Render Layer", &checked) && checked)
        {
            GraphicSys::RenderToTextureEnabled = true;
            for (RenderLayer* layer : layers)
            {
                layer->mLastRenderLayer = layer == this;
                if (layer != this && layer->mFirstRenderLayer)
                    GraphicSys::RenderToTextureSource = layer;
            }
        }
    }
}

void RenderLayer::ShowShaderCombo()
{
    if (ImGui::BeginCombo("Shader", mShaderType.c_str()))
    {
        for (const std::string& name : GraphicSys::LayerShaderNames)
            if (ImGui::Selectable(name.c_str(), name == mShaderType))
                SetShader(name);
        ImGui::EndCombo();
    }
    // Composite reads the radius of the source, so the value entered on the opening layer is the
    // one that counts.
    if (mBlur)
        ImGui::InputFloat("Radius: ", &mBlurRadius, 1.0f, 0.0f, "%.3f");
}
