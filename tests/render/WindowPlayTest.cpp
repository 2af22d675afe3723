// The game in a window under the offscreen driver with no sound device, in the test house
// with physics: fingers injected as SDL events reach the player's controller, the touch buttons and the
// game's UI the way real touches do.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/ScenePlayer.h"
#include "app/WindowGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/input/StandardInput.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/services/PointerLock.h"
#include "game_flow/ModalPanel.h"
#include "platform/services/AdService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"
#include "player/SC_FPSController.h"
#include "render/Renderer.h"

#include "platform/services/AppEvents.h"

namespace ndtest {

// Stands in for a game component that a button calls. It sits outside the unnamed namespace, and
// its operation is registered by name below so that the click tests can look it up through the
// class registry.
struct TapProbe : nd::Component {
    int calls = 0;
    void Hit() { ++calls; }
};

ND_COMPONENT(TapProbe) { r.op("Hit", &TapProbe::Hit); }

namespace {

constexpr int kWidth = 960, kHeight = 540;
constexpr SDL_TouchID kTouchScreen = 7;

// Runs the window game frame by frame on a real scene. Tests push SDL events and then call run(),
// since an event has no effect until a step takes it from the queue.
class WindowPlay : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "no-such-device", 1);
        // The two input objects are shared by the whole process, so a key or stick left held by an
        // earlier test would move this player.
        nd::TouchControls::instance().reset();
        nd::StandardInput::instance().reset();
        // The engine is given the addresses of members of this fixture, which is why TearDown has
        // to take the systems out again.
        engine.addSystem(&input);
        engine.addSystem(&physics);
        engine.addSystem(&ui);
        const char* source = std::getenv("ND_SOURCE_DIR");
        library = nd::SceneLibrary(std::filesystem::path(source ? source : ND_TEST_SOURCE_DIR) /
                                   "scenes");
        engine.scenes().setSource(&library);
        ASSERT_TRUE(engine.scenes().loadNow("TestHouse"));
        // In the ground-floor corridor (z 4.1..5.9) near its west end, looking along it (+x).
        player = nd::addScenePlayer(engine.world(), library);
        ASSERT_NE(player, nullptr);
        player->transform().setPosition({2, 0, 5});
        // A yaw of 90 faces +x, and larger angles turn towards -z: 180 faces the wall at z = 4.
        // The tests' expected directions rest on this.
        player->transform().setEulerAngles({0, 90, 0});
        controller = player->getComponent<nd::SC_FPSController>();
        nd::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        // Without vsync the steps do not wait for a display, so a second of play takes as long as
        // its 60 steps need.
        settings.vsync = false;
        std::string error;
        game = nd::WindowGame::open(engine, settings, error);
        ASSERT_NE(game, nullptr) << error;
        // One frame before the test body, so that tests start from a scene that has already been
        // updated and drawn.
        run(1);
    }
    void TearDown() override {
        // The window goes first, while the engine and systems it was opened on are still in place;
        // then the systems leave in the reverse of the order they came. This also runs when SetUp
        // stopped early, and resetting an empty pointer does nothing.
        game.reset();
        engine.removeSystem(&ui);
        engine.removeSystem(&physics);
        engine.removeSystem(&input);
        nd::TouchControls::instance().reset();
        nd::UiSystem::setScreenSize(1280, 720);
    }

    void run(int frames) {
        // The step is a fixed 1/60 s whatever the real time, so run(60) is one second of play. A
        // failed assertion leaves this helper, not the test that called it.
        for (int i = 0; i < frames; ++i) ASSERT_TRUE(game->step(1.0f / 60));
    }
    // Screen pixels (y up) as SDL's finger fractions (y down).
    static void finger(Uint32 type, SDL_FingerID id, glm::vec2 at, glm::vec2 by = {0, 0}) {
        // For example {150, 150} becomes x = 150 / 960 = 0.156 and y = 1 - 150 / 540 = 0.722. A
        // movement has no origin to subtract from, so its y just changes sign.
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = kTouchScreen;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / kWidth;
        e.tfinger.y = 1 - at.y / kHeight;
        e.tfinger.dx = by.x / kWidth;
        e.tfinger.dy = -by.y / kHeight;
        e.tfinger.pressure = 1;
        SDL_PushEvent(&e);
    }
    // Down at `from`, then moved by `by` in `steps` motions, one frame each; not lifted.
    void drag(SDL_FingerID id, glm::vec2 from, glm::vec2 by, int steps = 4) {
        // The finger gets a frame of its own before it moves, so the drag takes steps + 1 frames.
        // With four steps, a movement of {0, 90} is sent as 22.5 pixels a frame. The caller lifts
        // the finger where the test needs it.
        finger(SDL_FINGERDOWN, id, from);
        run(1);
        for (int i = 1; i <= steps; ++i) {
            finger(SDL_FINGERMOTION, id, from + by * (float(i) / float(steps)), by / float(steps));
            run(1);
        }
    }

    nd::Engine engine;
    nd::InputSystem input;
    nd::PhysicsWorld physics;
    nd::UiSystem ui{engine.world()};
    nd::SceneLibrary library;
    nd::GameObject* player = nullptr;
    nd::SC_FPSController* controller = nullptr;

    float yaw() const { return player->transform().eulerAngles().y; }
    // Declared last, so that it would be destroyed before the engine and the systems above it.
    std::unique_ptr<nd::WindowGame> game;
};

