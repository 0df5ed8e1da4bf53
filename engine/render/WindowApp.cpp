/*
 * Runs the game in an SDL window with an OpenGL 3.3 context. WindowSessionImpl holds the window,
 * renderers and input state; RunWindow drives it in a paced loop, while WindowSession lets a
 * caller drive it frame by frame. In both, Pump turns SDL events into engine input, the engine
 * steps, Render draws into the back buffer, and a swap shows it. Open must succeed before frames
 * are pumped or drawn, and Close undoes as much of Open as was reached.
 */
#include "engine/render/WindowApp.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/platform/AdService.h"
#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/Gl.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlAudio.h"
#include "engine/render/UiDraw.h"
#include "engine/render/VideoOverlay.h"
#include "engine/render/WorldDraw.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

namespace eng {
namespace {

// The UI font atlas size; texts of other sizes are scaled from it.
constexpr float kFontPixels = 32.f;

// A variable set to an empty string counts as unset.
const char* Env(const char* name) {
    const char* v = std::getenv(name);
    return v && v[0] ? v : nullptr;
}

// Steering and back keys by physical position (W, A, S, D) or by key (arrows, Escape).
bool MapKey(const SDL_Keysym& k, KeyCode& out) {
    // Position is tried first, so the steering keys keep their places on other keyboard layouts.
    // When the result is false, `out` is left unwritten and must not be read.
    switch (k.scancode) {
        case SDL_SCANCODE_W: out = KeyCode::W; return true;
        case SDL_SCANCODE_A: out = KeyCode::A; return true;
        case SDL_SCANCODE_S: out = KeyCode::S; return true;
        case SDL_SCANCODE_D: out = KeyCode::D; return true;
        default: break;
    }
    switch (k.sym) {
        case SDLK_UP: out = KeyCode::UpArrow; return true;
        case SDLK_DOWN: out = KeyCode::DownArrow; return true;
        case SDLK_LEFT: out = KeyCode::LeftArrow; return true;
        case SDLK_RIGHT: out = KeyCode::RightArrow; return true;
        case SDLK_ESCAPE: out = KeyCode::Escape; return true;
        default: return false;
    }
}

}  // namespace

// Owns the SDL, OpenGL and ImGui state of one window and refers to an engine that must outlive it.
// Copying is off because two copies would tear down the same handles.
class WindowSessionImpl {
public:
    explicit WindowSessionImpl(Engine& engine) : engine_(engine) {}
    ~WindowSessionImpl() { Close(); }
    WindowSessionImpl(const WindowSessionImpl&) = delete;
    WindowSessionImpl& operator=(const WindowSessionImpl&) = delete;

    int Open(const WindowOptions& o);
    int Run(const WindowOptions& o);
    bool Pump();
    void Render();
    bool WriteFrame(const std::filesystem::path& png, std::string& error);
    Vector2 WindowToScreen(float x, float y) const;
    Vector2 ScreenToWindow(const Vector2& screen) const;
    // 0 until a window exists.
    uint32_t windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    void Swap() { SDL_GL_SwapWindow(window_); }
    Engine& engine() { return engine_; }

private:
    void Close();
    void UpdateSize();
    void FeedPointer(const Vector2& screen, bool down);
    void ReleaseGamePointer();
    AdService* ads() const { return engine_.FindService<AdService>(); }

    Engine& engine_;
    // This flag, the handles below and the two other flags, imguiGl_ and audio_, record how far
    // Open got, so Close can undo just those parts.
    bool sdl_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    ImGuiContext* imgui_ = nullptr;
    bool imguiGl_ = false;
    bool audio_ = false;
    std::unique_ptr<SceneRenderer> scene_;  // its GL objects go while the context is current
    UiFonts fonts_;
    UiDrawer ui_;
    int drawW_ = 0, drawH_ = 0;  // drawable pixels
    int winW_ = 0, winH_ = 0;    // window points (mouse coordinates)
    // At most one of these two is true: a mouse button is ignored while a finger leads, and a
    // finger is ignored while the mouse button is held.
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    // Meaningful only while fingerDown_ is true.
    SDL_FingerID finger_ = 0;
    Vector2 pointer_{0.f};  // where the game's pointer was last fed
    VideoOverlay video_;
    // Pixels of the last frame read back, kept so that later screenshots can reuse the buffer.
    std::vector<uint8_t> frame_;
};

// Tears down in reverse order of dependence. The ImGui backend and the scene free GL objects, so
// they go before the GL context; the context goes before its window, and SDL_Quit comes last. Each
// handle or flag is reset, so a second call does nothing, and a half-finished Open is handled too.
void WindowSessionImpl::Close() {
    if (audio_) RemoveSdlAudio(engine_);
    audio_ = false;
    // The backend keeps its data in the ImGui context, so it must shut down before that context is
    // destroyed.
    if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
    imguiGl_ = false;
    if (imgui_) ImGui::DestroyContext(imgui_);
    imgui_ = nullptr;
    scene_.reset();
    if (gl_) SDL_GL_DeleteContext(gl_);
    gl_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdl_) SDL_Quit();
    sdl_ = false;
}

