/*
 * Sends hand-made SDL mouse, finger and key events through the desktop input mapper and checks
 * what a layer in a running scene hears. The mapper gets the event and the window size, the
 * director then delivers the input, and the layer's listeners note the result in the fixture.
 * Mouse positions are window pixels and finger positions are fractions of the window, both counted
 * from the top left; the expected positions are in design units with y counted from the bottom. A
 * test calls listen() before its first send(), since that sets up the view, the listeners and the
 * size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "hosts/desktop/InputMapper.h"
#include "shell/DesignGrid.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

struct Heard {
  Phase phase;
  int id;
  engine::Vec2 gl;
};

// A running scene whose layer writes down every touch in GL coordinates and
// every key, on a view of the given window size over the 1024 x 768 design.
class InputMapping : public EngineTest {
 protected:
  void listen(engine::Size window) {
    auto& director = engine::Director::instance();
    engine::View* view = engine::View::create("test");
    view->setFrameSize(window);
    view->setDesignResolution(kLandscapeDesignSize, engine::View::ResolutionPolicy::ExactFit);
    director.setView(view);
    engine::Scene* scene = runEmptyScene();
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    // Builds the listener for one phase, so the three touch callbacks share a body. They write
    // into the fixture through this, which must therefore outlive them.
    const auto note = [this](Phase phase) {
      return [this, phase](engine::Touch* touch, engine::Event*) {
        heard.push_back({phase, touch->id(), engine::Director::instance().convertToGL(touch->locationInView())});
      };
    };
    // The began callback returns a bool and the others do not, so it gets a lambda of its own: the
    // comma notes the touch first and then yields true.
    director.eventDispatcher().addTouchListener(
        layer, {[this, note](engine::Touch* t, engine::Event* e) { return note(Phase::Began)(t, e), true; },
                note(Phase::Moved), note(Phase::Ended)});
    director.eventDispatcher().addKeyListener(layer, [this](int code, engine::Event*) { keys.push_back(code); });
    // The mapper is handed this size with every event, so it has to equal the frame size given to
    // the view above.
    size = window;
  }
  void send(const SDL_Event& event) {
    mapper.handle(event, size);
    engine::Director::instance().deliverInput();
  }

  // SDL marks mouse events it makes up from a touch screen with SDL_TOUCH_MOUSEID in which; the
  // default 0 stands for an ordinary mouse.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event keyUp(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = code;
    return e;
  }

  // Built with the fixture, before SetUp(), and kept when a test calls TearDown() and SetUp()
  // itself.
  InputMapper mapper{engine::Director::instance().eventDispatcher()};
  engine::Size size;
  std::vector<Heard> heard;
  std::vector<int> keys;
};

void expectAt(const Heard& h, Phase phase, int id, engine::Vec2 gl) {
  EXPECT_EQ(h.phase, phase);
  EXPECT_EQ(h.id, id);
  EXPECT_NEAR(h.gl.x, gl.x, 0.01);
  EXPECT_NEAR(h.gl.y, gl.y, 0.01);
}

// Exact fit both ways: windows narrower, wider, squatter and taller than the design.
TEST_F(InputMapping, MouseIsOneTouchStretchedOntoTheDesign) {
  struct Case {
    engine::Size window;
    int x, y;
    engine::Vec2 gl;
  };
  // Each axis is scaled by itself and y is then flipped. In the 512 x 384 window, x is 256 * 1024
  // / 512 = 512 and y is 96 * 768 / 384 = 192 from the top, which is 768 - 192 = 576 from the
  // bottom.
  for (const Case& c : {Case{{512, 384}, 256, 96, {512, 576}}, Case{{2048, 768}, 1024, 0, {512, 768}},
                        Case{{1024, 1536}, 100, 1536, {100, 0}}, Case{{800, 300}, 400, 150, {512, 384}}}) {
    // The framework sets the fixture up once per test, so every window size needs its own teardown
    // and setup to get a new view and scene. The notes belong to the fixture and have to be
    // emptied by hand.
    TearDown();
    SetUp();
    heard.clear();
    listen(c.window);
    send(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y));
    send(mouseMotion(c.x, c.y));
    send(mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y));
    ASSERT_EQ(heard.size(), 3u) << c.window.width << "x" << c.window.height;
    expectAt(heard[0], Phase::Began, InputMapper::kMouseTouch, c.gl);
    expectAt(heard[1], Phase::Moved, InputMapper::kMouseTouch, c.gl);
    expectAt(heard[2], Phase::Ended, InputMapper::kMouseTouch, c.gl);
  }
}

TEST_F(InputMapping, MouseEventsThatAreNotATouchAreIgnored) {
  listen({1024, 768});
  send(mouseMotion(10, 10));                                                           // no button held
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));                    // not the left button
  // This also shows that the right button's press began nothing, or the release could be heard as
  // its end.
  send(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));                                        // a release without press
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // made by a touch screen
  send(mouseMotion(12, 12, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(heard.empty());
}

TEST_F(InputMapping, TwoFingersAreTwoTouches) {
  listen({512, 384});
  send(finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 93, 0.75f, 0.5f));
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 128, 192, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  send(finger(SDL_FINGERMOTION, 93, 0.75f, 0.25f));
  send(finger(SDL_FINGERUP, 71, 0.25f, 0.5f));
  send(finger(SDL_FINGERUP, 93, 0.75f, 0.25f));
  send(finger(SDL_FINGERMOTION, 93, 0.5f, 0.5f));  // a finger already lifted
  // Seven events go in and five are heard: the mouse press SDL derives from a touch and the motion
  // of the lifted finger are dropped.
  ASSERT_EQ(heard.size(), 5u);
  // The tests leave the numbering to the mapper and ask only that the ids differ; 71 and 93 are
  // SDL's own finger ids.
  const int first = heard[0].id, second = heard[1].id;
  EXPECT_NE(first, second);
  EXPECT_NE(first, InputMapper::kMouseTouch);
  expectAt(heard[0], Phase::Began, first, {256, 384});
  expectAt(heard[1], Phase::Began, second, {768, 384});
  // The finger at 0.75, 0.25 lies at 768 across and 192 down, so 576 up.
  expectAt(heard[2], Phase::Moved, second, {768, 576});
  expectAt(heard[3], Phase::Ended, first, {256, 384});
  expectAt(heard[4], Phase::Ended, second, {768, 576});
}

TEST_F(InputMapping, EscapeAndBackspaceAreTheBackKey) {
  listen({1024, 768});
  // The back key is reported on release, and the letter and Return produce no key at all.
  for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a, SDLK_RETURN}) send(keyUp(code));
  EXPECT_EQ(keys, (std::vector<int>{engine::EventDispatcher::kBackKey, engine::EventDispatcher::kBackKey}));
}

}  // namespace