// Where a stick drag and a look drag start: the lower left, and the upper right clear of the
// buttons.
const glm::vec2 kStickAt{150, 150};
// With a window 960 wide the halves meet at x = 480: 150 falls to the stick and 600 to looking.
const glm::vec2 kLookAt{600, 400};

TEST_F(WindowPlay, RunsWithoutASoundDevice) {
    EXPECT_FALSE(game->hasSound());
    EXPECT_EQ(game->size(), glm::ivec2(kWidth, kHeight));
    // SetUp has already drawn a frame, so the counts are there without a further step.
    EXPECT_GT(game->renderer().sceneStats().staticTriangles, 500u);
    EXPECT_GT(game->renderer().sceneStats().drawCalls, 0);
    run(30);
}

TEST_F(WindowPlay, JoystickDragWalksForward) {
    const nd::Vec3 before = player->transform().position();
    drag(1, kStickAt, {0, 90});
    // Ninety pixels are enough to push the stick to its end, which the walking speed below depends
    // on.
    EXPECT_NEAR(nd::TouchControls::instance().getAxis("Vertical"), 1, 0.05f);
    run(60);
    const nd::Vec3 moved = player->transform().position() - before;
    EXPECT_GT(moved.x, 2.0f) << "a second of walking forward at full stick";
    // The player faces +x, so walking straight ahead must leave z as it was.
    EXPECT_NEAR(moved.z, 0, 0.05f);
    EXPECT_NEAR(moved.y, 0, 0.05f) << "on the floor";
    // Compared exactly: a finger on the stick must not turn the view at all.
    EXPECT_EQ(yaw(), 90);

    finger(SDL_FINGERUP, 1, kStickAt + glm::vec2(0, 90));
    // One frame takes in the lifted finger. The position is read after it, and ten more frames
    // must not change it, so the player does not glide on.
    run(1);
    const nd::Vec3 stopped = player->transform().position();
    run(10);
    EXPECT_EQ(player->transform().position(), stopped) << "the stick is let go";
}

TEST_F(WindowPlay, RightHalfDragTurnsTheView) {
    const nd::Vec3 before = player->transform().position();
    drag(2, kLookAt, {120, 0});
    EXPECT_GT(yaw(), 100) << "dragged right, turned right";
    EXPECT_NEAR(controller->rotationX(), 0, 0.01f);
    // Finger 2 has not been lifted, so the second drag comes with an id of its own.
    drag(3, kLookAt, {0, -60});
    // Screen y points up in these tests, so -60 is a drag downwards, and a positive rotation about
    // x looks down.
    EXPECT_GT(controller->rotationX(), 5) << "dragged down, looks down";
    EXPECT_EQ(player->transform().position(), before);
}

