#pragma once

namespace engine {

class World;

// What the world runs on: a window, or nothing at all.
class Host {
 public:
  virtual ~Host() = default;

  // Gives a new world the services that describe the device.
  virtual void Attach(World& /*world*/) {}
  // Hands the world what has happened since the last frame. Also called while it is in the background.
  virtual void Poll(World& /*world*/) {}
  // Shows the frame.
  virtual void Present(World& /*world*/) {}
  // Whether a living picture has nothing to be drawn with yet, so that what uses it would show without it.
  virtual bool PicturesPending() const { return false; }
};

}  // namespace engine