// Brings the parts up in the order they depend on each other. A failure returns at once without
// cleaning up; the destructor's Close does that. Lack of a display gives kExitNoDisplay, later
// failures give 1.
int WindowSessionImpl::Open(const WindowOptions& o) {
    // Only a desktop display counts, unless SDL_VIDEODRIVER names a driver: SDL would otherwise
    // fall back to drawing off screen, where nobody sees the game.
    if (!Env("SDL_VIDEODRIVER")) {
        // SDL tries the listed drivers in order, so with both variables set Wayland comes first
        // and X11 is the fallback.
        const char* drivers = Env("WAYLAND_DISPLAY") ? (Env("DISPLAY") ? "wayland,x11" : "wayland")
                              : Env("DISPLAY")       ? "x11"
                                                     : nullptr;
        if (!drivers) {
            std::fprintf(stderr, "skarvel: no display available (DISPLAY is not set); run with --headless\n");
            return kExitNoDisplay;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    }
    // One pointer: the mouse, or the first finger. Touches are read as touches, not as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite direction is switched off as well, so a click does not also arrive as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "skarvel: no display available (%s); run with --headless\n", SDL_GetError());
        return kExitNoDisplay;
    }
    sdl_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();

    // The attributes must be set before the window and context are created, because SDL reads them
    // then. A 3.3 core context matches the `#version 330 core` given to the ImGui backend below.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why both sizes are tracked.
    window_ = SDL_CreateWindow("Skarvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "skarvel: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        std::fprintf(stderr, "skarvel: OpenGL 3.3 is not available: %s\n", SDL_GetError());
        return 1;
    }
    // The GL calls that follow, here and in the renderers, act on the current context.
    SDL_GL_MakeCurrent(window_, gl_);
    SDL_GL_SetSwapInterval(1);  // pacing below keeps 60 fps where there is no vertical sync
    Log::Info("window: ", driver ? driver : "?", ", OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              " on ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    std::string error;
    // Stored before Init runs, so Close also releases a renderer whose Init failed.
    scene_ = std::make_unique<SceneRenderer>();
    if (!scene_->Init(error)) {
        std::fprintf(stderr, "skarvel: %s\n", error.c_str());
        return 1;
    }
    IMGUI_CHECKVERSION();
    imgui_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the drawing library is saved
    io.LogFilename = nullptr;
    ImGui::GetStyle().AntiAliasedFill = false;  // crisp rectangle edges, no seams between fill triangles
    fonts_.Load(kFontPixels);
    Log::Info("window: font ", fonts_.description());
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        std::fprintf(stderr, "skarvel: the UI renderer could not start on this OpenGL\n");
        return 1;
    }
    imguiGl_ = true;

    // Sound is optional: a failure is only logged, and audio_ stays false so Close has nothing to
    // remove.
    if (InstallSdlAudio(engine_, error))
        audio_ = true;
    else
        Log::Warning("window: no sound (", error, ")");
    // The player answers a video with the overlay's buttons; one left alone runs a video's length.
    engine_.Service<AdService>().rewardedVideo.delaySeconds = kWindowVideoSeconds;
    // Sets the sizes for the first frame. Until this runs they are zero, and the coordinate
    // conversions divide by them.
    UpdateSize();
    return 0;
}