TEST_F(WindowPlay, MovingAndLookingAtOnce) {
    finger(SDL_FINGERDOWN, 1, kStickAt);
    finger(SDL_FINGERDOWN, 2, kLookAt);
    run(1);
    const nd::Vec3 before = player->transform().position();
    for (int i = 1; i <= 30; ++i) {
        // The stick finger rises 20 pixels a frame up to 100 and stays there, while the other
        // finger goes on 2 pixels a frame, 60 in the end.
        finger(SDL_FINGERMOTION, 1, kStickAt + glm::vec2(0, std::min(i, 5) * 20.0f), {0, 20});
        finger(SDL_FINGERMOTION, 2, kLookAt + glm::vec2(i * 2.0f, 0), {2, 0});
        run(1);
    }
    EXPECT_GT(yaw(), 95);
    const nd::Vec3 moved = player->transform().position() - before;
    EXPECT_GT(moved.x, 0.8f);
    // Past a yaw of 90 the forward direction gains a part along -z, so the path can bend this way
    // only if the walk follows the turning view.
    EXPECT_LT(moved.z, -0.05f) << "forward bends to the right as the view turns";
}

TEST_F(WindowPlay, DesktopKeysAndTheCapturedMouseDriveTheSameAxes) {
    const auto key = [](SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    // Two keys stand for each direction, a letter and an arrow. They are tried one at a time, so
    // that neither can cover for the other.
    const struct {
        SDL_Scancode code;
        const char* axis;
        float value;
    } keys[] = {
        {SDL_SCANCODE_W, "Vertical", 1},        {SDL_SCANCODE_UP, "Vertical", 1},
        {SDL_SCANCODE_S, "Vertical", -1},       {SDL_SCANCODE_DOWN, "Vertical", -1},
        {SDL_SCANCODE_D, "Horizontal", 1},      {SDL_SCANCODE_RIGHT, "Horizontal", 1},
        {SDL_SCANCODE_A, "Horizontal", -1},     {SDL_SCANCODE_LEFT, "Horizontal", -1},
    };
    const nd::TouchControls& tc = nd::TouchControls::instance();
    for (const auto& k : keys) {
        SCOPED_TRACE(SDL_GetScancodeName(k.code));
        key(k.code, true);
        run(1);
        // Exact values after one frame: the axis jumps to its end and back to 0 without easing.
        EXPECT_EQ(tc.getAxis(k.axis), k.value);
        key(k.code, false);
        run(1);
        EXPECT_EQ(tc.getAxis(k.axis), 0);
    }
    key(SDL_SCANCODE_LSHIFT, true);
    run(1);
    EXPECT_TRUE(tc.getKey("LeftShift"));

    // With the pointer captured the mouse turns the view and its left button is Fire1.
    nd::lockPointer();
    // Just the relative movement is filled in, since a captured mouse is read by how far it moved
    // and not by where it is.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 100;
    SDL_PushEvent(&move);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&click);
    run(1);
    EXPECT_GT(yaw(), 100);
    // A button counts as going down during a single frame, so this has to be asked right after the
    // one step that took the click.
    EXPECT_TRUE(tc.getButtonDown("Fire1"));
    // The capture is global state and would otherwise carry over into the next test.
    nd::releasePointerLock();
}

TEST_F(WindowPlay, LosingTheFocusPausesAndLetsGo) {
    const auto focus = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    // The finger stays down, so the stick is still at full push when the focus goes.
    drag(1, kStickAt, {0, 90});
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    run(1);
    EXPECT_TRUE(game->paused());
    const auto frame = engine.time().frameCount;
    const nd::Vec3 at = player->transform().position();
    // run() also asserts that step() returns true, so a paused window must keep going and not
    // report that it has closed.
    run(10);
    EXPECT_EQ(engine.time().frameCount, frame) << "no game frames while paused";

    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    run(10);
    EXPECT_FALSE(game->paused());
    // The step that takes in the regained focus already plays a frame, so ten steps make exactly
    // ten.
    EXPECT_EQ(engine.time().frameCount, frame + 10);
    // No finger-up was ever sent, so the stick can be back at 0 only because losing the focus let
    // it go.
    EXPECT_EQ(nd::TouchControls::instance().getAxis("Vertical"), 0) << "the stick was let go";
    EXPECT_EQ(player->transform().position(), at);
}

