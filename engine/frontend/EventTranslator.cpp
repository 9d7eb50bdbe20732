/*
 * Turns SDL events into engine input events, with positions in drawable pixels counted from the
 * bottom left. The left mouse button acts as touch 0 and fingers get ids from 1, so the two cannot
 * collide. mouseDown_ and fingers_ remember which touches are open; Translate uses them to drop
 * repeated downs and unmatched ups, and CancelAll closes them all. SetSizes has to supply the
 * current sizes before positions are converted.
 */
#include "engine/frontend/EventTranslator.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine::frontend {

void EventTranslator::SetSizes(glm::ivec2 window, glm::ivec2 drawable) {
  // At least 1 on each axis, so FromWindow never divides by zero.
  window_ = glm::max(window, glm::ivec2(1));
  drawable_ = glm::max(drawable, glm::ivec2(1));
}

glm::vec2 EventTranslator::FromWindow(int x, int y) const {
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
  // SDL counts rows from the top; the engine from the bottom.
  return {(static_cast<float>(x) + 0.5f) * scale.x, static_cast<float>(drawable_.y) - (static_cast<float>(y) + 0.5f) * scale.y};
}

glm::vec2 EventTranslator::FromTouch(float x, float y) const {
  // SDL gives finger positions as fractions of the window, so only the drawable size matters: y =
  // 0.25 at height 100 becomes 75.
  return {x * static_cast<float>(drawable_.x), (1.f - y) * static_cast<float>(drawable_.y)};
}

std::optional<KeyCode> EventTranslator::KeyOf(SDL_Keycode key) {
  // The cast relies on KeyCode using SDL's values for these keys, which are the ASCII codes of
  // digits and lower-case letters.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) return static_cast<KeyCode>(key);
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return std::nullopt;
  }
}

std::vector<InputEvent> EventTranslator::Translate(const SDL_Event& e) {
  std::vector<InputEvent> out;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch screen's fingers arrive as fingers; SDL's mouse copy of them is dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = FromWindow(e.button.x, e.button.y);
      if (e.button.button == SDL_BUTTON_LEFT) {
        // Ignores a down while already down, and an up with no open touch, such as the release
        // that follows CancelAll.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        out.push_back(down ? InputEvent::TouchDown(0, p) : InputEvent::TouchUp(0, p));
      } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
        const int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        out.push_back(down ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button, p));
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      const glm::vec2 p = FromWindow(e.motion.x, e.motion.y);
      // Motion is a drag while the left button holds touch 0, and a plain hover otherwise.
      out.push_back(mouseDown_ ? InputEvent::TouchMove(0, p) : InputEvent::MouseMove(p));
      break;
    }
    case SDL_FINGERDOWN: {
      if (fingers_.count(e.tfinger.fingerId)) break;
      // The lowest free id, so a lifted finger's number is used again.
      int id = 1;
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
      // The id stays fixed until the finger lifts. If 1 and 2 are held and 1 lifts, the next
      // finger gets 1 while the other keeps 2.
      fingers_[e.tfinger.fingerId] = id;
      out.push_back(InputEvent::TouchDown(id, FromTouch(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_FINGERMOTION: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it != fingers_.end()) out.push_back(InputEvent::TouchMove(it->second, FromTouch(e.tfinger.x, e.tfinger.y)));
      break;
    }
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      // A finger that CancelAll has already closed is unknown here, so its late lift sends
      // nothing.
      if (it == fingers_.end()) break;
      out.push_back(InputEvent::TouchUp(it->second, FromTouch(e.tfinger.x, e.tfinger.y)));
      fingers_.erase(it);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      // SDL text input does not deliver backspace or return, so their characters are made from the
      // key press. This comes before the repeat check so that holding backspace keeps sending
      // characters, while KeyDown is sent once.
      const SDL_Keycode sym = e.key.keysym.sym;
      // Held keys repeat as typed characters only.
      if (down && (sym == SDLK_BACKSPACE || sym == SDLK_RETURN || sym == SDLK_KP_ENTER))
        out.push_back(InputEvent::Typed(sym == SDLK_BACKSPACE ? "\b" : "\n"));
      if (e.key.repeat) break;
      if (const auto k = KeyOf(sym)) out.push_back(down ? InputEvent::KeyDown(*k) : InputEvent::KeyUp(*k));
      break;
    }
    case SDL_TEXTINPUT:
      out.push_back(InputEvent::Typed(e.text.text));
      break;
    default:
      break;
  }
  return out;
}

// Sends a cancel for each open touch and forgets it, so later moves of those fingers are ignored
// until a new press. Keys and the other mouse buttons are not tracked here and produce no event.
std::vector<InputEvent> EventTranslator::CancelAll() {
  std::vector<InputEvent> out;
  if (mouseDown_) out.push_back(InputEvent::TouchCancel(0));
  mouseDown_ = false;
  for (const auto& [sdl, mine] : fingers_) out.push_back(InputEvent::TouchCancel(mine));
  fingers_.clear();
  return out;
}

}  // namespace engine::frontend