void WindowSessionImpl::UpdateSize() {
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    SDL_GetWindowSize(window_, &winW_, &winH_);
    // Sizes are held at 1 or more, so the divisions in WindowToScreen and ScreenToWindow stay
    // valid even if SDL reports zero.
    drawW_ = std::max(drawW_, 1);
    drawH_ = std::max(drawH_, 1);
    winW_ = std::max(winW_, 1);
    winH_ = std::max(winH_, 1);
    // The game is told only of a real change.
    if (Screen::width() != drawW_ || Screen::height() != drawH_) Screen::SetResolution(drawW_, drawH_);
}

// Scales points to pixels and flips y. With a 540 x 960 window and a 1080 x 1920 drawable, the
// mouse at (100, 200) becomes (200, 1520).
Vector2 WindowSessionImpl::WindowToScreen(float x, float y) const {
    const float sx = static_cast<float>(drawW_) / static_cast<float>(winW_);
    const float sy = static_cast<float>(drawH_) / static_cast<float>(winH_);
    return {x * sx, static_cast<float>(drawH_) - y * sy};
}

// The inverse of WindowToScreen: the flip comes before the scaling here, so (200, 1520) gives
// (100, 200) again.
Vector2 WindowSessionImpl::ScreenToWindow(const Vector2& screen) const {
    const float sx = static_cast<float>(winW_) / static_cast<float>(drawW_);
    const float sy = static_cast<float>(winH_) / static_cast<float>(drawH_);
    return {screen.x * sx, (static_cast<float>(drawH_) - screen.y) * sy};
}

// Reads the frame just drawn (before the swap) and writes it as a PNG.
bool WindowSessionImpl::WriteFrame(const std::filesystem::path& png, std::string& error) {
    ReadFrame(drawW_, drawH_, frame_);
    auto written = WritePng(png, drawW_, drawH_, frame_);
    if (!written) {
        error = "cannot write the screenshot " + png.string() + ": " + written.error();
        return false;
    }
    return true;
}

// Game pointer changes pass through here, so pointer_ holds the spot where ReleaseGamePointer can
// later let go.
void WindowSessionImpl::FeedPointer(const Vector2& screen, bool down) {
    pointer_ = screen;
    Input::SetPointer(screen, down);
}

// A press the game holds when the video overlay opens is let go where it was, so nothing stays
// pressed under the overlay; its own release then goes to the overlay, which ignores it.
void WindowSessionImpl::ReleaseGamePointer() {
    // With nothing held, the game gets no extra release.
    if (!mouseDown_ && !fingerDown_) return;
    mouseDown_ = fingerDown_ = false;
    FeedPointer(pointer_, false);
}