// What the window tells the game of the app's life: the background on losing the focus or
// being minimised or a phone's home screen, once, and coming back; Escape and the back key as
// the back action, but not while the window is away.
TEST_F(WindowPlay, TheAppsLifeAndTheBackActionReachTheGame) {
    std::vector<nd::AppEvent> told;
    // The handler holds `told` by reference and outlives this scope unless cleared, which is why
    // the test ends by setting an empty one.
    nd::setAppEventHandler([&](nd::AppEvent e) { told.push_back(e); });
    const auto push = [](Uint32 type, Uint8 window = 0) {
        SDL_Event e{};
        e.type = type;
        e.window.event = window;
        SDL_PushEvent(&e);
    };
    // Both events come from one struct: changing the type keeps the scancode, so the key is
    // released in the frame it was pressed.
    const auto key = [](SDL_Scancode sc) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    };
    using E = nd::AppEvent;
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    key(SDL_SCANCODE_ESCAPE);  // away: no back
    run(1);
    // Two events sent the window away and one Background is expected, with nothing for Escape. The
    // whole list is compared, so a repeated or extra event fails the test.
    EXPECT_EQ(told, (std::vector<E>{E::Background}));
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    // The return is handled in a step of its own, so the window is back before Escape is pressed
    // again.
    run(1);
    key(SDL_SCANCODE_ESCAPE);
    key(SDL_SCANCODE_AC_BACK);
    run(1);
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERBACKGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    run(1);
    // The phone's pair of background events also counts once, and the two keys give one Back each.
    EXPECT_EQ(told, (std::vector<E>{E::Background, E::Foreground, E::Back, E::Back,
                                    E::Background, E::Foreground}));
    EXPECT_FALSE(game->paused());
    nd::setAppEventHandler({});
}

// Left-handed, the stick is on the right half and looking on the left.
TEST_F(WindowPlay, LeftHandedTheStickIsOnTheRight) {
    nd::TouchControls::instance().setTuning({1, false, true, 1});
    // The start is mirrored about the middle of the window: 960 - 150 = 810. The look drag below
    // goes from 600 to 360 in the same way.
    drag(1, {kWidth - kStickAt.x, kStickAt.y}, {0, 90});
    EXPECT_GT(nd::TouchControls::instance().getAxis("Vertical"), 0.5f);
    finger(SDL_FINGERUP, 1, {kWidth - kStickAt.x, kStickAt.y + 90});
    run(2);
    const float before = yaw();
    drag(2, {kWidth - kLookAt.x, kLookAt.y}, {120, 0});
    EXPECT_GT(yaw() - before, 1.0f) << "a drag on the left half turns the view";
    // The tuning belongs to the shared touch controls, so the default goes back for the tests that
    // follow.
    nd::TouchControls::instance().setTuning({});
}

TEST_F(WindowPlay, TheCorridorWallStopsTheWalk) {
    // The turn goes through the controller, which keeps view angles of its own, as rotationX()
    // shows.
    controller->face(180, 0);  // the corridor's south wall, at z 4
    run(1);
    drag(1, kStickAt, {0, 90});
    // Two seconds are more than the walk needs: the player starts at z = 5, less than a metre from
    // the wall, and covers over 2 m in a second.
    run(120);
    // The corridor begins at z = 4.1, and the extra 0.25 is room for the player's own width, so
    // the body and not just its middle must stay out of the wall.
    EXPECT_GT(player->transform().position().z, 4.1f + 0.25f);
    EXPECT_LT(player->transform().position().z, 4.5f) << "it did walk up to the wall";
}

TEST_F(WindowPlay, TapOnAShownButtonCallsItsOperation) {
    auto* probe = engine.world().createObject("Probe")->addComponent<TapProbe>();
    nd::GameObject* canvas = engine.world().createObject("Canvas");
    canvas->addComponent<nd::UiCanvas>();
    nd::GameObject* pause = engine.world().createObject("Pause", canvas);
    auto* place = pause->addComponent<nd::RectTransform>();
    // Both anchors at the middle of the top edge hang the button from there, so sizeDelta is its
    // full size and not an addition to a stretched one.
    place->anchorMin = place->anchorMax = {0.5f, 1, 0};
    place->anchoredPosition = {0, -80, 0};
    place->sizeDelta = {200, 100, 0};
    pause->addComponent<nd::UiImage>();
    auto* button = pause->addComponent<nd::UiButton>();
    const nd::ClassInfo* cls = nd::ClassRegistry::get().find<TapProbe>();
    // The click is wired as data: the target object, its class, the operation found by name and an
    // empty argument. A tap therefore goes through the registry and not through a direct call.
    button->onClick.add({nd::Ref<nd::GameObject>(&probe->gameObject()), cls, cls->op("Hit"), {}});
    run(1);
    // The tap point comes from the UI's own layout, so the test holds whatever scale the canvas
    // uses.
    const glm::vec2 centre = nd::UiSystem::screenCenter(*pause);

    finger(SDL_FINGERDOWN, 4, centre);
    // Down and up reach the game in the same frame, and a tap this short must still count once.
    finger(SDL_FINGERUP, 4, centre);
    run(1);
    EXPECT_EQ(probe->calls, 1);

    // A finger that slides off is a drag, not a tap; a hidden button takes nothing.
    drag(5, centre, {0, -40});
    finger(SDL_FINGERUP, 5, centre + glm::vec2(0, -40));
    pause->setActive(false);
    finger(SDL_FINGERDOWN, 6, centre);
    finger(SDL_FINGERUP, 6, centre);
    run(1);
    // Still 1 from the first tap: neither the drag nor the tap on the hidden button may add a
    // call.
    EXPECT_EQ(probe->calls, 1);
}

