/*
 * Connects the GUI library to SDL input and OpenGL drawing. Each frame, ImGuiPlatformNewFrame
 * copies the window size, frame time, mouse and keyboard into the library and opens a GUI frame;
 * windows are then laid out, and ImGuiPlatformRender closes the frame and draws it. Two flags
 * shared by these functions record whether the OpenGL backend is ready and whether a frame is
 * open. Without a GL context the same path still runs, only without drawing.
 */
#include "editor/GuiPlatform.h"

#include "core/EngineGlobals.h"
#include "platform/WindowManager.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include <SDL.h>

#include <algorithm>

namespace
{
    constexpr size_t MaxCharactersPerFrame = 16;
    // The key codes the GUI's named keys are mapped to. The arrows have no key code below
    // 512, so they take the two spare codes that are also what the typing table gives them.
    constexpr int RightArrowCode = 14;
    constexpr int LeftArrowCode = 15;

    // Set only once the OpenGL backend has started; its frame, draw and shutdown calls all depend
    // on it.
    bool gRendererReady = false;
    // True from NewFrame until Render or shutdown, so that a frame is neither opened twice nor
    // closed twice.
    bool gFrameOpen = false;

    bool Held(const std::map<SDL_Keycode, KeyState>& states, SDL_Keycode key)
    {
        // A lookup with find leaves the map unchanged, and a key that has no entry counts as not
        // held.
        const auto found = states.find(key);
        return found != states.end() && found->second == KeyStates::Held;
    }

    // The character a key pressed in this frame types, or 0 for none.
    unsigned CharacterOf(SDL_Keycode key, bool shift, bool capsLock)
    {
        switch (key)
        {
        case SDLK_DELETE:
        case SDLK_BACKSPACE:
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        // The arrows move the text cursor as keys; as characters the GUI would drop them.
        case SDLK_RIGHT:
        case SDLK_LEFT:
            return 0;
        case SDLK_KP_0: return '0';
        case SDLK_KP_PERIOD: return '.';
        case SDLK_KP_DIVIDE: return '/';
        case SDLK_KP_MINUS: return '-';
        default: break;
        }
        // SDL numbers keypad 1 to 9 in a row with 0 after 9, hence the separate case for 0. Keypad
        // 5 gives '1' + 4 = '5'.
        if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
            return static_cast<unsigned>('1' + (key - SDLK_KP_1));
        if (key == SDLK_MINUS && shift)
            return '_';
        // SDL gives keys without a character, such as the function keys, codes far above 512, so
        // they type nothing.
        if (key > 512 || key <= 0)
            return 0;
        // Shift and Caps Lock do not cancel each other: with both on, a letter is still a capital.
        if (key >= 'a' && key <= 'z' && (shift || capsLock))
            return static_cast<unsigned>(key - 'a' + 'A');
        return static_cast<unsigned>(key);
    }

    // Tells the library which entry of KeysDown stands for each named key. These indices must
    // agree with the ones TranslateKeyboard fills, including the two arrow codes.
    void SetKeyMap(ImGuiIO& io)
    {
        io.KeyMap[ImGuiKey_Tab] = 9;
        io.KeyMap[ImGuiKey_LeftArrow] = LeftArrowCode;
        io.KeyMap[ImGuiKey_RightArrow] = RightArrowCode;
        io.KeyMap[ImGuiKey_Delete] = 127;
        io.KeyMap[ImGuiKey_Backspace] = 8;
        io.KeyMap[ImGuiKey_Enter] = 13;
        io.KeyMap[ImGuiKey_Escape] = 27;
        io.KeyMap[ImGuiKey_A] = 97;
        io.KeyMap[ImGuiKey_C] = 99;
        io.KeyMap[ImGuiKey_V] = 118;
        io.KeyMap[ImGuiKey_X] = 120;
        io.KeyMap[ImGuiKey_Y] = 121;
        io.KeyMap[ImGuiKey_Z] = 122;
    }

    ImVec2 GuiMousePosition()
    {
        // A point outside the display keeps the GUI from reacting to a stale position once the
        // mouse has left the window.
        if (!GuiMouseInsideWindow())
            return ImVec2(-1.0f, -1.0f);
        return ImVec2(static_cast<float>(MousePosition.x), static_cast<float>(MousePosition.y));
    }
}

// The test is called through a pointer, so another function can take its place.
bool (*GuiMouseInsideWindow)() = IsMouseInsideWindow;