// False when the window was closed.
bool WindowSessionImpl::Pump() {
    AdService* const ads = this->ads();
    // Done before the queue is read, so the game sees its release before the overlay starts taking
    // events.
    if (VideoOverlay::Up(ads)) ReleaseGamePointer();
    // SDL gives finger positions as shares of the window with y down, so no window size is needed:
    // (0.25, 0.25) on 1080 x 1920 becomes (270, 1440).
    const auto touchPoint = [this](const SDL_TouchFingerEvent& f) -> Vector2 {
        return {f.x * drawW_, (1.f - f.y) * drawH_};
    };
    SDL_Event e;
    // Empties the queue each call. TakesPointer is asked again for each pointer event, so a
    // release that ends the video changes where the next event goes.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetApplicationFocus(false);
                // Minimising pauses the game and restoring resumes it, separately from the focus
                // changes above.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SetApplicationPause(true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SetApplicationPause(false);
                break;
            case SDL_MOUSEMOTION:
                // Mouse events made from touches are dropped, and a finger that leads keeps the
                // pointer to itself. Otherwise the motion is fed with the held state, so it is a
                // drag or a hover.
                if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_ || video_.TakesPointer(ads)) break;
                FeedPointer(WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), mouseDown_);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
                const Vector2 at = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The overlay still takes events while it follows its own press, so a release that
                // comes after the video's end does not reach the game as a stray one.
                if (!video_.TakesPointer(ads)) {
                    mouseDown_ = down;
                    FeedPointer(at, down);
                } else if (down) {
                    // An empty Pointer means the mouse, as its defaults say.
                    video_.Press({});
                } else {
                    video_.Release(ads, {}, at, drawW_, drawH_);
                }
                break;
            }
            case SDL_FINGERDOWN:
                // Further fingers are ignored while one leads or the mouse button is held.
                if (fingerDown_ || mouseDown_) break;
                if (video_.TakesPointer(ads)) {
                    video_.Press({false, e.tfinger.fingerId});
                    break;
                }
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                FeedPointer(touchPoint(e.tfinger), true);
                break;
            case SDL_FINGERMOTION:
                if (video_.TakesPointer(ads)) break;
                if (fingerDown_ && e.tfinger.fingerId == finger_)
                    FeedPointer(touchPoint(e.tfinger), true);
                break;
            case SDL_FINGERUP:
                if (video_.TakesPointer(ads)) {
                    video_.Release(ads, {false, e.tfinger.fingerId}, touchPoint(e.tfinger), drawW_, drawH_);
                    break;
                }
                // Only the leading finger's lift ends the press; another finger leaving the screen
                // changes nothing.
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    fingerDown_ = false;
                    FeedPointer(touchPoint(e.tfinger), false);
                }
                break;
            case SDL_MOUSEWHEEL:
                if (video_.TakesPointer(ads)) break;
                Input::AddScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                // SDL sends no text event for Backspace or Enter, so they are added as control
                // characters. Key repeats count here, so holding Backspace keeps sending them.
                if (down && e.key.keysym.sym == SDLK_BACKSPACE) Input::AddText("\b");
                if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)) Input::AddText("\n");
                KeyCode k;
                // Repeats are skipped, so a held key is set down once. The overlay does not block
                // keys.
                if (!e.key.repeat && MapKey(e.key.keysym, k)) Input::SetKey(k, down);
                break;
            }
            case SDL_TEXTINPUT: Input::AddText(e.text.text); break;
            default: break;
        }
    }
    return true;
}