// The mouse as a desktop player uses it: a click into the view captures it for looking without
// turning the view (the cursor's jump to the centre is no look); a dialog that opens lets it go,
// and a click on the dialog's OK reaches the button; a panel that takes the screen lets it go too.
TEST_F(WindowPlay, TheMouseCapturedForLookingStillClicksADialogsOk) {
    // Turns the tests' y-up points into SDL's y-down mouse pixels. A movement carries its relative
    // part as well, which is what looking uses; a button event carries the left button.
    const auto mouse = [](Uint32 type, glm::vec2 at, int xrel = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(at.x);
            e.motion.y = int(kHeight - at.y);
            e.motion.xrel = xrel;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(kHeight - at.y);
        }
        SDL_PushEvent(&e);
    };
    // SDL's own order for a click: the finger it makes of the mouse, then the button.
    const auto click = [&](glm::vec2 at, Uint32 fingerType, Uint32 buttonType) {
        // The touch id SDL_MOUSE_TOUCHID marks this finger as made from the mouse, which lets the
        // game tell it from a real one. Without it the click would look like a touch followed by a
        // separate mouse press.
        SDL_Event f{};
        f.type = fingerType;
        f.tfinger.touchId = SDL_MOUSE_TOUCHID;
        f.tfinger.x = at.x / kWidth;
        f.tfinger.y = 1 - at.y / kHeight;
        SDL_PushEvent(&f);
        mouse(buttonType, at);
    };
    const float before = yaw();
    click(kLookAt, SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    // A large jump in the same frame as the click, standing for the cursor being moved to the
    // centre. The view must not follow it, nor the jump of 200 that comes with the release.
    mouse(SDL_MOUSEMOTION, {kWidth / 2.0f, kHeight / 2.0f}, 300);
    run(1);
    ASSERT_TRUE(nd::pointerLocked());
    click(kLookAt, SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    mouse(SDL_MOUSEMOTION, kLookAt, 200);
    run(2);
    EXPECT_EQ(yaw(), before) << "the capturing click turned the view";
    // A small movement once the capture has settled must turn the view; otherwise ignoring the
    // mouse altogether would pass the check above.
    mouse(SDL_MOUSEMOTION, kLookAt, 20);
    run(1);
    EXPECT_NE(yaw(), before) << "looking works once captured";

    auto* probe = engine.world().createObject("Probe")->addComponent<TapProbe>();
    nd::GameObject* canvas = engine.world().createObject("Canvas");
    canvas->addComponent<nd::UiCanvas>();
    nd::GameObject* dialog = engine.world().createObject("Dialog", canvas);
    // Built while hidden, so that ModalPanel::show() is what brings the dialog up and not its
    // creation.
    dialog->setActive(false);
    nd::GameObject* ok = engine.world().createObject("btnClose", dialog);
    auto* place = ok->addComponent<nd::RectTransform>();
    place->anchorMin = place->anchorMax = {0.5f, 0.5f, 0};
    place->sizeDelta = {160, 56, 0};
    ok->addComponent<nd::UiImage>();
    const nd::ClassInfo* cls = nd::ClassRegistry::get().find<TapProbe>();
    ok->addComponent<nd::UiButton>()->onClick.add(
        {nd::Ref<nd::GameObject>(&probe->gameObject()), cls, cls->op("Hit"), {}});
    nd::ModalPanel::show(*dialog);
    run(1);
    EXPECT_FALSE(nd::pointerLocked()) << "the dialog let the mouse go";
    const glm::vec2 centre = nd::UiSystem::screenCenter(*ok);
    click(centre, SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    click(centre, SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    run(1);
    // The press and release each arrive twice, as a finger and as a mouse button, yet the
    // operation must run once.
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(nd::pointerLocked()) << "a click on the dialog captures nothing";
    nd::ModalPanel::hide(*dialog);
    run(1);
    EXPECT_TRUE(nd::pointerLocked()) << "the capture on before the dialog came back after it";
    // Read after the capture is back, so the check below covers just the jump that follows.
    const float afterDialog = yaw();
    mouse(SDL_MOUSEMOTION, kLookAt, 200);  // the cursor's jump as the capture comes back
    run(2);
    EXPECT_EQ(yaw(), afterDialog) << "the capture coming back turned the view";

    // A text field to click and type into (the letter locker's close-up) frees the mouse while
    // it shows, and the capture comes back once it has gone.
    nd::GameObject* field = engine.world().createObject("Field", canvas);
    // Kept inactive until its parts are in place, so that the field first appears complete, as a
    // close-up does.
    field->setActive(false);
    field->addComponent<nd::RectTransform>()->sizeDelta = {300, 60, 0};
    field->addComponent<nd::UiImage>();
    field->addComponent<nd::UiInputField>();
    field->setActive(true);
    run(2);
    EXPECT_FALSE(nd::pointerLocked()) << "the field's view kept the capture";
    click(nd::UiSystem::screenCenter(*field), SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN);
    // A full click on the field has to give it the focus and must not be taken as a click into the
    // view.
    click(nd::UiSystem::screenCenter(*field), SDL_FINGERUP, SDL_MOUSEBUTTONUP);
    run(1);
    EXPECT_TRUE(nd::UiSystem::current().focused()) << "the click reached the field";
    field->setActive(false);
    run(2);
    EXPECT_TRUE(nd::pointerLocked()) << "the capture came back after the field";

    // A panel over the whole screen (the pause, the win, the loss) lets it go as well.
    nd::lockPointer();
    nd::GameObject* dim = engine.world().createObject("Dim", canvas);
    auto* full = dim->addComponent<nd::RectTransform>();
    // Anchors at opposite corners stretch the image over the whole canvas. It has no button and is
    // not opened as a dialog, so its size is what must free the mouse.
    full->anchorMin = {0, 0, 0};
    full->anchorMax = {1, 1, 0};
    dim->addComponent<nd::UiImage>();
    run(1);
    EXPECT_FALSE(nd::pointerLocked());
}

// A player at a computer with the mouse captured reaches every verb: the left button fires, the
// right one throws, F or E uses (either held keeps it held).
TEST_F(WindowPlay, WithTheMouseCapturedEveryVerbHasAButtonOrKey) {
    const nd::TouchControls& tc = nd::TouchControls::instance();
    nd::lockPointer();
    const auto button = [](Uint32 type, Uint8 which) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        SDL_PushEvent(&e);
    };
    const auto key = [](Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    // One action and the control it must drive. `isButton` tells which of the two sets of names
    // holds it, since buttons and keys are asked for through different calls.
    struct Verb {
        const char* what;
        std::function<void(bool)> press;
        const char* name;
        bool isButton;
    };
    // E and F both lead to the key "F", so the game has one name to ask for whichever is pressed.
    const Verb verbs[] = {
        {"left button fires", [&](bool d) { button(d ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT); }, "Fire1", true},
        {"right button throws", [&](bool d) { button(d ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT); }, "T", false},
        {"E uses", [&](bool d) { key(d ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_E); }, "F", false},
        {"F uses", [&](bool d) { key(d ? SDL_KEYDOWN : SDL_KEYUP, SDL_SCANCODE_F); }, "F", false},
    };
    for (const Verb& v : verbs) {
        SCOPED_TRACE(v.what);
        v.press(true);
        run(1);
        // The press is checked by its first frame and the release by the held state, so a control
        // that sticks is caught as well.
        EXPECT_TRUE(v.isButton ? tc.getButtonDown(v.name) : tc.getKeyDown(v.name));
        v.press(false);
        run(1);
        EXPECT_FALSE(v.isButton ? tc.getButton(v.name) : tc.getKey(v.name));
    }
    key(SDL_KEYDOWN, SDL_SCANCODE_E);
    key(SDL_KEYDOWN, SDL_SCANCODE_F);
    // E goes up while F is still down, in the same frame as both presses. The shared key must look
    // at both physical keys; if the last event decided, it would be let go here.
    key(SDL_KEYUP, SDL_SCANCODE_E);
    run(1);
    EXPECT_TRUE(tc.getKey("F")) << "F let go with E while still held";
    key(SDL_KEYUP, SDL_SCANCODE_F);
    run(1);
    EXPECT_FALSE(tc.getKey("F"));
    EXPECT_TRUE(nd::pointerLocked()) << "the clicks went to the controls, not the capture";
}

TEST_F(WindowPlay, TouchButtonsHoldTheirKeys) {
    const nd::TouchControls& tc = nd::TouchControls::instance();
    // Goes over the overlay's own list, so a button added there is tried without a change here.
    for (const auto& b : game->touch().buttons()) {
        SCOPED_TRACE(b.label);
        finger(SDL_FINGERDOWN, 8, b.centre);
        run(1);
        // The first frame must report the press itself, and the second, with the finger resting,
        // the held state.
        EXPECT_TRUE(b.isButton ? tc.getButtonDown(b.name) : tc.getKeyDown(b.name));
        run(1);
        EXPECT_TRUE(b.isButton ? tc.getButton(b.name) : tc.getKey(b.name)) << "held";
        finger(SDL_FINGERUP, 8, b.centre);
        run(1);
        EXPECT_FALSE(b.isButton ? tc.getButton(b.name) : tc.getKey(b.name));
    }
}

TEST_F(WindowPlay, AdvertTakesTouchesUntilClosed) {
    // The service lives in this test and the engine holds its address, so it has to be removed
    // before the test returns.
    nd::AdService ads(engine.time());
    engine.addSystem(&ads);
    ads.provider().finishLoading();
    ads.ShowBottomBanner();
    // Captured beforehand, so that finding the mouse free afterwards proves that the advert let it
    // go.
    nd::lockPointer();
    ads.ShowInterstitial();
    ASSERT_TRUE(ads.showing());
    run(1);
    EXPECT_FALSE(nd::pointerLocked()) << "the mouse is free to reach the close control";
    // Full screen: the stick does not move the player under it.
    const nd::Vec3 before = player->transform().position();
    drag(1, kStickAt, {0, 90});
    // Lifted again, so that no finger is left on the stick to walk the player off once the advert
    // has closed.
    finger(SDL_FINGERUP, 1, kStickAt + glm::vec2(0, 90));
    run(10);
    EXPECT_EQ(player->transform().position(), before);
    const auto shown = game->capture();
    const auto at = [&](const std::vector<std::uint8_t>& px, glm::vec2 p) {
        // The picture's rows start at the top while the point counts from the bottom: y = 520 is
        // row 540 - 1 - 520 = 19. The four bytes of a pixel give the last factor.
        const std::size_t i = (std::size_t(kHeight - 1 - int(p.y)) * kWidth + std::size_t(p.x)) * 4;
        return glm::ivec3(px[i], px[i + 1], px[i + 2]);
    };
    EXPECT_EQ(at(shown, {20, kHeight - 20.0f}), glm::ivec3(20, 26, 46)) << "the advert's backdrop";

    nd::AdOverlayView view;
    // A second view laid out for the same window size gives the same places as the one on screen,
    // so the close control and the banner are found without fixed coordinates.
    view.layout({kWidth, kHeight});
    const glm::vec2 close = view.closeControl().center();
    finger(SDL_FINGERDOWN, 2, close);
    finger(SDL_FINGERUP, 2, close);
    run(1);
    EXPECT_FALSE(ads.showing());
    // A new picture is needed because the first still shows the advert. The banner was asked for
    // before the full-screen advert and must be there once that has gone.
    const auto after = game->capture();
    const glm::vec2 banner = view.bottomBanner().center() + glm::vec2(-100, 0);
    EXPECT_EQ(at(after, banner), glm::ivec3(247, 247, 242)) << "the bottom banner";
    engine.removeSystem(&ads);
}

}  // namespace
}  // namespace ndtest