GuiKeyboard TranslateKeyboard(const std::map<SDL_Keycode, KeyState>& states, bool capsLock)
{
    GuiKeyboard keyboard;
    const bool shift = Held(states, SDLK_LSHIFT) || Held(states, SDLK_RSHIFT);
    for (const auto& [key, state] : states)
    {
        // The map is sorted by key code, so all later entries are also too large to index the key
        // table.
        if (key >= 512)
            break;
        if (key >= 0 && state == KeyStates::Held)
            keyboard.down[static_cast<size_t>(key)] = true;
    }
    // Written after the loop, so these two entries follow the arrows even if some key had code 14
    // or 15.
    keyboard.down[RightArrowCode] = Held(states, SDLK_RIGHT);
    keyboard.down[LeftArrowCode] = Held(states, SDLK_LEFT);

    // Characters come from keys in the Pressed state, while the down table takes Held ones, so a
    // key being held adds no further characters. Past the frame's limit, further presses are
    // dropped.
    for (const auto& [key, state] : states)
    {
        if (state != KeyStates::Pressed || keyboard.characters.size() >= MaxCharactersPerFrame)
            continue;
        if (const unsigned character = CharacterOf(key, shift, capsLock))
            keyboard.characters.push_back(character);
    }
    return keyboard;
}

// May be called repeatedly: the context is created once, and the renderer is tried again until a
// GL context exists and its start succeeds.
void ImGuiPlatformInit()
{
    if (ImGui::GetCurrentContext() == nullptr)
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.BackendPlatformName = "dorvelhaven";
        io.BackendFlags |= ImGuiBackendFlags_HasMouseCursors;
        io.ConfigWindowsResizeFromEdges = true;
    }
    SetKeyMap(ImGui::GetIO());
    if (!gRendererReady && SDL_GL_GetCurrentContext() != nullptr)
        gRendererReady = ImGui_ImplOpenGL3_Init("#version 330");
}

void ImGuiPlatformNewFrame()
{
    if (ImGui::GetCurrentContext() == nullptr)
        ImGuiPlatformInit();
    // A frame that was never rendered is ended here, because the library does not allow a second
    // NewFrame while one is open.
    if (gFrameOpen)
        ImGui::EndFrame();

    ImGuiIO& io = ImGui::GetIO();
    int width = 0;
    int height = 0;
    if (SDL_Window* window = WindowManager::Instance()->GetWindow())
        SDL_GetWindowSize(window, &width, &height);
    // With no window, or one of zero size, the display counts as 1 by 1.
    io.DisplaySize = ImVec2(static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1)));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    // The library needs a frame time above zero; the very first pass measures none.
    io.DeltaTime = std::max(DeltaTime, 1e-6f);

    io.MousePos = GuiMousePosition();
    io.MouseDown[0] = MouseButtonStates[SDL_BUTTON_LEFT] == KeyStates::Held;
    io.MouseDown[1] = MouseButtonStates[SDL_BUTTON_RIGHT] == KeyStates::Held;
    io.MouseDown[2] = MouseButtonStates[SDL_BUTTON_MIDDLE] == KeyStates::Held;
    io.MouseWheel = static_cast<float>(MouseWheel.y);

    const GuiKeyboard keyboard = TranslateKeyboard(KeyboardStates, (SDL_GetModState() & KMOD_CAPS) != 0);
    std::copy(keyboard.down.begin(), keyboard.down.end(), io.KeysDown);
    for (unsigned character : keyboard.characters)
        io.AddInputCharacter(character);
    io.KeyCtrl = KeyboardStates[SDLK_LCTRL] == KeyStates::Held || KeyboardStates[SDLK_RCTRL] == KeyStates::Held;
    io.KeyShift = KeyboardStates[SDLK_LSHIFT] == KeyStates::Held || KeyboardStates[SDLK_RSHIFT] == KeyStates::Held;
    io.KeyAlt = false;
    io.KeySuper = false;

    // The backend's own NewFrame has to come before the library's.
    if (gRendererReady)
        ImGui_ImplOpenGL3_NewFrame();
    else if (!io.Fonts->IsBuilt())
    {
        // Without a GL context there is nothing to draw to, but the GUI still lays out.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // The call is made for its side effect of building the font atlas, which NewFrame
        // requires; the pixels are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ImGui::NewFrame();
    gFrameOpen = true;
}

void ImGuiPlatformRender()
{
    if (!gFrameOpen)
        return;
    gFrameOpen = false;
    // Render also ends the frame, so no EndFrame is needed on this path.
    ImGui::Render();
    if (gRendererReady)
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiPlatformFrameOpen()
{
    return gFrameOpen;
}

void ImGuiPlatformShutdown()
{
    if (ImGui::GetCurrentContext() == nullptr)
        return;
    if (gFrameOpen)
        ImGui::EndFrame();
    gFrameOpen = false;
    // The backend shuts down while the context still exists, because it keeps its data there.
    // Clearing the flag afterwards lets a later init start it again.
    if (gRendererReady)
        ImGui_ImplOpenGL3_Shutdown();
    gRendererReady = false;
    ImGui::DestroyContext();
}