// Draws from back to front: the 3D view, texts in the world, the UI, then the video overlay. It
// does not swap; callers do that, which leaves room for WriteFrame to read the back buffer first.
void WindowSessionImpl::Render() {
    glViewport(0, 0, drawW_, drawH_);
    // glClear obeys the scissor test, so one left on by earlier drawing would clear only part of
    // the frame.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.11f, 0.12f, 0.15f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Camera* cam = Camera::main();
    // Without a main camera the first one in the list is used. With none at all the 3D view and
    // world texts are skipped, and the UI is drawn over the plain background.
    if (!cam && !Camera::allCameras().empty()) cam = Camera::allCameras().front();
    if (cam) {
        CameraView view;
        view.position = cam->transform().position();
        view.rotation = cam->transform().rotation();
        view.fieldOfView = cam->fieldOfView;
        view.nearClip = cam->nearClipPlane;
        view.farClip = cam->farClipPlane;
        view.orthographic = cam->orthographic;
        view.orthographicSize = cam->orthographicSize;
        view.aspect = cam->aspect();
        // Begin sets the view, QueueWorld hands over the scene's contents, and Flush must come
        // before the ImGui drawing so that the UI lands on top.
        scene_->Begin(view, drawW_, drawH_);
        QueueWorld(engine_, *scene_);
        scene_->Flush();
    }

    ImGuiIO& io = ImGui::GetIO();
    // The display size is given in drawable pixels with a scale of 1, so draw-list coordinates are
    // pixels, also on high-DPI screens.
    io.DisplaySize = ImVec2(static_cast<float>(drawW_), static_cast<float>(drawH_));
    io.DisplayFramebufferScale = ImVec2(1.f, 1.f);
    // ImGui needs a positive time step; the fixed one does not depend on how long the frame really
    // took.
    io.DeltaTime = Time::kFixedStep;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // Texts standing in the world go over the 3D view and under the UI.
    if (cam) DrawWorldTexts(engine_, *cam, *ImGui::GetBackgroundDrawList(), fonts_, drawH_);
    // World texts went into this same background list, so the UI added after them covers them.
    ui_.Draw(*ImGui::GetBackgroundDrawList(), fonts_, drawH_);
    // ImGui draws the foreground list above the background one, so the overlay covers the UI.
    if (VideoOverlay::Up(ads())) video_.Draw(*ImGui::GetForegroundDrawList(), fonts_, drawW_, drawH_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Paced loop: events, at most one step, drawing, swap, then a wait for the next deadline. It ends
// when the window is closed, the game quits or the requested time has been stepped.
int WindowSessionImpl::Run(const WindowOptions& o) {
    // The added 0.5 rounds to the nearest frame: with a step of 1/60 s, 2 seconds give 120 even if
    // the division lands just under it. Zero seconds gives no steps but still one drawn frame.
    const long long frames = o.seconds < 0 ? -1 : static_cast<long long>(o.seconds / Time::kFixedStep + 0.5);
    const Uint64 freq = SDL_GetPerformanceFrequency();
    // The length of a frame in ticks of the performance counter.
    const auto period = static_cast<Uint64>(static_cast<double>(freq) * Time::kFixedStep);
    Uint64 next = SDL_GetPerformanceCounter();
    long long stepped = 0;
    while (true) {
        if (!Pump()) {
            // Closing the window is a normal end unless a screenshot was asked for, since that one
            // can no longer be taken.
            if (!o.screenshot.empty()) {
                std::fprintf(stderr, "skarvel: the window was closed before the screenshot was taken\n");
                return 1;
            }
            return 0;
        }
        if (frames < 0 || stepped < frames) {
            engine_.Step(Time::kFixedStep);
            ++stepped;
        }
        // Checked after the step, so the frame in which the game quits is still drawn and can be
        // the screenshot.
        const bool last = (frames >= 0 && stepped >= frames) || Application::quitRequested;
        Render();
        // The file is written only on the last frame, and before the swap, after which the back
        // buffer's contents are undefined.
        if (std::string error; last && !o.screenshot.empty() && !WriteFrame(o.screenshot, error)) {
            std::fprintf(stderr, "skarvel: %s\n", error.c_str());
            return 1;
        }
        SDL_GL_SwapWindow(window_);
        if (last) return 0;

        // One step per frame at 60 frames per second; a slow frame is not made up for.
        next += period;
        // Deadlines build on the previous deadline, not on the wake-up time, so small errors in
        // the delay do not add up. The wait is cut to whole milliseconds: with 10.7 ms left it
        // sleeps 10.
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) {
            const auto ms = static_cast<Uint32>((next - now) * 1000 / freq);
            if (ms > 0) SDL_Delay(ms);
        } else {
            // After a late frame the schedule restarts from now; without this the loop would rush
            // through frames without waiting until it caught up.
            next = now;
        }
    }
}

// The session is local, so its destructor closes the window on both returns, also after a failed
// Open.
int RunWindow(Engine& engine, const WindowOptions& options) {
    WindowSessionImpl s(engine);
    if (const int rc = s.Open(options); rc != 0) return rc;
    return s.Run(options);
}

WindowSession::WindowSession(Engine& engine) : impl_(std::make_unique<WindowSessionImpl>(engine)) {}
// Defined here, where WindowSessionImpl is complete, because unique_ptr needs the full type to
// delete it; the header only declares it.
WindowSession::~WindowSession() = default;

int WindowSession::Open(const WindowOptions& options) { return impl_->Open(options); }

// Events come first, so the steps see the newest input. With `steps` at zero or below the engine
// stands still and only drawing takes place.
bool WindowSession::Frame(int steps, bool draw) {
    if (!impl_->Pump()) return false;
    // A quit request stops the remaining steps; the frame is still drawn if asked for, and the
    // result is then false.
    for (int i = 0; i < steps && !Application::quitRequested; ++i) impl_->engine().Step(Time::kFixedStep);
    if (draw) {
        impl_->Render();
        impl_->Swap();
    }
    return !Application::quitRequested;
}

bool WindowSession::Screenshot(const std::filesystem::path& png, std::string& error) {
    // Drawn anew because the back buffer cannot be relied on after the last swap. The engine is
    // not stepped, so the picture shows the present state.
    impl_->Render();
    const bool written = impl_->WriteFrame(png, error);
    // Swapped even when writing failed, so the window shows the frame either way.
    impl_->Swap();
    return written;
}

// Call only after a successful Open, because the sizes it divides by are zero before that.
Vector2 WindowSession::ScreenToWindow(const Vector2& screen) const { return impl_->ScreenToWindow(screen); }
uint32_t WindowSession::windowId() const { return impl_->windowId(); }

}  // namespace eng
