#pragma once
#include <functional>

#include "platform/host.h"
#include "platform/input_event.h"

namespace zolbrant {

// The host the whole program runs on: the game's time, waits and timers, and the window's
// input as the game's own events. The desktop host reads them from SDL; a test or a replay
// queues them itself.
class ProgramHost : public Host {
 public:
  using EventHandler = std::function<void(const InputEvent&)>;

  // Where the window's input goes, from inside the pumps.
  virtual void SetEventHandler(EventHandler handler) = 0;

  // The program is closing (the window was closed, QUIT pressed): pumps throw from now on.
  virtual void RequestQuit() = 0;
  virtual bool QuitRequested() const = 0;
  // Closing has unwound to the top: the close handler may pump again without throwing, to let
  // pending work run; input is then dropped.
  virtual void BeginShutdown() = 0;

  // Runs work on the program's thread from inside a later pump, modal boxes' pumps included.
  // Any thread may call it.
  virtual void PostFromAnyThread(std::function<void()> work) = 0;

  // While a modal box is open its handler takes every event, one event per pump, and a
  // blocking pump waits for the next one. The game's timers hold still meanwhile, and closing
  // the window is the box's to answer (it gets Kind::CloseRequested), so pumps do not throw
  // until the box is gone. Boxes nest.
  class ModalScope {
   public:
    ModalScope(ProgramHost& host, EventHandler handler) : host_(host) {
      host_.PushModal(std::move(handler));
    }
    ~ModalScope() { host_.PopModal(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    ProgramHost& host_;
  };

 protected:
  virtual void PushModal(EventHandler handler) = 0;
  virtual void PopModal() = 0;
};

}  // namespace zolbrant
