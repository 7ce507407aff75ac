/*
 * Draws the list of animations straight from the render system's registry each frame and applies
 * what the user does to it. Draw walks the registry, shows the tooltip for a hovered name and the
 * panel of the open one, and puts off a deletion until the walk is over. The tooltip keeps its
 * frame index and timer in the editor, so one pair of counters serves whichever animation is
 * hovered. The form keeps its input in the window's own fields until it is closed or an animation
 * is added.
 */
#include "editor/AnimationsWindow.h"

#include "core/EngineGlobals.h"
#include "data/ResourceManager.h"
#include "editor/DorvelEditor.h"
#include "editor/FirstUsePlacement.h"
#include "graphics/AnimationFrame.h"
#include "graphics/GraphicSys.h"
#include "graphics/SpriteSheet.h"
#include "graphics/TextureResource.h"

#include <imgui.h>

DORVEL_EDITOR_WINDOW(AnimationsWindow, Animations)

namespace
{
    const TextureResource* SheetTexture(const SpriteSheet& sheet)
    {
        // A lookup with find leaves the texture map as it is, so a sheet that is not loaded gives
        // null and no new entry.
        const auto found = GraphicSys::mTextures.find(sheet.mSpriteSheet);
        return found == GraphicSys::mTextures.end() ? nullptr : found->second;
    }
}

bool AnimationsWindow::AddAnimation(const std::string& name, const std::string& textureName)
{
    if (name.empty() || textureName.empty())
        return false;
    // Has to be read before the registration below: afterwards the name is present whether or not
    // this sheet was accepted.
    const bool taken = GraphicSys::mAnimations.count(name) != 0;
    auto* sheet = new SpriteSheet();
    sheet->mSpriteSheet = textureName;
    // A taken name keeps its animation; the registry says so and drops the new sheet.
    GraphicSys::AddAnimation(name, sheet);
    if (taken)
        return false;
    ResourceManager::Instance()->Record(AssetCategory::Animations,
                                        ResourceManager::AssetKey(AnimationFolder + name + ".json"), "");
    return true;
}

void AnimationsWindow::DeleteAnimation(const std::string& name)
{
    const auto found = GraphicSys::mAnimations.find(name);
    if (found == GraphicSys::mAnimations.end())
        return;
    // The objects let go of the sheet first; once it is freed they would be left with a dangling
    // pointer.
    RemoveAnimationFromObjects(name, nullptr);
    delete found->second;
    GraphicSys::mAnimations.erase(found);
}

void AnimationsWindow::AdvancePreview(unsigned& frame, float& timer, const SpriteSheet& sheet, float seconds)
{
    // The step below may leave the index equal to the frame count, so it is brought back into
    // range here, before it is used. With 3 frames, index 2 steps to 3 and the next call starts at
    // 0.
    if (frame >= sheet.mFrames.size())
        frame = 0;
    if (sheet.mFrames.empty())
        return;
    timer += seconds;
    if (timer >= sheet.mFrames[frame]->mDelay)
    {
        ++frame;
        // The time left over is dropped, and a call moves at most one frame. With a delay of 0.1
        // and calls of 0.04 seconds, the third call reaches 0.12, steps on and restarts the timer
        // from 0.
        timer = 0.0f;
    }
}

void AnimationsWindow::ShowPreviewTooltip(DorvelEditor& editor, const SpriteSheet& sheet)
{
    if (sheet.mFrames.empty())
        return;
    ImGui::BeginTooltip();
    const TextureResource* texture = SheetTexture(sheet);
    if (texture == nullptr)
        ImGui::Text("SpriteSheet not loaded on this level!");
    else
    {
        // The index may come from another, longer animation hovered before, so it is checked
        // before the lookup and not only in AdvancePreview.
        if (editor.mPreviewFrame >= sheet.mFrames.size())
            editor.mPreviewFrame = 0;
        ShowFrameImage(*texture, *sheet.mFrames[editor.mPreviewFrame]);
        AdvancePreview(editor.mPreviewFrame, editor.mPreviewFrameTimer, sheet, DeltaTime);
    }
    ImGui::EndTooltip();
}

void AnimationsWindow::Draw(DorvelEditor& editor)
{
    if (!editor.mShowAnimations)
        return;
    FirstUsePlacement::Place(2);
    const bool shown = ImGui::Begin("Animations", &editor.mShowAnimations, ImGuiWindowFlags_HorizontalScrollbar);
    editor.RecordWindowRect();
    if (shown)
    {
        bool oneOpen = false;
        std::string deleted;
        for (const auto& [name, sheet] : GraphicSys::mAnimations)
        {
            if (sheet == nullptr)
                continue;
            // Once one node in the walk is open, the later ones are forced shut, so the first open
            // one wins.
            if (oneOpen)
                ImGui::SetNextItemOpen(false);
            const bool open = ImGui::TreeNode(name.c_str());
            if (ImGui::IsItemHovered())
                ShowPreviewTooltip(editor, *sheet);
            if (!open)
                continue;
            oneOpen = true;
            if (SheetTexture(*sheet) == nullptr)
                ImGui::Text("Sorry, but Sprite Sheet \"%s\" is not loaded.", sheet->mSpriteSheet.c_str());
            else
            {
                ImGui::PushID(name.c_str());
                sheet->OnEditor();
                if (ImGui::Button("Delete"))
                    deleted = name;
                ImGui::PopID();
            }
            // Each node that reported open needs its TreePop, whichever branch ran above.
            ImGui::TreePop();
        }
        // Deleted after the walk: the walk reads the registry the deletion changes.
        if (!deleted.empty())
            DeleteAnimation(deleted);
        ImGui::Separator();
        if (ImGui::Button("+ Add Animation"))
            mShowAddAnimation = true;
        if (mShowAddAnimation)
            ShowAddAnimation();
    }
    ImGui::End();
}

void AnimationsWindow::ShowAddAnimation()
{
    ImGui::BeginChild("AddAnimation", ImVec2(200, 100), true);
    ImGui::InputText("Name", mNewAnimationName, sizeof(mNewAnimationName));
    if (ImGui::BeginCombo("Sprite Sheet", "Select a Sprite Sheet..."))
    {
        for (const auto& [name, texture] : GraphicSys::mTextures)
        {
            if (ImGui::Selectable(name.c_str(), name == mNewAnimationSheet))
                mNewAnimationSheet = name;
        }
        ImGui::EndCombo();
    }
    // AddAnimation runs only on a click. When it refuses, the form stays open with its text.
    const bool close = ImGui::Button("Add it!") && AddAnimation(mNewAnimationName, mNewAnimationSheet);
    for (int line = 0; line < 4; ++line)
        ImGui::NewLine();
    if (ImGui::Button("Close") || close)
    {
        mShowAddAnimation = false;
        mNewAnimationName[0] = '\0';
        mNewAnimationSheet.clear();
    }
    ImGui::EndChild();
}
